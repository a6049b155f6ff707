#pragma once
// What a player sees of a table, read from its views, in a form two tables can be compared by: the
// hand's groups in order, the open deck's top card and the finish slot's card with their faces, the
// cards marked as jokers and the closed deck's joker, the seat whose timer runs with the seconds it
// shows, and which of the play buttons are on.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/cards/UiCard.h"
#include "game/table/UiPlayer.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy::tabletest {

struct TableSnapshot {
  std::vector<std::vector<int32_t>> groups;
  int32_t openDeck = -1;
  bool openDeckFaceUp = false;
  int32_t finishSlot = -1;
  bool finishSlotFaceUp = false;
  std::vector<int32_t> jokers;
  int32_t closedDeckJoker = -1;
  int64_t timingSeat = 0;
  std::string seconds;
  // "discard finish drop sort group bestgroup autodrop closeddeck", each 1 (on) or 0.
  std::string buttons;

  bool operator==(const TableSnapshot&) const = default;

  friend void PrintTo(const TableSnapshot& s, std::ostream* out) {
    const auto list = [](const std::vector<int32_t>& ids) {
      std::string text = "[";
      for (int32_t id : ids) text += (text.size() > 1 ? "," : "") + std::to_string(id);
      return text + "]";
    };
    std::string groups;
    for (const auto& group : s.groups) groups += list(group);
    *out << fmt::format("groups {} open {}{} finish {}{} jokers {} closed-deck joker {} timer {}:{} buttons {}", groups,
                        s.openDeck, s.openDeckFaceUp ? "^" : "v", s.finishSlot, s.finishSlotFaceUp ? "^" : "v",
                        list(s.jokers), s.closedDeckJoker, s.timingSeat, s.seconds, s.buttons);
  }
};

inline bool FaceUp(const UiCard& card) { return !(card.mCardBack && card.mCardBack->activeSelf()); }

inline TableSnapshot SnapshotOf(const UiTable& table) {
  TableSnapshot s;
  for (const auto& group : table.mGroupElements) {
    if (!group) continue;
    auto& ids = s.groups.emplace_back();
    for (UiCard* card : group->GetCards()) ids.push_back(card->mCardId);
  }
  if (const UiCard* top = table.mUiOpenDeckCard.Get(); top != nullptr && top->State == CardState::OpenDeck) {
    s.openDeck = top->mCardId;
    s.openDeckFaceUp = FaceUp(*top) && top->gameObject()->activeSelf();
  }
  if (const UiCard* finish = table.mFinishCard.Get(); finish != nullptr && finish->State == CardState::FinishDeck) {
    s.finishSlot = finish->mCardId;
    s.finishSlotFaceUp = FaceUp(*finish);
  }
  for (const auto& card : table.mTotalCards) {
    if (!card) continue;
    if (card->mIsJocker) s.jokers.push_back(card->mCardId);
    if (card->mIsCloseDeckJocker) s.closedDeckJoker = card->mCardId;
  }
  for (const auto& seat : table.mActivePlayers)
    if (seat && seat->IsTurnPlaying()) {
      s.timingSeat = seat->UserId();
      s.seconds = seat->mTimerInSec ? seat->mTimerInSec->GetText() : "";
    }
  const auto on = [](const auto& item) { return item && item->gameObject()->activeSelf() ? '1' : '0'; };
  s.buttons = {on(table.mDiscardBtn), on(table.mFinishBtn),     on(table.mDropBtn),           on(table.mSortBtn),
               on(table.mGroupBtn),   on(table.mShowBestGroupBtn), on(table.mToggleAutoDropBtn), on(table.mClosedDeckCards)};
  return s;
}

}  // namespace PelorinGames::Rummy::tabletest
