#pragma once
// Per-endpoint settings of the web-request layer: the request pool's size and, per endpoint text,
// the retry limit and the failure simulation's values. Shipped with the program as the JSON file
// "settings/WebRequestSettings.json" in the content folder, read on the first Init and kept for the
// run. Without it the layer uses its defaults (a pool of 10, three retries).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::WebServices {

enum class APIErrorType : int32_t { None = 0, BeforeHittingServer = 1, AfterHittingServer = 2 };

struct APIConfigData {
  int32_t maxRetries = 3;
  float timeOut = 30.0f;  // seconds; not applied by the layer

  static constexpr auto Fields() {
    using S = APIConfigData;
    return Json::Fields(Json::Field("maxRetries", "maxRetries", &S::maxRetries),
                        Json::Field("timeOut", "timeOut", &S::timeOut));
  }
};

struct APISimulatorData {
  int32_t failProbability = 0;  // percent
  float delay = 0.0f;           // seconds
  APIErrorType errorType = APIErrorType::None;

  static constexpr auto Fields() {
    using S = APISimulatorData;
    return Json::Fields(Json::Field("failProbability", "failProbability", &S::failProbability),
                        Json::Field("delay", "delay", &S::delay),
                        Json::Field("APIErrorType", "APIErrorType", &S::errorType));
  }
};

struct APIConfig {
  std::string endpoint;  // a part of an endpoint address
  APIConfigData config;
  APISimulatorData simulation;

  static constexpr auto Fields() {
    using S = APIConfig;
    return Json::Fields(Json::Field("endpoint", "endpoint", &S::endpoint), Json::Field("config", "config", &S::config),
                        Json::Field("simulation", "simulation", &S::simulation));
  }
};

class WebRequestSettings {
public:
  static constexpr const char* kAssetName = "WebRequestSettings";
  static constexpr const char* SimulateKey = "ApiSimulationDataKey-";

  int32_t _PoolSize = 5;
  std::vector<APIConfig> Configs;
  bool _SimulationEnabled = false;

  static constexpr auto Fields() {
    using S = WebRequestSettings;
    return Json::Fields(Json::Field("_PoolSize", "_PoolSize", &S::_PoolSize),
                        Json::Field("Configs", "Configs", &S::Configs),
                        Json::Field("_SimulationEnabled", "_SimulationEnabled", &S::_SimulationEnabled));
  }

  static WebRequestSettings* pInstance();
  static std::vector<APIConfig>* pConfigs();
  // Loads the settings file when none is loaded; whether settings are loaded afterwards.
  static bool Init();
  // The simulation values live in memory only: Load restores nothing, Save stores nothing.
  static bool Load() { return false; }
  static void Save() {}
  // Zeroes every entry's fail probability and delay and removes the stored simulation key.
  static void Clear();
  // Draws every entry's fail probability (0..100), delay (0..5 s) and a failing error type.
  static void Randomize();
  // The first entry, in list order, whose endpoint text occurs in `endpoint`; null when none does
  // or no settings are loaded.
  static const APIConfig* GetConfigData(const std::string& endpoint);
  // Forgets the loaded settings (the next Init reads the file again).
  static void Unload();

private:
  static std::unique_ptr<WebRequestSettings> mInstance;
};

}  // namespace VantrelGames::WebServices
