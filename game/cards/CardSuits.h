#pragma once
// The suit look-ups the card views themselves need: a suit's colour and its atlas icon. The table's
// shared rules (`GameExtensions`) answer with these as well.
#include <string>

#include "game/cards/CardTypes.h"

namespace PelorinGames::Rummy::CardSuits {

// Red for Diamonds and Hearts, Black for every other suit (the printed joker's included).
CardColor ColorOf(CardShape shape);
// The atlas icon of the suit: "DI", "CL", "HE", or "SP" for any other suit.
std::string SpriteNameOf(CardShape shape);

}  // namespace PelorinGames::Rummy::CardSuits
