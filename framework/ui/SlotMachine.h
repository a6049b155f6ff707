#pragma once
// The prize slot machine: `UiSlotMachine.KickOff` adds one reel per wanted symbol index, each a row
// of the list ("Slot") that spins its strip of symbols down for its own time (the machine's spin
// time plus the per-reel offset for each reel before it, kept within 0..10 s) along its speed curve
// and stops it exactly on the symbol, with an optional spring dip at the end. `OnSpinComplete`
// runs once `_SpinTime` has passed, whatever the later reels' times; owners that wait for every
// reel override it and use the longest time themselves. Each KickOff adds a new set of reels; the
// reels keep their final positions. Main thread only; one frame-stepped task per reel.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Task.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"

namespace VantrelGames::SlotMachine {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// Where the strip goes for one symbol: the distance it travels, and its local y once it shows it.
struct ReelUnits {
  int32_t UnitsToMove = 0;
  int32_t YStopPos = 0;
  friend bool operator==(const ReelUnits&, const ReelUnits&) = default;
};

// The strip of symbols that moves: a list whose node carries a vertical layout group and a
// content-size fitter, one "Symbol" row per sprite.
class UiReelBehaviour : public UiMenu {
public:
  // Lays the symbols out `space` apart (with `space` below the last), then calls `onReady`.
  void Init(const Sprites& sprites, int32_t space, const std::function<void()>& onReady);
};

// One reel window.
class UiSlotBehaviour : public UiItem {
public:
  // The strip's speed over the spin (input 0..1 of the reel's time): a curve whose average is 0.5
  // travels the whole distance in exactly the reel's time; one at 1 throughout gets there in half.
  engine::AnimationCurve _AnimationCurve = engine::AnimationCurve::Constant(0, 1, 1);
  engine::Handle<UiReelBehaviour> _UiReelBehaviour;
  bool _HasSpringEffect = true;
  float _SpringEffectDistance = 5;
  float _SpringEffectDuration = 5;
  float _SpringEffectSpeed = 5;

  void Init(float rotationTime, int32_t valueToStopAt, const Sprites& sprites, int32_t spaceBetweenTwoSymbolsInSameReel);

  // The stop table for symbols `windowHeight` high, `space` apart, `count` on the strip: symbols in
  // the lower half are reached in less than one turn of the strip, the others in more than one.
  static std::map<int32_t, ReelUnits> StopTable(float windowHeight, int32_t count, int32_t space);

  const std::map<int32_t, ReelUnits>& mReelIndexUnitsPair() const { return mStops; }
  int32_t mMaxYPosReelCanGoTo() const { return mMaxY; }

private:
  engine::Task Spin(float rotationTime, int32_t index);

  std::map<int32_t, ReelUnits> mStops;
  int32_t mMaxY = 0;
};

class UiSlotMachine : public UiMenu {
public:
  static constexpr float MIN_RANGE_FOR_SPIN_TIME = 0;
  static constexpr float MAX_RANGE_FOR_SPIN_TIME = 10;

  UiSlotMachine();

  float _SpinTime = 0;
  float _TimeOffset = 0;
  std::vector<int32_t> _IndicesToStopReelAt;
  // The symbols on every reel, in symbol index order (from the template's atlases).
  Sprites _SpritesPerReel;
  int32_t _SpaceBetweenTwoSymbolsInSameReel = 0;

  void KickOff(const std::vector<int32_t>& indices);
  static float ClampRotationTimeForReelUnderConsideration(float time);

  // Runs `_SpinTime` after KickOff; does nothing here.
  virtual void OnSpinComplete() {}
};

}  // namespace VantrelGames::SlotMachine
