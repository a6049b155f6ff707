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
#include "engine/ui/RectChanges.h"
#include "engine/ui/RectTransform.h"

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

// What the cameras the layers are hit through make of screen points: their places are their
// transforms', which move under SceneChanges::Transform(), a count the hit memo does not check.
uint64_t CamerasSeen() {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (const Canvas* layer : Canvas::SortedLayers()) {
    const Camera* camera = layer->EventCamera();
    mix(reinterpret_cast<uintptr_t>(camera));
    if (!camera) continue;
    mix(camera->orthographic() ? 1 : 2);
    mix(std::bit_cast<uint32_t>(camera->orthographicSize()));
    mix(std::bit_cast<uint32_t>(camera->fieldOfView()));
    const Vector3 centre = camera->Center();
    for (const float v : {centre.x, centre.y, centre.z}) mix(std::bit_cast<uint32_t>(v));
  }
  return h;
}

// True when `node` is `ancestor` or lies below it.
bool IsUnder(const GameObject* node, const GameObject* ancestor) {
  for (; node; node = node->GetParent())
    if (node == ancestor) return true;
  return false;
}

// The index in Canvas::SortedLayers() of the layer `node` is drawn in (the nearest canvas at or
// above it that is a layer of its own), or -1 when it is in none.
int LayerOf(const GameObject* node) {
  const std::vector<Canvas*>& layers = Canvas::SortedLayers();
  for (; node; node = node->GetParent())
    for (size_t i = 0; i < layers.size(); ++i)
      if (layers[i]->gameObject() == node) return int(i);
  return -1;
}

size_t Depth(const GameObject* node) {
  size_t depth = 0;
  for (; node; node = node->GetParent()) ++depth;
  return depth;
}

// True when graphic `a` is drawn after `b` (over it), both in one layer: children after their
// parents, later siblings after earlier ones, a node's later graphics after its earlier ones.
bool DrawnAfter(const Graphic& a, const Graphic& b) {
  const GameObject* na = a.gameObject();
  const GameObject* nb = b.gameObject();
  if (na == nb) {
    for (const auto& c : na->Components()) {
      if (c == static_cast<const Component*>(&a)) return false;
      if (c == static_cast<const Component*>(&b)) return true;
    }
    return false;
  }
  if (IsUnder(na, nb)) return true;
  if (IsUnder(nb, na)) return false;
  size_t da = Depth(na), db = Depth(nb);
  for (; da > db; --da) na = na->GetParent();
  for (; db > da; --db) nb = nb->GetParent();
  while (na->GetParent() != nb->GetParent()) {
    na = na->GetParent();
    nb = nb->GetParent();
  }
  return na->GetSiblingIndex() > nb->GetSiblingIndex();
}

// True when node `a` comes before `b` in the walk of the tree, neither lying below the other: the
// whole subtree of `a` is drawn before `b` (under it) when both are drawn in one layer.
bool WalkedBefore(const GameObject* a, const GameObject* b) {
  size_t da = Depth(a), db = Depth(b);
  for (; da > db; --da) a = a->GetParent();
  for (; db > da; --db) b = b->GetParent();
  if (a == b) return false;
  while (a->GetParent() != b->GetParent()) {
    a = a->GetParent();
    b = b->GetParent();
  }
  return a->GetSiblingIndex() < b->GetSiblingIndex();
}

// Which children of `parent` have their whole subtrees drawn under node `hit`, both in one layer:
// all of them, or those before the child that holds the hit, or (neither) none known.
struct ChildrenUnderHit {
  bool all = false;
  int before = -1;  // the children of a smaller sibling index
};
ChildrenUnderHit ChildrenUnder(const GameObject& parent, const GameObject& hit) {
  ChildrenUnderHit out;
  const GameObject* branch = &hit;
  while (branch && branch->GetParent() != &parent) branch = branch->GetParent();
  if (branch) {
    out.before = branch->GetSiblingIndex();
  } else if (!IsUnder(&parent, &hit)) {  // below the hit, the children are drawn over it
    out.all = WalkedBefore(&parent, &hit);
  }
  return out;
}

// The last hit test of each pointer (the mouse, then ten fingers): what lay under `position` while
// the scene's change counts and the cameras were as noted, and what the test read that the counts do
// not cover. A screen at rest is then not walked every frame. Kept between frames.
struct HitMemo {
  bool valid = false;
  Vector2 position;
  uint64_t tree = 0, placement = 0, cameras = 0;
  HitInputs inputs;
  size_t inputsOfWholeTest = 0;  // how many inputs the last test of every layer noted
  Handle<Graphic> hit;
};
std::array<HitMemo, 11>& Memos() {
  static std::array<HitMemo, 11> memos;
  return memos;
}

