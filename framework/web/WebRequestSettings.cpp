#include "framework/web/WebRequestSettings.h"

#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"

namespace VantrelGames::WebServices {

std::unique_ptr<WebRequestSettings> WebRequestSettings::mInstance;

WebRequestSettings* WebRequestSettings::pInstance() { return mInstance.get(); }

std::vector<APIConfig>* WebRequestSettings::pConfigs() { return mInstance ? &mInstance->Configs : nullptr; }

bool WebRequestSettings::Init() {
  if (mInstance) return true;
  const auto path = engine::Application::ContentPath() / "settings" / (std::string(kAssetName) + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    VDebug::LogWarning("WebRequestSettings: no settings file; default pool size and retries apply", Mask::WebService);
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto settings = std::make_unique<WebRequestSettings>();
  if (!ExtensionMethods::TryFromJson(text, *settings)) return false;  // logged by the reader
  mInstance = std::move(settings);
  return true;
}

void WebRequestSettings::Clear() {
  if (!Init()) return;
  for (APIConfig& c : mInstance->Configs) {
    c.simulation.failProbability = 0;
    c.simulation.delay = 0.0f;
  }
  engine::Prefs::DeleteKey(SimulateKey);
  engine::Prefs::Save();
}

void WebRequestSettings::Randomize() {
  if (!Init()) return;
  for (APIConfig& c : mInstance->Configs) {
    c.simulation.failProbability = engine::Random::Range(0, 101);
    c.simulation.delay = engine::Random::Range(0.0f, 5.0f);
    c.simulation.errorType =
        engine::Random::Range(0, 2) == 0 ? APIErrorType::BeforeHittingServer : APIErrorType::AfterHittingServer;
  }
}

const APIConfig* WebRequestSettings::GetConfigData(const std::string& endpoint) {
  if (!mInstance) return nullptr;
  for (const APIConfig& c : mInstance->Configs)
    if (endpoint.find(c.endpoint) != std::string::npos) return &c;
  return nullptr;
}

void WebRequestSettings::Unload() { mInstance.reset(); }

}  // namespace VantrelGames::WebServices
