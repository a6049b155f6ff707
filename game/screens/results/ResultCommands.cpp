/*
 * Opens what a table shows after a deal or a game: a result screen, a last-deal screen, or a timed
 * question whose answer goes back to the server. The commands work from a table id: it leads to
 * the session, and to the game variant that picks a screen's content name. A screen load finishes
 * in a callback that holds the command by shared pointer and releases it there. A question
 * releases its command once the dialog is requested, and the box's handlers keep the object alive
 * until the player answers. Handlers that need the session look it up again by id, since the table
 * may have closed meanwhile.
 */
#include "game/screens/results/ResultCommands.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/NumericExtensions.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/results/ILastDealScreen.h"
#include "game/screens/results/UiResultScreenBase.h"
#include "game/table/overlays/ResultScreenParameters.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::VDebug;
namespace Support = TableCommandSupport;

namespace {
constexpr int32_t kQuestionPriority = 3;
constexpr int32_t kNoLastDealPriority = 5;

// Whole amounts plainly, others with two decimals.
std::string Amount(double value) {
  return VantrelGames::DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(value);
}

// A number in its default text: whole values without decimals, others as short as they read back.
std::string DefaultNumber(double value) {
  // The finite test comes first so that NaN and infinity never reach the integer cast, which is
  // undefined for them. Below 1e15 a double holds whole numbers exactly, so 25.0 casts to 25 with
  // nothing lost, while 12.5 goes to fmt unchanged.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) return fmt::format("{}", int64_t(value));
  return fmt::format("{}", value);
}

// Whole seconds of a time in milliseconds, the fraction cut off; below 0 counts as 0.
int32_t WholeSeconds(double milliseconds) {
  // NaN and infinity give 0 too, so infinity does not end up at the upper limit applied below.
  if (!std::isfinite(milliseconds) || milliseconds <= 0) return 0;
  // The limit is applied to the double before the cast, because converting a value outside int32_t
  // is undefined. For example, 10500 ms gives 10 and 999 ms gives 0.
  return int32_t(std::min(milliseconds / 1000.0, double(INT32_MAX)));
}

}  // namespace

// ---- names ----

std::string ResultScreenNames::ResultScreen(GameVariant variant, bool tournament) {
  // The tournament flag changes the name for Points alone. An empty result means there is no
  // screen for the variant, and the caller has to test for it before loading.
  switch (variant) {
    case GameVariant::Points:
      return tournament ? "resultpointstour" : "resultscreenpoints";
    case GameVariant::Pool:
      return "resultscreenpool";
    case GameVariant::Deal:
      return "resultscreendeals";
    case GameVariant::Deal_SnG:
    case GameVariant::KNOCK_OUT:
      return "resultsdealssng";
    default:
      return {};
  }
}

// Deal, Deal_SnG and KNOCK_OUT share one panel here, although the result screens keep Deal apart
// from the other two.
std::string ResultScreenNames::LastDealScreen(GameVariant variant) {
  switch (variant) {
    case GameVariant::Points:
      return "lastdealscreenpoints";
    case GameVariant::Pool:
      return "lastdealscreenpool";
    case GameVariant::Deal:
    case GameVariant::Deal_SnG:
    case GameVariant::KNOCK_OUT:
      return "lastdealscreendeals";
    default:
      return {};
  }
}

// ---- shared ----

GameVariant ResultCommandBase::VariantOf(int64_t tableId) const {
  // A missing model and a table without start data both give None, for which the name lookups
  // return an empty name. Callers therefore need just one check for either case.
  if (!mGameDataModel) return GameVariant::None;
  const auto start = mGameDataModel->gameStartData.find(tableId);
  return start == mGameDataModel->gameStartData.end() ? GameVariant::None : start->second.gameVariant;
}

// The flag sits on the table's session, so a second request while a load is running does not show
// the cursor again. Without a session neither the flag nor the cursor is touched.
void ResultCommandBase::ShowLoadingCursor(int64_t tableId) {
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr || session->_isLoadingActive) return;
  session->_isLoadingActive = true;
  VantrelGames::AssetLoading::UiLoadingCursor::Show(true);
}

