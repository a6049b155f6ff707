// Utilities on the scene tree: copies of templates, child and screen lookups, canvases of their
// own, messages upwards and delayed activation.
#include <utility>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Transform.h"
#include "framework/services/Utilities.h"

namespace VantrelGames {

// Copies `original` under `parent` and resets the copy's local placement to position 0, rotation 0
// and scale 1, so the template's own offset does not carry over. Without a parent the reset is
// skipped. A null original throws, whereas a null copy is passed on to the caller.
engine::GameObject* Utilities::AddChild(engine::GameObject* parent, const engine::GameObject* original) {
  if (!original) throw std::invalid_argument("The object to copy is missing");
  engine::GameObject* copy = engine::CopyObject(*original, parent);
  if (copy && parent) {
    engine::Transform* t = engine::Transform::Of(copy);
    if (!t) t = copy->AddComponent<engine::Transform>();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
  }
  return copy;
}

void Utilities::LogInstantiateFailure(const std::string& error, const std::string& inName) {
  VDebug::LogException(error + ", Name: " + inName, Priority::High);
}

// Tests `obj` itself first, whatever its active state, then walks the tree depth first and returns
// the first match. With equal names, a deep object under the first child therefore wins over the
// second child.
engine::GameObject* Utilities::FindChildTransform(engine::GameObject* obj, std::string_view tname, bool inactive) {
  if (!obj) return nullptr;
  // An explicit stack: children are pushed last first, so they come off it in sibling order.
  std::vector<engine::GameObject*> pending{obj};
  while (!pending.empty()) {
    engine::GameObject* node = pending.back();
    pending.pop_back();
    if (node->GetName() == tname) return node;
    for (size_t i = node->ChildCount(); i-- > 0;) {
      engine::GameObject* child = node->GetChild(i);
      // Without `inactive`, a switched-off child is left out together with everything below it,
      // since its children are never pushed.
      if (child && (inactive || child->activeSelf())) pending.push_back(child);
    }
  }
  return nullptr;
}

// Starts at the object itself and climbs, so the nearest screen wins; null when the root is passed
// without finding one.
IUiBase* Utilities::GetUiBase(const engine::GameObject* transform) {
  for (const engine::GameObject* node = transform; node; node = node->GetParent())
    if (auto* screen = node->GetComponent<IUiBase>()) return screen;
  return nullptr;
}

// The position of the first matching name, or -1 when none matches; check for -1 before using it
// as an index.
int Utilities::GetQualityIndexByName(std::string_view qualityName) {
  const std::vector<std::string>& names = engine::QualitySettings::names();
  for (size_t i = 0; i < names.size(); ++i)
    if (Equals(names[i], qualityName)) return static_cast<int>(i);
  return -1;
}

// Begins at the parent, so the object itself is not asked. `depth` is the number of ancestors
// visited: 2 reaches the parent and the grandparent, 0 reaches none. The walk goes on after a
// receiver was found, and every component offering the operation is called.
void Utilities::SendMessageUpwards(engine::GameObject* gameObject, const std::string& methodName, int depth,
                                   SendMessageOptions options) {
  engine::GameObject* ancestor = gameObject ? gameObject->GetParent() : nullptr;
  for (int level = 0; level < depth && ancestor; ++level, ancestor = ancestor->GetParent()) {
    bool taken = false;
    for (engine::Component* c : ancestor->Components()) {
      if (!c->HasOperation(methodName)) continue;
      taken = true;
      c->CallOperation(methodName);
    }
    // Judged per level: with a depth of 3 and a receiver on the parent alone, the two ancestors
    // above it log an error each.
    if (!taken && options == SendMessageOptions::RequireReceiver)
      VDebug::LogError("SendMessage " + methodName + " has no receiver on " + ancestor->GetName(), Mask::None,
                       Priority::High);
  }
}

// Can be called again on the same object: an existing canvas or raycaster is reused and the
// sorting order is updated. Passing `clickable` as false does not take away a raycaster that is
// already there.
void Utilities::AddCanvas(engine::GameObject* gameObject, bool clickable, int sortingOrder) {
  auto* canvas = gameObject->GetComponent<engine::Canvas>();
  if (!canvas) canvas = gameObject->AddComponent<engine::Canvas>();
  if (clickable && !gameObject->GetComponent<engine::GraphicRaycaster>())
    gameObject->AddComponent<engine::GraphicRaycaster>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
}

void Utilities::RemoveCanvas(engine::GameObject* gameObject) {
  engine::Engine& engine = engine::Engine::Current();
  if (auto* raycaster = gameObject->GetComponent<engine::GraphicRaycaster>()) engine.DestroyImmediate(raycaster);
  if (auto* canvas = gameObject->GetComponent<engine::Canvas>()) engine.DestroyImmediate(canvas);
}

namespace {

// The handle is kept across the wait in place of a raw pointer, which could dangle by the time the
// wait ends. An object already gone is passed over silently, unlike in the activation tasks.
engine::Task DeleteAfter(float waitTime, engine::Handle<engine::GameObject> target) {
  co_await engine::WaitSeconds(waitTime);
  if (target) engine::Engine::Current().Destroy(target.Get());
}

void SetActiveIfPresent(const engine::Handle<engine::GameObject>& target, bool active) {
  if (target)
    target->SetActive(active);
  else
    VDebug::LogError("The object to switch " + std::string(active ? "on" : "off") + " was destroyed during the wait",
                     Mask::None, Priority::High);
}

engine::Task ActivateAfter(float waitTime, engine::Handle<engine::GameObject> target, bool active) {
  co_await engine::WaitSeconds(waitTime);
  SetActiveIfPresent(target, active);
}

engine::Task ActivateAtFrameEnd(engine::Handle<engine::GameObject> target, bool active,
                                std::function<void()> callback) {
  co_await engine::EndOfFrame();
  SetActiveIfPresent(target, active);
  // Runs even when the object was destroyed during the wait, so the callback must not assume that
  // it still exists.
  if (callback) callback();
}

}  // namespace

// The raw pointer becomes a handle in this call, before the wait starts, so `inObject` has to be
// valid now but need not outlive the wait.
engine::Task Utilities::WaitAndDelete(float waitTime, engine::GameObject* inObject) {
  return DeleteAfter(waitTime, inObject);
}

engine::Task Utilities::WaitAndActivate(float waitTime, engine::GameObject* inObject, bool active) {
  return ActivateAfter(waitTime, inObject, active);
}

engine::Task Utilities::WaitAndActivateAfterFrameEnd(engine::GameObject* inObject, bool active,
                                                     std::function<void()> callback) {
  return ActivateAtFrameEnd(inObject, active, std::move(callback));
}

}  // namespace VantrelGames
