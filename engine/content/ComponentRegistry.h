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
// Field kinds: bool, 32-bit integer (enumerations too, by their numbers), float, double, text,
// list of texts, a reference to a scene object (Handle<GameObject>), a reference to a component
// (Handle<T> of a component type), a list of either (std::vector<Handle<T>>), a record, a list of records (std::vector<R>) and a list of
// owned records (std::vector<std::unique_ptr<R>>, such as a node's keyframe animations). A record
// type R declares its fields once, the same way, by specialising RecordType:
//
//   template <> struct engine::RecordType<Binding> {
//     static std::vector<engine::FieldInfo> Fields() {
//       return {engine::Field<Binding>("_Name", &Binding::_Name), engine::Field<Binding>("_Item", &Binding::_Item)};
//     }
//   };
//
// (name the record type in Field<R> so that inherited members are reached through R). A record
// field is a record (`std::shared_ptr<R>` for an optional one, null in JSON for none). A record
// type may hold other record types but never itself, at any depth: the declarations nest as the
// types do. Copying a record copies its declared fields only; what a record keeps for itself at run
// time (a playing sound's source, say) starts afresh in the copy.
// In template JSON a reference is {"ref": "<object id>"}, anywhere, records included; it resolves
// inside the template, and a copy's references point into the copy. A record is a JSON object of
// its fields; a record list is a JSON list of such objects. A sprite is {"atlas": "<atlas name>",
// "sprite": "<sprite name>"}; a sprite list is a JSON list of those, and an entry that names no
// sprite of the bundle is logged and kept as no sprite, so that the list keeps its order. A copy
// shares the sprites of its source.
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
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FieldKind {
  Bool, Int, Float, Double, Text, TextList, ObjectRef, ComponentRef, ReferenceList, Record, RecordList, OwnedRecordList,
  SpriteList
};
const char* ToString(FieldKind kind);

// Maps the objects of a source (a template's objects by index, or a live tree) to their copies.
class RefTarget {
public:
  virtual ~RefTarget() = default;
  // The copy of the template object at `index`; null when out of range.
  virtual GameObject* ByIndex(int64_t index) const = 0;
  // The copy of a live source object; the object itself when it lies outside the copied tree.
  virtual GameObject* Map(GameObject* source) const = 0;
  // The template's sprite at `index` (see Template::Parse); null when out of range or when the
  // source is no template.
  virtual std::shared_ptr<Sprite> SpriteAt(int64_t) const { return nullptr; }
};

// One serialised field. `owner` is the field's holder: the Component* of a component (as void*),
// or the record itself (R*) for the fields of a record.
struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Writes a template value into the owner: false when the value has the wrong type. A reference
  // value has already been turned into {"ref": <object index>} by the template reader.
  std::function<bool(void* owner, const nlohmann::json&, const RefTarget&)> load;
  // Copies the field from a live owner of the same type; references go through `Map`.
  std::function<void(const void* from, void* to, const RefTarget&)> copy;
  // Record kinds: the fields of the record (of each element of a list).
  std::vector<FieldInfo> recordFields;

  bool IsReference() const { return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef; }
  bool IsReferenceList() const { return kind == FieldKind::ReferenceList; }
  bool IsRecord() const {
    return kind == FieldKind::Record || kind == FieldKind::RecordList || kind == FieldKind::OwnedRecordList;
  }
  const FieldInfo* FindRecordField(std::string_view fieldName) const;
};

// The serialised fields of a record type, declared by specialising this template (see above).
template <class R>
struct RecordType;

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

