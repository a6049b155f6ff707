/*
 * Picks the path for the current environment by scanning _Paths in order.
 */
#include "framework/services/EnvironmentPath.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

std::optional<std::string> EnvironmentPath::Path() const {
  const auto env = PlatformUtilities::GetEnvironment();
  // An entry with an empty path still matches and gives an empty string, not nullopt.
  for (const auto& entry : _Paths)
    if (entry._Environment == env) return entry._Path;
  // The log filter decides only whether the error is written; the result is nullopt either way.
  if (VDebug::CanLog(Mask::None, Priority::High))
    engine::Log::Error(fmt::format("Could not find path for {0}", TextForm::EnumName(env)));
  return std::nullopt;
}

}  // namespace VantrelGames
