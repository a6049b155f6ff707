/*
 * Helpers that rearrange, list and destroy an object's children, and that save and restore its
 * placement. Moves go through SetParent, which sets local position and scale along with the new
 * parent. SaveState writes position, rotation and scale as three JSON texts under one key in the
 * engine's settings store; LoadState and DeleteState take the position entry as the sign that a
 * state exists. Most methods use the object unchecked, so it must not be null unless the method
 * tests for it.
 */
#include "framework/services/TransformExtensions.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"

namespace VantrelGames {

namespace {

// The stored form of a three-number vector.
struct StoredVector {
  float x = 0, y = 0, z = 0;
  static constexpr auto Fields() {
    using S = StoredVector;
    return Json::Fields(Json::Field("x", "x", &S::x), Json::Field("y", "y", &S::y), Json::Field("z", "z", &S::z));
  }
};

std::string VectorJson(engine::Vector3 v) { return ExtensionMethods::ToJson(StoredVector{v.x, v.y, v.z}); }

engine::Vector3 ReadVector(const engine::SettingsStore& store, const std::string& key) {
  const auto v = ExtensionMethods::FromJson<StoredVector>(store.GetString(key));
  return {v.x, v.y, v.z};
}

// May change the object: one without a Transform gets one, so even SaveState can add a component.
engine::Transform& TransformOf(engine::GameObject* object) {
  if (engine::Transform* t = engine::Transform::Of(object)) return *t;
  return *object->AddComponent<engine::Transform>();
}

// Adds up the local angles from `t` to the root, component by component: 30 under a parent at 20
// gives 50. A null `t` gives the starting value, which serves objects without a parent.
engine::Vector3 WorldEuler(const engine::Transform* t) {
  engine::Vector3 sum;
  for (; t; t = t->parent()) sum = sum + t->localEulerAngles();
  return sum;
}

}  // namespace

void TransformExtensions::DestroyChildren(engine::GameObject* t) {
  engine::Engine& engine = engine::Engine::Current();
  // The child at index 0 is taken each time, and the loop ends because detaching shortens the
  // list. Looping by a rising index would skip children.
  while (t->ChildCount() > 0) {
    engine::GameObject* child = t->GetChild(0);
    // Switched off before it leaves, so that a child of an inactive object never wakes up at the top.
    child->SetActive(false);
    child->SetParent(nullptr);
    engine.Destroy(child);
  }
}

// Moves the children of `t`, not `t` itself, each to the same local position and scale. A null
// `newParent` passes the check below and leaves the children without a parent.
void TransformExtensions::ChangeParent(engine::GameObject* t, engine::GameObject* newParent,
                                       engine::Vector3 localPosition, engine::Vector3 localScale) {
  // Refuses `t` itself and anything below it as the target. With `t` as its own target the child
  // count would never fall and the moving loop would not end.
  for (const engine::GameObject* p = newParent; p; p = p->GetParent())
    if (p == t) {
      VDebug::LogError("ChangeParent: " + (newParent ? newParent->Path() : std::string()) + " lies inside " +
                           t->Path() + "; nothing moved",
                       Mask::None, Priority::High);
      return;
    }
  while (t->ChildCount() > 0) SetParent(t->GetChild(0), newParent, localPosition, localScale, false);
}

void TransformExtensions::SetActive(engine::GameObject* t, bool value) { t->SetActive(value); }

// No value means a null object; an empty list means no matching children.
std::optional<std::vector<engine::GameObject*>> TransformExtensions::GetChildList(engine::GameObject* t,
                                                                                  bool includeInactive) {
  if (!t) return std::nullopt;
  std::vector<engine::GameObject*> children;
  // Under an inactive object no child is active in the scene, so the list is empty. Past this
  // check, a child's own flag is enough to decide.
  if (!includeInactive && !t->activeInHierarchy()) return children;
  for (size_t i = 0; i < t->ChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i);
    if (includeInactive || child->activeSelf()) children.push_back(child);
  }
  return children;
}

