#pragma once
// One physical card of a table: the widget that shows a card face. The game core makes a table's
// whole set once when the table is created (CmdLoadCards) and the table screen reuses the cards for
// every deal. This view holds what the game core and the group rules read and write: suit, rank,
// state, card id, face sprite, the joker mark of the deal, the points, the exposed description and
// the owning table.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/ui/UiItem.h"
#include "game/cards/CardExposedData.h"
#include "game/cards/CardTypes.h"

namespace engine {
class Sprite;
}

namespace PelorinGames::Rummy {

class UiCard : public VantrelGames::UiItem {
public:
  CardShape Shape = CardShape::None;
  CardSequence Sequence = CardSequence::None;
  CardState State = CardState::None;
  // The card's visual (the face that is drawn and moves); set in the card's template.
  engine::Handle<engine::RectTransform> mRect;
  int32_t mCardId = 0;
  std::shared_ptr<engine::Sprite> mCardTexture;
  // The card acts as a joker in this deal (a printed joker, or a card of the wild rank).
  bool mIsJocker = false;
  int32_t _Score = 0;
  CardExposedData CardData;
  int64_t mTableId = 0;
  // The card's home container (the table's card root).
  engine::Handle<engine::Transform> mCardsParent;

  // A printed joker.
  bool mIsPrintedJoker() const { return Sequence == CardSequence::Joker; }

  // Stores suit, rank and face, and shows the face.
  void Init(CardShape shape, CardSequence sequence, std::shared_ptr<engine::Sprite> sprite);
  // Stores the id and names the visual's node after the suit and the rank ("HeartsAce").
  void SetCardId(int32_t id);
  // Stores the state and writes its name into CardData.
  void SetState(CardState state);
  // Computes the points and builds CardData, which becomes the item's user data.
  void SetData();
  // Points: Two 2 .. Ten 10, Jack, Queen, King and Ace 10; a joker (wild or printed) 0.
  void SetScore();
  void SetTableIdIndex(int64_t tableId) { mTableId = tableId; }
  void SetCardsParent(engine::Transform* parent) { mCardsParent = parent; }
  // Marks the card as a joker of this deal (0 points from now on).
  void SetAsJockerCard();
};

// Registers UiCard with the content registry, so that card templates can name it. Once per run,
// before card content loads.
void RegisterCardComponents();

}  // namespace PelorinGames::Rummy
