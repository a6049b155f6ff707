#pragma once
// The table menu: the side menu the top bar opens on the table in front. One menu serves every
// table: it is made at start-up, waits hidden, and works on the table whose id it holds. It offers
// the table's details (game information, last deal, rules, contact, disconnection settings) and
// the player's settings (automatic sorting, in-game tips, best group, sound, vibration, the
// last-game opt-in). Entries hide the menu first and ignore clicks while it is hiding, so a double
// click acts once; the switches do not look at that block.
//
// It opens on SigShowSettings (table id) and hides on a tab switch, a result screen, a closed
// connection and, until its first opening, its table going to the lobby. Expert tips go to the
// server as CM_ENABLE_EXPERT_TIPS with no reply id: no answer ever comes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiToggleItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/TableStates.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/protocol/records/TournamentRecords.h"
#include "game/screens/menus/UiLastGameToggle.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class ContentSizeFitter;
class VerticalLayoutGroup;
}  // namespace engine

namespace PelorinGames::Rummy {

class UiSetting : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "settings";

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  engine::Handle<VantrelGames::UiToggleItem> mSFXToggle, mVibrateToggle;
  engine::Handle<UiLastGameToggle> mLastGameToggle;
  engine::Handle<engine::GameObject> mLastGameContainer;
  engine::Handle<VantrelGames::UiToggleItem> mGameDetailsToggle, mGameSettingsToggle;
  engine::Handle<VantrelGames::UiToggleItem> mAutoSortToggle;
  engine::Handle<engine::GameObject> mGameDetails, mGameSetttings;
  engine::Handle<engine::GameObject> mGameInfo;
  engine::Handle<engine::GameObject> mGameDetailsContainer, mGameSettingsContainer;
  engine::Handle<engine::GameObject> mContentBox;
  engine::Handle<engine::GameObject> mDCSettingItem;
  engine::Handle<VantrelGames::UiToggleItem> mVibrationTogglePSApp, mSFXTogglePSApp;
  engine::Handle<VantrelGames::UiItem> mInGameTips, mBestGroup;
  engine::Handle<VantrelGames::UiToggleItem> mInGameTipsToggle, mBestGroupToggle;
  engine::Handle<engine::GameObject> mLastDealOption;
  // The entries' buttons (template): contact, game information, rules, disconnection settings, last deal.
  engine::Handle<VantrelGames::UiItem> mContactUsBtn, mGameInfoBtn, mGameRulesBtn, mDCSettingsBtn, mLastDealBtn;

  bool IsLastGame = false;
  bool IsLastGameFeatureEnabled = false;
  int64_t mTableID = 0;
  engine::Handle<engine::Animator> mAnimator;
  bool mEnableAnimation = false;
  bool mBlockInput = false;

  // Subscribes the menu; called once by the start-up command.
  void Init();
  void ShowSettings(int64_t tableID);
  void PopulateMenu();
  void Show() override;
  void Hide() override;
  // The end of the "Out" animation.
  void AfterOutAnimationComplete();

  void OnToggleAutoSortBtnClicked(bool isOn = false);
  void OnToggleInGameTipsBtnClicked(bool isOn = false);
  void OnToggleBestGroupBtnClicked(bool isOn = false);
  void SFXToggle(bool isOn = false);
  void VibrationToggle(bool isOn = false);
  void OnContactUsClick(VantrelGames::UiItem* = nullptr);
  void OnGameInfoBtnClick(VantrelGames::UiItem* = nullptr);
  void OnGameRulesBtnClick(VantrelGames::UiItem* = nullptr);
  void OnDCSettingsClick(VantrelGames::UiItem* = nullptr);
  void OnLastDealClick(VantrelGames::UiItem* = nullptr);
  void OnLastGameClick(bool isOn = false);
  void OnGameDetailToggleClick(bool isOn = false);
  void OnGameSettingToggleClick(bool isOn = false);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  Networking::SocketModelBase* Session() const;
  void OnTabSwitched(int64_t tableId, bool isButtonToggle);
  void OnGameStateChange(int64_t tableId, GameStateEnum state);
  void OnResultScreenLoaded(Node, std::shared_ptr<ResultScreenParameters>,
                            engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t);
  void OnConnectionClosed(SM_CONNECTION_CLOSED record);
  void OnSendToLobby(int64_t tableId);
  void OnGetDCSetting(SM_DC_SETTINGS_STATE record);
  void OnTableUpdate(SM_UPDATE_TABLE record);
  void OnGetExpertTipsAvailable(SM_EXPERT_TIPS_AVAILABLE record);
  void OnTournamentInfo(SM_TOURNAMENT_INFO record);

  void SetOptions(const SM_UPDATE_TABLE* record);
  void SetLastGameInteractive(bool active);
  void SetInGameTips();
  void SetBestGroup();
  void SendExpertTips(const char* why);
  void RefreshSoundAndVibration();
  void ResetArrowContainers();
  void SetUiLayOut();
  // Hides the menu before an entry acts; false while input is blocked.
  bool BeginEntry();
  void ShowNotice(const char* message, const char* header, RummyDialogBoxType type,
                  std::function<void(UiRummyDialogBox&)> wire);
  void OnConfirmLastGame();
  // A game-information or rules panel made for the table (null when its load failed).
  void OnPanelMade(engine::GameObject* node, int64_t tableId, bool rules);
  void CheckAutoDrop();
  void Analytics(AnalyticEvent event);
  void BindControls(bool bind);

  bool mListening = false;
  bool mListeningToLobby = false;
  engine::Handle<engine::VerticalLayoutGroup> mVerticalLayoutGroup;
  engine::Handle<engine::ContentSizeFitter> mContentSizeFitter;

  VantrelGames::IOC::InjectSignal<SigShowSettings> mSigShowSettings{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<SigLoadResultsScreen> mSigLoadResultsScreen{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<Networking::SigDCSettingState> mSigDCSettingState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigExpertTipsAvailable> mSigExpertTipsAvailable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentInfo> mSigTournamentInfo{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};
  VantrelGames::IOC::InjectSignal<SigOnSortEnabled> mSigOnSortEnabled{this};
  VantrelGames::IOC::InjectSignal<SigOnBestGroupSwitch> mSigOnBestGroupSwitch{this};
  VantrelGames::IOC::InjectSignal<SigShowReportAProblem> mSigShowReportAProblem{this};
};


}  // namespace PelorinGames::Rummy
