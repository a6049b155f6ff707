#pragma once
// Tells components when their node's screen rectangle starts or stops meeting the screen, the way a
// renderer reports becoming visible to a camera. A watched component starts out seen: only changes
// are told, at most once a frame, at the start of the frame after the one that moved the node.
// Main thread only.
namespace engine {

class Component;
class GameObject;

struct IVisibilityHandler {
  virtual ~IVisibilityHandler() = default;
  virtual void OnBecameVisible() = 0;
  virtual void OnBecameInvisible() = 0;
};

namespace VisibilityNotices {
// From the component's OnEnable and OnDisable.
void Watch(Component& component, IVisibilityHandler& handler);
void Unwatch(const Component& component);
// Checks every watched node now and tells the changes (the frame's own step).
void Check();
// The node's rectangle meets the screen (a node with no rectangle counts as on the screen).
bool MeetsScreen(const GameObject& node);
}  // namespace VisibilityNotices

}  // namespace engine
