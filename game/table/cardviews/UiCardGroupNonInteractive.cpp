/*
 * Fills a row by cloning one widget per entry and letting each widget draw itself from its card
 * id. Both versions of InstantiateCards pass their entries through Bounded first. The validating
 * row also collects the table's cards while it fills, so IsAPureSequence has an answer only after
 * InstantiateCards has run.
 */
#include "game/table/cardviews/UiCardGroupNonInteractive.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cards/GroupValidator.h"
#include "game/cards/UiCard.h"
#include "game/table/cardviews/UiCardNonInteractive.h"

namespace PelorinGames::Rummy {

// Returns a copy in either case; of 16 entries the first 14 come back and one error is logged.
std::vector<CARD_GROUP_PD> UiCardGroupNonInteractive::Bounded(const std::vector<CARD_GROUP_PD>& entries,
                                                              int64_t tableId) {
  if (entries.size() <= kMaxRowCards) return entries;
  engine::Log::Error(fmt::format("Table {0}: a row of {1} cards; only the first {2} are shown", tableId,
                                 entries.size(), kMaxRowCards));
  return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kMaxRowCards)};
}

void UiCardGroupNonInteractive::InstantiateCards(const std::vector<CARD_GROUP_PD>& entries, int32_t jokerCardId,
                                                 int64_t tableId) {
  for (const CARD_GROUP_PD& entry : Bounded(entries, tableId))
    if (auto* card = AddWidget<UiCardNonInteractive>(std::to_string(entry.cardId)))
      card->SetUpCard(entry, jokerCardId, tableId);
}

void UiCardGroupNonInteractive::InstantiateFaceDownCards() {
  for (size_t i = 0; i < kMaxRowCards; ++i) AddWidget(kFaceDownCardName);
}

void UiCardGroupNonInteractiveWithGroupValidation::OnCreate() {
  UiCardGroupNonInteractive::OnCreate();
  if (!mGroupValidator) mGroupValidator = gameObject()->GetComponent<GroupValidator>();
}

void UiCardGroupNonInteractiveWithGroupValidation::InstantiateCards(const std::vector<CARD_GROUP_PD>& entries,
                                                                    int32_t jokerCardId, int64_t tableId) {
  // SetUpCard calls this only for a card the model finds, so an unknown id still gets a widget but
  // adds no handle, and the list can be shorter than the row.
  const UiCardNonInteractive::TableCardCallback keep = [this](UiCard* card) { _UiCardsUnderThisGroup.emplace_back(card); };
  for (const CARD_GROUP_PD& entry : Bounded(entries, tableId))
    if (auto* card = AddWidget<UiCardNonInteractive>(std::to_string(entry.cardId)))
      card->SetUpCard(entry, jokerCardId, keep, tableId);
}

bool UiCardGroupNonInteractiveWithGroupValidation::IsAPureSequence() const {
  const GroupValidator* validator = mGroupValidator.Get();
  // Counts the collected handles, not the widgets: three entries with one unknown card leave two,
  // and the answer is false.
  if (validator == nullptr || _UiCardsUnderThisGroup.size() <= 2) return false;
  return validator->IsAPureSequence(_UiCardsUnderThisGroup);
}

}  // namespace PelorinGames::Rummy
