/*
 * Runs a two-player points game for each connection, with a scripted opponent. A Table's phase
 * decides which requests count: Joining, Countdown, LocalDraw, LocalDiscard, Declaring or Result,
 * after which the countdown starts again. OnText moves the phase on the player's requests, and
 * OnTick moves it once the table's `due` time has passed. Both paths use Draw, Discard and
 * EndGame, so the timeouts follow the same steps as the player's own moves. The cards live in
 * table.deal, where the back of each deck's vector is its top.
 */
#include "app/LocalPointsGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "game/cards/GroupValidatorPlain.h"

namespace app {
namespace {

using PelorinGames::Rummy::Group;
using PelorinGames::Rummy::GroupCard;
using PelorinGames::Rummy::GroupValidatorPlain;

// Card ids as the client numbers them: deck × 53 + suit + 4 × rank, the printed joker 52 in each.
constexpr std::int32_t kCardsInDeck = 53;
constexpr std::int32_t kPrintedJoker = 52;
constexpr std::int32_t kJokerRank = 13;
constexpr std::int32_t kDecks = 2;
constexpr std::int32_t kHandSize = 13;
constexpr std::int32_t kMaxSetSize = 4;
// Serves as the time limit in OnText and as the number told to the client, so the two agree.
constexpr std::int32_t kShowTimeMs = 30000;
constexpr std::int32_t kPracticeChips = 10000;  // the practice balance a joined player holds
// Only reported to the client in TableDetails; no score is worked out from them here.
constexpr std::int32_t kFirstDropPoints = 20, kMiddleDropPoints = 40;

// Card 58 lies in the second deck: 58 % 53 = 5, and 5 / 4 gives rank 1. Both printed jokers, 52
// and 105, give 13, one past the highest rank of the other cards, 51 / 4 = 12.
std::int32_t RankOf(std::int32_t card) {
  const std::int32_t face = card % kCardsInDeck;
  return face == kPrintedJoker ? kJokerRank : face / 4;
}

// The last member marks a card that may stand for another: the printed joker, or a card of the
// wild rank. With wildRank 1, card 58 becomes {1, 1, true}. The printed joker's suit 4 lies
// outside the suits 0 to 3, so it equals none of them.
GroupCard CardFor(std::int32_t card, std::int32_t wildRank) {
  const std::int32_t face = card % kCardsInDeck;
  if (face == kPrintedJoker) return {kJokerRank, 4, true};
  return {face / 4, face % 4, face / 4 == wildRank};
}

// Joins ready-made JSON text and escapes nothing, so `members` must be valid members without the
// outer braces. Frame("p196") gives {"_id":"p196"}; with the members "f1":7 it gives
// {"_id":"p196","f1":7}.
std::string Frame(const std::string& id, const std::string& members = {}) {
  return R"({"_id":")" + id + "\"" + (members.empty() ? "" : "," + members) + "}";
}

std::string Ids(const std::vector<std::int32_t>& ids) { return nlohmann::json(ids).dump(); }

// The integer member "f1" of a client request; nullopt when it has none.
std::optional<std::int32_t> CardOf(const nlohmann::json& request) {
  if (!request.contains("f1") || !request["f1"].is_number_integer()) return std::nullopt;
  return request["f1"].get<std::int32_t>();
}

// The groups of an arrangement or a show ("f1": entries of card "f1", group "f2" and place "f4"),
// in the order of their group numbers, each card at its place.
std::vector<std::vector<std::int32_t>> GroupsOf(const nlohmann::json& request) {
  // The ordered maps do the sorting, and gaps in the numbers vanish when the lists are built. Card
  // 5 at group 2 place 1, card 9 at group 2 place 0 and card 7 at group 0 place 0 give
  // [[7],[9,5]]. When two entries name the same group and place, the later one replaces the
  // earlier.
  std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> byGroup;  // group -> place -> card
  if (request.contains("f1") && request["f1"].is_array()) {
    for (const auto& entry : request["f1"]) {
      if (!entry.is_object() || !entry.contains("f1") || !entry["f1"].is_number_integer()) continue;
      const auto number = [&entry](const char* key) {
        // A missing or non-integer group or place counts as 0 instead of dropping the card's
        // entry.
        return entry.contains(key) && entry[key].is_number_integer() ? entry[key].get<std::int32_t>() : 0;
      };
      byGroup[number("f2")][number("f4")] = entry["f1"].get<std::int32_t>();
    }
  }
  std::vector<std::vector<std::int32_t>> groups;
  for (const auto& [group, places] : byGroup) {
    groups.emplace_back();
    for (const auto& [place, card] : places) groups.back().push_back(card);
  }
  return groups;
}

// The hand's cards as entries of the full game state: the reported groups with the cards the hand
// no longer holds left out and emptied groups dropped, and the cards no group holds (a card drawn
// since the last report) in a group of their own at the end.
nlohmann::json HandEntries(const std::vector<std::vector<std::int32_t>>& groups, const std::vector<std::int32_t>& hand) {
  // Counts what is still to be placed; each card taken is used up, so one reported in two groups
  // shows only in the first. With hand [3,8,60] and groups [[8,3],[40]], the first group stays, 40
  // is left out and 60 ends in a group of its own.
  std::multiset<std::int32_t> left(hand.begin(), hand.end());
  // The cards of `cards` the hand still holds and no earlier group took, in their order.
  const auto take = [&left](const std::vector<std::int32_t>& cards) {
    std::vector<std::int32_t> kept;
    for (std::int32_t card : cards) {
      const auto it = left.find(card);
      if (it == left.end()) continue;
      left.erase(it);
      kept.push_back(card);
    }
    return kept;
  };
  std::vector<std::vector<std::int32_t>> shown;
  for (const auto& group : groups)
    if (auto kept = take(group); !kept.empty()) shown.push_back(std::move(kept));
  // Must follow the loop: by now `left` lacks the grouped cards, so passing the whole hand through
  // `take` yields just the others, in hand order.
  if (auto rest = take(hand); !rest.empty()) shown.push_back(std::move(rest));
  nlohmann::json entries = nlohmann::json::array();
  // The group number sent is the index in `shown`, so dropped groups leave no gap in the
  // numbering.
  for (std::size_t g = 0; g < shown.size(); ++g)
    for (std::size_t place = 0; place < shown[g].size(); ++place)
      entries.push_back({{"f1", shown[g][place]}, {"f2", std::int32_t(g)}, {"f4", std::int32_t(place)}});
  return entries;
}

// Check and removal in one: false means that the card was not there and nothing changed. At most
// one copy goes, and the other cards keep their order.
bool Remove(std::vector<std::int32_t>& cards, std::int32_t card) {
  const auto it = std::find(cards.begin(), cards.end(), card);
  if (it == cards.end()) return false;
  cards.erase(it);
  return true;
}

}  // namespace

