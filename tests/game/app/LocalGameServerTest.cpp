// The local game server's game: the deal of two decks, the judging of a show, and a table played
// over a real loopback connection with the engine's WebSocket client (the join's token, the turn's
// requests in and out of turn, the drop and the next game).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/LocalPointsGame.h"
#include "app/LoopbackWebSocketServer.h"
#include "engine/net/WebSocket.h"
#include "support/EngineFixture.h"

namespace {

using app::JudgeShow;
using app::LocalGameOptions;
using app::LocalPointsGame;
using app::LoopbackWebSocketServer;
using engine::WebSocket;

// Card ids as the client numbers them: deck × 53 + suit + 4 × rank (Two 0 .. Ace 12), jokers 52.
enum Suit { D = 0, C = 1, H = 2, S = 3 };
enum Rank { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
constexpr int32_t Card(Rank rank, Suit suit, int deck = 0) { return deck * 53 + suit + 4 * rank; }
constexpr int32_t kJoker = 52;

// ---- the deal ----

TEST(LocalDealTest, TwoDecksAreDealtWholeAndASeedDealsTheSameAgain) {
  std::mt19937_64 first(7), again(7), other(8);
  const app::LocalDeal deal = app::DealTwoDecks(first);
  EXPECT_EQ(deal.local.size(), 13u);
  EXPECT_EQ(deal.opponent.size(), 13u);
  EXPECT_EQ(deal.open.size(), 1u);
  EXPECT_NE(deal.wildCard % 53, kJoker) << "a printed joker names no rank";
  std::multiset<int32_t> all(deal.local.begin(), deal.local.end());
  all.insert(deal.opponent.begin(), deal.opponent.end());
  all.insert(deal.closed.begin(), deal.closed.end());
  all.insert(deal.open.begin(), deal.open.end());
  all.insert(deal.wildCard);
  std::multiset<int32_t> expected;
  for (int32_t id = 0; id < 106; ++id) expected.insert(id);
  EXPECT_EQ(all, expected);

  const app::LocalDeal same = app::DealTwoDecks(again);
  EXPECT_EQ(same.local, deal.local);
  EXPECT_EQ(same.closed, deal.closed);
  EXPECT_NE(app::DealTwoDecks(other).local, deal.local);
}

// ---- the judging of a show ----

TEST(LocalShowTest, AShowIsJudgedByTheGroupRules) {
  // The wild card is a Seven: every Seven is a joker.
  const int32_t wild = Card(Seven, C, 1);
  const std::vector<int32_t> pure{Card(Four, H), Card(Five, H), Card(Six, H)};
  const std::vector<int32_t> impure{Card(Nine, S), Card(Seven, D), Card(Jack, S)};
  const std::vector<int32_t> set{Card(King, D), Card(King, C), Card(King, S, 1)};
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> groups;
    bool valid;
    const char* why;
  };
  const std::vector<int32_t> aceRun{Card(Queen, D), Card(King, D, 1), Card(Ace, D)};
  const std::vector<Case> cases{
      {"a pure and an impure sequence, sets beside", {pure, impure, set, {Card(Two, C), Card(Two, H), kJoker + 53, Card(Seven, H)}}, true, ""},
      {"two pure sequences, one with the Ace high", {pure, aceRun, set, {Card(Two, C), Card(Two, H), kJoker + 53, Card(Seven, H)}}, true, ""},
      {"no pure sequence", {impure, {Card(Two, D), Card(Three, D), Card(Seven, S)}, set, {Card(Two, C), Card(Two, H), kJoker + 53, Card(Seven, H)}}, false, "one of them pure"},
      {"one sequence only", {pure, set, {Card(Two, C), Card(Two, H), Card(Two, S)}, {Card(Nine, D), Card(Nine, C), kJoker, Card(Nine, H)}}, false, "two sequences"},
      {"a group that is no meld", {pure, impure, set, {Card(Two, C), Card(Three, H), Card(Ace, S), Card(Ten, D)}}, false, "no meld"},
      {"a set of five", {pure, impure, {Card(King, D), Card(King, C), Card(King, S, 1), Card(King, H), kJoker}, {Card(Two, C), Card(Two, H), Card(Two, S)}}, false, "more than four"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> hand;
    for (const auto& group : c.groups) hand.insert(hand.end(), group.begin(), group.end());
    std::reverse(hand.begin(), hand.end());  // the hand's order is not the groups' order
    std::string why;
    EXPECT_EQ(JudgeShow(c.groups, hand, wild, why), c.valid) << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }

  // The groups must hold the hand's cards, each once.
  std::vector<int32_t> hand{pure};
  hand.insert(hand.end(), impure.begin(), impure.end());
  std::string why;
  EXPECT_FALSE(JudgeShow({pure, impure, impure}, hand, wild, why));
  EXPECT_NE(why.find("do not hold the hand"), std::string::npos);
  EXPECT_FALSE(JudgeShow({pure}, hand, wild, why));
  EXPECT_TRUE(JudgeShow({pure, impure}, hand, wild, why)) << why;
}

// ---- a table over the loopback connection ----

constexpr const char* kToken = "local-test-token-3f9a";

class LocalServerTableTest : public testsupport::EngineFixture {
protected:
  LocalServerTableTest() {
    options.token = kToken;
    options.seed = 11;
    options.countdown = std::chrono::milliseconds(0);
    options.resultPause = std::chrono::milliseconds(0);
  }
  ~LocalServerTableTest() override { server.reset(); }

