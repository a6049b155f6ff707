#pragma once
// A touch display for demonstrations. In this client it removes itself as soon as it starts; the
// marker component is kept for builds that show touches.
#include "engine/core/Component.h"

namespace VantrelGames {

class TouchItem : public engine::Component {
public:
  float _HoldTime = 1.0f;

  void OnCreate() override;
  // Shows the marker and hides it again after `_HoldTime` seconds.
  void Show();
  void Hide();
  bool IsShown() const;
};

class ShowTouches : public engine::Component {
public:
  float _WaitTime = 5.0f;

  void OnStart() override;
};

}  // namespace VantrelGames
