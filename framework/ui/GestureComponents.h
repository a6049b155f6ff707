#pragma once
// Small gesture components screens attach to their controls:
//   UiDragEvents       forwards pointer-enter and drag events to a listener and keeps the one
//                      app-wide "a drag is in progress" flag;
//   DragThresholdUtil  scales the event system's drag threshold by the screen density (160 dpi is
//                      1), and puts it back when it goes;
//   DoubleClickEvent   `OnDoubleClick` for a click within 0.25 s of the first (a third quick click
//                      raises it again: the first click's time is kept);
//   EnterKeyEvent      `OnEnter` when an edit of the field on its node ends by Return or the
//                      keypad Enter;
//   PinchZoom          two-finger zoom of a camera: an orthographic size no smaller than 0.1, a
//                      perspective field of view within 5 to 150 degrees.
// Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/InputField.h"
#include "framework/ioc/ComponentBases.h"

namespace VantrelGames {

class IDragEvents {
public:
  virtual ~IDragEvents() = default;
  virtual void OnPointerEntered(engine::PointerEventData& e, bool isDragging) = 0;
  virtual void OnBeginDrag(engine::PointerEventData& e) = 0;
  virtual void OnDrag(engine::PointerEventData& e) = 0;
  virtual void OnEndDrag(engine::PointerEventData& e) = 0;
};

class UiDragEvents : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
  static inline bool IsDragging = false;

  // The listener must outlive this component (it is the screen that owns the dragged rows).
  void Init(IDragEvents* listener) { mListener = listener; }

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

private:
  IDragEvents* mListener = nullptr;
};

class DragThresholdUtil : public BaseBehaviour {
public:
  int32_t defaultval = 0;
  void OnStart() override;
  void OnDestroy() override;
};

class DoubleClickEvent : public engine::Component, public engine::IPointerClickHandler {
public:
  engine::Event<> OnDoubleClick;
  float mLastClickTime = 0;  // seconds since the scene was loaded
  void OnPointerClick(engine::PointerEventData& e) override;
};

class EnterKeyEvent : public engine::Component {
public:
  engine::Event<> OnEnter;
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnEditEnded(const std::string& text);
  engine::Handle<engine::InputField> mInputField;
};

class PinchZoom : public engine::Component {
public:
  float _PerspectiveZoomSpeedTouch = 0.05f;
  float _PerspectiveZoomSpeedMouse = 12;  // not used by the touch step
  float _OrthoZoomSpeed = 0.5f;
  engine::Handle<engine::Camera> _Camera;  // the main camera when unset

  void OnUpdate() override;
};

}  // namespace VantrelGames
