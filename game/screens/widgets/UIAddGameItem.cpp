/*
 * Drives the tab of one table: its name, entry fee and player dots, and an alert when the local
 * player is on turn while another table is in front. Init binds the tab by setting mTableid, and
 * ResetData, which also runs on disable, sets it back to -1; in between, table signals with that
 * id update the tab. A turn signal stores mCurrentPlayerTurn and, for the local player, starts the
 * progress bar, from which OnUpdate reads the seconds to show. mIsCurrentTable decides whether
 * glow and countdown appear or stay hidden.
 */
#include "game/screens/widgets/UIAddGameItem.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/EnumExtensions.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/GameUtilities.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayerDot.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {

void SetShown(const engine::Handle<UiItem>& item, bool shown) {
  // An item the template leaves empty, or one already destroyed, is passed over; the two helpers
  // below do the same.
  if (UiItem* widget = item.Get()) widget->gameObject()->SetActive(shown);
}

void SetLabel(const engine::Handle<UiItem>& item, const std::string& text) {
  if (UiItem* widget = item.Get()) widget->SetText(text);
}

void PaintBar(VantrelGames::UiProgressBar* bar, engine::Color colour) {
  if (bar == nullptr) return;
  if (engine::Image* fill = bar->_Bar.Get()) fill->SetColor(colour);
}

// "0.00" below 1000, the plain number from there on.
std::string FeeText(double fee) {
  return fee < 1000 ? VantrelGames::NumberFormat::Format(fee, "0.00") : VantrelGames::NumberFormat::ToText(fee);
}

}  // namespace

void UIAddGameItem::OnCreate() {
  UiItem::OnCreate();
  if (UiItem* glow = mGlowTableImage.Get()) {
    if (engine::Image* picture = glow->GetComponent<engine::Image>()) {
      const engine::Handle<engine::Image> image(picture);
      // Both delegates hold a handle to the image, so a tick after its destruction reads 0 and
      // writes nothing. The setter changes alpha alone and keeps the colour.
      mGlowPulse = engine::Tween::Fade(engine::Delegate<float()>::Bind(picture, [image] { return image ? image->color().a : 0.0f; }),
                                       engine::Delegate<void(float)>::Bind(picture,
                                                                           [image](float a) {
                                                                             if (!image) return;
                                                                             engine::Color c = image->color();
                                                                             c.a = a;
                                                                             image->SetColor(c);
                                                                           }),
                                       mFadeAlphaValue, mFadeDuration);
      // Runs back and forth without end. SetGlowShown only switches the glow object on or off and
      // does not touch the tween, so OnDestroy has to kill it.
      mGlowPulse.SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  SetGlowShown(false);
  if (engine::GameObject* bar = mCurrentTableBar.Get()) bar->SetActive(false);
  SetShown(mRuppeIcon, false);
  _OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UIAddGameItem::OnSwitchTableBtnClicked));
  // An empty bar is what ends the local player's alert when no other signal does so first.
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UIAddGameItem::OnTimerEnds);
}

void UIAddGameItem::OnDestroy() {
  mGlowPulse.Kill();
  // Does nothing if OnDisable has already removed the listeners, thanks to mListening.
  RemoveListeners();
  UiItem::OnDestroy();
}

void UIAddGameItem::OnEnable() {
  UiItem::OnEnable();
  AddListeners();
}

void UIAddGameItem::OnDisable() {
  // The listeners go first, so no table signal reaches the tab while it is being cleared. The
  // reset also unbinds it: after being enabled again it needs a new Init before it follows a
  // table.
  RemoveListeners();
  ResetData(false);
  UiItem::OnDisable();
}

