/*
 * Turns server messages for one table into a timed bar with a text. A handler first puts the
 * message into msg, then passes the server's milliseconds to StartCountDown, which shows the
 * screen and starts the bar; OnUpdate rewrites the texts as the seconds fall, and the bar's
 * OnEmpty ends the run. Variant, tournament status and table state are looked up in the shared
 * models at each use, so a change there shows at the next second. Init has to set the table id
 * before messages arrive, since the handlers filter by it.
 */
#include "game/table/overlays/UiGameCountdown.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::UiItem;

namespace {

// The seconds a countdown may run before the exit button is locked.
constexpr int32_t kExitLockSeconds = 3;

std::string Text(const char* key) { return Localization::Get(key); }

// {0} and {1} of a localised text; a text that does not format is shown as it stands.
std::string FormatText(const std::string& text, const std::string& first, const std::string& second = {}) {
  try {
    return fmt::format(fmt::runtime(text), first, second);
  } catch (const fmt::format_error&) {
    return text;
  }
}

// Puts both anchors on one point of the vertical centre line, (0.5, 1) for the top edge or (0.5,
// 0.5) for the middle, and sets x to 0, so y alone decides the place. A negative y lies below that
// point.
void Anchor(engine::RectTransform* rect, bool top, float y) {
  if (rect == nullptr) return;
  const engine::Vector2 anchor{0.5f, top ? 1.0f : 0.5f};
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition({0, y});
}

void SetShown(UiItem* item, bool shown) {
  if (item != nullptr) item->gameObject()->SetActive(shown);
}

}  // namespace

void UiGameCountdown::Init(int64_t tableId) {
  TableOverlay::Init(tableId);
  canvas = GetComponent<engine::Canvas>();
  if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(true);
}

void UiGameCountdown::OnStart() {
  TableOverlay::OnStart();
  // The exit lock is armed and the screen hidden before the first listener is added, so nothing
  // shows until a message starts a countdown.
  mCanSendUpdateExitbttn = true;
  Hide();
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiGameCountdown::OnTimerEnds);
  // The signals are shared by the tables, so each handler drops records of other tables. The
  // lambda reads mTableId when a signal arrives, not when it is made, and is copied into each
  // handler.
  const auto own = [this](int64_t tableId) { return tableId == mTableId; };
  Listen<Networking::SigGameStart>([this, own](const SM_GAME_START& r) { if (own(r.tableID)) OnGameStart(r); });
  Listen<Networking::SigViewResultsTimeRemaining>([this, own](const SM_VIEW_RESULTS_TIME_REMAINING& r) {
    if (own(r.tableID)) OnViewResultsTimeRemaining(r);
  });
  Listen<Networking::SigNextHandTimerBegin>([this, own](const SM_NEXT_HAND_TIMER_BEGIN& r) {
    if (own(r.tableID)) OnNextHandTimerBegin(r);
  });
  Listen<SigNextGameTimeLeftInFullGameState>([this, own](std::tuple<int64_t, int64_t> time, const std::string& state) {
    // The tuple holds the milliseconds first and the table id second.
    if (own(std::get<1>(time))) OnNextGameTimeLeft(time, state);
  });
  Listen<Networking::SigFullGameState>([this, own](const SM_FULL_GAME_STATE& r) { if (own(r.tableID)) OnFullGameState(r); });
  Listen<Networking::SigStartManualSplitTimer>([this, own](const SM_START_MANUAL_SPLIT_TIMERS& r) {
    if (!own(r.tableID) || IsTournament()) return;
    msg = Text("pool_split_msg_userMessage");
    CountDownMs(r.time);
  });
  // Holds the deal in play; the next-deal texts add 1 to it.
  Listen<Networking::SigBeginNewDeal>([this, own](const SM_BEGIN_NEW_DEAL& r) { if (own(r.tableID)) dealnum = r.currentDeal; });
  Listen<Networking::SigBeginNewGame>([this, own](const SM_BEGIN_NEW_GAME& r) { if (own(r.tableID)) HideUI(); });
  Listen<Networking::SigWaitingOnPlayers>([this, own](int64_t t) {
    if (!own(t)) return;
    VantrelGames::VDebug::Log("waiting on player " + std::to_string(t), VantrelGames::Mask::Game);
    HideUI();
  });
  Listen<SigOnGameQuit>([this, own](int64_t t) { if (own(t)) HideUI(); });
  Listen<Networking::SigSocketDisconnection>([this, own](int64_t t) {
    if (!own(t)) return;
    mCanSendUpdateExitbttn = true;
    HideUI();
  });
}

