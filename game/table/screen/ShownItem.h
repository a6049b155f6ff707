#pragma once
// Showing and hiding the table screen's own buttons and icons: an item its template leaves out is
// skipped, so every variant's screen can share the same steps.

#include "engine/core/Object.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

inline void SetShown(const engine::Handle<VantrelGames::UiItem>& item, bool visible) {
  if (item) item->SetVisibility(visible);
}

}  // namespace PelorinGames::Rummy
