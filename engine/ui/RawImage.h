#pragma once
// A UI graphic that shows a whole texture as it is (no sprite sheet), or the part `uvRect` gives
// (fractions of the texture, origin bottom-left). Holds the texture shown, or none. Main thread only.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

class RawImage : public Graphic {
public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