void UiGameCountdown::OnDestroy() {
  // The handlers capture this, so they are removed before the base class tears the object down.
  mSubscriptions.RemoveAll();
  TableOverlay::OnDestroy();
}

const Networking::SocketModelBase* UiGameCountdown::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// None stands for a table without start data; such a table matches none of the variant checks and
// gets the general layout.
GameVariant UiGameCountdown::Variant() const {
  if (!mGameDataModel) return GameVariant::None;
  const auto it = mGameDataModel->gameStartData.find(mTableId);
  return it == mGameDataModel->gameStartData.end() ? GameVariant::None : it->second.gameVariant;
}

bool UiGameCountdown::IsTournament() const {
  const Networking::SocketModelBase* session = Session();
  return session != nullptr && session->_isTournament;
}

bool UiGameCountdown::IsFinalStatus() const {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return false;
  const TournamentStatus s = session->_tournamentStatus;
  return s == TournamentStatus::WON || s == TournamentStatus::LOOSE || s == TournamentStatus::ROUND_LOOSE;
}

bool UiGameCountdown::IsTimerRunning() const {
  const VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  return bar != nullptr && bar->gameObject()->activeInHierarchy() && bar->enabled();
}

std::string UiGameCountdown::TimeLeftText() const {
  const VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  return bar != nullptr ? fmt::format("{0}", bar->GetRemainingSecondsNow()) : std::string("0");
}

void UiGameCountdown::SetCountTextShown(bool shown) { SetShown(mCountText.Get(), shown); }

void UiGameCountdown::SetBarText(const std::string& text) {
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) bar->SetText(text);
}

// Callers set msg first, because the text is read here for cash tables. The game log is told
// before the state check, so it also learns of a countdown that is then not shown.
void UiGameCountdown::StartCountDown(float seconds) {
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::GAME_START_TIMER);
  const Networking::SocketModelBase* session = Session();
  if (session != nullptr) {
    const GameStateEnum state = session->_GameStateEnum;
    if (state == GameStateEnum::TOSS_IN_PROGRESS || state == GameStateEnum::DEAL_STARTED ||
        state == GameStateEnum::RUNNING || state == GameStateEnum::TOSS_COMPLETED)
      return;
  }
  Show();
  // Without a session the countdown still runs, but its canvas is off. The same holds for a table
  // that is not the active one: bar and signals go on while nothing is drawn.
  if (engine::Canvas* own = canvas.Get()) own->SetEnabled(session != nullptr && session->_isActiveTable);
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mTableId);
  mCanSendUpdateExitbttn = true;
  // A 10 s countdown sends true and one of exactly 3 s sends false.
  if (mSigUpdateExitBttn) mSigUpdateExitBttn->Dispatch(mTableId, seconds > float(kExitLockSeconds));
  // No real second equals -1, so the first frame writes the texts even when the previous countdown
  // stopped on the same second.
  mShownSecond = -1;
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) {
    bar->gameObject()->SetActive(true);
    bar->SetProgress(1.0f, 0.0f, seconds);
  }
  const GameVariant variant = Variant();
  // A tournament starts with the count text hidden, and GetTournamnetMessage decides at the first
  // update whether it appears. Other tables with a count text get msg once here, since OnUpdate
  // then changes only the number. Deal_SnG gets its bar text from OnUpdate, as its seconds are
  // part of the message.
  if (mCountText && variant != GameVariant::Deal_SnG) {
    if (IsTournament()) {
      AlignMessageTocenter(145);
      SetCountTextShown(false);
    } else {
      SetBarText(msg);
      SetCountTextShown(true);
    }
  }
  if (variant == GameVariant::Deal_SnG) AlignMessageTocenter(-66);
}

