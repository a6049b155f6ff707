/*
 * Drives the settings menu for one table at a time: mTableID names the table, and handlers look
 * its session up afresh through Session(). Init subscribes to the controls and signals, and
 * OnDestroy undoes it. ShowSettings picks the table, copies its last-game flags, shows the menu
 * and fills the switches, after which signals for that table keep them current. Taps on the menu's
 * entries go through BeginEntry, which hides the menu before a request is sent, a panel loaded or
 * a notice put up; preference switches such as auto sort and sound leave it open.
 */
#include "game/screens/menus/UiSetting.h"

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/services/Vibration.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/GameUtilities.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/menus/UiGameInfoBase.h"
#include "game/screens/menus/UiGameRules.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiItem;
using VantrelGames::UiToggleItem;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

constexpr int32_t kDialogPriority = 5;
constexpr const char* kGameInfoAsset = "gameinfo";
constexpr const char* kGameInfoTournamentAsset = "gameinfotournament";
constexpr const char* kGameInfoPointsTournamentAsset = "gameinfopointstournament";
constexpr const char* kGameRulesAsset = "gamerules";
constexpr const char* kGameRulesSnGAsset = "gamerulessng";

void SetActive(const engine::Handle<engine::GameObject>& node, bool active) {
  if (engine::GameObject* object = node.Get()) object->SetActive(active);
}
void SetToggle(const engine::Handle<UiToggleItem>& toggle, bool on) {
  if (UiToggleItem* item = toggle.Get()) item->SetIsOn(on);
}
// An empty handle counts as off, so SetUiLayOut treats a section without a toggle as collapsed.
bool IsOn(const engine::Handle<UiToggleItem>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

// Looked up at each call and not kept, because ShowSettings and OnTabSwitched change mTableID. The
// result can be null, so callers test it before use.
Networking::SocketModelBase* UiSetting::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

void UiSetting::OnCreate() { UiMenu::OnCreate(); }

// The guard lets a second call do nothing. Were a handler bound twice, one tap on a preference
// switch would flip the stored value and flip it straight back.
void UiSetting::Init() {
  if (mListening) return;
  mListening = true;
  // The template's references are in place by now (they are not yet while the component is made).
  if (engine::GameObject* box = mContentBox.Get()) {
    mVerticalLayoutGroup = box->GetComponent<engine::VerticalLayoutGroup>();
    mContentSizeFitter = box->GetComponent<engine::ContentSizeFitter>();
  }
  BindControls(true);
  if (mSigShowSettings) mSigShowSettings->AddListener(SigShowSettings::Listener(this, &UiSetting::ShowSettings));
  if (mSigSwitchTab) mSigSwitchTab->AddListener(SigSwitchTab::Listener(this, &UiSetting::OnTabSwitched));
  if (mSigChangeGameState)
    mSigChangeGameState->AddListener(SigChangeGameState::Listener(this, &UiSetting::OnGameStateChange));
  if (mSigLoadResultsScreen)
    mSigLoadResultsScreen->AddListener(SigLoadResultsScreen::Listener(this, &UiSetting::OnResultScreenLoaded));
  if (mSigConnectionClosed)
    mSigConnectionClosed->AddListener(Networking::SigConnectionClosed::Listener(this, &UiSetting::OnConnectionClosed));
  // This listener has its own flag because ShowSettings drops it early, while the others stay
  // until OnDestroy.
  if (mSigOpenLobby) {
    mSigOpenLobby->AddListener(SigOpenLobby::Listener(this, &UiSetting::OnSendToLobby));
    mListeningToLobby = true;
  }
  if (mSigDCSettingState)
    mSigDCSettingState->AddListener(Networking::SigDCSettingState::Listener(this, &UiSetting::OnGetDCSetting));
  if (mSigUpdateTable) mSigUpdateTable->AddListener(Networking::SigUpdateTable::Listener(this, &UiSetting::OnTableUpdate));
  if (mSigExpertTipsAvailable)
    mSigExpertTipsAvailable->AddListener(
        Networking::SigExpertTipsAvailable::Listener(this, &UiSetting::OnGetExpertTipsAvailable));
  if (mSigTournamentInfo)
    mSigTournamentInfo->AddListener(Networking::SigTournamentInfo::Listener(this, &UiSetting::OnTournamentInfo));
}

// Mirrors Init: each listener is rebuilt from the same object and method, so one added there needs
// its counterpart here. If Init never ran, only the base's clean-up is done.
void UiSetting::OnDestroy() {
  if (mListening) {
    BindControls(false);
    if (mSigShowSettings) mSigShowSettings->RemoveListener(SigShowSettings::Listener(this, &UiSetting::ShowSettings));
    if (mSigSwitchTab) mSigSwitchTab->RemoveListener(SigSwitchTab::Listener(this, &UiSetting::OnTabSwitched));
    if (mSigChangeGameState)
      mSigChangeGameState->RemoveListener(SigChangeGameState::Listener(this, &UiSetting::OnGameStateChange));
    if (mSigLoadResultsScreen)
      mSigLoadResultsScreen->RemoveListener(SigLoadResultsScreen::Listener(this, &UiSetting::OnResultScreenLoaded));
    if (mSigConnectionClosed)
      mSigConnectionClosed->RemoveListener(Networking::SigConnectionClosed::Listener(this, &UiSetting::OnConnectionClosed));
    // The flag is already false when ShowSettings has removed this listener.
    if (mSigOpenLobby && mListeningToLobby)
      mSigOpenLobby->RemoveListener(SigOpenLobby::Listener(this, &UiSetting::OnSendToLobby));
    if (mSigDCSettingState)
      mSigDCSettingState->RemoveListener(Networking::SigDCSettingState::Listener(this, &UiSetting::OnGetDCSetting));
    if (mSigUpdateTable)
      mSigUpdateTable->RemoveListener(Networking::SigUpdateTable::Listener(this, &UiSetting::OnTableUpdate));
    if (mSigExpertTipsAvailable)
      mSigExpertTipsAvailable->RemoveListener(
          Networking::SigExpertTipsAvailable::Listener(this, &UiSetting::OnGetExpertTipsAvailable));
    if (mSigTournamentInfo)
      mSigTournamentInfo->RemoveListener(Networking::SigTournamentInfo::Listener(this, &UiSetting::OnTournamentInfo));
    mListening = false;
  }
  UiMenu::OnDestroy();
}

// The template's controls call the menu's handlers.
void UiSetting::BindControls(bool bind) {
  using Click = VantrelGames::CGClickEvent::Handler;
  using Switch = VantrelGames::VGToggleEvent::Handler;
  // One table serves both directions: Add and Remove get a handler made from the same object,
  // method and name, so a button listed here is both bound and unbound.
  const std::pair<engine::Handle<UiItem>*, Click> buttons[] = {
      {&mContactUsBtn, Click(this, &UiSetting::OnContactUsClick, "OnContactUsClick")},
      {&mGameInfoBtn, Click(this, &UiSetting::OnGameInfoBtnClick, "OnGameInfoBtnClick")},
      {&mGameRulesBtn, Click(this, &UiSetting::OnGameRulesBtnClick, "OnGameRulesBtnClick")},
      {&mDCSettingsBtn, Click(this, &UiSetting::OnDCSettingsClick, "OnDCSettingsClick")},
      {&mLastDealBtn, Click(this, &UiSetting::OnLastDealClick, "OnLastDealClick")}};
  for (const auto& [button, handler] : buttons)
    if (UiItem* item = button->Get()) bind ? item->_OnClick.Add(handler) : item->_OnClick.Remove(handler);
  // Raw pointers let the last-game switch, which is a derived type, sit in one list with the plain
  // toggles. The two PSApp copies are not listed; they only mirror values.
  std::vector<std::pair<UiToggleItem*, Switch>> switches = {
      {mAutoSortToggle.Get(), Switch(this, &UiSetting::OnToggleAutoSortBtnClicked, "OnToggleAutoSortBtnClicked")},
      {mInGameTipsToggle.Get(), Switch(this, &UiSetting::OnToggleInGameTipsBtnClicked, "OnToggleInGameTipsBtnClicked")},
      {mBestGroupToggle.Get(), Switch(this, &UiSetting::OnToggleBestGroupBtnClicked, "OnToggleBestGroupBtnClicked")},
      {mSFXToggle.Get(), Switch(this, &UiSetting::SFXToggle, "SFXToggle")},
      {mVibrateToggle.Get(), Switch(this, &UiSetting::VibrationToggle, "VibrationToggle")},
      {mLastGameToggle.Get(), Switch(this, &UiSetting::OnLastGameClick, "OnLastGameClick")},
      {mGameDetailsToggle.Get(), Switch(this, &UiSetting::OnGameDetailToggleClick, "OnGameDetailToggleClick")},
      {mGameSettingsToggle.Get(), Switch(this, &UiSetting::OnGameSettingToggleClick, "OnGameSettingToggleClick")}};
  for (const auto& [toggle, handler] : switches)
    if (toggle) bind ? toggle->_OnToggleClick.Add(handler) : toggle->_OnToggleClick.Remove(handler);
}

// The order matters. mTableID comes first because Session() reads it, and both flags come before
// PopulateMenu, whose SetLastGameInteractive reads IsLastGameFeatureEnabled. Without a session
// both flags end up false; without table detail the feature flag does.
void UiSetting::ShowSettings(int64_t tableID) {
  mTableID = tableID;
  const Networking::SocketModelBase* session = Session();
  IsLastGame = session && session->_isLastGameSelected;
  IsLastGameFeatureEnabled = session && session->_TableDetail && session->_TableDetail->lastGameSwitchEnabled;
  Show();
  // From the first opening on, leaving a table to the lobby no longer closes the menu.
  if (mSigOpenLobby && mListeningToLobby) {
    mSigOpenLobby->RemoveListener(SigOpenLobby::Listener(this, &UiSetting::OnSendToLobby));
    mListeningToLobby = false;
  }
  PopulateMenu();
}

// Lifts the input block that Hide sets, so the entries answer again.
void UiSetting::Show() {
  UiMenu::Show();
  mBlockInput = false;
  if (engine::Animator* animator = mAnimator.Get()) animator->SetTrigger("In");
}

// Blocks the entries at once, even though the menu may stay visible while it animates out. With an
// animator only the "Out" trigger is set here, and the base's Hide follows in
// AfterOutAnimationComplete.
void UiSetting::Hide() {
  mBlockInput = true;
  engine::Animator* animator = mAnimator.Get();
  if (mEnableAnimation && animator) {
    animator->SetTrigger("Out");
    return;
  }
  // Reached when the animation is switched off or there is no animator. Switching it off lasts for
  // one call: the flag is back to true for the next Hide.
  mEnableAnimation = true;
  UiMenu::Hide();
}

// Second half of an animated Hide. Without this call the menu would have played "Out" but never
// been hidden by the base.
void UiSetting::AfterOutAnimationComplete() { UiMenu::Hide(); }

// The last-game switch can be used in three game states only, and SetLastGameInteractive narrows
// that further. Without a session it is disabled, and the tips and best-group rows keep their
// earlier state. Sound, vibration and auto sort don't depend on a table, so they are filled either
// way.
void UiSetting::PopulateMenu() {
  if (const Networking::SocketModelBase* session = Session()) {
    const GameStateEnum state = session->_GameStateEnum;
    SetLastGameInteractive(state == GameStateEnum::RUNNING || state == GameStateEnum::DECLARATION_PHASE ||
                           state == GameStateEnum::TOSS_COMPLETED);
    SetInGameTips();
    SetBestGroup();
  } else {
    SetLastGameInteractive(false);
  }
  RefreshSoundAndVibration();
  SetToggle(mAutoSortToggle, GameUtilities::SortCards());
}

void UiSetting::RefreshSoundAndVibration() {
  // The store holds "muted" while the switch shows "sound on", hence the negation.
  const bool sound = !VantrelGames::Audio::AudioController::SoundMuted();
  SetToggle(mSFXToggle, sound);
  SetToggle(mSFXTogglePSApp, sound);
  const bool vibration = VantrelGames::Vibration::VibrationState();
  SetToggle(mVibrateToggle, vibration);
  SetToggle(mVibrationTogglePSApp, vibration);
}

void UiSetting::OnEnable() {
  UiMenu::OnEnable();
  // Hides the parent objects of the two PSApp copies, and so the whole rows.
  // RefreshSoundAndVibration still keeps the copies' values current.
  for (UiToggleItem* copy : {mSFXTogglePSApp.Get(), mVibrationTogglePSApp.Get()})
    if (copy)
      if (engine::GameObject* parent = copy->gameObject()->GetParent()) parent->SetActive(false);
  SetActive(mGameSetttings, true);
  // No record is at hand here, so SetOptions falls back on the table detail stored in the session.
  SetOptions(nullptr);
  if (const Networking::SocketModelBase* session = Session()) {
    IsLastGame = session->_isLastGameSelected;
    // Wrapped in a handle of the base type because SetToggle takes plain toggles.
    SetToggle(engine::Handle<UiToggleItem>(mLastGameToggle.Get()), session->_isLastGameSelected);
  }
  ResetArrowContainers();
}

// Chooses which rows the kind of table offers. A record passed in wins over the session's stored
// detail; with neither, the variant is None and counts as neither sit-and-go nor knock-out.
// Without a session the rows stay as they are.
void UiSetting::SetOptions(const SM_UPDATE_TABLE* record) {
  const Networking::SocketModelBase* session = Session();
  if (!session) return;
  const SM_UPDATE_TABLE* detail = record ? record : (session->_TableDetail ? &*session->_TableDetail : nullptr);
  const auto variant = detail ? static_cast<GameVariant>(detail->gameVariant) : GameVariant::None;
  const bool sitAndGo = variant == GameVariant::Deal_SnG;
  const bool knockOut = variant == GameVariant::KNOCK_OUT;
  const bool pointsTournament = session->_isTournament && session->_TOURNAMENT_INFO &&
                                session->_TOURNAMENT_INFO->format.value_or("") == "POINTS";
  // A points tournament shows none of the three rows, whatever its variant, so this is settled
  // before the variant rules below.
  if (pointsTournament) {
    SetActive(mGameInfo, false);
    SetActive(mGameDetails, false);
    SetActive(mLastDealOption, false);
    return;
  }
  // The first two rows exclude each other. A cash table of variant Deal_SnG gets details but no
  // info and no last deal; a cash KNOCK_OUT table gets info but no details and no last deal; a
  // non-cash table of another variant gets details and last deal.
  SetActive(mGameInfo, session->_isCashGame && !sitAndGo);
  SetActive(mGameDetails, !session->_isCashGame || sitAndGo);
  SetActive(mLastDealOption, !sitAndGo && !knockOut);
}

void UiSetting::SetLastGameInteractive(bool active) {
  const Networking::SocketModelBase* session = Session();
  // A player who is still waiting can't use the switch even in a permitted state: RUNNING with
  // status Waiting gives false.
  if (session) active = active && session->_localPlayerStatus != PlayerStatus::Waiting;
  SetActive(mLastGameContainer, IsLastGameFeatureEnabled);
  // With the feature off the container has just been hidden, so the switch inside it is left
  // alone.
  if (!IsLastGameFeatureEnabled) return;
  UiLastGameToggle* toggle = mLastGameToggle.Get();
  if (!toggle) return;
  toggle->SetInteractive(active);
  toggle->SetAlpha(active);
  // The position comes from the session and not from IsLastGame, which this menu changes by itself
  // before the session does.
  if (session) toggle->SetIsOn(session->_isLastGameSelected);
}

// Sends the stored preference, not the state of the switch, so callers must store a new choice
// before they call this.
void UiSetting::SendExpertTips(const char* why) {
  const bool on = GameUtilities::InGameTipsOn();
  if (VDebug::CanLog(VantrelGames::Mask::Game))
    VDebug::Log(std::string(why) + (on ? "True" : "False"), VantrelGames::Mask::Game, VantrelGames::Priority::Low);
  auto request = std::make_shared<CM_ENABLE_EXPERT_TIPS>();
  request->enable = on;
  // No server message answers it: kept under a reply id, it would be re-sent after every late pong.
  if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), request, mTableID);
}

