#include "framework/services/PlatformVars.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

std::optional<std::string> PlatformVars::Value() const {
  const auto platform = PlatformUtilities::GetCurrentPlatform();
  for (const auto& entry : _Values)
    if (entry._Platform == platform) return entry._Value;
  if (VDebug::CanLog(Mask::None, Priority::High))
    engine::Log::Error(fmt::format("Could not find value for {0}", TextForm::EnumName(platform)));
  return std::nullopt;
}

}  // namespace VantrelGames
