/*
 * Collects stateless helpers for cards, table layout and final results. The overloads taking a
 * card pass its shape and sequence to the versions that work on plain values. Card lists hold
 * plain pointers owned elsewhere; the helpers that read the cards skip null entries, and the
 * searches return null when nothing fits.
 */
#include "game/table/GameExtensions.h"

#include <algorithm>
#include <map>

#include "engine/ui/RectTransform.h"
#include "framework/text/EnumExtensions.h"
#include "game/cards/CardSuits.h"
#include "game/cards/UiCard.h"

namespace PelorinGames::Rummy {

CardColor GameExtensions::GetShapeColor(CardShape shape) { return CardSuits::ColorOf(shape); }

std::string GameExtensions::GetSpriteNameByShape(CardShape shape) { return CardSuits::SpriteNameOf(shape); }

// Any value other than the three named suits counts as spades, here and in the symbol version
// below.
std::string GameExtensions::GetCardSuitSymbol(CardShape shape) {
  switch (shape) {
    case CardShape::Diamonds: return "D";
    case CardShape::Clubs: return "C";
    case CardShape::Hearts: return "H";
    default: return "S";
  }
}

std::string GameExtensions::GetCardSuitSymbolUniCode(CardShape shape) {
  switch (shape) {
    case CardShape::Diamonds: return "\u2666";
    case CardShape::Clubs: return "\u2663";
    case CardShape::Hearts: return "\u2665";
    default: return "\u2660";
  }
}

// The enum's description is the rank as a number, with the ace high at 14. Thus 11 to 14 become J,
// Q, K and A, while "10" is returned unchanged.
std::string GameExtensions::GetCardLetter(CardSequence rank) {
  const std::string text = VantrelGames::EnumExtensions::GetDescription(rank);
  if (text == "14") return "A";
  if (text == "11") return "J";
  if (text == "12") return "Q";
  if (text == "13") return "K";
  return text;
}

// The other card must have the opposite colour and the rank that directly follows: a red five goes
// on a black six, but not on a red six or a black seven.
bool GameExtensions::CanDropOnPile(CardShape shape, CardSequence rank, CardShape otherShape, CardSequence otherRank) {
  return GetShapeColor(shape) != GetShapeColor(otherShape) && otherRank == VantrelGames::EnumExtensions::Next(rank);
}

CardColor GameExtensions::GetShapeColor(const UiCard& card) { return GetShapeColor(card.Shape); }

std::string GameExtensions::GetSpriteNameByShape(const UiCard& card) { return GetSpriteNameByShape(card.Shape); }

std::string GameExtensions::GetCardSuitSymbol(const UiCard& uiCard) { return GetCardSuitSymbol(uiCard.Shape); }

std::string GameExtensions::GetCardSuitSymbolUniCode(const UiCard& uiCard) { return GetCardSuitSymbolUniCode(uiCard.Shape); }

std::string GameExtensions::GetCardLetter(const UiCard& uicard) { return GetCardLetter(uicard.Sequence); }

bool GameExtensions::CanDropOnPile(const UiCard& card, const UiCard& otherCard) {
  return CanDropOnPile(card.Shape, card.Sequence, otherCard.Shape, otherCard.Sequence);
}

CardsBySuit GameExtensions::SplitCards(const std::vector<UiCard*>& uiCards) {
  CardsBySuit bySuit;
  // Every suit gets an empty list first, so callers find all four even when no card has that suit.
  // Cards keep their input order within a suit.
  for (CardShape suit : {CardShape::Clubs, CardShape::Diamonds, CardShape::Spades, CardShape::Hearts}) bySuit.Set(suit, {});
  for (UiCard* card : uiCards)
    if (card)
      if (auto* list = bySuit.Find(card->Shape)) list->push_back(card);
  return bySuit;
}

// Reorders the cards' nodes in the scene; the list passed in stays as it is. Ranks 9, 3, 9 give
// the three sibling index 0 and the nines 1 and 2, in their list order because the sort is stable.
// The indexes count within a parent, so the cards should share one.
void GameExtensions::SortCards(const std::vector<UiCard*>& uiCards) {
  std::vector<UiCard*> ordered;
  ordered.reserve(uiCards.size());
  for (UiCard* card : uiCards)
    if (card) ordered.push_back(card);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const UiCard* a, const UiCard* b) { return int32_t(a->Sequence) < int32_t(b->Sequence); });
  for (size_t i = 0; i < ordered.size(); ++i) ordered[i]->gameObject()->SetSiblingIndex(int(i));
}

