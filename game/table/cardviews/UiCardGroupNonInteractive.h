#pragma once
// A row of read-only cards (UiCardNonInteractive) cloned from the row's widget template: a group of
// a final hand, the last deal or the best group, built from card-group entries, or a hand of 14
// face-down cards. UiCardGroupNonInteractiveWithGroupValidation also keeps the table's own cards
// of the row so that it can tell whether the row is a pure sequence.
//
// A row never holds more than a hand's 14 cards: entries beyond them are logged and left out.
// Rows are filled once after they are cloned and are destroyed with their screen. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

class GroupValidator;
class UiCard;

class UiCardGroupNonInteractive : public VantrelGames::UiMenu {
public:
  // The most cards a row shows.
  static constexpr size_t kMaxRowCards = 14;
  // The text and name of each face-down card.
  static constexpr const char* kFaceDownCardName = "FaceDownCard";

  // One card per entry, in list order, each named and labelled with its card id.
  virtual void InstantiateCards(const std::vector<CARD_GROUP_PD>& entries, int32_t jokerCardId, int64_t tableId);
  // 14 cards named "FaceDownCard", none set up: each keeps the template's own look.
  void InstantiateFaceDownCards();

protected:
  // The entries a row may show (the first kMaxRowCards), the rest logged.
  static std::vector<CARD_GROUP_PD> Bounded(const std::vector<CARD_GROUP_PD>& entries, int64_t tableId);
};

class UiCardGroupNonInteractiveWithGroupValidation : public UiCardGroupNonInteractive {
public:
  // Taken from the same object at creation when the template sets none.
  engine::Handle<GroupValidator> mGroupValidator;
  // The table's cards of the row, in row order; grows with every InstantiateCards.
  std::vector<engine::Handle<UiCard>> _UiCardsUnderThisGroup;

  void OnCreate() override;
  void InstantiateCards(const std::vector<CARD_GROUP_PD>& entries, int32_t jokerCardId, int64_t tableId) override;
  // False without a validator or with two cards or fewer.
  bool IsAPureSequence() const;
};

}  // namespace PelorinGames::Rummy
