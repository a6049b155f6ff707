// The pool and deals scoreboard from its shipped template, fed by the fake game server's scoreboard
// records ("p153") on a pool table: captions, names and totals, the initial-score row, the deal rows
// and their cells for the rules' cases; rows and cells reused by later records; a game over emptying
// the board for the next Init; the bound on deal rows; names shown as typed; and hiding.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/screens/scores/PfUiScoreBoardBase.h"
#include "game/screens/scores/UiScoreLayoutElement.h"
#include "support/LogCapture.h"
#include "tests/game/screens/scores/ScoreScreensFixture.h"

namespace PelorinGames::Rummy::scorestest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Signals below carry this id when the board must react and kTable + 1 when it must not.
constexpr int64_t kTable = 9330000000101;
constexpr const char* kEliminatedText = "Eliminated";

// One player's scoreboard entry as the server sends it.
std::string Entry(const std::string& name, const std::vector<int32_t>& scores) {
  // The name goes into the JSON as it stands, so it must hold nothing that JSON escapes.
  // Entry("Asha", {10, 20}) gives {"f1":[10,20],"f2":"Asha"}.
  std::string list;
  for (int32_t s : scores) list += (list.empty() ? "" : ",") + std::to_string(s);
  return R"({"f1":[)" + list + R"(],"f2":")" + name + R"("})";
}
std::string Record(const std::vector<std::string>& entries) {
  // Builds the bare f1 member with no braces around it, because Send passes its text on as a
  // frame's members.
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  return R"("f1":[)" + list + "]";
}

// Each test gets a new fixture object, and so its own table, board and listener. A test calls Init
// on the board before it sends scores, since Init names the players whose cells a record fills.
class ScoreBoardTest : public ScoreScreensFixture {
protected:
  void SetUp() override {
    ScoreScreensFixture::SetUp();
    // Until the texts are loaded a lookup gives back the key itself, so they come before the
    // board, whose captions are checked as English words.
    LoadTexts();
    ASSERT_NE(Open(kTable, server, 1), nullptr);
    board = Load<PfUiScoreBoardBase>("scoreboard");
    ASSERT_NE(board, nullptr) << "the shipped template holds the board";
    results = Hear<Networking::SigScoreboardResult, SM_SCOREBOARD_RESULT>();
  }

  // Sends the record and runs frames until the board has heard it.
  void Send(const std::string& members) {
    // Counted before sending, so the wait ends on this record and not on an earlier one. It also
    // ends for a record that the board ignores, so a check that nothing changed runs after the
    // arrival.
    const size_t heard = results->size();
    server.Send(0, {FakeGameServer::Frame("p153", members)});
    ASSERT_TRUE(Await([&] { return results->size() > heard; }));
  }
  std::string Header(const std::string& key) const { return Text(board->mTextHeaderUiItems, key); }
  std::string Total(const std::string& key) const { return Text(board->mTotalScoresUiItems, key); }
  static std::string Text(const std::unordered_map<std::string, engine::Handle<VantrelGames::UiItem>>& cells,
                          const std::string& key) {
    const auto it = cells.find(key);
    // A missing key and an empty handle both read as (none), which keeps a cell that does not
    // exist apart from one whose text is empty.
    return it != cells.end() && it->second ? it->second->GetText() : "(none)";
  }
  // The deal rows' texts: the deal number, then each player's cell in board order.
  std::vector<std::vector<std::string>> DealRows() const {
    std::vector<std::vector<std::string>> rows;
    for (const auto& [index, row] : board->mUiScoreLayoutElement) {
      rows.push_back({row->mScoreNumber ? row->mScoreNumber->GetText() : "(no number)"});
      for (const std::string& name : board->mUsers) {
        // Looking cells up in the order of mUsers lines the columns up with the board, whatever
        // order the row keeps its cells in.
        const VantrelGames::UiItem* cell = row->CellOf(name);
        rows.back().push_back(cell != nullptr ? cell->GetText() : "(none)");
      }
    }
    return rows;
  }
  std::vector<std::string> InitialRow() const {
    std::vector<std::string> texts;
    for (const auto& [name, cell] : board->mUiInitialScoreForDeal->UserNames()) texts.push_back(cell->GetText());
    return texts;
  }

  PfUiScoreBoardBase* board = nullptr;
  std::shared_ptr<std::vector<std::tuple<SM_SCOREBOARD_RESULT>>> results;
};

