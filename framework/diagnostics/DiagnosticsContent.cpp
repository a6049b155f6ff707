/*
 * Makes UiDebugMask known to the component registry under its name, joining the screen fields, the
 * list fields and the screen's own two buttons into one field list.
 */
#include "framework/diagnostics/DiagnosticsContent.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/diagnostics/UiDebugMask.h"
#include "framework/ui/UiToolkitContent.h"

namespace VantrelGames::Debugging {

void RegisterDiagnosticsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // An earlier registration is left as it is, which makes repeated calls harmless.
  if (registry.Find("UiDebugMask")) return;
  std::vector<engine::FieldInfo> fields = ScreenFieldsOf<UiDebugMask>();
  for (engine::FieldInfo& field : ListFieldsOf<UiDebugMask>()) fields.push_back(std::move(field));
  fields.push_back(engine::Field<UiDebugMask>("_BtnClear", &UiDebugMask::_BtnClear));
  fields.push_back(engine::Field<UiDebugMask>("_BtnSave", &UiDebugMask::_BtnSave));
  registry.Register<UiDebugMask>("UiDebugMask", std::move(fields));
}

}  // namespace VantrelGames::Debugging
