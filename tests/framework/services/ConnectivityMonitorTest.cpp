/*
 * Runs the connectivity monitor against loopback HTTP servers and a reachability value the tests
 * set themselves. A monitor is configured while inactive, switched on, and then driven by engine
 * frames until a request has arrived or a probe has reported back. The servers answer in real time
 * while the monitor counts engine time, so the waits look for those events rather than for a fixed
 * number of frames. Status changes collect in heard and round trips in strengths. The monitor's
 * interface is static, so the fixture sets up the shared state before each test and undoes it
 * afterwards.
 */
#include "framework/services/ConnectivityMonitor.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/services/RemoteSettings.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

namespace VantrelGames {
// Readable statuses in failure messages.
void PrintTo(ConnectivityMonitor::Status status, std::ostream* out) { *out << ToString(status); }
}  // namespace VantrelGames

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::NetworkReachability;
using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::ConnectivityMonitor;
using Status = ConnectivityMonitor::Status;

// Engine seconds per frame. The default 5 s interval is 50 frames and the 30 s time-out is 300.
constexpr double kFrame = 0.1;

// Owns the server and the recorded callbacks. Listening is left to each test, because a listener
// hears the current status at the moment it is added, and that moment is part of what is tested.
class ConnectivityMonitorTest : public testsupport::EngineFixture {
protected:
  ConnectivityMonitorTest() {
    engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    VantrelGames::RemoteSettings::Refresh();  // this test's (empty) content folder
    // Bound here but not yet added; see Listen. The strength callback is installed at once, since
    // ProbesDone counts its calls.
    mListener = ConnectivityMonitor::StatusCallback::Bind(this, [this](Status s) { heard.push_back(s); });
    ConnectivityMonitor::OnGetNetworkStrength =
        ConnectivityMonitor::StrengthCallback::Bind(this, [this](float ms) { strengths.push_back(ms); });
    // Answers "true" while `up`, 503 otherwise.
    server.Route("GET", "/probe", [this](const HttpTestRequest&) {
      return up.load() ? HttpTestResponse{200, {}, "true"} : HttpTestResponse{503, {}, "down"};
    });
  }
  // Both callbacks capture this fixture and are held by static members, so they have to go before
  // it does. Reachability is put back because some tests leave it changed.
  ~ConnectivityMonitorTest() override {
    ConnectivityMonitor::RemoveListener(mListener);
    ConnectivityMonitor::OnGetNetworkStrength = {};
    engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // A monitor configured before its creation hook runs, as the scene would set it.
  ConnectivityMonitor* AddMonitor(std::vector<std::string> urls, int maxRetries = 2,
                                  const std::function<void(ConnectivityMonitor&)>& configure = {}) {
    GameObject* go = GameObject::Create("ConnectivityMonitor");
    // While the object is inactive the creation hook is held back. SetActive(true) below runs it
    // with the addresses, the retry count and any extra settings in place. Without addresses the
    // monitor takes its status from the engine instead of probing, so setting them later would
    // test something else.
    go->SetActive(false);
    auto* monitor = go->AddComponent<ConnectivityMonitor>();
    monitor->RemoteURL = std::move(urls);
    monitor->_MaxRetries = maxRetries;
    if (configure) configure(*monitor);
    go->SetActive(true);
    return monitor;
  }

  void Listen() { ConnectivityMonitor::AddListener(mListener); }

  // Frames of kFrame seconds, with a short real wait for the loopback server, until `done` holds
  // (at most ten seconds of real time).
  bool StepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    // The condition is checked before the first step, so one that already holds costs no frame. On
    // a time-out the result is false and the caller's ASSERT ends the test.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step(kFrame);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Until `count` probes have reported back.
  bool ProbesDone(size_t count) {
    // Failed and timed-out probes report a round trip too, so this counts finished probes whatever
    // their result. The count runs on over the whole test unless strengths is cleared.
    return StepUntil([&] { return strengths.size() >= count; });
  }
  // Until `count` probe requests have reached the server.
  bool Arrived(size_t count) {
    // The request is at the server, but its answer may still be outstanding. Requests to other
    // servers are not counted.
    return StepUntil([&] { return server.RequestCount() >= count; });
  }

  HttpTestServer server;
  // Atomic because the route handler reads it while the test's own thread changes it.
  std::atomic<bool> up{true};
  std::vector<Status> heard;
  std::vector<float> strengths;
  // The same callback object is used for adding and removing, which is how the monitor can match
  // the two.
  ConnectivityMonitor::StatusCallback mListener;
};

TEST_F(ConnectivityMonitorTest, WithoutAMonitorEveryOperationStillAnswers) {
  // With no monitor the two queries differ on purpose of this check: the internet counts as
  // available while the status reads Offline, and a new listener hears PendingVerification.
  EXPECT_TRUE(ConnectivityMonitor::pIsInternetAvailable());
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  Listen();
  EXPECT_EQ(heard, std::vector<Status>{Status::PendingVerification});
  // True means forced down. With no monitor to hold the setting, the answer stays available.
  ConnectivityMonitor::SetInternetState(true);
  EXPECT_TRUE(ConnectivityMonitor::pIsInternetAvailable());
  ConnectivityMonitor::ForceCheckConnection();
  ConnectivityMonitor::AddListener({});     // ignored
  ConnectivityMonitor::RemoveListener({});  // ignored
  ConnectivityMonitor::Init();
  EXPECT_TRUE(mLogs.Contains("Exception: ConnectivityMonitor instance is null", engine::LogKind::Exception));
  EXPECT_EQ(heard.size(), 1u);
}

// A probe succeeds when the body is exactly "true", with at most one line feed after it, and the
// HTTP status is good. Capitals, a trailing space or a CR LF fail, and so does a correct body sent
// with status 500.
TEST_F(ConnectivityMonitorTest, ProbeBodies) {
  server.Route("GET", "/true", HttpTestResponse{200, {}, "true"});
  server.Route("GET", "/true-lf", HttpTestResponse{200, {}, "true\n"});
  server.Route("GET", "/caps", HttpTestResponse{200, {}, "TRUE"});
  server.Route("GET", "/space", HttpTestResponse{200, {}, "true "});
  server.Route("GET", "/crlf", HttpTestResponse{200, {}, "true\r\n"});
  server.Route("GET", "/empty", HttpTestResponse{200, {}, ""});
  server.Route("GET", "/error", HttpTestResponse{500, {}, "true"});
  struct Case {
    const char* path;
    Status expected;
  };
  for (const Case& c : {Case{"/true", Status::Online}, Case{"/true-lf", Status::Online}, Case{"/caps", Status::Offline},
                        Case{"/space", Status::Offline}, Case{"/crlf", Status::Offline},
                        Case{"/empty", Status::Offline}, Case{"/error", Status::Offline}, Case{"/missing", Status::Offline}}) {
    SCOPED_TRACE(c.path);
    // Makes ProbesDone(1) wait for this case's probe instead of being satisfied by the one before.
    strengths.clear();
    // With one try allowed, a single failed probe settles the status as Offline.
    ConnectivityMonitor* monitor = AddMonitor({server.Url(c.path)}, 1);
    EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::PendingVerification);
    ASSERT_TRUE(ProbesDone(1));
    EXPECT_EQ(ConnectivityMonitor::pStatus(), c.expected);
    EXPECT_EQ(ConnectivityMonitor::pIsInternetAvailable(), c.expected == Status::Online);
    // A monitor still alive would make the next one a duplicate, which gets removed.
    E().DestroyImmediate(monitor->gameObject());
  }
  EXPECT_TRUE(mLogs.Contains("Response URL : " + server.Url("/error") + ", Error : HTTP/1.1 500", engine::LogKind::Error));
  EXPECT_TRUE(mLogs.Contains("Response Code : 500", engine::LogKind::Error));
}

