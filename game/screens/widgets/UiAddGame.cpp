/*
 * Runs the bar of table tabs and its add-game button. A loaded table shows the bar and takes a
 * tab, a quit table can free its tab, and a switch records which table is in front; each of these
 * rechecks the button against the player's table limit. The button's glow is a repeating task,
 * started and stopped by the front table's state, turn starts and drop checks. The table-loaded
 * and turn-begin listeners last from creation to destruction, because hiding the bar deactivates
 * its own object; the other listeners follow enable and disable.
 */
#include "game/screens/widgets/UiAddGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/GameUtilities.h"
#include "game/screens/widgets/UIAddGameItem.h"
#include "game/screens/widgets/UIShiny.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayerDot.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {

constexpr double kOtherTurnGlowDelay = 2.0;
constexpr const char* kAskGlow = "AskGlow";

// While the front table is in one of these states, the glow depends on whether the local player is
// out of the hand.
bool Busy(GameStateEnum state) {
  return state == GameStateEnum::TOSS_IN_PROGRESS || state == GameStateEnum::DEAL_STARTED ||
         state == GameStateEnum::RUNNING || state == GameStateEnum::TOSS_COMPLETED;
}

}  // namespace

// Without init data the limit is 0, so any number of tabs reaches it and the glow stays off.
int32_t UiAddGame::Limit() const {
  return mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->maxTableLimit : 0;
}

void UiAddGame::OnCreate() {
  UiMenu::OnCreate();
  if (GameUtilities::GetAppType() == AppType::Free) {
    // The flag makes OnEnable return early if it still runs for the object being destroyed. No
    // listener has been added on this path.
    mDestroyed = true;
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  // Registered by name so that OnPlayerTurnBegin can schedule the glow with a delay and cancel it
  // while it waits.
  RegisterOperation(kAskGlow, [this] { SetAddGameButtonGlow(true); });
  // OnTableLoaded is what shows a hidden bar, so it has to be heard while the bar is inactive;
  // adding it in OnEnable would leave the bar hidden for good.
  if (mSigTableLoaded) mSigTableLoaded->AddListener(SigTableLoaded::Listener(this, &UiAddGame::OnTableLoaded));
  if (mSigPlayerTurnBegin)
    mSigPlayerTurnBegin->AddListener(Networking::SigPlayerTurnBegin::Listener(this, &UiAddGame::OnPlayerTurnBegin));
  mListening = true;
  if (UiItem* add = mAddGameBtn.Get()) add->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiAddGame::OnAddGameClick));
  HideBar();
}

void UiAddGame::OnDestroy() {
  if (mListening) {
    mListening = false;
    if (mSigTableLoaded) mSigTableLoaded->RemoveListener(SigTableLoaded::Listener(this, &UiAddGame::OnTableLoaded));
    if (mSigPlayerTurnBegin)
      mSigPlayerTurnBegin->RemoveListener(Networking::SigPlayerTurnBegin::Listener(this, &UiAddGame::OnPlayerTurnBegin));
  }
  CancelInvoke();
  UiMenu::OnDestroy();
}

void UiAddGame::OnEnable() {
  UiMenu::OnEnable();
  if (mDestroyed) return;
  // OnTableLoaded treats an inactive tab as free, so the tabs start switched off whenever the bar
  // is enabled.
  for (const auto& tab : mSwitchButtons)
    if (UIAddGameItem* t = tab.Get()) t->gameObject()->SetActive(false);
  if (mEnabledListening) return;
  mEnabledListening = true;
  if (mSigOnGameQuit) mSigOnGameQuit->AddListener(SigOnGameQuit::Listener(this, &UiAddGame::OnTableQuit));
  if (mSigOpenLobby) mSigOpenLobby->AddListener(SigOpenLobby::Listener(this, &UiAddGame::OnOpenLobby));
  if (mSigSwitchTab) mSigSwitchTab->AddListener(SigSwitchTab::Listener(this, &UiAddGame::TabSwitched));
  if (mSigChangeGameState) mSigChangeGameState->AddListener(SigChangeGameState::Listener(this, &UiAddGame::OnGameStateChanged));
  if (mSigDropCheckStatus)
    mSigDropCheckStatus->AddListener(Networking::SigDropCheckStatus::Listener(this, &UiAddGame::OnDropCheckStatus));
}