// The number of rows follows the longest score list in the record. A total is the starting score
// plus the player's deals, and a deal of -1 adds nothing: with 20 to start, Asha's 15 and -1 give
// 20 + 15 = 35.
TEST_F(ScoreBoardTest, TheBoardShowsEachDealAndTheTotalsOfItsPlayers) {
  struct Case {
    const char* name;
    int32_t initialScore;
    std::vector<std::string> players;
    std::vector<std::string> record;
    bool initialRowShown;
    std::vector<std::string> initialRow;
    Rows rows;
    std::map<std::string, std::string> totals;
  };
  const std::vector<Case> cases = {
      {"no starting score",
       0,
       {"Asha", "Ravi"},
       {Entry("Asha", {10, 20}), Entry("Ravi", {5, 0})},
       false,
       {},
       {{"1", "10", "5"}, {"2", "20", "0"}},
       {{"Asha", "30"}, {"Ravi", "5"}}},
      {"a starting score and an elimination",
       20,
       {"Asha", "Ravi", "Meera"},
       {Entry("Asha", {15, -1}), Entry("Ravi", {0, 7}), Entry("Meera", {3, 4})},
       true,
       {"20", "20", "20"},
       {{"1", "15", "0", "3"}, {"2", kEliminatedText, "7", "4"}},
       {{"Asha", "35"}, {"Ravi", "27"}, {"Meera", "27"}}},
      {"lists of different lengths",
       0,
       {"Asha", "Ravi"},
       {Entry("Asha", {1, 2, 3}), Entry("Ravi", {9})},
       false,
       {},
       {{"1", "1", "9"}, {"2", "2", ""}, {"3", "3", ""}},
       {{"Asha", "6"}, {"Ravi", "9"}}},
      {"a player not on the board fills nothing",
       0,
       {"Asha", "Ravi"},
       {Entry("Asha", {4}), Entry("Stranger", {60, 60})},
       false,
       {},
       {{"1", "4", ""}, {"2", "", ""}},
       {{"Asha", "4"}, {"Ravi", "0"}}},
  };
  for (const Case& c : cases) {
    // Empties the board of the previous case, so that no player, row or total carries over into
    // this one.
    Bound<Networking::SigGameOver>()->Dispatch(kTable);
    board->Init(kTable, c.initialScore, c.players);
    Send(Record(c.record));
    EXPECT_EQ(Header("key_deal"), "Deal") << c.name;
    EXPECT_EQ(Total("key_score"), "Score") << c.name;
    for (const std::string& player : c.players) EXPECT_EQ(Header("Name_" + player), player) << c.name;
    EXPECT_EQ(board->mUiInitialScoreForDeal->gameObject()->activeSelf(), c.initialRowShown) << c.name;
    if (c.initialRowShown) {
      EXPECT_EQ(InitialRow(), c.initialRow) << c.name;
    }
    // An empty string is a cell that exists without a score. The stranger's two deals still make
    // two rows, with Asha's 4 in the first and Ravi's cell blank in both.
    EXPECT_EQ(DealRows(), c.rows) << c.name;
    for (const auto& [player, total] : c.totals) EXPECT_EQ(Total("Score_" + player), total) << c.name << " " << player;
    EXPECT_EQ(Total("Score_Stranger"), "(none)") << c.name;
  }
}

// A record carries each player's whole list, not just the newest deal, so the second one refills
// row 0 and adds row 1.
TEST_F(ScoreBoardTest, LaterRecordsReuseTheRowsAndCellsAndOthersAreIgnored) {
  board->Init(kTable, 0, {"Asha", "Ravi"});
  Send(Record({Entry("Asha", {10}), Entry("Ravi", {20})}));
  const engine::GameObject* firstRow = board->mUiScoreLayoutElement.at(0)->gameObject();
  const VantrelGames::UiItem* ashaCell = board->mUiScoreLayoutElement.at(0)->CellOf("Asha");
  Send(Record({Entry("Asha", {10, 5}), Entry("Ravi", {20, 2})}));
  ASSERT_EQ(board->mUiScoreLayoutElement.size(), 2u);
  EXPECT_EQ(board->mUiScoreLayoutElement.at(0)->gameObject(), firstRow);
  EXPECT_EQ(board->mUiScoreLayoutElement.at(0)->CellOf("Asha"), ashaCell);
  EXPECT_EQ(board->mUiScoreLayoutElement.at(0)->UserNames().size(), 2u) << "no second set of cells";
  // Counts the rows in the scene as well as in the map, which would show up a row object left
  // behind.
  EXPECT_EQ(board->mPlayerScoreContentParent->GetComponentsInChildren<UiScoreLayoutElement>().size(), 2u);
  EXPECT_EQ(DealRows(), (Rows{{"1", "10", "20"}, {"2", "5", "2"}}));
  // This is 10 + 5, taken from the whole list; adding that list to the 10 already shown would give
  // 25.
  EXPECT_EQ(Total("Score_Asha"), "15");

  // Another table's record, and one without scores, change nothing.
  Bound<Networking::SigScoreboardResult>()->Dispatch([] {
    SM_SCOREBOARD_RESULT other;
    other.tableID = kTable + 1;
    // Asha is on this board too, so taking this record would leave three rows and a total of 3.
    other.scores = std::vector<SCORE_PD>{SCORE_PD{std::vector<int32_t>{1, 1, 1}, std::string("Asha")}};
    return other;
  }());
  Send("");
  EXPECT_EQ(board->mUiScoreLayoutElement.size(), 2u);
  EXPECT_EQ(Total("Score_Asha"), "15");
}

