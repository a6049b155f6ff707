/*
 * Adds the time counted by TimeUpdater to the last server time stored here, so a reading moves on
 * between messages without being written back. Without an updater a reading is the stored base
 * alone.
 */
#include "framework/time/ServerTime.h"

#include "framework/time/TimeUpdater.h"
#include "framework/time/TimeUtilities.h"

namespace VantrelGames::Timer {

double ServerTime::mUnixTime = 0.0;
double ServerTime::mUnixTimeMilliseconds = 0.0;

// The counter restarts with the new base, or the time counted before it would be added again:
// Init(1000) read 2.5 s later gives 1002.5.
void ServerTime::Init(double unixTime) {
  mUnixTime = unixTime;
  TimeUpdater::Init();
  if (TimeUpdater* updater = TimeUpdater::Instance()) {
    updater->ResetSec();
    updater->ResetMS();
  }
}

void ServerTime::InitMilliSeconds(double unixTime) {
  mUnixTimeMilliseconds = unixTime;
  TimeUpdater::Init();
  if (TimeUpdater* updater = TimeUpdater::Instance()) updater->ResetMS();
}

void ServerTime::Init() { TimeUpdater::Init(); }

double ServerTime::pCurrentTime() {
  const TimeUpdater* updater = TimeUpdater::Instance();
  return mUnixTime + (updater ? updater->pElapsedTime() : 0.0);
}

double ServerTime::pCurrentTimeMilliSeconds() {
  const TimeUpdater* updater = TimeUpdater::Instance();
  return mUnixTimeMilliseconds + (updater ? updater->pElapsedTimeMilliSeconds() : 0.0);
}

DateTime ServerTime::pDateTime() { return TimeUtilities::GetEpoch2DateTime(pCurrentTime()); }

}  // namespace VantrelGames::Timer
