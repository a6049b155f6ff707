#pragma once
// A control that raises `onClick` when clicked while interactable. Main thread only.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
