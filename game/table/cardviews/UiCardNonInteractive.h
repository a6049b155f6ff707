#pragma once
// A card that cannot be touched: the cards of final-hand rows, the last deal, the best group and
// the tips to declare. It copies the face and suit icon of the table's own card of the same id
// (CardModel) and shows the joker mark when the card is wild in that deal.
//
// A card id that is not one of the table's own cards (0 .. 105) has no card to copy: the widget
// shows its template's look (the face-down look), without joker mark or suit icon, and the id is
// logged.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/cards/CardModel.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

class UiCard;

class UiCardNonInteractive : public VantrelGames::UiItem {
public:
  // Receives the table's card of an entry before the read-only copy is drawn.
  using TableCardCallback = std::function<void(UiCard*)>;

  VantrelGames::IOC::InjectModel<CardModel> mCardModel{this};
  // Optional: the joker mark and the suit icon.
  engine::Handle<VantrelGames::UiItem> mJokerImage;
  engine::Handle<VantrelGames::UiItem> mShapeIcon;

  // Keeps the template's picture as the face-down look.
  void OnCreate() override;

  // The card with its joker mark when it is wild.
  void SetUpCard(int32_t cardId, int32_t jokerCardId, int64_t tableId);
  // The card without the joker mark.
  void SetUpCard(int32_t cardId, int64_t tableId);
  void SetUpCard(const CARD_GROUP_PD& entry, int32_t jokerCardId, int64_t tableId);
  // Passes the table's card of the entry to `callback` (when given), then draws the copy.
  void SetUpCard(const CARD_GROUP_PD& entry, int32_t jokerCardId, const TableCardCallback& callback, int64_t tableId);

  // The card's rank is the joker's rank; a printed joker as the cut joker makes the Aces wild, and
  // a printed joker itself is never marked. False when either card is unknown.
  bool IsThisAWildCard(int32_t cardId, int32_t jokerCardId, int64_t tableId) const;

private:
  // Draws the face and suit icon; false (nothing drawn, marks hidden) for an unknown card.
  bool DrawFace(int32_t cardId, int64_t tableId);
  void ShowJokerMark(bool wild);

  std::shared_ptr<engine::Sprite> mFaceDownLook;
};

}  // namespace PelorinGames::Rummy
