#pragma once
// Base of the controls: the interactable flag and the visual state (normal, highlighted under the
// pointer, pressed, selected, disabled) shown on the target graphic by a colour tint or a sprite
// swap, at once (a fade over `fadeDuration` is not drawn). A control is interactable when its flag
// is on and no canvas group above it says otherwise.
// Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;
class Sprite;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return mInteractable; }
  void SetInteractable(bool value);
  // The flag and the canvas groups above.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  SelectionState currentSelectionState() const;
  // Shows the current state on the target graphic.
  void ApplyState();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;

private:
  bool mInteractable = true;
  Handle<Graphic> mTarget;
  bool mTargetSet = false;
  bool mHovered = false;
  bool mPressed = false;
  bool mSelected = false;
  std::shared_ptr<Sprite> mNormalSprite;
  bool mNormalSpriteKept = false;
};

}  // namespace engine
