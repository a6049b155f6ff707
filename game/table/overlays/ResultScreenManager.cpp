/*
 * Follows one table from the first declaration to the results, turning server messages into
 * notices and into a single result screen. Init subscribes the handlers, which drop what belongs
 * to other tables and keep the game, deal, winner and local player's state in fields. Declared
 * hands, final hands and full game states each decide whether the local player should see results,
 * and then meet in ShowResults. That method copies the kept fields into the screen's parameters at
 * the moment of the call, so a handler must update them before it calls. OnDestroy takes back the
 * subscriptions.
 */
#include "game/table/overlays/ResultScreenManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/Notification.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/cardviews/UiTipsToDeclare.h"
#include "game/table/overlays/ResultScreenParameters.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {
constexpr int32_t kNoticePriority = 1;
constexpr int32_t kDeclareNoticeType = 2;
constexpr int32_t kTableMessageType = 0;
// The winner is forgotten this long after a new deal begins (a late result of the last deal still
// names it).
constexpr float kWinnerResetDelay = 1.0f;
// These three names are compared as text with the gameState of a full game state and are also
// passed on to the result screen, so they must match the server's spelling exactly.
constexpr const char* kDeclarationPhase = "DECLARATION_PHASE";
constexpr const char* kGameEndResultScreen = "GAME_END_RESULT_SCREEN";
constexpr const char* kDealEndResultScreen = "DEAL_END_RESULT_SCREEN";
// The table games with more seats than this show the wrong-declaration notice.
constexpr int32_t kMinSeatsForInvalidDeclarationNotice = 2;

// Builds the part the three notices share. The caller adds the button text, the callback and,
// where needed, the parent, and keeps the notification's ID so that Hide can take it down later.
VantrelGames::Notification Notice(const std::string& message, int32_t type) {
  VantrelGames::Notification notification;
  notification.ActionType = VantrelGames::NotificationHideAction::ButtonClick;
  notification.Priority = kNoticePriority;
  notification.Type = type;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.ShowImmediately = true;
  notification.Message = message;
  return notification;
}
}  // namespace

// Subscribes a handler to the signal bound under type S and stores the matching removal for
// OnDestroy. If there are no bindings, or S is not bound, it returns quietly and that message is
// simply never handled.
template <class S, class F>
void ResultScreenManager::Listen(F handler) {
  const VantrelGames::IOC::BindingTable* bindings = VantrelGames::IOC::InjectBindings::CurrentBindings();
  // The empty iterator only fills the type when there is no table. The next line tests the null
  // pointer first, so that iterator is never compared.
  const auto bound = bindings != nullptr ? bindings->find(typeid(S)) : decltype(bindings->end()){};
  if (bindings == nullptr || bound == bindings->end()) return;
  // The cast has no runtime check. It relies on each signal being bound under its own type.
  std::shared_ptr<S> signal = std::static_pointer_cast<S>(bound->second);
  const auto listener = S::Listener::Bind(this, std::move(handler));
  signal->AddListener(listener);
  // The remover holds the signal weakly, so this manager doesn't keep a signal alive, and removal
  // is skipped if the signal has gone first.
  std::weak_ptr<S> weak = signal;
  mRemovers.push_back([weak, listener] {
    if (std::shared_ptr<S> alive = weak.lock()) alive->RemoveListener(listener);
  });
}

