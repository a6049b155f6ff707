/*
 * Moves nodes around the scene tree and tells their components when they become active or
 * inactive. A node is owned by its parent's child list, or by the engine's root list when mParent
 * is null, so the list and the back pointer have to change together. SetParent and SetActive both
 * end in UpdateHierarchyActive, which runs the component hooks from the node downwards. Hooks may
 * call back into these methods, so flags are set before a hook runs and read again after it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindObject(name); }
GameObject* GameObject::FindByPath(std::string_view path) { return Engine::Current().FindObjectByPath(path); }

GameObject* GameObject::GetChild(size_t index) const { return mChildren.At(index); }

// An object found in neither list also gives 0, the same as a first child.
int GameObject::GetSiblingIndex() const {
  const int index = mParent ? mParent->mChildren.IndexOf(this) : Engine::Current().RootIndex(this);
  return index < 0 ? 0 : index;
}

void GameObject::SetSiblingIndex(int index) {
  if (!mParent) return;
  // The index counts the siblings with this one taken out: in A, B, C, moving A to 1 gives B, A,
  // C. Too large an index puts it last.
  mParent->mChildren.MoveTo(this, index < 0 ? 0 : size_t(index));
  SceneChanges::NoteTree();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (size_t i = 0; i < node->mChildren.Extent(); ++i)
      if (const GameObject* c = node->mChildren.Slot(i); c && c->IsAlive() && c->GetName() == part) {
        next = c;
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this node and gives null, not the node itself.
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

GameObject* GameObject::Root() {
  GameObject* node = this;
  while (node->mParent) node = node->mParent;
  return node;
}

void GameObject::SetParent(GameObject* parent) {
  RUMMY_MAIN_THREAD_ONLY("GameObject::SetParent");
  if (parent == mParent) return;
  // Walking up from the new parent catches a cycle, which would cut the branch off from the roots
  // and make Root() loop forever.
  for (GameObject* p = parent; p; p = p->mParent)
    if (p == this) {
      Log::Error("Cannot make " + GetName() + " a child of its own descendant");
      return;
    }
  Engine& engine = Engine::Current();
  // Ownership is held here between the two lists, so the object survives the move.
  std::unique_ptr<GameObject> self = mParent ? mParent->mChildren.Take(this) : engine.ReleaseRoot(this);
  if (!self) return;  // not in the tree (being destroyed)
  SceneChanges::NoteTree();
  mParent = parent;
  if (parent)
    parent->mChildren.Add(std::move(self));
  else
    engine.AdoptRoot(std::move(self));
  // Has to come after mParent is set, since the new state is worked out from the new parent.
  UpdateHierarchyActive();
}

void GameObject::SetActive(bool active) {
  RUMMY_MAIN_THREAD_ONLY("GameObject::SetActive");
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  UpdateHierarchyActive();
}

void GameObject::UpdateHierarchyActive() {
  // Reads the parent's finished flag, so parents must be updated before children. With an inactive
  // parent, a child keeps mActiveSelf true but gets false here, and comes back when the parent
  // does.
  const bool now = mActiveSelf && (!mParent || mParent->mActiveInHierarchy) && !mDestroying;
  if (now != mActiveInHierarchy) {
    mActiveInHierarchy = now;
    SceneChanges::NoteTree();
    Engine& engine = Engine::Current();
    // Hooks may add, destroy or move components and children: the walks keep every position.
    OwnedList<Component>::Walk walk(mComponents, this);
    for (size_t i = 0; i < mComponents.Extent(); ++i) {
      Component* c = mComponents.Slot(i);
      if (!c || !c->IsAlive() || c->mDestroying) continue;
      if (now) {
        // OnCreate runs once in a component's life, put off until its object is first active.
        if (!c->mCreated) {
          c->mCreated = true;
          engine.CallHook(c, "OnCreate", [&] { c->OnCreate(); });
        }
        if (!mActiveInHierarchy) return;  // a hook deactivated the object again
        // If OnCreate switched the object off and on again, the nested call has already delivered
        // OnEnable, and the flag stops a second one.
        if (c->IsAlive() && c->mEnabled && !c->mEnableDelivered) {
          engine.SetEnableDelivered(c, true);
          engine.CallHook(c, "OnEnable", [&] { c->OnEnable(); });
          if (!c->mStarted) engine.ScheduleStart(c);
        }
      } else {
        if (c->mEnableDelivered) {
          engine.SetEnableDelivered(c, false);
          engine.CallHook(c, "OnDisable", [&] { c->OnDisable(); });
        }
        // Stops the tasks of disabled components too, not only of those that just got OnDisable.
        engine.Tasks().StopAllOf(c);
      }
    }
  }
  // Children follow (they may still differ when this node was just moved under another parent).
  // A child that moves itself away from its hook leaves a gap: the next one is still reached.
  OwnedList<GameObject>::Walk walk(mChildren, this);
  for (size_t i = 0; i < mChildren.Extent(); ++i)
    if (GameObject* child = mChildren.Slot(i); child && child->IsAlive() && child->mParent == this)
      child->UpdateHierarchyActive();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks, uint32_t classId) {
  RUMMY_MAIN_THREAD_ONLY("GameObject::AddComponent");
  Component* c = component.get();
  c->mGameObject = this;
  c->mHooks = hooks;
  c->mClassId = classId;
  SceneChanges::NoteTree();
  Engine& engine = Engine::Current();
  // Held while its hooks run: they may destroy it at once.
  OwnedList<Component>::Walk walk(mComponents, this);
  mComponents.Add(std::move(component));
  engine.RegisterLive(c);
  // On an inactive object no hook runs now; UpdateHierarchyActive delivers them when it first
  // becomes active.
  if (mActiveInHierarchy && !mDestroying) {
    c->mCreated = true;
    engine.CallHook(c, "OnCreate", [&] { c->OnCreate(); });
    if (c->IsAlive() && c->mEnabled && mActiveInHierarchy && !c->mEnableDelivered) {
      engine.SetEnableDelivered(c, true);
      engine.CallHook(c, "OnEnable", [&] { c->OnEnable(); });
      engine.ScheduleStart(c);
    }
  }
  return c;
}

// The flag is set on the root at the time of the call, and the getter looks there too, so moving
// the object under another root changes its answer.
void GameObject::DontDestroyOnLoad() { Root()->mKeepAcrossLoads = true; }

bool GameObject::IsKeptAcrossLoads() const {
  const GameObject* node = this;
  while (node->mParent) node = node->mParent;
  return node->mKeepAcrossLoads;
}

std::string GameObject::Path() const {
  std::string path = GetName();
  for (const GameObject* p = mParent; p; p = p->mParent) path = p->GetName() + "/" + path;
  return path;
}

}  // namespace engine
