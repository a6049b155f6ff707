#pragma once
// A decorative row of bulbs with a dark window of five running along it, one step per frame: at the
// end of each frame the bulbs within two of the window's centre are off and the others on, then the
// centre moves on, back to the first bulb after the last. The window is cut at both ends of the row
// (it does not wrap). It runs while its object is active, when `_Play` is set. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace PelorinGames::Rummy {

class UiTwinkleEffect : public engine::Component {
public:
  bool _Play = false;
  std::vector<engine::Handle<engine::GameObject>> mBuilbs;
  // The dark window's centre.
  int32_t mCount = 0;

  void OnStart() override;
  // One step: the bulbs set round the current centre, then the centre moved on.
  void Step();

private:
  engine::Task Twinkle();
};

}  // namespace PelorinGames::Rummy
