#pragma once
// The plus-amount label that flies from the top bar to the prize pool when a tournament's cash pool
// grows. `Init` places it at its start (x given by the bar), sets its "PrizeAdd" flight from there to
// the pool, shows "+<change>" and starts the flight, after a short random delay when several fly at
// once. When the flight ends it calls `OnFlyAnimDone` and destroys itself. Main thread only.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames::UI::Animations {
class UiAnim;
}

namespace PelorinGames::Rummy {

class UiPrizeChange : public VantrelGames::UiItem {
public:
  static constexpr const char* kFlyAnim = "PrizeAdd";

  struct Range {
    float min = 0;
    float max = 0;
  };

  std::function<void()> OnFlyAnimDone;
  engine::Vector3 endpos{73.324f, 0, 0};
  engine::Vector3 startpos{56, -60, 0};
  Range delay{0.01f, 0.8f};

  // `change` is the server's text of the amount added.
  void Init(const std::string& change, float x, bool withDelay);
  void PlayAnimAfterDelay(float seconds);
  // The end of the flight.
  void OnCashPoolAnimDone();

  void OnDestroy() override;

private:
  void OnAnimationDone(VantrelGames::UI::Animations::UiAnim* anim, const std::string& name);
  bool mDone = false;
};

}  // namespace PelorinGames::Rummy