// May be called again. The table, node, seat and variant are then replaced, but the handlers are
// not added a second time. They compare with mTableId when a message arrives, so they follow the
// new table by themselves.
void ResultScreenManager::Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer) {
  mTableId = tableId;
  mTableNode = tableNode;
  mLocalPlayer = localPlayer;
  const Networking::SocketModelBase* session = Session();
  // The variant comes from the session's table detail, except in tournaments or when the detail is
  // absent, where the stored game start data is asked instead. If neither has it, mGameVariant
  // keeps its value until a table update brings one.
  if (session != nullptr && session->_TableDetail && !session->_isTournament) {
    mGameVariant = static_cast<GameVariant>(session->_TableDetail->gameVariant);
  } else if (mGameDataModel) {
    const auto start = mGameDataModel->gameStartData.find(tableId);
    if (start != mGameDataModel->gameStartData.end()) mGameVariant = start->second.gameVariant;
  }
  if (mListening) return;
  mListening = true;
  const auto own = [this](int64_t t) { return t == mTableId; };
  Listen<Networking::SigAllDeclare>([this, own](const SM_ALL_DECLARE& r) { if (own(r.tableID)) OnAllDeclare(r); });
  // The table id is the third value of the tuple here, so the handler checks it itself instead of
  // using the shared filter.
  Listen<SigShowDeclarationNotification>([this](const std::string& name, std::tuple<int64_t, int64_t, int64_t> times) {
    OnShowDeclarationNotification(name, times);
  });
  Listen<Networking::SigDeclaredPlayerHandCombined>([this, own](const SM_DECLARED_PLAYER_HAND_COMBINED& r) {
    if (own(r.tableID)) LoadDeclaredHands(r);
  });
  Listen<Networking::SigPlayerFinalHandCombined>([this, own](const SM_PLAYER_FINAL_HAND_COMBINED& r) {
    if (own(r.tableID)) LoadFinalHands(r);
  });
  Listen<Networking::SigViewResultsTimeRemaining>([this, own](const SM_VIEW_RESULTS_TIME_REMAINING& r) {
    if (!own(r.tableID)) return;
    if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::GAME_END_RESULT_SCREEN);
    HideWaitNotice();
  });
  Listen<Networking::SigNextHandTimerBegin>([this, own](const SM_NEXT_HAND_TIMER_BEGIN& r) {
    if (!own(r.tableID)) return;
    if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::DEAL_END_RESULT_SCREEN);
    if (Networking::SocketModelBase* s = Session()) s->_HandId = 0;
    HideWaitNotice();
  });
  Listen<Networking::SigPlayerOnLastGame>([this, own](const SM_PLAYER_ON_LAST_GAME& r) {
    if (own(r.tableID) && r.userId == LocalId()) mHasPlayerOptedForLastGame = r.flag;
  });
  // Winner ids are compared and kept as 64-bit values.
  Listen<Networking::SigPlayerWinsGame>([this, own](const SM_PLAYER_WINS_GAME& r) { if (own(r.tableID)) SetWinner(int64_t(r.winner)); });
  Listen<SigShowWaitForAllPlayersToDeclareNotif>([this, own](int64_t t) { if (own(t)) ShowPleaseWaitForAllPlayersToDeclareNotification(); });
  Listen<Networking::SigPlayerLoseHand>([this, own](const SM_PLAYER_LOSES_HAND& r) { if (own(r.tableID)) OnInvalidDeclaration(r); });
  // Closing the tips brings the wrong-declaration notice back while the flag stands. A new deal or
  // a new game clears the flag, and a player status message sets it afresh.
  Listen<SigTipsToDeclareCloseClick>([this, own](int64_t t) {
    if (own(t) && mHasMyPlayerMadeInvalidDeclaration) ShowInvalidDeclarationNotice();
  });
  Listen<SigShowInvalidDeclarationMessage>([this, own](int64_t t) {
    if (own(t) && mHasMyPlayerMadeInvalidDeclaration) ShowInvalidDeclarationNotice();
  });
  Listen<Networking::SigFullGameState>([this, own](const SM_FULL_GAME_STATE& r) { if (own(r.tableID)) LoadFullGameState(r); });
  Listen<Networking::SigBeginNewGame>([this, own](const SM_BEGIN_NEW_GAME& r) { if (own(r.tableID)) OnBeginNewGame(r); });
  Listen<Networking::SigBeginNewDeal>([this, own](const SM_BEGIN_NEW_DEAL& r) { if (own(r.tableID)) OnBeginNewDeal(r); });
  // ShowResults dispatches this same signal, so the manager hears its own request. The declaration
  // notices therefore go when a screen is asked for, not when it has arrived.
  Listen<SigLoadResultsScreen>([this, own](Node, std::shared_ptr<ResultScreenParameters>,
                                           engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t t) {
    if (own(t)) OnResultScreenLoaded(t);
  });
  Listen<Networking::SigPlayerDropped>([this, own](const SM_PLAYER_DROPPED& r) {
    if (own(r.tableID) && r.userId == LocalId()) mIsMyPlayerDroppedFromTheGame = true;
  });
  Listen<Networking::SigPlayerAway>([this, own](const SM_PLAYER_AWAY& r) { if (own(r.tableID)) UpdatePlayerAwayStatus(r); });
  Listen<Networking::SigUpdatePlayerStatus>([this, own](const SM_UPDATE_PLAYER_STATUS& r) {
    if (own(r.tableID)) OnUpdatePlayerStatus(r);
  });
  Listen<Networking::SigUpdateTable>([this, own](const SM_UPDATE_TABLE& r) { if (own(r.tableID)) OnUpdateTableInfo(r); });
  Listen<Networking::SigShowTossInProgress>([this, own](const SM_SHOW_TOSS_IN_PROGRESS& r) { if (own(r.tableID)) mGameId = r.gameId; });
  // The time is kept because LoadFullGameState sends it again for a player who has won the round.
  // That dispatch comes back here and stores the same value.
  Listen<Networking::SigTournamentNextRoundStartTime>([this, own](const SM_TOURNAMENT_NEXT_ROUND_START_TIME& r) {
    if (own(r.tableID)) tournamentNextRoundStartsInTime = r.nextRoundStartsIn;
  });
  // With the handle empty, the next result loads a new screen instead of refreshing the closed
  // one.
  Listen<SigResultScreenClosed>([this, own](int64_t t) {
    if (own(t)) mResultScreen.Reset();
  });
  Listen<Networking::SigTournamentInfo>([this, own](const SM_TOURNAMENT_INFO& r) { if (own(r.tableID)) mCurrentRound = r.currentRound; });
}

