/*
 * Tests a server record rule by rule and returns at the first one broken, so the order of the
 * tests decides which text is reported. A full state goes through the hand rules, then the hand
 * size for its game state, then the single cards, and last the times. A hand mismatch reuses the
 * hand rules alone, and nothing is stored or changed.
 */
#include "game/table/resync/ServerStateCheck.h"

#include <set>
#include <vector>

#include <fmt/format.h>

#include "game/cards/CardModel.h"

namespace PelorinGames::Rummy::ServerStateCheck {

namespace {

constexpr int32_t kNoCard = -1;

bool IsCardOrNone(int32_t id) { return id == kNoCard || CardModel::IsTableCardId(id); }

// The hand's own faults: ids, duplicates, group and order ids, the number of groups and cards.
std::optional<std::string> HandFault(const std::vector<CARD_GROUP_PD>& hand) {
  // Tested before the loop, so an oversized list is refused without walking its entries.
  if (hand.size() > kMaxHandCards) return fmt::format("a hand of {0} cards", hand.size());
  std::set<int32_t> cards, groups;
  for (const CARD_GROUP_PD& entry : hand) {
    if (!CardModel::IsTableCardId(entry.cardId)) return fmt::format("card id {0} in the hand", entry.cardId);
    if (!cards.insert(entry.cardId).second) return fmt::format("card {0} twice in the hand", entry.cardId);
    if (entry.groupId < 0 || entry.orderId < 0)
      return fmt::format("card {0} at group {1}, order {2}", entry.cardId, entry.groupId, entry.orderId);
    // The set counts distinct ids, so groups 0, 2 and 5 count as three despite the gaps.
    groups.insert(entry.groupId);
  }
  if (groups.size() > kMaxGroups) return fmt::format("a hand of {0} groups", groups.size());
  return std::nullopt;
}

bool InHand(const std::vector<CARD_GROUP_PD>& hand, int32_t cardId) {
  for (const CARD_GROUP_PD& entry : hand)
    if (entry.cardId == cardId) return true;
  return false;
}

// A game that is running or being declared deals every player 13 cards, 14 while one is drawn.
bool HandSizeFits(const std::optional<std::string>& state, size_t cards) {
  // With no state, or with another state, any size that HandFault let through fits.
  const bool dealt = state && (*state == "RUNNING" || *state == "DECLARATION_PHASE");
  return !dealt || cards == 0 || cards == 13 || cards == 14;
}

}  // namespace

std::optional<std::string> FaultOf(const SM_FULL_GAME_STATE& record) {
  static const std::vector<CARD_GROUP_PD> kNone;
  const std::vector<CARD_GROUP_PD>& hand = record.handCards ? *record.handCards : kNone;
  if (auto fault = HandFault(hand)) return fault;
  if (!HandSizeFits(record.gameState, hand.size()))
    return fmt::format("a hand of {0} cards in {1}", hand.size(), record.gameState.value_or(""));
  if (!IsCardOrNone(record.faceCard)) return fmt::format("face card {0}", record.faceCard);
  if (!IsCardOrNone(record.finishCardId)) return fmt::format("finish card {0}", record.finishCardId);
  if (!IsCardOrNone(record.joker)) return fmt::format("joker {0}", record.joker);
  // The "no card" value is left out, as it names nothing that could be in the hand.
  if (record.faceCard != kNoCard && InHand(hand, record.faceCard))
    return fmt::format("face card {0} also in the hand", record.faceCard);
  // The finish card is compared with the hand and the face card only while the slot is marked as
  // filled; otherwise its id may repeat one of them.
  if (record.isCardInFinishSlot && record.finishCardId != kNoCard) {
    if (InHand(hand, record.finishCardId)) return fmt::format("finish card {0} also in the hand", record.finishCardId);
    if (record.finishCardId == record.faceCard)
      return fmt::format("card {0} both face up and in the finish slot", record.finishCardId);
  }
  if (record.timeLeft < 0 || record.totalTime < 0)
    return fmt::format("times {0} of {1} ms", record.timeLeft, record.totalTime);
  return std::nullopt;
}

std::optional<std::string> FaultOf(const SM_HAND_MISMATCH& record) {
  // A record without a hand passes, unlike an oversized one.
  if (!record.handCards) return std::nullopt;
  return HandFault(*record.handCards);
}

std::optional<std::string> FaultOf(const SM_FACE_UP_MISMATCH& record) {
  if (!IsCardOrNone(record.cardId)) return fmt::format("face-up card {0}", record.cardId);
  return std::nullopt;
}

}  // namespace PelorinGames::Rummy::ServerStateCheck
