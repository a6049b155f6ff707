#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"

namespace engine {
namespace {


}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindObject(name); }
GameObject* GameObject::FindByPath(std::string_view path) { return Engine::Current().FindObjectByPath(path); }

GameObject* GameObject::GetChild(size_t index) const {
  return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
  if (!mParent) {
    const auto& roots = Engine::Current().Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return int(i);
    return 0;
  }
  for (size_t i = 0; i < mParent->mChildren.size(); ++i)
    if (mParent->mChildren[i].get() == this) return int(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!mParent) return;
  auto& list = mParent->mChildren;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  size_t at = std::clamp<size_t>(index < 0 ? 0 : size_t(index), 0, list.size());
  list.insert(list.begin() + std::ptrdiff_t(at), std::move(self));
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : node->mChildren)
      if (c->IsAlive() && c->GetName() == part) {
        next = c.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

GameObject* GameObject::Root() {
  GameObject* node = this;
  while (node->mParent) node = node->mParent;
  return node;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == mParent) return;
  for (GameObject* p = parent; p; p = p->mParent)
    if (p == this) {
      Log::Error("Cannot make " + GetName() + " a child of its own descendant");
      return;
    }
  Engine& engine = Engine::Current();
  std::unique_ptr<GameObject> self;
  if (mParent) {
    auto& list = mParent->mChildren;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else {
    self = engine.ReleaseRoot(this);
  }
  mParent = parent;
  if (parent)
    parent->mChildren.push_back(std::move(self));
  else
    engine.AdoptRoot(std::move(self));
  UpdateHierarchyActive();
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  UpdateHierarchyActive();
}

void GameObject::UpdateHierarchyActive() {
  const bool now = mActiveSelf && (!mParent || mParent->mActiveInHierarchy) && !mDestroying;
  if (now == mActiveInHierarchy) {
    // Children may still differ when this node was just moved under another parent.
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->UpdateHierarchyActive();
    return;
  }
  mActiveInHierarchy = now;
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < mComponents.size(); ++i) {
    Component* c = mComponents[i].get();
    if (!c->IsAlive() || c->mDestroying) continue;
    if (now) {
      if (!c->mCreated) {
        c->mCreated = true;
        engine.CallHook(c, "OnCreate", [&] { c->OnCreate(); });
      }
      if (!mActiveInHierarchy) return;  // a hook deactivated the object again
      if (c->IsAlive() && c->mEnabled && !c->mEnableDelivered) {
        c->mEnableDelivered = true;
        engine.CallHook(c, "OnEnable", [&] { c->OnEnable(); });
        if (!c->mStarted) engine.ScheduleStart(c);
      }
    } else {
      if (c->mEnableDelivered) {
        c->mEnableDelivered = false;
        engine.CallHook(c, "OnDisable", [&] { c->OnDisable(); });
      }
      engine.Tasks().StopAllOf(c);
    }
  }
  for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->UpdateHierarchyActive();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->mGameObject = this;
  mComponents.push_back(std::move(component));
  Engine& engine = Engine::Current();
  engine.RegisterLive(c);
  if (mActiveInHierarchy && !mDestroying) {
    c->mCreated = true;
    engine.CallHook(c, "OnCreate", [&] { c->OnCreate(); });
    if (c->IsAlive() && c->mEnabled && mActiveInHierarchy && !c->mEnableDelivered) {
      c->mEnableDelivered = true;
      engine.CallHook(c, "OnEnable", [&] { c->OnEnable(); });
      engine.ScheduleStart(c);
    }
  }
  return c;
}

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
