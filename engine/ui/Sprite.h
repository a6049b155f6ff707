#pragma once
// A picture to draw: a rectangle of a texture (pixels, origin bottom-left), its pivot, and the
// borders (pixels from each edge) that stay unscaled when it is drawn nine-sliced.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Texture.h"

namespace engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
  // Null for no texture; the rectangle is kept inside the texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, SpriteBorder border = {});
  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

  const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
  Rect rect() const { return mRect; }
  Vector2 pivot() const { return mPivot; }
  float pixelsPerUnit() const { return mPixelsPerUnit; }
  SpriteBorder border() const { return mBorder; }
  std::string name;

private:
  std::shared_ptr<Texture2D> mTexture;
  Rect mRect;
  Vector2 mPivot;
  float mPixelsPerUnit = 100.0f;
  SpriteBorder mBorder;
};

}  // namespace engine
