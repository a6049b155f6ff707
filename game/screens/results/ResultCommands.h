#pragma once
// The commands that open what follows a deal or a game at a table, each bound to one signal:
//   CmdLoadResultsScreen          SigLoadResultsScreen: the table's result screen of its variant,
//                                 under the given parent, Init, then the caller's callback. A load
//                                 that fails answers the callback with no screen.
//   CmdLoadLastDealScreen         SigLastHandHistroy: the last-deal screen of the variant (its
//                                 ILastDealScreen gets the record), or the "no last deal" notice.
//   CmdLoadPlayAgain              SigShowPlayAgain: a pool game's play-again question, shown 4 s
//                                 later when the server's time allows it.
//   CmdLoadPlayAgainSimilarTable  SigShowPlayAgainSimilarTable: the similar-table question.
//   CmdLoadRejoinPopUp            SigPlayerRejoinPopup: the paid rejoin question.
// The questions go through the table's pop-up manager, which may refuse them (then nothing is
// sent); their answers go to the server. Amounts print whole numbers plainly, others with two
// decimals; server values fill the texts only as values. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/HostRecords.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

// The content names of the result and last-deal screens by the table's variant; empty for none.
struct ResultScreenNames {
  static std::string ResultScreen(GameVariant variant, bool tournament);
  static std::string LastDealScreen(GameVariant variant);
};

class ResultCommandBase : public VantrelGames::IOC::Command {
protected:
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};

  GameVariant VariantOf(int64_t tableId) const;
  // Marks the table's loading cursor and shows it, once per load.
  void ShowLoadingCursor(int64_t tableId);
  void HideLoadingCursor(int64_t tableId);
};

class CmdLoadResultsScreen : public ResultCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<Node> mParent{this};
  VantrelGames::IOC::InjectParameter<std::shared_ptr<ResultScreenParameters>> mParameters{this};
  VantrelGames::IOC::InjectParameter<engine::Delegate<void(engine::Handle<UiResultScreenBase>)>> mCallback{this};
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigCloseAddGamePopup> mSigCloseAddGamePopup{this};
};

class CmdLoadLastDealScreen : public ResultCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_LAST_HAND_HISTORY> mRecord{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};
};

class QuestionCommandBase : public ResultCommandBase {
protected:
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigInitiateLeaveTable> mSigInitiateLeaveTable{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};

  // "Chips" for currency type 1, else "Rupees".
  static std::string CurrencyWord(int32_t currencyType);
  // The question's message without its first line, shared by the play-again questions.
  static std::string JoinLines(const std::string& firstLine, const std::string& separator, double minimumCurrencyToJoin,
                               int32_t currencyType);
  // Wires a play-again question's box: Yes runs `onYes` on the table's session, answers yes and
  // restarts the game-start log; No (counted), close and the time-out answer no and leave the
  // table. `answer` sends the question's own request; the timer runs `seconds`.
  static void WirePlayAgainQuestion(UiRummyDialogBox& box, const std::shared_ptr<QuestionCommandBase>& self, int64_t tableId,
                                    float seconds, std::function<void(bool)> answer,
                                    std::function<void(Networking::SocketModelBase&)> onYes);
};

class CmdLoadPlayAgain : public QuestionCommandBase {
public:
  // The question waits this long when the server's time allows it.
  static constexpr int32_t mDelayPopUp = 4;

protected:
  void Execute() override;

private:
  void ShowQuestion(int32_t countdown);
  void OnDelayTick(float);

  VantrelGames::IOC::InjectParameter<SM_SHOW_PLAY_AGAIN> mRecord{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::Timer::SigTimerRegister> mSigTimerRegister{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::Timer::SigTimerUnregister> mSigTimerUnregister{this};
  VantrelGames::IOC::InjectSignal<SigSetLocalPlayerStatus> mSigSetLocalPlayerStatus{this};
  SM_SHOW_PLAY_AGAIN mShown;
  VantrelGames::Timer::TimerHandler mDelayTimer;
  int32_t mDelayLeft = 0;
  int32_t mCountdown = 0;
  int32_t mTicks = 0;
};

class CmdLoadPlayAgainSimilarTable : public QuestionCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE> mRecord{this};
};

class CmdLoadRejoinPopUp : public QuestionCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_PLAYER_REJOIN_POPUP> mRecord{this};
};

}  // namespace PelorinGames::Rummy
