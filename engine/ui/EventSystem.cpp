#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HitInputs.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> all;
  return all;
}

bool Raycasts(const Canvas& canvas) {
  const GameObject* go = canvas.gameObject();
  const GraphicRaycaster* raycaster = go ? go->GetComponent<GraphicRaycaster>() : nullptr;
  if (raycaster && raycaster->enabled()) return true;
  // A nested canvas without its own raycaster is hit through its root's.
  const Canvas* root = canvas.rootCanvas();
  const GraphicRaycaster* rootRaycaster = root != &canvas ? root->GetComponent<GraphicRaycaster>() : nullptr;
  return rootRaycaster && rootRaycaster->enabled();
}

// The topmost graphic under a screen point: the layers with a raycaster, highest first. `inputs`,
// when given, notes what the test read that no change count covers.
Graphic* RaycastLayers(Vector2 screen, HitInputs* inputs) {
  const std::vector<Canvas*>& layers = Canvas::SortedLayers();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if (!Raycasts(**it)) continue;
    if (Graphic* hit = HitTest::Raycast(**it, screen, inputs)) return hit;
  }
  return nullptr;
}

// What the cameras the layers are hit through make of screen points: their settings are plain
// fields, and their places are their transforms', which no change count covers.
uint64_t CamerasSeen() {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (const Canvas* layer : Canvas::SortedLayers()) {
    const Camera* camera = layer->EventCamera();
    mix(reinterpret_cast<uintptr_t>(camera));
    if (!camera) continue;
    mix(camera->orthographic ? 1 : 2);
    mix(std::bit_cast<uint32_t>(camera->orthographicSize));
    mix(std::bit_cast<uint32_t>(camera->fieldOfView));
    const Vector3 centre = camera->Center();
    for (const float v : {centre.x, centre.y, centre.z}) mix(std::bit_cast<uint32_t>(v));
  }
  return h;
}

// The last hit test of each pointer (the mouse, then ten fingers): what lay under `position` while
// the scene's change counts and the cameras were as noted, and what the test read that the counts do
// not cover. A screen at rest is then not walked every frame. Kept between frames.
struct HitMemo {
  bool valid = false;
  Vector2 position;
  uint64_t tree = 0, placement = 0, cameras = 0;
  HitInputs inputs;
  Handle<Graphic> hit;
};
std::array<HitMemo, 11>& Memos() {
  static std::array<HitMemo, 11> memos;
  return memos;
}

// EventSystem::RaycastAll, or the pointer's last hit when nothing it depends on changed since.
Graphic* HitUnder(int pointerId, Vector2 position) {
  HitMemo& memo = Memos()[pointerId < 0 ? 0 : size_t(std::min(pointerId, 9)) + 1];
  const uint64_t cameras = CamerasSeen();
  // The inputs are read only while the tree is unchanged: no object they point at has gone.
  if (memo.valid && memo.position == position && memo.tree == SceneChanges::Tree() &&
      memo.placement == SceneChanges::Placement() && memo.cameras == cameras && memo.inputs.Unchanged())
    return memo.hit.Get();
  memo.valid = true;
  memo.position = position;
  memo.tree = SceneChanges::Tree();
  memo.placement = SceneChanges::Placement();
  memo.cameras = cameras;
  memo.inputs.Clear();
  Graphic* hit = RaycastLayers(position, &memo.inputs);
  memo.hit = hit;
  return hit;
}

// True when `node` is `ancestor` or lies below it.
bool IsUnder(const GameObject* node, const GameObject* ancestor) {
  for (; node; node = node->GetParent())
    if (node == ancestor) return true;
  return false;
}
}  // namespace