// Splits the 106 cards into two hands of 13, dealt in turn, one wild card, one face card on the
// open deck and the remaining 78 as the closed deck. Cards come off the back of the shuffled
// vector, so after the deal its back is the next card to draw.
LocalDeal DealTwoDecks(std::mt19937_64& random) {
  std::vector<std::int32_t> cards(std::size_t(kDecks * kCardsInDeck));
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = std::int32_t(i);
  // Fisher-Yates with the generator's own numbers, so a seed deals the same on every library.
  for (std::size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[std::size_t(random() % (i + 1))]);
  LocalDeal deal;
  auto take = [&cards] {
    const std::int32_t card = cards.back();
    cards.pop_back();
    return card;
  };
  for (std::int32_t i = 0; i < kHandSize; ++i) {
    deal.local.push_back(take());
    deal.opponent.push_back(take());
  }
  // The wild card names a rank; a printed joker cannot, so the next card that is not one does.
  auto wild = std::find_if(cards.rbegin(), cards.rend(), [](std::int32_t c) { return c % kCardsInDeck != kPrintedJoker; });
  // The search always succeeds, as 80 cards remain and only two in the pack are printed jokers.
  // The value is copied first, since the erase below invalidates the iterator.
  deal.wildCard = *wild;
  // A reverse iterator's base() points one element past the one it names, hence the step with
  // std::next. Jokers passed over in the search stay in the deck.
  cards.erase(std::next(wild).base());
  deal.open.push_back(take());
  deal.closed = std::move(cards);
  return deal;
}

