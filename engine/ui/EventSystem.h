#pragma once
// Delivers pointer and key input to the UI. Each frame (in its update) it brings the canvases up to
// date, then for the mouse, or for every touch when there are touches:
//   - finds the topmost graphic under the pointer: canvases with a raycaster, highest sort order
//     first, and in a canvas the last drawn;
//   - sends exit to the nodes the pointer left and enter to those it came into;
//   - on press: down to the first node at or above the hit with a down handler (or a click
//     handler), selection moves there, and the first node with a drag handler is remembered;
//   - while held: begin drag once the pointer has moved `pixelDragThreshold` pixels from the press,
//     then drag on every move;
//   - on release: up to the pressed node, click when the release is over the same node and no drag
//     began, end drag when one did.
// The selected object gets its update-selected call every frame (key handling). A handler that
// throws is logged and the others still run. Main thread only; one is current at a time (the last
// one enabled), and only it processes input.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
  EventSystem();
  ~EventSystem() override;

  static EventSystem* current();

  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return mSelected.Get(); }
  // Moves the selection: deselect to the old object, select to the new one.
  void SetSelectedGameObject(GameObject* selected);
  // True when the mouse (or the touch of that finger) is over a UI graphic.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The topmost raycast-target graphic under a screen point, or null.
  static Graphic* RaycastAll(Vector2 screen);

  // One pass over the input of the frame (what the update does).
  void Process();

  // Only the current event system takes the input, so that a second one (a scene that brings its
  // own) does not deliver every event twice.
  void OnUpdate() override {
    if (current() == this) Process();
  }

private:
  void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released);
  void HandleEnterExit(PointerEventData& data, GameObject* entered);

  Handle<GameObject> mSelected;
  // The mouse, then up to ten fingers.
  std::array<std::unique_ptr<PointerEventData>, 11> mPointers;
};

// Finding and calling the handlers of a node.
namespace ExecuteEvents {
// The first node at or above `node` with an active, enabled component implementing T.
template <class T>
GameObject* GetEventHandler(GameObject* node);
// Calls `fn` on each such component of `node`; returns whether there was one.
template <class T, class Fn>
bool Execute(GameObject* node, Fn fn);
}  // namespace ExecuteEvents

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine::ExecuteEvents {

template <class T>
bool Handles(const GameObject* node) {
  if (!node || !node->activeInHierarchy()) return false;
  for (const auto& c : node->Components())
    if (ComponentCast<T>(c) && c->IsAlive() && c->enabled()) return true;
  return false;
}

template <class T>
GameObject* GetEventHandler(GameObject* node) {
  for (GameObject* up = node; up; up = up->GetParent())
    if (Handles<T>(up)) return up;
  return nullptr;
}

template <class T, class Fn>
bool Execute(GameObject* node, Fn fn) {
  if (!Handles<T>(node)) return false;
  Handle<GameObject> alive(node);
  // By index: a handler may add components to its node.
  for (size_t i = 0; alive && i < node->Components().size(); ++i) {
    Component* c = node->Components()[i];
    T* handler = ComponentCast<T>(c);
    if (!handler || !c->IsAlive() || !c->enabled()) continue;
    if (Engine* e = Engine::TryCurrent())
      e->CallHook(c, "event handler", [&] { fn(*handler); });
    else
      fn(*handler);
  }
  return true;
}

}  // namespace engine::ExecuteEvents
