#pragma once
// A value chosen by the current platform.
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

struct PlatformVarData {
  PlatformUtilities::Platform _Platform = PlatformUtilities::Platform::NONE;
  std::string _Value;

  static constexpr auto Fields() {
    using S = PlatformVarData;
    return Json::Fields(Json::Field<Json::StringEnum>("_Platform", "_Platform", &S::_Platform),
                        Json::Field("_Value", "_Value", &S::_Value));
  }
};

struct PlatformVars {
  std::vector<PlatformVarData> _Values;

  // The value of the first entry for the current platform; none, logged, when there is none.
  std::optional<std::string> Value() const;

  static constexpr auto Fields() { return Json::Fields(Json::Field("_Values", "_Values", &PlatformVars::_Values)); }
};

}  // namespace VantrelGames
