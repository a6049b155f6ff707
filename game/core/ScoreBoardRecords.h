#pragma once
// The cricket score widget's configuration as the host's "ScoreBoard" message carries it. The
// numbers arrive as texts; the widget reads them (text that does not parse counts as 0).
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

struct CricketScoreBoardData {
  bool enabled = false;
  std::optional<std::string> match_1_Timeoffset;
  std::optional<std::string> match_2_Timeoffset;
  std::optional<std::string> matchPriority;
  std::optional<std::string> usercategories;
  float widdgetAutofoldTimeout = 0;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = CricketScoreBoardData;
    return Json::Fields(Json::Field("enabled", "enabled", &S::enabled),
                        Json::Field("match_1_Timeoffset", "match_1_Timeoffset", &S::match_1_Timeoffset),
                        Json::Field("match_2_Timeoffset", "match_2_Timeoffset", &S::match_2_Timeoffset),
                        Json::Field("matchPriority", "matchPriority", &S::matchPriority),
                        Json::Field("usercategories", "usercategories", &S::usercategories),
                        Json::Field("widdgetAutofoldTimeout", "widdgetAutofoldTimeout", &S::widdgetAutofoldTimeout),
                        Json::Field("type", "type", &S::type));
  }
};

}  // namespace PelorinGames::Rummy