// Shows the row only when the session has tips available, and then also sends the preference.
// Since PopulateMenu calls this, each opening of the menu on such a table sends the request again,
// not just a tap on the switch.
void UiSetting::SetInGameTips() {
  const Networking::SocketModelBase* session = Session();
  const bool available = session && session->isExpertTipsAvailable;
  if (UiItem* row = mInGameTips.Get()) row->gameObject()->SetActive(available);
  if (!available) return;
  SetToggle(mInGameTipsToggle, GameUtilities::InGameTipsOn());
  SendExpertTips("Sending expert tip when get toggle");
}

// Also runs on each update of this table. While the row is visible each call dispatches
// mSigOnBestGroupSwitch, even if the preference has not changed, so listeners must cope with
// repeats.
void UiSetting::SetBestGroup() {
  const Networking::SocketModelBase* session = Session();
  const bool visible = session && session->_TableDetail && session->_TableDetail->bestGroupEnabled;
  if (UiItem* row = mBestGroup.Get()) row->gameObject()->SetActive(visible);
  if (!visible) return;
  SetToggle(mBestGroupToggle, GameUtilities::BestGroup());
  if (mSigOnBestGroupSwitch) mSigOnBestGroupSwitch->Dispatch();
}

// Collapses both sections. The toggles are switched off before SetUiLayOut because it works out
// the layout from them.
void UiSetting::ResetArrowContainers() {
  SetToggle(mGameDetailsToggle, false);
  SetToggle(mGameSettingsToggle, false);
  SetActive(mGameDetailsContainer, false);
  SetActive(mGameSettingsContainer, false);
  mBlockInput = false;
  SetUiLayOut();
}

