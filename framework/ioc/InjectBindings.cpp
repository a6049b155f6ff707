/*
 * Fills the marked fields of injectable objects by looking up each field's exact type. Binding
 * fields take shared instances from a binding table, either in one pass over a built object
 * (Inject) or one by one while it is being constructed, once InjectFieldsAsConstructed has
 * switched that on. The other kinds of field take their values from a value table through
 * InjectParameters. A failed lookup leaves the field as it was, and the remaining fields are still
 * handled.
 */
#include "framework/ioc/InjectBindings.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/data/JsonRecord.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"

namespace VantrelGames::IOC {
namespace {

// Calls fn(field) for the owner's fields: those of the most derived class first, then each base
// class up the chain, each class's fields in declaration order. Fields register base first, so the
// list holds one run per declaring class, in base-to-derived order; the runs are walked backwards.
template <class Fn>
void ForEachField(const std::vector<detail::InjectedField*>& fields, Fn&& fn) {
  // With base fields A and B and derived field C the list is A, B, C. The first pass has end 3 and
  // begin 2 and visits C; the second has end 2 and begin 0 and visits A, then B. An empty list
  // never enters the loop, so end - 1 cannot wrap round.
  size_t end = fields.size();
  while (end > 0) {
    size_t begin = end - 1;
    const std::type_info& declaring = fields[begin]->DeclaringClass();
    while (begin > 0 && fields[begin - 1]->DeclaringClass() == declaring) --begin;
    for (size_t i = begin; i < end; ++i) fn(*fields[i]);
    end = begin;
  }
}

std::string ScenePath(const Injectable& obj) {
  const auto* component = dynamic_cast<const engine::Component*>(&obj);
  // Plain objects, and components without a game object, give an empty path in the message.
  if (component == nullptr || component->gameObject() == nullptr) return {};
  return component->gameObject()->Path();
}

// The number in the text tells which table was searched: 1 for the current manager's, 2 for one
// passed in by the caller.
constexpr const char* kMissingFromManager = "Inject 1-> Could not find binding of type : {0} for Type: {1}, Path: {2}";
constexpr const char* kMissingFromTable = "Inject 2-> Could not find binding of type : {0} for Type: {1}, Path: {2}";

void ReportMissing(const char* missingText, const detail::InjectedField& field, const std::type_info& objectClass,
                   const Injectable& obj) {
  // The format text arrives as a parameter and is no compile-time constant, hence fmt::runtime.
  engine::Log::Error(fmt::format(fmt::runtime(missingText), Json::DemangledName(field.Type()),
                                 Json::DemangledName(objectClass), ScenePath(obj)));
}

// Set by InjectBindings::BeginConstruction, taken by the next Injectable built on the thread.
thread_local bool tReportNextWhenBuilt = false;

void InjectFrom(Injectable& obj, const BindingTable& bindings, const std::vector<detail::InjectedField*>& fields,
                const char* missingText) {
  ForEachField(fields, [&](detail::InjectedField& field) {
    // Parameter fields are filled by InjectParameters, so they are no missing bindings here.
    if (field.Kind() != detail::FieldKind::Binding) return;
    auto it = bindings.find(std::type_index(field.Type()));
    if (it != bindings.end()) {
      field.SetBinding(it->second);
      return;
    }
    ReportMissing(missingText, field, typeid(obj), obj);
  });
}

}  // namespace

namespace detail {

InjectedField::InjectedField(Injectable& owner, FieldKind kind, const std::type_info& type,
                             const std::type_info& declaringClass)
    : mKind(kind), mType(&type), mDeclaringClass(&declaringClass) {
  // Bases are constructed before derived classes and members in declaration order, which gives the
  // list the order that ForEachField relies on. The list holds raw pointers, so a field must stay
  // at its address while its owner uses the list.
  owner.mInjectedFields.push_back(this);
}

void InjectedField::InjectWhileOwnerIsBuilt(Injectable& owner) {
  if (owner.mInjectAsConstructed) InjectBindings::InjectConstructedField(owner, *this);
}

}  // namespace detail

// Taking the flag also clears it, so a further Injectable created while this one is being built
// gets false and reports its own missing bindings at once.
Injectable::Injectable() : mReportWhenBuilt(std::exchange(tReportNextWhenBuilt, false)) {}

void InjectBindings::BeginConstruction() { tReportNextWhenBuilt = true; }

void InjectBindings::EndConstruction(Injectable* built) {
  // Clears the flag again in case construction ended before any Injectable took it; otherwise an
  // unrelated object built later on this thread would pick it up.
  tReportNextWhenBuilt = false;
  if (built == nullptr) return;
  built->mReportWhenBuilt = false;
  // During construction typeid names only the class whose constructor is running. Now that the
  // object is complete it names the full class, so the reports held back by InjectConstructedField
  // can be written. The exchange empties the list as it is read.
  for (const detail::InjectedField* field : std::exchange(built->mMissingWhileBuilt, {}))
    ReportMissing(kMissingFromManager, *field, typeid(*built), *built);
}

void Injectable::InjectFieldsAsConstructed() {
  // Checked once for the whole object: with no table there is one report, and the flag stays off
  // so that the fields do not each try a lookup.
  if (InjectBindings::CurrentBindings() == nullptr) {
    InjectBindings::ReportNoManager();
    return;
  }
  mInjectAsConstructed = true;
}

const BindingTable* InjectBindings::CurrentBindings() {
  BindingManager* manager = BindingManager::Instance();
  // Null covers two cases: no current manager, and a manager that has no binder because it has not
  // started or has been torn down.
  return manager ? manager->_Bindings() : nullptr;
}

void InjectBindings::ReportNoManager() {
  VDebug::LogException("BindingManager.Instance is null, Not injecting any dependency", Priority::High);
}

void InjectBindings::InjectConstructedField(Injectable& owner, detail::InjectedField& field) {
  const BindingTable* bindings = CurrentBindings();
  if (bindings == nullptr) return;  // the manager went away while the object was being built
  auto it = bindings->find(std::type_index(field.Type()));
  if (it != bindings->end()) {
    field.SetBinding(it->second);
    return;
  }
  if (owner.mReportWhenBuilt) {
    // Kept for EndConstruction, which can name the finished object's class.
    owner.mMissingWhileBuilt.push_back(&field);
    return;
  }
  // Built in place, the object is still of the field's declaring class: that class is all there is.
  ReportMissing(kMissingFromManager, field, field.DeclaringClass(), owner);
}

void InjectBindings::Inject(Injectable& obj) {
  const BindingTable* bindings = CurrentBindings();
  if (bindings == nullptr) {
    ReportNoManager();
    return;
  }
  InjectFrom(obj, *bindings, obj.mInjectedFields, kMissingFromManager);
}

void InjectBindings::InjectMethodParameters(Injectable& obj) {
  if (CurrentBindings() == nullptr) {
    ReportNoManager();
    return;
  }
  for (std::size_t i = 0; i < obj.mInjectedMethods.size(); ++i) engine::Log::Error("THIS FEATURE IS NOT IMPLEMENTED");
}

void InjectBindings::Inject(Injectable& obj, const BindingTable& bindings) {
  InjectFrom(obj, bindings, obj.mInjectedFields, kMissingFromTable);
}

void InjectBindings::InjectParameters(Injectable& command, const ValueTable* injectionBindings) {
  ForEachField(command.mInjectedFields, [&](detail::InjectedField& field) {
    if (field.Kind() == detail::FieldKind::Binding) return;
    // A null table counts as one without values. The match is by exact type, so an int32_t value
    // does not fill an int64_t field.
    const void* value = injectionBindings ? injectionBindings->Find(std::type_index(field.Type())) : nullptr;
    if (value != nullptr) {
      field.SetValue(value);
      return;
    }
    // Only a plain Parameter field must have a value; for any other kind reaching this point the
    // absence passes silently.
    if (field.Kind() == detail::FieldKind::Parameter)
      engine::Log::Error(fmt::format("InjectParameters-> Could not find binding of type : {0} for Type: {1}",
                                     Json::DemangledName(field.Type()), Json::DemangledName(typeid(command))));
  });
}

}  // namespace VantrelGames::IOC