namespace detail {
template <class T>
struct IsHandleList : std::false_type {};
template <class T, class A>
struct IsHandleList<std::vector<Handle<T>, A>> : std::true_type {
  using Target = T;
};

// A reference's copy: the same object or component in the copy when it lies inside the copied tree.
template <class Target>
Target* MapReference(Target* source, const RefTarget& target) {
  if constexpr (std::is_same_v<Target, GameObject>) {
    return source ? target.Map(source) : nullptr;
  } else {
    GameObject* mapped = source ? target.Map(source->gameObject()) : nullptr;
    return (mapped && mapped != source->gameObject()) ? mapped->template GetComponent<Target>() : source;
  }
}
template <class Target>
Target* LoadReference(const nlohmann::json& v, const RefTarget& target) {
  GameObject* object = ResolveRef(v, target);
  if constexpr (std::is_same_v<Target, GameObject>) {
    return object;
  } else {
    return object ? object->template GetComponent<Target>() : nullptr;
  }
}

template <class T>
struct IsSharedRecord : std::false_type {};
template <class R>
struct IsSharedRecord<std::shared_ptr<R>> : std::true_type {
  using Record = R;
};
template <class T>
struct IsRecordList : std::false_type {};
template <class R, class A>
struct IsRecordList<std::vector<R, A>> : std::bool_constant<requires { RecordType<R>::Fields(); }> {
  using Record = R;
};
template <class T>
struct IsOwnedRecordList : std::false_type {};
template <class R, class A>
struct IsOwnedRecordList<std::vector<std::unique_ptr<R>, A>> : std::true_type {
  using Record = R;
};
// The record type of a record list, owned or not.
template <class T>
struct ListRecord;
template <class R, class A>
struct ListRecord<std::vector<R, A>> {
  using Record = R;
};
template <class R, class A>
struct ListRecord<std::vector<std::unique_ptr<R>, A>> {
  using Record = R;
};
template <class T>
concept IsRecord = requires { RecordType<T>::Fields(); };

// Writes the JSON object's values into a record through its declared fields; false when one is refused.
inline bool LoadRecord(const std::vector<FieldInfo>& fields, void* record, const nlohmann::json& v,
                       const RefTarget& target) {
  if (!v.is_object()) return false;
  bool ok = true;
  for (const auto& [key, value] : v.items()) {
    for (const FieldInfo& field : fields)
      if (field.name == key) {
        ok = field.load(record, value, target) && ok;
        break;
      }
  }
  return ok;
}
inline void CopyRecord(const std::vector<FieldInfo>& fields, const void* from, void* to, const RefTarget& target) {
  for (const FieldInfo& field : fields) field.copy(from, to, target);
}
}  // namespace detail

