#pragma once
// Forces the screen into the first of a list of allowed orientations when its scene starts, unless
// the screen is already in one of them. Off mobile platforms it removes its own object; after
// forcing an orientation it deactivates its object. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Screen.h"

namespace VantrelGames {

class SetOrientation : public engine::Component {
public:
  // Set in the scene; the first entry is the one forced.
  std::vector<engine::ScreenOrientation> _AllowedOrientations;

  // The list is not empty and the current orientation is not in it.
  bool ShouldChangeOrientation() const;

  void OnCreate() override;
};

}  // namespace VantrelGames
