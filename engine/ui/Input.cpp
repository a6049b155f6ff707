/*
 * Holds key, pointer, touch and text state in one static record and answers queries by comparing
 * frame stamps. Writers stamp what they store with `TargetFrame`, and readers compare that stamp
 * with `RunningFrame`. Nothing therefore has to be cleared when a frame ends: an old stamp simply
 * stops matching. Mouse buttons are stored as keys, so they follow the same press and release
 * rules.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
// Frame numbers of the last press and release of each key; "down" is a press stamped with the
// running frame.
constexpr size_t kKeys = 512;
struct State {
  std::array<int64_t, kKeys> pressedAt{};
  std::array<int64_t, kKeys> releasedAt{};
  std::array<bool, kKeys> held{};
  Vector2 mouse;
  std::string typed;
  int64_t typedFor = -1;
  std::vector<Touch> touches;
  int64_t touchesFor = -1;
  Vector2 scroll;
  int64_t scrollFor = -1;
};
State& S() {
  static State state = [] {
    State s;
    // Zeroed stamps would match frame 0, which is also what `RunningFrame` gives without an
    // engine, and every key would read as just pressed.
    s.pressedAt.fill(-1);
    s.releasedAt.fill(-1);
    return s;
  }();
  return state;
}

int64_t RunningFrame() {
  const Engine* e = Engine::TryCurrent();
  return e ? e->TimeData().frameCount : 0;
}
// The frame an event written now belongs to.
int64_t TargetFrame() {
  const Engine* e = Engine::TryCurrent();
  if (!e) return 0;
  // With a count of 41, an event written between frames is stamped 42 and one written inside the
  // frame 41.
  return e->InFrame() ? e->TimeData().frameCount : e->TimeData().frameCount + 1;
}
// Codes of 512 and above share the last slot; a negative code turns into a huge `size_t` and lands
// there too.
size_t Index(KeyCode key) { return std::min(size_t(key), kKeys - 1); }
KeyCode MouseKey(int button) { return KeyCode(int(KeyCode::Mouse0) + std::clamp(button, 0, 2)); }
}  // namespace

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().pressedAt[Index(key)] == RunningFrame(); }
bool Input::GetKeyUp(KeyCode key) { return S().releasedAt[Index(key)] == RunningFrame(); }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

const std::string& Input::inputString() {
  static const std::string none;
  return S().typedFor == RunningFrame() ? S().typed : none;
}

Vector2 Input::mouseScrollDelta() { return S().scrollFor == RunningFrame() ? S().scroll : Vector2{}; }

void Input::Scroll(Vector2 lines) {
  const int64_t frame = TargetFrame();
  // Calls for the same frame add up, while the first call for a new frame drops the old movement.
  if (S().scrollFor != frame) S().scroll = {};
  S().scroll = S().scroll + lines;
  S().scrollFor = frame;
}

int Input::touchCount() {
  if (S().touchesFor != RunningFrame()) return 0;
  const int n = int(S().touches.size());
  // `GetTouch` checks its index against this count, so the limit hides the further touches there
  // as well.
  return Application::MultiTouchEnabled() ? n : std::min(n, 1);
}
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return S().touches[size_t(index)];
}

void Input::SetMousePosition(Vector2 screen) { S().mouse = screen; }

void Input::PressKey(KeyCode key) {
  const size_t i = Index(key);
  // A repeated press of a held key keeps the first stamp, so "down" does not fire again.
  if (S().held[i]) return;
  S().held[i] = true;
  S().pressedAt[i] = TargetFrame();
}

void Input::ReleaseKey(KeyCode key) {
  const size_t i = Index(key);
  // A release without a press leaves no "up". A press and release before the same frame report
  // both in it, though `held` is already false.
  if (!S().held[i]) return;
  S().held[i] = false;
  S().releasedAt[i] = TargetFrame();
}

void Input::PressMouseButton(int button) { PressKey(MouseKey(button)); }
void Input::ReleaseMouseButton(int button) { ReleaseKey(MouseKey(button)); }

void Input::TypeText(const std::string& utf8) {
  const int64_t frame = TargetFrame();
  if (S().typedFor != frame) S().typed.clear();
  S().typed += utf8;
  S().typedFor = frame;
}

void Input::SetTouches(std::vector<Touch> touches) {
  S().touches = std::move(touches);
  S().touchesFor = TargetFrame();
}

void Input::Reset() {
  State& s = S();
  s.pressedAt.fill(-1);
  s.releasedAt.fill(-1);
  s.held.fill(false);
  s.mouse = {};
  s.typed.clear();
  s.typedFor = -1;
  s.touches.clear();
  s.touchesFor = -1;
  s.scroll = {};
  s.scrollFor = -1;
}

}  // namespace engine