void UIAddGameItem::AddListeners() {
  // The flag keeps repeated enabling from adding a second set, which would run each handler twice
  // per signal.
  if (mListening) return;
  mListening = true;
  using U = UIAddGameItem;
  if (mSigUpdateTable) mSigUpdateTable->AddListener(Networking::SigUpdateTable::Listener(this, &U::SetTableInfo));
  if (mSigOnTotalPlayersIntheTable)
    mSigOnTotalPlayersIntheTable->AddListener(SigOnTotalPlayersIntheTable::Listener(this, &U::OnUpdatePlayers));
  if (mSigOnPlayerStatusUpdate)
    mSigOnPlayerStatusUpdate->AddListener(SigOnPlayerStatusUpdate::Listener(this, &U::OnPlayerStatusUpdate));
  if (mSigShowTurnTimer)
    mSigShowTurnTimer->AddListener(SigShowTurnTimer::Listener(this, &U::SetPlayerTurnBonusAndDeclarationTime));
  if (mSigSwitchTab) mSigSwitchTab->AddListener(SigSwitchTab::Listener(this, &U::TabSwitched));
  if (mSigBeginNewGame) mSigBeginNewGame->AddListener(Networking::SigBeginNewGame::Listener(this, &U::OnBeginNewGame));
  if (mSigBeginNewDeal) mSigBeginNewDeal->AddListener(Networking::SigBeginNewDeal::Listener(this, &U::OnBeginNewDeal));
  if (mSigGameOver) mSigGameOver->AddListener(Networking::SigGameOver::Listener(this, &U::OnGameOver));
  if (mSigLoadResultsScreen) mSigLoadResultsScreen->AddListener(SigLoadResultsScreen::Listener(this, &U::OnResultScreenLoaded));
  if (mResetTable) mResetTable->AddListener(Networking::SigResetTable::Listener(this, &U::OnResetTable));
  if (mSigLoginSuccess) mSigLoginSuccess->AddListener(Networking::SigLoginSuccess::Listener(this, &U::OnLoginSuccess));
  if (mSigTournamentInfo)
    mSigTournamentInfo->AddListener(Networking::SigTournamentInfo::Listener(this, &U::OnTournamentInfoReceived));
  if (mSigResetTournamentIdForAddGameItem)
    mSigResetTournamentIdForAddGameItem->AddListener(SigResetTournamentIdForAddGameItem::Listener(this, &U::ResetTournamentId));
  if (mSigHangleUiOnDisconnectOrConnect)
    mSigHangleUiOnDisconnectOrConnect->AddListener(SigHangleUiOnDisconnectOrConnect::Listener(this, &U::OnDisconnectOrReconnect));
}

void UIAddGameItem::RemoveListeners() {
  // This list has to mirror AddListeners. A signal added there but not here would go on calling a
  // disabled tab.
  if (!mListening) return;
  mListening = false;
  using U = UIAddGameItem;
  if (mSigUpdateTable) mSigUpdateTable->RemoveListener(Networking::SigUpdateTable::Listener(this, &U::SetTableInfo));
  if (mSigOnTotalPlayersIntheTable)
    mSigOnTotalPlayersIntheTable->RemoveListener(SigOnTotalPlayersIntheTable::Listener(this, &U::OnUpdatePlayers));
  if (mSigOnPlayerStatusUpdate)
    mSigOnPlayerStatusUpdate->RemoveListener(SigOnPlayerStatusUpdate::Listener(this, &U::OnPlayerStatusUpdate));
  if (mSigShowTurnTimer)
    mSigShowTurnTimer->RemoveListener(SigShowTurnTimer::Listener(this, &U::SetPlayerTurnBonusAndDeclarationTime));
  if (mSigSwitchTab) mSigSwitchTab->RemoveListener(SigSwitchTab::Listener(this, &U::TabSwitched));
  if (mSigBeginNewGame) mSigBeginNewGame->RemoveListener(Networking::SigBeginNewGame::Listener(this, &U::OnBeginNewGame));
  if (mSigBeginNewDeal) mSigBeginNewDeal->RemoveListener(Networking::SigBeginNewDeal::Listener(this, &U::OnBeginNewDeal));
  if (mSigGameOver) mSigGameOver->RemoveListener(Networking::SigGameOver::Listener(this, &U::OnGameOver));
  if (mSigLoadResultsScreen)
    mSigLoadResultsScreen->RemoveListener(SigLoadResultsScreen::Listener(this, &U::OnResultScreenLoaded));
  if (mResetTable) mResetTable->RemoveListener(Networking::SigResetTable::Listener(this, &U::OnResetTable));
  if (mSigLoginSuccess) mSigLoginSuccess->RemoveListener(Networking::SigLoginSuccess::Listener(this, &U::OnLoginSuccess));
  if (mSigTournamentInfo)
    mSigTournamentInfo->RemoveListener(Networking::SigTournamentInfo::Listener(this, &U::OnTournamentInfoReceived));
  if (mSigResetTournamentIdForAddGameItem)
    mSigResetTournamentIdForAddGameItem->RemoveListener(
        SigResetTournamentIdForAddGameItem::Listener(this, &U::ResetTournamentId));
  if (mSigHangleUiOnDisconnectOrConnect)
    mSigHangleUiOnDisconnectOrConnect->RemoveListener(
        SigHangleUiOnDisconnectOrConnect::Listener(this, &U::OnDisconnectOrReconnect));
}

