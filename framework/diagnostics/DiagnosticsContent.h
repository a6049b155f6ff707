#pragma once
// Registers the diagnostics screens that templates carry (the debug-mask screen of
// "debugmask/PfUiDebugMask") with their serialised fields. Once at start-up, after the UI
// toolkit's registration and before any content loads; calling it again changes nothing. Main
// thread only.

namespace VantrelGames::Debugging {

void RegisterDiagnosticsComponents();

}  // namespace VantrelGames::Debugging
