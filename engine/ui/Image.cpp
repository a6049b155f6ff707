/*
 * Changes what an image draws, counting a change of look only when a value really differs, and for
 * the sprite, which the preferred sizes come from, marking the layout dirty as well.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneChanges.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == mSprite) return;
  mSprite = std::move(sprite);
  SceneChanges::NoteLook();
  LayoutRebuilder::MarkDirty();
}

namespace {
// Sets `field` to `value`, counting a change of look when it differs; whether it did.
template <class T>
bool SetLook(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  SceneChanges::NoteLook();
  return true;
}
}  // namespace

void Image::SetType(Type type) { SetLook(mType, type); }
void Image::SetFillMethod(FillMethod method) { SetLook(mFillMethod, method); }
// Clamped before it is compared, so setting 1.5 on an image already at 1 counts as no change.
void Image::SetFillAmount(float amount) { SetLook(mFillAmount, std::clamp(amount, 0.0f, 1.0f)); }
void Image::SetFillClockwise(bool clockwise) { SetLook(mFillClockwise, clockwise); }
void Image::SetFillOrigin(int origin) { SetLook(mFillOrigin, origin); }
void Image::SetKeepRatio(bool keep) { SetLook(mKeepRatio, keep); }
void Image::SetMaterial(std::shared_ptr<Material> material) {
  if (SetLook(mMaterial, std::move(material))) ++sMaterialsSet;
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !mSprite) return;
  // With both anchors at one point the size delta is the rectangle's whole size, not an addition
  // to the span between them.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(mSprite->rect().size());
}

float Image::preferredWidth() const { return mSprite ? mSprite->rect().width : 0; }
float Image::preferredHeight() const { return mSprite ? mSprite->rect().height : 0; }

}  // namespace engine