// Checks a show in three steps: the cards, each group by itself, then the number of sequences. It
// stops at the first failure and puts the reason in `why`, which stays untouched on success.
// `hand` must already lack the finish card, as it does after "p018".
bool JudgeShow(const std::vector<std::vector<std::int32_t>>& groups, const std::vector<std::int32_t>& hand,
               std::int32_t wildCard, std::string& why) {
  std::multiset<std::int32_t> placed, held(hand.begin(), hand.end());
  for (const auto& group : groups) placed.insert(group.begin(), group.end());
  // Multisets ignore order but count copies, so a card placed twice, left out or not in the hand
  // fails here and the steps below can rely on the groups' cards.
  if (placed != held) {
    why = "the groups do not hold the hand's cards";
    return false;
  }
  const GroupValidatorPlain rules;
  const std::int32_t wildRank = RankOf(wildCard);
  int sequences = 0, pure = 0;
  std::vector<GroupCard> cards;
  for (const auto& group : groups) {
    cards.clear();
    for (std::int32_t card : group) cards.push_back(CardFor(card, wildRank));
    const Group type = rules.GetGroupType(cards);
    if (type == Group::Invalid) {
      why = "group " + Ids(group) + " is no meld";
      return false;
    }
    // The size limit is applied here, on top of the validator's answer.
    if (type == Group::Set && group.size() > std::size_t(kMaxSetSize)) {
      why = "set " + Ids(group) + " has more than four cards";
      return false;
    }
    if (type == Group::PureSequence) ++pure;
    // A pure sequence raises both counts. Two pure ones pass, and so do one pure and one impure;
    // two impure ones fail because `pure` stays 0.
    if (type == Group::PureSequence || type == Group::ImpureSequence) ++sequences;
  }
  if (pure == 0 || sequences < 2) {
    why = "a show needs two sequences, one of them pure";
    return false;
  }
  return true;
}

LocalPointsGame::LocalPointsGame(LocalGameOptions options, LogLine log)
    : mOptions(std::move(options)), mLog(std::move(log)) {}

// With a seed, each game has its own generator that can be repeated: seed 100 and game 3 start
// from 103. Without one, two numbers from the random device are combined, the first shifted into
// the upper 32 bits.
std::mt19937_64 LocalPointsGame::RandomFor(std::int64_t gameId) const {
  if (mOptions.seed) return std::mt19937_64(*mOptions.seed + std::uint64_t(gameId));
  std::random_device device;
  return std::mt19937_64((std::uint64_t(device()) << 32) ^ device());
}

void LocalPointsGame::OnOpen(LoopbackWebSocketServer& server, std::size_t connection) {
  // Assignment rather than insertion, so a table still stored under this number is replaced by a
  // new one.
  mTables[connection] = Table{};
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  server.Send(connection, Frame("SM_INIT", R"("f1":)" + std::to_string(now.count())));
}

void LocalPointsGame::OnEnd(LoopbackWebSocketServer&, std::size_t connection) {
  // The erase count tells whether a table existed, so the end of an unknown connection is not
  // logged.
  if (mTables.erase(connection) > 0) mLog("connection " + std::to_string(connection) + " ended");
}

