// A seated table as a player sees it, drawn by the renderer at 1280 x 720 from the shipped points
// template: six players seated by the server's records, the local hand of 13 cards in four groups
// laid out by the group layouts with their labels, the open deck's card and the closed deck's back;
// checked by pixels at every seat, card and deck. Set TABLE_SCREENSHOT to keep the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiAnim.h"
#include "game/cards/UiCard.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

constexpr int64_t kTable = 9400000000001;

// {"f1":name,"f2":user id,"f3":seat}.
std::string Entry(const std::string& name, int64_t userId, int32_t seat) {
  return R"({"f1":")" + name + R"(","f2":)" + std::to_string(userId) + R"(,"f3":)" + std::to_string(seat) + "}";
}

// Card ids: deck 0, suit + 4 x rank (Diamonds 0, Clubs 1, Hearts 2, Spades 3; Two 0 .. Ace 12).
constexpr int32_t Card(int32_t suit, int32_t rank) { return suit + 4 * rank; }

class TableScreenshotTest : public TableScreenFixture {
protected:
  // The texts loaded here are not left to later tests of the program.
  ~TableScreenshotTest() override { VantrelGames::Locale::Localization::ResetState(); }
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
  }

  // The screen point at the centre of a rectangle.
  static engine::Vector2 CentreOf(const engine::RectTransform* rect) {
    const engine::Vector3 p = rect->position();
    return {p.x, p.y};
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  // Puts the cards into group layouts of the table's pool as a deal lays them out, validated so that
  // every label shows.
  static std::vector<UiGroupElements*> LayOut(UiTable* table, const std::vector<std::vector<int32_t>>& groups) {
    std::vector<UiGroupElements*> layouts;
    for (const auto& ids : groups) {
      UiGroupElements* group = table->mUiObjectPoolGroupElement->GetLayoutElement();
      for (int32_t id : ids) DealIntoGroup(table, id, group);
      layouts.push_back(group);
    }
    return layouts;
  }
  static void Validate(const std::vector<UiGroupElements*>& layouts) {
    for (UiGroupElements* group : layouts) group->ValidateGroup(true);
  }
  // The cards fly to the slots the layouts give them; headless, the layout runs where a window's
  // frame would draw.
  void Settle() {
    for (int frame = 0; frame < 45; ++frame) {
      engine::Canvas::ForceUpdateCanvases();
      Step();
    }
    engine::Canvas::ForceUpdateCanvases();
  }
  void LoadTexts() {
    VantrelGames::Locale::Localization::Init({});  // the shipped English texts, for the group labels
    ASSERT_TRUE(Await([] { return VantrelGames::Locale::Localization::Get("group_type_set") != "group_type_set"; }));
  }
};

TEST_F(TableScreenshotTest, ASeatedTableShowsEverySeatCardAndDeck) {
  FakeGameServer server;
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  LoadTexts();
  const char* names[] = {"Asha", "Ravi", "Meera", "Kiran", "Vijay", "Lata"};
  std::vector<std::string> entries;
  for (int32_t seat = 0; seat < 6; ++seat)
    entries.push_back(Entry(names[seat], seat == 0 ? kLocalPlayer : 100 + seat, seat));
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  ASSERT_TRUE(Server(server,
                     {FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(kTable) + R"(,"f4":6)"),
                      FakeGameServer::Frame("p238", R"("f1":[)" + list + "]")},
                     [&] { return table->mActivePlayers.size() == 6u; }));

  // The deal's middle of the table, and a hand of 13 cards in four groups as a deal lays it out.
  table->MiddlePanel->SetActive(true);
  const std::vector<std::vector<int32_t>> groups = {
      {Card(2, 3), Card(2, 4), Card(2, 5)},               // hearts 5 6 7: a pure sequence
      {Card(3, 7), Card(3, 8), Card(3, 9), Card(3, 10)},  // spades 9 10 J Q
      {Card(1, 6), Card(0, 6), Card(3, 6)},               // three eights
      {Card(0, 0), Card(1, 11), Card(2, 12)},             // nothing yet
  };
  const std::vector<UiGroupElements*> layouts = LayOut(table, groups);
  Step();  // the layouts start
  Validate(layouts);
  UiCard* open = table->TableCard(Card(0, 10));  // the queen of diamonds on the open deck
  GameExtensions::SetParent(open, engine::Transform::Of(table->mOpenDeck->gameObject()), 0);
  open->SetState(CardState::OpenDeck);
  open->SetVisibility(true);
  table->mOpenDeck->AddCard(open);
  Settle();

  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("TABLE_SCREENSHOT")) renderer.SavePng(keep);
  ASSERT_EQ(renderer.width(), 1280);
  ASSERT_EQ(renderer.height(), 720);

  const engine::Color felt{0.05f, 0.36f, 0.2f, 1};
  // Every seat: its frame at the edge of its avatar, in the seat's colour.
  for (const auto& player : table->mActivePlayers) {
    ASSERT_TRUE(player);
    SCOPED_TRACE(player->mPlayerName);
    const engine::Vector2 at = CentreOf(engine::RectTransform::Of(player->gameObject()));
    const engine::Color frame = player->IsLocalPlayer() ? engine::Color{0.16f, 0.36f, 0.75f, 1} : engine::Color{0.55f, 0.22f, 0.52f, 1};
    EXPECT_LT(Distance(renderer.PixelAt(int(at.x) - 48, int(at.y)), frame), 0.1f);
    EXPECT_LT(Distance(renderer.PixelAt(int(at.x), int(at.y) + 12), engine::Color{0.93f, 0.82f, 0.64f, 1}), 0.1f)
        << "the avatar";
  }
  // Every card of the hand is drawn where its slot lies: not the felt.
  for (const auto& card : table->mHandCards) {
    SCOPED_TRACE(card->mCardId);
    const engine::Vector2 at = CentreOf(card->GetCardRect());
    EXPECT_GT(Distance(renderer.PixelAt(int(at.x), int(at.y) - 30), felt), 0.3f);
  }
  // The four groups side by side, left to right, each with its label.
  for (size_t i = 1; i < layouts.size(); ++i)
    EXPECT_LT(CentreOf(engine::RectTransform::Of(layouts[i - 1]->gameObject())).x,
              CentreOf(engine::RectTransform::Of(layouts[i]->gameObject())).x);
  for (UiGroupElements* group : layouts) EXPECT_TRUE(group->mTxtItem->gameObject()->activeInHierarchy());
  // The open deck's card and the closed deck's back.
  const engine::Vector2 openAt = CentreOf(open->GetCardRect());
  EXPECT_GT(Distance(renderer.PixelAt(int(openAt.x), int(openAt.y) - 30), felt), 0.3f);
  const engine::Vector2 closedAt = CentreOf(engine::RectTransform::Of(table->mClosedDeck->gameObject()));
  EXPECT_LT(Distance(renderer.PixelAt(int(closedAt.x), int(closedAt.y)), engine::Color{0.8f, 0.22f, 0.2f, 1}), 0.1f)
      << "the back of the closed deck";
}