void UiAddGame::OnDisable() {
  if (mEnabledListening) {
    mEnabledListening = false;
    if (mSigOnGameQuit) mSigOnGameQuit->RemoveListener(SigOnGameQuit::Listener(this, &UiAddGame::OnTableQuit));
    if (mSigOpenLobby) mSigOpenLobby->RemoveListener(SigOpenLobby::Listener(this, &UiAddGame::OnOpenLobby));
    if (mSigSwitchTab) mSigSwitchTab->RemoveListener(SigSwitchTab::Listener(this, &UiAddGame::TabSwitched));
    if (mSigChangeGameState)
      mSigChangeGameState->RemoveListener(SigChangeGameState::Listener(this, &UiAddGame::OnGameStateChanged));
    if (mSigDropCheckStatus)
      mSigDropCheckStatus->RemoveListener(Networking::SigDropCheckStatus::Listener(this, &UiAddGame::OnDropCheckStatus));
  }
  // The loop is a task of this object: it ends with it.
  co_glow = {};
  UiMenu::OnDisable();
}

void UiAddGame::HideBar() { gameObject()->SetActive(false); }

void UiAddGame::ShowBar() { gameObject()->SetActive(true); }

void UiAddGame::OnAddGameClick(UiItem*) {
  if (mSigAddGame) mSigAddGame->Dispatch();
}

UIAddGameItem* UiAddGame::TabOf(int64_t tableId) const {
  for (const auto& tab : mUIAddGameItems)
    if (UIAddGameItem* t = tab.Get(); t != nullptr && t->mTableid == tableId) return t;
  return nullptr;
}

void UiAddGame::OnTableLoaded(int64_t tableId) {
  const InitData* init = mPlayerModel && mPlayerModel->initData ? &*mPlayerModel->initData : nullptr;
  // With a limit below 2 there is no second table to switch to, so the bar stays hidden and no tab
  // is taken.
  if (init == nullptr || !init->isMultiTableEnabled || init->maxTableLimit < 2) {
    HideBar();
    return;
  }
  // The bar goes on before the tab search: activeInHierarchy is false for each tab under an
  // inactive bar, so tabs in use could not be told from free ones.
  ShowBar();
  const GameStartData* start = nullptr;
  if (mGameDataModel) {
    const auto it = mGameDataModel->gameStartData.find(tableId);
    if (it != mGameDataModel->gameStartData.end()) start = &it->second;
  }
  UIAddGameItem* chosen = nullptr;
  // OnTableQuit leaves a tab with a tournament id active. The next table of the same tournament
  // finds it here and takes it over instead of using a second tab.
  if (start != nullptr && start->isTournament)
    for (const auto& tab : mSwitchButtons)
      if (UIAddGameItem* t = tab.Get(); t != nullptr && t->gameObject()->activeInHierarchy() && t->mTournamentId == start->tournamentId) {
        chosen = t;
        break;
      }
  if (chosen == nullptr)
    for (const auto& tab : mSwitchButtons)
      if (UIAddGameItem* t = tab.Get(); t != nullptr && !t->gameObject()->activeInHierarchy()) {
        chosen = t;
        break;
      }
  // With no free tab the table goes without one. The error is logged and the button is still
  // rechecked.
  if (chosen == nullptr) {
    VDebug::LogError(fmt::format("The multi-table bar has no free tab for table {0} ({1} tabs, limit {2})", tableId,
                                 mSwitchButtons.size(), init->maxTableLimit),
                     Mask::Game, Priority::High);
    CheckAddGameVisible();
    return;
  }
  chosen->gameObject()->SetActive(true);
  // A tab taken over from the same tournament is already listed. Listing it twice would count it
  // twice: with a limit of 3, two open tables could then block the add button.
  if (std::none_of(mUIAddGameItems.begin(), mUIAddGameItems.end(), [chosen](const auto& t) { return t.Get() == chosen; }))
    mUIAddGameItems.emplace_back(chosen);
  // CheckAddGameVisible below may switch the button off again if this table filled the last place.
  if (UiItem* add = mAddGameBtn.Get()) add->gameObject()->SetActive(true);
  chosen->Init(tableId);
  CheckAddGameVisible();
}

void UiAddGame::OnTableQuit(int64_t tableId) {
  UIAddGameItem* tab = TabOf(tableId);
  if (tab == nullptr) return;
  tab->ResetData(false);
  // A tab with no tournament is given back: reset fully, deactivated so it can be chosen again,
  // and taken off the list so the count drops. A tournament tab stays listed and still counts
  // towards the limit while it waits for its next table.
  if (tab->mTournamentId == 0) {
    tab->ResetData(true);
    tab->gameObject()->SetActive(false);
    mUIAddGameItems.erase(std::remove_if(mUIAddGameItems.begin(), mUIAddGameItems.end(),
                                         [tab](const auto& t) { return !t || t.Get() == tab; }),
                          mUIAddGameItems.end());
  }
  CheckAddGameVisible();
}

