/*
 * Turns pointer, touch and key input into listener calls, events and camera changes. The drag and
 * click handlers run when the event system calls them, while the pinch step polls the touches on
 * each update. The drag flag is static, so all `UiDragEvents` share it. The threshold and
 * Enter-key components undo in `OnDestroy` what they set up at the start.
 */
#include "framework/ui/GestureComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace VantrelGames {

void UiDragEvents::OnPointerEnter(engine::PointerEventData& e) {
  if (mListener) mListener->OnPointerEntered(e, IsDragging);
}
void UiDragEvents::OnBeginDrag(engine::PointerEventData& e) {
  // Changed before the listener is told, so a listener reading the flag sees the new state; the
  // end of a drag does likewise.
  IsDragging = true;
  if (mListener) mListener->OnBeginDrag(e);
}
void UiDragEvents::OnDrag(engine::PointerEventData& e) {
  if (mListener) mListener->OnDrag(e);
}
void UiDragEvents::OnEndDrag(engine::PointerEventData& e) {
  IsDragging = false;
  if (mListener) mListener->OnEndDrag(e);
}

void DragThresholdUtil::OnStart() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  defaultval = events->pixelDragThreshold;
  // A threshold of 10 becomes 20 at 320 dpi; at 96 dpi it would be 6, so the maximum keeps 10.
  events->pixelDragThreshold = std::max(defaultval, int32_t(engine::Screen::dpi() * float(defaultval) / 160.0f));
}

void DragThresholdUtil::OnDestroy() {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->pixelDragThreshold = defaultval;
  BaseBehaviour::OnDestroy();
}

void DoubleClickEvent::OnPointerClick(engine::PointerEventData&) {
  const auto now = float(engine::Time::timeSinceSceneLoad());
  // Clicks at 1.0, 1.2 and 1.3 s: the second raises the event, the third is 0.3 s after the stored
  // 1.0 and starts a new pair.
  if (now - mLastClickTime < 0.25f)
    OnDoubleClick.Raise();
  else
    mLastClickTime = now;
}

void EnterKeyEvent::OnCreate() {
  mInputField = gameObject()->GetComponent<engine::InputField>();
  if (!mInputField) {
    engine::Log::Error("Could not find InputField component on " + gameObject()->GetName() +
                       ", EnterKeyEvent & InputField should be on the same object.");
    SetEnabled(false);
    return;
  }
  mInputField->onEndEdit.Add(engine::Event<const std::string&>::Handler(this, &EnterKeyEvent::OnEditEnded, "OnEditEnded"));
}

void EnterKeyEvent::OnDestroy() {
  // The field may have gone first. The handler is built from the same object, method and name as
  // the one added, to match it.
  if (engine::InputField* field = mInputField.Get())
    field->onEndEdit.Remove(engine::Event<const std::string&>::Handler(this, &EnterKeyEvent::OnEditEnded, "OnEditEnded"));
}

void EnterKeyEvent::OnEditEnded(const std::string&) {
  if (engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter) || engine::Input::GetKeyDown(engine::KeyCode::Return))
    OnEnter.Raise();
}

void PinchZoom::OnUpdate() {
  if (engine::Input::touchCount() != 2) return;
  engine::Camera* camera = _Camera ? _Camera.Get() : engine::Camera::main();
  if (!camera) return;
  const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
  // Each finger's position less its last movement gives the earlier distance between them.
  const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
  const float current = (a.position - b.position).magnitude();
  // Positive when the fingers approach, which widens the view: closing from 200 to 180 adds 10 to
  // the orthographic size at speed 0.5, or 1 degree at 0.05.
  const float closing = previous - current;
  if (camera->orthographic())
    camera->SetOrthographicSize(std::max(camera->orthographicSize() + closing * _OrthoZoomSpeed, 0.1f));
  else
    camera->SetFieldOfView(std::clamp(camera->fieldOfView() + closing * _PerspectiveZoomSpeedTouch, 5.0f, 150.0f));
}

}  // namespace VantrelGames
