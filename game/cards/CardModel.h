#pragma once
// The card objects of every open table, by table id, and the card atlas they were made from. Each
// table owns two decks of card objects, made once when the table is created (CmdLoadCards) and
// addressed everywhere by their card id. Look-ups by card id walk the table's list of about a
// hundred cards; the first match wins. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ioc/VGModel.h"

namespace PelorinGames::Rummy {

class UiCard;

// A card's pictures: its face and its suit icon (none for a printed joker).
class CardTextues {
public:
  std::shared_ptr<engine::Sprite> cardIcon;
  std::shared_ptr<engine::Sprite> cardTexture;
  bool highlightCard = false;
};

class CardModel : public VantrelGames::VGModel {
public:
  // The ids of a table's own two decks, the only ids the server deals; the joker faces that are
  // shown at the closed deck carry display ids beyond them (2704, 11025).
  static constexpr int32_t kLastTableCardId = 105;
  static constexpr bool IsTableCardId(int32_t id) { return id >= 0 && id <= kLastTableCardId; }

  // None until the first table's atlas has loaded; each table creation replaces it.
  std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
  // Deck 0's cards in atlas order, then deck 1's.
  std::map<int64_t, std::vector<engine::Handle<UiCard>>> cards;
  // The node under which a table's cards live.
  std::map<int64_t, engine::Handle<engine::GameObject>> cardsRoot;

  // The atlas is present and some table has a card list.
  bool IsReady() const;
  // The atlas sprite of that name; without an atlas, or without such a sprite, logged and none.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName) const;
  // The atlas sprite of that name without checks (none without an atlas).
  std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetJokerSpriteIcon() const { return GetSpriteByName("JI"); }
  // The first card of the table with that id; none when there is none (or no such table).
  UiCard* GetCard(int32_t cardID, int64_t mTableID) const;
  // The face of that card; none when there is no such card.
  std::shared_ptr<engine::Sprite> GetCardSprite(int32_t cardID, int64_t mTableID) const;
  // The card's face and suit icon (no icon for a printed joker); none when there is no such card.
  std::shared_ptr<CardTextues> GetCardTexture(int32_t cardID, int64_t mTableID) const;
  // The first card of the table whose node is inactive; none when every card is in use.
  UiCard* GetRandomCard(int64_t mTableID) const;

  // The table's cards as plain pointers (live ones only), in list order.
  std::vector<UiCard*> GetCards(int64_t mTableID) const;
};

}  // namespace PelorinGames::Rummy
