#pragma once
// The pool-split offer of a pool table: a row per player with their share and answer, the offer's
// countdown, and an accept control for the local player.
//
// The pool table makes it once and calls Init at each new deal: the overlay sits under the table at
// full size with its panel closed. A status message ("p257") fills the rows (at most six players;
// more are dropped with a log line), restarts the countdown and opens the panel when an entry has
// accepted or the local player pressed split on the result screen, unless the play-again pop-up has
// come. Accept asks for the split ("p175") or, when another player's proposal stands (an entry other
// than the local player's has accepted), accepts it ("p172"). The next hand closes the panel, at once
// or 1 s later when the manual split timer ran. The countdown text is formatted only when its whole
// second changes. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/UiSplitScreenUserDetails.h"

namespace PelorinGames::Rummy {

class UiSplitScreen : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "splitscreen";
  static constexpr size_t kMaxRows = 6;
  enum SplitStatus : int32_t { none = -1, waiting = 0, declined = 1, accepted = 2 };

  engine::Handle<UiSplitScreenUserDetails> mUiSplitScreenUserDetailsTemplate;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiItem> mTimeRemaining;
  engine::Handle<engine::GameObject> mAcceptBottomObj;
  engine::Handle<engine::GameObject> mAcceptBottonBG;
  // The accept and close buttons of the template.
  engine::Handle<VantrelGames::UiItem> mAcceptBtn;
  engine::Handle<VantrelGames::UiItem> mCloseBtn;
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSplitStatusCombined> mSigSplitStatusCombined{this};
  VantrelGames::IOC::InjectSignal<Networking::SigStartManualSplitTimer> mSigStartManualSplitTimer{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigOnSplitBtnClicked> mSigOnSplitBtnClicked{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowPlayAgain> mSigShowPlayAgain{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigNextHandTimerBegin> mSigNextHandTimerBegin{this};

  std::vector<engine::Handle<UiSplitScreenUserDetails>> mUiSplitScreenUserDetails;
  std::string mLocallisedTimer;
  int64_t mTableID = 0;
  int32_t mSplitStatus = none;
  bool mTimerStarted = false;
  bool mShowedPlayAgainPopup = false;
  bool mOnSplitBtnClicked = true;
  engine::Handle<engine::GameObject> timerParent;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void Init(int64_t tableId);
  void OnAcceptClicked();
  void OnCloseBtnClicked();
  // Restarts the countdown full to empty over `seconds`.
  void ModifyDuration(float seconds);
  bool IsPanelOpen() const;

private:
  void OnSplitStatusCombined(const SM_SPLIT_STATUS_COMBINED& record);
  void OnStartManualSplitTimer(const SM_START_MANUAL_SPLIT_TIMERS& record);
  void OnHideSignalRecieved(int64_t tableId);
  void OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record);
  void OnSplitBtnClicked(int64_t tableId);
  void OnPlayAgainPopup(const SM_SHOW_PLAY_AGAIN& record);
  void OnAcceptClick(VantrelGames::UiItem*) { OnAcceptClicked(); }
  void OnCloseClick(VantrelGames::UiItem*) { OnCloseBtnClicked(); }
  UiSplitScreenUserDetails* RowFor(int64_t userId);
  void SetPanel(bool open);
  void SetAccept(bool on);
  int64_t LocalPlayerId() const;

  // Another player's accepted entry stands in the last status message.
  bool mProposalStands = false;
  // The whole second the countdown text shows; -1 when none.
  int32_t mShownSecond = -1;
};

}  // namespace PelorinGames::Rummy
