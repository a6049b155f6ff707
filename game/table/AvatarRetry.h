#pragma once
// Asks an avatar again after its load failed. Online, it repeats at most `kRetries` times, after a
// pause of `kFirstPause` real seconds doubled for each further repeat, always from a later frame and
// never inside the failure callback. Offline, it waits once for the connection to come back and then
// starts a fresh run of repeats. The owning component runs the repeats as its own tasks, so they stop
// with it; the owner calls `Stop` when it is destroyed. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Task.h"
#include "framework/core/VDebug.h"
#include "framework/services/ConnectivityMonitor.h"

namespace PelorinGames::Rummy {

class AvatarRetry {
public:
  static constexpr int32_t kRetries = 3;
  static constexpr float kFirstPause = 1.0f;

  // `request` asks the avatar again; `what` names the owner in log lines ("Seat", "Rank row").
  AvatarRetry(engine::Component& owner, engine::Delegate<void()> request, std::string what,
              VantrelGames::Mask mask);
  ~AvatarRetry();
  AvatarRetry(const AvatarRetry&) = delete;
  AvatarRetry& operator=(const AvatarRetry&) = delete;

  // A new avatar: the repeats so far are forgotten and a pending one is stopped.
  void Restart();
  // The answer to a request for `avatarId`.
  void OnResult(bool loaded, int32_t avatarId);
  // Stops a pending repeat and the wait for the connection.
  void Stop();

  int32_t Attempts() const { return mAttempts; }

private:
  engine::Component& mOwner;
  engine::Delegate<void()> mRequest;
  std::string mWhat;
  VantrelGames::Mask mMask;
  int32_t mAttempts = 0;
  bool mWaitingForNetwork = false;
  engine::TaskHandle mRetry;

  void OnNetworkStatusChanged(VantrelGames::ConnectivityMonitor::Status status);
  void StopWaitingForNetwork();
  engine::Task RequestLater(float pause);
};

}  // namespace PelorinGames::Rummy
