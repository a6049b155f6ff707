#pragma once
// The game the local game server plays: short two-player points games between the player who
// joins and a scripted opponent. Each connection is greeted; its join must carry the run's token,
// or the connection is closed. A joined table then goes through the countdown, the toss and the
// deal (two decks with their printed jokers and a wild-joker rank), timed turns (a turn whose time
// runs out is played for the player: a closed-deck draw and its discard), a drop, a finish and a
// declaration judged by the group rules, the result, and after a pause the next game. The
// opponent draws from the closed deck and throws the card it drew. The player's arrangement
// reports are kept, so that a request for the full game state in the player's turn is answered
// with the table as it stands (the hand in those groups), followed by the table's details.
//
// Every call comes on the server's thread; the game keeps no lock.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/LoopbackWebSocketServer.h"

namespace app {

struct LocalGameOptions {
  // The join's token must equal this; empty refuses every join.
  std::string token;
  // Deals follow from it when set; otherwise every run deals differently.
  std::optional<std::uint64_t> seed;
  std::chrono::milliseconds turnTime{30000};
  // From the join, and from one game's result, to the next deal.
  std::chrono::milliseconds countdown{5000};
  std::chrono::milliseconds resultPause{8000};
  std::int32_t opponentId = 101;
};

// One dealt game as the server holds it; the top of the open deck is its last card.
struct LocalDeal {
  std::vector<std::int32_t> local, opponent, closed, open;
  std::int32_t wildCard = 0;  // the card that names the wild-joker rank
};

// Shuffles both decks with `random` and deals 13 cards each, the wild card and the face card.
LocalDeal DealTwoDecks(std::mt19937_64& random);

// Whether `groups` (each in its order) is a valid show of `hand` with `wildCard` naming the
// wild rank: every card of the hand placed once, every group a meld, at least two sequences of
// which one is pure, sets of at most four cards. `why` says what is wrong.
bool JudgeShow(const std::vector<std::vector<std::int32_t>>& groups, const std::vector<std::int32_t>& hand,
               std::int32_t wildCard, std::string& why);

class LocalPointsGame final : public WebSocketHandler {
public:
  using LogLine = std::function<void(const std::string&)>;
  LocalPointsGame(LocalGameOptions options, LogLine log);

  void OnOpen(LoopbackWebSocketServer& server, std::size_t connection) override;
  void OnText(LoopbackWebSocketServer& server, std::size_t connection, const std::string& text) override;
  void OnEnd(LoopbackWebSocketServer& server, std::size_t connection) override;
  void OnTick(LoopbackWebSocketServer& server, std::chrono::steady_clock::time_point now) override;

private:
  using Clock = std::chrono::steady_clock;
  enum class Phase { Joining, Countdown, LocalDraw, LocalDiscard, Declaring, Result };
  struct Table {
    std::int64_t tableId = 0;
    std::int64_t localId = 0;
    std::int64_t gameId = 1000;
    Phase phase = Phase::Joining;
    Clock::time_point due;  // the countdown's, the turn's or the result pause's end
    LocalDeal deal;
    std::int32_t finishCard = -1;
    bool firstTurn = true;  // the player has not discarded yet in this game
    // The player's last reported arrangement, each group in its order.
    std::vector<std::vector<std::int32_t>> groups;
  };

  void Join(LoopbackWebSocketServer& server, std::size_t connection, Table& table, const std::string& text);
  void Deal(LoopbackWebSocketServer& server, std::size_t connection, Table& table);
  void Draw(LoopbackWebSocketServer& server, std::size_t connection, Table& table, bool fromOpen, std::int32_t card);
  void Discard(LoopbackWebSocketServer& server, std::size_t connection, Table& table, std::int32_t card);
  void Declare(LoopbackWebSocketServer& server, std::size_t connection, Table& table, const std::string& text);
  void EndGame(LoopbackWebSocketServer& server, std::size_t connection, Table& table, std::int64_t winner,
               std::vector<std::string> first);
  void LocalTurn(LoopbackWebSocketServer& server, std::size_t connection, Table& table);
  void SendFullState(LoopbackWebSocketServer& server, std::size_t connection, const Table& table);
  std::string TableDetails(const Table& table) const;
  std::int32_t TakeClosed(Table& table);
  std::mt19937_64 RandomFor(std::int64_t gameId) const;

  LocalGameOptions mOptions;
  LogLine mLog;
  std::map<std::size_t, Table> mTables;
};

}  // namespace app
