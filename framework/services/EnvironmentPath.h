#pragma once
// A value chosen by the build's environment (a storage bucket, a content-delivery address).
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

struct EnvironmentPathData {
  PlatformUtilities::Environment _Environment = PlatformUtilities::Environment::None;
  std::string _Path;

  static constexpr auto Fields() {
    using S = EnvironmentPathData;
    return Json::Fields(Json::Field<Json::StringEnum>("_Environment", "_Environment", &S::_Environment),
                        Json::Field("_Path", "_Path", &S::_Path));
  }
};

struct EnvironmentPath {
  std::vector<EnvironmentPathData> _Paths;

  // The path of the first entry for the build's environment; none, logged, when there is none.
  std::optional<std::string> Path() const;

  static constexpr auto Fields() { return Json::Fields(Json::Field("_Paths", "_Paths", &EnvironmentPath::_Paths)); }
};

}  // namespace VantrelGames
