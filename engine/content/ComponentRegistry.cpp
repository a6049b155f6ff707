/*
 * Indexes component types twice: by name, in the map that owns each entry, and by C++ type,
 * through plain pointers into it. Add fills both maps and Unregister clears both, so a pointer
 * from a lookup holds until its type is unregistered. Field lookups scan in declaration order and
 * give null for an unknown name.
 */
#include "engine/content/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

const char* ToString(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Double: return "double";
    case FieldKind::Text: return "text";
    case FieldKind::TextList: return "text list";
    case FieldKind::ObjectRef: return "object reference";
    case FieldKind::ComponentRef: return "component reference";
    case FieldKind::ReferenceList: return "reference list";
    case FieldKind::Record: return "record";
    case FieldKind::RecordList: return "record list";
    case FieldKind::OwnedRecordList: return "list of owned records";
    case FieldKind::SpriteList: return "sprite list";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

const FieldInfo* FieldInfo::FindRecordField(std::string_view fieldName) const {
  for (const FieldInfo& field : recordFields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

std::vector<std::string> ComponentType::FieldNames() const {
  std::vector<std::string> out;
  out.reserve(fields.size());
  for (const FieldInfo& field : fields) out.push_back(field.name);
  return out;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(ComponentType type) {
  // Both keys are checked before either map changes, so one class cannot be registered under two
  // names.
  if (type.name.empty() || mByName.count(type.name) || mByType.count(type.type)) {
    Log::Error("Component type registered twice or without a name: \"" + type.name + "\"");
    return false;
  }
  auto owned = std::make_unique<ComponentType>(std::move(type));
  mByType.emplace(owned->type, owned.get());
  // Copied so that the key does not depend on the object being moved in the same call.
  const std::string name = owned->name;
  mByName.emplace(name, std::move(owned));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = mByName.find(name);
  return it == mByName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
  // Matches the exact class: one derived from a registered type is not found through its base.
  auto it = mByType.find(std::type_index(typeid(component)));
  return it == mByType.end() ? nullptr : it->second;
}

void ComponentRegistry::Unregister(std::string_view name) {
  auto it = mByName.find(name);
  if (it == mByName.end()) return;
  // Goes first, because its key is read from the entry that the next line destroys.
  mByType.erase(it->second->type);
  mByName.erase(it);
}

}  // namespace engine