void GameExtensions::SetParent(UiCard* uiCard, engine::Transform* transform, int siblingIndex) {
  if (!uiCard) return;
  uiCard->PlaceUnder(transform);
  engine::GameObject* node = uiCard->gameObject();
  const engine::GameObject* parent = node->GetParent();
  // Index 0 means "last", not "first": under a parent that now has five children the card gets
  // index 4. The count is taken after the card was placed, so it includes the card itself.
  node->SetSiblingIndex(siblingIndex != 0 || !parent ? siblingIndex : int(parent->ChildCount()) - 1);
}

void GameExtensions::SetCardParent(UiCard* uiCard, engine::Transform* parent) {
  if (uiCard) uiCard->PlaceUnder(parent);
}

UiCard* GameExtensions::GetClosestCard(const std::vector<UiCard*>& cards, const UiCard* draggablecard) {
  if (!draggablecard) return nullptr;
  const engine::Transform* dragged = engine::Transform::Of(draggablecard->gameObject());
  if (!dragged) return nullptr;
  const engine::Vector3 from = dragged->position();
  UiCard* closest = nullptr;
  float best = 0;
  for (UiCard* card : cards) {
    if (!card || card == draggablecard) continue;
    const engine::Transform* at = engine::Transform::Of(card->gameObject());
    if (!at) continue;
    const engine::Vector3 p = at->position();
    const float dx = p.x - from.x, dy = p.y - from.y, dz = p.z - from.z;
    // The squared distance is enough for comparing and saves the root: an offset of (3, 4, 0)
    // counts as 25.
    const float distance = dx * dx + dy * dy + dz * dz;
    // The first usable card is accepted whatever `best` holds. The strict comparison lets the
    // earlier card win a tie.
    if (!closest || distance < best) {
      closest = card;
      best = distance;
    }
  }
  return closest;
}

// Nothing is drawn by chance: the result is the first card in list order whose node is inactive,
// or null when all are active.
UiCard* GameExtensions::GetRandomCard(const std::vector<UiCard*>& uiCards) {
  for (UiCard* card : uiCards)
    if (card && !card->gameObject()->activeSelf()) return card;
  return nullptr;
}

UiCard* GameExtensions::GetCardFromDeck(const std::vector<UiCard*>& uiCards, int32_t cardID) {
  for (UiCard* card : uiCards)
    if (card && card->mCardId == cardID) return card;
  return nullptr;
}

// Compares the pointers, not rank or suit, and ignores order, so {a, b} equals {b, a}. Two
// different card objects with the same face do not match.
bool GameExtensions::IsTwoListsAreEqual(const std::vector<UiCard*>& lhs, const std::vector<UiCard*>& rhs) {
  if (lhs.size() != rhs.size()) return false;
  return std::all_of(lhs.begin(), lhs.end(),
                     [&](const UiCard* card) { return std::find(rhs.begin(), rhs.end(), card) != rhs.end(); });
}

// Takes the position as the centre, which fits a pivot in the middle, and ignores rotation. A size
// of 100 by 40 at scale 2 and position (300, 200) gives a rect from (200, 160), 200 wide and 80
// high.
engine::Rect GameExtensions::WorldRect(const engine::RectTransform& rectTransform) {
  const engine::Vector2 size = rectTransform.rect().size();
  const engine::Vector3 scale = rectTransform.lossyScale();
  const engine::Vector3 at = rectTransform.position();
  const float width = size.x * scale.x, height = size.y * scale.y;
  return {at.x - width / 2, at.y - height / 2, width, height};
}

