/*
 * Turns JSON text into a flat list of nodes, builds live objects from that list, and copies live
 * object trees. Parse walks the document twice: first it lays out the nodes and collects ids, then
 * it checks component fields and rewrites references and sprites as plain indexes through Prepare
 * and SpriteTable. Instantiate creates one object per node, so a node index is also an object
 * index, and gives the stored values to the field loaders with an IndexTarget. CopyObject uses no
 * JSON: it maps source objects to their copies and lets the field copiers resolve references
 * through a TreeTarget.
 */
#include "engine/content/Template.h"

#include <map>
#include <optional>
#include <utility>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void Skip(const std::string& templateName, const std::string& what) {
  Log::Warning("Template \"" + templateName + "\": " + what + ", skipped");
}

// Tells whether a JSON value has the shape its field kind needs. Prepare calls it first and
// afterwards reads "ref" and iterates lists without checking the outer value again, so loosening a
// case here means adding checks there.
bool Fits(FieldKind kind, const nlohmann::json& v) {
  switch (kind) {
    case FieldKind::Bool: return v.is_boolean();
    case FieldKind::Int:
      // The number must be written as an integer and fit 32 bits: 3.0 and 2147483648 are both
      // refused, while a Float or Double field takes 3 as well as 3.5.
      return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    case FieldKind::Float:
    case FieldKind::Double: return v.is_number();
    case FieldKind::Text: return v.is_string();
    case FieldKind::TextList:
      if (!v.is_array()) return false;
      for (const auto& item : v)
        if (!item.is_string()) return false;
      return true;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      // Null is a valid reference to nothing. Otherwise "ref" must be the only key, and contains
      // has to come before v["ref"], because indexing a const object by a missing key is
      // undefined.
      return v.is_null() || (v.is_object() && v.size() == 1 && v.contains("ref") && v["ref"].is_string());
    // Only the outer list is checked here. Prepare judges the elements one by one, so a bad
    // element costs itself and not the whole field.
    case FieldKind::ReferenceList: return v.is_array();
    case FieldKind::Record: return v.is_null() || v.is_object();
    case FieldKind::RecordList:
    case FieldKind::OwnedRecordList:
    case FieldKind::SpriteList: return v.is_array();
  }
  return false;
}

// The sprites a template names, found once each: {"sprite": <index>} stands for them in its values.
struct SpriteTable {
  const Template::SpriteLookup& lookup;
  // Refers to the template's own sprite list, so each sprite found is stored in the template at
  // once and the indexes handed out are positions in that list.
  std::vector<std::shared_ptr<Sprite>>& sprites;
  std::map<std::pair<std::string, std::string>, int64_t> indexes;

  // The entry's index among the sprites; none (logged) when it is no sprite entry or names none.
  std::optional<int64_t> Find(const std::string& templateName, const std::string& at, const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("atlas") || !entry["atlas"].is_string() || !entry.contains("sprite") ||
        !entry["sprite"].is_string()) {
      Skip(templateName, "element " + at + " that is not {\"atlas\": .., \"sprite\": ..}");
      return std::nullopt;
    }
    const auto key = std::make_pair(entry["atlas"].get<std::string>(), entry["sprite"].get<std::string>());
    // A pair already found gets its old index back without another lookup. Failures are not
    // remembered, so a missing sprite is looked up and logged at each place that names it.
    if (auto known = indexes.find(key); known != indexes.end()) return known->second;
    std::shared_ptr<Sprite> sprite = lookup ? lookup(key.first, key.second) : nullptr;
    if (!sprite) {
      Skip(templateName, "element " + at + " names no sprite \"" + key.second + "\" of an atlas \"" + key.first + "\"");
      return std::nullopt;
    }
    sprites.push_back(std::move(sprite));
    // The sprite has just been appended, so its index is the new size less one: the first sprite
    // found gets 0, the second 1.
    return indexes[key] = int64_t(sprites.size()) - 1;
  }
};

