// When the socket base connects and reconnects, on the manual clock: the bounded schedule after a
// loss, waiting for the internet, the return from the background, and an owner that goes away.
#include "framework/net/SocketManagerBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/RemoteSettings.h"
#include "support/HttpTestServer.h"
#include "tests/framework/net/SocketTestKit.h"

namespace {

using engine::GameObject;
using engine::NetworkReachability;
using namespace VantrelGames;
using namespace VantrelGames::Socket;
using Status = ConnectivityMonitor::Status;

// The frame length also sets the tolerance of the timing checks: a connect that falls due between
// two frames is seen up to one frame late, and the extra 1e-6 absorbs rounding.
constexpr double kFrame = 0.1;

class TableSocket : public SocketManagerBase {
public:
  int exceeded = 0;
  std::string GetConnectionUrl() override { return "wss://games.test/table"; }
  // Counts the call and passes it on, so the base's own handling still runs.
  void ExceedMaxRetryOnSocketDisconnection() override {
    ++exceeded;
    SocketManagerBase::ExceedMaxRetryOnSocketDisconnection();
  }
};

class SocketManagerBaseTest : public sockettest::SocketFixture {
protected:
  SocketManagerBaseTest() : disconnects(Bound<SigDisconnectSocket>()), clears(Bound<SigClearSocketIncomingMessage>()) {
    // Takes the place of the real socket: it notes the time and checks the arguments but opens
    // nothing. The tests play the connection's answer themselves through Report.
    Bound<SigConnectSocket>()->AddListener(SigConnectSocket::Listener::Bind(
        this, [this](const std::string& url, float ping, const TextTable&) {
          connects.push_back(Clock().Now());
          EXPECT_EQ(url, "wss://games.test/table");
          EXPECT_EQ(ping, 3.0f);
        }));
    manager = GameObject::Create("TableSocket")->AddComponent<TableSocket>();
  }
  ~SocketManagerBaseTest() override {
    // Reachability is shared by the whole process, so a test that went offline must not leave it
    // that way.
    engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  void Report(bool open) { Bound<SigSocketConnectionStatus>()->Dispatch(open); }

  // Seconds from a lost connection to the next connect; negative when none comes within 20 s.
  double LossThenNextConnect() {
    const size_t before = connects.size();
    const double lostAt = Clock().Now();
    Report(false);
    for (double t = 0; t < 20.0; t += kFrame) {
      if (connects.size() > before) return connects.back() - lostAt;
      Step(kFrame);
    }
    return -1.0;
  }

  // A connectivity monitor probing the loopback server, and frames until it reports `status`.
  void AddMonitor() {
    // The route has to exist before the monitor is activated and sends its first probe.
    probe.Route("GET", "/probe", testsupport::HttpTestResponse{200, {}, "true"});
    RemoteSettings::Refresh();
    GameObject* go = GameObject::Create("ConnectivityMonitor");
    // Kept inactive while the component is added, so that RemoteURL is set before the monitor
    // starts to work.
    go->SetActive(false);
    go->AddComponent<ConnectivityMonitor>()->RemoteURL = {probe.Url("/probe")};
    go->SetActive(true);
  }
  bool StepUntilStatus(Status status) {
    // The limit is in real time because the probe crosses a real loopback connection, while Step
    // moves just the manual clock.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ConnectivityMonitor::pStatus() != status) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step(kFrame);
      // Gives the server real time to answer between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  TableSocket* manager = nullptr;
  std::vector<double> connects;  // clock times of each SigConnectSocket
  sockettest::Counted<SigDisconnectSocket> disconnects;
  sockettest::Counted<SigClearSocketIncomingMessage> clears;
  testsupport::HttpTestServer probe;
};

TEST_F(SocketManagerBaseTest, ALostConnectionIsRetriedOnABoundedSchedule) {
  manager->ConnectSocket();
  Report(true);
  // After an open connection the first retry comes 0.5 s after the loss, and the three that follow
  // it wait 3 s each.
  EXPECT_NEAR(LossThenNextConnect(), 0.5, kFrame + 1e-6);
  for (int retry = 2; retry <= 4; ++retry) {
    SCOPED_TRACE(retry);
    EXPECT_NEAR(LossThenNextConnect(), 3.0, kFrame + 1e-6);
  }
  EXPECT_EQ(connects.size(), 5u);  // the first connect and four retries
  EXPECT_EQ(manager->exceeded, 0);
  // Four retries are allowed, so this loss uses up the schedule and calls the exceeded hook once.
  EXPECT_LT(LossThenNextConnect(), 0.0) << "the fifth loss in a row schedules nothing";
  EXPECT_EQ(manager->exceeded, 1);
}

TEST_F(SocketManagerBaseTest, TheLoadingCursorIsUpFromAConnectUntilItsStatusArrives) {
  using AssetLoading::UiLoadingCursor;
  // The show count is static, so it is cleared here and again at the end.
  UiLoadingCursor::Reset();
  manager->ConnectSocket();
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 1);
  Report(true);
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 0);
  // A retry shows it again; the failed attempt's status takes it down, never below zero.
  Report(false);
  // No attempt was under way when this loss came, so there was nothing to take down.
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 0);
  for (double t = 0; t < 0.6; t += kFrame) Step(kFrame);  // the retry comes 0.5 s after the loss
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 1);
  Report(false);
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 0);
  UiLoadingCursor::Reset();
}

