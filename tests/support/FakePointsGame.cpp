/*
 * Composes the frames of a scripted game from the struct's fields and registers them with the fake
 * server. Install queues the seating and the first game's start behind the join, then sets one
 * responder for each move it answers. The responders hold copies of what they need and share one
 * position in the closed deck. A message id without a responder, such as p009, gets no reply.
 */
#include "support/FakePointsGame.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>

namespace testsupport {

namespace {

std::string Ids(const std::vector<int32_t>& ids) { return nlohmann::json(ids).dump(); }

// The card id the client's request names in "f1"; -1 when it names none.
int32_t CardOf(const std::string& text) {
  // Malformed text does not throw here; it parses to a value that is no object and so gives -1,
  // which the responders then echo as the card.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("f1") || !json["f1"].is_number_integer()) return -1;
  return json["f1"].get<int32_t>();
}

}  // namespace

std::vector<std::string> FakePointsGame::GameStart(int64_t gameId, const std::vector<int32_t>& hand) const {
  const std::string id = std::to_string(gameId);
  // Adds one toss entry for each further player, numbered on from the first two: a single extra
  // player 102 gives {"f1":102,"f2":52,"f3":2}, and the next one gets 53 and 3.
  std::string tossBeside;
  for (size_t i = 0; i < moreOpponents.size(); ++i)
    tossBeside += R"(,{"f1":)" + std::to_string(moreOpponents[i]) + R"(,"f2":)" + std::to_string(52 + i) + R"(,"f3":)" +
                  std::to_string(2 + i) + "}";
  // The client receives these in list order, with the local player's turn last, after the hand. In
  // p103 the "f1" value is the game id with the digit 1 appended: game 1001 gives 10011.
  return {
      FakeGameServer::Frame("p122", R"("f1":5000)"),
      FakeGameServer::Frame("p104", R"("f1":)" + id + R"(,"f2":[{"f1":)" + std::to_string(localId) +
                                        R"(,"f2":50,"f3":0},{"f1":)" + std::to_string(opponentId) +
                                        R"(,"f2":51,"f3":1})" + tossBeside + R"(],"f4":false)"),
      FakeGameServer::Frame("p103", R"("f1":)" + id + R"(1,"f2":2,"f3":)" + std::to_string(opponentId) +
                                        R"(,"f4":)" + std::to_string(joker) + R"(,"f7":)" + std::to_string(faceCard) +
                                        R"(,"f8":true,"f9":1)"),
      FakeGameServer::Frame("p137", R"("f1":)" + Ids(hand)),
      LocalTurn(),
  };
}

std::string FakePointsGame::LocalTurn() const {
  return FakeGameServer::Frame("p143", R"("userId":)" + std::to_string(localId) + R"(,"timeLeft":)" +
                                           std::to_string(turnTimeMs) + R"(,"canDrawFromOpen":true)");
}

std::vector<std::string> FakePointsGame::Seating() const {
  const std::string local = std::to_string(localId);
  const std::string opponent = std::to_string(opponentId);
  // Further players take seats from 2 on, as the two main players hold 0 and 1. Their names are
  // made from their ids: player 102 is seated as "P102".
  std::string seatedBeside;
  for (size_t i = 0; i < moreOpponents.size(); ++i)
    seatedBeside += R"(,{"f1":"P)" + std::to_string(moreOpponents[i]) + R"(","f2":)" + std::to_string(moreOpponents[i]) +
                    R"(,"f3":)" + std::to_string(2 + i) + R"(,"f4":true})";
  // The "f4" count covers the two main players and those beside them. With variant 0 the members
  // "f5", "f13" and "f9" are left out altogether.
  return {
      FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(tableId) + R"(,"f4":)" +
                                        std::to_string(2 + moreOpponents.size()) + R"(,"f11":1,"f15":)" +
                                        std::to_string(firstDropScore) + R"(,"f16":)" + std::to_string(midDropScore) +
                                        R"(,"f19":)" + std::to_string(turnTimeMs) + R"(,"f20":15000)" +
                                        (variant != 0 ? R"(,"f5":2,"f13":101,"f9":)" + std::to_string(variant) : "")),
      FakeGameServer::Frame("p238", R"("f1":[{"f1":"Asha","f2":)" + local + R"(,"f3":0,"f4":true},{"f1":"Ravi","f2":)" +
                                        opponent + R"(,"f3":1,"f4":true})" + seatedBeside + "]")};
}

