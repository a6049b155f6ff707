#pragma once
// On the root of a layout whose texts change after it is built (a dialog, a result row): at the end
// of the frame, lays out its tree again from the leaves up, each layout group horizontally and then
// vertically, each content-size fitter at once. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace PelorinGames::Rummy {

class ContentFitterRefresh : public engine::Component {
public:
  void RefreshContentFitters();
  // Lays out the node's tree now; a missing or inactive node is left alone.
  static void Refresh(engine::GameObject* node);

private:
  engine::Task RefreshAtEndOfFrame();
};

}  // namespace PelorinGames::Rummy