// The flag is tested before the cursor is hidden, so calling this for a table that never showed
// the cursor leaves it alone.
void ResultCommandBase::HideLoadingCursor(int64_t tableId) {
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr || !session->_isLoadingActive) return;
  session->_isLoadingActive = false;
  VantrelGames::AssetLoading::UiLoadingCursor::Show(false);
}

std::string QuestionCommandBase::CurrencyWord(int32_t currencyType) { return currencyType == 1 ? "Chips" : "Rupees"; }

// The separator goes between the second and third texts; the first two are always one line break
// apart. With a minimum of 25 and currency type 1, the last text is filled with "25" and "Chips".
std::string QuestionCommandBase::JoinLines(const std::string& firstLine, const std::string& separator,
                                           double minimumCurrencyToJoin, int32_t currencyType) {
  return firstLine + "\n" + Localization::Get("pool_playagain_msg2") + separator +
         Localization::Format("pool_playagain_msg3", {DefaultNumber(minimumCurrencyToJoin), CurrencyWord(currencyType)});
}

// Each handler holds `self` by shared pointer, because the command is released right after the
// dialog is requested and the player answers later. The handlers capture the helper lambdas by
// value, as this function's locals are gone by then.
void QuestionCommandBase::WirePlayAgainQuestion(UiRummyDialogBox& box, const std::shared_ptr<QuestionCommandBase>& self,
                                                int64_t tableId, float seconds, std::function<void(bool)> answer,
                                                std::function<void(Networking::SocketModelBase&)> onYes) {
  // Finds the session at the moment of the answer instead of keeping a pointer from when the
  // question opened; it gives null once the table is gone.
  const auto session = [self, tableId]() -> Networking::SocketModelBase* {
    return self->mSocketDataModel ? self->mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  };
  // The refusal is sent first and the request to leave the table follows. If the session has gone,
  // the leave request still goes out, with game id 0.
  const auto decline = [self, tableId, answer, session] {
    answer(false);
    const Networking::SocketModelBase* s = session();
    const int64_t gameId = s != nullptr ? s->_gameId : 0;
    if (self->mSigInitiateLeaveTable) self->mSigInitiateLeaveTable->Dispatch(true, std::make_tuple(gameId, tableId));
  };
  // `onYes` changes the session's flags before the acceptance is sent. It is skipped when the
  // session is gone, but the answer is sent either way.
  box.OnYes = [self, tableId, answer, onYes = std::move(onYes), session] {
    if (Networking::SocketModelBase* s = session()) onYes(*s);
    answer(true);
    if (self->mSigChangeGameLogGameState) self->mSigChangeGameLogGameState->Dispatch(tableId, GameLogGameStates::GAME_START_TIMER);
  };
  // Only a press on No is counted in the analytics; closing the box or letting the time run out
  // goes straight to the same refusal.
  box.OnNo = [self, tableId, decline] {
    if (self->mSigSendAnalyticsEvent) self->mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::PlayAgainNo, tableId, std::nullopt);
    decline();
  };
  box.OnClose = decline;
  box.OnTimerUp = decline;
  box.StartTimer(Localization::Get("time_left"), seconds, true);
}

// ---- the result screen ----

