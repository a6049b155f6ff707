/*
 * Stateless suit look-ups that give every enum value an answer, None and Jocker included.
 */
#include "game/cards/CardSuits.h"

namespace PelorinGames::Rummy::CardSuits {

CardColor ColorOf(CardShape shape) {
  return shape == CardShape::Diamonds || shape == CardShape::Hearts ? CardColor::Red : CardColor::Black;
}

std::string SpriteNameOf(CardShape shape) {
  switch (shape) {
    case CardShape::Diamonds: return "DI";
    case CardShape::Clubs: return "CL";
    case CardShape::Hearts: return "HE";
    // Reached by Spades, None and Jocker alike.
    default: return "SP";
  }
}

}  // namespace PelorinGames::Rummy::CardSuits