// With two tries, probes 1 and 2 fail and the second gives Offline. Probe 3 succeeds, gives Online
// and resets the count, so failure 4 changes nothing and failure 5 gives Offline again. The
// server's answer is switched between waits, while no frame runs, so the next probe meets the new
// one.
TEST_F(ConnectivityMonitorTest, RetriesThenOfflineThenBackOnline) {
  up = false;
  Listen();
  AddMonitor({server.Url("/probe")}, 2);
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::PendingVerification);  // one failure changes nothing
  ASSERT_TRUE(ProbesDone(2));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  up = true;
  ASSERT_TRUE(ProbesDone(3));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  // The count started again: one failure is not enough.
  up = false;
  ASSERT_TRUE(ProbesDone(4));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  ASSERT_TRUE(ProbesDone(5));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  // Four entries for five probes: a result that leaves the status unchanged is not announced.
  EXPECT_EQ(heard, (std::vector<Status>{Status::PendingVerification, Status::Offline, Status::Online, Status::Offline}));
  EXPECT_TRUE(mLogs.Contains("ConnectivityMonitor: status :Offline, previous: PendingVerification"));
  EXPECT_TRUE(mLogs.Contains("ConnectivityMonitor: status :Online, previous: Offline"));
  EXPECT_EQ(server.RequestCount(), 5u);
}

