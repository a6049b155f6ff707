// The table's side of the discarded-cards history: the server's lists fed into the panel, its
// players kept in step with the seats, and the button that opens it during a game.

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/VDebug.h"
#include "game/cards/CardModel.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

// The record is turned into a complete list of pictures before the panel is touched. An absent
// list changes nothing, while an empty one still reaches the panel as an empty set of cards.
void UiTable::OnDiscardCardsList(const SM_DISCARDED_CARDS& record) {
  if (!record.discardedCards) return;
  try {
    std::vector<CardTextues> cards;
    cards.reserve(record.discardedCards->size());
    for (const DISCARDED_CARD_PD& entry : *record.discardedCards) {
      // Without a card model each entry ends up here with no picture, so it is logged and skipped
      // like an unknown card.
      std::shared_ptr<CardTextues> picture = mCardModel ? mCardModel->GetCardTexture(entry.cardId, mTableId) : nullptr;
      if (!picture) {
        engine::Log::Error(fmt::format("OnDiscardCardsList: table {0} has no card {1}; it is left out", mTableId,
                                       entry.cardId));
        continue;
      }
      // The picture sits behind a shared pointer, so the highlight goes on a copy; writing through
      // the pointer would mark the card for its other holders too.
      CardTextues shown = *picture;
      shown.highlightCard = entry.isPickedUp;
      cards.push_back(std::move(shown));
    }
    const UiPlayer* player = SeatedPlayer(record.userId);
    if (player == nullptr || !mUiPlayerDiscardedCards) return;
    // The player is added, or the name refreshed, before the cards are set for that user id.
    // Someone without a seat has already been turned away.
    AddToHistory(player);
    mUiPlayerDiscardedCards->SetCardsforPlayer(record.userId, std::move(cards));
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("OnDiscardCardsList: ") + e.what(), Priority::High);
  }
}

void UiTable::OnDiscardUiBtnClick(VantrelGames::UiItem*) {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr || !mUiPlayerDiscardedCards) return;
  // Outside these two states a click does nothing.
  const GameStateEnum state = session->_GameStateEnum;
  if (state == GameStateEnum::RUNNING || state == GameStateEnum::DECLARATION_PHASE) mUiPlayerDiscardedCards->Show();
}

void UiTable::AddToHistory(const UiPlayer* player) {
  if (player != nullptr && mUiPlayerDiscardedCards)
    mUiPlayerDiscardedCards->AddOrUpdatePlayer(player->UserId(), player->mPlayerName);
}

void UiTable::RemoveFromHistory(int64_t userId) {
  if (mUiPlayerDiscardedCards) mUiPlayerDiscardedCards->RemovePlayer(userId);
}

void UiTable::HideHistory() {
  // A panel that is already inactive is not told to hide again.
  if (mUiPlayerDiscardedCards && mUiPlayerDiscardedCards->gameObject()->activeSelf()) mUiPlayerDiscardedCards->Hide();
}

}  // namespace PelorinGames::Rummy
