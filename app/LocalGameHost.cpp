/*
 * Plays the host app's side of a local game by answering the client's messages with scripted
 * calls. Replies travel in two steps: OnMessage queues them under the lock, and the frame hook
 * from Attach swaps them out and sends them by name to the bridge object. No call is sent while
 * the lock is held, so a reply that makes the client send another message can queue its answer
 * without a deadlock.
 */
#include "app/LocalGameHost.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

// The host bridge's scene object and its by-name entry for host messages.
constexpr std::string_view kBridgeObject = "HostMessageManager";
constexpr const char* kBridgeOperation = "onMessage";

// Avatars are fetched over https only; the local game has none.
const std::string kNoAvatars = R"({"avatars":[],"baseURL":""})";

}  // namespace

LocalGameHost::LocalGameHost(std::shared_ptr<engine::HostTransport> next, LocalGameSettings settings)
    : mNext(std::move(next)), mSettings(std::move(settings)) {}

// JSON inside JSON: `data` goes in as a string, so its quotes are escaped. Type "Init" with data
// {"a":1} gives {"data":"{\"a\":1}","type":"Init"}.
std::string LocalGameHost::HostMessage(const std::string& type, const std::string& data) {
  return nlohmann::json{{"type", type}, {"data", data}}.dump();
}

void LocalGameHost::Queue(std::string argument) {
  std::lock_guard lock(mMutex);
  mCalls.push_back(std::move(argument));
}

void LocalGameHost::OnMessage(const std::string& json) {
  if (mNext) mNext->OnMessage(json);
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // is dropped by the next check.
  const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
  if (!message.is_object() || !message.contains("type") || !message["type"].is_string()) return;
  const std::string type = message["type"].get<std::string>();
  if (type == "UnityReady") {
    {
      // Testing and setting the flag under one lock lets only the first "UnityReady" open a game.
      // The scope must close before Queue, which locks the same non-recursive mutex.
      std::lock_guard lock(mMutex);
      if (mStarted) return;
      mStarted = true;
    }
    const nlohmann::json init{{"playerId", mSettings.playerId}, {"userName", "You"},       {"authToken", mSettings.token},
                              {"isMultiTableEnabled", false},   {"maxTableLimit", 1}};
    const nlohmann::json start{{"tableInstanceId", mSettings.tableId},
                               {"tableConfigId", 1},
                               {"serverURL", mSettings.serverUrl},
                               {"gameIP", ""},
                               {"numPlayers", 2},
                               {"gameVariant", 0},
                               {"isCashGame", false},
                               {"isScoreIndicatorActive", true},
                               {"isBackgroundTable", false},
                               {"isTournament", false},
                               {"tournamentId", 0}};
    engine::Log::Info("Local game: opening a two-player points table on " + mSettings.serverUrl);
    Queue(HostMessage("Init", init.dump()));
    Queue(HostMessage("AvatarList", kNoAvatars));
    Queue(HostMessage("GameStart", start.dump()));
  } else if (type == "GetAvatarList") {
    Queue(HostMessage("AvatarList", kNoAvatars));
  } else if (type == "TableQuited") {
    mTableQuit = true;
  }
}

void LocalGameHost::OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) {
  if (mNext) mNext->OnSceneLoaded(sceneName, buildIndex, isLoaded, isValid);
}

void LocalGameHost::Attach(engine::Engine& engine) {
  // The hook holds a bare `this`, so this object must live as long as the engine runs frames.
  engine.AddFrameHook([this, &engine] {
    {
      std::lock_guard lock(mMutex);
      if (mCalls.empty() && !mTableQuit) return;
      // mDelivering is empty here, as each pass clears it, so the swap also hands its old capacity
      // back to mCalls.
      mDelivering.swap(mCalls);
    }
    for (const std::string& call : mDelivering) engine.SendMessage(kBridgeObject, kBridgeOperation, call);
    mDelivering.clear();
    if (mTableQuit) {
      engine::Log::Info("Local game: the table was quit; ending the run");
      engine::Application::Quit();
    }
  });
}

}  // namespace app
