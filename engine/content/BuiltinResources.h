#pragma once
// The built-in resource store: the named objects packed into the app (the shipped folder's
// "Resources" archive, made by the build from content/builtin). Objects are found by name without
// their extension ("PfUiLoadingScreen", "BundledAssets-Android"). The store is read on first use,
// and again when the content folder changes; a missing or broken archive gives an empty store
// (logged once).
//
// Main thread only; component types used by its templates are registered before the first use.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/ui/Sprite.h"

namespace engine {

class BuiltinResources {
public:
  static std::shared_ptr<ContentObject> Load(const std::string& name);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(Load(name));
  }
  // Every sprite of the built-in sprite sheet (an atlas) `name`, in the sheet's order; empty when
  // there is no such sheet.
  static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& name);
  // Forgets the store, so that the next use reads it again.
  static void Unload();
};

}  // namespace engine
