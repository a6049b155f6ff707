#pragma once
// What the event system hands to the handlers of a node's components, and the handler interfaces a
// component implements to receive pointer, drag, selection and key events. Main thread only.
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Vector2 screenPosition;
};

class PointerEventData {
public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // -1 the mouse, else the touch's finger
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;  // wheel lines of the frame; positive is up
  int clickCount = 0;
  double clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  const Camera* enterEventCamera = nullptr;
  const Camera* pressEventCamera = nullptr;

  GameObject* pointerEnter() const { return mEnter.Get(); }
  GameObject* pointerPress() const { return mPress.Get(); }
  GameObject* pointerDrag() const { return mDrag.Get(); }
  // Where the press went first, before looking for a handler above it.
  GameObject* rawPointerPress() const { return mRawPress.Get(); }

  bool used() const { return mUsed; }
  void Use() { mUsed = true; }

private:
  friend class EventSystem;
  Handle<GameObject> mEnter, mPress, mDrag, mRawPress;
  bool mUsed = false;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
// Called every frame on the selected object (key handling of input fields).
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected() = 0; };

}  // namespace engine