// Turns one text frame into a step of the game. Apart from a refused join, which closes the
// connection, a request that does not fit the phase is logged and dropped without an answer, and
// the table stays as it was. Ids not handled here fall through to the end.
void LocalPointsGame::OnText(LoopbackWebSocketServer& server, std::size_t connection, const std::string& text) {
  const auto found = mTables.find(connection);
  if (found == mTables.end()) return;
  Table& table = found->second;
  // "ping" is plain text and not JSON, so it must be answered before the parse, which would reject
  // it.
  if (text == "ping") return server.Send(connection, "pong");
  const nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
  if (!request.is_object() || !request.contains("_id") || !request["_id"].is_string()) {
    mLog("dropped a frame of " + std::to_string(text.size()) + " bytes that is no request");
    return;
  }
  const std::string id = request["_id"].get<std::string>();
  // Handled before the phase check, because it is the one request a table accepts while Joining.
  if (id == "p194") return Join(server, connection, table, text);
  if (table.phase == Phase::Joining) {
    mLog("dropped " + id + " before the join");
    return;
  }
  // Read once for all the requests below; where "f1" is an array, as in a show, this is simply
  // nullopt.
  const std::optional<std::int32_t> card = CardOf(request);
  if (id == "p021" || id == "p024") {
    if (table.phase != Phase::LocalDraw) return mLog("dropped " + id + ": not the player's draw");
    // The client names the card it wants, and it must be the one now on top. A request made from
    // an older view of the deck thus takes nothing.
    if (id == "p024" && (!card || table.deal.open.empty() || table.deal.open.back() != *card))
      return mLog("dropped p024: the card is not the open deck's top");
    // For "p021" the last argument has no effect, as Draw replaces it with the card it takes.
    return Draw(server, connection, table, id == "p024", card.value_or(-1));
  }
  if (id == "p019") {
    if (table.phase != Phase::LocalDiscard || !card) return mLog("dropped p019: not the player's discard");
    return Discard(server, connection, table, *card);
  }
  if (id == "p018") {
    // Remove stands last in the condition, so the hand changes only when the phase and the card
    // fit. It brings the 14 cards held after a draw back to the 13 that the show is judged on.
    if (table.phase != Phase::LocalDiscard || !card || !Remove(table.deal.local, *card))
      return mLog("dropped p018: no card of the player's to finish with");
    table.finishCard = *card;
    table.phase = Phase::Declaring;
    // Replaces what was left of the turn; if no show arrives in time, OnTick ends the game in the
    // opponent's favour.
    table.due = Clock::now() + std::chrono::milliseconds(kShowTimeMs);
    mLog("game " + std::to_string(table.gameId) + ": the player finishes with card " + std::to_string(*card));
    return server.Send(connection, Frame("p157", R"("f1":)" + std::to_string(table.localId) + R"(,"f2":)" +
                                                      std::to_string(*card) + R"(,"f3":)" + std::to_string(kShowTimeMs)));
  }
  if (id == "p028") {
    if (table.phase != Phase::Declaring) return mLog("dropped p028: nothing to declare");
    return Declare(server, connection, table, text);
  }
  if (id == "p009") {
    // Stored as reported, in whatever phase after the join, and used only for the full game state,
    // where HandEntries matches it against the hand. A show brings its own groups.
    table.groups = GroupsOf(request);
    return;
  }
  if (id == "p209") {
    if (table.phase != Phase::LocalDraw && table.phase != Phase::LocalDiscard)
      return mLog("dropped p209: the full game state is answered in the player's turn");
    return SendFullState(server, connection, table);
  }
  if (id == "p077") {
    if (table.phase != Phase::LocalDraw && table.phase != Phase::LocalDiscard) return mLog("dropped p077: not the player's turn");
    mLog("game " + std::to_string(table.gameId) + ": the player drops");
    return EndGame(server, connection, table, mOptions.opponentId,
                   {Frame("p133", R"("f1":)" + std::to_string(table.localId))});
  }
  // Arrangements, analytics and the rest are taken and not answered.
}

// Nothing is stored until the phase, the token and both ids have passed; a refusal closes the
// connection. After that the frames go out in a fixed order, with the table's details and players
// before the countdown. OnText has already made sure that the text is a JSON object.
void LocalPointsGame::Join(LoopbackWebSocketServer& server, std::size_t connection, Table& table, const std::string& text) {
  const nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
  // With no token set in the options every join is refused, even one whose "at" is empty too.
  const bool tokenOk = !mOptions.token.empty() && request.contains("at") && request["at"].is_string() &&
                       request["at"].get<std::string>() == mOptions.token;
  if (table.phase != Phase::Joining || !tokenOk || !request.contains("pid") || !request["pid"].is_number_integer() ||
      !request.contains("f1") || !request["f1"].is_number_integer()) {
    // The token itself is never written out.
    mLog("join refused on connection " + std::to_string(connection) + ": " +
         (table.phase != Phase::Joining ? "already joined" : tokenOk ? "no player or table id" : "wrong token"));
    return server.Close(connection);
  }
  table.localId = request["pid"].get<std::int64_t>();
  table.tableId = request["f1"].get<std::int64_t>();
  mLog("player " + std::to_string(table.localId) + " joined table " + std::to_string(table.tableId));
  const std::string local = std::to_string(table.localId), opponent = std::to_string(mOptions.opponentId);
  server.Send(connection, Frame("p196"));
  server.Send(connection, TableDetails(table));
  server.Send(connection, Frame("p238", R"("f1":[{"f1":"You","f2":)" + local + R"(,"f3":0,"f4":true},{"f1":"Ravi","f2":)" +
                                            opponent + R"(,"f3":1,"f4":true}])"));
  // The player's balances, as a game server sends them on a join: the table is usable from here
  // (its loading overlay goes), and the top bar shows the practice chips.
  server.Send(connection, Frame("p167", R"("f2":)" + std::to_string(kPracticeChips)));
  server.Send(connection, Frame("p122", R"("f1":)" + std::to_string(mOptions.countdown.count())));
  table.phase = Phase::Countdown;
  table.due = Clock::now() + mOptions.countdown;
  // Without a countdown the cards are dealt at once instead of on the next tick. Deal ends in
  // LocalTurn, which overwrites the phase and time just set.
  if (mOptions.countdown.count() <= 0) Deal(server, connection, table);
}

