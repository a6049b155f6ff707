#pragma once
// Where the engine reads time: a real clock in the program, a manual one in tests.
#include <chrono>

namespace engine {

class Clock {
public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double Now() const = 0;
  // The local wall-clock time (it may jump, e.g. when the device clock is set).
  virtual std::chrono::system_clock::time_point Wall() const = 0;
};

class RealClock final : public Clock {
public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::chrono::system_clock::time_point Wall() const override { return std::chrono::system_clock::now(); }
};

// Time moves only when the test says so; the wall clock moves with it unless set apart.
class ManualClock final : public Clock {
public:
  explicit ManualClock(std::chrono::system_clock::time_point wall = std::chrono::system_clock::time_point{} +
                                                                    std::chrono::hours(24 * 365 * 50))
      : mWall(wall) {}
  double Now() const override { return mNow; }
  std::chrono::system_clock::time_point Wall() const override { return mWall; }
  void Advance(double seconds) {
    mNow += seconds;
    mWall += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  }
  // Moves only the wall clock (a device clock change).
  void SetWall(std::chrono::system_clock::time_point wall) { mWall = wall; }

private:
  double mNow = 0.0;
  std::chrono::system_clock::time_point mWall;
};

}  // namespace engine