// Switches the content box between two ways of sizing. With a section open the fitter is enabled
// and the layout group stops controlling child heights; with both closed it is the reverse. The
// two settings must change together, or both or neither would decide the heights.
void UiSetting::SetUiLayOut() {
  const bool expanded = IsOn(mGameDetailsToggle) || IsOn(mGameSettingsToggle);
  if (engine::VerticalLayoutGroup* group = mVerticalLayoutGroup.Get()) group->SetChildControlHeight(!expanded);
  if (engine::ContentSizeFitter* fitter = mContentSizeFitter.Get()) fitter->SetEnabled(expanded);
  engine::GameObject* box = mContentBox.Get();
  auto* rect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Expanding may have left the box with another size, so once the fitter is off its offsets go
  // back to zero. This comes before the rebuild, which has to see the final values.
  if (!expanded) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UiSetting::OnGameDetailToggleClick(bool) { SetUiLayOut(); }
void UiSetting::OnGameSettingToggleClick(bool) { SetUiLayOut(); }

// Hides the menu first, then follows the switch to the new table. If that table has no session, or
// its socket is destroyed, mTableID keeps the old table.
void UiSetting::OnTabSwitched(int64_t tableId, bool) {
  Hide();
  const Networking::SocketModelBase* session =
      mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session && !session->_isSocketDestroyed) mTableID = tableId;
}

