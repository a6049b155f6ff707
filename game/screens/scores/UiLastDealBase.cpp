/*
 * Each variant's Init writes the header numbers it wants and then calls the base Init, which
 * stores the ids, places the panel, sets the joker card and builds the rows. Rows come from the
 * variant's GetUiPlayerFinalHand and are filled by one initialiser shared by all panels, with the
 * plain name as fallback. The hide signals are compared with the table id that the base Init
 * stored. Listeners are attached at start and removed at destruction.
 */
#include "game/screens/scores/UiLastDealBase.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/AnalyticEvent.h"
#include "game/table/GameExtensions.h"
#include "game/table/cardviews/UiCardNonInteractive.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {

// A function-local static is built on first use, so an initialiser can be installed from any
// start-up code without depending on initialisation order. It is empty until then.
UiLastDealBase::RowInitialiser& Initialiser() {
  static UiLastDealBase::RowInitialiser initialiser;
  return initialiser;
}

// Accepts null, so a template may leave out any of the header elements.
void SetShown(UiItem* item, bool shown) {
  if (item != nullptr) item->gameObject()->SetActive(shown);
}

}  // namespace

// Replaces the initialiser installed before; rows already built are not touched. An empty function
// brings back rows that show only the name.
void UiLastDealBase::SetRowInitialiser(RowInitialiser initialiser) { Initialiser() = std::move(initialiser); }

void UiLastDealBase::OnStart() {
  UiMenu::OnStart();
  Listen(true);
}

void UiLastDealBase::OnDestroy() {
  Listen(false);
  UiMenu::OnDestroy();
}

// The flag keeps the click handler from being added twice, which would report one close more than
// once.
void UiLastDealBase::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  mSigOnGameQuit.Listen(add, SigOnGameQuit::Listener(this, &UiLastDealBase::OnGameQuit, "OnGameQuit"));
  mSigHideUserActionPopup.Listen(add, SigHideUserActionPopup::Listener(this, &UiLastDealBase::OnHideUserActionPopup, "OnHideUserActionPopup"));
  if (UiItem* back = _BackBtn.Get()) {
    // Built afresh on each call, so it must name the same object and method both times for Remove
    // to match what Add stored.
    const VantrelGames::CGClickEvent::Handler click(this, &UiLastDealBase::OnBackClicked, "OnBackClicked");
    if (add)
      back->_OnClick.Add(click);
    else
      back->_OnClick.Remove(click);
  }
}

// Null when the model is absent or holds no session for the table, so callers check the result
// before using it.
const Networking::SocketModelBase* UiLastDealBase::Session(int64_t tableId) const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
}

// An unknown session or one without table details counts as no tournament.
bool UiLastDealBase::IsTournament(int64_t tableId) const {
  const Networking::SocketModelBase* session = Session(tableId);
  return session != nullptr && session->_TableDetail && session->_TableDetail->isTournament;
}

std::optional<int32_t> UiLastDealBase::TournamentRound(int64_t tableId) const {
  if (!IsTournament(tableId)) return std::nullopt;
  const Networking::SocketModelBase* session = Session(tableId);
  // The session needs no null check here, because IsTournament returns true only when one was
  // found.
  if (!session->_TOURNAMENT_INFO) return std::nullopt;
  return session->_TOURNAMENT_INFO->currentRound;
}

// Only switches elements on. For a number that is not given, the separator, text and label keep
// the state the template gave them, so a deal of 3 with no round shows the deal group and leaves
// the round group alone.
void UiLastDealBase::SetGameIdHeader(int64_t gameId, std::optional<int32_t> deal, std::optional<int32_t> round) {
  if (deal) {
    SetShown(_DealNumSeperator.Get(), true);
    SetShown(_DealNumText.Get(), true);
    if (UiItem* text = _DealNumText.Get()) text->SetText(std::to_string(*deal));
    SetShown(_DealNumLabel.Get(), true);
  }
  if (round) {
    SetShown(_RoundSeperator.Get(), true);
    SetShown(_RoundText.Get(), true);
    if (UiItem* text = _RoundText.Get()) text->SetText(std::to_string(*round));
    SetShown(_RoundLabel.Get(), true);
  }
  if (UiItem* id = mGameId.Get()) id->SetText(std::to_string(gameId));
}

// The ids are stored first because InitRows and the signal handlers read them from the members. If
// a step throws, the error is logged and the panel keeps what was built up to that point.
void UiLastDealBase::Init(const SM_LAST_HAND_HISTORY& record) {
  try {
    // Without player data the local id is 0.
    mMyPlayerUserId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
    mWinnerId = record.lastDealWinnerId;
    mTableId = record.tableID;
    if (engine::GameObject* panel = mResultsPanel.Get()) panel->SetActive(true);
    const Networking::SocketModelBase* session = Session(mTableId);
    if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
    // The canvas is drawn only while its table is the active one, so an answer for another table
    // does not cover the table in view. Without a session it is switched off.
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>())
      canvas->SetEnabled(session != nullptr && session->_isActiveTable);
    if (UiCardNonInteractive* joker = mJokerCard.Get())
      joker->SetUpCard(record.lastDealJokerCardId, record.lastDealJokerCardId, mTableId);
    InitRows(record);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("UiLastDeal - Init : table {0}, exception - {1}", record.tableID, e.what()),
                         Priority::High);
  }
}

