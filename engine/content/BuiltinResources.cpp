/*
 * Reads the content folder's "Resources" archive into one cached bundle and answers lookups by
 * name from it. The lookups go through TheStore, which reads the archive again once the content
 * path has changed or Unload has cleared the cache.
 */
#include "engine/content/BuiltinResources.h"

#include <filesystem>

#include "engine/content/BundleArchive.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Store {
  std::filesystem::path from;
  std::shared_ptr<ContentBundle> bundle;
  bool read = false;
};
Store gStore;

std::string Stem(const std::string& name) {
  // Cuts at the last point only, so "a.b.png" becomes "a.b".
  const size_t point = name.rfind('.');
  return point == std::string::npos ? name : name.substr(0, point);
}

ContentBundle* TheStore() {
  const auto file = Application::ContentPath() / "Resources";
  if (gStore.read && gStore.from == file) return gStore.bundle.get();
  // Marked as read before the file is touched, so a missing or broken archive is remembered and
  // not read again on the next lookup.
  gStore = Store{file, nullptr, true};
  const auto bytes = ReadFileBytes(file);
  if (!bytes) {
    Log::Warning("No built-in resources at " + file.string());
    return nullptr;
  }
  std::string error;
  gStore.bundle = UnpackBundle("Resources", *bytes, error);
  if (!gStore.bundle) Log::Error("Built-in resources not read: " + error);
  return gStore.bundle.get();
}

}  // namespace

std::shared_ptr<ContentObject> BuiltinResources::Load(const std::string& name) {
  ContentBundle* store = TheStore();
  if (!store || name.empty()) return nullptr;
  // A full asset name wins; otherwise the first asset in the bundle's listing whose name matches
  // without its extension is taken.
  if (auto exact = store->LoadAsset(name)) return exact;
  for (const std::string& asset : store->GetAllAssetNames())
    if (Stem(asset) == name) return store->LoadAsset(asset);
  return nullptr;
}

std::vector<std::shared_ptr<Sprite>> BuiltinResources::LoadAllSprites(const std::string& name) {
  if (auto sheet = Load<SpriteAtlas>(name)) return sheet->GetSprites();
  return {};
}

void BuiltinResources::Unload() { gStore = Store{}; }

}  // namespace engine