// Depends on the phase at the time of the call: Join calls it while still Joining, so "f7" is
// false, and SendFullState calls it during a turn, so it is true.
std::string LocalPointsGame::TableDetails(const Table& table) const {
  // A game runs from the deal to the result; details without it make the client wait for players.
  const bool inProgress = table.phase == Phase::LocalDraw || table.phase == Phase::LocalDiscard ||
                          table.phase == Phase::Declaring;
  return Frame("p240", R"("f2":)" + std::to_string(table.tableId) + R"(,"f4":2,"f7":)" +
                           (inProgress ? "true" : "false") + R"(,"f11":1,"f15":)" +
                           std::to_string(kFirstDropPoints) + R"(,"f16":)" + std::to_string(kMiddleDropPoints) +
                           R"(,"f19":)" + std::to_string(mOptions.turnTime.count()) + R"(,"f20":15000)");
}

void LocalPointsGame::SendFullState(LoopbackWebSocketServer& server, std::size_t connection, const Table& table) {
  // Can be negative when the time has run out but OnTick has not yet acted; "f10" then reports 0.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(table.due - Clock::now()).count();
  const bool drawing = table.phase == Phase::LocalDraw;
  // "f17" and "f18" follow the turn: before the draw "f17" is false and "f18" tells whether the
  // open deck has a card, after it "f17" is true and "f18" false. An empty open deck is reported
  // as -1 in "f5".
  const nlohmann::json state{{"_id", "p118"},
                             {"f1", table.gameId},
                             {"f2", table.gameId * 10 + 1},
                             {"f3", mOptions.opponentId},
                             {"f4", false},
                             {"f5", table.deal.open.empty() ? -1 : table.deal.open.back()},
                             {"f6", table.deal.wildCard},
                             {"f9", table.localId},
                             {"f10", std::max<std::int64_t>(left, 0)},
                             {"f11", mOptions.turnTime.count()},
                             {"f12", false},
                             {"f13", HandEntries(table.groups, table.deal.local)},
                             {"f14", false},
                             {"f15", "RUNNING"},
                             {"f17", !drawing},
                             {"f18", drawing && !table.deal.open.empty()},
                             {"f19", 1},
                             {"f24", table.firstTurn},
                             {"f25", -1}};
  mLog("game " + std::to_string(table.gameId) + ": the full game state goes to the player");
  server.Send(connection, state.dump());
  // A game server follows the full state with the table's details; the client's refresh ends there.
  server.Send(connection, TableDetails(table));
}

// Starts the next game on the table. The id goes up first, because it both names the game in the
// frames and picks the generator. What the last game left behind, such as the finish card and the
// reported groups, is cleared before any frame goes out, and the player always has the first turn.
void LocalPointsGame::Deal(LoopbackWebSocketServer& server, std::size_t connection, Table& table) {
  ++table.gameId;
  std::mt19937_64 random = RandomFor(table.gameId);
  table.deal = DealTwoDecks(random);
  table.finishCard = -1;
  table.firstTurn = true;
  table.groups.clear();
  const std::string id = std::to_string(table.gameId);
  mLog("game " + id + " dealt: wild card " + std::to_string(table.deal.wildCard) + ", face card " +
       std::to_string(table.deal.open.back()) + ", the player's hand " + Ids(table.deal.local));
  server.Send(connection, Frame("p104", R"("f1":)" + id + R"(,"f2":[{"f1":)" + std::to_string(table.localId) +
                                            R"(,"f2":50,"f3":0},{"f1":)" + std::to_string(mOptions.opponentId) +
                                            R"(,"f2":51,"f3":1}],"f4":false)"));
  // The digit 1 is appended to the game's id as text, so game 3 sends 31. SendFullState reaches
  // the same number as gameId * 10 + 1, and the two must stay equal.
  server.Send(connection, Frame("p103", R"("f1":)" + id + R"(1,"f2":2,"f3":)" + std::to_string(mOptions.opponentId) +
                                            R"(,"f4":)" + std::to_string(table.deal.wildCard) + R"(,"f7":)" +
                                            std::to_string(table.deal.open.back()) + R"(,"f8":true,"f9":1)"));
  server.Send(connection, Frame("p137", R"("f1":)" + Ids(table.deal.local)));
  LocalTurn(server, connection, table);
}

