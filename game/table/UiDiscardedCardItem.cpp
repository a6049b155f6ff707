/*
 * Sets the face, suit icon and mark of one history card through the image handles its template
 * supplies, and does nothing for an image that is absent.
 */
#include "game/table/UiDiscardedCardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace PelorinGames::Rummy {

void UiDiscardedCardItem::SetCardSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* image = _CardImage.Get()) image->SetSprite(std::move(sprite));
}

void UiDiscardedCardItem::SetCardIconSprite(std::shared_ptr<engine::Sprite> sprite) {
  engine::Image* icon = _IconImage.Get();
  if (!icon) return;
  // DisableCardIcon may have switched this node off earlier, so it is switched on again with each
  // new icon.
  icon->gameObject()->SetActive(true);
  icon->SetSprite(std::move(sprite));
}

void UiDiscardedCardItem::DisableCardIcon() {
  if (engine::Image* icon = _IconImage.Get()) icon->gameObject()->SetActive(false);
}

void UiDiscardedCardItem::HighlightCard(bool mark, bool firstCard) {
  engine::Image* highlight = _highlightCard.Get();
  if (!highlight) return;
  highlight->gameObject()->SetActive(mark);
  // A hidden mark keeps its old colour, since each showing sets the colour afresh.
  if (mark) highlight->SetColor(firstCard ? color1 : color2);
}

}  // namespace PelorinGames::Rummy
