/*
 * Holds unpacked bundles and the manifest that describes them. Parse fills the manifest's bundle
 * list and its map of direct dependencies, from which GetAllDependencies works out the indirect
 * ones at each call. A bundle is filled through Add, keyed by asset name, and hands out shared
 * pointers through LoadAsset until Unload. There is no lock, so filling must be over before
 * another thread reads.
 */
#include "engine/content/ContentObject.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ContentNames.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<std::string> ContentManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> out;
  for (const std::string& name : mBundles)
    if (name.find('.') != std::string::npos) out.push_back(name);
  return out;
}

std::vector<std::string> ContentManifest::GetAllDependencies(const std::string& bundle) const {
  // `out` is result and queue in one, with `next` as the read position. If A needs [B, C] and B
  // needs [D, A], level 0 adds B and C, reading B adds D, and A is skipped because `seen` starts
  // with it: B, C, D.
  std::vector<std::string> out;
  std::set<std::string> seen{bundle};
  // Breadth first: direct dependencies first, then theirs.
  for (size_t next = 0, level = 0;; ++level) {
    const std::vector<std::string>* direct = nullptr;
    if (level == 0) {
      auto it = mDirect.find(bundle);
      if (it == mDirect.end()) return out;
      direct = &it->second;
    } else {
      if (next >= out.size()) return out;
      auto it = mDirect.find(out[next++]);
      if (it == mDirect.end()) continue;
      direct = &it->second;
    }
    for (const std::string& dep : *direct)
      if (seen.insert(dep).second) out.push_back(dep);
  }
}

bool ContentManifest::Parse(const std::string& json, std::string& error) {
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the manifest is not a JSON object";
    return false;
  }
  // Cleared only once the document is known to be an object, so a failed parse leaves the former
  // content.
  mBundles.clear();
  mDirect.clear();
  auto names = [](const nlohmann::json& list, const char* what) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& item : list)
      if (item.is_string() && IsSafeContentName(item.get_ref<const std::string&>(), what))
        out.push_back(item.get<std::string>());
    return out;
  };
  if (auto it = doc.find("bundles"); it != doc.end()) mBundles = names(*it, "manifest bundle");
  if (auto it = doc.find("dependencies"); it != doc.end() && it->is_object())
    for (const auto& [name, list] : it->items())
      if (IsSafeContentName(name, "manifest bundle")) mDirect[name] = names(list, "manifest dependency");
  return true;
}

std::shared_ptr<ContentObject> ContentBundle::LoadAsset(const std::string& assetName) const {
  if (mUnloaded) return nullptr;
  auto it = mAssets.find(assetName);
  return it == mAssets.end() ? nullptr : it->second;
}

std::vector<std::string> ContentBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& [name, asset] : mAssets) out.push_back(name);
  return out;
}

void ContentBundle::Unload(bool unloadAllLoadedObjects) {
  // The flag alone stops LoadAsset; GetAllAssetNames still lists what is held unless the map is
  // cleared too.
  mUnloaded = true;
  if (unloadAllLoadedObjects) mAssets.clear();
}

void ContentBundle::Add(std::shared_ptr<ContentObject> asset) {
  if (!asset) return;
  const std::string name = asset->Name();
  // A second asset of the same name replaces the first.
  mAssets[name] = std::move(asset);
}

}  // namespace engine