TEST_F(ConnectivityMonitorTest, ProbesComeOnTheIntervalInUnscaledTime) {
  AddMonitor({server.Url("/probe")});
  ASSERT_TRUE(ProbesDone(1));  // the first probe goes out on the first frame
  engine::Time::setTimeScale(0.0f);  // a paused game clock does not stretch the interval
  // 4.8 s stays just under the 5 s interval, so no second request may go out yet. If the interval
  // followed the stopped game clock, the wait below would never see a second probe.
  RunFor(4.8, kFrame);
  EXPECT_EQ(server.RequestCount(), 1u);
  ASSERT_TRUE(ProbesDone(2));
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ConnectivityMonitorTest, OfflineServerAndAWalkThroughTheList) {
  HttpTestServer gone;
  const std::string goneUrl = gone.Url("/probe");
  gone.Stop();  // its port now refuses connections
  HttpTestServer other;
  other.Route("GET", "/probe", HttpTestResponse{200, {}, "true\n"});

  // The periodic probe starts after the current entry: entry 1 fails, entry 2 answers.
  AddMonitor({server.Url("/probe"), goneUrl, other.Url("/probe")}, 1);
  // The failed entry and the one that answered each report a round trip, so one walk gives two
  // reports. Entry 0, on the fixture's server, is not asked at all.
  ASSERT_TRUE(ProbesDone(2));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(other.RequestCount(), 1u);
  EXPECT_TRUE(mLogs.Contains("Response URL : " + goneUrl + ", Error : ", engine::LogKind::Error));
  // No HTTP answer came back from the refused connection, so the logged code is 0.
  EXPECT_TRUE(mLogs.Contains("Response Code : 0", engine::LogKind::Error));
}

TEST_F(ConnectivityMonitorTest, EveryAddressFailingSetsOffline) {
  HttpTestServer gone;
  const std::string goneUrl = gone.Url("/probe");
  gone.Stop();
  up = false;
  AddMonitor({goneUrl, server.Url("/probe"), goneUrl}, 1);
  // The walk ends at the last entry without going round to entry 0, and with one try allowed that
  // failed walk is enough for Offline.
  ASSERT_TRUE(ProbesDone(2));  // entries 1 and 2, one after the other
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ConnectivityMonitorTest, SlowServerTimesOutAfterThirtySeconds) {
  // The 20 s delay is real time, whereas the time-out counts engine time. The 300 frames that make
  // up 30 s pass much faster than that, so the time-out comes before the answer.
  server.Route("GET", "/slow", HttpTestResponse{200, {}, "true"}, 20s);
  AddMonitor({server.Url("/slow")}, 1);
  ASSERT_TRUE(Arrived(1));
  RunFor(29.0, kFrame);
  EXPECT_TRUE(strengths.empty());
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::PendingVerification);
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  // The round trip is reported for failed probes too, in milliseconds.
  EXPECT_GE(strengths[0], 29900.0f);
  EXPECT_LE(strengths[0], 31000.0f);
}

TEST_F(ConnectivityMonitorTest, SlowAnswerWithinTheTimeOutCounts) {
  server.Route("GET", "/slowish", HttpTestResponse{200, {}, "true"}, 300ms);
  AddMonitor({server.Url("/slowish")}, 1);
  ASSERT_TRUE(ProbesDone(1));
  // One failure would already mean Offline, so Online shows that the first probe waited for its
  // delayed answer.
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  EXPECT_GT(strengths[0], 0.0f);
}

TEST_F(ConnectivityMonitorTest, ForcedDownIsOfflineAtOnceAndFailsEveryProbe) {
  AddMonitor({server.Url("/probe")}, 1);
  ASSERT_TRUE(ProbesDone(1));
  ASSERT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  // True forces the connection down. pStatus answers Offline from now on, while the stored status
  // stays Online until a probe fails; that is why the listener hears Offline twice, once on being
  // added and once on the stored change.
  ConnectivityMonitor::SetInternetState(true);
  Listen();
  EXPECT_FALSE(ConnectivityMonitor::pIsInternetAvailable());
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  EXPECT_EQ(heard, std::vector<Status>{Status::Offline});  // a new listener hears what pStatus says
  ASSERT_TRUE(ProbesDone(2));  // the server says "true", but the probe counts as failed
  EXPECT_TRUE(mLogs.Contains("Response URL : " + server.Url("/probe") + ", Error : , Response Code : 200",
                             engine::LogKind::Error));
  EXPECT_EQ(heard, (std::vector<Status>{Status::Offline, Status::Offline}));  // mStatus went Offline too
  // Lifting the force is followed by a new probe here, because the stored status went Offline in
  // the meantime and needs a success to recover.
  ConnectivityMonitor::SetInternetState(false);
  ASSERT_TRUE(ProbesDone(3));
  EXPECT_TRUE(ConnectivityMonitor::pIsInternetAvailable());
}

