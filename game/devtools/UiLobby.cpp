/*
 * Builds lobby entries from the records that arrive by signal and shows or hides them to match the
 * chosen mode, variant and seats. Entries are copies of hidden templates, kept in handle lists so
 * that one destroyed elsewhere is simply skipped. Configurations and tournaments share one list,
 * while open tables are stored as a record and only become entries when the joined-tables button
 * is pressed. A play press on such an entry comes back by signal and is passed to FlutterSocket.
 * Listeners are attached in OnStart and detached in OnDestroy.
 */
#include "game/devtools/UiLobby.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "game/devtools/FlutterSocket.h"
#include "game/devtools/LobbyRecords.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;

namespace {

constexpr int64_t kListHorizonMs = 86'400'000;  // tournaments starting within a day are listed

std::string Number(double value) { return fmt::format("{}", value); }

}  // namespace

void UiLobby::OnCreate() {
  UiMenu::OnCreate();
  const auto bind = [this](engine::Button* button, auto action, const char* name) {
    button->onClick.Add(engine::Event<>::Handler::Bind(this, action, name));
  };
  if (engine::Button* open = openButton.Get()) bind(open, [this] { Show(); }, "Show");
  for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
    const std::string& name = button->gameObject()->GetName();
    // The digit in the name is the enum value itself, so "Mode1" selects Practice. The range test
    // keeps the cast within the declared modes, and the length test makes the index valid.
    if (name.size() == 5 && name.rfind("Mode", 0) == 0 && name[4] >= '0' && name[4] <= '2') {
      const auto mode = LobbyMode(name[4] - '0');
      bind(button, [this, mode] { OnGameModeSelection(mode); }, "OnGameModeSelection");
    } else if (name.size() == 8 && name.rfind("Variant", 0) == 0 && name[7] >= '0' && name[7] <= '4') {
      const auto variant = GameVariant(name[7] - '0');
      bind(button, [this, variant] { OnVariantClick(variant); }, "OnVariantClick");
    } else if (name.size() == 6 && name.rfind("Seats", 0) == 0 && name[5] >= '2' && name[5] <= '9') {
      const int32_t seats = name[5] - '0';
      bind(button, [this, seats] { OnPlayerSelectionClick(seats); }, "OnPlayerSelectionClick");
    } else if (name == "Reload") {
      bind(button, [this] { OnReloadClick(); }, "OnReloadClick");
    } else if (button->gameObject() == myJoinedButton.Get()) {
      bind(button, [this] { OnMyJoinedButtonClick(); }, "OnMyJoinedButtonClick");
    }
  }
}

// The templates are switched off so that only their copies are seen, which is why every new entry
// has its active state set explicitly. The joined-tables button stays hidden until a record with
// tables arrives.
void UiLobby::OnStart() {
  UiMenu::OnStart();
  if (engine::GameObject* entry = pfTableVariant.Get()) entry->SetActive(false);
  if (engine::GameObject* entry = pfMyJoined.Get()) entry->SetActive(false);
  if (engine::GameObject* button = myJoinedButton.Get()) button->SetActive(false);
  ListenerPairs(true);
  Hide();
}

void UiLobby::OnDestroy() {
  ListenerPairs(false);
  UiMenu::OnDestroy();
}

void UiLobby::ListenerPairs(bool add) {
  // Makes repeated calls harmless: a second add cannot register a listener twice, and destroying a
  // screen that never started removes nothing.
  if (add == mListening) return;
  mListening = add;
  const auto pair = [add](auto& signal, auto listener) {
    if (!signal) return;
    if (add)
      signal->AddListener(listener);
    else
      signal->RemoveListener(listener);
  };
  // The same list serves adding and removing, so a signal added here is also detached on
  // destruction. Each listener is built afresh both times and must name the same object and method
  // for the removal to find it.
  pair(mSigCreateFlutterLobby, SigCreateFlutterLobby::Listener(this, &UiLobby::Create));
  pair(mSigTournamentsLobby, SigTournamentsLobby::Listener(this, &UiLobby::CreateTournament));
  pair(mSigMyJoinedGames, SigMyJoinedGames::Listener(this, &UiLobby::MyJoinedGames));
  pair(mSigMyJoinedGamesPlayClick, SigMyJoinedGamesPlayClick::Listener(this, &UiLobby::OnMyJoinedPlayClick));
  pair(mSigOpenLobbyPopup, SigAddGame::Listener(this, &UiLobby::OnShowRequest));
  pair(mSigOpenLobby, SigOpenLobby::Listener(this, &UiLobby::OnOpenLobby));
  pair(mSigOnGameStartFromLobby, SigOnGameStartFromLobby::Listener(this, &UiLobby::OnGameStart));
  pair(mSigCloseAddGamePopup, SigCloseAddGamePopup::Listener(this, &UiLobby::OnAddGameClose));
}

