#pragma once
// Two buttons for trying the landscape orientations in a screen's layout; both handlers do
// nothing (the orientation comes from the device).
#include <functional>

#include "engine/core/Component.h"

namespace VantrelGames {

class UiOrientationMock : public engine::Component {
public:
  UiOrientationMock() {
    RegisterOperation("OnClickLandScapeLeft", std::function<void()>([this] { OnClickLandScapeLeft(); }));
    RegisterOperation("OnClickLandScapeRight", std::function<void()>([this] { OnClickLandScapeRight(); }));
  }
  void OnClickLandScapeLeft() {}
  void OnClickLandScapeRight() {}
};

}  // namespace VantrelGames
