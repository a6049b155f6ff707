/*
 * Answers time queries from the current engine's time record, looked up anew on every call.
 * Without a current engine the getters return fixed fallbacks or the system time, and the setters
 * do nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::TimeState* T() {
  Engine* e = Engine::TryCurrent();
  return e ? &e->TimeData() : nullptr;
}
}  // namespace

double Time::time() { return T() ? T()->time : 0.0; }
double Time::timeSinceSceneLoad() { return T() ? T()->time - T()->sceneLoadTime : 0.0; }
double Time::unscaledTime() { return T() ? T()->unscaledTime : 0.0; }
// Reads the clock at the moment of the call, so two calls in one frame can differ, unlike the
// stored frame values.
double Time::realtimeSinceStartup() {
  Engine* e = Engine::TryCurrent();
  return e ? e->GetClock().Now() - e->TimeData().startClock : 0.0;
}
float Time::deltaTime() { return T() ? T()->deltaTime : 0.0f; }
float Time::unscaledDeltaTime() { return T() ? T()->unscaledDeltaTime : 0.0f; }
int64_t Time::frameCount() { return T() ? T()->frameCount : 0; }
float Time::timeScale() { return T() ? T()->timeScale : 1.0f; }
// A negative scale is stored as 0: setTimeScale(-2) has the effect of setTimeScale(0).
void Time::setTimeScale(float scale) {
  if (T()) T()->timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() { return T() ? T()->maximumDeltaTime : 0.0f; }
void Time::setMaximumDeltaTime(float seconds) {
  if (T()) T()->maximumDeltaTime = seconds;
}
std::chrono::system_clock::time_point Time::wallClock() {
  Engine* e = Engine::TryCurrent();
  return e ? e->GetClock().Wall() : std::chrono::system_clock::now();
}

}  // namespace engine