// The match is exact and case-sensitive. Absent or unknown text counts as Points, so a new format
// from the server is listed there until it is given a line here.
GameVariant UiLobby::GetVariant(const std::optional<std::string>& text) {
  if (!text) return GameVariant::Points;
  if (*text == "POOL" || *text == "POOLS") return GameVariant::Pool;
  if (*text == "DEAL" || *text == "DEALS") return GameVariant::Deal;
  if (*text == "DEAL_SNG") return GameVariant::Deal_SnG;
  if (*text == "KNOCK_OUT") return GameVariant::KNOCK_OUT;
  return GameVariant::Points;
}

// Copies the template beside itself under the same parent, fills in the two texts and registers
// the copy in allUiLobbyButtons. The caller sets the remaining fields, then calls Init and sets
// the active state. Null means that the template is missing or unusable, which would fail for
// every further record too, so callers stop their loop.
UILobbyButton* UiLobby::NewEntry(const std::string& title, const std::string& fee) {
  const engine::GameObject* source = pfTableVariant.Get();
  if (source == nullptr) {
    VDebug::LogError("UiLobby: no lobby entry template");
    return nullptr;
  }
  engine::Transform* parent = engine::Transform::Of(source)->parent();
  engine::GameObject* copy = engine::CopyObject(*source, parent ? parent->gameObject() : nullptr);
  UILobbyButton* entry = copy ? copy->GetComponent<UILobbyButton>() : nullptr;
  if (entry == nullptr) {
    VDebug::LogError("UiLobby: the lobby entry template has no UILobbyButton");
    // A copy without the component would be in no list, and nothing here could remove it later.
    if (copy) engine::Engine::Current().DestroyImmediate(copy);
    return nullptr;
  }
  if (engine::Text* text = entry->_Points.Get()) text->SetText(title);
  if (engine::Text* text = entry->_EntryFee.Get()) text->SetText(fee);
  allUiLobbyButtons.emplace_back(entry);
  return entry;
}

// Adds one entry per configuration after those already listed; emptying the list is left to
// OnSelectionChange.
void UiLobby::Create(std::shared_ptr<const SM_TABLE_CONFIG> tableConfigs) {
  if (!tableConfigs || !tableConfigs->tableConfigs) return;
  for (const TableConfig& config : *tableConfigs->tableConfigs) {
    UILobbyButton* entry = NewEntry(fmt::format("{0}\n{1}", config.gameVariant.value_or(""), Number(config.pointValue)),
                                    Number(config.entryFee));
    if (entry == nullptr) return;
    entry->seats = config.seats;
    entry->tableConfigID = config.id;
    entry->currency = config.currencyType.value_or("");
    entry->variant = GetVariant(config.gameVariant);
    // Init works out gMode from the currency, so it has to run after the currency is set and
    // before the visibility test below reads gMode.
    entry->Init();
    // Seats are not compared here, so new entries of every seat count show until a variant or seat
    // button narrows them.
    entry->gameObject()->SetActive(entry->variant == selectedVariant && entry->gMode == gameMode);
  }
}