// The best-hand listener is added outside Listen and has no entry in mRemovers, so it is removed
// separately. Clearing mListening lets a later Init subscribe again.
void ResultScreenManager::OnDestroy() {
  for (const auto& remove : mRemovers) remove();
  mRemovers.clear();
  if (mListeningForBestHand && mSigBestHand)
    mSigBestHand->RemoveListener(Networking::SigBestHand::Listener(this, &ResultScreenManager::OnBestHand));
  mListeningForBestHand = false;
  mListening = false;
  BaseBehaviour::OnDestroy();
}

// Looked up on each call and not cached. It is null without the model or without a session for
// this table, so each caller tests the result.
Networking::SocketModelBase* ResultScreenManager::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// Gives 0 until the player's data is there.
int64_t ResultScreenManager::LocalId() const {
  return mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
}

// A missing seat counts as Waiting, which makes LoadDeclaredHands and LoadFinalHands ignore their
// messages.
PlayerStatus ResultScreenManager::LocalSeatStatus() const {
  const UiPlayer* seat = mLocalPlayer.Get();
  return seat != nullptr ? seat->mPlayerStatus() : PlayerStatus::Waiting;
}

// An empty id means that the notice has not been shown, and nothing is sent. The id is not cleared
// here, so hiding the same notice twice sends the signal twice.
void ResultScreenManager::Hide(const std::string& noticeId) {
  if (!noticeId.empty() && mSigHideNotification) mSigHideNotification->Dispatch(noticeId, mTableId);
}

// Writes the winner both here and in the session, so the two stay equal. Change the winner through
// this method only. The value 0 stands for no winner yet.
void ResultScreenManager::SetWinner(int64_t winner) {
  mWinnerID = winner;
  if (Networking::SocketModelBase* session = Session()) session->_WinnerID = winner;
}

// ---- what the server tells of the game, the deal and the local player ----

void ResultScreenManager::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  mGameId = record.gameId;
  mNumOfConsecutiveMissedTurnsAllowed = 0;
  mIsMyPlayerDroppedFromTheGame = false;
  mIsMyPlayerDroppedByMissingConsecutiveTurns = false;
  mIsMyPlayerAway = false;
  mHasMyPlayerMadeInvalidDeclaration = false;
  // With these ids empty, Hide does nothing for the two notices until new ones have been shown in
  // this game.
  mInvalidDeclarationNotificationId.clear();
  mDeclareNoticeId.clear();
  SetWinner(0);
  mIsWinnerSoundPlayedOnce = false;
}

void ResultScreenManager::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  mCurrentDeal = record.currentDeal;
  mJokerCardId = record.joker;
  // Until the delay has passed, mWinnerID still holds the last deal's winner, while the sound and
  // wrong-declaration flags below are reset at once.
  GameExtensions::Invoke(this, kWinnerResetDelay, [this] { SetWinner(0); });
  mIsWinnerSoundPlayedOnce = false;
  mHasMyPlayerMadeInvalidDeclaration = false;
}

void ResultScreenManager::OnUpdateTableInfo(const SM_UPDATE_TABLE& record) {
  mIsBestDeclareEnabled = record.bestDeclareEnabled;
  // Replaces the variant that Init found; results shown from now on carry this one.
  mGameVariant = static_cast<GameVariant>(record.gameVariant);
}

void ResultScreenManager::OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record) {
  if (record.userId != LocalId()) return;
  mIsMyPlayerDroppedFromTheGame = record.dropped;
  // Must be set before ApplyMissedTurnRule runs, since the rule reads it when the table has no
  // missed-turn limit.
  mIsMyPlayerAway = record.isPlayerAway;
  mHasPlayerOptedForLastGame = record.lastGameSelected;
  if (Networking::SocketModelBase* session = Session()) session->_isLastGameSelected = record.lastGameSelected;
  mHasMyPlayerMadeInvalidDeclaration = record.isDroppedOnBadDeclare;
  ApplyMissedTurnRule(record.dropOnMissedTurns, record.consecutiveTurnsMissedCount);
}