void LocalPointsGame::LocalTurn(LoopbackWebSocketServer& server, std::size_t connection, Table& table) {
  table.phase = Phase::LocalDraw;
  // One time limit covers the draw and the discard together: Draw changes the phase but leaves
  // `due` alone.
  table.due = Clock::now() + mOptions.turnTime;
  // The open deck has a card whenever a turn starts, since Deal lays the face card and Discard
  // adds one before calling this; "canDrawFromOpen" can therefore be a fixed true.
  server.Send(connection, Frame("p143", R"("userId":)" + std::to_string(table.localId) + R"(,"timeLeft":)" +
                                            std::to_string(mOptions.turnTime.count()) + R"(,"canDrawFromOpen":true)"));
}

// Returns the top card of the closed deck, or -1 when neither deck can supply one.
std::int32_t LocalPointsGame::TakeClosed(Table& table) {
  // An empty closed deck takes the open deck under its top card, shuffled.
  if (table.deal.closed.empty() && table.deal.open.size() > 1) {
    // The copy must come before the erase. With an open deck of [5,9,40], 5 and 9 move over and 40
    // stays as the top card.
    table.deal.closed.assign(table.deal.open.begin(), table.deal.open.end() - 1);
    table.deal.open.erase(table.deal.open.begin(), table.deal.open.end() - 1);
    // Adding the number of cards gives the reshuffle another seed than this game's deal: in game 3
    // with 70 cards the offset is 73 instead of 3.
    std::mt19937_64 random = RandomFor(table.gameId + std::int64_t(table.deal.closed.size()));
    std::shuffle(table.deal.closed.begin(), table.deal.closed.end(), random);
  }
  // A guard more than a normal result: when the player is to draw, the two decks together hold 79
  // cards, which is 106 less two hands of 13 and the wild card.
  if (table.deal.closed.empty()) return -1;
  const std::int32_t card = table.deal.closed.back();
  table.deal.closed.pop_back();
  return card;
}

// Moves one card into the hand and opens the discard. For an open draw the caller must have
// checked that `card` is the top, because the deck is popped here without another look.
void LocalPointsGame::Draw(LoopbackWebSocketServer& server, std::size_t connection, Table& table, bool fromOpen,
                           std::int32_t card) {
  const std::string local = std::to_string(table.localId);
  if (fromOpen) {
    table.deal.open.pop_back();
  } else {
    card = TakeClosed(table);
    if (card < 0) return mLog("dropped p021: no card left");
  }
  table.deal.local.push_back(card);
  table.phase = Phase::LocalDiscard;
  mLog("game " + std::to_string(table.gameId) + ": the player draws card " + std::to_string(card) + " from the " +
       (fromOpen ? "open" : "closed") + " deck");
  server.Send(connection, Frame("p101", R"("f1":)" + std::to_string(card)));
  // Sent after the card has left its deck, so the count in "p112" is what remains in the closed
  // deck.
  server.Send(connection, fromOpen ? Frame("p113", R"("f1":)" + local)
                                   : Frame("p112", R"("f1":)" + local + R"(,"f2":)" +
                                                       std::to_string(table.deal.closed.size())));
}

// Plays the player's discard and the opponent's whole turn in one call, which is why no phase
// stands for the opponent's turn. When the card is not in the hand nothing changes, and the player
// can still discard another within the same time.
void LocalPointsGame::Discard(LoopbackWebSocketServer& server, std::size_t connection, Table& table, std::int32_t card) {
  if (!Remove(table.deal.local, card)) return mLog("dropped p019: card " + std::to_string(card) + " is not in the hand");
  table.deal.open.push_back(card);
  table.firstTurn = false;
  mLog("game " + std::to_string(table.gameId) + ": the player discards card " + std::to_string(card));
  const std::string opponent = std::to_string(mOptions.opponentId);
  server.Send(connection, Frame("p111", R"("f1":)" + std::to_string(table.localId) + R"(,"f2":)" + std::to_string(card) +
                                            R"(,"f3":true)"));
  // The opponent's turn: it draws from the closed deck and throws what it drew.
  server.Send(connection, Frame("p143", R"("userId":)" + opponent + R"(,"timeLeft":)" +
                                            std::to_string(mOptions.turnTime.count()) + R"(,"canDrawFromOpen":true)"));
  // The opponent's dealt hand is never touched: the drawn card goes straight onto the open deck,
  // where it becomes the card the player may take next.
  const std::int32_t drawn = TakeClosed(table);
  if (drawn >= 0) {
    server.Send(connection, Frame("p112", R"("f1":)" + opponent + R"(,"f2":)" + std::to_string(table.deal.closed.size())));
    table.deal.open.push_back(drawn);
    server.Send(connection, Frame("p111", R"("f1":)" + opponent + R"(,"f2":)" + std::to_string(drawn) + R"(,"f3":true)"));
  }
  LocalTurn(server, connection, table);
}