// A template because open and joined tournaments are separate record types with the same field
// names. It returns the registered entry so that the caller can set what differs, or null when no
// entry could be made.
template <class Record>
UILobbyButton* UiLobby::TournamentEntry(const Record& tournament, GameVariant variant) {
  UILobbyButton* entry = NewEntry(fmt::format("{0}\n{1}", tournament.tournamentName.value_or(""), tournament.tournamentId),
                                  Number(tournament.entryFeeRupees));
  if (entry == nullptr) return nullptr;
  entry->registrationStart = tournament.registrationStart;
  entry->registrationEnd = tournament.registrationEnd;
  entry->tournamentStart = tournament.tournamentStart;
  entry->isRapid = tournament.isRapid;
  entry->tournamentId = tournament.tournamentId;
  // Set apart from the fee type below: a tournament costing 25 rupees that also has ticket id 7 is
  // marked as ticketed here and still becomes "CASH".
  entry->isSpecificTicket = tournament.entryFeeTicketId > 0;
  entry->variant = variant;
  // The order decides between overlapping cases: free wins over a rupee fee, and a rupee fee over
  // a ticket. When none applies, the fee and its type stay as copied from the template.
  if (tournament.isFreeTournament) {
    entry->entryFee = int32_t(std::trunc(tournament.entryFeeRupees));
    entry->entryFeeType = "FREE";
  } else if (tournament.entryFeeRupees > 0) {
    // The fraction is cut off, so a fee of 49.5 is stored as 49, while the entry's text keeps the
    // full value.
    entry->entryFee = int32_t(tournament.entryFeeRupees);
    entry->entryFeeType = "CASH";
  } else if (tournament.entryFeeTicketId > 0) {
    entry->entryFee = int32_t(tournament.entryFeeRupees);
    entry->entryFeeType = "TICKET";
  }
  entry->Init();
  // Depends on the screen's mode alone; variant and seats do not hide a tournament until one of
  // their buttons is pressed.
  entry->gameObject()->SetActive(gameMode == LobbyMode::Tournament);
  return entry;
}

// Lists the open tournaments that pass the time and state filter, then the joined ones, which are
// not filtered at all.
void UiLobby::CreateTournament(std::shared_ptr<const SM_LIST_TOURNAMENT> list) {
  if (!list) return;
  const int64_t horizon = UILobbyButton::NowMs() + kListHorizonMs;
  if (list->tournaments)
    for (const Tournament& tournament : *list->tournaments) {
      const std::string state = tournament.state.value_or("");
      // The comparison is strict, so a start exactly 24 hours ahead is still listed. Tournaments
      // that have already started pass as well, unless their state rules them out.
      if (tournament.tournamentStart > horizon || state == "CANCELLED" || state == "GAMES_ENDED") continue;
      if (TournamentEntry(tournament, GetVariant(tournament.format)) == nullptr) return;
    }
  if (list->myJoinedTournaments)
    for (const MyJoinedTournament& joined : *list->myJoinedTournaments) {
      VDebug::Log("UiLobby: joined tournament state " + joined.state.value_or(""));
      UILobbyButton* entry = TournamentEntry(joined, GameVariant::Points);
      if (entry == nullptr) return;
      entry->iSTournamentJoined = true;
    }
}

void UiLobby::MyJoinedGames(std::shared_ptr<const SM_JOINED_TABLE> record) {
  if (engine::GameObject* button = myJoinedButton.Get())
    button->SetActive(record && record->tables && !record->tables->empty());
  sM_JOINED_TABLE = std::move(record);
}

