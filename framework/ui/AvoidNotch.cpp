/*
 * Enabling records the element's anchored position, applies the shift once and joins the
 * orientation notices; disabling leaves them. Each notice restores the recorded position and
 * starts a task that waits, tests the overlap and moves the element in world position.
 */
#include "framework/ui/AvoidNotch.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/NotchController.h"
#include "framework/ui/Orientation.h"

namespace VantrelGames {

void AvoidNotch::OnCreate() {
  if (!rectTransform) rectTransform = engine::RectTransform::Of(gameObject());
}

void AvoidNotch::OnEnable() {
  if (const engine::RectTransform* rect = rectTransform.Get()) initialPosition = rect->anchoredPosition();
  OnOrientationChange(engine::Screen::orientation());
  Orientation::OnOrientationChange().Add({this, &AvoidNotch::OnOrientationChange, "OnOrientationChange"});
  mJoined = true;
}

void AvoidNotch::OnDisable() {
  // The handler is described by the same object, method and name as in OnEnable, so the two must
  // change together.
  if (mJoined) Orientation::OnOrientationChange().Remove({this, &AvoidNotch::OnOrientationChange, "OnOrientationChange"});
  mJoined = false;
}

void AvoidNotch::OnOrientationChange(engine::ScreenOrientation /*orientation*/) {
  if (engine::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(initialPosition);
  // The screen's orientation at this moment, whatever the notice said.
  StartTask(SetObjectPosition(engine::Screen::orientation()));
}

engine::Task AvoidNotch::SetObjectPosition(engine::ScreenOrientation orientation) {
  co_await engine::EndOfFrame();
  if (!NotchController::Instance()) co_return;
  co_await engine::EndOfFrame();
  // Fetched again because the marker or the element may have gone during the second wait.
  const NotchController* notch = NotchController::Instance();
  engine::RectTransform* rect = rectTransform.Get();
  if (!notch || !rect || notch->OverlapsWithNotch(rect) <= 0) co_return;
  const engine::Vector3 at = rect->position();
  const engine::Vector2 size = notch->NotchSize();
  const float x = at.x + Offset.x, y = at.y + Offset.y;
  // In portrait, an element at y 1900 with a cut-out 80 high and no offset goes to 1820. An
  // unknown orientation leaves it where it is.
  switch (orientation) {
    case engine::ScreenOrientation::Portrait: rect->SetPosition({x, y - size.y, 0}); break;
    case engine::ScreenOrientation::PortraitUpsideDown: rect->SetPosition({x, y + size.y, 0}); break;
    case engine::ScreenOrientation::LandscapeLeft: rect->SetPosition({x + size.x, y, 0}); break;
    case engine::ScreenOrientation::LandscapeRight: rect->SetPosition({x - size.x, y, 0}); break;
    case engine::ScreenOrientation::Unknown: break;
  }
}

}  // namespace VantrelGames
