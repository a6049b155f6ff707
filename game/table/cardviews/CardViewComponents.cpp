// The template fields of the read-only card views and the tips to declare.
#include "game/table/cardviews/CardViewComponents.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/GroupValidator.h"
#include "game/table/cardviews/UiCardGroupNonInteractive.h"
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"
#include "game/table/cardviews/UiCardNonInteractive.h"
#include "game/table/cardviews/UiTipsToDeclare.h"

namespace PelorinGames::Rummy {

namespace {

using Fields = std::vector<engine::FieldInfo>;

// Both lists come by value: the entries of the second are moved behind those of the first, so
// inherited fields keep their place ahead of a type's own.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

}  // namespace

// The first name registered stands for all five: once it is found, nothing below runs. A type
// added here therefore needs no check of its own, but must come after this one.
void RegisterCardViewComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find("UiCardNonInteractive")) return;
  using C = UiCardNonInteractive;
  registry.Register<C>("UiCardNonInteractive",
                       Join(VantrelGames::ItemFieldsOf<C>(), {engine::Field("mJokerImage", &C::mJokerImage),
                                                              engine::Field("mShapeIcon", &C::mShapeIcon)}));
  registry.Register<UiCardGroupNonInteractive>("UiCardGroupNonInteractive",
                                               Join(VantrelGames::ScreenFieldsOf<UiCardGroupNonInteractive>(), VantrelGames::ListFieldsOf<UiCardGroupNonInteractive>()));
  using V = UiCardGroupNonInteractiveWithGroupValidation;
  // The base row's helpers are instantiated again for the derived type, which needs its own full
  // list; its registration takes nothing from the one above.
  registry.Register<V>("UiCardGroupNonInteractiveWithGroupValidation",
                       Join(Join(VantrelGames::ScreenFieldsOf<V>(), VantrelGames::ListFieldsOf<V>()), {engine::Field("mGroupValidator", &V::mGroupValidator)}));
  using I = UiCardGroupNonInteractiveWithGroupInfo;
  // The tick and cross sprites are not among the fields added here; while they are null,
  // SetGroupInfo shows its marks as text.
  registry.Register<I>("UiCardGroupNonInteractiveWithGroupInfo",
                       Join(Join(VantrelGames::ScreenFieldsOf<I>(), VantrelGames::ListFieldsOf<I>()),
                            {engine::Field("mGroupName", &I::mGroupName), engine::Field("mGroupTypeImage", &I::mGroupTypeImage),
                             engine::Field("mCanShowScore", &I::mCanShowScore)}));
  registry.Register<UiTipsToDeclare>("UiTipsToDeclare", Join(VantrelGames::ScreenFieldsOf<UiTipsToDeclare>(), VantrelGames::ListFieldsOf<UiTipsToDeclare>()));
}

}  // namespace PelorinGames::Rummy
