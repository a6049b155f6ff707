#pragma once
// The device's location service: started on request, it takes a while to initialise and then
// either runs (a reading is available) or reports failure.
//
// This desktop stand-in has no positioning hardware. Unless configured, it reports the service as
// not enabled by the user ("service disabled"): isEnabledByUser() is false and Start() leads to
// Failed. A host or a test may configure it: enabled, how long it takes to start (seconds on the
// engine's clock, so the manual clock of tests drives it), whether it then fails, and the fixed
// reading it gives once running. Main thread.
#include <cstdint>

namespace engine {

enum class LocationServiceStatus : int { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

const char* ToString(LocationServiceStatus status);

struct LocationInfo {
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  float horizontalAccuracy = 0;
  float verticalAccuracy = 0;
  // Seconds since 1970-01-01 UTC at which the reading was taken.
  double timestamp = 0;
};

class Location {
public:
  struct Config {
    bool enabledByUser = false;
    double startSeconds = 0;
    bool fails = false;
    LocationInfo reading;
  };
  // Replaces the stand-in's behaviour and stops the service.
  static void Configure(const Config& config);
  // Back to "service disabled".
  static void Reset();

  static bool isEnabledByUser();
  static void Start();
  static void Stop();
  static LocationServiceStatus status();
  // The reading while Running; zeros otherwise.
  static LocationInfo lastData();
};

}  // namespace engine