void UiGameCountdown::OnUpdate() {
  TableOverlay::OnUpdate();
  if (!IsTimerRunning()) return;
  const float remaining = mUiProgressBar->GetRemainingSecondsNow();
  // Truncated, not rounded: 3.9 s counts as 3, so the exit lock falls as soon as less than 4 s are
  // left. The last second shows as 0.
  const int32_t seconds = int32_t(std::trunc(remaining));
  if (seconds == mShownSecond) return;
  mShownSecond = seconds;
  bool final = false;
  if (IsTournament()) {
    // This has to come before the count is written: GetTournamnetMessage can switch the count text
    // on, and below 1 s the branch further down switches it off again. In the other order the
    // count would reappear at the end.
    if (mCountText) SetBarText(GetTournamnetMessage());
    if (UiItem* count = mCountText.Get()) {
      if (seconds >= 1) {
        const int32_t minutes = seconds / 60;
        // 125 s gives "02:05", 60 s gives "01:00" and 45 s gives "45".
        count->SetText(minutes > 0 ? fmt::format("{0:02}:{1:02}", minutes, seconds % 60) : std::to_string(seconds));
      } else if (count->gameObject()->activeSelf()) {
        SetCountTextShown(false);
      }
    }
    final = IsFinalStatus();
  } else if (!mCountText || Variant() == GameVariant::Deal_SnG) {
    // msg itself keeps its {0}, so the next second can be filled into the same text.
    SetBarText(FormatText(msg, std::to_string(seconds)));
  } else {
    mCountText->SetText(std::to_string(seconds));
  }
  // With a final tournament status the exit button is left as it is.
  if (final) return;
  if (seconds == kExitLockSeconds && mCanSendUpdateExitbttn) {
    mCanSendUpdateExitbttn = false;
    if (mSigUpdateExitBttn) mSigUpdateExitBttn->Dispatch(mTableId, false);
  }
}

void UiGameCountdown::OnTimerEnds(VantrelGames::UiProgressBarBase*) {
  mCanSendUpdateExitbttn = true;
  if (!IsTournament() || !IsFinalStatus()) HideUI();
}

// The lock is armed even when the screen stays up. Hide, by contrast, does not look at the status
// and takes the screen down in any case.
void UiGameCountdown::HideUI() {
  mCanSendUpdateExitbttn = true;
  if (!IsFinalStatus()) Hide();
}

void UiGameCountdown::Hide() {
  TableOverlay::Hide();
  SetShown(mRichCashMaskingMsg.Get(), false);
  SetShown(mToast.Get(), true);
}

void UiGameCountdown::AlignMessageTocenter(float y) { Anchor(mContainer.Get(), false, y); }
void UiGameCountdown::AligMessageToTop(float y) { Anchor(mContainer.Get(), true, y); }

// Undoes the masking layout of GetGameStartMessage and moves the message to 254 units below the
// top edge. It changes nothing in the old design or for Deal_SnG, whose message StartCountDown
// centres.
void UiGameCountdown::RichDesignLayout() {
  if (!mGameDataModel || mGameDataModel->DesignType != DesignType::New || Variant() == GameVariant::Deal_SnG) return;
  SetShown(mRichCashMaskingMsg.Get(), false);
  SetShown(mToast.Get(), true);
  AligMessageToTop(-254);
}

