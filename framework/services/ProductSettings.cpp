#include "framework/services/ProductSettings.h"

#include <algorithm>

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {
namespace {

struct Held {
  std::unique_ptr<ProductSettings> instance;
  std::filesystem::path from;
};

// The settings belong to the content folder they were read from: an engine started on another
// content folder reads its own.
Held& H() {
  static Held held;
  if (held.instance && held.from != engine::Application::ContentPath()) held.instance.reset();
  return held;
}

std::unique_ptr<ProductSettings> Load() {
  std::ifstream in(ProductSettings::AssetFile(), std::ios::binary);
  if (!in) return nullptr;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
  auto settings = std::make_unique<ProductSettings>();
  // A malformed file is logged by the reader.
  if (!ExtensionMethods::TryFromJson(text, *settings)) return nullptr;
  return settings;
}

}  // namespace

std::filesystem::path ProductSettings::AssetFile() {
  return engine::Application::ContentPath() / "settings" / (std::string(kAssetName) + ".json");
}

std::string ProductSettings::Key(std::string ProductSettings::*member, const char* name, const char* missingEffect) {
  const ProductSettings* settings = pInstance();
  if (settings && !(settings->*member).empty()) return settings->*member;
  static std::vector<std::string> reported;
  if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
    reported.emplace_back(name);
    VDebug::LogError(std::string("ProductSettings: ") + name + " is not set; " + missingEffect);
  }
  return {};
}

ProductSettings* ProductSettings::pInstance() {
  if (!H().instance) Init();
  return H().instance.get();
}

void ProductSettings::Init() {
  Held& held = H();
  if (!held.instance) {
    held.instance = Load();
    if (held.instance) {
      held.from = engine::Application::ContentPath();
      if (const ProductInfo* info = GetCurrentProductInfo()) held.instance->mCurrentPlatform = *info;
    }
  }
  if (!held.instance) VDebug::LogException("Could not find ProductSettings asset under Resources folder", Priority::High);
}

const ProductSettings::ProductInfo* ProductSettings::GetCurrentProductInfo() {
  ProductSettings* settings = pInstance();
  if (!settings) return nullptr;
  const auto platform = PlatformUtilities::GetCurrentPlatform();
  for (const ProductInfo& info : settings->Products)
    if (info.Platform == platform) return &info;
  VDebug::LogException("Could not find platform data for : " + TextForm::EnumName(platform), Priority::High);
  return nullptr;
}

const ProductSettings::ProductInfo* ProductSettings::pCurrentPlatform() {
  ProductSettings* settings = pInstance();
  if (!settings) return nullptr;
  if (!settings->mCurrentPlatform)
    if (const ProductInfo* info = GetCurrentProductInfo()) settings->mCurrentPlatform = *info;
  return settings->mCurrentPlatform ? &*settings->mCurrentPlatform : nullptr;
}

std::string ProductSettings::GetProductVersion() {
  ProductSettings* settings = pInstance();
  if (!settings) {
    VDebug::LogException("ProductSettings Instance is null", Priority::High);
    return "1.0";
  }
  if (!settings->mCurrentPlatform) {
    VDebug::LogException("mCurrentPlatform is null, creating default", Priority::High);
    settings->mCurrentPlatform = ProductInfo{PlatformUtilities::GetCurrentPlatform(), "1.0"};
  }
  return settings->mCurrentPlatform->Version;
}

int32_t ProductSettings::GetProductVersion(int index) {
  if (index < 0) return 0;
  const std::string version = GetProductVersion();
  std::string_view rest = version;
  for (int part = 0;; ++part) {
    const size_t dot = rest.find('.');
    if (part == index) {
      int32_t value = 0;
      return NumberFormat::TryParseInt32(rest.substr(0, dot), value) ? value : 0;
    }
    if (dot == std::string_view::npos) return 0;
    rest.remove_prefix(dot + 1);
  }
}

std::string ProductSettings::GetVersionInfo() {
  const std::string version = GetProductVersion();
  const ProductSettings* settings = pInstance();
  return "v " + version + "-" + (settings ? settings->_BuildNumber : std::string());
}

std::string ProductSettings::GetCDNPath() {
  const ProductSettings* settings = pInstance();
  if (!settings) return {};
  return fmt::format("{0}/{1}/{2}/", settings->_CDNPaths.Path().value_or(std::string()), settings->ContentFolderInBucket,
                     TextForm::EnumName(PlatformUtilities::GetCurrentPlatform()));
}

std::optional<std::string> ProductSettings::S3Bucket() {
  const ProductSettings* settings = pInstance();
  return settings ? settings->_S3Buckets.Path() : std::nullopt;
}

std::vector<PlatformUtilities::Platform> ProductSettings::GetSupportedPlatforms() {
  std::vector<PlatformUtilities::Platform> out;
  if (const ProductSettings* settings = pInstance())
    for (const ProductInfo& info : settings->Products) out.push_back(info.Platform);
  return out;
}

}  // namespace VantrelGames