TEST_F(SocketManagerBaseTest, AnOpenInBetweenResetsTheCountAndTheDelay) {
  EXPECT_NEAR(LossThenNextConnect(), 0.0, kFrame + 1e-6) << "before any open the first retry is at once";
  EXPECT_NEAR(LossThenNextConnect(), 3.0, kFrame + 1e-6);
  // Two retries are used up by now. The open gives back all four, so the pattern of 0.5 s and
  // three times 3 s runs in full before the limit is hit.
  Report(true);
  EXPECT_NEAR(LossThenNextConnect(), 0.5, kFrame + 1e-6);
  for (int retry = 2; retry <= 4; ++retry) EXPECT_NEAR(LossThenNextConnect(), 3.0, kFrame + 1e-6);
  EXPECT_LT(LossThenNextConnect(), 0.0);
  EXPECT_EQ(manager->exceeded, 1);
}

TEST_F(SocketManagerBaseTest, ALossWithoutTheInternetWaitsForItsReturn) {
  AddMonitor();
  ASSERT_TRUE(StepUntilStatus(Status::Online));
  Report(true);
  // The monitor reports Offline only after some further frames, so the test waits for that before
  // it causes the loss.
  engine::Network::SetInternetReachability(NetworkReachability::NotReachable);
  ASSERT_TRUE(StepUntilStatus(Status::Offline));
  EXPECT_LT(LossThenNextConnect(), 0.0) << "nothing is scheduled while offline";
  engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(StepUntilStatus(Status::Online));
  // The delay is measured from the return of the internet, not from the loss more than 20 s
  // earlier.
  const double onlineAt = Clock().Now();
  RunFor(1.0, kFrame);
  // A single connect, although both the loss and the return of the internet could have asked for
  // one.
  ASSERT_EQ(connects.size(), 1u);
  EXPECT_NEAR(connects[0] - onlineAt, 0.5, kFrame + 1e-6);
}

TEST_F(SocketManagerBaseTest, ALossWhileTheInternetIsNotYetKnownReconnectsWhenItComes) {
  AddMonitor();
  // Makes sure that the first probe has not answered yet; otherwise the loss would take the
  // ordinary schedule.
  ASSERT_EQ(ConnectivityMonitor::pStatus(), Status::PendingVerification);
  Report(false);  // before the first probe has answered
  EXPECT_TRUE(connects.empty());
  ASSERT_TRUE(StepUntilStatus(Status::Online));
  RunFor(0.5, kFrame);
  EXPECT_EQ(connects.size(), 1u);
}

TEST_F(SocketManagerBaseTest, DisconnectingClearsTheQueueAndTheInternetsReturnReconnects) {
  manager->DisconnectSocket();
  EXPECT_EQ(clears.count, 1);
  EXPECT_EQ(disconnects.count, 1);
  // Called directly, without a monitor. A pending status is not enough to reconnect, even after a
  // full second.
  manager->OnConnectionStatusChanged(Status::PendingVerification);
  RunFor(1.0, kFrame);
  EXPECT_TRUE(connects.empty());
  manager->OnConnectionStatusChanged(Status::Online);
  RunFor(0.5, kFrame);
  EXPECT_EQ(connects.size(), 1u);
}

TEST_F(SocketManagerBaseTest, ReturningFromTheBackgroundRebuildsTheConnectionAtOnce) {
  Report(true);
  E().NotifyPause(true);
  // Going to the background leaves the connection alone; the rebuild happens on the return.
  EXPECT_EQ(disconnects.count, 0);
  E().NotifyPause(false);
  EXPECT_EQ(clears.count, 1);
  EXPECT_EQ(disconnects.count, 1);
  // The disconnect signal is merely counted here, so the helper reports the close itself. After an
  // ordinary loss the delay would be 0.5 s.
  EXPECT_NEAR(LossThenNextConnect(), 0.0, kFrame + 1e-6) << "the close that follows reconnects with no delay";
}

TEST_F(SocketManagerBaseTest, TheScheduleEndsWithItsOwner) {
  Report(true);
  Report(false);  // a reconnect is due in 0.5 s
  E().Destroy(manager);
  // Runs well past the 0.5 s at which the reconnect would have come, so a schedule that outlived
  // its manager would be noticed.
  RunFor(5.0, kFrame);
  EXPECT_TRUE(connects.empty());
}

}  // namespace
