// The tournament rank list on a tournament table, from its shipped template, against the fake game
// server that answers each page request with the page asked for: the first page's rows and medals,
// scrolling across page ends both ways, pages in flight (two kept, none asked twice, an answer nobody
// asked for dropped), the local player's row pinned at the top, hidden and at the bottom, a close
// before any page, and a second opening after a close.
#include "game/screens/tournaments/UiRankSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

constexpr int64_t kTable = 9200000003701;
constexpr int32_t kPageSize = 20;

// The ranking of `total` players; page p holds positions 20p .. 20p + 19. The local player sits at `local`.
nlohmann::json Entry(int32_t pos) {
  return {{"f0", pos}, {"f1", pos + 1}, {"f2", "Player " + std::to_string(pos)}, {"f3", 100000 - pos},
          {"f4", 1000 + pos}, {"f5", pos % 7}};
}
std::string Page(int32_t page, int32_t total, int32_t local) {
  nlohmann::json entries = nlohmann::json::array();
  for (int32_t pos = page * kPageSize; pos < std::min(total, (page + 1) * kPageSize); ++pos) entries.push_back(Entry(pos));
  const nlohmann::json frame = {{"_id", "p271"}, {"f1", page}, {"f2", (total + kPageSize - 1) / kPageSize},
                                {"f3", Entry(local)}, {"f4", entries}};
  return frame.dump();
}

class RankSystemTest : public TournamentTableFixture {
protected:
  // The page answers run on the server's thread and read this fixture's members: the server stops
  // here, before those members are destroyed, not in the base fixture's destructor after them.
  ~RankSystemTest() override { server.Raw().Stop(); }

  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TournamentTableFixture::SetUp();
    ASSERT_TRUE(OpenTable(kTable, 0));
    Session()._isActiveTable = true;
    server.AnswerWith("p270", [this](const std::string& text) -> std::vector<std::string> {
      const nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
      const int32_t page = request.is_object() ? request.value("f1", -1) : -1;
      std::lock_guard<std::mutex> lock(mMutex);
      if (page < 0) ADD_FAILURE() << "a page request without its page: " << text;
      asked.push_back(page);
      if (hold) {
        held.push_back(page);
        return {};
      }
      return {Page(page, total, local)};
    });
  }
  // The top bar's way in: the table's pop-up manager loads the list and the callback starts it.
  void OpenList() {
    Bound<SigShowRankPopUp>()->Dispatch(kTable, NodeCallback::Bind(receiver, [](Node node) {
      if (UiRankSystem* list = node.Get() ? node->GetComponent<UiRankSystem>() : nullptr) list->Init(kTable);
    }));
    ASSERT_TRUE(Await([&] { return List() != nullptr; }));
  }
  UiRankSystem* List() const {
    PopUpManager* manager = table ? table->mPopUpManager.Get() : nullptr;
    return manager ? dynamic_cast<UiRankSystem*>(manager->RankSystem()) : nullptr;
  }
  size_t Asked() {
    std::lock_guard<std::mutex> lock(mMutex);
    return asked.size();
  }
  std::vector<int32_t> AskedPages() {
    std::lock_guard<std::mutex> lock(mMutex);
    return asked;
  }
  bool Cached(int32_t page) const { return List() && List()->rankingdata.count(page) != 0; }
  // The positions the pooled rows show, top to bottom.
  std::vector<int32_t> Positions() const {
    std::vector<int32_t> out;
    for (const auto& row : List()->mPoolObjects) out.push_back(row.Get()->playerRankData.pos);
    return out;
  }
  int32_t FirstPos() const { return List()->mPoolObjects.front().Get()->playerRankData.pos; }
  engine::Vector2 ViewCentre() const {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(List()->mScrollRect->gameObject())->position();
    return {p.x, p.y};
  }
  // Scrolls the list by `rows` rows (positive: towards later rows), half a row a frame, moving its
  // content as the scroll view does under a drag; the scroll view reports each change.
  void ScrollRows(int rows) {
    engine::RectTransform* content = List()->mScrollRect->content();
    const float half = List()->mTemplateHeight / 2;
    for (int i = 0; i < 2 * std::abs(rows); ++i) {
      const engine::Vector2 at = content->anchoredPosition();
      content->SetAnchoredPosition({at.x, std::max(0.0f, at.y + (rows > 0 ? half : -half))});
      Step();
    }
    Step();
  }
  std::string RankText(const UiPlayerRank* row) const { return row->mRankText.Get()->GetText(); }
  bool MedalShown(const UiPlayerRank* row) const { return row->mRankSprite->gameObject()->activeSelf(); }
  bool RankShown(const UiPlayerRank* row) const { return row->mRankText->gameObject()->activeSelf(); }

  std::mutex mMutex;
  std::vector<int32_t> asked;
  std::vector<int32_t> held;
  std::atomic<bool> hold{false};
  int32_t total = 10000;
  int32_t local = 45;
};

