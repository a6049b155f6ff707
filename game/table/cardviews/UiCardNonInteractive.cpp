/*
 * Draws one card from its id, with the pictures taken from the card model. The SetUpCard overloads
 * all end in DrawFace, and the joker mark is touched afterwards only if a face was drawn. When
 * there is none, DrawFace puts back the look saved in OnCreate and hides both marks.
 */
#include "game/table/cardviews/UiCardNonInteractive.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cards/CardTypes.h"
#include "game/cards/UiCard.h"

namespace PelorinGames::Rummy {

namespace {

// The rank that is wild for a cut joker of this rank: a printed joker makes the Aces wild.
CardSequence WildRankOf(CardSequence jokerRank) {
  return jokerRank == CardSequence::Joker ? CardSequence::Ace : jokerRank;
}

void SetShown(VantrelGames::UiItem* item, bool shown) {
  if (item != nullptr) item->gameObject()->SetActive(shown);
}

}  // namespace

// Compares ranks only: with a 7 as cut joker, each 7 of any suit is wild. A printed joker is never
// wild here, since WildRankOf does not return Joker. Any card that cannot be looked up counts as
// not wild.
bool UiCardNonInteractive::IsThisAWildCard(int32_t cardId, int32_t jokerCardId, int64_t tableId) const {
  if (!mCardModel) return false;
  if (!CardModel::IsTableCardId(cardId) || !CardModel::IsTableCardId(jokerCardId)) return false;
  const UiCard* card = mCardModel->GetCard(cardId, tableId);
  const UiCard* joker = mCardModel->GetCard(jokerCardId, tableId);
  if (card == nullptr || joker == nullptr) return false;
  return card->Sequence == WildRankOf(joker->Sequence);
}

void UiCardNonInteractive::SetUpCard(int32_t cardId, int32_t jokerCardId, int64_t tableId) {
  const bool wild = IsThisAWildCard(cardId, jokerCardId, tableId);
  if (!DrawFace(cardId, tableId)) return;
  ShowJokerMark(wild);
}

void UiCardNonInteractive::SetUpCard(int32_t cardId, int64_t tableId) {
  if (DrawFace(cardId, tableId)) ShowJokerMark(false);
}

void UiCardNonInteractive::SetUpCard(const CARD_GROUP_PD& entry, int32_t jokerCardId, int64_t tableId) {
  SetUpCard(entry.cardId, jokerCardId, tableId);
}

void UiCardNonInteractive::SetUpCard(const CARD_GROUP_PD& entry, int32_t jokerCardId, const TableCardCallback& callback,
                                     int64_t tableId) {
  // The callback runs before drawing and does not depend on it, so the caller gets the table's
  // card even if its picture is missing.
  if (callback && mCardModel)
    if (UiCard* card = mCardModel->GetCard(entry.cardId, tableId)) callback(card);
  SetUpCard(entry.cardId, jokerCardId, tableId);
}

void UiCardNonInteractive::OnCreate() {
  UiItem::OnCreate();
  // Read at creation, before DrawFace can replace the template's sprite.
  mFaceDownLook = GetSprite();
}

bool UiCardNonInteractive::DrawFace(int32_t cardId, int64_t tableId) {
  const bool known = CardModel::IsTableCardId(cardId);
  const auto textures = known && mCardModel ? mCardModel->GetCardTexture(cardId, tableId) : nullptr;
  if (!textures) {
    engine::Log::Error(fmt::format("Table {0}: no card with id {1} to show; it shows face down", tableId, cardId));
    // Resets everything a former card may have left on this widget, so no old face or mark stays
    // beside the wrong id.
    SetSprite(mFaceDownLook, false);
    SetShown(mJokerImage.Get(), false);
    SetShown(mShapeIcon.Get(), false);
    return false;
  }
  SetSprite(textures->cardTexture, true);
  if (VantrelGames::UiItem* icon = mShapeIcon.Get()) {
    icon->SetSprite(textures->cardIcon, true);
    SetShown(icon, true);
  }
  return true;
}

void UiCardNonInteractive::ShowJokerMark(bool wild) {
  VantrelGames::UiItem* mark = mJokerImage.Get();
  if (mark == nullptr) return;
  SetShown(mark, wild);
  // The sprite is fetched only for a wild card; a hidden mark keeps its previous one.
  if (wild && mCardModel) mark->SetSprite(mCardModel->GetJokerSpriteIcon(), true);
}

}  // namespace PelorinGames::Rummy