void ResultScreenManager::UpdatePlayerAwayStatus(const SM_PLAYER_AWAY& record) {
  if (record.userId != LocalId()) return;
  mIsMyPlayerAway = record.isAway;
  ApplyMissedTurnRule(record.dropOnMissedTurns, record.consecutiveTurnsMissedCount);
}

// With a limit, the player counts as dropped when the missed turns equal it: limit 3 and count 3
// gives allowed 3 and dropped, count 2 gives allowed 3 and not dropped. Without a limit, an away
// player's own count is used: limit 0 and count 2 gives allowed 2 and dropped. A present player
// without a limit gets 0 and not dropped.
void ResultScreenManager::ApplyMissedTurnRule(int32_t dropOnMissedTurns, int32_t consecutiveTurnsMissedCount) {
  if (dropOnMissedTurns > 0) {
    mNumOfConsecutiveMissedTurnsAllowed = dropOnMissedTurns;
    mIsMyPlayerDroppedByMissingConsecutiveTurns = consecutiveTurnsMissedCount == dropOnMissedTurns;
  } else if (mIsMyPlayerAway) {
    mNumOfConsecutiveMissedTurnsAllowed = consecutiveTurnsMissedCount;
    mIsMyPlayerDroppedByMissingConsecutiveTurns = consecutiveTurnsMissedCount > 0;
  } else {
    mNumOfConsecutiveMissedTurnsAllowed = 0;
    mIsMyPlayerDroppedByMissingConsecutiveTurns = false;
  }
}

// ---- the declaration notice ----

void ResultScreenManager::OnAllDeclare(const SM_ALL_DECLARE& record) {
  // Recorded before the checks below, so the winner is known even when the local player declared
  // or has no seat and no notice follows.
  SetWinner(record.userId);
  if (record.userId == LocalId() || !mLocalPlayer) return;
  const PlayerStatus status = LocalSeatStatus();
  // Only a seat that is Active or Away is asked to declare.
  if (status != PlayerStatus::Active && status != PlayerStatus::Away) return;
  std::string name = mPlayerModel ? mPlayerModel->GetPlayerName(mTableId, record.userId) : std::string();
  // The id stands in for an unknown name because ShowDeclarationNotice takes an empty name to mean
  // the local player's own finish.
  if (name.empty()) name = std::to_string(record.userId);
  // The message gives one time, used both as the time left and as the total, so the seat's timer
  // starts full.
  ShowDeclarationNotice(name, record.timeLeft, record.timeLeft);
}

void ResultScreenManager::OnShowDeclarationNotification(const std::string& name,
                                                        std::tuple<int64_t, int64_t, int64_t> times) {
  const auto [timeLeft, totalTime, tableId] = times;
  if (tableId != mTableId) return;
  ShowDeclarationNotice(name, timeLeft, totalTime);
}

// An empty name chooses the text for the local player's own finish, any other name the text for an
// opponent's. The choice is kept in mDeclarationByOtherPlayer, which the Declare button later
// passes on.
void ResultScreenManager::ShowDeclarationNotice(const std::string& name, int64_t timeLeft, int64_t totalTime) {
  mDeclarationByOtherPlayer = !name.empty();
  if (mSigPlayStep) mSigPlayStep->Dispatch(mDeclarationByOtherPlayer ? FTUEStep::DeclareOpp : FTUEStep::DeclareYou, Node());
  std::string text;
  if (!mDeclarationByOtherPlayer) {
    text = Localization::Get("group_and_declare_message");
  } else {
    const bool old = mGameDataModel && mGameDataModel->DesignType == DesignType::Old;
    // The name is a value of the text, never part of its format; the rich design's label reads
    // markup, so the name's own is escaped.
    text = Localization::Format(old ? "group_and_declare_message_with_userId" : "rich_group_and_declare_message_with_userId",
                                {old ? name : VantrelGames::PlaceholderText::EscapeRichText(name)});
  }
  // The integer division drops the remainder before the conversion to float: 29999 becomes 29, and
  // a value under 1000 becomes 0.
  if (mLocalPlayer) mLocalPlayer->OnDeclareExtraTime(float(timeLeft / 1000), float(totalTime / 1000));

  VantrelGames::Notification notification = Notice(text, kDeclareNoticeType);
  notification.ButtonText = Localization::Get("declare_button_text");
  // The button and timer callbacks can outlive this manager. They hold a handle and test it, where
  // a plain pointer would dangle.
  const engine::Handle<ResultScreenManager> self(this);
  notification.ButtonCallback = [self] {
    if (self) self->OnDeclareBtnClicked();
  };
  notification.Parent = gameObject();
  mDeclareNoticeId = notification.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);

  // Replaces the callback set for an earlier notice. It reads mDeclareNoticeId when the timer
  // ends, so it hides the notice last shown at that time, and it acts only for the local player's
  // seat.
  if (mLocalPlayer)
    mLocalPlayer->OnTimerEndCallback = [self](UiPlayer* seat) {
      ResultScreenManager* manager = self.Get();
      if (manager == nullptr || seat == nullptr || !seat->IsLocalPlayer()) return;
      manager->Hide(manager->mDeclareNoticeId);
    };
}