  void Start() {
    game = std::make_unique<LocalPointsGame>(options, [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    });
    server = std::make_unique<LoopbackWebSocketServer>(*game);
    std::string why;
    ASSERT_TRUE(server->Start(0, why)) << why;
  }

  // Connects, takes the greeting, and sends the join with `token`.
  void Join(const std::string& token) {
    socket = WebSocket::Create("ws://127.0.0.1:" + std::to_string(server->Port()) + "/");
    socket->onMessage.Add(engine::Delegate<void(WebSocket&, const std::string&)>::Bind(
        this, [this](WebSocket&, const std::string& text) { received.push_back(nlohmann::json::parse(text)); }));
    socket->onClose.Add(engine::Delegate<void(WebSocket&, uint16_t, const std::string&)>::Bind(
        this, [this](WebSocket&, uint16_t, const std::string&) { closed = true; }));
    socket->ConnectAsync();
    ASSERT_TRUE(Await([&] { return Has("SM_INIT"); }));
    socket->SendAsync(R"({"_id":"p194","pid":42,"at":")" + token + R"(","f1":555})");
  }
  void Send(const std::string& text) { socket->SendAsync(text); }

  template <class Pred>
  bool Await(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      Step(0);
    }
    return done();
  }
  size_t Count(const std::string& id) const {
    return size_t(std::count_if(received.begin(), received.end(), [&](const nlohmann::json& j) { return j.value("_id", "") == id; }));
  }
  bool Has(const std::string& id) const { return Count(id) > 0; }
  const nlohmann::json& Last(const std::string& id) const {
    static const nlohmann::json none;
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (it->value("_id", "") == id) return *it;
    return none;
  }
  std::vector<int32_t> Hand() const { return Last("p137")["f1"].get<std::vector<int32_t>>(); }
  bool Logged(const std::string& part) {
    std::lock_guard lock(logMutex);
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  LocalGameOptions options;
  std::unique_ptr<LocalPointsGame> game;
  std::unique_ptr<LoopbackWebSocketServer> server;
  std::shared_ptr<WebSocket> socket;
  std::vector<nlohmann::json> received;
  bool closed = false;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(LocalServerTableTest, AWrongTokenIsRefusedAndNeverLogged) {
  Start();
  Join("not-the-token");
  ASSERT_TRUE(Await([&] { return closed; }));
  EXPECT_FALSE(Has("p196"));
  EXPECT_TRUE(Logged("join refused on connection 0: wrong token"));
  std::lock_guard lock(logMutex);
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("not-the-token"), std::string::npos) << line;
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  }
}

TEST_F(LocalServerTableTest, AJoinedTableIsSeatedDealtAndPlaysTurnsInOrder) {
  Start();
  Join(kToken);
  ASSERT_TRUE(Await([&] { return Has("p143"); }));
  for (const char* id : {"p196", "p240", "p238", "p167", "p122", "p104", "p103", "p137"}) EXPECT_TRUE(Has(id)) << id;
  EXPECT_EQ(Last("p240")["f2"], 555);
  EXPECT_EQ(Last("p143")["userId"], 42);
  std::mt19937_64 random(11 + 1001);
  const app::LocalDeal deal = app::DealTwoDecks(random);
  EXPECT_EQ(Hand(), deal.local);
  EXPECT_EQ(Last("p103")["f4"], deal.wildCard);
  EXPECT_EQ(Last("p103")["f7"], deal.open.back());
  EXPECT_TRUE(Logged("player 42 joined table 555"));
  EXPECT_TRUE(Logged("game 1001 dealt"));

  // Out of turn: a discard before the draw, and a card the hand does not hold, are not answered.
  Send(R"({"_id":"p019","f1":)" + std::to_string(Hand()[0]) + "}");
  Send(R"({"_id":"p024","f1":999})");
  // The closed deck's top comes with the draw; the discard brings the opponent's turn and the next.
  Send(R"({"_id":"p021"})");
  ASSERT_TRUE(Await([&] { return Has("p101") && Has("p112"); }));
  EXPECT_EQ(Last("p101")["f1"], deal.closed.back());
  EXPECT_TRUE(Logged("dropped p019: not the player's discard"));
  EXPECT_TRUE(Logged("dropped p024: the card is not the open deck's top"));
  Send(R"({"_id":"p019","f1":)" + std::to_string(deal.local[3]) + "}");
  ASSERT_TRUE(Await([&] { return Count("p143") == 3; }));
  EXPECT_EQ(Count("p111"), 2u);
  EXPECT_EQ(Last("p143")["userId"], 42);
  // The opponent threw the card it drew: the next card of the closed deck.
  EXPECT_EQ(Last("p111")["f1"], 101);
  EXPECT_EQ(Last("p111")["f2"], deal.closed[deal.closed.size() - 2]);

  // The open deck's top can be drawn now.
  Send(R"({"_id":"p024","f1":)" + std::to_string(deal.closed[deal.closed.size() - 2]) + "}");
  ASSERT_TRUE(Await([&] { return Has("p113"); }));

  // A drop ends the game for the opponent and the next game is dealt.
  Send(R"({"_id":"p077"})");
  ASSERT_TRUE(Await([&] { return Count("p137") == 2; }));
  EXPECT_EQ(Last("p133")["f1"], 42);
  EXPECT_EQ(Last("p145")["f1"], 101);
  EXPECT_TRUE(Has("p121"));
  EXPECT_TRUE(Logged("game 1002 dealt"));
}

TEST_F(LocalServerTableTest, ATurnThatRunsOutIsPlayedByTheServer) {
  options.turnTime = std::chrono::milliseconds(300);
  Start();
  Join(kToken);
  ASSERT_TRUE(Await([&] { return Has("p143"); }));
  // Nothing is sent: the server draws and throws for the player once the turn's time is up.
  ASSERT_TRUE(Await([&] { return Count("p143") >= 3 && Has("p101"); }));
  EXPECT_TRUE(Logged("the player's turn timed out"));
  EXPECT_EQ(Last("p111")["f1"], 101);
}

TEST_F(LocalServerTableTest, AFinishAndAWrongShowLoseToTheOpponentAndTheNextGameIsDealt) {
  Start();
  Join(kToken);
  ASSERT_TRUE(Await([&] { return Has("p143"); }));
  Send(R"({"_id":"p021"})");
  ASSERT_TRUE(Await([&] { return Has("p101"); }));
  const int32_t finisher = Hand()[0];
  Send(R"({"_id":"p018","f1":)" + std::to_string(finisher) + "}");
  ASSERT_TRUE(Await([&] { return Has("p157"); }));
  EXPECT_EQ(Last("p157")["f2"], finisher);
  // The dealt hand, in groups of four as it stands, is no show.
  nlohmann::json declare{{"_id", "p028"}, {"f1", nlohmann::json::array()}};
  std::vector<int32_t> cards = Hand();
  cards.erase(cards.begin());
  cards.push_back(Last("p101")["f1"].get<int32_t>());
  for (size_t i = 0; i < cards.size(); ++i) declare["f1"].push_back({{"f1", cards[i]}, {"f2", i / 4}, {"f4", i % 4}});
  Send(declare.dump());
  ASSERT_TRUE(Await([&] { return Has("p062") && Has("p145") && Count("p137") == 2; }));
  EXPECT_EQ(Last("p062")["f1"], 42);
  EXPECT_EQ(Last("p145")["f1"], 101);
  EXPECT_TRUE(Logged("the player's show is wrong"));
  // A second declaration has nothing to declare.
  Send(declare.dump());
  ASSERT_TRUE(Await([&] { return Logged("dropped p028: nothing to declare"); }));
}

}  // namespace
