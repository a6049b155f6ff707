#pragma once
// List screens that arrange their children round a circle: `UiRadialMenu` places its widgets at
// equal angles counter-clockwise from (`_Radius`, 0) about `_PositionOffset`; `UiRadialMenu2` turns
// each child of its grid to face its own angle, `_AngleOffset` and then 360 / n degrees apart,
// clockwise. Both arrange on `Align`. Main thread only.
#include "engine/math/Vector3.h"
#include "framework/ui/UiMenu.h"

namespace VantrelGames {

class UiRadialMenu : public UiMenu {
public:
  engine::Vector3 _PositionOffset;
  float _Radius = 100;

  virtual void Align();
  // centre + offset + (radius, 0, 0) turned by 360 / count × index degrees about z.
  engine::Vector3 FindPoint(int index, int count, engine::Vector3 centre, float radius) const;
};

class UiRadialMenu2 : public UiMenu {
public:
  float _AngleOffset = 0;

  virtual void Align();
};

}  // namespace VantrelGames
