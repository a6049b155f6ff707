// The score indicator's update for a 13-card hand (which groups stop counting, the counts, the total
// line and the check marks), beside the group rules' own cost on the same hand: classifying and
// scoring its groups as the hand's group views do after every move. Hands come from 2,000 random
// deals of a table's two decks with a random wild rank, grouped by suit as the automatic sort lays
// them out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "BenchEngine.h"
#include "RatioMain.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiItem.h"
#include "game/cards/CmdLoadCards.h"
#include "game/cards/UiCard.h"
#include "game/screens/scores/UiScoreMenu.h"
#include "game/table/hand/UiGroupElements.h"

using namespace PelorinGames::Rummy;

namespace {

constexpr int kDeals = 2000;

struct Hands {
  benchsupport::BenchEngine bench{"rummy_bench_score_menu"};
  std::vector<UiCard*> deck;
  struct Hand {
    std::vector<std::pair<UiCard*, bool>> marks;               // each dealt card and its joker mark
    std::vector<engine::Handle<UiGroupElements>> groups;        // the hand's group views
  };
  std::vector<Hand> hands;
  UiScoreMenu* menu = nullptr;

  Hands() {
    bench.Start();
    for (int number = 0; number < 2; ++number) {
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) Add(CardShape(suit), CardSequence(rank), number);
      Add(CardShape::Jocker, CardSequence::Joker, number);
    }
    std::mt19937 random(11);
    std::vector<UiCard*> shuffled = deck;
    for (int d = 0; d < kDeals; ++d) {
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      const int wild = int(random() % 13);
      std::array<std::vector<UiCard*>, 5> bySuit;
      Hand hand;
      for (int i = 0; i < 13; ++i) {
        UiCard* card = shuffled[size_t(i)];
        hand.marks.emplace_back(card, card->mIsPrintedJoker() || int(card->Sequence) == wild);
        bySuit[size_t(card->Shape)].push_back(card);
      }
      for (const auto& cards : bySuit) {
        if (cards.empty()) continue;
        UiGroupElements* group = engine::GameObject::Create("Group")->AddComponent<UiGroupElements>();
        for (UiCard* card : cards) group->mUiCards.emplace_back(card);
        hand.groups.emplace_back(group);
      }
      hands.push_back(std::move(hand));
    }
    // The menu as its template makes it: a total line and four marks.
    engine::GameObject* root = engine::GameObject::Create("ScoreMenu");
    menu = root->AddComponent<UiScoreMenu>();
    menu->mTotalScoreText = Widget(root, true);
    for (int i = 0; i < UiScoreMenu::kMaxCheckMarks; ++i) menu->mScoreCheckSprites.emplace_back(Widget(root, false));
  }
  static VantrelGames::UiItem* Widget(engine::GameObject* parent, bool label) {
    engine::GameObject* node = engine::GameObject::Create("Widget", parent);
    VantrelGames::UiItem* item = node->AddComponent<VantrelGames::UiItem>();
    if (label)
      item->_TextItem = node->AddComponent<engine::Text>();
    else
      item->_Image = node->AddComponent<engine::Image>();
    return item;
  }
  void Add(CardShape shape, CardSequence rank, int deckNumber) {
    UiCard* card = engine::GameObject::Create("Card")->AddComponent<UiCard>();
    card->Init(shape, rank, nullptr);
    card->SetCardId(CmdLoadCards::GetCardId(shape, rank, deckNumber));
    deck.push_back(card);
  }
  // The deal's joker marks and the groups validated, as the table leaves them before the update.
  static void Validate(const Hand& hand) {
    for (const auto& [card, joker] : hand.marks) {
      card->mIsJocker = joker;
      card->SetScore();
    }
    for (const auto& group : hand.groups) group->ValidateGroup(true);
  }
};

Hands& TheHands() {
  static Hands hands;
  return hands;
}

void PerHand(benchmark::State& state, size_t count) {
  state.counters["per_hand"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference: the group rules on the hand (classify and score every group).
void BM_GroupRules_Hand(benchmark::State& state) {
  Hands& hands = TheHands();
  size_t count = 0;
  for (auto _ : state) {
    for (const auto& hand : hands.hands) {
      for (const auto& group : hand.groups) {
        benchmark::DoNotOptimize(group->GetGroupType());
        benchmark::DoNotOptimize(group->GetGroupScore());
      }
      ++count;
    }
  }
  PerHand(state, count);
}
BENCHMARK(BM_GroupRules_Hand)->Unit(benchmark::kMillisecond);

// The score indicator's update on each hand, validated as the table leaves it.
void BM_ScoreMenu_UpdateData(benchmark::State& state) {
  Hands& hands = TheHands();
  size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& hand : hands.hands) Hands::Validate(hand);
    state.ResumeTiming();
    for (const auto& hand : hands.hands) {
      hands.menu->UpdateData(hand.groups);
      ++count;
    }
  }
  PerHand(state, count);
}
BENCHMARK(BM_ScoreMenu_UpdateData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(argc, argv,
                                   {{"score menu update / group rules, per 13-card hand", "BM_ScoreMenu_UpdateData",
                                     "BM_GroupRules_Hand", "about 1 or less"}});
}