// Checks a template value against its field and turns its references into object indexes and its
// sprites into sprite indexes; the parts of a record that do not fit are logged and left out. False
// (logged) when the value as a whole is refused. Recursion follows the declared record types only,
// so its depth is the types'.
bool Prepare(const std::string& templateName, const std::string& path, const FieldInfo& field,
             const nlohmann::json& value, const std::map<std::string, int64_t>& ids, SpriteTable& sprites,
             nlohmann::json& out) {
  // Has to stay the first step, as the branches below rely on the shape it checked.
  if (!Fits(field.kind, value)) {
    Skip(templateName, "field " + path + " is not a " + ToString(field.kind));
    return false;
  }
  // A reference by id becomes a reference by node index: with "icon" as node 3, {"ref": "icon"}
  // turns into {"ref": 3}. A null reference skips this branch and is copied unchanged at the end.
  if (field.IsReference() && !value.is_null()) {
    auto target = ids.find(value["ref"].get<std::string>());
    if (target == ids.end()) {
      Skip(templateName, "field " + path + " names no object of the template");
      return false;
    }
    out = nlohmann::json{{"ref", target->second}};
    return true;
  }
  if (field.IsReferenceList()) {
    // An element that is no reference, or names no object of the template, is logged and left out.
    out = nlohmann::json::array();
    for (size_t i = 0; i < value.size(); ++i) {
      const nlohmann::json& element = value[i];
      const std::string at = path + "[" + std::to_string(i) + "]";
      if (element.is_null()) {
        // A null element keeps its place as null, whereas a bad element is dropped and the later
        // ones move up: [null, bad, good] comes out with two elements.
        out.push_back(nullptr);
      } else if (!element.is_object() || element.size() != 1 || !element.contains("ref") || !element["ref"].is_string()) {
        Skip(templateName, "element " + at + " that is not a reference");
      } else if (auto found = ids.find(element["ref"].get<std::string>()); found == ids.end()) {
        Skip(templateName, "field " + at + " names no object of the template");
      } else {
        out.push_back(nlohmann::json{{"ref", found->second}});
      }
    }
    return true;
  }
  if (field.kind == FieldKind::SpriteList) {
    // An entry that names no sprite stays in its place as none.
    out = nlohmann::json::array();
    for (size_t i = 0; i < value.size(); ++i) {
      const auto index = sprites.Find(templateName, path + "[" + std::to_string(i) + "]", value[i]);
      out.push_back(index ? nlohmann::json{{"sprite", *index}} : nlohmann::json(nullptr));
    }
    return true;
  }
  // Calls Prepare for each declared part, and Prepare comes back here for nested records. A
  // refused part is left out of the result, so its field gets no value from the template. The path
  // grows on the way down, as in "Type.rows[2].text", so a log line points at the exact spot.
  const auto prepareRecord = [&](const nlohmann::json& record, const std::string& at, nlohmann::json& into) {
    into = nlohmann::json::object();
    for (const auto& [key, part] : record.items()) {
      const FieldInfo* inner = field.FindRecordField(key);
      if (!inner) {
        Skip(templateName, "unknown field " + at + "." + key);
        continue;
      }
      nlohmann::json prepared;
      if (Prepare(templateName, at + "." + key, *inner, part, ids, sprites, prepared)) into[key] = std::move(prepared);
    }
  };
  if (field.kind == FieldKind::Record && value.is_object()) {
    prepareRecord(value, path, out);
  } else if (field.kind == FieldKind::RecordList || field.kind == FieldKind::OwnedRecordList) {
    out = nlohmann::json::array();
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string at = path + "[" + std::to_string(i) + "]";
      if (!value[i].is_object()) {
        Skip(templateName, "element " + at + " that is not a record");
        // Elements that are not records, null among them, are dropped, so the records after them
        // move to lower positions.
        continue;
      }
      nlohmann::json prepared;
      prepareRecord(value[i], at, prepared);
      out.push_back(std::move(prepared));
    }
  } else {
    // Plain values, text lists, null references and null records need no rewriting.
    out = value;
  }
  return true;
}

// Resolves the indexes Prepare wrote, while Instantiate loads fields. It keeps references to both
// lists, so they must outlive it. An index out of range gives null.
class IndexTarget final : public RefTarget {
public:
  IndexTarget(const std::vector<GameObject*>& objects, const std::vector<std::shared_ptr<Sprite>>& sprites)
      : mObjects(objects), mSprites(sprites) {}
  GameObject* ByIndex(int64_t index) const override {
    return index >= 0 && index < static_cast<int64_t>(mObjects.size()) ? mObjects[size_t(index)] : nullptr;
  }
  GameObject* Map(GameObject* source) const override { return source; }
  std::shared_ptr<Sprite> SpriteAt(int64_t index) const override {
    return index >= 0 && index < static_cast<int64_t>(mSprites.size()) ? mSprites[size_t(index)] : nullptr;
  }

private:
  const std::vector<GameObject*>& mObjects;
  const std::vector<std::shared_ptr<Sprite>>& mSprites;
};