// Signals for other tables are dropped, since their state would otherwise enable or disable this
// table's switch.
void UiSetting::OnGameStateChange(int64_t tableId, GameStateEnum state) {
  if (tableId != mTableID) return;
  SetLastGameInteractive(state == GameStateEnum::RUNNING || state == GameStateEnum::DECLARATION_PHASE ||
                         state == GameStateEnum::TOSS_COMPLETED);
}

void UiSetting::OnResultScreenLoaded(Node, std::shared_ptr<ResultScreenParameters>,
                                     engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t) {
  Hide();
}

void UiSetting::OnConnectionClosed(SM_CONNECTION_CLOSED) { Hide(); }

// Heard only until the first ShowSettings, which removes this listener.
void UiSetting::OnSendToLobby(int64_t tableId) {
  if (tableId == mTableID) Hide();
}

void UiSetting::OnGetDCSetting(SM_DC_SETTINGS_STATE record) { SetActive(mDCSettingItem, record.enabled); }

void UiSetting::OnTableUpdate(SM_UPDATE_TABLE record) {
  if (record.tableId != mTableID) return;
  // Only the flag changes here; the container follows at the next SetLastGameInteractive, for
  // example on a change of game state.
  IsLastGameFeatureEnabled = record.lastGameSwitchEnabled;
  SetBestGroup();
  // Hands over the record itself, so the rows follow it whether or not the session's stored detail
  // has been replaced yet.
  SetOptions(&record);
}