int TransformExtensions::GetChildCount(engine::GameObject* t, bool includeInactive) {
  if (!t) return 0;
  if (includeInactive) return static_cast<int>(t->ChildCount());
  // Reading the optional without a check is valid here because a null `t` has already returned.
  return static_cast<int>(GetChildList(t, false)->size());
}

void TransformExtensions::Shuffle(engine::GameObject* t) {
  if (!t) return;
  std::vector<engine::GameObject*> children = *GetChildList(t, true);
  ListExtensionMethods::Shuffle(children);
  // Places are filled from the front, so later moves do not disturb the ones already set.
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void TransformExtensions::SetParent(engine::GameObject* t, engine::GameObject* parent, engine::Vector3 localPosition,
                                    engine::Vector3 localScale, bool worldPositionStays) {
  engine::Transform& placement = TransformOf(t);
  const engine::Vector3 world = placement.position();
  t->SetParent(parent);
  if (worldPositionStays) placement.SetPosition(world);
  placement.SetLocalPosition(localPosition);
  placement.SetLocalScale(localScale);
}

engine::GameObject* TransformExtensions::FirstChild(const engine::GameObject* t) {
  return t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
}

engine::GameObject* TransformExtensions::LastChild(const engine::GameObject* t) {
  return t->ChildCount() > 0 ? t->GetChild(t->ChildCount() - 1) : nullptr;
}

void TransformExtensions::ReverseOrderOfChildren(engine::GameObject* t) {
  const int count = static_cast<int>(t->ChildCount());
  // Sends the current first child to the last place not yet filled. A B C becomes B C A, then C B
  // A; the last child left is in place already, hence count - 1 moves.
  for (int i = 0; i + 1 < count; ++i) t->GetChild(0)->SetSiblingIndex(count - 1 - i);
}

engine::Vector2 TransformExtensions::GetSize(const engine::GameObject* t) {
  const auto* rect = t->GetComponent<engine::RectTransform>();
  return rect ? rect->sizeDelta() : engine::Vector2{};
}

void TransformExtensions::SaveState(engine::GameObject* t, const std::string& key, bool local) {
  const engine::Transform& placement = TransformOf(t);
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  store.SetString(key + "-pos", VectorJson(local ? placement.localPosition() : placement.position()));
  store.SetString(key + "-rot", VectorJson(local ? placement.localEulerAngles() : WorldEuler(&placement)));
  // Scale is stored as the local one in both modes.
  store.SetString(key + "-scale", VectorJson(placement.localScale()));
  store.Save();
}

// The stored entries do not tell which mode wrote them, so `local` must match the value given to
// SaveState. Returns false, with the object untouched, when nothing is stored under the key.
bool TransformExtensions::LoadState(engine::GameObject* t, const std::string& key, bool local,
                                    bool deleteAfterLoading) {
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  if (!store.HasKey(key + "-pos")) return false;
  const engine::Vector3 position = ReadVector(store, key + "-pos");
  const engine::Vector3 euler = ReadVector(store, key + "-rot");
  const engine::Vector3 scale = ReadVector(store, key + "-scale");
  engine::Transform& placement = TransformOf(t);
  if (local) {
    placement.SetLocalPosition(position);
    placement.SetLocalEulerAngles(euler);
  } else {
    placement.SetPosition(position);
    // Takes off the parents' sum that saving had added: a stored 50 under parents adding up to 20
    // sets 30. After a change of parent, the new parents' sum is used.
    placement.SetLocalEulerAngles(euler - WorldEuler(placement.parent()));
  }
  placement.SetLocalScale(scale);
  if (deleteAfterLoading) DeleteState(key);
  return true;
}

bool TransformExtensions::DeleteState(const std::string& key) {
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  if (!store.HasKey(key + "-pos")) return false;
  store.DeleteKey(key + "-pos");
  store.DeleteKey(key + "-rot");
  store.DeleteKey(key + "-scale");
  store.Save();
  return true;
}

}  // namespace VantrelGames