const Networking::SocketModelBase* UIAddGameItem::Session() const {
  // Null without the model or without a session for this table, so callers check before use.
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableid) : nullptr;
}

// ---- looks ----

void UIAddGameItem::Init(int64_t tableId) {
  // Set first, because SetOtherTable and UpdateTableStatus below look up the session and the label
  // by it.
  mTableid = tableId;
  SetCountdownShown(false);
  for (const auto& dot : mPlayerDotList)
    if (UiPlayerDot* d = dot.Get()) d->Reset();
  // mTournamentId still holds the value from before this call. With an id the tab keeps its place;
  // without one it moves to the end, so among 4 children it gets index 3.
  if (mTournamentId == 0)
    if (engine::GameObject* parent = gameObject()->GetParent())
      gameObject()->SetSiblingIndex(int(parent->ChildCount()) - 1);
  SetOtherTable();
  UpdateTableStatus();
  // Has to follow SetOtherTable, which paints the inactive colour.
  if (engine::Image* picture = _TableImage.Get()) picture->SetColor(_ActiveSprite);
  // Read anew from the game's start data, so an id left from the previous table does not stay; a
  // table without tournament data ends with 0.
  mTournamentId = 0;
  if (mGameDataModel) {
    const auto start = mGameDataModel->gameStartData.find(tableId);
    if (start != mGameDataModel->gameStartData.end() && start->second.isTournament) mTournamentId = start->second.tournamentId;
  }
}

void UIAddGameItem::SetCurrentTable() {
  mIsCurrentTable = true;
  // The tab in front takes no clicks, as it would only ask to switch to itself. SetOtherTable
  // makes it clickable again.
  SetInteractive(false);
  SetCountdownShown(false);
  if (engine::GameObject* bar = mCurrentTableBar.Get()) bar->SetActive(true);
  SetSize(kCurrentWidth, kCurrentHeight);
  SetLabel(mTableMessageText, PlaceholderTextEscaped(mTableName));
  // Also shows the message label again, which an alert may have hidden.
  StopAlertAnim();
  if (engine::Image* picture = _TableImage.Get()) picture->SetColor(_ActiveSprite);
}

void UIAddGameItem::SetOtherTable() {
  mIsCurrentTable = false;
  SetInteractive(true);
  SetGlowShown(false);
  if (engine::GameObject* bar = mCurrentTableBar.Get()) bar->SetActive(false);
  SetSize(kOtherWidth, kOtherHeight);
  SetCountdownShown(false);
  const Networking::SocketModelBase* session = Session();
  // The turn may have begun while this tab was in front, where it raised no alert, so the stored
  // turn is checked again on leaving.
  const bool localTurn = mPlayerModel && mPlayerModel->initData && mCurrentPlayerTurn == mPlayerModel->initData->playerId;
  // A stored turn counts only while the session is running or in the declaration phase. The bar
  // was started even with the tab in front, so the countdown resumes with the right time left.
  if (localTurn && session != nullptr &&
      (session->_GameStateEnum == GameStateEnum::RUNNING || session->_GameStateEnum == GameStateEnum::DECLARATION_PHASE)) {
    SetMessageShown(false);
    SetCountdownShown(true);
    SetGlowShown(true);
  }
  if (engine::Image* picture = _TableImage.Get()) picture->SetColor(_InActiveSprite);
}

// Glow and countdown take the place of the message label; this turns that swap back.
void UIAddGameItem::StopAlertAnim() {
  SetGlowShown(false);
  SetMessageShown(true);
  SetCountdownShown(false);
}

UiPlayerDot* UIAddGameItem::DotOf(int64_t userId) const {
  // Dots without a player answer to -1, so looking up -1 can return an empty dot. Callers with a
  // turn of -1 have to test for it first.
  for (const auto& dot : mPlayerDotList)
    if (UiPlayerDot* d = dot.Get(); d != nullptr && d->UserId() == userId) return d;
  return nullptr;
}

