/*
 * Pointer and selection events are recorded as separate flags, and ApplyState derives one visual
 * state from them and shows it on the target graphic. The state is computed afresh on each call
 * rather than stored, so code that changes a flag must call ApplyState for the change to show.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  mInteractable = value;
  ApplyState();
}

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::InteractableAt(gameObject()); }

// Until a target has been set, the graphic is looked up on this object. Once SetTargetGraphic has
// run, even with null, that fallback is off.
Graphic* Selectable::targetGraphic() const { return mTargetSet ? mTarget.Get() : GetComponent<Graphic>(); }
void Selectable::SetTargetGraphic(Graphic* graphic) {
  mTarget = graphic;
  mTargetSet = true;
  // The sprite remembered as normal belonged to the previous graphic, so it must be captured again
  // from the new one.
  mNormalSpriteKept = false;
  ApplyState();
}

// The order of the tests is the priority: a control both selected and hovered shows Selected, and
// one that isn't interactable shows Disabled whatever its other flags are.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (mPressed) return SelectionState::Pressed;
  if (mSelected) return SelectionState::Selected;
  if (mHovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  const SelectionState state = currentSelectionState();
  if (transition == Transition::ColorTint) {
    Color c = colors.normalColor;
    switch (state) {
      case SelectionState::Highlighted: c = colors.highlightedColor; break;
      case SelectionState::Pressed: c = colors.pressedColor; break;
      case SelectionState::Selected: c = colors.selectedColor; break;
      case SelectionState::Disabled: c = colors.disabledColor; break;
      case SelectionState::Normal: break;
    }
    const float m = colors.colorMultiplier;
    graphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(graphic);
    if (!image) return;
    // Captured once, before the first swap. Reading it again later could take a swapped sprite,
    // such as the pressed one, for the normal one.
    if (!mNormalSpriteKept) {
      mNormalSprite = image->sprite();
      mNormalSpriteKept = true;
    }
    std::shared_ptr<Sprite> sprite;
    switch (state) {
      case SelectionState::Highlighted: sprite = spriteState.highlightedSprite; break;
      case SelectionState::Pressed: sprite = spriteState.pressedSprite; break;
      case SelectionState::Selected: sprite = spriteState.selectedSprite; break;
      case SelectionState::Disabled: sprite = spriteState.disabledSprite; break;
      case SelectionState::Normal: break;
    }
    // A state without a sprite of its own falls back to the normal one.
    image->SetSprite(sprite ? sprite : mNormalSprite);
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  mHovered = true;
  ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  mHovered = false;
  ApplyState();
}
void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  mPressed = true;
  ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without checking the button or interactability, so a control disabled while held
  // doesn't remain pressed.
  mPressed = false;
  ApplyState();
}
void Selectable::OnSelect() {
  mSelected = true;
  ApplyState();
}
void Selectable::OnDeselect() {
  mSelected = false;
  ApplyState();
}
void Selectable::OnDisable() {
  mHovered = mPressed = mSelected = false;
  ApplyState();
}

}  // namespace engine
