/*
 * Picks one colour from the flag and sets it on each child item and on the label, skipping handles
 * that give null.
 */
#include "game/screens/menus/UiLastGameToggle.h"

#include "engine/ui/Text.h"

namespace PelorinGames::Rummy {

void UiLastGameToggle::SetAlpha(bool isActive) {
  const engine::Color colour = isActive ? _Activecolor : _Deactivecolor;
  for (const auto& child : childObjects)
    if (VantrelGames::UiItem* item = child.Get()) item->SetColor(colour);
  if (engine::Text* text = LastGametext.Get()) text->SetColor(colour);
}

}  // namespace PelorinGames::Rummy
