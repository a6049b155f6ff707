#pragma once
// The server's clock: the last server time that arrived plus the time counted on the device since
// then (TimeUpdater). Two independent clocks: seconds, which everything reads, and milliseconds,
// set from the game server's first message. Setting either clock makes the updater when needed.
#include "framework/core/DateTime.h"

namespace VantrelGames::Timer {

class ServerTime {
public:
  // The server's Unix time in seconds; restarts both device counters.
  static void Init(double unixTime);
  // The server's Unix time in milliseconds; restarts the milliseconds counter only.
  static void InitMilliSeconds(double unixTime);
  // Makes the updater only.
  static void Init();

  // Seconds: the last server time plus the seconds counted since (none before any updater).
  static double pCurrentTime();
  static double pCurrentTimeMilliSeconds();
  // pCurrentTime as a UTC date.
  static DateTime pDateTime();

private:
  static double mUnixTime;
  static double mUnixTimeMilliseconds;
};

}  // namespace VantrelGames::Timer
