#pragma once
// The menu's "last game" switch: a toggle widget that paints its child items and its label in the
// active colour while the switch can be used and in the inactive colour while it cannot.
// Main thread only.
#include <vector>

#include "engine/math/Color.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"

namespace engine {
class Text;
}

namespace PelorinGames::Rummy {

class UiLastGameToggle : public VantrelGames::UiToggleItem {
public:
  std::vector<engine::Handle<VantrelGames::UiItem>> childObjects;
  engine::Handle<engine::Text> LastGametext;
  engine::Color _Activecolor{1, 1, 1, 1};
  engine::Color _Deactivecolor{0.5f, 0.5f, 0.5f, 1};

  void SetAlpha(bool isActive);
};

}  // namespace PelorinGames::Rummy
