#pragma once
// A scripted two-player points game on the fake game server: after the join it seats the local
// player and one opponent, runs the countdown, the toss and the deal, and gives the local player
// the first turn. It then answers the client's moves as a server would: a closed-deck draw with
// the next card of the closed deck, an open-deck draw with the tapped card, a discard with the
// discard report followed by the opponent's whole turn and the local player's next one, a finish
// with the finish slot, and the first declaration with the valid declaration, the win, the game
// over and the next game's deal. Arrangement reports (p009) and analytics (p260) may come at any
// time; they are taken and not answered.
//
//   testsupport::FakeGameServer server;
//   testsupport::FakePointsGame game;
//   game.tableId = ...;
//   game.Install(server);
#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeGameServer.h"

namespace testsupport {

struct FakePointsGame {
  int64_t tableId = 0;
  // The local player's id; toss entries carry 32-bit player ids.
  int64_t localId = 0;
  int32_t opponentId = 101;
  // Players seated beside the two, who take no turn in the script.
  std::vector<int32_t> moreOpponents;
  // The table's variant in its details: 0 points, 1 pool (101 points), 2 deals (two deals).
  int32_t variant = 0;
  int32_t turnTimeMs = 30000;
  int32_t firstDropScore = 20;
  int32_t midDropScore = 40;
  int32_t joker = 20;     // the wild-joker card: a Seven
  int32_t faceCard = 30;  // the first face-up card
  // The local hands of the first and the next game: 13 card ids each.
  std::vector<int32_t> firstHand{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<int32_t> nextHand{53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65};
  // What the closed deck gives, in order, to either player.
  std::vector<int32_t> closedDeck{40, 41, 42, 43, 44, 45, 46, 47};
  // Frames the server sends first after the join, before the table's details.
  std::vector<std::string> firstFrames;

  // The frames of one game's start up to the local player's first turn.
  std::vector<std::string> GameStart(int64_t gameId, const std::vector<int32_t>& hand) const;
  // The table's details and its two seated players (and those beside them), as sent after the join.
  std::vector<std::string> Seating() const;
  // The local player's turn beginning with its full time.
  std::string LocalTurn() const;
  // Scripts the server; call before the table joins.
  void Install(FakeGameServer& server) const;
};

}  // namespace testsupport