void UiSetting::OnGetExpertTipsAvailable(SM_EXPERT_TIPS_AVAILABLE record) {
  if (record.tableID != mTableID) return;
  Networking::SocketModelBase* session = Session();
  if (!session) return;
  // Kept in the session so that later openings show the row through SetInGameTips. The preference
  // is sent right away, without waiting for the menu to be opened.
  session->isExpertTipsAvailable = true;
  SendExpertTips("Sending expert tip when get SM_EXPERT_TIPS_AVAILABLE");
  if (UiItem* row = mInGameTips.Get()) row->gameObject()->SetActive(true);
}

void UiSetting::OnTournamentInfo(SM_TOURNAMENT_INFO record) {
  // The record only says which table changed. SetOptions reads the format from the session, so the
  // rows show whatever tournament information is stored there by now.
  if (record.tableID == mTableID) SetOptions(nullptr);
}

// The bool from the control is ignored: the stored preference is flipped and written back to the
// switch, so the store decides. With sorting stored as on, a tap stores off, sets the switch to
// off and reports AutoSort_Disabled.
void UiSetting::OnToggleAutoSortBtnClicked(bool) {
  const bool on = !GameUtilities::SortCards();
  GameUtilities::SetSortCards(on);
  SetToggle(mAutoSortToggle, on);
  Analytics(on ? AnalyticEvent::AutoSort_Enabled : AnalyticEvent::AutoSort_Disabled);
  // Only turning the option on is announced; turning it off dispatches nothing.
  if (on && mSigOnSortEnabled) mSigOnSortEnabled->Dispatch(engine::Handle<UiItem>());
}