UiPlayerDot* UIAddGameItem::LocalDot() const {
  // Null until the player's own data has arrived, which UpdateTableStatus treats like having no
  // seat.
  if (!mPlayerModel || !mPlayerModel->initData) return nullptr;
  return DotOf(mPlayerModel->initData->playerId);
}

void UIAddGameItem::UpdateTableStatus() {
  try {
    const UiPlayerDot* local = LocalDot();
    if (local == nullptr) {
      // No seat yet: the tab names its table.
      if (mTableid != -1) SetLabel(mTableMessageText, PlaceholderTextEscaped(mTableName));
      return;
    }
    // The table's name has priority: another text appears only on a tab not in front whose local
    // player is not Active.
    if (mIsCurrentTable || local->mPlayerStatus() == PlayerStatus::Active) {
      SetLabel(mTableMessageText, PlaceholderTextEscaped(mTableName));
      return;
    }
    // Here the player's status replaces the name, and the countdown goes with it.
    SetLabel(mTableMessageText, VantrelGames::EnumExtensions::GetDescription(local->mPlayerStatus()));
    SetCountdownShown(false);
  } catch (const std::exception& e) {
    VDebug::LogError(std::string("The tab's status line failed: ") + e.what(), Mask::Game, Priority::High);
  }
}

std::string UIAddGameItem::PlaceholderTextEscaped(const std::string& text) {
  // Keeps markup characters in a name from being read as rich text.
  return VantrelGames::PlaceholderText::EscapeRichText(text);
}

void UIAddGameItem::ResetData(bool setasfirstsibling) {
  SetShown(mRuppeIcon, false);
  if (setasfirstsibling) gameObject()->SetSiblingIndex(0);
  // Marks the tab as unbound; SetTableInfo and TabSwitched return at once on this value.
  mTableid = -1;
  mCurrentPlayerTurn = -1;
  SetLabel(mTableMessageText, "");
  SetLabel(mEntryFeeText, "");
  mIsCurrentTable = false;
  SetCountdownShown(false);
  for (const auto& dot : mPlayerDotList)
    if (UiPlayerDot* d = dot.Get()) d->Reset();
  mTableName.clear();
  StopAlertAnim();
}

void UIAddGameItem::SetSize(float width, float height) {
  if (engine::RectTransform* rect = mTableRect.Get()) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  }
}

void UIAddGameItem::SetCountdownShown(bool shown) {
  // Hides through alpha, so the object itself stays active.
  if (engine::CanvasGroup* group = mLocalPlayerTimerObject.Get()) group->SetAlpha(shown ? 1.0f : 0.0f);
  // Forgets the last number, so the next visible frame writes the text even if the same second
  // comes up again.
  if (!shown) mShownSeconds = -1;
}

bool UIAddGameItem::IsCountdownShown() const {
  const engine::CanvasGroup* group = mLocalPlayerTimerObject.Get();
  // The exact comparison holds because SetCountdownShown writes only 1 or 0.
  return group != nullptr && group->alpha() == 1.0f;
}

void UIAddGameItem::SetGlowShown(bool shown) { SetShown(mGlowTableImage, shown); }

void UIAddGameItem::SetMessageShown(bool shown) { SetShown(mTableMessageText, shown); }

// ---- the table's word ----

