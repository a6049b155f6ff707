/*
 * Measures named stretches of time and logs each result when it ends. A timer object measures from
 * construction to Dispose or destruction, while Start, Pause and End work by title; both put their
 * records in the same table. Finish logs a record and removes it. The untitled Pause and End act
 * on the title that Start last made a record for.
 */
#include "framework/diagnostics/ExecutionTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::RuntimeTools {

void ExecutionTimer::Stopwatch::Start() {
  if (running) return;
  started = engine::Time::realtimeSinceStartup();
  running = true;
}

void ExecutionTimer::Stopwatch::Stop() {
  if (!running) return;
  elapsed += engine::Time::realtimeSinceStartup() - started;
  running = false;
}

double ExecutionTimer::Stopwatch::ElapsedMilliseconds() const {
  // The stretch still running is added in, so a timer can be read without being stopped.
  const double seconds = elapsed + (running ? engine::Time::realtimeSinceStartup() - started : 0.0);
  // Rounds down to whole milliseconds. The small addition makes up for binary rounding: 1.005 s
  // times 1000 comes out just under 1005 and would otherwise read 1004.
  return std::floor(seconds * 1000.0 + 1e-6);
}

namespace {
ExecutionTimer::ExecutionTimerData NewRecord(const std::string& title, bool precise) {
  ExecutionTimer::ExecutionTimerData data{title, precise, {}};
  data.Timer.Start();
  return data;
}
}  // namespace

ExecutionTimer::ExecutionTimer(std::string title, bool useMilliseconds) : _disposableTest(std::move(title)) {
  _tests.insert_or_assign(_disposableTest, NewRecord(_disposableTest, useMilliseconds));
}

ExecutionTimer::~ExecutionTimer() {
  if (!mDisposed) ExecutionTimer::Dispose();
}

void ExecutionTimer::Dispose() {
  if (mDisposed) return;
  mDisposed = true;
  // The record may already have gone through End or Reset; Finish needs one that exists.
  if (_tests.contains(_disposableTest)) Finish(_disposableTest);
}

void ExecutionTimer::Start(const std::string& title, bool useMilliseconds) {
  // A known title resumes with its elapsed time and its first choice of unit: 2 s, a pause and 1 s
  // more make 3 s.
  if (auto found = _tests.find(title); found != _tests.end()) {
    found->second.Timer.Start();
    return;
  }
  _lastStaticTest = title;
  _tests.insert_or_assign(title, NewRecord(title, useMilliseconds));
}

void ExecutionTimer::Pause() {
  auto found = _tests.find(_lastStaticTest);
  if (_lastStaticTest.empty() || found == _tests.end()) {
    VDebug::Log("Execution Timer : Stoped - It was never started", Mask::None, Priority::High);
    return;
  }
  found->second.Timer.Stop();
}

void ExecutionTimer::Pause(const std::string& title) {
  auto found = _tests.find(title);
  if (found == _tests.end()) {
    VDebug::Log("Execution Timer : Paused - " + title, Mask::None, Priority::High);
    return;
  }
  found->second.Timer.Stop();
}

void ExecutionTimer::End() {
  if (_lastStaticTest.empty() || !_tests.contains(_lastStaticTest)) {
    VDebug::Log("Execution Timer : Ended - It wasn't Started", Mask::None, Priority::High);
    return;
  }
  Finish(_lastStaticTest);
}

void ExecutionTimer::End(const std::string& title) {
  if (!_tests.contains(title)) {
    VDebug::Log("Execution Timer : Test not found - " + title, Mask::None, Priority::High);
    return;
  }
  Finish(title);
  // After this an untitled Pause or End finds no timer until Start makes a new record.
  _lastStaticTest.clear();
}

void ExecutionTimer::Reset() {
  _tests.clear();
  _lastStaticTest.clear();
}

// The title must be in the table, since the lookup is not checked here; each caller tests for it
// first.
void ExecutionTimer::Finish(const std::string& title) {
  auto found = _tests.find(title);
  const ExecutionTimerData& data = found->second;
  const float milliseconds = static_cast<float>(data.Timer.ElapsedMilliseconds());
  // 1500 milliseconds are logged as such for a precise record and as 1.5s otherwise.
  const std::string time = data._precise ? fmt::format("{}ms", milliseconds) : fmt::format("{}s", milliseconds / 1000.0f);
  VDebug::Log("Execution Timer : " + title + " - (" + time + ")", Mask::None, Priority::High);
  _tests.erase(found);
}

}  // namespace VantrelGames::RuntimeTools
