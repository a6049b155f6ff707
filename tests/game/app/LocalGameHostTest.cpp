// The scripted host of the local game: what it sends through the bridge after "UnityReady" (once),
// its answer to "GetAvatarList", the end of the run when the table is quit, and every message still
// passed on to the real host link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/LocalGameHost.h"
#include "engine/core/Application.h"
#include "framework/ioc/FrameworkSignals.h"
#include "support/HostBridgeFixture.h"

namespace {

using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;

class LocalGameHostTest : public testsupport::HostBridgeFixture {
protected:
  LocalGameHostTest() {
    app::LocalGameSettings settings;
    settings.serverUrl = "ws://127.0.0.1:9999/";
    settings.token = "tok-RUN-5";
    local = std::make_shared<app::LocalGameHost>(host, settings);
    local->Attach(E());
    Bound<SigOnFlutterMessage>()->AddListener(
        SigOnFlutterMessage::Listener::Bind(this, [this](FlutterMessage m) { heard.push_back(std::move(m)); }));
  }
  ~LocalGameHostTest() override { engine::Application::ResetQuit(); }

  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (const auto& m : heard) types.push_back(m.type.value_or(""));
    return types;
  }

  std::shared_ptr<app::LocalGameHost> local;
  std::vector<FlutterMessage> heard;
};

TEST_F(LocalGameHostTest, UnityReadyOpensTheLocalTableOnceThroughTheBridge) {
  local->OnMessage(R"({"type":"UnityReady"})");
  local->OnMessage(R"({"type":"UnityReady"})");
  // Passed on to the host link as they came, and delivered on the next frame.
  EXPECT_EQ(host->messages.size(), 2u);
  EXPECT_TRUE(heard.empty());
  Step();
  ASSERT_EQ(Types(), (std::vector<std::string>{"Init", "AvatarList", "GameStart"}));
  const auto init = nlohmann::json::parse(*heard[0].data);
  EXPECT_EQ(init["authToken"], "tok-RUN-5");
  EXPECT_EQ(init["playerId"], 1001);
  EXPECT_EQ(nlohmann::json::parse(*heard[1].data), nlohmann::json::parse(R"({"avatars":[],"baseURL":""})"));
  const auto start = nlohmann::json::parse(*heard[2].data);
  EXPECT_EQ(start["serverURL"], "ws://127.0.0.1:9999/");
  EXPECT_EQ(start["gameIP"], "");
  EXPECT_EQ(start["numPlayers"], 2);
  EXPECT_EQ(start["gameVariant"], 0);
  EXPECT_EQ(start["isCashGame"], false);
  EXPECT_EQ(start["isTournament"], false);
  EXPECT_FALSE(mLogs.Contains("tok-RUN-5"));
}

TEST_F(LocalGameHostTest, AnAvatarRequestIsAnsweredAndAQuitTableEndsTheRun) {
  local->OnMessage(R"({"type":"GetAvatarList"})");
  local->OnMessage("not json");
  Step();
  EXPECT_EQ(Types(), std::vector<std::string>{"AvatarList"});
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  local->OnMessage(R"({"type":"TableQuited"})");
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(mLogs.Contains("the table was quit"));
}

}  // namespace