TEST_F(ConnectivityMonitorTest, CreationOutsideTheEditorClearsTheForcedDown) {
  // The flag is set before the creation hook runs. Had it survived the hook, the single probe
  // would have counted as failed and given Offline.
  AddMonitor({server.Url("/probe")}, 1, [](ConnectivityMonitor& m) { m._ForceInternetDown = true; });
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
}

TEST_F(ConnectivityMonitorTest, LosingReachabilitySetsOfflineInTheSameFrameAndStopsProbing) {
  AddMonitor({server.Url("/probe")});
  ASSERT_TRUE(ProbesDone(1));
  ASSERT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  engine::Network::SetInternetReachability(NetworkReachability::NotReachable);
  // One frame is enough: lost reachability does not wait for the two failures a probe would need.
  Step(kFrame);
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  // Time for four intervals, yet the request count stays at 1. Probing resumes once any network is
  // reported, carrier data included.
  RunFor(20.0, kFrame);
  EXPECT_EQ(server.RequestCount(), 1u);
  engine::Network::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(ProbesDone(2));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
}

TEST_F(ConnectivityMonitorTest, RegainingFocusProbesOnTheNextFrame) {
  AddMonitor({server.Url("/probe")});
  ASSERT_TRUE(ProbesDone(1));
  Step(kFrame);
  // Losing focus sends nothing by itself; the probe belongs to the return.
  E().NotifyFocus(false);
  Step(kFrame);
  EXPECT_EQ(server.RequestCount(), 1u);
  const int64_t before = engine::Time::frameCount();
  E().NotifyFocus(true);
  ASSERT_TRUE(Arrived(2));
  // Waiting for the report, not just the request, makes sure the second probe is finished before
  // the check is forced by hand.
  ASSERT_TRUE(ProbesDone(2));
  ConnectivityMonitor::ForceCheckConnection();  // the same by hand
  ASSERT_TRUE(Arrived(3));
  // Both well inside the 5 s interval (50 frames).
  EXPECT_LT(engine::Time::frameCount() - before, 40);
}

TEST_F(ConnectivityMonitorTest, RoundTripCountsOnlyFromTheResume) {
  std::atomic<bool> release{false};
  server.Route("GET", "/held", [&](const HttpTestRequest&) {
    // Holds the answer until the test lets go. The loop has an upper limit, so the handler ends
    // even if release is never set.
    for (int i = 0; i < 10000 && !release.load(); ++i) std::this_thread::sleep_for(1ms);
    return HttpTestResponse{200, {}, "true"};
  });
  AddMonitor({server.Url("/held")}, 1);
  ASSERT_TRUE(Arrived(1));
  // One second before the pause and two during it must both be missing from the reported round
  // trip.
  RunFor(1.0, kFrame);
  E().NotifyPause(true);
  RunFor(2.0, kFrame);
  E().NotifyPause(false);
  for (int i = 0; i < 5; ++i) Step(kFrame);
  release = true;
  int framesAfterRelease = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (!strengths.empty()) return true;
    // StepUntil runs one frame after each unsuccessful check, so this counts the frames stepped
    // after the release. With 3 of them, the expected value is (5 + 3) * 0.1 * 1000 = 800 ms.
    ++framesAfterRelease;
    return false;
  }));
  // Five frames before the answer was let go, the frames until it arrived, in milliseconds.
  EXPECT_NEAR(strengths[0], (5 + framesAfterRelease) * kFrame * 1000.0, 1.0);
}

TEST_F(ConnectivityMonitorTest, ListenerAddedWhileOnlineHearsOnlineAtOnce) {
  AddMonitor({server.Url("/probe")});
  ASSERT_TRUE(ProbesDone(1));
  Listen();
  EXPECT_EQ(heard, std::vector<Status>{Status::Online});
  ConnectivityMonitor::RemoveListener(mListener);
  up = false;
  // Probes 2 and 3 both fail, which uses up the default two tries and turns the status Offline.
  ASSERT_TRUE(ProbesDone(3));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  EXPECT_EQ(heard, std::vector<Status>{Status::Online});  // removed: heard nothing more
}

