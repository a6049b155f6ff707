#pragma once
// The pool of the hand's group layouts: `mPoolCount` copies of the group-layout template made up
// front (beside the template, inactive) and reused; a group in use is active, a free one inactive.
// The pool only grows. It also sets the cards' spacing from the screen width. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace PelorinGames::Rummy {

class UiGroupElements;

class UiObjectPoolGroupElement : public engine::Component {
public:
  static constexpr int32_t MIN_SPACING_VAL = 80;
  static constexpr int32_t MAX_SPACING_VAL = 90;
  static constexpr int32_t DIVISOR_VAL = 24;

  int32_t mPoolCount = 12;
  engine::Handle<engine::GameObject> mGroupLayoutTemplate;
  std::vector<engine::Handle<UiGroupElements>> uiGroupElements;

  void OnCreate() override;

  // The last free layout of the pool (a new one when none is free), active and rightmost.
  UiGroupElements* GetLayoutElement();
  // Screen width / 24 (whole-number division), limited to 80 .. 90.
  static int32_t GetCardSpacingValue(int32_t screenWidth);
  static int32_t Clamp(int32_t value);
  void UpdateSpacingForAllGroups(int32_t spacing);

private:
  UiGroupElements* MakeLayout();
};

}  // namespace PelorinGames::Rummy
