#pragma once
// The commands that follow a tournament table between its games, each bound to the signal of one
// server message:
//   CmdTournamentInfo          SigTournamentInfo: keeps the tournament's information in the session.
//   CmdTournamentTimedOut      SigTournamentTimedOut: marks the game timed out, stops the round timer.
//   CmdPromotedPlayer          SigTournamentPromotedPlayersList: the round's end (timer, analytics,
//                              result state, reset, the promoted pop-up once per table).
//   CmdTournamentPrize         SigTournamentPrize: the tournament's end (reset, analytics, won or lost).
//   CmdTournamentRejoinInfo    SigTournamentRejoinInfo: keeps the rebuy fee.
//   CmdTournamentRejoinResult  SigTournamentRejoinResult: the rebuy's success, or its failure: the
//                              table is disconnected and left through the eliminated pop-up.
// Each acts only for a table with a session and completes once its work is asked for. Where a table
// is already disconnected and its only way out is a dialog that the pop-up manager refuses, the
// table quits at once. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/TournamentRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

// What the six commands share: the signals they raise and the models they read.
class TournamentCommandBase : public VantrelGames::IOC::Command {
protected:
  Networking::SocketModelBase* Session(int64_t tableId, const char* command);
  bool IsLocalPlayer(int64_t playerId) const;
  void Analytics(AnalyticEvent event, int64_t tableId, std::optional<std::string> data);
  void StopRoundTimer(int64_t tableId);
  void ChangeGameLogState(int64_t tableId, GameLogGameStates state);

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameTimeLeft> mSigGameTimeLeft{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigResetTable> mSigResetTable{this};
  VantrelGames::IOC::InjectSignal<SigResetTournamentIdForAddGameItem> mSigResetTournamentIdForAddGameItem{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
};

class CmdTournamentInfo : public TournamentCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_TOURNAMENT_INFO> mRecord{this};
};

class CmdTournamentTimedOut : public TournamentCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_TOURNAMENT_TIMED_OUT> mRecord{this};
};

class CmdPromotedPlayer : public TournamentCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_LIST_OF_PROMOTED_PLAYERS> mRecord{this};
};

class CmdTournamentPrize : public TournamentCommandBase {
public:
  // The prize part of the won message, from the localised text that names the prizes present
  // (cash when rupees > 0, loyalty points when > 0, a ticket when its id > 0); empty for none.
  static std::string PrizeText(const SM_TOURNAMENT_PRIZE& record);

protected:
  void Execute() override;

private:
  void ShowWon(Networking::SocketModelBase& session, const SM_TOURNAMENT_PRIZE& record);
  void ShowLost(const Networking::SocketModelBase& session, int64_t tableId);

  VantrelGames::IOC::InjectParameter<SM_TOURNAMENT_PRIZE> mRecord{this};
};

class CmdTournamentRejoinInfo : public TournamentCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_TOURNAMENT_REJOIN_INFO> mRecord{this};
};

class CmdTournamentRejoinResult : public TournamentCommandBase {
protected:
  void Execute() override;

private:
  void ShowFailed(const Networking::SocketModelBase& session, const SM_TOURNAMENT_REJOIN_RESULT& record);
  void ShowSucceeded(const Networking::SocketModelBase& session, int64_t tableId);
  void ShowEliminated(int64_t tableId);

  VantrelGames::IOC::InjectParameter<SM_TOURNAMENT_REJOIN_RESULT> mRecord{this};
};

// Amounts in the tournament's texts: a whole number plainly ("50"), else with two decimals ("12.50").
std::string TournamentAmountText(double amount);

}  // namespace PelorinGames::Rummy
