#pragma once
// A running game on the shipped content with the score screens registered: a table opened by the
// host on a fake game server, with the score indicator asked for in its start data, and hands laid
// out in groups as the deal lays them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "framework/localisation/Localization.h"
#include "game/cards/CardTypes.h"
#include "game/cards/UiCard.h"
#include "game/screens/results/ResultScreenComponents.h"
#include "game/screens/scores/ScoreScreens.h"
#include "game/table/hand/UiGroupElements.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::scorestest {

using Groups = std::vector<std::vector<int32_t>>;
using testsupport::FakeGameServer;

// Card ids of deck 0: suit + 4 x rank; the printed jokers are 52 and 105.
constexpr int32_t Id(CardShape suit, CardSequence rank) { return int32_t(suit) + 4 * int32_t(rank); }
constexpr int32_t kPrintedJoker = 52;

class ScoreScreensFixture : public tabletest::TableScreenFixture {
protected:
  ScoreScreensFixture() {
    RegisterScoreScreens();
    RegisterResultScreens();  // the last-deal panels' rows are the result screens' rows
  }
  // The texts loaded here are not left to later tests of the program.
  ~ScoreScreensFixture() override { VantrelGames::Locale::Localization::ResetState(); }

  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
  }

  // The shipped English texts.
  void LoadTexts() {
    VantrelGames::Locale::Localization::Init({});
    ASSERT_TRUE(Await([] { return VantrelGames::Locale::Localization::Get("group_type_set") != "group_type_set"; }));
  }

  // Opens the table with the score indicator; the score menu has loaded and started.
  UiTable* OpenWithIndicator(int64_t tableId, int variant = 0) {
    UiTable* table = Open(tableId, server, variant, false, R"(,"isScoreIndicatorActive":true)");
    if (table == nullptr || !Await([&] { return bool(table->mUiScoreMenu); })) return nullptr;
    Step();
    return table;
  }

  // A screen loaded by its asset id, as the game loads it (null when the load gives no object).
  template <class T>
  T* Load(const std::string& assetId) {
    engine::GameObject* loaded = nullptr;
    bool done = false;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        assetId, engine::Handle<engine::GameObject>(), false, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&](engine::GameObject* node) {
          loaded = node;
          done = true;
        }));
    if (!Await([&] { return done; })) return nullptr;
    return loaded != nullptr ? loaded->GetComponent<T>() : nullptr;
  }

  Networking::SocketModelBase& Session(int64_t tableId) { return *sockets->_socketValue.Find(tableId); }

  // Replaces the hand with these groups, as the deal lays them out with its joker, and validates them
  // as the table does after every change (the menu is updated at the end of the frame).
  void Deal(UiTable* table, int32_t jokerCardId, const Groups& groups) {
    for (const auto& group : table->mGroupElements)
      if (group) group->DestroyGroup();
    table->mGroupElements.clear();
    table->mHandCards.clear();
    // The cards went back to the closed deck, which takes their joker marks.
    table->SetJockerCard(jokerCardId);
    for (const auto& ids : groups) {
      std::vector<UiCard*> cards;
      for (int32_t id : ids) {
        UiCard* card = table->TableCard(id);
        card->SetVisibility(true);
        table->mHandCards.emplace_back(card);
        cards.push_back(card);
      }
      table->CreateNewGroup(cards, false);
    }
    Step();
    table->ValidateGroups(false);
    Step();
    Step();
  }

  FakeGameServer server;
};

}  // namespace PelorinGames::Rummy::scorestest