// The flipped value is stored first because SetInGameTips reads it back, both for the switch and
// for the request. From on, a tap stores off and sends enable = false.
void UiSetting::OnToggleInGameTipsBtnClicked(bool) {
  GameUtilities::SetInGameTipsOn(!GameUtilities::InGameTipsOn());
  SetInGameTips();
  Analytics(GameUtilities::InGameTipsOn() ? AnalyticEvent::ExpertTipsEnabled : AnalyticEvent::ExpertTipsDisabled);
}

// Same order as for the tips: store, then let SetBestGroup read the value back and tell its
// listeners.
void UiSetting::OnToggleBestGroupBtnClicked(bool) {
  GameUtilities::SetBestGroup(!GameUtilities::BestGroup());
  SetBestGroup();
  Analytics(GameUtilities::BestGroup() ? AnalyticEvent::BG_enabled : AnalyticEvent::BG_disabled);
}

void UiSetting::SFXToggle(bool) {
  VantrelGames::Audio::AudioController::SoundMute(!VantrelGames::Audio::AudioController::SoundMuted());
  RefreshSoundAndVibration();
  // Asked again after the flip, so the tap sound plays only when sound has just been turned on.
  if (!VantrelGames::Audio::AudioController::SoundMuted()) VantrelGames::Audio::AudioController::Play("ButtonTap", false, "SFX", 1);
}

void UiSetting::VibrationToggle(bool) {
  const bool on = !VantrelGames::Vibration::VibrationState();
  VantrelGames::Vibration::SetVibrationState(on);
  SetToggle(mVibrateToggle, on);
  SetToggle(mVibrationTogglePSApp, on);
}

// Gate for the menu's entries. Hide sets mBlockInput, so a second tap during the "Out" animation
// returns false and does nothing; Show or ResetArrowContainers opens the gate again. A true result
// means the menu is already on its way out.
bool UiSetting::BeginEntry() {
  if (mBlockInput) return false;
  Hide();
  return true;
}

// Puts up a dialog over the table and, once the box exists, lets wire attach its button callbacks.
// The message and header are localisation keys, not display text.
void UiSetting::ShowNotice(const char* message, const char* header, RummyDialogBoxType type,
                           std::function<void(UiRummyDialogBox&)> wire) {
  const Networking::SocketModelBase* session = Session();
  // The session supplies the parent transform, so without one no dialog is requested and wire
  // never runs.
  if (!mSigLoadDialogBox || !session) return;
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      Localization::Get(message), Localization::Get(header), type, session->_parentTransform, true, false,
      kDialogPriority, RummyDialoBoxActionType::UserAction, DialogBoxStyle::Default);
  mSigLoadDialogBox->Dispatch(mTableID, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [wire](engine::Handle<UiRummyDialogBox> handle) {
                                    // An empty wire is allowed, for notices whose buttons need no
                                    // action from this menu; calling an empty std::function would
                                    // throw.
                                    if (UiRummyDialogBox* box = handle.Get(); box && wire) wire(*box);
                                  }));
}

// Dispatched when a notice is answered or closed, not at the tap that opened it. It uses mTableID
// as it stands at that moment.
void UiSetting::CheckAutoDrop() {
  if (mSocketDataModel && mSigCheckAutoDrop) mSigCheckAutoDrop->Dispatch(mTableID);
}

