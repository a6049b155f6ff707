#pragma once
// One callback type for everything that calls back into an object: signals, timers, events.
// A delegate is bound to a target and a function; two delegates are equal when both match.
// A target that is an engine object is tracked, so a destroyed target can be skipped.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
  template <class X>
  using Param = std::conditional_t<std::is_reference_v<X>, X, const X&>;
  struct Storage {
    alignas(std::max_align_t) unsigned char bytes[16] = {};
  };
  using Thunk = R (*)(void* target, const Storage& fn, void* holder, Param<A>... args);

public:
  Delegate() = default;

  // A member function of `target`; its parameters may take the values by value or by reference.
  template <class T, class M>
  Delegate(T* target, M T::*fn, const char* name = nullptr) : mTarget(target), mName(name) {
    using Fn = M T::*;
    static_assert(sizeof(Fn) <= sizeof(Storage::bytes), "member function pointer too large");
    std::memcpy(mFn.bytes, &fn, sizeof(Fn));
    mThunk = [](void* t, const Storage& s, void*, Param<A>... args) -> R {
      Fn f;
      std::memcpy(&f, s.bytes, sizeof(Fn));
      return (static_cast<T*>(t)->*f)(args...);
    };
    Track(target);
  }

  // A free function: no target. Signals skip such listeners; other users may call them.
  static Delegate Free(R (*fn)(A...), const char* name = nullptr) {
    Delegate d;
    d.mName = name;
    std::memcpy(d.mFn.bytes, &fn, sizeof(fn));
    d.mThunk = [](void*, const Storage& s, void*, Param<A>... args) -> R {
      R (*f)(A...);
      std::memcpy(&f, s.bytes, sizeof(f));
      return f(args...);
    };
    return d;
  }

  // A callable bound to `target`: equal to another such delegate with the same target and the same
  // callable type (so one lambda expression identifies one function).
  template <class T, class F>
  static Delegate Bind(T* target, F callable, const char* name = nullptr) {
    Delegate d;
    d.mTarget = target;
    d.mName = name;
    auto holder = std::make_shared<F>(std::move(callable));
    d.mHolder = holder;
    const std::type_info* key = &typeid(F);
    std::memcpy(d.mFn.bytes, &key, sizeof(key));
    d.mThunk = [](void*, const Storage&, void* h, Param<A>... args) -> R {
      return (*static_cast<F*>(h))(args...);
    };
    d.Track(target);
    return d;
  }

  bool IsEmpty() const { return mThunk == nullptr; }
  explicit operator bool() const { return !IsEmpty(); }
  bool HasTarget() const { return mTarget != nullptr; }
  // A target that is not an engine object counts as alive.
  bool IsTargetAlive() const { return mTarget != nullptr && (!mLife || mLife->alive); }
  const void* Target() const { return mTarget; }
  const char* FunctionName() const { return mName ? mName : "<function>"; }
  std::string TargetText() const {
    if (!mTarget) return "null";
    if (mLife) return mLife->alive ? mDescribe(mTarget) : std::string("null");
    return mDescribe ? mDescribe(mTarget) : std::string("object");
  }

  template <class... X>
  R operator()(X&&... args) const {
    return mThunk(mTarget, mFn, mHolder.get(), std::forward<X>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.mTarget == b.mTarget && a.mThunk == b.mThunk &&
           std::memcmp(a.mFn.bytes, b.mFn.bytes, sizeof(Storage::bytes)) == 0;
  }

private:
  template <class T>
  void Track(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      if (target) mLife = static_cast<Object*>(target)->Life();
      mDescribe = [](const void* t) { return static_cast<const Object*>(static_cast<const T*>(t))->ToString(); };
    } else {
      mDescribe = [](const void*) { return ShortTypeName(typeid(T)); };
    }
  }

  void* mTarget = nullptr;
  Storage mFn;
  Thunk mThunk = nullptr;
  std::shared_ptr<void> mHolder;
  std::shared_ptr<LifeToken> mLife;
  std::string (*mDescribe)(const void*) = nullptr;
  const char* mName = nullptr;
};

}  // namespace engine
