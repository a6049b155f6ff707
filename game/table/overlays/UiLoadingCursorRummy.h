#pragma once
// The game's own look of the framework's loading spinner, from the template mapped to
// "LoadingCursor". The table's refresh installs it (InstallForTable) before it shows the spinner, so
// that a refresh spins in the game's look; the table's refresh overlay removes it when it goes, once
// nothing shows the spinner any more, and the framework then makes its own again on demand.
// Main thread only.
#include "framework/content/UiLoadingScreen.h"

namespace PelorinGames::Rummy {

class UiLoadingCursorRummy : public VantrelGames::AssetLoading::UiLoadingCursor {
public:
  static constexpr const char* kAssetId = "LoadingCursor";
  static constexpr const char* kObjectName = "PfUiLoadingCursor";

  // Makes the game's cursor from its loaded template, names it "PfUiLoadingCursor", makes it the
  // framework cursor's instance and hides its progress bar. Null (logged) when the template or its
  // bundle is not there; the framework's cursor then stays.
  static UiLoadingCursorRummy* CreateInstance();
  // The game's cursor is the framework's instance, made when it is not yet.
  static void InstallForTable();
  // Removes the game's cursor when it is the instance and nothing shows the spinner.
  static void RemoveIfIdle();
};

}  // namespace PelorinGames::Rummy
