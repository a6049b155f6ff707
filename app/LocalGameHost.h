#pragma once
// The host app's part for a game against the local game server, done by script: the transport
// passes every message on to the real host link (standard output in the program) and answers
// some itself. After "UnityReady" it sends "Init" for a local player (with the run's token, never
// logged), an empty "AvatarList" (avatars come over https only) and a "GameStart" for a two-player
// practice points table on the local server; it answers "GetAvatarList" with the same empty list,
// and "TableQuited" ends the program. Its calls reach the bridge by name, as host lines do, on the
// frame after the message that asked for them.
//
//   auto host = std::make_shared<app::LocalGameHost>(std::make_shared<app::StdioHostTransport>(), settings);
//   app::Client client(config, host, input);
//   host->Attach(client.Engine());
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/HostTransport.h"

namespace engine {
class Engine;
}

namespace app {

struct LocalGameSettings {
  std::string serverUrl;  // "ws://127.0.0.1:PORT/"
  std::string token;      // the run's token, which the server checks at the join
  std::int64_t playerId = 1001;
  std::int64_t tableId = 77000001;
};

class LocalGameHost final : public engine::HostTransport {
public:
  LocalGameHost(std::shared_ptr<engine::HostTransport> next, LocalGameSettings settings);

  void OnMessage(const std::string& json) override;
  void OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) override;

  // Adds the frame hook that delivers the scripted host calls and ends the run once the table is quit.
  void Attach(engine::Engine& engine);

  // The "onMessage" argument text of a host message.
  static std::string HostMessage(const std::string& type, const std::string& data);

private:
  void Queue(std::string argument);

  std::shared_ptr<engine::HostTransport> mNext;
  LocalGameSettings mSettings;
  std::mutex mMutex;  // guards mCalls: messages may come from any thread
  std::vector<std::string> mCalls;
  std::vector<std::string> mDelivering;  // the frame's calls; kept between frames
  bool mStarted = false;
  std::atomic<bool> mTableQuit{false};
};

}  // namespace app