TEST_F(RankSystemTest, TheFirstPageMakesThePooledRowsWithMedalsAndAsksForTheNextPage) {
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(0) && Cached(1); }));
  UiRankSystem* list = List();
  EXPECT_EQ(list->mcurrentPage, 0);
  EXPECT_FALSE(list->mLoaderPanel->activeSelf());
  EXPECT_TRUE(list->mScrollRect->gameObject()->activeSelf());
  ASSERT_EQ(list->mPoolObjects.size(), 12u) << "the pool's size, not the page's";
  EXPECT_EQ(list->mPoolObjects[0].Get()->gameObject()->GetName(), "PlayerRank_0");
  EXPECT_EQ(list->mTotalInvetoryItems, 40);
  EXPECT_EQ(AskedPages(), (std::vector<int32_t>{0, 1})) << "page 0, then the next one once";
  for (int i : {0, 1, 2}) {
    const UiPlayerRank* row = list->mPoolObjects[size_t(i)].Get();
    EXPECT_TRUE(MedalShown(row)) << i;
    EXPECT_FALSE(RankShown(row)) << i;
  }
  const UiPlayerRank* fourth = list->mPoolObjects[3].Get();
  EXPECT_FALSE(MedalShown(fourth));
  EXPECT_TRUE(RankShown(fourth));
  EXPECT_EQ(RankText(fourth), "4");
  EXPECT_EQ(fourth->mPlayerName->GetText(), "Player 3");
  EXPECT_FALSE(fourth->IsLocal());
}

TEST_F(RankSystemTest, AShortFirstPageMakesOnlyItsRows) {
  total = 5;
  local = 2;
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(0); }));
  RunFor(0.2);
  EXPECT_EQ(List()->mPoolObjects.size(), 5u);
  EXPECT_EQ(AskedPages(), std::vector<int32_t>{0}) << "a single page asks for no other";
  EXPECT_TRUE(List()->mPoolObjects[2].Get()->IsLocal());
}

TEST_F(RankSystemTest, ScrollingCarriesTheRowsAcrossPageEndsBothWays) {
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(1); }));
  ScrollRows(14);
  ASSERT_TRUE(Await([&] { return FirstPos() >= 12; }, 1.0 / 30.0)) << FirstPos();
  // The last row passed the end of page 0: it holds page 1's first entries.
  const std::vector<int32_t> rows = Positions();
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], rows[i - 1] + 1) << "consecutive rows";
  EXPECT_GT(rows.back(), 19);
  const UiPlayerRank* last = List()->mPoolObjects.back().Get();
  EXPECT_EQ(last->_Page, 1);
  EXPECT_EQ(last->_Entryindex, last->playerRankData.pos - 20);
  ASSERT_TRUE(Await([&] { return Cached(2); })) << "the page after the last row's is fetched ahead";

  ScrollRows(-30);
  ASSERT_TRUE(Await([&] { return FirstPos() == 0; })) << FirstPos();
  EXPECT_EQ(List()->numOfItemsOutOfView, 0);
  EXPECT_EQ(List()->mcurrentPage, 0);
  const std::vector<int32_t> back = Positions();
  for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], int32_t(i));
}