// Declares one serialised field of C (a component, or a record type). `Owner` names the type the
// owner pointer really has when it differs from the member's class (a record's inherited member).
template <class Owner = void, class C, class T>
FieldInfo Field(std::string name, T C::*member) {
  using Actual = std::conditional_t<std::is_void_v<Owner>, C, Owner>;
  using Host = std::conditional_t<std::is_base_of_v<Component, Actual>, Component, Actual>;
  static_assert(std::is_base_of_v<C, Actual>);
  const auto at = [member](void* owner) -> T& { return static_cast<Actual&>(*static_cast<Host*>(owner)).*member; };
  const auto atConst = [member](const void* owner) -> const T& {
    return static_cast<const Actual&>(*static_cast<const Host*>(owner)).*member;
  };
  FieldInfo info;
  info.name = std::move(name);
  info.copy = [at, atConst](const void* from, void* to, const RefTarget& target) {
    const T& value = atConst(from);
    if constexpr (detail::IsHandle<T>::value) {
      at(to) = T(detail::MapReference(value.Get(), target));
    } else if constexpr (detail::IsHandleList<T>::value) {
      T out;
      out.reserve(value.size());
      for (const auto& element : value) out.emplace_back(detail::MapReference(element.Get(), target));
      at(to) = std::move(out);
    } else if constexpr (detail::IsSharedRecord<T>::value) {
      using R = typename detail::IsSharedRecord<T>::Record;
      if (!value) {
        at(to) = nullptr;
      } else {
        static const std::vector<FieldInfo> fields = RecordType<R>::Fields();
        auto copied = std::make_shared<R>();
        detail::CopyRecord(fields, value.get(), copied.get(), target);
        at(to) = std::move(copied);
      }
    } else if constexpr (detail::IsOwnedRecordList<T>::value) {
      using R = typename detail::IsOwnedRecordList<T>::Record;
      static const std::vector<FieldInfo> fields = RecordType<R>::Fields();
      T out;
      out.reserve(value.size());
      for (const auto& element : value) {
        if (!element) continue;
        auto copied = std::make_unique<R>();
        detail::CopyRecord(fields, static_cast<const R*>(element.get()), copied.get(), target);
        out.push_back(std::move(copied));
      }
      at(to) = std::move(out);
    } else if constexpr (detail::IsRecordList<T>::value) {
      using R = typename detail::IsRecordList<T>::Record;
      static const std::vector<FieldInfo> fields = RecordType<R>::Fields();
      T out(value.size());
      for (size_t i = 0; i < value.size(); ++i) detail::CopyRecord(fields, &value[i], &out[i], target);
      at(to) = std::move(out);
    } else if constexpr (detail::IsRecord<T>) {
      static const std::vector<FieldInfo> fields = RecordType<T>::Fields();
      detail::CopyRecord(fields, &value, &at(to), target);
    } else {
      at(to) = value;
    }
  };
  if constexpr (std::is_same_v<T, bool>) {
    info.kind = FieldKind::Bool;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_boolean()) return false;
      at(c) = v.get<bool>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
    info.kind = FieldKind::Int;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_number_integer()) return false;
      const int64_t n = v.get<int64_t>();
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
      at(c) = static_cast<T>(n);
      return true;
    };
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    info.kind = std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_number()) return false;
      at(c) = v.get<T>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::string>) {
    info.kind = FieldKind::Text;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_string()) return false;
      at(c) = v.get<std::string>();
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    info.kind = FieldKind::TextList;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget&) {
      if (!v.is_array()) return false;
      std::vector<std::string> out;
      for (const auto& item : v) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
      }
      at(c) = std::move(out);
      return true;
    };
  } else if constexpr (detail::IsHandle<T>::value) {
    using Target = typename detail::IsHandle<T>::Target;
    info.kind = std::is_same_v<Target, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget& target) {
      at(c) = T(detail::LoadReference<Target>(v, target));
      return true;
    };
  } else if constexpr (detail::IsHandleList<T>::value) {
    using Target = typename detail::IsHandleList<T>::Target;
    info.kind = FieldKind::ReferenceList;
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget& target) {
      if (!v.is_array()) return false;
      T out;
      out.reserve(v.size());
      for (const auto& element : v) out.emplace_back(detail::LoadReference<Target>(element, target));
      at(c) = std::move(out);
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<Sprite>>>) {
    info.kind = FieldKind::SpriteList;
    // The template reader has turned each entry into {"sprite": <index>} or null.
    info.load = [at](void* c, const nlohmann::json& v, const RefTarget& target) {
      if (!v.is_array()) return false;
      T out;
      out.reserve(v.size());
      for (const auto& element : v)
        out.push_back(element.is_object() && element.contains("sprite") && element["sprite"].is_number_integer()
                          ? target.SpriteAt(element["sprite"].get<int64_t>())
                          : nullptr);
      at(c) = std::move(out);
      return true;
    };
  } else if constexpr (detail::IsSharedRecord<T>::value) {
    using R = typename detail::IsSharedRecord<T>::Record;
    info.kind = FieldKind::Record;
    info.recordFields = RecordType<R>::Fields();
    info.load = [at, fields = info.recordFields](void* c, const nlohmann::json& v, const RefTarget& target) {
      if (v.is_null()) {
        at(c) = nullptr;
        return true;
      }
      auto record = std::make_shared<R>();
      const bool ok = detail::LoadRecord(fields, record.get(), v, target);
      at(c) = std::move(record);
      return ok;
    };
  } else if constexpr (detail::IsOwnedRecordList<T>::value || detail::IsRecordList<T>::value) {
    constexpr bool kOwned = detail::IsOwnedRecordList<T>::value;
    using R = typename detail::ListRecord<T>::Record;
    info.kind = kOwned ? FieldKind::OwnedRecordList : FieldKind::RecordList;
    info.recordFields = RecordType<R>::Fields();
    info.load = [at, fields = info.recordFields](void* c, const nlohmann::json& v, const RefTarget& target) {
      if (!v.is_array()) return false;
      T out;
      out.reserve(v.size());
      bool ok = true;
      for (const auto& element : v) {
        if constexpr (kOwned) {
          auto record = std::make_unique<R>();
          ok = detail::LoadRecord(fields, record.get(), element, target) && ok;
          out.push_back(std::move(record));
        } else {
          R record{};
          ok = detail::LoadRecord(fields, &record, element, target) && ok;
          out.push_back(std::move(record));
        }
      }
      at(c) = std::move(out);
      return ok;
    };
  } else if constexpr (detail::IsRecord<T>) {
    info.kind = FieldKind::Record;
    info.recordFields = RecordType<T>::Fields();
    // Keys the template leaves out keep the record's own values.
    info.load = [at, fields = info.recordFields](void* c, const nlohmann::json& v, const RefTarget& target) {
      return detail::LoadRecord(fields, &at(c), v, target);
    };
  } else {
    static_assert(sizeof(T) == 0, "unsupported serialised field type");
  }
  return info;
}

// The engine's value types as records: {"x": .., "y": ..}, {"x": .., "y": .., "z": ..}, {"r": .., "g": .., "b": .., "a": ..}.
template <>
struct RecordType<Vector2> {
  static std::vector<FieldInfo> Fields() { return {Field<Vector2>("x", &Vector2::x), Field<Vector2>("y", &Vector2::y)}; }
};
template <>
struct RecordType<Vector3> {
  static std::vector<FieldInfo> Fields() {
    return {Field<Vector3>("x", &Vector3::x), Field<Vector3>("y", &Vector3::y), Field<Vector3>("z", &Vector3::z)};
  }
};
template <>
struct RecordType<Color> {
  static std::vector<FieldInfo> Fields() {
    return {Field<Color>("r", &Color::r), Field<Color>("g", &Color::g), Field<Color>("b", &Color::b),
            Field<Color>("a", &Color::a)};
  }
};

}  // namespace engine
