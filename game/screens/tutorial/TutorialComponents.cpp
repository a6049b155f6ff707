/*
 * Makes the tutorial's two components known to the engine by name, together with the fields a
 * template may set on them.
 */
#include "game/screens/tutorial/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/tutorial/UIFtueElementsExposed.h"
#include "game/screens/tutorial/UiFTUE.h"

namespace PelorinGames::Rummy {

void RegisterTutorialComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // One name stands for both components, since they are registered together; a second call changes
  // nothing.
  if (registry.Find("UiFTUE")) return;
  // The fields shared with other screens come first, then the two added for the tour.
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<UiFTUE>();
  fields.push_back(engine::Field("_Mask", &UiFTUE::_Mask));
  fields.push_back(engine::Field("_Steps", &UiFTUE::_Steps));
  registry.Register<UiFTUE>("UiFTUE", std::move(fields));
  registry.Register<UIFtueElementsExposed>(
      "UIFtueElementsExposed", {engine::Field("sortingOrder", &UIFtueElementsExposed::sortingOrder),
                                engine::Field("gameObjectsPaths", &UIFtueElementsExposed::gameObjectsPaths),
                                engine::Field("ftueManger", &UIFtueElementsExposed::ftueManger)});
}

}  // namespace PelorinGames::Rummy
