/*
 * Drives a location reader through simulated time and checks the log, the engine service's status
 * and the callback. A test configures engine::Location, calls Start(), then advances frames with
 * Step() or RunFor(), and the callback leaves its values in the fixture for the assertions. The
 * location settings are static engine state, so the fixture resets them when it is destroyed.
 */
#include "framework/services/LocationService.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Location.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::LocationService;

struct Reading {
  double latitude, longitude, altitude;
};

class LocationServiceTest : public testsupport::EngineFixture {
protected:
  ~LocationServiceTest() override { engine::Location::Reset(); }

  LocationService* Start() {
    // Without a callback, reading stays empty, so a test has to assert calls before it
    // dereferences reading.
    return LocationService::Init(LocationService::ReadyCallback::Bind(
        this, [this](double lat, double lon, double alt) { reading = Reading{lat, lon, alt}; ++calls; }));
  }

  std::optional<Reading> reading;
  int calls = 0;
};

TEST_F(LocationServiceTest, DisabledServiceReadsNothing) {
  LocationService* service = Start();
  EXPECT_EQ(service->gameObject()->GetName(), "LocationService");
  // 25 seconds outlasts the limit found in ServiceThatNeverStartsTimesOut, so the missing error
  // shows that no wait was begun.
  RunFor(25.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine::Location::status(), engine::LocationServiceStatus::Stopped);
  EXPECT_FALSE(mLogs.Contains("Timed out"));
}

TEST_F(LocationServiceTest, ReadingIsLoggedAndHandedOver) {
  engine::Location::Config config;
  config.enabledByUser = true;
  config.startSeconds = 3;
  // The fifth value, 3, is not part of the log line expected below, which goes from 5 straight to
  // 1700000000.
  config.reading = {12.9716, 77.5946, 920, 5, 3, 1700000000};
  engine::Location::Configure(config);
  LocationService* service = Start();
  Step();
  EXPECT_EQ(engine::Location::status(), engine::LocationServiceStatus::Initializing);
  RunFor(4.0);
  ASSERT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(reading->latitude, 12.9716);
  EXPECT_DOUBLE_EQ(reading->longitude, 77.5946);
  EXPECT_DOUBLE_EQ(reading->altitude, 920);
  EXPECT_TRUE(mLogs.Contains("Location: 12.9716 77.5946 920 5 1700000000", engine::LogKind::Log));
  EXPECT_EQ(engine::Location::status(), engine::LocationServiceStatus::Stopped);  // stopped after the reading
  RunFor(2.0);
  EXPECT_EQ(calls, 1);  // once per component
  EXPECT_TRUE(engine::Handle<engine::GameObject>(service->gameObject()));  // the object stays
  Start();
  RunFor(4.0);
  EXPECT_EQ(calls, 2);  // each Init makes a new reader
}

TEST_F(LocationServiceTest, ServiceThatNeverStartsTimesOut) {
  engine::Location::Config config;
  config.enabledByUser = true;
  config.startSeconds = 1000;
  engine::Location::Configure(config);
  Start();
  // No error after 19 seconds and one after 21 puts the limit between the two; startSeconds of
  // 1000 keeps the service from starting first.
  RunFor(19.0);
  EXPECT_FALSE(mLogs.Contains("Timed out"));
  RunFor(2.0);
  EXPECT_TRUE(mLogs.Contains("Timed out", engine::LogKind::Error));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine::Location::status(), engine::LocationServiceStatus::Initializing);  // left running
}

TEST_F(LocationServiceTest, FailingServiceIsLoggedAndNotHandedOver) {
  engine::Location::Config config;
  config.enabledByUser = true;
  config.startSeconds = 2;
  config.fails = true;
  engine::Location::Configure(config);
  Start();
  RunFor(4.0);
  EXPECT_TRUE(mLogs.Contains("Unable to determine device location", engine::LogKind::Error));
  EXPECT_EQ(calls, 0);
}

}  // namespace