// Rebuilds the entries from the last stored record on every press. The old ones go first, even
// when there is no record to replace them, so no table that has since closed stays listed.
void UiLobby::OnMyJoinedButtonClick() {
  for (const auto& entry : allUiMyJoinedButtons)
    if (entry) engine::Engine::Current().Destroy(entry->gameObject());
  allUiMyJoinedButtons.clear();
  const engine::GameObject* source = pfMyJoined.Get();
  if (!sM_JOINED_TABLE || !sM_JOINED_TABLE->tables || source == nullptr) return;
  engine::Transform* parent = engine::Transform::Of(source)->parent();
  for (const Table& table : *sM_JOINED_TABLE->tables) {
    engine::GameObject* copy = engine::CopyObject(*source, parent ? parent->gameObject() : nullptr);
    UIMyJoinedButton* entry = copy ? copy->GetComponent<UIMyJoinedButton>() : nullptr;
    if (entry == nullptr) {
      VDebug::LogError("UiLobby: the joined-table template has no UIMyJoinedButton");
      if (copy) engine::Engine::Current().DestroyImmediate(copy);
      return;
    }
    // A table without a configuration is still listed, with the default values of an empty one.
    const TableConfig config = table.tableConfig.value_or(TableConfig{});
    if (engine::Text* text = entry->_Points.Get())
      text->SetText(fmt::format("{0}\n{1}", config.gameVariant.value_or(""), Number(config.pointValue)));
    if (engine::Text* text = entry->_EntryFee.Get()) text->SetText(Number(config.entryFee));
    entry->seats = table.playersCount;
    entry->tableID = table.tableId;
    entry->gameServerIP = table.gameserverIp.value_or("");
    entry->variant = GetVariant(config.gameVariant);
    copy->SetActive(true);
    allUiMyJoinedButtons.emplace_back(entry);
  }
}

// Opens the pressed table in front and, when there are others, one more in the background. Handles
// are first reduced to the entries still alive, so the positions used below count only those.
void UiLobby::OnMyJoinedPlayClick(int64_t tableID) {
  FlutterSocket* lobby = FlutterSocket::instance.Get();
  std::vector<UIMyJoinedButton*> entries;
  for (const auto& entry : allUiMyJoinedButtons)
    if (entry) entries.push_back(entry.Get());
  // The size serves as "not found". An empty list always ends in the error branch below, so n is
  // at least 1 afterwards and n - 1 cannot wrap. With duplicate ids the last match is taken.
  size_t chosen = entries.size();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->tableID == tableID) chosen = i;
  if (lobby == nullptr || chosen == entries.size()) {
    VDebug::LogError("UiLobby: no joined table " + std::to_string(tableID) + " to open");
    return;
  }
  const auto open = [lobby](const UIMyJoinedButton& entry, bool background) {
    lobby->OnFetchTableFormMyJoinedGames(entry.tableID, entry.seats, entry.variant, entry.gameServerIP, background);
  };
  const size_t n = entries.size();
  if (n == 1) {
    open(*entries[chosen], false);
  } else if (chosen < n - 1) {
    open(*entries[chosen], false);
    open(*entries[n - 1], true);
  } else {
    open(*entries[chosen - 1], true);
    open(*entries[chosen], false);
  }
}

void UiLobby::OnVariantClick(GameVariant variant) {
  selectedVariant = variant;
  // A variant press also picks a seat count, 3 for the sit-and-go deals and 2 for the others, and
  // that call refreshes the list.
  OnPlayerSelectionClick(variant == GameVariant::Deal_SnG ? 3 : 2);
}

void UiLobby::OnPlayerSelectionClick(int32_t seats) {
  for (const auto& entry : allUiLobbyButtons)
    if (entry)
      entry->gameObject()->SetActive(entry->variant == selectedVariant && entry->seats == seats && entry->gMode == gameMode);
}

void UiLobby::OnGameModeSelection(LobbyMode mode) {
  gameMode = mode;
  // Cash and practice only record the mode; the visible entries change with the next variant or
  // seat press. Tournament mode refreshes at once, since its entries are not chosen by variant or
  // seats.
  if (mode != LobbyMode::Tournament) return;
  for (const auto& entry : allUiLobbyButtons) {
    if (!entry) continue;
    entry->Init();
    entry->gameObject()->SetActive(entry->gMode == LobbyMode::Tournament);
  }
}

void UiLobby::OnReloadClick() {
  if (FlutterSocket* lobby = FlutterSocket::instance.Get()) lobby->ReloadChips();
}

void UiLobby::OnSelectionChange() {
  // The objects are destroyed before the handles are dropped, because the list is the only way
  // this screen has to reach them.
  for (const auto& entry : allUiLobbyButtons)
    if (entry) engine::Engine::Current().Destroy(entry->gameObject());
  allUiLobbyButtons.clear();
}

}  // namespace PelorinGames::Rummy
