#pragma once
// Component types that content may name. A type is registered once by name, with its serialised
// fields declared once (name and member); that one declaration serves loading a template,
// copying a live object and listing fields:
//
//   engine::ComponentRegistry::Instance().Register<Label>("Label", {
//       engine::Field("text", &Label::text),
//       engine::Field("target", &Label::target),   // engine::Handle<GameObject>: a reference
//   });
//
// Field kinds: bool, 32-bit integer, float, double, text, list of texts, a reference to a scene
// object (Handle<GameObject>) and a reference to a component (Handle<T> of a component type).
// In template JSON a reference is {"ref": "<object id>"}; it resolves inside the template, and a
// copy's references point into the copy.
//
// Main thread for registration and instantiation; lookups may run on the content worker thread
// once registration is over (registration happens at start-up, before any content loads).
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class FieldKind { Bool, Int, Float, Double, Text, TextList, ObjectRef, ComponentRef };
const char* ToString(FieldKind kind);

// Maps the objects of a source (a template's objects by index, or a live tree) to their copies.
class RefTarget {
public:
  virtual ~RefTarget() = default;
  // The copy of the template object at `index`; null when out of range.
  virtual GameObject* ByIndex(int64_t index) const = 0;
  // The copy of a live source object; the object itself when it lies outside the copied tree.
  virtual GameObject* Map(GameObject* source) const = 0;
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Writes a template value into the component: false when the value has the wrong type. A
  // reference value has already been turned into {"ref": <object index>} by the template reader.
  std::function<bool(Component&, const nlohmann::json&, const RefTarget&)> load;
  // Copies the field from a live component of the same type; references go through `Map`.
  std::function<void(const Component& from, Component& to, const RefTarget&)> copy;

  bool IsReference() const { return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef; }
};

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<Component*(GameObject&)> add;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
  std::vector<std::string> FieldNames() const;
};

class ComponentRegistry {
public:
  static ComponentRegistry& Instance();

  // Registers C under `name`. A name or type registered before is logged and refused (false).
  template <class C>
  bool Register(std::string name, std::vector<FieldInfo> fields) {
    static_assert(std::is_base_of_v<Component, C>);
    return Add(ComponentType{std::move(name), std::type_index(typeid(C)),
                             [](GameObject& object) -> Component* { return object.AddComponent<C>(); },
                             std::move(fields)});
  }
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* FindFor(const Component& component) const;
  // Tests: forget a registration.
  void Unregister(std::string_view name);

private:
  bool Add(ComponentType type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> mByName;
  std::map<std::type_index, const ComponentType*> mByType;
};

namespace detail {
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};

inline GameObject* ResolveRef(const nlohmann::json& value, const RefTarget& target) {
  if (value.is_null()) return nullptr;
  return target.ByIndex(value.at("ref").get<int64_t>());
}
}  // namespace detail

// Declares one serialised field of component C.
template <class C, class T>
FieldInfo Field(std::string name, T C::*member) {
  FieldInfo info;
  info.name = std::move(name);
  info.copy = [member](const Component& from, Component& to, const RefTarget& target) {
    const T& value = static_cast<const C&>(from).*member;
    if constexpr (detail::IsHandle<T>::value) {
      using Target = typename detail::IsHandle<T>::Target;
      Target* source = value.Get();
      if constexpr (std::is_same_v<Target, GameObject>) {
        static_cast<C&>(to).*member = T(source ? target.Map(source) : nullptr);
      } else {
        GameObject* mapped = source ? target.Map(source->gameObject()) : nullptr;
        // A component inside the copied tree maps to the same type on the copy of its object.
        Target* copied = (mapped && mapped != source->gameObject()) ? mapped->template GetComponent<Target>() : source;
        static_cast<C&>(to).*member = T(copied);
      }
    } else {
      static_cast<C&>(to).*member = value;
    }
  };
  if constexpr (std::is_same_v<T, bool>) {
    info.kind = FieldKind::Bool;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_boolean()) return false;
      static_cast<C&>(c).*member = v.get<bool>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, int32_t>) {
    info.kind = FieldKind::Int;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_number_integer()) return false;
      const int64_t n = v.get<int64_t>();
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
      static_cast<C&>(c).*member = static_cast<int32_t>(n);
      return true;
    };
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    info.kind = std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_number()) return false;
      static_cast<C&>(c).*member = v.get<T>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::string>) {
    info.kind = FieldKind::Text;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_string()) return false;
      static_cast<C&>(c).*member = v.get<std::string>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    info.kind = FieldKind::TextList;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_array()) return false;
      std::vector<std::string> out;
      for (const auto& item : v) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
      }
      static_cast<C&>(c).*member = std::move(out);
      return true;
    };
  } else if constexpr (detail::IsHandle<T>::value) {
    using Target = typename detail::IsHandle<T>::Target;
    info.kind = std::is_same_v<Target, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    info.load = [member](Component& c, const nlohmann::json& v, const RefTarget& target) {
      GameObject* object = detail::ResolveRef(v, target);
      if constexpr (std::is_same_v<Target, GameObject>) {
        static_cast<C&>(c).*member = T(object);
      } else {
        static_cast<C&>(c).*member = T(object ? object->template GetComponent<Target>() : nullptr);
      }
      return true;
    };
  } else {
    static_assert(sizeof(T) == 0, "unsupported serialised field type");
  }
  return info;
}

}  // namespace engine
