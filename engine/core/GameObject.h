#pragma once
// A scene object: a node of the scene tree that owns its children and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/OwnedList.h"

namespace engine {

class Engine;

class GameObject final : public Object {
public:
  // Creates an object in the running engine's current scene, under `parent` when given.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // The first active object of that name anywhere in the loaded scenes; null when none.
  static GameObject* Find(std::string_view name);
  // An object by its path from a root, "Root/Child/Grandchild" (inactive objects included).
  static GameObject* FindByPath(std::string_view path);

  ~GameObject() override;

  GameObject* GetParent() const { return mParent; }
  // Moves this object under `parent` (null: to the scene root). Activation follows the new parent.
  void SetParent(GameObject* parent);
  size_t ChildCount() const { return mChildren.Count(); }
  GameObject* GetChild(size_t index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by relative path "a/b" (inactive included); null when absent.
  GameObject* FindChild(std::string_view path) const;
  GameObject* Root();

  bool activeSelf() const { return mActiveSelf; }
  bool activeInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);

  // The layer number cameras and raycasts may filter by (0 by default); not inherited.
  int layer() const { return mLayer; }
  void SetLayer(int layer) { mLayer = layer; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // The live components, in the order they were added.
  // The live components in order, as a view that allocates nothing (a component destroyed while
  // the view is walked is skipped from then on).
  class ComponentView;
  ComponentView Components() const;

  // Keeps this object's root across scene loads.
  void DontDestroyOnLoad();
  bool IsKeptAcrossLoads() const;

  // Path of names from the root down, joined by "/".
  std::string Path() const;

private:
  friend class Engine;
  explicit GameObject(std::string name);
  Component* Attach(std::unique_ptr<Component> component, uint8_t hooks, uint32_t classId);
  void UpdateHierarchyActive();

  GameObject* mParent = nullptr;
  OwnedList<GameObject> mChildren;
  OwnedList<Component> mComponents;
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = true;
  bool mKeepAcrossLoads = false;
  bool mDestroying = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component), detail::FrameHooksOf<T>(), detail::ComponentClassId<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (size_t i = 0; i < mComponents.Extent(); ++i) {
    Component* c = mComponents.Slot(i);
    if (auto* t = ComponentCast<T>(c); t && c->IsAlive()) return t;
  }
  return nullptr;
}

class GameObject::ComponentView {
public:
  explicit ComponentView(const OwnedList<Component>& list) : mList(&list) {}

  class iterator {
  public:
    iterator(const OwnedList<Component>* list, size_t slot) : mList(list), mSlot(slot) { Settle(); }
    Component* operator*() const { return mList->Slot(mSlot); }
    iterator& operator++() {
      ++mSlot;
      Settle();
      return *this;
    }
    bool operator==(const iterator& other) const { return mSlot == other.mSlot; }

  private:
    // Moves past gaps and destroyed entries; the end is the list's extent when the walk reaches it.
    void Settle() {
      while (mSlot < mList->Extent() && (mList->Slot(mSlot) == nullptr || !mList->Slot(mSlot)->IsAlive())) ++mSlot;
      if (mSlot >= mList->Extent()) mSlot = kEnd;
    }
    const OwnedList<Component>* mList;
    size_t mSlot;
  };
  static constexpr size_t kEnd = static_cast<size_t>(-1);

  iterator begin() const { return iterator(mList, 0); }
  iterator end() const { return iterator(mList, kEnd); }
  // Live components, and the `index`-th of them (null when out of range).
  size_t size() const { return mList->Count(); }
  Component* operator[](size_t index) const { return mList->At(index); }

private:
  const OwnedList<Component>* mList;
};

inline GameObject::ComponentView GameObject::Components() const { return ComponentView(mComponents); }

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (size_t i = 0; i < mComponents.Extent(); ++i) {
    Component* c = mComponents.Slot(i);
    if (auto* t = ComponentCast<T>(c); t && c->IsAlive()) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !mActiveInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (size_t i = 0; i < mChildren.Extent(); ++i) {
    GameObject* child = mChildren.Slot(i);
    if (!child || !child->IsAlive()) continue;
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !mActiveInHierarchy) return out;
  for (T* c : GetComponents<T>()) out.push_back(c);
  for (size_t i = 0; i < mChildren.Extent(); ++i) {
    GameObject* child = mChildren.Slot(i);
    if (!child || !child->IsAlive()) continue;
    for (T* c : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* node = this; node; node = node->mParent)
    if (T* found = node->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
