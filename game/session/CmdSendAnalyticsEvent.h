#pragma once
// Runs on SigSendAnalyticsEvent (event, table id, data text or none): sends the event to the
// table's game server as one CM_CUSTOM_GAME_CLIENT_LOG_V2 ("p260") through SigClientRequest, with
// the event's name, the local time and an English sentence about it. The sentence names the local
// player (their name at that table, else the host's user name) and, for tournament events, the
// table's tournament. An event without a sentence (None, or a value outside the list) is logged as
// an exception and still sent, without a description. Main thread only; releases at once.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class CmdSendAnalyticsEvent : public VantrelGames::IOC::Command {
public:
  // The sentence for the event: `player` is the player's name, `tournament` the tournament id's
  // text (empty off a tournament), `data` the event's data text (empty when none). None for an event
  // that has no sentence.
  static std::optional<std::string> Description(AnalyticEvent event, const std::string& player,
                                                const std::string& tournament, const std::string& data,
                                                int64_t tableId);

protected:
  void Execute() override;

private:
  std::string PlayerName(int64_t tableId) const;
  std::string TournamentId(int64_t tableId) const;

  VantrelGames::IOC::InjectParameter<AnalyticEvent> mEvent{this};
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectParameter<std::optional<std::string>> mData{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
};

}  // namespace PelorinGames::Rummy