bool GameExtensions::RectOverlaps(const engine::RectTransform& a, const engine::RectTransform& b) {
  return WorldRect(a).Overlaps(WorldRect(b));
}

bool GameExtensions::RectOverlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse) {
  return WorldRect(a).Overlaps(WorldRect(b), allowInverse);
}

bool GameExtensions::IsThisPacketForThisTable(const QelPacket& qelPacket, int64_t indexId) {
  return qelPacket.tableID == indexId;
}

// True when everyone but the winner has dropped; whether the winner's own hand is dropped does not
// matter. An empty list also gives true.
bool GameExtensions::HasPlayerWonAutomatically(const std::vector<SM_PLAYER_FINAL_HAND>& fINAL_HANDs, int64_t mWinnerId) {
  return std::all_of(fINAL_HANDs.begin(), fINAL_HANDs.end(),
                     [&](const SM_PLAYER_FINAL_HAND& hand) { return hand.userId == mWinnerId || hand.isDropped; });
}

// Puts the local player first, then the winner, then the others in array order, with one hand per
// user id. An id without a hand is skipped, so the winner leads when the local player has none.
std::vector<SM_PLAYER_FINAL_HAND> GameExtensions::GetPlayersInDesiredSequence(
    const std::vector<SM_PLAYER_FINAL_HAND>& finalHands, int64_t myPlayerUserId, int64_t winnerId) {
  // Hands by user id, and which of them are still waiting to be placed (array order kept).
  std::map<int64_t, const SM_PLAYER_FINAL_HAND*> byUser;
  // A single hand that both declared and dropped is enough to turn on the reordering at the end.
  bool someDeclaredAndDropped = false;
  for (const SM_PLAYER_FINAL_HAND& hand : finalHands) {
    byUser[hand.userId] = &hand;
    someDeclaredAndDropped = someDeclaredAndDropped || (hand.hasDeclared && hand.isDropped);
  }

  std::vector<SM_PLAYER_FINAL_HAND> result;
  result.reserve(finalHands.size());
  auto take = [&](int64_t userId) {
    const auto it = byUser.find(userId);
    if (it == byUser.end()) return;
    result.push_back(*it->second);
    // Erasing marks the hand as placed, so the loop over the rest cannot add it again.
    byUser.erase(it);
  };
  take(myPlayerUserId);
  if (winnerId != myPlayerUserId) take(winnerId);
  for (const SM_PLAYER_FINAL_HAND& hand : finalHands)
    if (byUser.erase(hand.userId) > 0) result.push_back(hand);

  // Walking down is safe because a move shifts only positions already visited. Declared hands keep
  // their order, while the others end up reversed behind them: with A and C undeclared, A B C D
  // becomes A B D C and then B D C A.
  if (someDeclaredAndDropped) {
    // From the last position down: a hand that did not declare moves to the end.
    for (std::size_t i = result.size(); i-- > 0;) {
      if (result[i].hasDeclared) continue;
      SM_PLAYER_FINAL_HAND hand = std::move(result[i]);
      result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
      result.push_back(std::move(hand));
    }
  }
  return result;
}

// The task belongs to `mb`, which must not be null. The returned handle lets the caller stop the
// call before the delay is over.
engine::TaskHandle GameExtensions::Invoke(engine::Component* mb, float delay, std::function<void()> f) {
  return mb->StartTask(InvokeRoutine(std::move(f), delay));
}

// The function is taken by value so that it lives in the coroutine while it waits; a reference
// would dangle once Invoke has returned. It must not be empty, as calling it would throw.
engine::Task GameExtensions::InvokeRoutine(std::function<void()> f, float delay) {
  co_await engine::WaitSeconds(delay);
  f();
}

}  // namespace PelorinGames::Rummy