// Judges the groups in this request, not those stored from "p009". Either outcome ends the game: a
// valid show makes the player the winner, a wrong one the opponent. The reason for a wrong show
// goes only to the log.
void LocalPointsGame::Declare(LoopbackWebSocketServer& server, std::size_t connection, Table& table, const std::string& text) {
  const std::vector<std::vector<std::int32_t>> groups = GroupsOf(nlohmann::json::parse(text, nullptr, false));
  std::string why;
  const std::string local = std::to_string(table.localId);
  if (JudgeShow(groups, table.deal.local, table.deal.wildCard, why)) {
    mLog("game " + std::to_string(table.gameId) + ": the player's show is valid");
    return EndGame(server, connection, table, table.localId,
                   {Frame("p102", R"("f1":)" + local + R"(,"f2":)" + std::to_string(kShowTimeMs))});
  }
  mLog("game " + std::to_string(table.gameId) + ": the player's show is wrong: " + why);
  EndGame(server, connection, table, mOptions.opponentId, {Frame("p062", R"("f1":)" + local)});
}

// `first` holds the frames that say how the game ended, and they go out before the winner is
// named. The Result phase then makes requests for a move be dropped until OnTick starts the next
// countdown after the pause.
void LocalPointsGame::EndGame(LoopbackWebSocketServer& server, std::size_t connection, Table& table, std::int64_t winner,
                              std::vector<std::string> first) {
  for (std::string& frame : first) server.Send(connection, std::move(frame));
  server.Send(connection, Frame("p145", R"("f1":)" + std::to_string(winner)));
  server.Send(connection, Frame("p121"));
  mLog("game " + std::to_string(table.gameId) + " won by player " + std::to_string(winner));
  table.phase = Phase::Result;
  table.due = Clock::now() + mOptions.resultPause;
}

// Moves on the tables whose time has passed. The steps called from here may change a table's phase
// and time, but they must not add or remove tables, because the loop is walking mTables.
void LocalPointsGame::OnTick(LoopbackWebSocketServer& server, Clock::time_point now) {
  for (auto& [connection, table] : mTables) {
    if (table.phase == Phase::Joining || now < table.due) continue;
    switch (table.phase) {
      case Phase::Countdown: Deal(server, connection, table); break;
      case Phase::Result:
        server.Send(connection, Frame("p122", R"("f1":)" + std::to_string(mOptions.countdown.count())));
        table.phase = Phase::Countdown;
        table.due = now + mOptions.countdown;
        // As in Join, a countdown of zero or less deals in the same tick.
        if (mOptions.countdown.count() <= 0) Deal(server, connection, table);
        break;
      case Phase::LocalDraw:
      case Phase::LocalDiscard:
        // The turn's time ran out: the server plays it, drawing when the player has not and
        // throwing the last card drawn.
        mLog("game " + std::to_string(table.gameId) + ": the player's turn timed out");
        if (table.phase == Phase::LocalDraw) Draw(server, connection, table, false, -1);
        // The phase is tested anew, not with an else, because Draw has just moved it to
        // LocalDiscard; a player who did nothing is thus drawn for and discarded for in one tick.
        // Draw appends to the hand, so its back is the card drawn this turn, whoever drew it.
        if (table.phase == Phase::LocalDiscard) Discard(server, connection, table, table.deal.local.back());
        break;
      case Phase::Declaring:
        mLog("game " + std::to_string(table.gameId) + ": the player's show timed out");
        // Ends with the same frames as a wrong show in Declare.
        EndGame(server, connection, table, mOptions.opponentId, {Frame("p062", R"("f1":)" + std::to_string(table.localId))});
        break;
      case Phase::Joining: break;
    }
  }
}

}  // namespace app
