/*
 * Looks up card colours, suit texts and rank letters, orders the final hands and starts delayed
 * calls. The suit look-ups name the red suits, or three of the four, and let every other value
 * fall to black or spades, so they always return something. Ordering the hands takes two passes:
 * placement by user id, then a move of undeclared hands.
 */
#include "game/core/GameExtensions.h"

#include <algorithm>
#include <map>

#include "framework/text/EnumExtensions.h"

namespace PelorinGames::Rummy {

CardColor GameExtensions::GetShapeColor(CardShape shape) {
  return shape == CardShape::Diamonds || shape == CardShape::Hearts ? CardColor::Red : CardColor::Black;
}

std::string GameExtensions::GetSpriteNameByShape(CardShape shape) {
  switch (shape) {
    case CardShape::Diamonds: return "DI";
    case CardShape::Clubs: return "CL";
    case CardShape::Hearts: return "HE";
    default: return "SP";
  }
}

std::string GameExtensions::GetCardSuitSymbol(CardShape shape) {
  switch (shape) {
    case CardShape::Diamonds: return "D";
    case CardShape::Clubs: return "C";
    case CardShape::Hearts: return "H";
    default: return "S";
  }
}

std::string GameExtensions::GetCardSuitSymbolUniCode(CardShape shape) {
  // Encoded as UTF-8, each symbol takes three bytes, so the string's length is not a count of
  // characters.
  switch (shape) {
    case CardShape::Diamonds: return "\u2666";
    case CardShape::Clubs: return "\u2663";
    case CardShape::Hearts: return "\u2665";
    default: return "\u2660";
  }
}

std::string GameExtensions::GetCardLetter(CardSequence rank) {
  // The tests compare the description text, not the enum's number: a rank described as "14" gives
  // "A", while "10" passes through unchanged.
  const std::string text = VantrelGames::EnumExtensions::GetDescription(rank);
  if (text == "14") return "A";
  if (text == "11") return "J";
  if (text == "12") return "Q";
  if (text == "13") return "K";
  return text;
}

bool GameExtensions::CanDropOnPile(CardShape shape, CardSequence rank, CardShape otherShape, CardSequence otherRank) {
  return GetShapeColor(shape) != GetShapeColor(otherShape) && otherRank == VantrelGames::EnumExtensions::Next(rank);
}

bool GameExtensions::IsThisPacketForThisTable(const QelPacket& qelPacket, int64_t indexId) {
  return qelPacket.tableID == indexId;
}

bool GameExtensions::HasPlayerWonAutomatically(const std::vector<SM_PLAYER_FINAL_HAND>& fINAL_HANDs, int64_t mWinnerId) {
  return std::all_of(fINAL_HANDs.begin(), fINAL_HANDs.end(),
                     [&](const SM_PLAYER_FINAL_HAND& hand) { return hand.userId == mWinnerId || hand.isDropped; });
}

std::vector<SM_PLAYER_FINAL_HAND> GameExtensions::GetPlayersInDesiredSequence(
    const std::vector<SM_PLAYER_FINAL_HAND>& finalHands, int64_t myPlayerUserId, int64_t winnerId) {
  // Hands by user id, and which of them are still waiting to be placed (array order kept).
  std::map<int64_t, const SM_PLAYER_FINAL_HAND*> byUser;
  bool someDeclaredAndDropped = false;
  for (const SM_PLAYER_FINAL_HAND& hand : finalHands) {
    byUser[hand.userId] = &hand;
    someDeclaredAndDropped = someDeclaredAndDropped || (hand.hasDeclared && hand.isDropped);
  }

  std::vector<SM_PLAYER_FINAL_HAND> result;
  result.reserve(finalHands.size());
  // Erasing the entry marks the hand as placed, so no user id is listed twice. An id without a
  // hand adds nothing.
  auto take = [&](int64_t userId) {
    const auto it = byUser.find(userId);
    if (it == byUser.end()) return;
    result.push_back(*it->second);
    byUser.erase(it);
  };
  take(myPlayerUserId);
  if (winnerId != myPlayerUserId) take(winnerId);
  for (const SM_PLAYER_FINAL_HAND& hand : finalHands)
    if (byUser.erase(hand.userId) > 0) result.push_back(hand);

  if (someDeclaredAndDropped) {
    // From the last position down: a hand that did not declare moves to the end.
    for (std::size_t i = result.size(); i-- > 0;) {
      // Walking down leaves the unvisited positions below i in place while later hands shift. With
      // A and D declared, B and C not: A B C D becomes A B D C, then A D C B.
      if (result[i].hasDeclared) continue;
      SM_PLAYER_FINAL_HAND hand = std::move(result[i]);
      result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
      result.push_back(std::move(hand));
    }
  }
  return result;
}

engine::TaskHandle GameExtensions::Invoke(engine::Component* mb, float delay, std::function<void()> f) {
  // mb must not be null. The coroutine takes f by value, so it keeps its own copy through the
  // wait; a reference would dangle once this call returns.
  return mb->StartTask(InvokeRoutine(std::move(f), delay));
}

engine::Task GameExtensions::InvokeRoutine(std::function<void()> f, float delay) {
  co_await engine::WaitSeconds(delay);
  f();
}

}  // namespace PelorinGames::Rummy
