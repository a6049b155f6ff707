#pragma once
// The product settings: app name, build number, version per platform and content-delivery paths per
// environment. They are configuration that ships with the program, the JSON file
// "settings/ProductSettings.json" in the content folder (engine::Application::ContentPath()), read
// on first use and kept for the run. A missing or malformed file is logged on each use and
// answered as the operations below say; GetProductVersion() then answers "1.0".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"
#include "framework/services/EnvironmentPath.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

class ProductSettings {
public:
  struct ProductInfo {
    PlatformUtilities::Platform Platform = PlatformUtilities::Platform::NONE;
    // Dotted, "1.0".
    std::string Version;

    static constexpr auto Fields() {
      return Json::Fields(Json::Field<Json::StringEnum>("Platform", "Platform", &ProductInfo::Platform),
                          Json::Field("Version", "Version", &ProductInfo::Version));
    }
  };

  // Where the settings are read from, inside the content folder.
  static constexpr const char* kAssetName = "ProductSettings";
  static std::filesystem::path AssetFile();

  // Sent as the app field of web-request metadata.
  std::string _AppName;
  // The web services' secret.
  std::string _SecretKey;
  // Inside the editor, load scenes from bundles too.
  bool _LoadSceneBundlesInEditor = false;
  // The social-login simulation (editor only).
  bool _SimulateFBLogin = false;
  // Scenes built into the app rather than loaded from bundles.
  std::vector<std::string> _NonBundledLevels{"Startup"};
  std::string _BuildNumber = "1";
  // Which app the client is built into ("Free" or "Cash"); the game reads it.
  std::string _AppType = "Free";
  EnvironmentPath _S3Buckets;
  EnvironmentPath _CDNPaths;
  std::string ContentFolderInBucket;
  std::vector<ProductInfo> Products;
  // Keys of the texts' scrambling (obfuscation of stored texts) and the salt of text hashes.
  std::string _TextScrambleKey;
  std::string _FileScrambleKey;
  std::string _TextHashSalt;
  // Keys of the web requests' digest per environment (one shared by dev and live), shared with the
  // web services that check it.
  std::string _SigningKeyLive;
  std::string _SigningKeyQA;
  std::string _SigningKeyStaging;
  // Key (32 characters) and IV (16 characters) of the content cipher, shared with the content pipeline.
  std::string _ContentAesKey;
  std::string _ContentAesIV;
  // The problem-report mail service: its base address ("https://host") and its API token.
  std::string _MailServiceHost;
  std::string _MailServiceToken;
  // Where the device log is uploaded (a multipart POST).
  std::string _DeviceLogUploadAddress;
  // The developers' device-log endpoint's base address (signed requests).
  std::string _DevDeviceLogAddress;
  // Remote logging: which back end stands on the first scene ("Loggly", "LogDNA", "FlutterLogs";
  // empty: none), the first collector's address (its path holds the token), and the second
  // collector's address, host name and credentials.
  std::string _RemoteLogger;
  std::string _LogglyURL;
  std::string _LogDNAURL;
  std::string _LogDNAHost;
  std::string _LogDNAUsername;
  std::string _LogDNAPassword;
  // The developer console's unlock phrase as a salted slow digest (framework/crypto/SlowDigest.h).
  std::string _ConsoleUnlockDigest;

