#include "framework/web/WebService.h"

#include <fmt/format.h>

#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/time/ServerTime.h"
#include "framework/web/WebRequestProcessor.h"

namespace VantrelGames::WebServices {
namespace {
void StartProcessorOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  WebRequestProcessor::Init();
}
}  // namespace

double WebService::pTicks() {
  StartProcessorOnce();
  return Timer::ServerTime::pCurrentTime();
}

std::string WebService::TicksText(double ticks) { return fmt::format("{:.15g}", ticks); }

std::string WebService::pSecret() {
  StartProcessorOnce();
  return ProductSettings::Key(&ProductSettings::_SecretKey, "_SecretKey", "the services' secret is empty");
}

TextTable WebService::AddCommon() {
  StartProcessorOnce();
  TextTable common;
  common["uuid"] = Utilities::GetUniqueID();
  return common;
}

}  // namespace VantrelGames::WebServices