// A hand of 14 cards in six groups, the last a single card (often the one just drawn): every group's
// label lies under its own cards, as wide as they are, so the last one ends before the screen's edge
// and no two labels overlap. Set TABLE_SCREENSHOT to keep this picture too, beside the first
// (".single.png" appended).
TEST_F(TableScreenshotTest, EveryGroupsLabelLiesUnderItsOwnCardsAlsoALastGroupOfOneCard) {
  FakeGameServer server;
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  LoadTexts();
  const std::vector<std::vector<int32_t>> groups = {
      {Card(2, 3), Card(2, 4), Card(2, 5)},  // hearts 5 6 7
      {Card(3, 7), Card(3, 8), Card(3, 9)},  // spades 9 10 J
      {Card(1, 6), Card(0, 6), Card(3, 6)},  // three eights
      {Card(0, 0), Card(1, 11)},
      {Card(1, 1), Card(1, 2)},
      {Card(2, 12)},  // the ace of hearts, alone
  };
  const std::vector<UiGroupElements*> layouts = LayOut(table, groups);
  Step();
  Validate(layouts);
  Settle();

  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("TABLE_SCREENSHOT")) renderer.SavePng(std::string(keep) + ".single.png");
  const engine::Color felt{0.05f, 0.36f, 0.2f, 1};
  float previousRight = -1;
  for (size_t i = 0; i < layouts.size(); ++i) {
    SCOPED_TRACE(i);
    UiGroupElements* group = layouts[i];
    ASSERT_TRUE(group->mTransparentBG->activeInHierarchy());
    ASSERT_TRUE(group->mTxtItem->gameObject()->activeInHierarchy());
    // The label's band runs from the left edge of the group's first card to the right edge of its last.
    float cardsLeft = 1e9f, cardsRight = -1e9f;
    for (UiCard* card : group->GetCards()) {
      const auto corners = card->GetCardRect()->GetWorldCorners();
      cardsLeft = std::min(cardsLeft, corners[0].x);
      cardsRight = std::max(cardsRight, corners[2].x);
    }
    const auto band = engine::RectTransform::Of(group->mTransparentBG.Get())->GetWorldCorners();
    EXPECT_NEAR(band[0].x, cardsLeft, 0.5f);
    EXPECT_NEAR(band[2].x, cardsRight, 0.5f);
    EXPECT_GE(band[0].x, 0.0f);
    EXPECT_LE(band[2].x, 1280.0f);
    EXPECT_GT(band[0].x, previousRight) << "labels of neighbouring groups do not overlap";
    previousRight = band[2].x;
    const auto text = engine::RectTransform::Of(group->mTxtItem->gameObject())->GetWorldCorners();
    EXPECT_GE(text[0].x, band[0].x);
    EXPECT_LE(text[2].x, band[2].x);
    // The band is drawn over the felt, and ends where the cards end.
    const int y = int((band[0].y + band[2].y) / 2);
    EXPECT_GT(Distance(renderer.PixelAt(int(band[2].x) - 2, y), felt), 0.1f);
  }
  const auto last = engine::RectTransform::Of(layouts.back()->mTransparentBG.Get())->GetWorldCorners();
  EXPECT_LT(Distance(renderer.PixelAt(int(last[2].x) + 3, int((last[0].y + last[2].y) / 2)), felt), 0.05f)
      << "the felt right of the last label";
  // The single card shows its points and its mark, both inside its label.
  UiGroupElements* single = layouts.back();
  EXPECT_EQ(single->mTxtItem->GetText(), "10 Pts.");
  ASSERT_TRUE(single->mGroupTypeImage->gameObject()->activeInHierarchy());
  const auto mark = engine::RectTransform::Of(single->mGroupTypeImage->gameObject())->GetWorldCorners();
  EXPECT_GE(mark[0].x, last[0].x);
  EXPECT_LE(mark[2].x, last[2].x);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
