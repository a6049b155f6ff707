/*
 * KickOff creates the slots, each slot has its strip lay out the symbols, and the strip's callback
 * starts the spin task. The task lowers the strip frame by frame and wraps it to the top when it
 * reaches the bottom. The last placement comes from the stop table, so frame timing does not shift
 * the result. Table and layout must agree on one unit: window height plus spacing.
 */
#include "framework/ui/SlotMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::SlotMachine {

void UiReelBehaviour::Init(const Sprites& sprites, int32_t space, const std::function<void()>& onReady) {
  auto* column = gameObject()->GetComponent<engine::VerticalLayoutGroup>();
  if (column) {
    // The group stays off while the rows are added. The bottom padding gives the last symbol its
    // gap too, so that the strip is count times (symbol height + space) long, the length StopTable
    // works with.
    column->SetEnabled(false);
    column->SetSpacing(float(space));
    engine::RectOffset padding = column->padding();
    padding.bottom = space;
    column->SetPadding(padding);
  }
  for (const auto& sprite : sprites)
    if (UiItem* row = AddWidget("Symbol")) row->SetSprite(sprite, false);
  if (column) column->SetEnabled(true);
  if (auto* fitter = gameObject()->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(true);
  if (onReady) onReady();
}

std::map<int32_t, ReelUnits> UiSlotBehaviour::StopTable(float windowHeight, int32_t count, int32_t space) {
  std::map<int32_t, ReelUnits> table;
  const float unit = windowHeight + float(space);
  const int32_t length = int32_t(unit) * count;
  const int32_t half = count / 2;
  for (int32_t k = 0; k < count; ++k) {
    ReelUnits units;
    // Both branches stop k units up; the second travels one strip length more. With height 100,
    // space 10 and 5 symbols, unit is 110 and length 550: symbol 1 moves 440 and stops at 110,
    // symbol 3 moves 220 + 550 = 770 and stops at 1100 - 770 = 330.
    if (k <= half) {
      units.UnitsToMove = int32_t(float(length) - unit * float(k));
      units.YStopPos = length - units.UnitsToMove;
    } else {
      units.UnitsToMove = int32_t(unit * float(count - k) + float(length));
      units.YStopPos = 2 * length - units.UnitsToMove;
    }
    table[k] = units;
  }
  return table;
}

void UiSlotBehaviour::Init(float rotationTime, int32_t valueToStopAt, const Sprites& sprites,
                           int32_t spaceBetweenTwoSymbolsInSameReel) {
  const auto* window = engine::RectTransform::Of(gameObject());
  const float height = window ? window->rect().height : 0;
  const auto count = int32_t(sprites.size());
  mMaxY = int32_t(std::ceil((height + float(spaceBetweenTwoSymbolsInSameReel)) * float(count)));
  mStops = StopTable(height, count, spaceBetweenTwoSymbolsInSameReel);
  UiReelBehaviour* reel = _UiReelBehaviour.Get();
  if (!reel) {
    VDebug::LogError("UiSlotBehaviour on " + gameObject()->GetName() + " has no reel", Mask::UI, Priority::High);
    return;
  }
  // Spin looks the index up with at(), which throws on a missing key, so an index outside
  // 0..count-1 ends here. Without sprites the table is empty and no index passes.
  if (!mStops.contains(valueToStopAt)) {
    VDebug::LogError("UiSlotBehaviour on " + gameObject()->GetName() + ": no symbol " + std::to_string(valueToStopAt) +
                         " among " + std::to_string(count),
                     Mask::UI, Priority::High);
    return;
  }
  reel->Init(sprites, spaceBetweenTwoSymbolsInSameReel,
             [this, rotationTime, valueToStopAt] { StartTask(Spin(rotationTime, valueToStopAt)); });
}

engine::Task UiSlotBehaviour::Spin(float rotationTime, int32_t index) {
  const ReelUnits units = mStops.at(index);
  const engine::Handle<UiReelBehaviour> reel = _UiReelBehaviour;
  const auto strip = [&reel]() -> engine::Transform* {
    return reel.Get() ? engine::Transform::Of(reel->gameObject()) : nullptr;
  };
  const auto setY = [&](float y) {
    if (engine::Transform* t = strip()) t->SetLocalPosition({t->localPosition().x, y, 0});
  };
  const auto y = [&] { return strip() ? strip()->localPosition().y : 0.0f; };

  const auto total = float(units.UnitsToMove);
  float timer = 0, moved = 0;
  // A rotation time of 0 skips the loop, and with it the divisions by that time.
  while (timer < rotationTime && moved < total) {
    co_await engine::EndOfFrame();
    // The strip can go away during a wait, so it is looked up again before use.
    if (!strip()) co_return;
    if (y() <= 0) setY(float(mMaxY));
    const float dt = engine::Time::deltaTime();
    // With total 440, 2 seconds, a frame of 0.1 and a curve value of 1, the step is 440 * 0.1 * 1
    // * 2 / 2 = 44.
    const float step = total * dt * _AnimationCurve.Evaluate(timer / rotationTime) * 2 / rotationTime;
    moved += step;
    timer += dt;
    setY(y() - step);
  }
  if (_HasSpringEffect && _SpringEffectDuration > 0) {
    // A dip by the spring distance and back, each over the spring's duration at its speed.
    for (const float direction : {-1.0f, 1.0f}) {
      const float from = y(), to = from + direction * _SpringEffectDistance;
      timer = 0;
      while (timer < _SpringEffectDuration) {
        setY(std::lerp(from, to, std::clamp(timer / _SpringEffectDuration, 0.0f, 1.0f)));
        co_await engine::EndOfFrame();
        if (!strip()) co_return;
        // The speed scales the clock: at duration 5 and speed 5 each leg lasts about one second.
        timer += engine::Time::deltaTime() * _SpringEffectSpeed;
      }
    }
  }
  setY(float(units.YStopPos));
}

UiSlotMachine::UiSlotMachine() {
  RegisterOperation("OnSpinComplete", std::function<void()>([this] { OnSpinComplete(); }));
}

float UiSlotMachine::ClampRotationTimeForReelUnderConsideration(float time) {
  return std::clamp(time, MIN_RANGE_FOR_SPIN_TIME, MAX_RANGE_FOR_SPIN_TIME);
}

void UiSlotMachine::KickOff(const std::vector<int32_t>& indices) {
  Invoke("OnSpinComplete", _SpinTime);
  _IndicesToStopReelAt = indices;
  for (size_t i = 0; i < indices.size(); ++i) {
    auto* reel = AddWidget<UiSlotBehaviour>("Slot");
    if (!reel) {
      VDebug::LogError("UiSlotMachine on " + gameObject()->GetName() + ": its row is not a UiSlotBehaviour", Mask::UI,
                       Priority::High);
      continue;
    }
    // With a spin time of 9 and an offset of 0.5, the reels take 9, 9.5, 10 and again 10 seconds.
    reel->Init(ClampRotationTimeForReelUnderConsideration(_SpinTime + float(i) * _TimeOffset), indices[i],
               _SpritesPerReel, _SpaceBetweenTwoSymbolsInSameReel);
  }
}

}  // namespace VantrelGames::SlotMachine