TEST_F(ScoreBoardTest, AGameOverEmptiesTheBoardAndTheNextInitRebuildsIt) {
  board->Init(kTable, 0, {"Asha", "Ravi", "Meera"});
  Send(Record({Entry("Asha", {10}), Entry("Ravi", {20}), Entry("Meera", {30})}));
  const VantrelGames::UiItem* oldName = board->mTextHeaderUiItems.at("Name_Asha").Get();
  // The last column has no border after it, in the header and in the rows.
  const auto borderOf = [&](const std::string& name) {
    return board->mTextHeaderUiItems.at("Name_" + name)->gameObject()->FindChild("Title/RightBorder")->activeSelf();
  };
  EXPECT_TRUE(borderOf("Asha"));
  EXPECT_FALSE(borderOf("Meera"));
  EXPECT_FALSE(board->mUiScoreLayoutElement.at(0)->CellOf("Meera")->gameObject()->FindChild("VerticalLine")->activeSelf());
  EXPECT_TRUE(board->mUiScoreLayoutElement.at(0)->CellOf("Asha")->gameObject()->FindChild("VerticalLine")->activeSelf());

  Bound<Networking::SigGameOver>()->Dispatch(kTable + 1);
  EXPECT_EQ(board->mUiScoreLayoutElement.size(), 1u) << "another table's game over";
  Bound<Networking::SigGameOver>()->Dispatch(kTable);
  EXPECT_TRUE(board->mTextHeaderUiItems.empty());
  EXPECT_TRUE(board->mTotalScoresUiItems.empty());
  EXPECT_TRUE(board->mUiScoreLayoutElement.empty());
  // The maps are checked straight after the dispatch, but the scene objects only after a frame,
  // which lets their destruction take effect.
  Step();
  EXPECT_EQ(board->mPlayerScoreContentParent->GetComponentsInChildren<UiScoreLayoutElement>().size(), 0u);
  EXPECT_EQ(board->mPlayerNameContentParent->ChildCount(), 0u) << "every header cell destroyed";

  board->Init(kTable, 0, {"Kiran", "Lata"});
  // One caption cell, key_deal, and one cell for each of the two players; the totals have
  // key_score in the same way.
  EXPECT_EQ(board->mTextHeaderUiItems.size(), 3u);
  EXPECT_EQ(board->mTotalScoresUiItems.size(), 3u);
  EXPECT_NE(board->mTextHeaderUiItems.at("Name_Kiran").Get(), oldName);
  // Init fills the totals before any record arrives, with the starting score, here 0.
  EXPECT_EQ(Total("Score_Kiran"), "0");
  EXPECT_EQ(board->mPlayerNameContentParent->ChildCount(), 3u);
}

TEST_F(ScoreBoardTest, AtMostTwoHundredDealRowsAndNamesShownAsTyped) {
  const std::string marked = "<b>Ravi</b>";
  board->Init(kTable, 0, {"Asha", marked});
  std::vector<int32_t> many(250, 1);
  // Capturing starts before the record is sent, since the message is logged while the record is
  // handled.
  testsupport::LogCapture log;
  // The escaped slash is plain JSON for a slash, so the name decodes to the one given to Init and
  // finds its cells.
  Send(Record({Entry("Asha", many), R"({"f1":[2],"f2":"<b>Ravi<\/b>"})"}));
  EXPECT_EQ(board->mUiScoreLayoutElement.size(), PfUiScoreBoardBase::kMaxDealRows);
  EXPECT_TRUE(log.Contains("a scoreboard of 250 deals; the first 200 are shown"));
  EXPECT_EQ(Total("Score_Asha"), "250") << "the total counts every deal";
  // The key keeps the typed name, while the shown text has a word joiner, U+2060, after each
  // opening angle bracket. The name then no longer reads as a bold tag and appears letter for
  // letter.
  EXPECT_EQ(Header("Name_" + marked), "<\u2060b>Ravi<\u2060/b>");
  EXPECT_EQ(board->mUiScoreLayoutElement.at(0)->CellOf(marked)->GetText(), "2");
  EXPECT_EQ(Total("Score_" + marked), "2");
}

TEST_F(ScoreBoardTest, TheTablesHideRequestHidesItsBoardOnly) {
  board->Init(kTable, 0, {"Asha", "Ravi"});
  // Shown first, so that the hide request has something to change.
  board->Show();
  ASSERT_TRUE(board->gameObject()->activeSelf());
  Bound<SigHideUserActionPopup>()->Dispatch(kTable + 1);
  EXPECT_TRUE(board->gameObject()->activeSelf());
  Bound<SigHideUserActionPopup>()->Dispatch(kTable);
  Step();
  EXPECT_FALSE(board->gameObject()->activeSelf());
  EXPECT_EQ(board->gameObject()->GetParent(), Session(kTable)._parentTransform.Get()) << "placed under its table";
}

}  // namespace
}  // namespace PelorinGames::Rummy::scorestest
