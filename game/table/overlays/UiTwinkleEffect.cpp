#include "game/table/overlays/UiTwinkleEffect.h"

#include <cstdlib>

#include "engine/core/GameObject.h"

namespace PelorinGames::Rummy {

namespace {
// Bulbs on either side of the centre that are dark with it.
constexpr int32_t kHalfWindow = 2;
}  // namespace

void UiTwinkleEffect::OnStart() {
  if (_Play) StartTask(Twinkle());
}

engine::Task UiTwinkleEffect::Twinkle() {
  for (;;) {
    co_await engine::EndOfFrame();
    Step();
    co_await engine::NextFrame();
  }
}

void UiTwinkleEffect::Step() {
  const int32_t count = int32_t(mBuilbs.size());
  if (count == 0) return;
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* bulb = mBuilbs[size_t(i)].Get()) bulb->SetActive(std::abs(i - mCount) > kHalfWindow);
  mCount = mCount + 1 >= count ? 0 : mCount + 1;
}

}  // namespace PelorinGames::Rummy
