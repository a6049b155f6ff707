#pragma once
// Pointer, touch and key state, read by components and the event system, written by the host
// (the desktop window) or by tests. A press or release written between frames belongs to the next
// frame; one written during a frame belongs to that frame. "Down" and "Up" are true only in the
// frame they belong to; "held" lasts from press to release. `inputString` holds the text typed for
// that frame. Main thread only.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class KeyCode {
  None = 0,
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  Numlock = 300, CapsLock = 301,
  RightShift = 303, LeftShift, RightControl, LeftControl,
  Mouse0 = 323, Mouse1, Mouse2
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels, origin bottom-left.
  static Vector3 mousePosition();
  static const std::string& inputString();
  // Wheel movement of the frame, in lines (y positive away from the user).
  static Vector2 mouseScrollDelta();
  // With multi-touch off (Application::MultiTouchEnabled) only the first touch is reported.
  static int touchCount();
  static Touch GetTouch(int index);

  // Writing (host and tests).
  static void SetMousePosition(Vector2 screen);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void TypeText(const std::string& utf8);
  static void Scroll(Vector2 lines);
  // The touches of the frame; each keeps the phase it is given.
  static void SetTouches(std::vector<Touch> touches);
  // Everything released, nothing typed, pointer at (0, 0).
  static void Reset();
};

}  // namespace engine
