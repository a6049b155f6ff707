#pragma once
// The record of the host's "GameLog" message: an analytics event the host raises for a table. The
// event travels as its name; the host puts the table id, as decimal text, under "tableId" in
// `metaData`.
#include <map>
#include <string>

#include "framework/data/JsonRecord.h"
#include "game/core/AnalyticEvent.h"

namespace PelorinGames::Rummy {

struct GameLogData {
  AnalyticEvent analyticEvent = AnalyticEvent::None;
  std::map<std::string, std::string> metaData;

  static constexpr auto Fields() {
    using S = GameLogData;
    return VantrelGames::Json::Fields(
        VantrelGames::Json::Field<VantrelGames::Json::StringEnum>("analyticEvent", "analyticEvent", &S::analyticEvent),
        VantrelGames::Json::Field("metaData", "metaData", &S::metaData));
  }
};

}  // namespace PelorinGames::Rummy
