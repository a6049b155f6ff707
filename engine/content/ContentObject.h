#pragma once
// Content objects: what a content bundle holds and what a load hands back. A text asset, raw bytes,
// a template (template.h), the content manifest, and the bundle itself. They are shared values:
// whoever holds a pointer keeps the object; a bundle that is unloaded gives no more assets but the
// objects already taken out of it stay usable.
//
// Content objects are made on the content worker thread (unpacking) and used on the main thread
// afterwards; once handed over they are only read, except ContentBundle::Unload (main thread).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ContentObject {
public:
  explicit ContentObject(std::string name) : mName(std::move(name)) {}
  virtual ~ContentObject() = default;
  const std::string& Name() const { return mName; }

private:
  std::string mName;
};

class TextAsset final : public ContentObject {
public:
  TextAsset(std::string name, std::string text) : ContentObject(std::move(name)), text(std::move(text)) {}
  std::string text;
};

class BinaryAsset final : public ContentObject {
public:
  BinaryAsset(std::string name, std::vector<uint8_t> bytes) : ContentObject(std::move(name)), bytes(std::move(bytes)) {}
  std::vector<uint8_t> bytes;
};

// The description of every bundle: names (variants as "base.variant") and dependencies.
class ContentManifest final : public ContentObject {
public:
  // The name a manifest has inside its bundle.
  static constexpr const char* kAssetName = "AssetBundleManifest";
  ContentManifest() : ContentObject(kAssetName) {}

  std::vector<std::string> GetAllAssetBundles() const { return mBundles; }
  // The bundles whose name carries a variant, in manifest order.
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  // Every bundle the named one depends on, directly or through others, each once, nearest first;
  // a cycle ends where it closes. Empty for an unknown bundle.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

  // Parses the manifest's JSON: {"bundles": [names], "dependencies": {name: [names]}}. Names
  // that are not safe content names are logged and dropped. False (with `error`) on bad JSON.
  bool Parse(const std::string& json, std::string& error);

private:
  std::vector<std::string> mBundles;
  std::map<std::string, std::vector<std::string>> mDirect;
};

class ContentBundle final : public ContentObject {
public:
  explicit ContentBundle(std::string name) : ContentObject(std::move(name)) {}

  // The asset of that name; null when absent or after Unload.
  std::shared_ptr<ContentObject> LoadAsset(const std::string& assetName) const;
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName) const {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetName));
  }
  std::vector<std::string> GetAllAssetNames() const;
  // Gives the bundle back: no more assets from it. Objects already taken out stay usable to their
  // holders; `unloadAllLoadedObjects` drops the bundle's own references to them as well.
  void Unload(bool unloadAllLoadedObjects);
  bool IsUnloaded() const { return mUnloaded; }

  // Filled while unpacking.
  void Add(std::shared_ptr<ContentObject> asset);
  size_t AssetCount() const { return mAssets.size(); }
  // Bytes of the archive the bundle came from.
  uint64_t SourceSize = 0;

private:
  std::map<std::string, std::shared_ptr<ContentObject>> mAssets;
  bool mUnloaded = false;
};

}  // namespace engine
