/*
 * Holds one process-wide record of facts and settings behind static accessors. The record is built
 * on first use, so reads made before Configure return the defaults. Configure replaces the facts
 * and restarts the start time, but leaves the frame rate, touch, sleep and quit values as they
 * were.
 */
#include "engine/core/Application.h"

#include <atomic>

namespace engine {
namespace {
struct AppState {
  Application::Facts facts;
  std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
  int targetFrameRate = 30;
  bool multiTouch = true;
  int sleepTimeout = -2;
  // Atomic, so that Quit may be called from another thread while the frame loop polls
  // IsQuitRequested.
  std::atomic<bool> quit{false};
};
AppState& S() {
  static AppState state;
  return state;
}
}  // namespace

const std::filesystem::path& Application::PersistentDataPath() { return S().facts.persistentDataPath; }
const std::filesystem::path& Application::ContentPath() { return S().facts.contentPath; }
const std::string& Application::Platform() { return S().facts.platform; }
bool Application::IsEditor() { return S().facts.isEditor; }
const std::string& Application::Version() { return S().facts.version; }
std::chrono::system_clock::time_point Application::StartTime() { return S().start; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::MultiTouchEnabled() { return S().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
int Application::SleepTimeout() { return S().sleepTimeout; }
void Application::SetSleepTimeout(int value) { S().sleepTimeout = value; }
void Application::Quit() { S().quit.store(true); }
bool Application::IsQuitRequested() { return S().quit.load(); }
void Application::ResetQuit() { S().quit.store(false); }

void Application::Configure(const Facts& facts) {
  // The accessors hand out references into this record, so a reference taken earlier shows the new
  // values after this assignment.
  S().facts = facts;
  S().start = std::chrono::system_clock::now();
}

}  // namespace engine
