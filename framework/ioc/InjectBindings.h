#pragma once
// Fills the marked fields of an object (see Injectable.h):
//   Inject(obj)                    signal and model fields from the current binding manager's table;
//   Inject(obj, bindings)          the same from a given table;
//   InjectParameters(obj, values)  value fields from a run's copy of a signal's value table;
//   InjectMethodParameters(obj)    reports marked methods: injection into methods is not implemented.
// Fields are visited most derived class first, then each base class up the chain; a field matches
// only an entry of exactly its declared type. Missing entries are written to the engine log and
// leave the field as it was; the walk goes on.
#include <concepts>
#include <memory>

#include "framework/ioc/BindingTable.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/ValueTable.h"

namespace VantrelGames::IOC {

class InjectBindings {
public:
  InjectBindings() = delete;

  static void Inject(Injectable& obj);
  static void Inject(Injectable& obj, const BindingTable& bindings);
  // A null table stands for an empty one.
  static void InjectParameters(Injectable& command, const ValueTable* injectionBindings);
  // Reports every method of obj marked InjectMethod as not implemented; injects nothing.
  static void InjectMethodParameters(Injectable& obj);

  // The current binding manager's table; null when there is none, it was destroyed, or it has no
  // binder (before its start step, after its teardown).
  static const BindingTable* CurrentBindings();

  // Builds a T whose signal and model fields inject as it is constructed (a VGBase, a model) and,
  // once it is complete, reports the fields that found nothing under T, the object's own class
  // (while a base class is being built, the object is not yet a T). Binders build models this way.
  template <class T>
    requires std::derived_from<T, Injectable>
  static std::shared_ptr<T> Construct() {
    BeginConstruction();
    std::shared_ptr<T> object;
    try {
      object = std::make_shared<T>();
    } catch (...) {
      EndConstruction(nullptr);
      throw;
    }
    EndConstruction(object.get());
    return object;
  }

private:
  friend class detail::InjectedField;
  friend class Injectable;
  // The next Injectable to be built on this thread keeps its missing-field reports until
  // EndConstruction(it) (null when the construction failed).
  static void BeginConstruction();
  static void EndConstruction(Injectable* built);
  // Reports that there is no current binding manager.
  static void ReportNoManager();
  // A signal or model field of a VGBase, injected as it is constructed.
  static void InjectConstructedField(Injectable& owner, detail::InjectedField& field);
};

}  // namespace VantrelGames::IOC