TEST_F(RankSystemTest, PagesInFlightAreAskedOnceKeptBothAndAnAnswerNobodyAskedForIsDropped) {
  hold = true;
  OpenList();
  ASSERT_TRUE(Await([&] { return Asked() == 1; }));
  {
    std::lock_guard<std::mutex> lock(mMutex);
    held.clear();
  }
  server.Send(mConnection, {Page(0, total, local)});
  ASSERT_TRUE(Await([&] { return Cached(0) && Asked() == 2; }));
  List()->GetTournamentData(2);
  List()->GetTournamentData(1);  // in flight already
  List()->GetTournamentData(0);  // cached
  ASSERT_TRUE(Await([&] { return Asked() == 3; }));
  RunFor(0.2);
  EXPECT_EQ(AskedPages(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(List()->PagesInFlight(), (std::set<int32_t>{1, 2}));

  // Both answers arrive, the later page first; a page nobody asked for comes as well.
  server.Send(mConnection, {Page(2, total, local), Page(7, total, local), Page(1, total, local)});
  ASSERT_TRUE(Await([&] { return Cached(1) && Cached(2); }));
  RunFor(0.2);
  EXPECT_FALSE(Cached(7));
  EXPECT_TRUE(List()->PagesInFlight().empty());
  EXPECT_EQ(List()->mTotalInvetoryItems, 60);
  // A repeated answer for a cached page changes nothing but the pinned row.
  server.Send(mConnection, {Page(1, total, local)});
  RunFor(0.3);
  EXPECT_EQ(List()->mTotalInvetoryItems, 60);
}

TEST_F(RankSystemTest, TheLocalPlayersRowPinsToTheBottomHidesInViewAndPinsToTheTop) {
  local = 14;
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(1); }));
  const UiPlayerRank* pinned = List()->mPinnedItemForPlayer.Get();
  const engine::RectTransform* rect = engine::RectTransform::Of(pinned->gameObject());
  ASSERT_GT(List()->mNoOfUserVisibleInSV, 2);
  EXPECT_TRUE(pinned->gameObject()->activeSelf()) << "position 14 is below the visible rows";
  EXPECT_EQ(rect->anchorMax().y, 0.0f) << "pinned to the bottom";
  EXPECT_TRUE(pinned->IsLocal());
  EXPECT_EQ(pinned->mPlayerName->GetText(), "Player 14");

  ScrollRows(9);
  ASSERT_TRUE(Await([&] { return !pinned->gameObject()->activeSelf(); })) << "in view: hidden";
  ScrollRows(12);
  ASSERT_TRUE(Await([&] { return pinned->gameObject()->activeSelf() && rect->anchorMax().y == 1.0f; }))
      << "scrolled past: pinned to the top";
  // The row that shows the player in the list is marked as the player's own.
  for (const auto& row : List()->mPoolObjects)
    EXPECT_EQ(row.Get()->IsLocal(), row.Get()->playerRankData.pos == 14);
}

TEST_F(RankSystemTest, ClosingBeforeAnyPageReportsNoRankAndASecondOpeningLoadsTheListAnew) {
  hold = true;
  OpenList();
  ASSERT_TRUE(Await([&] { return Asked() == 1; }));
  engine::Handle<UiRankSystem> first(List());
  first->Hide();
  RunFor(0.5);
  EXPECT_FALSE(first) << "the list destroys itself when hidden";
  bool closed = false;
  for (const auto& [e, data] : Events())
    if (e == AnalyticEvent::LeaderboardClosed) {
      closed = true;
      EXPECT_EQ(data, "-1");
    }
  EXPECT_TRUE(closed);
  // The answer to the closed list's request finds nobody.
  ASSERT_TRUE((Deliver<Net::SigTournamentRanking, SM_TOURNAMENT_RANKING>({Page(0, total, local)})));

  hold = false;
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(0) && Asked() >= 2; }));
  EXPECT_NE(List(), first.Get());
  EXPECT_EQ(AskedPages()[1], 0) << "the new list asks for page 0 again";
  analytics->clear();
  List()->Hide();
  RunFor(0.2);
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back(), (std::pair<AnalyticEvent, std::string>{AnalyticEvent::LeaderboardClosed, "46"}))
      << "the pinned row's rank";
}

TEST_F(RankSystemTest, TheListIsDrawnOverItsTable) {
  local = 2;
  OpenList();
  ASSERT_TRUE(Await([&] { return Cached(1); }));
  for (int frame = 0; frame < 5; ++frame) {
    engine::Canvas::ForceUpdateCanvases();
    Step();
  }
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("RANK_LIST_SCREENSHOT")) renderer.SavePng(keep);
  // The medals of the first three rows, left in the list, in gold.
  int gold = 0;
  for (int y = 100; y < 620; ++y) {
    const engine::Color c = renderer.PixelAt(430, y);
    gold += c.r > 0.85f && c.g > 0.6f && c.b < 0.3f;
  }
  EXPECT_GT(gold, 80);
  EXPECT_LT(gold, 120) << "three medals, no more";
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
