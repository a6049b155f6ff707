#pragma once
// The development lobby client against a lobby fake on 127.0.0.1: a development data file with one
// test user whose environment names the fake, the framework's bindings with the lobby's signals
// beside them (the game's own flows are left out, so host messages stop at the signal), and the
// lobby client on its own object.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "game/devtools/FlutterSocket.h"
#include "game/session/GameSignals.h"
#include "support/EngineFixture.h"
#include "support/WebSocketTestServer.h"

namespace PelorinGames::Rummy::devtoolstest {

using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;

inline constexpr const char* kUserToken = "tok-SECRET-9";
inline constexpr const char* kGameToken = "gs-SECRET-4";

// The lobby's signals, bound over the framework's.
class LobbyTestBindings : public VantrelGames::IOC::BindingManager {
protected:
  void SetBindings() override {
    BindSignal<SigCreateFlutterLobby>();
    BindSignal<SigTournamentsLobby>();
    BindSignal<SigJoinTournamentsResult>();
    BindSignal<SigMyJoinedGames>();
    BindSignal<SigMyJoinedGamesPlayClick>();
    BindSignal<SigAddGame>();
    BindSignal<SigOpenLobby>();
    BindSignal<SigOnGameStartFromLobby>();
    BindSignal<SigCloseAddGamePopup>();
    BindSignal<SigCreateTable>();
    BindSignal<SigShowNoNetworkMessage>();
  }
  void OnBindingsComplete() override { AddRoot(); }
};

class LobbyClientFixture : public testsupport::EngineFixture {
protected:
  LobbyClientFixture() {
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::Networking);
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("LobbyBindings")->AddComponent<LobbyTestBindings>();
    Bound<SigOnFlutterMessage>()->AddListener(SigOnFlutterMessage::Listener::Bind(
        this, [this](FlutterMessage m) { hostMessages.push_back(std::move(m)); }));
  }
  ~LobbyClientFixture() override {
    VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Networking);
    unsetenv("RUMMY_DEV_DATA");
  }

  // Writes the data file (owner-readable only) and makes the lobby client, which reads it.
  FlutterSocket* MakeClient() {
    const auto file = mDir.Path() / "dev-data.local.json";
    {
      std::ofstream out(file);
      out << R"({"userData":[{"userName":"tester","userID":12,"authToken":")" << kUserToken
          << R"(","serverEnv":"DEV11"}],"serverData":[{"serverEnv":"DEV11","mainServerURl":")" << server.Url("/lobby")
          << R"(","gameServerURL":"wss://games.dev.test/"}],)"
          << R"("loginFrame":["{\"type\":\"cm-login\",\"userId\":",",\"authToken\":\"","\"}"],)"
          << R"("avatarBaseURL":"https://cdn.dev.test/images/avatars/front_"})";
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    setenv("RUMMY_DEV_DATA", file.c_str(), 1);
    return engine::GameObject::Create("FlutterSocket")->AddComponent<FlutterSocket>();
  }

  // Connects the client's first user and waits for its login frame at the fake.
  bool Connect(FlutterSocket& client) {
    client.OnSelectionChange(0);
    return Await([&] { return server.ConnectionCount() == 1 && !Texts().empty(); });
  }
  void LoginSucceeds() {
    server.Act(0, {testsupport::WsAction::Send(std::string(R"({"type":"sm-login-success","result":"SUCCESS","userId":12,"gsAuthToken":")") +
                                               kGameToken + R"("})")});
  }

  // Runs frames without moving the clock until `done` holds; the wait is for the loopback server.
  template <class Pred>
  bool Await(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      Step(0);
    }
    return done();
  }

  // Raises the network's events without running a frame until `done` holds: frames the lobby sent
  // reach the client's queue and wait there, unhandled, for the next frame.
  template <class Pred>
  bool AwaitBetweenFrames(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      engine::WebSocket::DrainEvents();
    }
    return done();
  }

  // A few frames with the network's events in between, for what might still come.
  void Settle() {
    for (int i = 0; i < 10; ++i) {
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      Step(0);
    }
  }

  // What the fake received on the first connection, pings left out unless asked for.
  std::vector<std::string> Texts(bool withPings = false) const {
    std::vector<std::string> texts;
    const auto connections = server.Connections();
    if (connections.empty()) return texts;
    for (const std::string& text : connections[0].texts)
      if (withPings || text != FlutterSocket::kPingFrame) texts.push_back(text);
    return texts;
  }

  template <class T>
  std::shared_ptr<T> Bound() {
    const auto* table = VantrelGames::IOC::BindingManager::Instance()->_Bindings();
    return std::static_pointer_cast<T>(table->at(typeid(T)));
  }

  testsupport::WebSocketTestServer server;
  std::vector<FlutterMessage> hostMessages;
};

}  // namespace PelorinGames::Rummy::devtoolstest