// Fields are read at this call, so changing the struct afterwards does not alter the installed
// script, and the struct need not outlive it.
void FakePointsGame::Install(FakeGameServer& server) const {
  const std::string local = std::to_string(localId);
  const std::string opponent = std::to_string(opponentId);
  // The order is firstFrames, then the seating, then the game start, so the client knows the table
  // and its players before the deal.
  std::vector<std::string> join = firstFrames;
  for (std::string& frame : Seating()) join.push_back(std::move(frame));
  for (std::string& frame : GameStart(1001, firstHand)) join.push_back(std::move(frame));
  server.AfterJoin(std::move(join));

  // The counter is shared because the draw function is copied into two responders; with a counter
  // in each copy, both players would be given the same cards.
  auto next = std::make_shared<std::atomic<size_t>>(0);
  const std::vector<int32_t> deck = closedDeck;
  // The deck wraps around: with the default eight cards the ninth draw gives 40 again. closedDeck
  // must hold at least one card, since its size is the divisor.
  const auto draw = [next, deck] { return deck[(*next)++ % deck.size()]; };
  server.AnswerWith("p021", [local, draw](const std::string&) {
    return std::vector<std::string>{FakeGameServer::Frame("p101", R"("f1":)" + std::to_string(draw())),
                                    FakeGameServer::Frame("p112", R"("f1":)" + local + R"(,"f2":80)")};
  });
  // Hands back the card named in the request and leaves the closed deck's position alone.
  server.AnswerWith("p024", [local](const std::string& text) {
    return std::vector<std::string>{FakeGameServer::Frame("p101", R"("f1":)" + std::to_string(CardOf(text))),
                                    FakeGameServer::Frame("p113", R"("f1":)" + local)};
  });
  const std::string localTurn = LocalTurn();
  const int32_t turnTime = turnTimeMs;
  // One discard plays a full round. The opponent's discard is the next closed-deck card: if the
  // local player drew 40 first, the opponent reports 41 and the local player's next draw is 42.
  // The local turn comes last, so the client can move again.
  server.AnswerWith("p019", [local, opponent, draw, localTurn, turnTime](const std::string& text) {
    const std::string opponentTurn = R"("userId":)" + opponent + R"(,"timeLeft":)" + std::to_string(turnTime) +
                                     R"(,"canDrawFromOpen":true)";
    return std::vector<std::string>{
        FakeGameServer::Frame("p111", R"("f1":)" + local + R"(,"f2":)" + std::to_string(CardOf(text)) + R"(,"f3":true)"),
        FakeGameServer::Frame("p143", opponentTurn),
        FakeGameServer::Frame("p112", R"("f1":)" + opponent + R"(,"f2":79)"),
        FakeGameServer::Frame("p111", R"("f1":)" + opponent + R"(,"f2":)" + std::to_string(draw()) + R"(,"f3":true)"),
        localTurn,
    };
  });
  server.AnswerWith("p018", [local](const std::string& text) {
    return std::vector<std::string>{
        FakeGameServer::Frame("p157", R"("f1":)" + local + R"(,"f2":)" + std::to_string(CardOf(text)) + R"(,"f3":30000)")};
  });
  // Built once here, so each declaration gets the same frames, with game id 1002 and nextHand. The
  // result frames go first and the new game's start follows in the same answer.
  const std::vector<std::string> nextGame = GameStart(1002, nextHand);
  server.AnswerWith("p028", [local, nextGame](const std::string&) {
    std::vector<std::string> frames{FakeGameServer::Frame("p102", R"("f1":)" + local + R"(,"f2":30000)"),
                                    FakeGameServer::Frame("p145", R"("f1":)" + local),
                                    FakeGameServer::Frame("p121")};
    frames.insert(frames.end(), nextGame.begin(), nextGame.end());
    return frames;
  });
}

}  // namespace testsupport
