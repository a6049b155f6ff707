// Classifying the groups of 13-card hands as the table does after every move, beside a plain sort
// of the same cards (the cost that the rules themselves add). Hands come from 10,000 random deals
// of two decks with a random wild rank, grouped by suit as the automatic sort lays them out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "game/cards/CardTypes.h"
#include "game/cards/GroupValidatorPlain.h"

using namespace PelorinGames::Rummy;

namespace {

constexpr int kDeals = 10000;

struct Hand {
  std::vector<GroupCard> cards;
  std::vector<std::vector<GroupCard>> groups;
};

const std::vector<Hand>& Hands() {
  static const std::vector<Hand> hands = [] {
    std::mt19937 random(7);
    std::vector<GroupCard> deck;
    for (int copy = 0; copy < 2; ++copy) {
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) deck.push_back({rank, suit, false});
      deck.push_back({static_cast<int>(CardSequence::Joker), static_cast<int>(CardShape::Jocker), true});
    }
    std::vector<Hand> out;
    out.reserve(kDeals);
    for (int d = 0; d < kDeals; ++d) {
      std::shuffle(deck.begin(), deck.end(), random);
      const int wild = static_cast<int>(random() % 13);
      Hand hand;
      hand.cards.assign(deck.begin(), deck.begin() + 13);
      std::array<std::vector<GroupCard>, 5> bySuit;
      for (GroupCard& c : hand.cards) {
        c.isJoker = c.isJoker || c.rank == wild;
        bySuit[static_cast<std::size_t>(c.suit)].push_back(c);
      }
      for (auto& g : bySuit)
        if (!g.empty()) hand.groups.push_back(g);
      out.push_back(std::move(hand));
    }
    return out;
  }();
  return hands;
}

void BM_ClassifyHandGroups(benchmark::State& state) {
  const auto& hands = Hands();
  GroupValidatorPlain rules;
  std::size_t groups = 0;
  for (auto _ : state) {
    for (const Hand& hand : hands)
      for (const auto& group : hand.groups) {
        benchmark::DoNotOptimize(rules.GetGroupType(group));
        ++groups;
      }
  }
  // Seconds per classified group (shown with an SI prefix: "n" is nanoseconds).
  state.counters["per_group"] =
      benchmark::Counter(static_cast<double>(groups), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClassifyHandGroups)->Unit(benchmark::kMillisecond);

// The reference: sorting each hand's 13 cards by suit and rank.
void BM_SortHands(benchmark::State& state) {
  const auto& hands = Hands();
  std::vector<GroupCard> cards;
  for (auto _ : state) {
    for (const Hand& hand : hands) {
      cards = hand.cards;
      std::sort(cards.begin(), cards.end(),
                [](const GroupCard& a, const GroupCard& b) { return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank; });
      benchmark::DoNotOptimize(cards.data());
    }
  }
}
BENCHMARK(BM_SortHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
