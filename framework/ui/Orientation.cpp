/*
 * Compares the screen orientation with the one kept from the frame before and, when they differ,
 * logs the change and raises one event shared by all watchers.
 */
#include "framework/ui/Orientation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace VantrelGames {

// Built on the first call, so listeners can join before a watcher exists.
engine::Event<engine::ScreenOrientation>& Orientation::OnOrientationChange() {
  static engine::Event<engine::ScreenOrientation> listeners;
  return listeners;
}

void Orientation::OnCreate() {
  mWidth = engine::Screen::width();
  mHeight = engine::Screen::height();
  engine::Log::Info(fmt::format("Orientation:On App launch: {0}x{1}", mWidth, mHeight));
  // Taken here so that the first frame does not report a change from Unknown.
  mPrevOrientation = engine::Screen::orientation();
  gameObject()->DontDestroyOnLoad();
}

void Orientation::OnUpdate() {
  const engine::ScreenOrientation current = engine::Screen::orientation();
  if (current == mPrevOrientation) return;
  engine::Log::Info(fmt::format("Orientation changed to : {0}, Previous : {1}\n", engine::ToString(current),
                                engine::ToString(mPrevOrientation)) +
                    fmt::format("Res: {0}x{1}, Scree Res: {2}x{3}", mWidth, mHeight, engine::Screen::width(),
                                engine::Screen::height()));
  mPrevOrientation = current;
  OnOrientationChange().Raise(current);
}

}  // namespace VantrelGames