void UIAddGameItem::SetTableInfo(SM_UPDATE_TABLE record) {
  // The record names its table in two fields, and a match in either one is enough.
  if (mTableid == -1 || (record.tableID != mTableid && record.tableId != mTableid)) return;
  mTableData = record;
  // Currency type 1 gets the coin sprite, other values the cash sprite.
  SetLabel(mRuppeIcon, record.currencyType == 1 ? _CoinSprite : _CashSprite);
  SetShown(mEntryFeeText, true);
  // Shown for now; the tournament branches below hide it again for a ticket or a zero fee.
  SetShown(mRuppeIcon, true);
  for (const auto& slot : mUiOpponentPlayerSeats) {
    UiOpponentPlayerSeat* seat = slot.Get();
    if (seat == nullptr) continue;
    bool active = true;
    // Two-seat tables use only seat 3. The seat count is tested first, so it also decides for a
    // Deal_SnG table with two seats, which would otherwise use seats 2 and 4.
    if (record.numSeats == 2) active = seat->seatSequenceId == 3;
    else if (record.gameVariant == int32_t(GameVariant::Deal_SnG)) active = seat->seatSequenceId == 2 || seat->seatSequenceId == 4;
    seat->gameObject()->SetActive(active);
  }
  const Networking::SocketModelBase* session = Session();
  if (session != nullptr && session->_isTournament) {
    mTableName = VantrelGames::Locale::Localization::Get("txt_tournament");
    // Tournament fees lose their fraction before the test: 25.75 becomes 25 and shows as "25.00",
    // while 0.5 becomes 0 and shows no fee. A value of -1 stands for entry by ticket.
    const int64_t fee = int64_t(std::trunc(record.entryFee));
    if (fee == -1) {
      SetLabel(mEntryFeeText, VantrelGames::Locale::Localization::Get("txt_ticket"));
      SetShown(mRuppeIcon, false);
    } else if (fee != 0) {
      SetLabel(mEntryFeeText, FeeText(double(fee)));
    } else {
      SetLabel(mEntryFeeText, "");
      SetShown(mRuppeIcon, false);
    }
  } else {
    mTableName = GameUtilities::GetVariantName(GameVariant(record.gameVariant));
    SetLabel(mEntryFeeText, FeeText(record.entryFee));
  }
  // Comes after the branches because it writes the mTableName they have just set.
  UpdateTableStatus();
  // Asked first, so the text is not formatted when this log is off.
  if (VDebug::CanLog(Mask::Game))
    VDebug::Log(fmt::format("TableID: {0}  Players:{1} CurrencyType:{2}", mTableid, record.numSeats,
                            record.currencyType == 1 ? "Practice" : "Cash"),
                Mask::Game);
}

void UIAddGameItem::OnUpdatePlayers(std::vector<engine::Handle<UiPlayer>> players, int64_t tableId) {
  // An empty list changes nothing: the dots keep the players they had.
  if (tableId != mTableid || players.empty()) return;
  mActivePlayers.clear();
  // Frees the dots first, because the search below takes an opponent dot only if its user id is
  // -1.
  for (const auto& dot : mPlayerDotList)
    if (UiPlayerDot* d = dot.Get()) d->Reset();
  for (const auto& handle : players) {
    const UiPlayer* player = handle.Get();
    if (player == nullptr) continue;
    UiPlayerDot* bound = nullptr;
    for (const auto& dot : mPlayerDotList) {
      UiPlayerDot* d = dot.Get();
      if (d == nullptr) continue;
      // The local player goes to the local dot, others to the first free opponent dot. For A,
      // local, B the opponents A and B get the first and second opponent dots whatever the
      // position of the local player in the list.
      if (player->IsLocalPlayer() ? d->IsLocalPlayer() : (!d->IsLocalPlayer() && d->UserId() == -1)) {
        bound = d;
        break;
      }
    }
    // More players than dots: the surplus ones are left out.
    if (bound == nullptr) continue;
    bound->Init(*player, tableId);
    mActivePlayers.emplace_back(bound);
  }
  // The raw pointers serve only this call; what is kept beyond it stays in handles.
  std::vector<IPlayerSeat*> seated;
  for (const auto& dot : mActivePlayers)
    if (UiPlayerDot* d = dot.Get()) seated.push_back(d);
  std::vector<UiOpponentPlayerSeat*> slots;
  for (const auto& slot : mUiOpponentPlayerSeats)
    if (UiOpponentPlayerSeat* s = slot.Get()) slots.push_back(s);
  GameExtensions::ArrangeSeatsOfOpponent(seated, slots);
  // Dots left without a player fill the seats still empty after the arrangement, one seat for each
  // dot.
  for (const auto& dot : mPlayerDotList) {
    UiPlayerDot* d = dot.Get();
    if (d == nullptr || d->UserId() != -1) continue;
    for (UiOpponentPlayerSeat* slot : slots)
      if (slot->IsEmptySeat()) {
        slot->AddPlayer(d);
        break;
      }
  }
  // The reset above took the turn mark away, so it is set again. The -1 test keeps an empty dot
  // from being marked.
  if (mCurrentPlayerTurn != -1)
    if (UiPlayerDot* turn = DotOf(mCurrentPlayerTurn)) turn->OnTurnBegin();
  UpdateTableStatus();
}

void UIAddGameItem::OnPlayerStatusUpdate(int64_t tableId, engine::Handle<IPlayerSeat> seat) {
  if (tableId != mTableid || !seat) return;
  // The tab mirrors the table's seat: the dot with the same user takes over its status before the
  // label is chosen from it.
  if (UiPlayerDot* dot = DotOf(seat->UserId())) dot->OnUpdateState(seat->mPlayerStatus());
  UpdateTableStatus();
}

