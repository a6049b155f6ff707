#pragma once
// A read-only description of one card, built by the card view when its data is set and kept as the
// view's user data (debugging tools read it): suit and state names, the rank's description text,
// whether it counts as a joker, its points and its colour's name.
#include <cstdint>
#include <string>

#include "game/cards/CardTypes.h"

namespace PelorinGames::Rummy {

struct CardExposedData {
  CardExposedData() = default;
  CardExposedData(CardShape shape, CardSequence rank, CardState state, bool isJoker, int32_t score, CardColor color);

  std::string _Shape;
  std::string _Sequence;
  std::string _State;
  bool _IsJoker = false;
  // The card's points (every card's, not only a joker's 0).
  int32_t _Value = 0;
  std::string _CardColor;
};

}  // namespace PelorinGames::Rummy