void ResultScreenManager::OnDeclareBtnClicked() {
  VDebug::Log("group_and_declare_message: OnDeclareBtnClicked", Mask::Game, VantrelGames::Priority::Low);
  // Sends only the table and whose finish caused the notice; gathering and sending the cards is
  // left to the signal's listeners.
  if (mSigCardArrangementDeclared) mSigCardArrangementDeclared->Dispatch(mTableId, mDeclarationByOtherPlayer);
}

// ---- the wrong declaration and the tips ----

void ResultScreenManager::OnInvalidDeclaration(const SM_PLAYER_LOSES_HAND& record) {
  if (record.userId != LocalId()) return;
  // Set before the notice is shown and kept afterwards, because the two signals that bring the
  // notice back test it.
  mHasMyPlayerMadeInvalidDeclaration = true;
  ShowInvalidDeclarationNotice();
  // Sent even at tables where the notice is withheld, since the seat check sits inside
  // ShowInvalidDeclarationNotice.
  if (mSigUploadDeviceLogs) mSigUploadDeviceLogs->Dispatch(VantrelGames::TextTable{}, std::string(), {});
}

void ResultScreenManager::ShowInvalidDeclarationNotice() {
  const Networking::SocketModelBase* session = Session();
  // At a table of 2 seats nothing is shown, at one of 3 or more the notice appears. A missing
  // session or table detail also means no notice.
  if (session == nullptr || !session->_TableDetail || session->_TableDetail->numSeats <= kMinSeatsForInvalidDeclarationNotice)
    return;
  VantrelGames::Notification notification = Notice(Localization::Get("invalid_declaration_message"), kTableMessageType);
  notification.ButtonText = Localization::Get("know_more_button_text");
  notification.IsLinkButton = true;
  const engine::Handle<ResultScreenManager> self(this);
  notification.ButtonCallback = [self] {
    if (self) self->OnKnowMoreButtonClick();
  };
  notification.Parent = gameObject();
  mInvalidDeclarationNotificationId = notification.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);
}

void ResultScreenManager::OnKnowMoreButtonClick() {
  // One listener, however often the link is tapped: each would open a tips panel of its own.
  if (!mListeningForBestHand && mSigBestHand) {
    mSigBestHand->AddListener(Networking::SigBestHand::Listener(this, &ResultScreenManager::OnBestHand));
    // Cleared when OnBestHand accepts an answer or when the manager is destroyed. Until then
    // further taps send the request again but add no listener.
    mListeningForBestHand = true;
  }
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::WrongDeclareOpen, mTableId, std::nullopt);
  if (mSigClientRequest) mSigClientRequest->Dispatch("p105", std::make_shared<CM_SHOW_BEST_HAND>(), mTableId);
}

void ResultScreenManager::OnBestHand(SM_BEST_HAND record) {
  if (record.tableID != mTableId) return;
  const Networking::SocketModelBase* session = Session();
  // An answer outside the running state is dropped before the removal below, so the listener stays
  // for a later answer.
  if (session == nullptr || session->_GameStateEnum != GameStateEnum::RUNNING) return;
  // The removal builds its listener from the same object and method as the AddListener call, so
  // the two must be changed together. The flag is cleared with it, and the next tap can listen
  // again.
  if (mSigBestHand) mSigBestHand->RemoveListener(Networking::SigBestHand::Listener(this, &ResultScreenManager::OnBestHand));
  mListeningForBestHand = false;
  if (!mSigLoadAssetFromBundle) return;
  const engine::Handle<ResultScreenManager> self(this);
  const int64_t tableId = mTableId;
  // Copied now because the asset may arrive later, when a new deal could already have replaced
  // mJokerCardId. The panel then still shows the joker that belongs to this hand.
  const int32_t joker = mJokerCardId;
  mSigLoadAssetFromBundle->Dispatch(kTipsToDeclareAsset, mTableNode, true, 1,
                                    engine::Delegate<void(engine::GameObject*)>::Bind(
                                        this, [record, tableId, joker](engine::GameObject* node) {
                                          // The load may deliver no node, and the node may hold no
                                          // tips component. In both cases no panel is set up.
                                          if (node == nullptr) return;
                                          if (auto* tips = node->GetComponentInChildren<UiTipsToDeclare>(true))
                                            tips->Init(record, tableId, joker);
                                        }));
}