void UIAddGameItem::EndEveryTurn() {
  for (const auto& dot : mPlayerDotList)
    if (UiPlayerDot* d = dot.Get()) d->OnTurnEnd();
}

void UIAddGameItem::SetPlayerTurnBonusAndDeclarationTime(int64_t tableId, PlayerTurnData data) {
  if (tableId != mTableid) return;
  // Kept for opponents too, since OnUpdatePlayers marks the dot from it and SetOtherTable compares
  // it with the local player.
  mCurrentPlayerTurn = data.userId;
  if (data.IsLocalPlayer) {
    mGreenColorThreshold = data.GreenColorThreshold;
    mOrangeColorThreshold = data.OrangeColorThreshold;
    // Must be set before StartLocalPlayerTimer, which picks the bar's first colour by it.
    mTurnTimer = data.turnTimer;
    StartLocalPlayerTimer(data.totalTurnTimeSec, data.turnTimeLeftInSec);
    if (!mIsCurrentTable) {
      SetGlowShown(true);
      SetMessageShown(false);
      SetCountdownShown(true);
    } else {
      // In front, the bar still runs but stays unseen; SetOtherTable can bring it up later.
      SetCountdownShown(false);
    }
  } else {
    // Once another player is on turn, an alert for the local one is out of date.
    StopAlertAnim();
  }
  // Ends the turn on the dots before beginning the new one, so no earlier mark stays beside it.
  EndEveryTurn();
  if (UiPlayerDot* turn = DotOf(data.userId)) turn->OnTurnBegin();
}

void UIAddGameItem::StartLocalPlayerTimer(float turnTime, float timeLeft) {
  VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  // Bonus time starts red, other phases green. mTurnColor is kept in step, so OnUpdate repaints
  // only when the phase or the seconds call for another colour.
  if (mTurnTimer == TurnTimer::Bonus) {
    PaintBar(bar, Rgb(255, 0, 0));
    mTurnColor = TurnColor::RED;
  } else {
    PaintBar(bar, Rgb(0, 255, 0));
    mTurnColor = TurnColor::GREEN;
  }
  mShownSeconds = -1;
  // Starts at the share of time left and drains to 0 in that time: with 12 of 30 seconds left,
  // from 0.4 to 0 in 12 seconds. A total of 0 gives an empty bar without a division.
  if (bar != nullptr) bar->SetProgress(turnTime > 0 ? timeLeft / turnTime : 0.0f, 0.0f, timeLeft);
}

void UIAddGameItem::OnTimerEnds(VantrelGames::UiProgressBarBase*) {
  // OnUpdate compares colours against thresholds only in the Turn phase, so End counts as red
  // there. The argument is not used, which lets OnResultScreenLoaded pass null.
  mTurnTimer = TurnTimer::End;
  SetCountdownShown(false);
  StopAlertAnim();
}

void UIAddGameItem::SetTimerColor(TurnColor turnColor) {
  mTurnColor = turnColor;
  switch (turnColor) {
    case TurnColor::RED: PaintBar(mUiProgressBar.Get(), mRedColor); break;
    case TurnColor::ORANGE: PaintBar(mUiProgressBar.Get(), mOrangeColor); break;
    case TurnColor::GREEN: PaintBar(mUiProgressBar.Get(), mGreenColor); break;
    case TurnColor::None: break;
  }
}

void UIAddGameItem::OnUpdate() {
  UiItem::OnUpdate();
  // Nothing is written while the countdown is hidden, though the bar goes on.
  if (!IsCountdownShown()) return;
  const VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  if (bar == nullptr) return;
  // Cuts off the fraction and adds one, so a started second counts in full: 4.3 shows 5 and 0.2
  // shows 1.
  const int32_t shown = std::max(0, int32_t(std::trunc(bar->GetRemainingSecondsNow())) + 1);
  // The text changes once a second, not with each frame.
  if (shown == mShownSeconds) return;
  mShownSeconds = shown;
  SetLabel(mTimeText, std::to_string(shown));
  TurnColor colour = TurnColor::RED;
  // Only the Turn phase has steps. With thresholds of 15 and 5, 15 is green, 14 to 5 are orange
  // and 4 is red; the green test has to come first, as those values pass the orange one too.
  if (mTurnTimer == TurnTimer::Turn) {
    if (float(shown) >= mGreenColorThreshold) colour = TurnColor::GREEN;
    else if (float(shown) >= mOrangeColorThreshold) colour = TurnColor::ORANGE;
  }
  if (colour != mTurnColor) SetTimerColor(colour);
}

