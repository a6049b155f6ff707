/*
 * Makes the best-group pop-up nameable in templates by pairing its type name with a field list:
 * the screen fields it inherits first, then its own handles.
 */
#include "game/table/tips/TipsComponents.h"

#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"
#include "game/table/tips/UiBestGroup.h"

namespace PelorinGames::Rummy {

void RegisterTipsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A repeated call stops here, before the field list is built, so the name is registered once.
  if (registry.Find("UiBestGroup")) return;
  using B = UiBestGroup;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<B>();
  // The temporary list lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mMessageContainer", &B::mMessageContainer), engine::Field("mMessage", &B::mMessage),
           engine::Field("mCardContainer", &B::mCardContainer), engine::Field("mCardMessage", &B::mCardMessage),
           engine::Field("mBottomLayerContainer", &B::mBottomLayerContainer),
           engine::Field("mSavedPointsTexts", &B::mSavedPointsTexts), engine::Field("mAutoGroupBttn", &B::mAutoGroupBttn),
           engine::Field("mCloseBtn", &B::mCloseBtn), engine::Field("mGroupTemplate", &B::mGroupTemplate)})
    fields.push_back(std::move(field));
  registry.Register<B>("UiBestGroup", std::move(fields));
}

}  // namespace PelorinGames::Rummy
