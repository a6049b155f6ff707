/*
 * Turns the first cut-out, measured in screen pixels, into canvas units and lays the marker over
 * it. Enabling the component or a change of orientation raises one flag, and while it is up each
 * frame finds the nodes still unknown, reads the cut-outs afresh and places the marker. A timed
 * task, disabling or a screen with no cut-out lowers the flag again. The size and position worked
 * out last stay readable after that.
 */
#include "framework/ui/NotchController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Orientation.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

void NotchController::OnCreate() { instance = this; }

void NotchController::OnEnable() {
  // No change is announced for the orientation the screen already has, so the first placement is
  // started by hand.
  OnOrientationChange(engine::Screen::orientation());
  Orientation::OnOrientationChange().Add({this, &NotchController::OnOrientationChange, "OnOrientationChange"});
  mJoined = true;
}

void NotchController::OnDisable() {
  // mJoined keeps a disable without an enable before it from removing a listener that was never
  // added.
  if (mJoined)
    Orientation::OnOrientationChange().Remove({this, &NotchController::OnOrientationChange, "OnOrientationChange"});
  mJoined = false;
  updateNotch = false;
}

void NotchController::OnOrientationChange(engine::ScreenOrientation /*orientation*/) {
  updateNotch = true;
  // Each change counts its own time; the first to run out ends the following.
  StartTask(StopFollowing());
}

engine::Task NotchController::StopFollowing() {
  co_await engine::WaitSecondsRealtime(kFollowSeconds);
  updateNotch = false;
}

void NotchController::OnUpdate() {
  if (updateNotch) UpdateNotch();
}

void NotchController::UpdateNotch() {
  if (!rectTransform) rectTransform = engine::RectTransform::Of(gameObject());
  if (!mainCamaera) mainCamaera = engine::Camera::main();
  if (!parentCanvas) {
    parentCanvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (engine::Canvas* canvas = parentCanvas.Get()) parentCanvasRectTransform = engine::RectTransform::Of(canvas->gameObject());
  }
  if (debugView && !GetComponent<engine::Image>()) gameObject()->AddComponent<engine::Image>();
  const std::vector<engine::Rect> cutouts = engine::Screen::cutouts();
  if (cutouts.empty()) {
    updateNotch = false;
    engine::Engine::Current().Destroy(gameObject());
    // Without the return, front() below would be called on an empty list.
    return;
  }
  notchRect = cutouts.front();
  SetUpNotch();
}

void NotchController::SetUpNotch() {
  const engine::Canvas* canvas = parentCanvas.Get();
  const engine::RectTransform* canvasRect = parentCanvasRectTransform.Get();
  engine::RectTransform* marker = rectTransform.Get();
  if (!canvas || !canvasRect || !marker || canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) return;
  const engine::Vector2 canvasSize = canvasRect->rect().size();
  const float ws = float(engine::Screen::width()), hs = float(engine::Screen::height());
  // Pixels become a share of the screen and then of the canvas: a cut-out 300 pixels wide on a
  // screen 1200 wide, with a canvas 800 units wide, gives 300 / 1200 * 800 = 200 units.
  notchSize = {notchRect.width / ws * canvasSize.x, notchRect.height / hs * canvasSize.y};
  notchPosition = {notchRect.x / ws * canvasSize.x, notchRect.y / hs * canvasSize.y};
  marker->SetSizeDelta(notchSize);
  marker->SetAnchoredPosition(notchPosition);
}

float NotchController::OverlapsWithNotch(const engine::RectTransform* rect) const {
  // Without its own rectangle (not placed yet) the marker covers nothing: the overlap test would
  // otherwise measure against the whole screen.
  const engine::RectTransform* marker = rectTransform.Get();
  if (!marker || !rect) return 0;
  return RectTransformExtensions::OverlapArea(mainCamaera.Get(), rect, marker);
}

}  // namespace VantrelGames