void UIAddGameItem::TabSwitched(int64_t tableId, bool) {
  if (mTableid == -1) return;
  if (tableId == mTableid) SetCurrentTable();
  else SetOtherTable();
  // Runs after the switch because the choice of text depends on mIsCurrentTable.
  UpdateTableStatus();
}

void UIAddGameItem::OnBeginNewGame(SM_BEGIN_NEW_GAME record) {
  if (record.tableID != mTableid) return;
  SetGlowShown(false);
  EndEveryTurn();
}

void UIAddGameItem::OnBeginNewDeal(SM_BEGIN_NEW_DEAL record) {
  if (record.tableID != mTableid) return;
  SetGlowShown(false);
  EndEveryTurn();
}

void UIAddGameItem::OnGameOver(int64_t tableId) {
  if (tableId != mTableid) return;
  // Without this, SetOtherTable could raise the alert again and OnUpdatePlayers could mark the dot
  // of a finished turn.
  mCurrentPlayerTurn = -1;
  EndEveryTurn();
}

void UIAddGameItem::OnResultScreenLoaded(Node, std::shared_ptr<ResultScreenParameters>,
                                         engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t tableId) {
  if (tableId != mTableid) return;
  OnTimerEnds(nullptr);
  // Back to Active, so that the next UpdateTableStatus shows the table's name instead of an old
  // status.
  if (UiPlayerDot* local = LocalDot()) local->OnUpdateState(PlayerStatus::Active);
  SetCountdownShown(false);
  EndEveryTurn();
  mCurrentPlayerTurn = -1;
}

void UIAddGameItem::OnResetTable(int64_t tableId) {
  if (tableId != mTableid) return;
  mActivePlayers.clear();
  for (const auto& dot : mPlayerDotList) {
    UiPlayerDot* d = dot.Get();
    if (d == nullptr) continue;
    // The local player keeps the dot and only returns to Active; the other dots are freed for new
    // players.
    if (d->IsLocalPlayer()) d->OnUpdateState(PlayerStatus::Active);
    else d->Reset();
  }
}

void UIAddGameItem::OnLoginSuccess(SM_LOGIN_SUCCESS record) {
  if (record.tableID != mTableid || !mSigSendAnalyticsEvent) return;
  const engine::GameObject* parent = gameObject()->GetParent();
  const int64_t siblings = parent != nullptr ? int64_t(parent->ChildCount()) : 1;
  const int64_t tables = mSocketDataModel ? mSocketDataModel->_tableCount : 0;
  // With 6 children, index 3 and 2 tables this gives 1. The absolute value keeps the number from
  // going negative: index 5 and 2 tables give -1, reported as 1.
  const int64_t tab = std::llabs(siblings - gameObject()->GetSiblingIndex() - tables);
  const Networking::SocketModelBase* session = Session();
  mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::jointable_requested, mTableid,
                                   fmt::format("joined table at tab {0} as {1}", tab,
                                               session != nullptr && session->_isActiveTable ? "primary" : "secondary"));
}

void UIAddGameItem::OnTournamentInfoReceived(SM_TOURNAMENT_INFO record) {
  if (record.tableID == mTableid) mTournamentId = record.tournamentId;
}

void UIAddGameItem::ResetTournamentId(int64_t tableId) {
  if (tableId == mTableid) mTournamentId = 0;
}

// Unlike the handlers above it does not compare the table id: the signal clears the id on each
// listening tab, and a following Init moves the tab to the end.
void UIAddGameItem::OnDisconnectOrReconnect(int64_t, bool) { mTournamentId = 0; }

void UIAddGameItem::OnSwitchTableBtnClicked(UiItem*) {
  VDebug::Log(fmt::format("Switch Button Click - {0}", mTableid), Mask::Game, Priority::Low);
  // Only sends the request. The look changes when the signal comes back through TabSwitched, which
  // also tells the other tabs that they are not in front.
  if (mSigSwitchTab) mSigSwitchTab->Dispatch(mTableid, true);
}

}  // namespace PelorinGames::Rummy
