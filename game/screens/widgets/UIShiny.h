#pragma once
// A shine sweep over a picture: a bright band (the `_Sweep` child) that crosses the picture's
// width once per Play, in `_Duration` seconds, and hides when it has crossed or is stopped. It
// counts its Play and Stop calls, so the glow cases can be seen and checked. Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace PelorinGames::Rummy {

class UIShiny : public engine::Component {
public:
  // Set in the template.
  engine::Handle<engine::RectTransform> _Sweep;
  float _Duration = 0.6f;

  void Play();
  void Stop();
  bool IsPlaying() const { return mPlaying; }
  int32_t PlayCount() const { return mPlays; }
  int32_t StopCount() const { return mStops; }

  void OnCreate() override;
  void OnUpdate() override;

private:
  void Place(float progress);

  float mElapsed = 0;
  bool mPlaying = false;
  int32_t mPlays = 0;
  int32_t mStops = 0;
};

}  // namespace PelorinGames::Rummy