void CmdLoadResultsScreen::Execute() {
  const int64_t tableId = *mTableId;
  if (mSigHideUserActionPopup) mSigHideUserActionPopup->Dispatch(tableId);
  if (mSigCloseAddGamePopup) mSigCloseAddGamePopup->Dispatch();
  ShowLoadingCursor(tableId);
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  const std::string name = ResultScreenNames::ResultScreen(VariantOf(tableId), session != nullptr && session->_isTournament);
  const auto callback = *mCallback;
  // The requester still gets its callback here, with an empty handle, so it is not left waiting
  // for a screen. The cursor was already shown above and has to be taken down on this path too.
  if (name.empty() || !mSigLoadAssetFromBundle) {
    VDebug::LogError(fmt::format("Table {0}: no result screen for its game variant", tableId), Mask::Game);
    HideLoadingCursor(tableId);
    if (callback) callback(engine::Handle<UiResultScreenBase>());
    Release();
    return;
  }
  auto self = std::static_pointer_cast<CmdLoadResultsScreen>(shared_from_this());
  std::shared_ptr<ResultScreenParameters> parameters = *mParameters;
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), name, *mParent, true,
                      [self, tableId, parameters, callback](engine::GameObject* node) {
                        // The cursor goes first, before the node is examined, so a failed load
                        // clears it as well.
                        self->HideLoadingCursor(tableId);
                        UiResultScreenBase* screen = node != nullptr ? node->GetComponentInChildren<UiResultScreenBase>(true) : nullptr;
                        if (screen == nullptr) {
                          // Nothing to initialise: the requester hears of it and may ask again later.
                          VDebug::LogError(fmt::format("Table {0}: the result screen did not load", tableId), Mask::Game);
                          if (node != nullptr) engine::Engine::Current().Destroy(node);
                        } else if (parameters) {
                          // The variant is read again when the load finishes and written into the
                          // shared parameters, so the requester's own object changes too. With
                          // null parameters the screen is passed on without Init.
                          parameters->gv = self->VariantOf(tableId);
                          screen->Init(*parameters, tableId);
                        }
                        // The callback runs after Init, so the requester receives a screen that is
                        // already filled in. After a failure `screen` is null and the handle is
                        // empty.
                        if (callback) callback(engine::Handle<UiResultScreenBase>(screen));
                        if (!self->isReleased()) self->Release();
                      });
}

// ---- the last deal ----

void CmdLoadLastDealScreen::Execute() {
  // The record is copied because the load callback needs it after this method has returned.
  const SM_LAST_HAND_HISTORY record = *mRecord;
  const int64_t tableId = record.tableID;
  // A missing list and an empty one count the same: both lead to the notice instead of the screen.
  const bool hasHands = record.finalHands && !record.finalHands->empty();
  if (hasHands) {
    ShowLoadingCursor(tableId);
    const std::string name = ResultScreenNames::LastDealScreen(VariantOf(tableId));
    if (name.empty() || !mSigLoadAssetFromBundle) {
      HideLoadingCursor(tableId);
      Release();
      return;
    }
    auto self = std::static_pointer_cast<CmdLoadLastDealScreen>(shared_from_this());
    Support::LoadScreen(mSigLoadAssetFromBundle.Get(), name, {}, true, [self, record, tableId](engine::GameObject* node) {
      self->HideLoadingCursor(tableId);
      if (node != nullptr) {
        // ILastDealScreen is not an engine component, so it cannot be asked for by type. The loop
        // tests each component with a cast and stops at the first match, so one screen at most is
        // initialised.
        for (engine::Component* component : node->GetComponentsInChildren<engine::Component>(true))
          if (auto* screen = dynamic_cast<ILastDealScreen*>(component)) {
            screen->Init(record);
            break;
          }
      }
      if (!self->isReleased()) self->Release();
    });
    return;
  }
  Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdLoadLastDealScreen");
  if (session == nullptr) {
    Release();
    return;
  }
  const std::string userName = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->userName.value_or("") : "";
  // The player's name is escaped before it goes into the message, so markup characters in a name
  // show as plain text. Without player data the name is empty and the notice still appears.
  const std::string message =
      Localization::Format("no_last_deal_found_message", {VantrelGames::PlaceholderText::EscapeRichText(userName)});
  // The handlers need just this one signal, so they share it instead of holding the whole command.
  auto checkAutoDrop = mSigCheckAutoDrop.Shared();
  Support::RequestTextDialog(mSigLoadDialogBox.Get(), *session, tableId, message, Localization::Get("last_deal_pop_up_header"),
                             RummyDialogBoxType::OKAY, kNoLastDealPriority, RummyDialoBoxActionType::UserAction,
                             [checkAutoDrop, tableId](UiRummyDialogBox& box) {
                               const auto recheck = [checkAutoDrop, tableId] {
                                 if (checkAutoDrop) checkAutoDrop->Dispatch(tableId);
                               };
                               box.OnOkay = recheck;
                               box.OnClose = recheck;
                             });
  Release();
}

