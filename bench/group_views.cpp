// Classifying the groups of 13-card hands through the group component on card views, as the hand's
// group views do after every move, beside the plain rules on the same groups: the cost of turning
// the views into lists of ranks and suits. Hands come from 10,000 random deals of a table's two
// decks of card views with a random wild rank, grouped by suit as the automatic sort lays them out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "game/cards/CmdLoadCards.h"
#include "game/cards/GroupValidator.h"
#include "game/cards/UiCard.h"

using namespace PelorinGames::Rummy;

namespace {

constexpr int kDeals = 10000;

struct Deals {
  benchsupport::BenchEngine bench{"rummy_bench_group_views"};
  std::vector<UiCard*> deck;
  struct Deal {
    std::vector<std::pair<UiCard*, bool>> marks;  // each dealt card and its joker mark in this deal
    std::vector<GroupValidator::Cards> groups;     // the hand's groups of card views
  };
  std::vector<Deal> dealt;
  // The same groups as the plain rules see them.
  std::vector<std::vector<GroupCard>> plain;

  Deals() {
    bench.Start();
    for (int number = 0; number < 2; ++number) {
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) Add(CardShape(suit), CardSequence(rank), number);
      Add(CardShape::Jocker, CardSequence::Joker, number);
    }
    std::mt19937 random(7);
    std::vector<UiCard*> shuffled = deck;
    for (int d = 0; d < kDeals; ++d) {
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      const int wild = int(random() % 13);
      std::array<GroupValidator::Cards, 5> bySuit;
      std::array<std::vector<GroupCard>, 5> plainBySuit;
      Deal deal;
      for (int i = 0; i < 13; ++i) {
        UiCard* card = shuffled[size_t(i)];
        const bool joker = card->mIsPrintedJoker() || int(card->Sequence) == wild;
        deal.marks.emplace_back(card, joker);
        bySuit[size_t(card->Shape)].emplace_back(card);
        plainBySuit[size_t(card->Shape)].push_back({int(card->Sequence), int(card->Shape), joker});
      }
      for (size_t s = 0; s < bySuit.size(); ++s)
        if (!bySuit[s].empty()) {
          deal.groups.push_back(std::move(bySuit[s]));
          plain.push_back(std::move(plainBySuit[s]));
        }
      dealt.push_back(std::move(deal));
    }
  }
  void Add(CardShape shape, CardSequence rank, int deckNumber) {
    UiCard* card = engine::GameObject::Create("Card")->AddComponent<UiCard>();
    card->Init(shape, rank, nullptr);
    card->SetCardId(CmdLoadCards::GetCardId(shape, rank, deckNumber));
    deck.push_back(card);
  }
};

Deals& TheDeals() {
  static Deals deals;
  return deals;
}

void PerGroup(benchmark::State& state, size_t groups) {
  state.counters["per_group"] =
      benchmark::Counter(static_cast<double>(groups), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ClassifyViewGroups(benchmark::State& state) {
  Deals& deals = TheDeals();
  GroupValidator* validator = engine::GameObject::Create("Group")->AddComponent<GroupValidator>();
  size_t groups = 0;
  for (auto _ : state) {
    for (const auto& deal : deals.dealt) {
      // The table marks the deal's jokers once per deal.
      for (const auto& [card, joker] : deal.marks) card->mIsJocker = joker;
      for (const auto& group : deal.groups) {
        validator->mUiCards = group;
        benchmark::DoNotOptimize(validator->GetGroupType());
        ++groups;
      }
    }
  }
  PerGroup(state, groups);
}
BENCHMARK(BM_ClassifyViewGroups)->Unit(benchmark::kMillisecond);

// The reference: the plain rules on the same groups.
void BM_ClassifyPlainGroups(benchmark::State& state) {
  Deals& deals = TheDeals();
  GroupValidatorPlain rules;
  size_t groups = 0;
  for (auto _ : state) {
    for (const auto& group : deals.plain) {
      benchmark::DoNotOptimize(rules.GetGroupType(group));
      ++groups;
    }
  }
  PerGroup(state, groups);
}
BENCHMARK(BM_ClassifyPlainGroups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
