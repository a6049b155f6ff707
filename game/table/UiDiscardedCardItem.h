#pragma once
// One small card picture of the discarded-cards history: the card's face, its suit icon (none for
// a printed joker) and a mark, coloured `color1` on the first card of the list and `color2` on a
// card the next player picked up. Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/ui/UiItem.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace PelorinGames::Rummy {

class UiDiscardedCardItem : public VantrelGames::UiItem {
public:
  // Set in the template.
  engine::Handle<engine::Image> _IconImage;
  engine::Handle<engine::Image> _CardImage;
  engine::Handle<engine::Image> _highlightCard;
  engine::Color color1{0.98f, 0.77f, 0.18f, 1};
  engine::Color color2{0.3f, 0.75f, 0.95f, 1};

  void SetCardSprite(std::shared_ptr<engine::Sprite> sprite);
  void SetCardIconSprite(std::shared_ptr<engine::Sprite> sprite);
  void DisableCardIcon();
  // The mark shown when `mark`, in the first card's colour or the other.
  void HighlightCard(bool mark, bool firstCard);
};

}  // namespace PelorinGames::Rummy