  static constexpr auto Fields() {
    using S = ProductSettings;
    return Json::Fields(Json::Field("_AppName", "_AppName", &S::_AppName),
                        Json::Field<Json::Secret>("_SecretKey", "_SecretKey", &S::_SecretKey),
                        Json::Field("_LoadSceneBundlesInEditor", "_LoadSceneBundlesInEditor", &S::_LoadSceneBundlesInEditor),
                        Json::Field("_SimulateFBLogin", "_SimulateFBLogin", &S::_SimulateFBLogin),
                        Json::Field("_NonBundledLevels", "_NonBundledLevels", &S::_NonBundledLevels),
                        Json::Field("_BuildNumber", "_BuildNumber", &S::_BuildNumber),
                        Json::Field("_AppType", "_AppType", &S::_AppType),
                        Json::Field("_S3Buckets", "_S3Buckets", &S::_S3Buckets),
                        Json::Field("_CDNPaths", "_CDNPaths", &S::_CDNPaths),
                        Json::Field("ContentFolderInBucket", "ContentFolderInBucket", &S::ContentFolderInBucket),
                        Json::Field("Products", "Products", &S::Products),
                        Json::Field<Json::Secret>("_TextScrambleKey", "_TextScrambleKey", &S::_TextScrambleKey),
                        Json::Field<Json::Secret>("_FileScrambleKey", "_FileScrambleKey", &S::_FileScrambleKey),
                        Json::Field<Json::Secret>("_TextHashSalt", "_TextHashSalt", &S::_TextHashSalt),
                        Json::Field<Json::Secret>("_SigningKeyLive", "_SigningKeyLive", &S::_SigningKeyLive),
                        Json::Field<Json::Secret>("_SigningKeyQA", "_SigningKeyQA", &S::_SigningKeyQA),
                        Json::Field<Json::Secret>("_SigningKeyStaging", "_SigningKeyStaging", &S::_SigningKeyStaging),
                        Json::Field<Json::Secret>("_ContentAesKey", "_ContentAesKey", &S::_ContentAesKey),
                        Json::Field<Json::Secret>("_ContentAesIV", "_ContentAesIV", &S::_ContentAesIV),
                        Json::Field("_MailServiceHost", "_MailServiceHost", &S::_MailServiceHost),
                        Json::Field<Json::Secret>("_MailServiceToken", "_MailServiceToken", &S::_MailServiceToken),
                        Json::Field("_DeviceLogUploadAddress", "_DeviceLogUploadAddress", &S::_DeviceLogUploadAddress),
                        Json::Field("_DevDeviceLogAddress", "_DevDeviceLogAddress", &S::_DevDeviceLogAddress),
                        Json::Field("_RemoteLogger", "_RemoteLogger", &S::_RemoteLogger),
                        Json::Field<Json::Secret>("_LogglyURL", "_LogglyURL", &S::_LogglyURL),
                        Json::Field("_LogDNAURL", "_LogDNAURL", &S::_LogDNAURL),
                        Json::Field("_LogDNAHost", "_LogDNAHost", &S::_LogDNAHost),
                        Json::Field<Json::Secret>("_LogDNAUsername", "_LogDNAUsername", &S::_LogDNAUsername),
                        Json::Field<Json::Secret>("_LogDNAPassword", "_LogDNAPassword", &S::_LogDNAPassword),
                        Json::Field<Json::Secret>("_ConsoleUnlockDigest", "_ConsoleUnlockDigest", &S::_ConsoleUnlockDigest));
  }

  // A key, salt or token by its settings member; empty, with one error line per member (naming it and
  // `missingEffect`, never a value), when the settings do not give it.
  static std::string Key(std::string ProductSettings::*member, const char* name,
                         const char* missingEffect = "texts are not scrambled");

  // The loaded settings; loads them (Init) while they are missing. Null when they cannot be read.
  static ProductSettings* pInstance();
  // Loads the settings when none are held and caches the current platform's entry; logs an
  // exception when there are none afterwards.
  static void Init();
  // The first Products entry of the current platform; none, logged, when there is none.
  static const ProductInfo* GetCurrentProductInfo();
  // The cached entry of the current platform, looked up when not cached yet.
  static const ProductInfo* pCurrentPlatform();
  // The current platform's version; "1.0" (logged) without settings or without an entry.
  static std::string GetProductVersion();
  // Part `index` of the version split at "."; 0 for a part that is not a number or is not there.
  static int32_t GetProductVersion(int index);
  // "v " + version + "-" + build number.
  static std::string GetVersionInfo();
  // The delivery base, the content folder and the platform's name, each followed by "/".
  static std::string GetCDNPath();
  static std::optional<std::string> S3Bucket();
  static std::vector<PlatformUtilities::Platform> GetSupportedPlatforms();

private:
  // The entry of the current platform, filled on load; not part of the file.
  std::optional<ProductInfo> mCurrentPlatform;
};

}  // namespace VantrelGames