void UiAddGame::OnOpenLobby(int64_t) { HideBar(); }

void UiAddGame::TabSwitched(int64_t tableId, bool isButtonToggle) {
  VDebug::Log(fmt::format("Table switched from {0} to {1}", mCurrentTable, tableId), Mask::Game, Priority::Low);
  // A switch flagged as a button toggle sends two events, one for the table left and one for the
  // table entered. A table with no session is reported with game id 0.
  if (isButtonToggle && mSigSendAnalyticsEvent && mSocketDataModel) {
    const Networking::SocketModelBase* from = mSocketDataModel->_socketValue.Find(mCurrentTable);
    const Networking::SocketModelBase* to = mSocketDataModel->_socketValue.Find(tableId);
    const int64_t fromGame = from != nullptr ? from->_gameId : 0;
    const int64_t toGame = to != nullptr ? to->_gameId : 0;
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::jointable_requested, mCurrentTable,
                                     fmt::format("switched out table from gID:[{0}], tableID:[{1}] to gID:[{2}], tableID:[{3}]",
                                                 fromGame, mCurrentTable, toGame, tableId));
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::jointable_requested, tableId,
                                     fmt::format("switched in table from gID:[{0}], tableID:[{1}] to gID:[{2}], tableID:[{3}]",
                                                 toGame, tableId, fromGame, mCurrentTable));
  }
  // Set only after the events, which need the old value as the table left, and before the check,
  // which reads it as the front table.
  mCurrentTable = tableId;
  CheckAddGameVisible();
}

void UiAddGame::OnGameStateChanged(int64_t tableId, GameStateEnum) {
  if (tableId == mCurrentTable) CheckAddGameVisible();
}

// Falls back to Active when the front table has no tab, init data is missing or no dot belongs to
// the local player. For a busy table that means no glow.
PlayerStatus UiAddGame::FrontLocalStatus() const {
  const UIAddGameItem* tab = TabOf(mCurrentTable);
  if (tab == nullptr || !mPlayerModel || !mPlayerModel->initData) return PlayerStatus::Active;
  for (const auto& dot : tab->mPlayerDotList)
    if (const UiPlayerDot* d = dot.Get(); d != nullptr && d->UserId() == mPlayerModel->initData->playerId)
      return d->mPlayerStatus();
  return PlayerStatus::Active;
}

void UiAddGame::CheckAddGameVisible() {
  UiItem* add = mAddGameBtn.Get();
  const int32_t limit = Limit();
  // At the limit, a limit above 2 hides the button, while a smaller one leaves it visible but not
  // clickable. With a limit of 3 the third tab hides it; with a limit of 2 the second tab disables
  // it.
  if (int32_t(mUIAddGameItems.size()) >= limit) {
    if (add != nullptr) {
      if (limit > 2) add->gameObject()->SetActive(false);
      else add->SetInteractive(false);
    }
    SetAddGameButtonGlow(false);
    return;
  }
  if (add != nullptr) {
    if (limit > 2) add->gameObject()->SetActive(true);
    else add->SetInteractive(true);
  }
  const Networking::SocketModelBase* front = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mCurrentTable) : nullptr;
  // With no session for the front table there is no state to judge by, so the glow is left as it
  // was.
  if (front == nullptr) return;
  // During a game the button glows only if the local player has dropped or made a wrong show. In
  // other states it glows freely.
  if (Busy(front->_GameStateEnum)) {
    const PlayerStatus status = FrontLocalStatus();
    SetAddGameButtonGlow(status == PlayerStatus::WrongShow || status == PlayerStatus::Dropped);
  } else {
    SetAddGameButtonGlow(true);
  }
}

void UiAddGame::SetAddGameButtonGlow(bool on) {
  VantrelGames::UI::Animations::UiAnim* glow = mUiAnimImgGlow.Get();
  UIShiny* shine = mAddGameImgShiny.Get();
  if (glow == nullptr || shine == nullptr) return;
  // The limit is tested again here because a delayed request can arrive after more tabs were
  // taken.
  if (!on || int32_t(mUIAddGameItems.size()) >= Limit()) {
    glow->gameObject()->SetActive(false);
    glow->StopAndResetToBeginning(kGlowAnim);
    shine->Stop();
    StopGlowLoop();
    return;
  }
  // A loop that is waiting or already showing the glow is left alone; starting another would run
  // two at once.
  if (glow->gameObject()->activeSelf() || co_glow.IsRunning()) return;
  if (!gameObject()->activeInHierarchy()) return;
  co_glow = StartTask(GlowLoop());
}