void UiSetting::Analytics(AnalyticEvent event) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableID, std::nullopt);
}

void UiSetting::OnContactUsClick(UiItem*) {
  // BeginEntry comes first, so the menu closes even when there is no session to report on.
  if (!BeginEntry() || !Session()) return;
  const engine::Handle<UiSetting> self(this);
  // Copied now because a tab switch can change mTableID while the notice is open; the form still
  // opens for the table of the tap.
  const int64_t tableId = mTableID;
  // After the notice the player reaches the report-a-problem form of the table.
  auto done = [self, tableId] {
    UiSetting* menu = self.Get();
    if (!menu) return;
    menu->CheckAutoDrop();
    if (menu->mSigShowReportAProblem) menu->mSigShowReportAProblem->Dispatch(tableId);
  };
  // Okay checks the auto drop and goes on to the form, while closing the box only makes the check.
  // The callbacks hold a handle because the box may outlive the menu.
  ShowNotice("contactus_msg", "header_RAP", RummyDialogBoxType::OKAY, [done, self](UiRummyDialogBox& box) {
    box.OnOkay = done;
    box.OnClose = [self] {
      if (UiSetting* menu = self.Get()) menu->CheckAutoDrop();
    };
  });
}

void UiSetting::OnGameInfoBtnClick(UiItem*) {
  if (!BeginEntry()) return;
  const Networking::SocketModelBase* session = Session();
  const char* asset = kGameInfoAsset;
  // An ordinary table, or no session at all, keeps "gameinfo". A tournament with format "DEALS"
  // takes "gameinfotournament"; any other format, or missing tournament information, takes
  // "gameinfopointstournament".
  if (session && session->_isTournament)
    asset = session->_TOURNAMENT_INFO && session->_TOURNAMENT_INFO->format.value_or("") == "DEALS"
                ? kGameInfoTournamentAsset
                : kGameInfoPointsTournamentAsset;
  if (!mSigLoadAssetFromBundle) return;
  // The panel arrives through a callback, so the id is fixed here and the panel is set up for the
  // table that was tapped.
  const int64_t tableId = mTableID;
  mSigLoadAssetFromBundle->Dispatch(asset, engine::Handle<engine::GameObject>(), true, 1,
                                    engine::Delegate<void(engine::GameObject*)>::Bind(
                                        this, [this, tableId](engine::GameObject* node) { OnPanelMade(node, tableId, false); },
                                        "UiSetting::OnGameInfoMade"));
}

void UiSetting::OnGameRulesBtnClick(UiItem*) {
  if (!BeginEntry()) return;
  Analytics(AnalyticEvent::Game_Rules_Clicked);
  const Networking::SocketModelBase* session = Session();
  // Without a session or table detail this is false, and the general rules are loaded.
  const bool sitAndGo = session && session->_TableDetail &&
                        static_cast<GameVariant>(session->_TableDetail->gameVariant) == GameVariant::Deal_SnG;
  if (!mSigLoadAssetFromBundle) return;
  const int64_t tableId = mTableID;
  mSigLoadAssetFromBundle->Dispatch(sitAndGo ? kGameRulesSnGAsset : kGameRulesAsset,
                                    engine::Handle<engine::GameObject>(), true, 1,
                                    engine::Delegate<void(engine::GameObject*)>::Bind(
                                        this, [this, tableId](engine::GameObject* node) { OnPanelMade(node, tableId, true); },
                                        "UiSetting::OnGameRulesMade"));
}

// Shared end of both panel loads; rules tells which component to look for. A null node is logged
// with its table and dropped, and a node without the expected component is left without Init.
void UiSetting::OnPanelMade(engine::GameObject* node, int64_t tableId, bool rules) {
  if (node == nullptr) {
    VDebug::LogError("The " + std::string(rules ? "rules" : "game-information") + " panel of table " +
                         std::to_string(tableId) + " could not be made",
                     VantrelGames::Mask::Game, VantrelGames::Priority::Mid);
    return;
  }
  if (rules) {
    if (UiGameRules* panel = node->GetComponentInChildren<UiGameRules>(true)) panel->Init(tableId);
  } else if (UiGameInfoBase* panel = node->GetComponentInChildren<UiGameInfoBase>(true)) {
    panel->Init(tableId);
  }
}

