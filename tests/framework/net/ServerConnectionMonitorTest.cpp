// The ping value that pings, pongs and a lost connection make, as a network-strength display sees it.
#include "framework/net/ServerConnectionMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/net/SocketTestKit.h"

namespace {

using engine::GameObject;
using namespace VantrelGames;
using namespace VantrelGames::Socket;

// A game's monitor: its overrides must receive what the signals bring.
class GameMonitor : public ServerConnectionMonitor {
public:
  // Rises only if the ping signal reaches this override and not just the base's method.
  int sends = 0;
  void OnSendPing() override {
    ++sends;
    ServerConnectionMonitor::OnSendPing();
  }
};

class ServerConnectionMonitorTest : public sockettest::SocketFixture {
protected:
  // The recorders listen before the monitor is created, so they see its first dispatch.
  ServerConnectionMonitorTest() : values(Bound<SigOnPingCountUpdate>()), reconnects(Bound<SigOnReconnect>()) {
    monitor = GameObject::Create("Monitor")->AddComponent<GameMonitor>();
    Step();  // listens from its start on
  }

  void Ping() { Bound<SigOnPingSend>()->Dispatch(); }
  void Pong() { Bound<SigOnGetPong>()->Dispatch(); }
  void Status(bool open) { Bound<SigSocketConnectionStatus>()->Dispatch(open); }

  GameMonitor* monitor = nullptr;
  sockettest::Heard<SigOnPingCountUpdate, int32_t> values;
  sockettest::Counted<SigOnReconnect> reconnects;
};

TEST_F(ServerConnectionMonitorTest, PingsRaiseAndPongsLowerTheValue) {
  Status(true);
  Ping();
  Pong();
  Ping();
  Pong();
  // A ping adds 2 and a pong takes 2 away, and each change is dispatched: 2, 0, 2, 0.
  EXPECT_EQ(values.values, (std::vector<int32_t>{2, 0, 2, 0}));
  EXPECT_EQ(monitor->MissCount(), 0);
  EXPECT_EQ(monitor->sends, 2);

  Ping();
  Ping();
  Ping();
  // Three pings with no pong between them climb from 0 to 2, 4 and 6, and each counts as one miss.
  EXPECT_EQ(values.values, (std::vector<int32_t>{2, 0, 2, 0, 2, 4, 6}));
  EXPECT_EQ(monitor->MissCount(), 3);
}

TEST_F(ServerConnectionMonitorTest, OnlyASuccessfulConnectResetsTheCounts) {
  Ping();
  Ping();
  // A failed connect leaves both counts alone: two pings have made a value of 4 and 2 misses.
  Status(false);
  EXPECT_EQ(monitor->PingValue(), 4);
  EXPECT_EQ(monitor->MissCount(), 2);
  Status(true);
  EXPECT_EQ(monitor->PingValue(), 0);
  EXPECT_EQ(monitor->MissCount(), 0);
  Pong();  // none outstanding: not bounded below
  EXPECT_EQ(monitor->PingValue(), -2);
}

TEST_F(ServerConnectionMonitorTest, ALostConnectionReportsPoorAndAsksForAReconnectOnce) {
  Ping();
  Bound<SigOnDisconnection>()->Dispatch();
  // The 13 is dispatched for the display but not stored, so PingValue still answers 2 afterwards.
  EXPECT_EQ(values.values, (std::vector<int32_t>{2, 13}));
  EXPECT_EQ(reconnects.count, 1);
  EXPECT_EQ(monitor->PingValue(), 2) << "the counts stay until the next connect";
}

TEST_F(ServerConnectionMonitorTest, ADestroyedMonitorStopsListening) {
  // Unlike an immediate destruction, this one is given a frame to take effect before the signals
  // are sent.
  engine::Engine::Current().Destroy(monitor);
  Step();
  Ping();
  Bound<SigOnDisconnection>()->Dispatch();
  EXPECT_TRUE(values.values.empty());
  EXPECT_EQ(Bound<SigOnPingSend>()->ListenerCount(), 0u);
}

}  // namespace
