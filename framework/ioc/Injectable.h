#pragma once
// Injection markers. A class that receives injected signals, models or dispatched values derives
// from Injectable (through Command, BaseBehaviour or VGBase) and declares each marked field as a
// member that names its owner:
//
//   class CmdCreateTable : public Command {
//     InjectSignal<SigTableLoaded> mSigTableLoaded{this};   // the bound signal instance
//     InjectModel<SocketDataModel> mSocketDataModel{this};  // the bound model instance
//     InjectParameter<int64_t> mTableId{this};              // a dispatched value, required
//     InjectParameterOptional<std::string> mText{this};     // a dispatched value, may be missing
//     void Execute() override;
//   };
//
// A signal or model field receives the bound instance of exactly its declared class; a value field
// receives the dispatched value of exactly its declared type. A field that finds nothing keeps what
// it holds. Access is through ->, * and Get().
//
// Fields register with their owner as they are constructed, so the owner knows its marked fields,
// the class that declares each one (fields of the most derived class are visited first) and their
// types. When the owner is a VGBase, each signal or model field also injects itself right away,
// which is how a plain object's construction injects.
#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace VantrelGames::IOC {

class Injectable;
class InjectBindings;

namespace detail {

enum class FieldKind { Binding, Parameter, OptionalParameter };

class InjectedField {
public:
  InjectedField(const InjectedField&) = delete;
  InjectedField& operator=(const InjectedField&) = delete;

  FieldKind Kind() const { return mKind; }
  const std::type_info& Type() const { return *mType; }
  const std::type_info& DeclaringClass() const { return *mDeclaringClass; }

  // Signal and model fields: takes the bound instance (stored under exactly Type()).
  virtual void SetBinding(const std::shared_ptr<void>& instance) = 0;
  // Value fields: copies the value (of exactly Type()).
  virtual void SetValue(const void* value) = 0;

protected:
  InjectedField(Injectable& owner, FieldKind kind, const std::type_info& type, const std::type_info& declaringClass);
  virtual ~InjectedField() = default;
  // Called by a signal or model field once it is fully built: injects it at once when its owner is a
  // VGBase under construction.
  void InjectWhileOwnerIsBuilt(Injectable& owner);

private:
  FieldKind mKind;
  const std::type_info* mType;
  const std::type_info* mDeclaringClass;
};

}  // namespace detail

// Base of every class with marked fields. Not copyable: its fields are registered by address.
class Injectable {
public:
  Injectable(const Injectable&) = delete;
  Injectable& operator=(const Injectable&) = delete;
  virtual ~Injectable() = default;

protected:
  Injectable();
  // From here on, each signal or model field injects itself from the current binding manager as it
  // is constructed (VGBase). Without a current manager this reports once and leaves the fields empty.
  void InjectFieldsAsConstructed();

private:
  friend class detail::InjectedField;
  friend class InjectBindings;
  friend class InjectMethod;
  std::vector<detail::InjectedField*> mInjectedFields;
  // Names of the methods marked InjectMethod, in declaration order.
  std::vector<const char*> mInjectedMethods;
  bool mInjectAsConstructed = false;
  // Built by InjectBindings::Construct: fields that find nothing while the object is built are
  // kept here and reported once the object is complete, under the object's own class.
  bool mReportWhenBuilt = false;
  std::vector<detail::InjectedField*> mMissingWhileBuilt;
};

template <class Owner>
concept InjectableOwner = std::derived_from<Owner, Injectable>;

// Marks a method of the owner for injection of its parameters, a member declared beside the method:
//   InjectMethod mSetUpMark{this, "SetUp"};
// Injection into methods is not implemented: InjectBindings::InjectMethodParameters reports each
// marked method and injects nothing.
class InjectMethod {
public:
  template <InjectableOwner Owner>
  InjectMethod(Owner* owner, const char* methodName) {
    static_cast<Injectable&>(*owner).mInjectedMethods.push_back(methodName);
  }
  InjectMethod(const InjectMethod&) = delete;
  InjectMethod& operator=(const InjectMethod&) = delete;
};

// The bound instance of the signal class T.
template <class T>
class InjectSignal : public detail::InjectedField {
public:
  template <InjectableOwner Owner>
  explicit InjectSignal(Owner* owner) : InjectedField(*owner, detail::FieldKind::Binding, typeid(T), typeid(Owner)) {
    InjectWhileOwnerIsBuilt(*owner);
  }

  T* Get() const { return mValue.get(); }
  T* operator->() const { return mValue.get(); }
  T& operator*() const { return *mValue; }
  explicit operator bool() const { return mValue != nullptr; }
  const std::shared_ptr<T>& Shared() const { return mValue; }

  // Adds or removes a listener, as a component does when it is enabled or disabled; does nothing
  // while the signal is unbound.
  template <class Listener>
  void Listen(bool add, const Listener& listener) const {
    if (!mValue) return;
    if (add)
      mValue->AddListener(listener);
    else
      mValue->RemoveListener(listener);
  }

  void SetBinding(const std::shared_ptr<void>& instance) override {
    if (mValue.get() != instance.get()) mValue = std::static_pointer_cast<T>(instance);
  }
  void SetValue(const void*) override {}

private:
  // Shared with the binder's table: a signal or model outlives every field that holds it.
  std::shared_ptr<T> mValue;
};

// The bound instance of the model class T; means the same as InjectSignal.
template <class T>
class InjectModel : public InjectSignal<T> {
public:
  using InjectSignal<T>::InjectSignal;
};

template <class T, detail::FieldKind FieldKindOfT>
class InjectValueField : public detail::InjectedField {
public:
  template <InjectableOwner Owner>
  explicit InjectValueField(Owner* owner) : InjectedField(*owner, FieldKindOfT, typeid(T), typeid(Owner)) {}

  T& Get() { return mValue; }
  const T& Get() const { return mValue; }
  T* operator->() { return &mValue; }
  const T* operator->() const { return &mValue; }
  T& operator*() { return mValue; }
  const T& operator*() const { return mValue; }

  void SetBinding(const std::shared_ptr<void>&) override {}
  // A copy moved in: also for values whose elements cannot be assigned (an ordered text table).
  void SetValue(const void* value) override { mValue = T(*static_cast<const T*>(value)); }

private:
  T mValue{};
};

// The dispatched value of type T; reported when the run's values have no T.
template <class T>
class InjectParameter : public InjectValueField<T, detail::FieldKind::Parameter> {
public:
  using InjectValueField<T, detail::FieldKind::Parameter>::InjectValueField;
};

// As InjectParameter, but a missing value is not reported.
template <class T>
class InjectParameterOptional : public InjectValueField<T, detail::FieldKind::OptionalParameter> {
public:
  using InjectValueField<T, detail::FieldKind::OptionalParameter>::InjectValueField;
};

}  // namespace VantrelGames::IOC