// The hit of `memo` after only rectangles changed since it was noted (a layout moved and sized a few
// nodes): outside the changed nodes' subtrees every place is as it was, so the last hit stands
// unless a changed subtree now holds a graphic drawn over it, and only those subtrees are tested.
// False when that cannot be told so: a change that was not a noted rectangle's, the last hit or a
// layer of its own among what moved, or the memo's inputs grown well past a whole test's.
bool RetestMoved(HitMemo& memo, Graphic*& hit) {
  const Graphic* last = memo.hit.Get();
  const GameObject* lastNode = last ? last->gameObject() : nullptr;
  Graphic* best = memo.hit.Get();
  int bestLayer = lastNode ? LayerOf(lastNode) : -1;
  const std::vector<Canvas*>& layers = Canvas::SortedLayers();
  // The subtrees tested in this round (kept between rounds): a rectangle changed again, or lying in
  // a subtree tested just before, is not tested again. Only the last few are looked at: the changes
  // of one node (its size, then its place) and of a subtree a layout moves come one after another,
  // and a round of many moved nodes (a hundred tweens) is not slowed by comparing each with all.
  static constexpr size_t kLooked = 8;
  static std::vector<const GameObject*> tested;
  tested.clear();
  HitTest::WayDown way;
  // The layer of the last moved node's parent, and whether it is hit-tested: the siblings a layout
  // moved together are drawn in the same one (none of them is a layer of its own, see below).
  const GameObject* layerParent = nullptr;
  int parentLayer = -1;
  bool parentRaycasts = false;
  // Which children of that parent are drawn wholly under the best hit so far, in its layer: moved,
  // they still cannot come over it, and are not tested. Worked out again for another parent or hit.
  const GameObject* underParent = nullptr;
  const Graphic* underBest = nullptr;
  ChildrenUnderHit under;
  const bool known = RectChanges::Since(memo.placement, [&](const RectTransform& rect) {
    const GameObject* node = rect.gameObject();
    if (!node) return true;
    if (lastNode && IsUnder(lastNode, node)) return false;
    for (const Canvas* layer : layers)
      if (IsUnder(layer->gameObject(), node)) return false;
    if (!node->activeInHierarchy()) return true;
    for (size_t i = tested.size(); i > 0 && i + kLooked > tested.size(); --i)
      if (IsUnder(node, tested[i - 1])) return true;
    tested.push_back(node);
    // A layer below the hit's, or one not hit-tested, gives no hit over it.
    if (const GameObject* parent = node->GetParent(); !parent || parent != layerParent) {
      layerParent = parent;
      parentLayer = LayerOf(node);
      parentRaycasts = parentLayer >= 0 && Raycasts(*layers[size_t(parentLayer)]);
    }
    const int index = parentLayer;
    if (index < 0 || index < bestLayer || !parentRaycasts) return true;
    if (const GameObject* parent = node->GetParent(); best && index == bestLayer && parent && best->gameObject()) {
      if (parent != underParent || best != underBest) {
        under = ChildrenUnder(*parent, *best->gameObject());
        underParent = parent;
        underBest = best;
      }
      if (under.all || (under.before >= 0 && node->GetSiblingIndex() < under.before)) return true;
    }
    Graphic* found = HitTest::RaycastSubtree(*layers[size_t(index)], *node, memo.position, memo.inputs, &way);
    if (found && (index > bestLayer || !best || DrawnAfter(*found, *best))) {
      best = found;
      bestLayer = index;
    }
    return true;
  });
  // The subtrees' tests note their inputs again: a whole test starts the list afresh now and then.
  if (!known || memo.inputs.size() > 2 * memo.inputsOfWholeTest + 256) return false;
  hit = best;
  return true;
}

// EventSystem::RaycastAll, or the pointer's last hit when nothing it depends on changed since, or
// only some rectangles did and the hit could be told from their subtrees.
Graphic* HitUnder(int pointerId, Vector2 position) {
  HitMemo& memo = Memos()[pointerId < 0 ? 0 : size_t(std::min(pointerId, 9)) + 1];
  const uint64_t cameras = CamerasSeen();
  // The inputs are read only while the tree is unchanged: no object they point at has gone.
  if (memo.valid && memo.position == position && memo.tree == SceneChanges::Tree() && memo.cameras == cameras &&
      memo.inputs.Unchanged()) {
    if (memo.placement == SceneChanges::Placement()) return memo.hit.Get();
    if (Graphic* hit = nullptr; RetestMoved(memo, hit)) {
      memo.placement = SceneChanges::Placement();
      memo.hit = hit;
      return hit;
    }
  }
  memo.valid = true;
  memo.position = position;
  memo.tree = SceneChanges::Tree();
  memo.placement = SceneChanges::Placement();
  memo.cameras = cameras;
  memo.inputs.Clear();
  Graphic* hit = RaycastLayers(position, &memo.inputs);
  memo.inputsOfWholeTest = memo.inputs.size();
  memo.hit = hit;
  return hit;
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
