#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == mSprite) return;
  mSprite = std::move(sprite);
  LayoutRebuilder::MarkDirty();
}

void Image::SetFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !mSprite) return;
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(mSprite->rect().size());
}

float Image::preferredWidth() const { return mSprite ? mSprite->rect().width : 0; }
float Image::preferredHeight() const { return mSprite ? mSprite->rect().height : 0; }

}  // namespace engine