// Only asks for the settings; whether their row is shown is decided separately, in OnGetDCSetting.
void UiSetting::OnDCSettingsClick(UiItem*) {
  if (!BeginEntry()) return;
  if (mSigClientRequest) mSigClientRequest->Dispatch("p258", std::make_shared<CM_REQUEST_DC_SETTINGS>(), mTableID);
}

void UiSetting::OnLastDealClick(UiItem*) {
  if (!BeginEntry()) return;
  const Networking::SocketModelBase* session = Session();
  if (!session) return;
  // A tournament already won or lost gets a notice instead: no hand history is requested and no
  // click is reported.
  if (session->_isTournament &&
      (session->_tournamentStatus == TournamentStatus::WON || session->_tournamentStatus == TournamentStatus::LOOSE)) {
    ShowNotice("desc_tournamnet_ended", "header_tournamnet_ended", RummyDialogBoxType::OKAY, {});
    return;
  }
  if (mSigClientRequest)
    mSigClientRequest->Dispatch("p126", std::make_shared<CM_REQUEST_LAST_HAND_HISTORY>(), mTableID);
  Analytics(AnalyticEvent::LastDealClickfrmMenuOpen);
}

// Leaving and choosing the last game differ. Leaving is sent at once and followed by a notice,
// while choosing sends nothing until the player answers Yes. IsLastGame decides which path a tap
// takes: after a Yes it is true, so the next tap sends flag = false.
void UiSetting::OnLastGameClick(bool) {
  if (!BeginEntry()) return;
  const Networking::SocketModelBase* session = Session();
  if (!session) return;
  const engine::Handle<UiSetting> self(this);
  // Goes through the handle because the dialog can be answered after the menu is destroyed.
  auto checkAutoDrop = [self] {
    if (UiSetting* menu = self.Get()) menu->CheckAutoDrop();
  };
  if (IsLastGame) {
    Analytics(AnalyticEvent::LastGamUnselectedFrmMenu);
    Analytics(AnalyticEvent::LastGameUnselected);
    IsLastGame = false;
    auto request = std::make_shared<CM_LAST_GAME>();
    request->flag = false;
    if (mSigClientRequest) mSigClientRequest->Dispatch("p140", request, mTableID);
    ShowNotice("msg_optoutfromlastgame", "header_lastgame", RummyDialogBoxType::OKAY,
               [checkAutoDrop](UiRummyDialogBox& box) { box.OnOkay = checkAutoDrop; });
    return;
  }
  Analytics(AnalyticEvent::LastGameSelectedFrmMenu);
  // Shared by No and by closing the box. The tap may have moved the switch although nothing was
  // sent, so it is put back to the session's value.
  auto declined = [self] {
    UiSetting* menu = self.Get();
    if (!menu) return;
    menu->IsLastGame = false;
    if (const Networking::SocketModelBase* table = menu->Session())
      if (UiLastGameToggle* toggle = menu->mLastGameToggle.Get()) toggle->SetIsOn(table->_isLastGameSelected);
    menu->CheckAutoDrop();
  };
  ShowNotice("msg_confirlastgame", "header_lastgame", RummyDialogBoxType::YES_NO,
             [self, declined, checkAutoDrop](UiRummyDialogBox& box) {
               // The request goes out before the auto-drop check. OnConfirmLastGame may put up a
               // second notice, whose Okay makes the check once more.
               box.OnYes = [self, checkAutoDrop] {
                 if (UiSetting* menu = self.Get()) menu->OnConfirmLastGame();
                 checkAutoDrop();
               };
               box.OnNo = declined;
               box.OnClose = declined;
             });
}

// Runs only after a Yes. IsLastGame is set here without waiting for the server; ShowSettings and
// OnEnable later read it from the session again.
void UiSetting::OnConfirmLastGame() {
  Analytics(AnalyticEvent::LastGameSelected);
  IsLastGame = true;
  auto request = std::make_shared<CM_LAST_GAME>();
  request->flag = true;
  if (mSigClientRequest) mSigClientRequest->Dispatch("p140", request, mTableID);
  const engine::Handle<UiSetting> self(this);
  ShowNotice("msg_optforlastgame", "header_lastgame", RummyDialogBoxType::OKAY, [self](UiRummyDialogBox& box) {
    box.OnOkay = [self] {
      if (UiSetting* menu = self.Get()) menu->CheckAutoDrop();
    };
  });
}

}  // namespace PelorinGames::Rummy
