/*
 * Repeats a failed avatar request with growing pauses, or once the network is back. The owner
 * reports each answer to OnResult, which starts a delayed task or registers a network listener;
 * both lead through RequestLater back to the request. `mAttempts` counts the repeats of the
 * current run.
 */
#include "game/table/AvatarRetry.h"

#include <utility>

namespace PelorinGames::Rummy {

using VantrelGames::ConnectivityMonitor;
using VantrelGames::Priority;
using VantrelGames::VDebug;

AvatarRetry::AvatarRetry(engine::Component& owner, engine::Delegate<void()> request, std::string what,
                         VantrelGames::Mask mask)
    : mOwner(owner), mRequest(std::move(request)), mWhat(std::move(what)), mMask(mask) {}

// The listener points at this object, so it must not outlive it.
AvatarRetry::~AvatarRetry() { StopWaitingForNetwork(); }

// Leaves a wait for the network in place; Stop, a loaded avatar or the return of the connection
// ends that.
void AvatarRetry::Restart() {
  mAttempts = 0;
  mOwner.StopTask(mRetry);
}

void AvatarRetry::Stop() {
  mOwner.StopTask(mRetry);
  StopWaitingForNetwork();
}

void AvatarRetry::OnResult(bool loaded, int32_t avatarId) {
  if (loaded) {
    if (VDebug::CanLog(mMask, Priority::Low))
      VDebug::Log(mWhat + " avatar " + std::to_string(avatarId) + " set", mMask, Priority::Low);
    mAttempts = 0;
    StopWaitingForNetwork();
    return;
  }
  if (ConnectivityMonitor::pIsInternetAvailable()) {
    if (mAttempts >= kRetries) {
      VDebug::LogWarning(mWhat + " avatar " + std::to_string(avatarId) + " given up after " +
                             std::to_string(mAttempts) + " repeats",
                         mMask, Priority::Mid);
      return;
    }
    // Doubles with each repeat: 1, 2 and 4 seconds for attempts 0, 1 and 2. A fourth failure in a
    // row gives up.
    const float pause = kFirstPause * float(1 << mAttempts);
    ++mAttempts;
    mOwner.StopTask(mRetry);
    mRetry = mOwner.StartTask(RequestLater(pause));
    return;
  }
  // One listener is enough, however many requests fail offline.
  if (mWaitingForNetwork) return;
  if (VDebug::CanLog(mMask, Priority::Low))
    VDebug::Log(mWhat + " avatar " + std::to_string(avatarId) + " failed offline: waiting for the connection", mMask,
                Priority::Low);
  mWaitingForNetwork = true;
  ConnectivityMonitor::AddListener(ConnectivityMonitor::StatusCallback(this, &AvatarRetry::OnNetworkStatusChanged));
}

void AvatarRetry::OnNetworkStatusChanged(ConnectivityMonitor::Status status) {
  // Other status changes keep the wait going.
  if (status != ConnectivityMonitor::Status::Online) return;
  // A fresh run of repeats, asked from the next frame (this runs inside the status change).
  StopWaitingForNetwork();
  Restart();
  mRetry = mOwner.StartTask(RequestLater(0));
}

void AvatarRetry::StopWaitingForNetwork() {
  if (!mWaitingForNetwork) return;
  mWaitingForNetwork = false;
  ConnectivityMonitor::RemoveListener(ConnectivityMonitor::StatusCallback(this, &AvatarRetry::OnNetworkStatusChanged));
}

engine::Task AvatarRetry::RequestLater(float pause) {
  if (pause > 0)
    co_await engine::WaitSecondsRealtime(pause);
  else
    co_await engine::NextFrame();
  if (mRequest) mRequest();
}

}  // namespace PelorinGames::Rummy