// The values are the same for every row, so they are filled once before the loop. A record without
// hands uses the empty list, which has to outlive the reference bound to it, and produces no rows.
void UiLastDealBase::InitRows(const SM_LAST_HAND_HISTORY& record) {
  const std::vector<SM_PLAYER_FINAL_HAND> none;
  const std::vector<SM_PLAYER_FINAL_HAND>& hands = record.finalHands ? *record.finalHands : none;
  LastDealRowValues values;
  values.winnerId = mWinnerId;
  values.jokerCardId = record.lastDealJokerCardId;
  values.localUserId = mMyPlayerUserId;
  values.wonAutomatically = GameExtensions::HasPlayerWonAutomatically(hands, mWinnerId);
  values.bestDeclareEnabled = false;
  values.tableId = mTableId;
  values.state = GameStateEnum::NONE;
  values.isCashGame = mIsCashGame;
  const Networking::SocketModelBase* session = Session(mTableId);
  // Falls back to 0 when the session or its table details are absent.
  values.gameVariant = session != nullptr && session->_TableDetail ? session->_TableDetail->gameVariant : 0;

  const RowInitialiser& initialiser = Initialiser();
  // The order is settled before any row is made. With local player 7 and winner 9, hands of users
  // 5, 9 and 7 come out as 7, 9, 5.
  for (const SM_PLAYER_FINAL_HAND& hand : GameExtensions::GetPlayersInDesiredSequence(hands, mMyPlayerUserId, mWinnerId)) {
    // A hand without a user name still gets a row, under an empty name.
    const std::string name = hand.userName.value_or(std::string());
    UiItem* row = GetUiPlayerFinalHand(name);
    // A row that cannot be made costs only that player's line; the remaining hands are still
    // shown.
    if (row == nullptr) {
      VDebug::LogError(fmt::format("Table {0}: the last deal has no row for {1}", mTableId, hand.userId), Mask::Game,
                       Priority::High);
      continue;
    }
    // True means the initialiser has filled the row. If there is none, or it returns false, the
    // escaped name is written instead.
    if (initialiser && initialiser(*row, hand, values)) continue;
    row->SetText(VantrelGames::PlaceholderText::EscapeRichText(name));
  }
}

// The event is sent only if the signal is available, but the panel hides either way.
void UiLastDealBase::OnBackClicked(UiItem*) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::LastDealClose, mTableId, std::nullopt);
  Hide();
}

void UiLastDealBase::OnGameQuit(int64_t tableId) {
  if (tableId == mTableId) Hide();
}

void UiLastDealBase::OnHideUserActionPopup(int64_t tableId) {
  if (tableId == mTableId) Hide();
}

// ---- the three panels ----

void UiLastDealPoints::Init(const SM_LAST_HAND_HISTORY& record) {
  // The table id is read from the record because mTableId is not set until the base Init runs.
  // Outside tournaments both numbers are empty, and the header receives the game id alone.
  const bool tournament = IsTournament(record.tableID);
  SetGameIdHeader(record.lastDealGameId, tournament ? std::optional<int32_t>(record.currentDeal) : std::nullopt,
                  TournamentRound(record.tableID));
  UiLastDealBase::Init(record);
}

// Adds a new row on each call and does not look for an existing one of that name.
UiItem* UiLastDealPoints::GetUiPlayerFinalHand(const std::string& userName) { return AddWidget(userName); }

void UiLastDealPool::Init(const SM_LAST_HAND_HISTORY& record) {
  SetGameIdHeader(record.lastDealGameId, record.currentDeal, std::nullopt);
  UiLastDealBase::Init(record);
}

UiItem* UiLastDealPool::GetUiPlayerFinalHand(const std::string& userName) { return AddWidget(userName); }

void UiLastDealDeals::Init(const SM_LAST_HAND_HISTORY& record) {
  // The round is also left out at a tournament table whose session has no tournament information
  // yet.
  SetGameIdHeader(record.lastDealGameId, record.currentDeal, TournamentRound(record.tableID));
  UiLastDealBase::Init(record);
}

UiItem* UiLastDealDeals::GetUiPlayerFinalHand(const std::string& userName) { return AddWidget(userName); }

namespace {

// The fields are members of the base class but are registered for the concrete panel type T. The
// base has a pure virtual method and cannot be created itself, so each variant needs its own entry
// with the full field list.
template <class T>
void RegisterPanel(engine::ComponentRegistry& registry, const char* name) {
  if (registry.Find(name)) return;
  auto fields = VantrelGames::ScreenFieldsOf<T>();
  for (auto& field : VantrelGames::ListFieldsOf<T>()) fields.push_back(std::move(field));
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field<T>("mGameId", &UiLastDealBase::mGameId),
           engine::Field<T>("mResultsPanel", &UiLastDealBase::mResultsPanel),
           engine::Field<T>("_DealNumText", &UiLastDealBase::_DealNumText),
           engine::Field<T>("_DealNumLabel", &UiLastDealBase::_DealNumLabel),
           engine::Field<T>("_DealNumSeperator", &UiLastDealBase::_DealNumSeperator),
           engine::Field<T>("_RoundText", &UiLastDealBase::_RoundText),
           engine::Field<T>("_RoundLabel", &UiLastDealBase::_RoundLabel),
           engine::Field<T>("_RoundSeperator", &UiLastDealBase::_RoundSeperator),
           engine::Field<T>("mJokerCard", &UiLastDealBase::mJokerCard),
           engine::Field<T>("mIsCashGame", &UiLastDealBase::mIsCashGame)})
    fields.push_back(std::move(field));
  registry.Register<T>(name, std::move(fields));
}

}  // namespace

// The three panels share one field set and differ only in type and registered name; a name already
// present is skipped.
void RegisterLastDealComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  RegisterPanel<UiLastDealPoints>(registry, "UiLastDealPoints");
  RegisterPanel<UiLastDealPool>(registry, "UiLastDealPool");
  RegisterPanel<UiLastDealDeals>(registry, "UiLastDealDeals");
}

}  // namespace PelorinGames::Rummy