// ---- waiting for the others ----

void ResultScreenManager::ShowPleaseWaitForAllPlayersToDeclareNotification() {
  VantrelGames::Notification notification = Notice(Localization::Get("view_result_screen_message"), kTableMessageType);
  notification.ButtonText = Localization::Get("click_here_button_text");
  notification.IsLinkButton = true;
  notification.ButtonTextColorIndex = 0;
  const engine::Handle<ResultScreenManager> self(this);
  notification.ButtonCallback = [self] {
    if (self) self->OnClickHereButtonClick();
  };
  // Kept so that the notice can be taken down by its own link, by the two timer messages, or
  // before a full game state shows it again.
  mPleaseWaitForAllPlayersToDeclareNotif = notification.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);
}

void ResultScreenManager::OnClickHereButtonClick() {
  HideWaitNotice();
  if (mSigClientRequest)
    mSigClientRequest->Dispatch("p109", std::make_shared<CM_GET_DECLARED_PLAYER_HAND_COMBINED>(), mTableId);
}

void ResultScreenManager::HideWaitNotice() { Hide(mPleaseWaitForAllPlayersToDeclareNotif); }

// ---- results ----

bool ResultScreenManager::IsLocalHandAmong(const std::vector<SM_PLAYER_FINAL_HAND>& hands) const {
  // Read once before the loop, so all hands are compared with the same id.
  const int64_t local = LocalId();
  for (const SM_PLAYER_FINAL_HAND& hand : hands)
    if (hand.userId == local) return true;
  return false;
}

void ResultScreenManager::PlayWinnerSoundOnce() {
  if (mIsWinnerSoundPlayedOnce) return;
  const UiPlayer* seat = mLocalPlayer.Get();
  // An unknown winner or another player's win returns without setting the flag, so a later call in
  // the same deal can still play the sound.
  if (seat == nullptr || mWinnerID == 0 || mWinnerID != seat->UserId()) return;
  const Networking::SocketModelBase* session = Session();
  if (session != nullptr && session->_isActiveTable)
    VantrelGames::Audio::AudioController::Play(kWinnerSound, false, "SFX", 1, 1, 0);
  // Set even when the table isn't the active one and nothing was played. A later result of this
  // deal then stays silent after the player switches to this table.
  mIsWinnerSoundPlayedOnce = true;
}

void ResultScreenManager::LoadDeclaredHands(const SM_DECLARED_PLAYER_HAND_COMBINED& record) {
  const Networking::SocketModelBase* session = Session();
  if (LocalSeatStatus() == PlayerStatus::Waiting) return;
  // Once a result state is reached, declared hands that come late are ignored, as they would
  // replace the final results on the open screen.
  if (session != nullptr && (session->_GameStateEnum == GameStateEnum::DEAL_END_RESULT_SCREEN ||
                             session->_GameStateEnum == GameStateEnum::GAME_END_RESULT_SCREEN))
    return;
  PlayWinnerSoundOnce();
  // A message without hands still opens the screen, with an empty list. The last argument is false
  // because these are not final results, so they don't ask for the last-game line.
  ShowResults(record.finalHands.value_or(std::vector<SM_PLAYER_FINAL_HAND>{}), record.timeLeft, kDeclarationPhase,
              record.isHalfScoreApplicable, false);
}

void ResultScreenManager::LoadFinalHands(const SM_PLAYER_FINAL_HAND_COMBINED& record) {
  if (LocalSeatStatus() == PlayerStatus::Waiting) return;
  const std::vector<SM_PLAYER_FINAL_HAND> hands = record.finalHands.value_or(std::vector<SM_PLAYER_FINAL_HAND>{});
  // A player who has no hand in the final list took no part in this result, so neither the state
  // nor the screen changes.
  if (!IsLocalHandAmong(hands)) return;
  PlayWinnerSoundOnce();
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::DEAL_END_RESULT_SCREEN);
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::RESULT_SCREEN);
  // This path passes no time left, unlike the declared hands and the full state.
  ShowResults(hands, std::nullopt, kGameEndResultScreen, record.isHalfScoreApplicable, true);
}

