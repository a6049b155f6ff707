#pragma once
// A UI graphic that shows a whole texture as it is (no sprite sheet), or the part `uvRect` gives
// (fractions of the texture, origin bottom-left). Holds the texture shown, or none. A change of
// either counts as a change of look (SceneChanges::Look()). Main thread only.
#include <memory>
#include <utility>

#include "engine/core/SceneChanges.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

class RawImage : public Graphic {
public:
  const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == mTexture) return;
    mTexture = std::move(texture);
    SceneChanges::NoteLook();
  }
  Rect uvRect() const { return mUvRect; }
  void SetUvRect(Rect rect) {
    if (rect == mUvRect) return;
    mUvRect = rect;
    SceneChanges::NoteLook();
  }

private:
  std::shared_ptr<Texture2D> mTexture;
  Rect mUvRect{0, 0, 1, 1};
};

}  // namespace engine