void UiAddGame::StopGlowLoop() {
  if (co_glow) StopTask(co_glow);
  co_glow = {};
}

// Waits before the first glow, then replays the animation and the shine after each wait until the
// task is stopped. A waitTime of 5 plays them about 5, 10 and 15 seconds after the start.
engine::Task UiAddGame::GlowLoop() {
  while (true) {
    co_await engine::WaitSeconds(waitTime);
    // The handles are resolved after each wait, since either object may have gone in the meantime;
    // the loop then ends.
    VantrelGames::UI::Animations::UiAnim* glow = mUiAnimImgGlow.Get();
    UIShiny* shine = mAddGameImgShiny.Get();
    if (glow == nullptr || shine == nullptr) co_return;
    glow->gameObject()->SetActive(true);
    glow->Play(kGlowAnim);
    shine->Play();
  }
}

void UiAddGame::OnDropCheckStatus(SM_DROP_CHECK_STATUS record) {
  if (!mSocketDataModel || mSocketDataModel->_socketValue.Find(mCurrentTable) == nullptr) return;
  if (!mPlayerModel || !mPlayerModel->initData || record.userId != mPlayerModel->initData->playerId) return;
  // At the limit the drop flag is ignored, so a drop cannot light a button that can add no table.
  if (int32_t(mUIAddGameItems.size()) >= Limit()) return;
  SetAddGameButtonGlow(record.dropFlag);
}

void UiAddGame::OnPlayerTurnBegin(SM_PLAYER_TURN_BEGIN record) {
  const bool local = mPlayerModel && mPlayerModel->initData && record.userId == mPlayerModel->initData->playerId;
  if (local) {
    CancelInvoke(kAskGlow);
    SetAddGameButtonGlow(false);
    return;
  }
  // Another player's turn asks for the glow 2 seconds later. If the local turn begins after 1.5
  // seconds, the request is cancelled and the glow stays off.
  Invoke(kAskGlow, kOtherTurnGlowDelay);
}

void RegisterAddGameComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The bar's name stands for all three components, which are registered together, so a repeated
  // call does nothing.
  if (registry.Find("UiAddGame")) return;
  std::vector<engine::FieldInfo> bar = VantrelGames::ScreenFieldsOf<UiAddGame>();
  // The temporary vector lives until the loop ends, so its entries can be moved out and added
  // after the base screen's fields.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mSwitchButtons", &UiAddGame::mSwitchButtons), engine::Field("mAddGameBtn", &UiAddGame::mAddGameBtn),
           engine::Field("mUiAnimImgGlow", &UiAddGame::mUiAnimImgGlow),
           engine::Field("mAddGameImgShiny", &UiAddGame::mAddGameImgShiny), engine::Field("waitTime", &UiAddGame::waitTime)})
    bar.push_back(std::move(field));
  registry.Register<UiAddGame>("UiAddGame", std::move(bar));
  using T = UIAddGameItem;
  std::vector<engine::FieldInfo> tab = VantrelGames::ItemFieldsOf<T>();
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mGlowTableImage", &T::mGlowTableImage), engine::Field("mCurrentTableBar", &T::mCurrentTableBar),
           engine::Field("mTableMessageText", &T::mTableMessageText), engine::Field("mEntryFeeText", &T::mEntryFeeText),
           engine::Field("mTableRect", &T::mTableRect), engine::Field("mRuppeIcon", &T::mRuppeIcon),
           engine::Field("mTimeText", &T::mTimeText), engine::Field("mUiProgressBar", &T::mUiProgressBar),
           engine::Field("mLocalPlayerTimerObject", &T::mLocalPlayerTimerObject),
           engine::Field("mPlayerDotList", &T::mPlayerDotList), engine::Field("mUiOpponentPlayerSeats", &T::mUiOpponentPlayerSeats),
           engine::Field("mFadeAlphaValue", &T::mFadeAlphaValue), engine::Field("mFadeDuration", &T::mFadeDuration),
           engine::Field("_CashSprite", &T::_CashSprite), engine::Field("_CoinSprite", &T::_CoinSprite),
           engine::Field("_TableImage", &T::_TableImage)})
    tab.push_back(std::move(field));
  registry.Register<UIAddGameItem>("UIAddGameItem", std::move(tab));
  registry.Register<UIShiny>("UIShiny", {engine::Field("_Sweep", &UIShiny::_Sweep), engine::Field("_Duration", &UIShiny::_Duration)});
}

}  // namespace PelorinGames::Rummy
