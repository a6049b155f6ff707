#pragma once
// The host's "GameLog" message: an analytics event the host raises for a table. Its data is read as
// GameLogData; the table id is the decimal text under "tableId" in its meta data. The event is
// dispatched as SigSendAnalyticsEvent (event, table id, no data text), which sends it to that table's
// game server. Meta data without "tableId" logs "Key tableId not found in meta data for GameLogData"
// and dispatches nothing; data that does not read, or a table id that is no 64-bit decimal number,
// logs "Failed to parse GameLogsData: " with the reason and the data's length, and dispatches nothing.
// Main thread only.
#include <string>

#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class GameLogMessage {
public:
  static void Handle(const std::string& data, SigSendAnalyticsEvent& sigSendAnalyticsEvent);
};

}  // namespace PelorinGames::Rummy