// Resolves references while CopyObject copies fields. An object inside the copied tree maps to its
// copy, and anything else, null included, comes back as it is. The map is held by reference and
// must be filled before the first field is copied.
class TreeTarget final : public RefTarget {
public:
  explicit TreeTarget(const std::unordered_map<const GameObject*, GameObject*>& copies) : mCopies(copies) {}
  GameObject* ByIndex(int64_t) const override { return nullptr; }
  GameObject* Map(GameObject* source) const override {
    auto it = mCopies.find(source);
    return it == mCopies.end() ? source : it->second;
  }

private:
  const std::unordered_map<const GameObject*, GameObject*>& mCopies;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& name, const std::string& json, std::string& error,
                                          const ComponentRegistry& registry, const SpriteLookup& spriteLookup) {
  // The false turns exceptions off: malformed text gives a discarded value, which the check below
  // reports through `error`.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the template is not a JSON object";
    return nullptr;
  }
  auto result = std::shared_ptr<Template>(new Template(name));

  // Pass 1: the objects, parents first, with the ids that references name.
  struct Pending {
    const nlohmann::json* object;
    int32_t parent;
    int depth;
  };
  std::vector<Pending> stack{{&doc, -1, 0}};
  // Holds the JSON object of each node at the same index as mNodes. The pointers lead into doc,
  // which is const and lives until Parse returns.
  std::vector<const nlohmann::json*> sources;
  std::map<std::string, int64_t> ids;
  bool reportedDepth = false;
  while (!stack.empty()) {
    // Copied out because pop_back destroys the entry.
    const Pending item = stack.back();
    stack.pop_back();
    const nlohmann::json& object = *item.object;
    if (!object.is_object()) {
      Skip(name, "an object that is not a JSON object");
      continue;
    }
    // The root has depth 0, so objects at depth 64 are kept and those at 65 are dropped. As a
    // dropped object's children are never pushed, its whole subtree goes with it. This is logged
    // once per template, however many objects are too deep.
    if (item.depth > kMaxDepth) {
      if (!reportedDepth) Skip(name, "objects nested deeper than " + std::to_string(kMaxDepth));
      reportedDepth = true;
      continue;
    }
    // Taken before the node is appended, so it is the position the node will get. Ids and the
    // children's parent fields both use it.
    const int32_t index = static_cast<int32_t>(result->mNodes.size());
    Node node;
    node.name = object.value("name", std::string());
    if (auto it = object.find("name"); it != object.end() && !it->is_string()) Skip(name, "an object name that is not text");
    node.parent = item.parent;
    node.active = true;
    if (auto it = object.find("active"); it != object.end()) {
      if (it->is_boolean()) node.active = it->get<bool>();
      else Skip(name, "\"active\" of " + node.name + " that is not a bool");
    }
    if (auto it = object.find("id"); it != object.end()) {
      // The first object to use an id keeps it. A later one with the same id is logged and stays
      // in the template, but references cannot reach it by that id.
      if (it->is_string() && !ids.count(it->get<std::string>())) ids[it->get<std::string>()] = index;
      else Skip(name, "an id of " + node.name + " that is not text or is used twice");
    }
    result->mNodes.push_back(std::move(node));
    sources.push_back(&object);
    if (auto it = object.find("children"); it != object.end()) {
      if (!it->is_array()) {
        // The name is read from the stored node because `node` has been moved from. The object
        // itself is kept, without children.
        Skip(name, "\"children\" of " + result->mNodes.back().name + " that is not a list");
        continue;
      }
      // Pushed last to first so that the first child is popped first. For a root with children A
      // and B, where A holds A1, the nodes come out as root 0, A 1, A1 2, B 3: parents come before
      // children and siblings keep their order.
      for (size_t i = it->size(); i-- > 0;) stack.push_back({&(*it)[i], index, item.depth + 1});
    }
  }

  // Pass 2: components and fields, references turned into object indexes, sprites into theirs.
  SpriteTable sprites{spriteLookup, result->mSprites, {}};
  // Runs only once all ids are known, since a field may refer to an object that comes later in the
  // document.
  for (size_t n = 0; n < result->mNodes.size(); ++n) {
    Node& node = result->mNodes[n];
    auto list = sources[n]->find("components");
    if (list == sources[n]->end()) continue;
    if (!list->is_array()) {
      Skip(name, "\"components\" of " + node.name + " that is not a list");
      continue;
    }
    for (const auto& entry : *list) {
      const std::string typeName = entry.is_object() ? entry.value("type", std::string()) : std::string();
      const ComponentType* type = registry.Find(typeName);
      if (!type) {
        Skip(name, "unknown component \"" + typeName + "\" on " + node.name);
        continue;
      }
      // The type, and the field pointers stored with the values below, come from the registry and
      // are used again by Instantiate, so they must stay valid as long as the template does.
      ComponentData data{type, {}};
      // A component without a "fields" object is still added, just with no values to load.
      if (auto fields = entry.find("fields"); fields != entry.end() && fields->is_object()) {
        for (const auto& [fieldName, value] : fields->items()) {
          const FieldInfo* field = type->FindField(fieldName);
          if (!field) {
            Skip(name, "unknown field " + typeName + "." + fieldName);
            continue;
          }
          nlohmann::json prepared;
          if (Prepare(name, typeName + "." + fieldName, *field, value, ids, sprites, prepared))
            data.values.emplace_back(field, std::move(prepared));
        }
      }
      node.components.push_back(std::move(data));
    }
  }
  return result;
}

