#pragma once
// Templates: scene objects kept as data. A template is read from JSON, one object with its
// components and children:
//
//   {"name": "PfUiRow", "id": "root", "active": true,
//    "components": [{"type": "Label", "fields": {"text": "Hi", "target": {"ref": "icon"}}}],
//    "children": [{"name": "Icon", "id": "icon"}]}
//
// Component types and their fields come from the ComponentRegistry. An unknown component name,
// an unknown field, a value of the wrong type, a reference to an id the template does not hold and
// objects nested deeper than kMaxDepth are logged with the template's name and skipped; they never
// stop a load. Sprites a template names ({"atlas": .., "sprite": ..}) are found when it is read,
// through the lookup its reader gives (a bundle's reader: the atlases of that bundle). Reading
// and copying walk the tree with explicit lists, never by recursion, so a hostile template cannot
// exhaust the stack.
//
// Parse may run on the content worker thread; Instantiate and CopyObject run on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentObject.h"

namespace engine {

class Template final : public ContentObject {
public:
  // Deeper objects are dropped (with their subtrees), so that building the copy stays shallow too.
  static constexpr int kMaxDepth = 64;

  // The sprite of that name in the atlas of that name; null when there is none.
  using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& atlas, const std::string& sprite)>;

  // Reads a template; none (with `error`) when the text is not a JSON object. Without `sprites`
  // every sprite the template names is logged and left empty.
  static std::shared_ptr<Template> Parse(const std::string& name, const std::string& json, std::string& error,
                                         const ComponentRegistry& registry = ComponentRegistry::Instance(),
                                         const SpriteLookup& sprites = {});

  // Builds a copy of the template under `parent` (the scene's top level when null). The fields are
  // in place before any component's creation hook runs. Returns the copy's root.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

  size_t ObjectCount() const { return mNodes.size(); }

private:
  struct ComponentData {
    const ComponentType* type;
    std::vector<std::pair<const FieldInfo*, nlohmann::json>> values;
  };
  struct Node {
    std::string name;
    int32_t parent;  // index of the parent node; -1 for the root
    bool active;
    std::vector<ComponentData> components;
  };
  using ContentObject::ContentObject;
  std::vector<Node> mNodes;  // parents before their children
  std::vector<std::shared_ptr<Sprite>> mSprites;  // the sprites the fields name, by index
};

// Copies a live object and everything under it (registered components and their declared fields)
// under `parent`; references to objects inside the copied tree point into the copy, references to
// objects outside it stay as they were. Components of unregistered types are not copied.
GameObject* CopyObject(const GameObject& source, GameObject* parent = nullptr,
                       const ComponentRegistry& registry = ComponentRegistry::Instance());

}  // namespace engine