// ---- play again ----

void CmdLoadPlayAgain::Execute() {
  // The record is kept in a member because the delay ticks and ShowQuestion use it after Execute
  // has returned.
  mShown = *mRecord;
  mTicks = 0;
  const int32_t total = WholeSeconds(mShown.playAgainTimerValue);
  // The delay is taken out of the player's time: 10000 ms gives 10 s, so 4 s of waiting and a 6 s
  // countdown. With exactly 4 s nothing would remain, so the question opens at once with all 4.
  if (total > mDelayPopUp && mSigTimerRegister) {
    mDelayLeft = mDelayPopUp;
    mCountdown = total - mDelayPopUp;
    // The sequence keeps the command until it releases; the handler only points back at it.
    std::weak_ptr<CmdLoadPlayAgain> weak = std::static_pointer_cast<CmdLoadPlayAgain>(shared_from_this());
    // The handler is stored because the same one has to be given back to unregister the timer.
    mDelayTimer = VantrelGames::Timer::TimerHandler::Bind(this, [weak](float elapsed) {
      if (auto self = weak.lock()) self->OnDelayTick(elapsed);
    });
    mSigTimerRegister->Dispatch(mDelayTimer, 1.0f, true, mDelayPopUp);
    return;
  }
  ShowQuestion(std::max(0, total));
}

void CmdLoadPlayAgain::OnDelayTick(float) {
  // Zero marks the wait as over, so a late tick cannot open the question twice.
  if (mDelayLeft <= 0) return;
  ++mTicks;
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mShown.tableID) : nullptr;
  // The session test must stay on the left: a tick without a session then counts in mTicks but
  // leaves mDelayLeft alone. The question opens only if all four ticks find the table.
  if (session != nullptr && --mDelayLeft == 0) {
    if (mSigTimerUnregister) mSigTimerUnregister->Dispatch(mDelayTimer);
    ShowQuestion(mCountdown);
    return;
  }
  // The repeats ran out while the table was gone: no question, and the command ends.
  if (mTicks >= mDelayPopUp && mDelayLeft > 0) {
    // If one of the four ticks missed the table, mTicks is 4 and mDelayLeft is still 1, which ends
    // the wait here.
    mDelayLeft = 0;
    if (mSigTimerUnregister) mSigTimerUnregister->Dispatch(mDelayTimer);
    if (!isReleased()) Release();
  }
}

// Reached directly from Execute or from the last delay tick. The session is looked up afresh, and
// without one the command ends with no question.
void CmdLoadPlayAgain::ShowQuestion(int32_t countdown) {
  const SM_SHOW_PLAY_AGAIN record = mShown;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdLoadPlayAgain");
  if (session == nullptr) {
    if (!isReleased()) Release();
    return;
  }
  if (mSigSetLocalPlayerStatus) mSigSetLocalPlayerStatus->Dispatch(tableId, PlayerStatus::Active);
  // Set before the dialog is requested and cleared by the Yes handler below.
  session->_isPlaySimilarTablePopupShown = true;
  const std::string currency = CurrencyWord(record.currencyType);
  const std::string firstLine = record.isWinner ? Localization::Format("pool_playagain_msgwinner", {Amount(record.amountWon), currency})
                                                : Localization::Get("pool_playagain_msgloose");
  const std::string message = JoinLines(firstLine, "\n\n", record.minimumCurrencyToJoin, record.currencyType);
  auto self = std::static_pointer_cast<CmdLoadPlayAgain>(shared_from_this());
  Support::RequestTextDialog(
      mSigLoadDialogBox.Get(), *session, tableId, message, Localization::Get("heading_playagain"), RummyDialogBoxType::YES_NO,
      kQuestionPriority, RummyDialoBoxActionType::Server, [self, tableId, countdown](UiRummyDialogBox& box) {
        box.SetBackButton(false);
        WirePlayAgainQuestion(
            box, self, tableId, float(countdown),
            [self, tableId](bool accepted) {
              auto request = std::make_shared<CM_REQUEST_PLAY_AGAIN>();
              request->accepted = accepted;
              if (self->mSigClientRequest) self->mSigClientRequest->Dispatch("", request, tableId);
            },
            [](Networking::SocketModelBase& s) { s._isPlaySimilarTablePopupShown = false; });
      });
  // A refused question sends nothing; the command ends either way.
  if (!isReleased()) Release();
}