// Rebuilds the phase from one message. In a result phase without a hand of the local player only
// the countdown is passed on. In the declaration phase her own declared hand decides between the
// wait notice and the screen. In a result phase with her hand the final results are shown.
void ResultScreenManager::LoadFullGameState(const SM_FULL_GAME_STATE& record) {
  const std::string state = record.gameState.value_or("");
  const std::vector<SM_PLAYER_FINAL_HAND> finalHands = record.finalHands.value_or(std::vector<SM_PLAYER_FINAL_HAND>{});
  const bool resultPhase = state == kGameEndResultScreen || state == kDealEndResultScreen;
  const bool localInFinal = IsLocalHandAmong(finalHands);
  // Returns before the game id, deal and joker are taken over, so a player outside this result
  // keeps the earlier values.
  if (!localInFinal && resultPhase) {
    if (mSigNextGameTimeLeftInFullGameState) mSigNextGameTimeLeftInFullGameState->Dispatch(std::make_tuple(record.timeLeft, mTableId), state);
    return;
  }
  mGameId = record.gameId;
  mCurrentDeal = record.currentDeal;
  mJokerCardId = record.joker;
  if (state != kDeclarationPhase && !localInFinal) return;
  if (state == kDeclarationPhase) {
    // Fills in the winner only when none is known, and only if a card lies in the finish slot. A
    // winner already told by another message is kept.
    if (mWinnerID == 0 && record.isCardInFinishSlot) SetWinner(record.gameDeclaringPlayerId);
    const std::vector<SM_PLAYER_FINAL_HAND> declared = record.declaredPlayerHand.value_or(std::vector<SM_PLAYER_FINAL_HAND>{});
    // Points into the local list declared, so it is valid only inside this block.
    const SM_PLAYER_FINAL_HAND* mine = nullptr;
    for (const SM_PLAYER_FINAL_HAND& hand : declared)
      if (hand.userId == LocalId()) mine = &hand;
    if (mine == nullptr) {
      VDebug::Log("Something went wrong: declaredPlayerHand for my player is null", Mask::Game);
      return;
    }
    const bool declaredHand = mine->hasDeclared;
    const bool out = mine->isDropped || mine->isDroppedOnBadDeclare;
    // Declared and not out, with no screen open or loading, gives the wait notice. The same player
    // with a screen open gets it refreshed instead. A player who is out sees the hands whether or
    // not she declared. One who is neither gets no screen, as she still has to declare.
    if (declaredHand && !out && !mResultScreen && !mResultScreenLoading) {
      // She has declared and waits for the others: as after her declaration, the table keeps her
      // declared groups under the wait notice, whose link brings the declared hands' screen.
      HideWaitNotice();
      ShowPleaseWaitForAllPlayersToDeclareNotification();
    } else if (declaredHand || out) {
      PlayWinnerSoundOnce();
      ShowResults(declared, record.timeLeft, state, record.isHalfScoreApplicable, false);
    }
    // Looks only at whether she declared: a dropped player without a declaration is logged as
    // ALL_PLAYERS_DECLARATION, although the screen was shown to her.
    if (mSigChangeGameLogGameState)
      mSigChangeGameLogGameState->Dispatch(mTableId, declaredHand ? GameLogGameStates::WAITING_FOR_OTHERS_TO_DECLARE
                                                                  : GameLogGameStates::ALL_PLAYERS_DECLARATION);
    return;
  }
  if (resultPhase) {
    // Takes the first of the deal's winners, and only when none is known. It must come before the
    // sound and the results, which both read mWinnerID.
    if (mWinnerID == 0 && record.dealWinners && !record.dealWinners->empty()) SetWinner(record.dealWinners->front());
    PlayWinnerSoundOnce();
    ShowResults(finalHands, record.timeLeft, state, record.isHalfScoreApplicable, true);
    if (mSigNextGameTimeLeftInFullGameState) mSigNextGameTimeLeftInFullGameState->Dispatch(std::make_tuple(record.timeLeft, mTableId), state);
    const Networking::SocketModelBase* session = Session();
    if (session != nullptr && session->_isTournament && session->_tournamentStatus == TournamentStatus::ROUND_WON &&
        mSigTournamentNextRoundStartTime) {
      SM_TOURNAMENT_NEXT_ROUND_START_TIME next;
      next.tableID = mTableId;
      next.nextRoundStartsIn = tournamentNextRoundStartsInTime;
      mSigTournamentNextRoundStartTime->Dispatch(next);
    }
    return;
  }
  // Reached only when the state is neither the declaration nor a result phase but the local
  // player's hand is among the final hands. The next win may then sound again.
  mIsWinnerSoundPlayedOnce = false;
}

