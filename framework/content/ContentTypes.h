#pragma once
// The records that the content manager, its records and its loader exchange: the events a load
// reports, the start-up modes, one entry of the version list (AssetData), one waiting request
// (AssetInfo), and what a load delivers besides bundles and assets (pictures, progress).
//
// Main thread only.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Texture.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames::AssetLoading {

// What a load delivers (ResourceManager::ResourceType).
enum class ResourceType : int32_t {
  Text = 0,
  ContentBundle = 1,
  Object = 2,
  Texture = 3,
  Video = 4,
  AudioClip = 5,
  Pdf = 6,
  NONE = 7,
};
const char* ToString(ResourceType type);

enum class ResourceEvent : int32_t { ERROR = 0, COMPLETE = 1, PROGRESS = 2 };
enum class InitMode : int32_t { Default = 0, Delayed = 1 };
const char* ToString(ResourceEvent event);
const char* ToString(InitMode mode);

using ContentObjectPtr = std::shared_ptr<engine::ContentObject>;
// (event, the request's path, the delivered object or none, the request's user data).
using ResourceCallback = engine::Delegate<void(ResourceEvent, std::string, ContentObjectPtr, std::any)>;

// The PROGRESS payload: the share done and the bytes so far.
class ProgressInfo final : public engine::ContentObject {
public:
  ProgressInfo(float inProgress, uint64_t inBytes) : ContentObject("progress"), progress(inProgress), bytes(inBytes) {}
  float progress;
  uint64_t bytes;
};

// A decoded picture with the bytes it came from.
class TextureAsset final : public engine::ContentObject {
public:
  TextureAsset(std::string name, engine::Texture2D inTexture, std::vector<uint8_t> inBytes)
      : ContentObject(std::move(name)), texture(std::move(inTexture)), bytes(std::move(inBytes)) {}
  engine::Texture2D texture;
  std::vector<uint8_t> bytes;
};

// One entry of the version list.
struct AssetData {
  std::string hash;
  uint64_t size = 0;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("hash", "hash", &AssetData::hash), Json::Field("size", "size", &AssetData::size));
  }
};

// One request waiting on a record.
struct AssetInfo {
  AssetInfo(std::string bundleName, std::string assetName, std::any userData, ResourceCallback callback,
            ResourceType type)
      : _BundleName(std::move(bundleName)),
        _AssetName(std::move(assetName)),
        _Type(type),
        _UserData(std::move(userData)),
        _Event(std::move(callback)) {}
  std::string _BundleName;
  std::string _AssetName;
  ResourceType _Type;
  std::any _UserData;
  ResourceCallback _Event;

  // The asset name when the bundle name is empty, the bundle name when the asset name is empty,
  // else bundle + "/" + asset.
  std::string Path() const;
};

}  // namespace VantrelGames::AssetLoading