// ---- a similar table ----

void CmdLoadPlayAgainSimilarTable::Execute() {
  // Opens without the delay that the pool question uses, so the countdown gets the server's full
  // time in whole seconds.
  const SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE record = *mRecord;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdLoadPlayAgainSimilarTable");
  if (session == nullptr) {
    Release();
    return;
  }
  session->_isPlaySimilarTablePopupShown = true;
  const std::string message = JoinLines(Localization::Get("elimated_msg"), "\n", record.minimumCurrencyToJoin, record.currencyType);
  const int32_t seconds = WholeSeconds(record.playAgainTimerValue);
  auto self = std::static_pointer_cast<CmdLoadPlayAgainSimilarTable>(shared_from_this());
  Support::RequestTextDialog(
      mSigLoadDialogBox.Get(), *session, tableId, message, Localization::Get("heading_playagain"), RummyDialogBoxType::YES_NO,
      kQuestionPriority, RummyDialoBoxActionType::Server, [self, tableId, seconds](UiRummyDialogBox& box) {
        WirePlayAgainQuestion(
            box, self, tableId, float(seconds),
            [self, tableId](bool accepted) {
              auto request = std::make_shared<CM_PLAY_AGAIN_SIMILAR_TABLE>();
              request->accepted = accepted;
              // Yes marks the similar table as selected on the session before this request goes
              // out.
              if (self->mSigClientRequest) self->mSigClientRequest->Dispatch("", request, tableId);
            },
            [](Networking::SocketModelBase& s) { s._isPlaySimilarTableSelected = true; });
      });
  Release();
}

// ---- rejoin ----

void CmdLoadRejoinPopUp::Execute() {
  const SM_PLAYER_REJOIN_POPUP record = *mRecord;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdLoadRejoinPopUp");
  if (session == nullptr) {
    Release();
    return;
  }
  const std::string message = Localization::Format("msg_rejoin", {std::to_string(record.scoreToStart)}) + "\n" +
                              Localization::Format("msg_currentblnc", {Amount(record.currentBalance)}) + "\n" +
                              Localization::Format("msg_amountdeductedmsg", {Amount(record.entryFee)});
  const int32_t seconds = WholeSeconds(double(record.timerValue));
  // The box is wired by hand here because WirePlayAgainQuestion would also leave the table on a
  // refusal.
  auto self = std::static_pointer_cast<CmdLoadRejoinPopUp>(shared_from_this());
  Support::RequestTextDialog(mSigLoadDialogBox.Get(), *session, tableId, message, Localization::Get("header_rejoin"),
                             RummyDialogBoxType::YES_NO, kQuestionPriority, RummyDialoBoxActionType::Server,
                             [self, tableId, seconds](UiRummyDialogBox& box) {
                               // The server decides what follows either answer; the table stays.
                               const auto answer = [self, tableId](bool accepted) {
                                 auto request = std::make_shared<CM_REQUEST_REJOIN_TABLE>();
                                 request->accepted = accepted;
                                 if (self->mSigClientRequest) self->mSigClientRequest->Dispatch("", request, tableId);
                               };
                               box.OnYes = [answer] { answer(true); };
                               box.OnNo = [answer] { answer(false); };
                               box.OnClose = [answer] { answer(false); };
                               box.OnTimerUp = [answer] { answer(false); };
                               box.StartTimer(Localization::Get("time_left"), float(seconds), true);
                             });
  Release();
}

}  // namespace PelorinGames::Rummy