// Takes one of three ways: an open screen is refreshed, a loading one has the result queued, and
// otherwise a load is started. The parameters are filled before the choice, so each way shows the
// same data.
void ResultScreenManager::ShowResults(const std::vector<SM_PLAYER_FINAL_HAND>& hands, std::optional<int64_t> timeLeft,
                                      const std::string& gameState, bool halfScore, bool finalResults) {
  auto parameters = std::make_shared<ResultScreenParameters>();
  parameters->SM_PLAYER_FINAL_HANDs = hands;
  parameters->GameId = std::to_string(mGameId);
  parameters->JokerId = mJokerCardId;
  parameters->TimeLeft = timeLeft;
  parameters->HasPlayerOptedForLastGame = mHasPlayerOptedForLastGame;
  parameters->WinnerId = mWinnerID;
  parameters->IsPlayerDroppedFromTheGame = mIsMyPlayerDroppedFromTheGame;
  parameters->IsPlayerDroppedByMissingConsecutiveTurn = mIsMyPlayerDroppedByMissingConsecutiveTurns;
  parameters->IsPlayerAway = mIsMyPlayerAway;
  parameters->GameState = gameState;
  parameters->CurrentDeal = mCurrentDeal;
  parameters->NumOfConsecutiveMissedTurnsAllowed = mNumOfConsecutiveMissedTurnsAllowed;
  parameters->IsHalfScoreApplicable = halfScore;
  parameters->IsBestDeclareEnabled = mIsBestDeclareEnabled;
  parameters->CurrentRound = mCurrentRound;
  parameters->gv = mGameVariant;

  if (mResultScreen) {
    if (mSigResultScreenInit) mSigResultScreenInit->Dispatch(parameters, mTableId);
    return;
  }
  // The screen is on its way: the latest result waits for it (a second load would open a second
  // screen over the first).
  if (mResultScreenLoading) {
    mPendingParameters = parameters;
    // Stays true once a final result has waited. If a final result and then a declared-hands
    // result arrive during the load, the later hands are shown but the last-game line is still
    // due.
    mPendingFinalResults = mPendingFinalResults || finalResults;
    return;
  }
  // Leaves the loading flag unset when there is no signal to send, so later results aren't queued
  // behind a load that never began.
  if (!mSigLoadResultsScreen) return;
  // Set before the dispatch because the loader may answer inside it. Set afterwards, it would undo
  // the reset in OnScreenArrived and each later result would wait for good.
  mResultScreenLoading = true;
  const engine::Handle<ResultScreenManager> self(this);
  mSigLoadResultsScreen->Dispatch(mTableNode, parameters,
                                  engine::Delegate<void(engine::Handle<UiResultScreenBase>)>::Bind(
                                      this, [self, finalResults](engine::Handle<UiResultScreenBase> screen) {
                                        ResultScreenManager* manager = self.Get();
                                        if (manager == nullptr) return;
                                        // Stored before OnScreenArrived runs, so a result that
                                        // comes during its dispatches finds the open screen and
                                        // refreshes it.
                                        manager->mResultScreen = screen;
                                        manager->OnScreenArrived(bool(screen), finalResults);
                                      }),
                                  mTableId);
}

void ResultScreenManager::OnScreenArrived(bool found, bool finalResults) {
  mResultScreenLoading = false;
  // The waiting result is moved out and the fields are reset before anything is dispatched, so a
  // new result arriving meanwhile can't be mixed with the old one.
  std::shared_ptr<ResultScreenParameters> pending = std::move(mPendingParameters);
  const bool pendingFinal = mPendingFinalResults;
  mPendingParameters.reset();
  mPendingFinalResults = false;
  // The waiting result is dropped with the failed load. As the loading flag is already cleared,
  // the next result tries a fresh load.
  if (!found) {
    VDebug::LogError(fmt::format("Table {0}: the result screen did not load", mTableId), Mask::Game);
    return;
  }
  // The screen was loaded with the first result's parameters; the newer ones that waited replace
  // them now.
  if (pending && mSigResultScreenInit) mSigResultScreenInit->Dispatch(pending, mTableId);
  // The line is due if either the loading result or a waiting one was final: a final result
  // followed by a waiting declared-hands result still gives true. The player's last-game choice is
  // read now, so a change during the load counts.
  const bool lastGameLine = pending ? pendingFinal || finalResults : finalResults;
  if (lastGameLine && mHasPlayerOptedForLastGame && mSigShowLastGameMessageAtBottom)
    mSigShowLastGameMessageAtBottom->Dispatch(mTableId);
}

void ResultScreenManager::OnResultScreenLoaded(int64_t) {
  // The wait notice is not touched here, since its own link and the timer messages hide it.
  Hide(mInvalidDeclarationNotificationId);
  Hide(mDeclareNoticeId);
}

}  // namespace PelorinGames::Rummy
