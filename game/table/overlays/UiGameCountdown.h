#pragma once
// The countdown to the next game, deal or tournament round, or to the end of a pool-split offer:
// a bar that runs from full to empty over the server's time (real time), a message and, in the rich
// design, a count text with the seconds (without a count text the seconds sit in the message).
// Server messages start it; the toss, a wait for players, quitting and a disconnection hide it.
//
// While it runs it tells the top bar whether the exit button may be used: enabled for a countdown
// of more than 3 s, disabled at once otherwise, and disabled when the whole seconds left reach 3,
// once per start. A countdown started while the table tosses, deals or runs shows nothing. At a
// final tournament status (won, lost, round lost) it does not hide and keeps its status text.
// Texts are formatted only when their second changes. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/SignalSubscriptions.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/TableOverlay.h"

namespace engine {
class Canvas;
}

namespace PelorinGames::Rummy {

class UiGameCountdown : public TableOverlay {
public:
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiItem> mCountText;
  engine::Handle<engine::RectTransform> mContainer;
  engine::Handle<VantrelGames::UiItem> mRichCashMaskingMsg;
  engine::Handle<VantrelGames::UiItem> mToast;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameStart> mSigGameStart{this};
  VantrelGames::IOC::InjectSignal<Networking::SigViewResultsTimeRemaining> mSigViewResultsTimeRemaining{this};
  VantrelGames::IOC::InjectSignal<Networking::SigNextHandTimerBegin> mSigNextHandTimerBegin{this};
  VantrelGames::IOC::InjectSignal<SigNextGameTimeLeftInFullGameState> mSigNextGameTimeLeftInFullGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigStartManualSplitTimer> mSigStartManualSplitTimer{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<Networking::SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<SigUpdateExitBttn> mSigUpdateExitBttn{this};

  // The current message, a format text whose {0} takes the seconds where the design needs it.
  std::string msg;
  bool mCanSendUpdateExitbttn = true;
  int32_t dealnum = 0;

  void Init(int64_t tableId) override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // The base hide, then the masking line hidden and the message background on again.
  void Hide() override;

  // The bar is active and running.
  bool IsTimerRunning() const;
  // The bar's remaining seconds, for the table's join and leave logs.
  std::string TimeLeftText() const;
  // " timeleft {0}" with the remaining seconds.
  std::string GetTimeLeft() const { return " timeleft " + TimeLeftText(); }

  void StartCountDown(float seconds);
  // Hides unless the tournament status is final; the exit-button lock is armed again.
  void HideUI();
  std::string GetGameStartMessage();
  std::string GetTournamnetMessage();
  void AlignMessageTocenter(float y);
  void AligMessageToTop(float y);

private:
  template <class S, class F>
  void Listen(F handler) {
    mSubscriptions.Listen<S>(this, std::move(handler));
  }
  void OnGameStart(const SM_GAME_START& record);
  void OnViewResultsTimeRemaining(const SM_VIEW_RESULTS_TIME_REMAINING& record);
  void OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record);
  void OnNextGameTimeLeft(std::tuple<int64_t, int64_t> timeAndTable, const std::string& gameState);
  void OnFullGameState(const SM_FULL_GAME_STATE& record);
  void OnTimerEnds(VantrelGames::UiProgressBarBase* bar);
  void CountDownMs(int64_t milliseconds) { StartCountDown(float(milliseconds) / 1000.0f); }
  void RichDesignLayout();
  std::string NextDealMessage(bool tieBreaker) const;
  std::string TournamentNextHandMessage() const;
  const Networking::SocketModelBase* Session() const;
  GameVariant Variant() const;
  bool IsTournament() const;
  bool IsFinalStatus() const;
  void SetCountTextShown(bool shown);
  void SetBarText(const std::string& text);

  engine::Handle<engine::Canvas> canvas;
  VantrelGames::IOC::SignalSubscriptions mSubscriptions;
  // The whole second whose texts are shown; -1 before the first frame of a countdown.
  int32_t mShownSecond = -1;
};

}  // namespace PelorinGames::Rummy
