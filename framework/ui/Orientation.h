#pragma once
// Watches the screen orientation and tells its listeners when it changes. It remembers the screen
// size at its creation (the app's launch) and is kept across scene loads. Every live watcher reports
// each change. Per frame it compares one value; it writes and allocates only on a change. Main
// thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Screen.h"

namespace VantrelGames {

class Orientation : public engine::Component {
public:
  // Listeners of orientation changes.
  static engine::Event<engine::ScreenOrientation>& OnOrientationChange();

  // The screen size in pixels when the watcher was created.
  static int32_t Width() { return mWidth; }
  static void SetWidth(int32_t width) { mWidth = width; }
  static int32_t Height() { return mHeight; }
  static void SetHeight(int32_t height) { mHeight = height; }

  void OnCreate() override;
  void OnUpdate() override;

private:
  engine::ScreenOrientation mPrevOrientation = engine::ScreenOrientation::Unknown;
  static inline int32_t mWidth = 0;
  static inline int32_t mHeight = 0;
};

}  // namespace VantrelGames
