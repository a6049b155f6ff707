#pragma once
// Base of every engine object (scene objects and components) and the non-owning handle that tests
// as absent once its target is destroyed. Engine objects and their handles are for the main thread
// only (the thread that created the engine; see MainThread.h): the handles' shared state is not
// synchronised.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

template <class T>
class OwnedList;

// Shared between an object and everything that refers to it: `alive` is cleared when the object
// is destroyed, `exists` when its memory goes (which may be later).
struct LifeToken {
  bool alive = true;
  bool exists = true;
};

class Object {
public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& GetName() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  uint64_t GetInstanceID() const { return mInstanceId; }

  bool IsAlive() const { return mLife->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return mLife; }

  // "name (Type)"; what a log line shows for the object.
  virtual std::string ToString() const;
  // The object's type name without namespaces.
  std::string TypeName() const;

protected:
  // Called by the engine when the object is destroyed: every handle now tests as absent.
  void MarkDestroyed() { mLife->alive = false; }
  friend class Engine;

private:
  template <class>
  friend class OwnedList;
  // Position in the list that owns this object (see OwnedList.h).
  size_t mListSlot = static_cast<size_t>(-1);
  std::string mName;
  uint64_t mInstanceId;
  std::shared_ptr<LifeToken> mLife;
};

// "null" for an absent or destroyed object, else its text form.
std::string ToText(const Object* object);

// Demangled type name of `T`, without namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : mLife(target ? target->Life() : nullptr), mPtr(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return mLife && mLife->alive ? mPtr : nullptr; }
  // The address of the object it was made for, live or not: for telling which object it names
  // without reading the object's life, never for reaching it.
  const void* Address() const { return mPtr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    mLife.reset();
    mPtr = nullptr;
  }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
  std::shared_ptr<LifeToken> mLife;
  T* mPtr = nullptr;
};

}  // namespace engine