// Besides choosing the text this sets the layout, so it is called when a message is prepared and
// not on each frame. Without start data or table detail it returns a plain text and leaves the
// layout alone.
std::string UiGameCountdown::GetGameStartMessage() {
  if (!mGameDataModel || mGameDataModel->gameStartData.find(mTableId) == mGameDataModel->gameStartData.end())
    return Text("next_game_starts_points");
  const GameVariant variant = Variant();
  const char* key = variant == GameVariant::Deal_SnG ? "next_game_starts_deal_sng"
                    : variant == GameVariant::Points ? "rich_next_game_starts_points"
                                                      : "rich_next_game_starts_pool_deal";
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr || !session->_TableDetail) return Text(key);
  // The old design adds the masking text as a second line. The new one moves it to its own item,
  // hides the message background and centres the container; Hide brings back the background but
  // not the position, which RichDesignLayout resets.
  if (session->_TableDetail->tableMaskingEnabled) {
    if (mGameDataModel->DesignType == DesignType::Old) return Text(key) + "\n" + Text("msg_masking");
    if (variant == GameVariant::Deal_SnG) return Text("next_game_starts_deal_sng_masking");
    if (UiItem* masking = mRichCashMaskingMsg.Get()) {
      masking->SetText(Text("rich_msg_masking") + " " + Text("rich_getready"));
      SetShown(masking, true);
    }
    SetShown(mToast.Get(), false);
    AlignMessageTocenter(221);
    return Text("rich_cash_gamestart");
  }
  RichDesignLayout();
  return Text(key);
}

std::string UiGameCountdown::NextDealMessage(bool tieBreaker) const {
  const std::string next = std::to_string(dealnum + 1);
  // The argument "{0}" is inserted as plain characters and not formatted again, so the text's {1}
  // becomes a {0} for OnUpdate. With dealnum 2, a text like "Deal {0} in {1}" becomes "Deal 3 in
  // {0}", and at 7 s "Deal 3 in 7". With a count text the seconds are shown there and no second
  // value is needed.
  if (!mCountText || Variant() == GameVariant::Deal_SnG)
    return FormatText(Text(tieBreaker ? "tie_breaker_deal_starts" : "next_deal_starts_msg"), next, "{0}");
  return FormatText(Text(tieBreaker ? "rich_tie_breaker_deal_starts" : "rich_next_deal_starts_msg"), next);
}

std::string UiGameCountdown::TournamentNextHandMessage() const {
  const Networking::SocketModelBase* session = Session();
  const int64_t localId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  const bool won = session != nullptr && session->_WinnerID == localId;
  return FormatText(Text(won ? "rich_next_hand_starts_tournaments_win" : "rich_next_hand_starts_tournaments_loose"),
                    std::to_string(dealnum + 1), "{0}");
}

// Runs once per shown second of a tournament countdown and also switches the count text. The lost,
// round lost and won cases leave the count as it was; the end of the method shows it together with
// msg.
std::string UiGameCountdown::GetTournamnetMessage() {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return msg;
  switch (session->_tournamentStatus) {
    case TournamentStatus::GAME_WON:
      // Variants other than Points leave the switch here and get msg with the count.
      if (Variant() != GameVariant::Points) break;
      SetCountTextShown(false);
      return Text("tournament_round_win_message_without_time");
    case TournamentStatus::ROUND_WON:
      SetCountTextShown(true);
      return Text("rich_tournament_round_win_message");
    case TournamentStatus::ROUND_LOOSE:
      return Text("tournament_round_lose_message");
    case TournamentStatus::WON:
      return Text("tournament_win_message_prefix") + session->_tournamentWinMessage.value_or("") +
             Text("tournament_win_message");
    case TournamentStatus::LOOSE:
      return Text("tournament_lose_message");
    case TournamentStatus::REJOIN: {
      SetCountTextShown(false);
      const std::optional<std::string>& result = session->_buyInResult;
      // Until a buy-in result has come, and for a result not listed here, msg stays on the bar.
      // The comparison is exact, including case.
      if (!result) return msg;
      if (*result == "SUCCESS")
        return FormatText(Text("tournament_rejoin_success"),
                          std::to_string(session->_TOURNAMENT_INFO ? session->_TOURNAMENT_INFO->rebuyChips : 0));
      if (*result == "CANT_REJOIN") return Text("tournament_rejoin_cant_rejoin");
      if (*result == "NOT_ENOUGH_MONEY") return Text("tournament_rejoin_not_enough_money");
      if (*result == "NO_EMPTY_SLOTS") return Text("tournament_rejoin_no_slots");
      if (*result == "SERVER_ERROR") return Text("tournament_rejoin_server_error");
      return msg;
    }
    default:
      break;
  }
  SetCountTextShown(true);
  return msg;
}