TEST_F(ConnectivityMonitorTest, WithoutAddressesTheEngineReachabilityDecides) {
  Listen();
  AddMonitor({});
  // The status is set during activation, before any frame has run.
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  engine::Network::SetInternetReachability(NetworkReachability::NotReachable);
  Step(kFrame);
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);
  engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(10.0, kFrame);
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);  // frames only ever take it down
  // Init reads the reachability afresh, which is what brings the status back up after frames alone
  // did not.
  ConnectivityMonitor::Init();
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  EXPECT_TRUE(mLogs.Contains("no probe address is set"));
  EXPECT_EQ(heard, (std::vector<Status>{Status::PendingVerification, Status::Online, Status::Offline, Status::Online}));
}

TEST_F(ConnectivityMonitorTest, InitSwitchesADisabledMonitorOn) {
  ConnectivityMonitor* monitor = AddMonitor({server.Url("/probe")}, 2, [](ConnectivityMonitor& m) { m.SetEnabled(false); });
  // Long enough for the first-frame probe and one full interval, had the monitor been enabled.
  RunFor(6.0, kFrame);
  EXPECT_EQ(server.RequestCount(), 0u);
  ConnectivityMonitor::Init();  // Online from the engine's reachability, and probing starts
  EXPECT_TRUE(monitor->enabled());
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ConnectivityMonitorTest, IntervalComesFromTheRemoteSettings) {
  const auto file = mDir.Path() / "content" / VantrelGames::RemoteSettings::kFileName;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before Refresh reads it. The monitor is added after that, with the new interval already known.
  std::ofstream(file) << R"({"NetConnectCheckFrequency": 2})";
  VantrelGames::RemoteSettings::Refresh();
  AddMonitor({server.Url("/probe")});
  ASSERT_TRUE(ProbesDone(1));
  const int64_t before = engine::Time::frameCount();
  // 2 s are 20 frames. The limit of 40 leaves room for the answer and still lies under the 50
  // frames of the default.
  ASSERT_TRUE(Arrived(2));
  EXPECT_LT(engine::Time::frameCount() - before, 40);  // 2 s, not the default 5 s (50 frames)

  std::ofstream(file) << R"({"NetConnectCheckFrequency": 7.5})";
  VantrelGames::RemoteSettings::Refresh();
  EXPECT_TRUE(mLogs.Contains("NetConnectCheckFrequency 7.5", engine::LogKind::Log));
}

TEST_F(ConnectivityMonitorTest, OneMonitorForTheWholeRun) {
  ConnectivityMonitor* first = AddMonitor({server.Url("/probe")});
  ConnectivityMonitor* second = AddMonitor({server.Url("/probe")});
  // Taken before any frame runs, so the handle can show that the duplicate's whole object was
  // removed, not just its component.
  engine::Handle<GameObject> secondObject(second->gameObject());
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(server.RequestCount(), 1u);  // only the first one probes

  E().RegisterScene("other", [](const engine::Scene&) {});
  E().LoadScene("other");
  // The first monitor outlived the scene load, so the forced check still finds an instance and
  // produces a second report.
  ConnectivityMonitor::ForceCheckConnection();
  ASSERT_TRUE(ProbesDone(2));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);

  E().DestroyImmediate(first->gameObject());
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Offline);  // a destroyed monitor counts as absent
  EXPECT_TRUE(ConnectivityMonitor::pIsInternetAvailable());
}

TEST_F(ConnectivityMonitorTest, DeactivatedDuringAProbeItProbesAgainWhenBack) {
  std::atomic<bool> release{false};
  server.Route("GET", "/held", [&](const HttpTestRequest&) {
    for (int i = 0; i < 10000 && !release.load(); ++i) std::this_thread::sleep_for(1ms);
    return HttpTestResponse{200, {}, "true"};
  });
  ConnectivityMonitor* monitor = AddMonitor({server.Url("/held")}, 1);
  ASSERT_TRUE(Arrived(1));
  // The request is already at the server, so the probe is cut off halfway. Its answer is then
  // released while the monitor is inactive.
  monitor->gameObject()->SetActive(false);
  release = true;
  RunFor(1.0, kFrame);
  monitor->gameObject()->SetActive(true);
  ASSERT_TRUE(ProbesDone(1));
  EXPECT_EQ(ConnectivityMonitor::pStatus(), Status::Online);
  // Two requests for one awaited report: the interrupted probe reported nothing, and the result
  // came from the new one sent after reactivation.
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