// Works in three rounds: create all objects, add all components, then load all fields. A reference
// may point forward to any node, so its target must already exist with its components when the
// field is loaded.
GameObject* Template::Instantiate(GameObject* parent) const {
  if (mNodes.empty()) return nullptr;
  Engine& engine = Engine::Current();
  std::vector<GameObject*> objects(mNodes.size(), nullptr);
  // The root stays inactive while it is built, so that creation hooks see their fields.
  for (size_t i = 0; i < mNodes.size(); ++i) {
    const Node& node = mNodes[i];
    // The parent's index is always lower than the child's, so its object has been created by now.
    GameObject* under = node.parent < 0 ? parent : objects[size_t(node.parent)];
    objects[i] = engine.CreateObject(node.name, under);
    // The root is switched off whatever its own flag says; the flag is applied at the end. Other
    // objects take theirs here.
    if (i == 0) objects[i]->SetActive(false);
    else if (!node.active) objects[i]->SetActive(false);
  }
  std::vector<std::pair<Component*, const ComponentData*>> made;
  for (size_t i = 0; i < mNodes.size(); ++i)
    for (const ComponentData& data : mNodes[i].components) made.emplace_back(data.type->add(*objects[i]), &data);
  const IndexTarget target(objects, mSprites);
  // A value that the loader refuses is logged, and the remaining fields are still loaded.
  for (const auto& [component, data] : made)
    for (const auto& [field, value] : data->values)
      if (!field->load(static_cast<void*>(component), value, target))
        Skip(Name(), "field " + data->type->name + "." + field->name + " did not take its value");
  // Must come last: activating the root any earlier would let hooks run before all fields are
  // loaded.
  objects[0]->SetActive(mNodes[0].active);
  return objects[0];
}

// Walks the source with a stack, creating objects and components, and copies field values only
// when the whole tree exists. As in Instantiate, the new root stays inactive until the fields are
// in place.
GameObject* CopyObject(const GameObject& source, GameObject* parent, const ComponentRegistry& registry) {
  Engine& engine = Engine::Current();
  std::unordered_map<const GameObject*, GameObject*> copies;
  std::vector<std::pair<const GameObject*, GameObject*>> stack{{&source, parent}};
  std::vector<std::tuple<const Component*, Component*, const ComponentType*>> made;
  GameObject* root = nullptr;
  while (!stack.empty()) {
    const auto [from, under] = stack.back();
    stack.pop_back();
    GameObject* copy = engine.CreateObject(from->GetName(), under);
    // The first entry popped is the source itself, so the first copy is the root.
    if (!root) {
      root = copy;
      copy->SetActive(false);
    } else if (!from->activeSelf()) {
      copy->SetActive(false);
    }
    copies[from] = copy;
    for (const auto& component : from->Components()) {
      // Components that are no longer alive are left out of the copy.
      if (!component->IsAlive()) continue;
      if (const ComponentType* type = registry.FindFor(*component))
        made.emplace_back(component, type->add(*copy), type);
    }
    // Reversed so that the copies are created in the order of the original children.
    for (size_t i = from->ChildCount(); i-- > 0;) stack.emplace_back(from->GetChild(i), copy);
  }
  const TreeTarget target(copies);
  // Waits until `copies` is complete; otherwise a reference to an object visited later would still
  // point at the original.
  for (const auto& [from, to, type] : made)
    for (const FieldInfo& field : type->fields) field.copy(static_cast<const void*>(from), static_cast<void*>(to), target);
  // Uses the source's own flag, so an inactive source gives an inactive copy.
  root->SetActive(source.activeSelf());
  return root;
}

}  // namespace engine