EventSystem::EventSystem() { Systems().push_back(this); }
EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() {
  for (auto it = Systems().rbegin(); it != Systems().rend(); ++it)
    if ((*it)->IsAlive() && (*it)->IsActiveAndEnabled()) return *it;
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  GameObject* old = mSelected.Get();
  if (old == selected) return;
  mSelected = selected;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

Graphic* EventSystem::RaycastAll(Vector2 screen) { return RaycastLayers(screen, nullptr); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const size_t slot = pointerId < 0 ? 0 : size_t(std::min(pointerId, 9)) + 1;
  return mPointers[slot] && mPointers[slot]->pointerCurrentRaycast.gameObject != nullptr;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* entered) {
  GameObject* was = data.mEnter.Get();
  if (was == entered) return;
  // Exit every node from the old one up to (not including) the first one both share; enter the
  // new ones below it.
  GameObject* common = nullptr;
  for (GameObject* up = entered; up && !common; up = up->GetParent())
    if (IsUnder(was, up)) common = up;
  for (GameObject* up = was; up && up != common; up = up->GetParent())
    ExecuteEvents::Execute<IPointerExitHandler>(up, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  data.mEnter = entered;
  for (GameObject* up = entered; up && up != common; up = up->GetParent())
    ExecuteEvents::Execute<IPointerEnterHandler>(up, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released) {
  data.delta = position - data.position;
  data.position = position;
  data.mUsed = false;
  Graphic* hit = HitUnder(data.pointerId, position);
  GameObject* hitObject = hit ? hit->gameObject() : nullptr;
  const Camera* camera = hit && hit->canvas() ? hit->canvas()->EventCamera() : nullptr;
  data.pointerCurrentRaycast = {hitObject, position};
  data.enterEventCamera = camera;

  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = camera;
    HandleEnterExit(data, hitObject);
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hitObject);
    if (target)
      ExecuteEvents::Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else
      target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitObject);
    const double now = Time::unscaledTime();
    data.clickCount = (target && target == data.mPress.Get() && now - data.clickTime < 0.3) ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.mPress = target;
    data.mRawPress = hitObject;
    data.mDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hitObject);
    // Selection follows the press to the pressed control, or is cleared by a press elsewhere.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hitObject));
  }

  if (GameObject* drag = data.mDrag.Get(); drag && !pressed) {
    const bool moved = data.delta.x != 0 || data.delta.y != 0;
    const Vector2 fromPress = position - data.pressPosition;
    const float threshold = float(pixelDragThreshold);
    if (!data.dragging && moved &&
        (!data.useDragThreshold || fromPress.x * fromPress.x + fromPress.y * fromPress.y >= threshold * threshold)) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
      // A drag takes the press away from the click.
      if (data.mPress.Get() != drag) data.eligibleForClick = false;
    }
    if (data.dragging && moved) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }

  if (released) {
    GameObject* press = data.mPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitObject);
    if (press && press == clickHere && data.eligibleForClick && !data.dragging)
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.mDrag.Get(); drag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.mPress = nullptr;
    data.mDrag = nullptr;
    data.mRawPress = nullptr;
  }

  // Enter and exit follow the pointer, but not while it drags something.
  if (!data.mDrag.Get() || !data.dragging) HandleEnterExit(data, hitObject);
}

void EventSystem::Process() {
  Canvas::ForceUpdateCanvases();
  const int touches = Input::touchCount();
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      const Touch t = Input::GetTouch(i);
      const size_t slot = size_t(std::clamp(t.fingerId, 0, 9)) + 1;
      if (!mPointers[slot]) {
        mPointers[slot] = std::make_unique<PointerEventData>();
        mPointers[slot]->pointerId = t.fingerId;
        mPointers[slot]->position = t.position;
      }
      const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      ProcessPointer(*mPointers[slot], t.position, t.phase == TouchPhase::Began, ended);
      if (ended) HandleEnterExit(*mPointers[slot], nullptr);
    }
  } else {
    if (!mPointers[0]) mPointers[0] = std::make_unique<PointerEventData>();
    const Vector3 mouse = Input::mousePosition();
    PointerEventData& data = *mPointers[0];
    ProcessPointer(data, {mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    data.scrollDelta = Input::mouseScrollDelta();
    if (data.scrollDelta != Vector2{})
      if (GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject))
        ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
  if (GameObject* selected = mSelected.Get())
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

}  // namespace engine
