#pragma once
// A stopwatch registry for measuring code sections by title, on real time (the engine's clock): in a
// scope (an ExecutionTimer lives for the section and ends it when disposed or destroyed) or through
// the static Start, Pause and End calls. Ending a measurement logs
// "Execution Timer : <title> - (<time><unit>)": whole milliseconds with "ms" for a precise one, else
// seconds ("s"). A paused stopwatch does not count until started again. Main thread only.
#include <map>
#include <string>

namespace VantrelGames::RuntimeTools {

class ExecutionTimer {
public:
  ExecutionTimer(std::string title, bool useMilliseconds = false);
  virtual ~ExecutionTimer();
  ExecutionTimer(const ExecutionTimer&) = delete;
  ExecutionTimer& operator=(const ExecutionTimer&) = delete;

  // Ends the scoped measurement (once).
  virtual void Dispose();

  static void Start(const std::string& title, bool useMilliseconds = false);
  static void Pause();
  static void Pause(const std::string& title);
  static void End();
  static void End(const std::string& title);
  // Tests: forgets every measurement.
  static void Reset();

  struct Stopwatch {
    double started = 0.0;  // real time when it last started
    double elapsed = 0.0;  // seconds counted before that
    bool running = false;
    void Start();
    void Stop();
    double ElapsedMilliseconds() const;
  };

  struct ExecutionTimerData {
    std::string _testTitle;
    bool _precise = false;
    Stopwatch Timer;
  };

private:
  static void Finish(const std::string& title);

  static inline std::map<std::string, ExecutionTimerData> _tests;
  static inline std::string _lastStaticTest;
  std::string _disposableTest;
  bool mDisposed = false;
};

}  // namespace VantrelGames::RuntimeTools
