/*
 * Answers look-ups of sprites and cards from the model's maps without changing them. The card
 * look-ups find the table's list first, where an unknown table id gives nothing, then walk it and
 * pass over handles whose card is gone. GetCardSprite and GetCardTexture build on GetCard;
 * pictures come from the card itself or from the atlas by name.
 */
#include "game/cards/CardModel.h"
#include "game/cards/UiCard.h"

#include "framework/core/VDebug.h"
#include "game/cards/CardSuits.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

bool CardModel::IsReady() const {
  if (!spriteAtlas) return false;
  // A table whose list is empty, as after a failed CreateCards, does not count.
  for (const auto& [table, list] : cards)
    if (!list.empty()) return true;
  return false;
}

std::shared_ptr<engine::Sprite> CardModel::GetSprite(const std::string& spriteName) const {
  if (!spriteAtlas) {
    VDebug::LogException("SpriteAtlas is'nt ready yet", Priority::High);
    return nullptr;
  }
  auto sprite = spriteAtlas->GetSprite(spriteName);
  if (!sprite) VDebug::LogException("Could not find sprite with name " + spriteName + " in SpriteAtlas", Priority::High);
  return sprite;
}

std::shared_ptr<engine::Sprite> CardModel::GetSpriteByName(const std::string& name) const {
  return spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr;
}

UiCard* CardModel::GetCard(int32_t cardID, int64_t mTableID) const {
  const auto found = cards.find(mTableID);
  if (found == cards.end()) return nullptr;
  for (const auto& card : found->second)
    if (card && card->mCardId == cardID) return card.Get();
  return nullptr;
}

std::shared_ptr<engine::Sprite> CardModel::GetCardSprite(int32_t cardID, int64_t mTableID) const {
  const UiCard* card = GetCard(cardID, mTableID);
  return card ? card->mCardTexture : nullptr;
}

std::shared_ptr<CardTextues> CardModel::GetCardTexture(int32_t cardID, int64_t mTableID) const {
  const UiCard* card = GetCard(cardID, mTableID);
  if (!card) return nullptr;
  auto textures = std::make_shared<CardTextues>();
  textures->cardTexture = card->mCardTexture;
  // The rank decides, not the suit: SpriteNameOf answers "SP" for Jocker, so without this test a
  // printed joker would get the spade icon.
  if (card->Sequence != CardSequence::Joker) textures->cardIcon = GetSpriteByName(CardSuits::SpriteNameOf(card->Shape));
  return textures;
}

UiCard* CardModel::GetRandomCard(int64_t mTableID) const {
  const auto found = cards.find(mTableID);
  if (found == cards.end()) return nullptr;
  // The pick goes by list order and activates nothing, so a second call returns the same card
  // until its node has been switched on.
  for (const auto& card : found->second)
    if (card && !card->gameObject()->activeSelf()) return card.Get();
  return nullptr;
}

std::vector<UiCard*> CardModel::GetCards(int64_t mTableID) const {
  std::vector<UiCard*> out;
  const auto found = cards.find(mTableID);
  if (found == cards.end()) return out;
  out.reserve(found->second.size());
  for (const auto& card : found->second)
    if (card) out.push_back(card.Get());
  return out;
}

}  // namespace PelorinGames::Rummy
