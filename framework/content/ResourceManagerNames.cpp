// Content names, variants and resource kinds.
#include <algorithm>
#include <climits>

#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"
#include "framework/services/MobileUtilities.h"

namespace VantrelGames::AssetLoading {
namespace {

// Cuts slash-separated content paths into the names that the rest of the manager looks content up
// by: bundle, asset, root and resource kind. SplitSlash serves the path helpers and yields at
// least one part for any input, so they take the first or last part without a check; "a//b" gives
// "a", "" and "b". The variant list in the shared state is ordered by preference: AddVariant
// appends to it, and ResolveVariantName ranks the manifest's bundle entries by their place in it.
// Variants therefore have to be added before the bundles that depend on them are resolved.
std::vector<std::string> SplitSlash(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

// One below INT_MAX, where the search in ResolveVariantName starts, so an entry with no active
// variant still beats having no candidate but loses to an entry whose variant is in the list.
constexpr int kNoActiveVariant = 2147483646;

}  // namespace

const char* ToString(ResourceType type) {
  switch (type) {
    case ResourceType::Text: return "Text";
    case ResourceType::ContentBundle: return "ContentBundle";
    case ResourceType::Object: return "Object";
    case ResourceType::Texture: return "Texture";
    case ResourceType::Video: return "Video";
    case ResourceType::AudioClip: return "AudioClip";
    case ResourceType::Pdf: return "Pdf";
    case ResourceType::NONE: return "NONE";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "NONE";
}

const char* ToString(ResourceEvent event) {
  switch (event) {
    case ResourceEvent::ERROR: return "ERROR";
    case ResourceEvent::COMPLETE: return "COMPLETE";
    case ResourceEvent::PROGRESS: return "PROGRESS";
  }
  return "ERROR";
}

const char* ToString(InitMode mode) { return mode == InitMode::Delayed ? "Delayed" : "Default"; }

// The slash is left out when either half is empty, so a lone bundle or a lone asset does not gain
// an empty part when the path is split again.
std::string AssetInfo::Path() const {
  if (_BundleName.empty()) return _AssetName;
  if (_AssetName.empty()) return _BundleName;
  return _BundleName + "/" + _AssetName;
}

// Parts after the second are dropped: "ui/shop/icon" gives "ui" and "shop". Without a slash there
// is no asset at all, while "ui/" gives an asset that is present but empty.
std::pair<std::optional<std::string>, std::optional<std::string>> ResourceManager::SplitAssetName(
    const std::optional<std::string>& path) {
  if (!path || path->empty()) return {std::nullopt, std::nullopt};
  const auto parts = SplitSlash(*path);
  return {parts[0], parts.size() > 1 ? std::optional<std::string>(parts[1]) : std::nullopt};
}

std::string ResourceManager::GetBundleName(const std::optional<std::string>& path) {
  if (!path || path->empty()) return {};
  return SplitSlash(*path)[0];
}

// Takes the last part, not the second as SplitAssetName does: "ui/shop/icon" gives "icon".
std::string ResourceManager::GetAssetName(const std::string& path) { return SplitSlash(path).back(); }

std::optional<std::string> ResourceManager::GetRootAsset(const std::optional<std::string>& path) {
  if (!path || path->empty()) return std::nullopt;
  const std::string first = SplitSlash(*path)[0];
  // A dot somewhere in the path but not in its first part marks a file in a folder, and the whole
  // path is then the root. So "data/list.json" stays whole, "ui/shop" gives "ui", and
  // "ui.hd/a.png" gives "ui.hd".
  if (path->find('.') != std::string::npos && first.find('.') == std::string::npos) return *path;
  return first;
}

std::string ResourceManager::GetBundleNameFromRemoteUrl(const std::optional<std::string>& url) {
  if (!url || url->empty()) return {};
  const auto parts = SplitSlash(*url);
  // The bundle is the folder that holds the file: "host/ui/shop" gives "ui". A url without a slash
  // comes back whole.
  return parts.size() >= 2 ? parts[parts.size() - 2] : parts[0];
}

void ResourceManager::ClearVariants() {
  State().mVariants.clear();
  VDebug::Log("Cleared all variants", Mask::Resources);
}

void ResourceManager::AddVariant(const std::string& variant) {
  auto& variants = State().mVariants;
  variants.push_back(variant);
  // The joined list is built only when the log line will be printed.
  if (!VDebug::CanLog(Mask::Resources, Priority::Low)) return;
  std::string all;
  for (const auto& v : variants) all += v + ",";
  VDebug::Log("Adding variant: " + variant + ", All available variants: " + all, Mask::Resources);
}

// Takes out the first match only, so a variant that was added twice stays active after one
// removal.
void ResourceManager::RemoveVariant(const std::string& variant) {
  auto& variants = State().mVariants;
  auto it = std::find(variants.begin(), variants.end(), variant);
  if (it == variants.end()) return;
  variants.erase(it);
  VDebug::Log("Removed variant: " + variant, Mask::Resources);
}

void ResourceManager::SetVariant(int32_t minMemoryMb) {
  // The comparison is strict: with a threshold of 1000, a reading of 1000 gives "sd" and 1001
  // gives "hd". The result is appended, so variants added earlier keep their higher rank.
  AddVariant(MobileUtilities::GetSystemMemory() > minMemoryMb ? "hd" : "sd");
}

const std::vector<std::string>& ResourceManager::Variants() { return State().mVariants; }

// Picks, among the manifest entries with the same base name, the one whose variant stands earliest
// in the active list. The name comes back unchanged when there is no manifest or no entry for that
// base.
std::string ResourceManager::ResolveVariantName(const std::string& bundleName) {
  ResourceManagerState& s = State();
  if (!s.mContentBundleManifest) {
    VDebug::LogError("Content manifest is not loaded; bundle " + bundleName + " is not resolved to a variant");
    return bundleName;
  }
  if (!s.mBundlesWithVariant || s.mBundlesWithVariant->empty()) return bundleName;
  // A variant already in the name is dropped here, so a request for "ui.sd" can resolve to
  // "ui.hd". A name without a dot is kept whole.
  const std::string base = bundleName.substr(0, bundleName.find('.'));
  int best = INT_MAX;
  const std::string* chosen = nullptr;
  for (const std::string& entry : *s.mBundlesWithVariant) {
    const size_t point = entry.find('.');
    if (entry.substr(0, point) != base) continue;
    std::string variant;
    // Takes the text between the first and second dots, so "ui.hd.x" gives "hd". With no second
    // dot the count is huge and substr stops at the end of the string.
    if (point != std::string::npos) variant = entry.substr(point + 1, entry.find('.', point + 1) - point - 1);
    auto it = std::find(s.mVariants.begin(), s.mVariants.end(), variant);
    const int rank = it == s.mVariants.end() ? kNoActiveVariant : int(it - s.mVariants.begin());
    // Strictly lower, so the first of equally ranked entries stays. With active variants "sd",
    // "hd" and entries "ui.hd", "ui.sd", the ranks are 1 and then 0, and "ui.sd" is chosen.
    if (rank < best) {
      best = rank;
      chosen = &entry;
    }
  }
  if (!chosen) return bundleName;
  if (best == kNoActiveVariant)
    VDebug::Log("Ambigious asset bundle variant chosen because there was no matching active variant: " + *chosen,
                Mask::Resources);
  VDebug::Log("Resolved Variant for : " + bundleName + " is : " + *chosen, Mask::Resources);
  return *chosen;
}

ResourceManager::ResourceType ResourceManager::GetResourceType(const std::string& path) {
  const std::string last = SplitSlash(path).back();
  // Only the last part is searched, so a dot in a folder name does not count: "ui.hd/shop" is a
  // ContentBundle.
  const size_t point = last.rfind('.');
  if (point == std::string::npos) return ResourceType::ContentBundle;
  // The dot stays in the extension, and lower case lets ".JSON" match ".json".
  const std::string ext = AsciiText::ToLower(std::string_view(last).substr(point));
  if (ext == ".txt" || ext == ".tsv" || ext == ".json" || ext == ".csv" || ext == ".xml") return ResourceType::Text;
  if (ext == ".mp4") return ResourceType::Video;
  if (ext == ".mp3" || ext == ".wav" || ext == ".ogg") return ResourceType::AudioClip;
  return ResourceType::ContentBundle;
}

bool ResourceManager::IsTextAsset(const std::string& path) { return GetResourceType(path) == ResourceType::Text; }

}  // namespace VantrelGames::AssetLoading