void UiGameCountdown::OnGameStart(const SM_GAME_START& record) {
  const Networking::SocketModelBase* session = Session();
  // A tournament start counts only while the table is still INITIALIZED; a missing session is
  // treated as not being so.
  if (record.isTournament && (session == nullptr || session->_GameStateEnum != GameStateEnum::INITIALIZED)) return;
  msg = record.isTournament ? Text("next_game_starts_tournaments") : GetGameStartMessage();
  // msg is already replaced at this point, even when no countdown follows because the duration is
  // 0 or a tournament status is set.
  if (record.timeDuration > 0 && session != nullptr && session->_tournamentStatus == TournamentStatus::NONE)
    CountDownMs(record.timeDuration);
}

void UiGameCountdown::OnViewResultsTimeRemaining(const SM_VIEW_RESULTS_TIME_REMAINING& record) {
  if (IsTournament()) return;
  msg = GetGameStartMessage();
  CountDownMs(record.resultTimeRemaining);
}

void UiGameCountdown::OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) {
  msg = NextDealMessage(false);
  // Later choices override earlier ones: the tie-breaker text replaces the plain one for Deal
  // only, and a tournament replaces both.
  if (Variant() == GameVariant::Deal && record.isTieBreaker) {
    RichDesignLayout();
    msg = NextDealMessage(true);
  }
  if (IsTournament()) msg = TournamentNextHandMessage();
  CountDownMs(record.nextHandTimeRemaining);
}

void UiGameCountdown::OnNextGameTimeLeft(std::tuple<int64_t, int64_t> timeAndTable, const std::string& gameState) {
  if (IsTournament()) return;
  // A finished game leads to the next game's text; any other state is taken as the gap between two
  // deals.
  if (gameState == "GAME_END_RESULT_SCREEN") {
    msg = GetGameStartMessage();
  } else {
    RichDesignLayout();
    msg = NextDealMessage(false);
  }
  CountDownMs(std::get<0>(timeAndTable));
}

void UiGameCountdown::OnFullGameState(const SM_FULL_GAME_STATE& record) {
  // Set first, because the next-deal texts below are built from it.
  dealnum = record.currentDeal;
  const std::string state = record.gameState.value_or("");
  // Only the message is prepared here; this record starts no countdown at the end of a game.
  if (state == "GAME_END_RESULT_SCREEN") {
    if (!IsTournament()) msg = GetGameStartMessage();
    return;
  }
  if (state == "RUNNING") {
    HideUI();
    return;
  }
  const GameVariant variant = Variant();
  if (variant != GameVariant::Pool && variant != GameVariant::Deal) return;
  if (IsTournament()) {
    msg = TournamentNextHandMessage();
    // The one case in which this record starts the bar: a timeLeft of 8000 runs for 8 s. Cash
    // tables only get their layout and text.
    if (state == "DEAL_END_RESULT_SCREEN") CountDownMs(record.timeLeft);
  } else {
    RichDesignLayout();
    msg = NextDealMessage(false);
  }
}

}  // namespace PelorinGames::Rummy
