#pragma once
// Connects the UI toolkit to the content layer, once at start-up and before any content loads:
// registers the toolkit's components with their serialised fields (so templates can carry screens
// and widgets), and points every content seam of the toolkit at the content manager and the
// engine's object copy:
//   - rows of lists are copied with engine::CopyObject (references inside a row point into the copy),
//   - the "FontManager" and "UiSkinData" tables and the "notch_device_config_<platform>" text are
//     JSON texts of the built-in resources,
//   - the keyframe library is the built-in "AnimLib" template,
//   - the audio controller takes its settings from the built-in "AudioControllerSettings" asset
//     when there is one,
//   - the sound bundle is loaded by the content manager, its clips decoded on first use,
//   - the device model for cut-outs is the engine's.
// Calling it again changes nothing. Main thread only.
#include <vector>

#include "engine/content/ComponentRegistry.h"

namespace VantrelGames {

void RegisterUiToolkitContent();

// The serialised fields of the toolkit's bases, for the registration of components derived from
// them: every screen's (UiBase), every widget's (UiItem) and every progress bar's.
std::vector<engine::FieldInfo> ScreenFields();
std::vector<engine::FieldInfo> ItemFields();
std::vector<engine::FieldInfo> ProgressBarFields();

}  // namespace VantrelGames
