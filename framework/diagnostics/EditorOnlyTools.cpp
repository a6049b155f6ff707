/*
 * Logs a high-priority message whenever a StoredSettingsEditor is created, after the base class's
 * own OnCreate.
 */
#include "framework/diagnostics/EditorOnlyTools.h"

#include "framework/core/VDebug.h"

namespace VantrelGames::EditorTools {

void StoredSettingsEditor::OnCreate() {
  BaseBehaviour::OnCreate();
  VDebug::LogException("StoredSettingsEditor is meant for the editor only", Priority::High);
}

}  // namespace VantrelGames::EditorTools
