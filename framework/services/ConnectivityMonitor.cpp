/*
 * Tracks internet access by joining the engine's reachability report with timed HTTP probes.
 * OnUpdate counts down mTimer and starts CheckConnection, whose outcome goes through CountFailure
 * or OnConnectionVerified to SetStatus, the one place that changes mStatus and tells listeners.
 * mIsChecking keeps the periodic step from starting a second probe while one is out, so each way a
 * probe can end has to clear it. The static functions reach the live monitor through mInstance.
 */
#include "framework/services/ConnectivityMonitor.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/core/NumberFormat.h"
#include "engine/core/Engine.h"
#include "framework/core/VDebug.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames {
namespace {

constexpr int kProbeTimeoutSeconds = 30;
constexpr const char* kFrequencyKey = "NetConnectCheckFrequency";
constexpr float kDefaultFrequency = 5.0f;

bool IsReachable() {
  return engine::Network::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

ConnectivityMonitor::StrengthCallback ConnectivityMonitor::OnGetNetworkStrength;
engine::Event<ConnectivityMonitor::Status> ConnectivityMonitor::OnInternetStateChange;
engine::Handle<ConnectivityMonitor> ConnectivityMonitor::mInstance;

const char* ToString(ConnectivityMonitor::Status status) {
  switch (status) {
    case ConnectivityMonitor::Status::PendingVerification: return "PendingVerification";
    case ConnectivityMonitor::Status::Offline: return "Offline";
    case ConnectivityMonitor::Status::Online: return "Online";
  }
  return "PendingVerification";
}

ConnectivityMonitor* ConnectivityMonitor::Live() { return mInstance.Get(); }

// ---- static operations ----

bool ConnectivityMonitor::pIsInternetAvailable() {
  ConnectivityMonitor* monitor = Live();
  if (monitor == nullptr) return true;
  // PendingVerification also counts as not available; only a confirmed Online passes.
  return !monitor->_ForceInternetDown && monitor->mStatus == Status::Online;
}

ConnectivityMonitor::Status ConnectivityMonitor::pStatus() {
  ConnectivityMonitor* monitor = Live();
  // The forced flag hides mStatus without changing it, so the stored status shows again once the
  // flag is cleared.
  if (monitor == nullptr || monitor->_ForceInternetDown) return Status::Offline;
  return monitor->mStatus;
}

void ConnectivityMonitor::SetInternetState(bool isDown) {
  if (ConnectivityMonitor* monitor = Live()) monitor->_ForceInternetDown = isDown;
}

void ConnectivityMonitor::AddListener(const StatusCallback& callback) {
  if (callback.IsEmpty()) return;
  OnInternetStateChange.Add(callback);
  // pStatus() would answer Offline without a monitor, so that case is told apart here.
  callback(Live() != nullptr ? pStatus() : Status::PendingVerification);
}

void ConnectivityMonitor::RemoveListener(const StatusCallback& callback) {
  if (callback.IsEmpty()) return;
  OnInternetStateChange.Remove(callback);
}

void ConnectivityMonitor::ForceCheckConnection() {
  if (ConnectivityMonitor* monitor = Live()) monitor->mTimer = 0.0f;
}

void ConnectivityMonitor::Init() {
  ConnectivityMonitor* monitor = Live();
  if (monitor == nullptr) {
    VDebug::LogException("ConnectivityMonitor instance is null", Priority::High);
    return;
  }
  monitor->SetStatus(monitor->GetEngineStatus());
  if (!monitor->RemoteURL.empty()) {
    monitor->SetEnabled(true);
    return;
  }
  engine::Log::Info(std::string("ConnectivityMonitor: no probe address is set, the engine's reachability decides; status: ") +
                    VantrelGames::ToString(monitor->mStatus));
  monitor->SetStatus(monitor->GetEngineStatus());
}

// ---- the monitor ----

void ConnectivityMonitor::SetStatus(Status status) {
  if (status == mStatus) return;
  engine::Log::Info(fmt::format("ConnectivityMonitor: status :{0}, previous: {1}", VantrelGames::ToString(status), VantrelGames::ToString(mStatus)));
  // Stored before the event is raised, so a listener that calls pStatus() does not read the
  // previous status.
  mStatus = status;
  if (status == Status::Online) mRetryCount = 0;
  OnInternetStateChange.Raise(status);
}

ConnectivityMonitor::Status ConnectivityMonitor::GetEngineStatus() const {
  return IsReachable() ? Status::Online : Status::Offline;
}

void ConnectivityMonitor::HandleRemoteUpdate() {
  // The countdown already running is left alone; the new interval applies from the next time
  // mTimer is set.
  mUpdateFrequency = RemoteSettings::GetFloat(kFrequencyKey, kDefaultFrequency);
  engine::Log::Info(std::string(kFrequencyKey) + " " + NumberFormat::ToText(mUpdateFrequency));
}

void ConnectivityMonitor::OnCreate() {
  if (Live() != nullptr) {
    // mIsInstance stays false on this duplicate, so its update, focus and pause handlers do
    // nothing, and OnDestroy does not remove a listener it never added.
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mInstance = engine::Handle<ConnectivityMonitor>(this);
  mIsInstance = true;
  gameObject()->DontDestroyOnLoad();
  if (!engine::Application::IsEditor()) _ForceInternetDown = false;
  mUpdateFrequency = RemoteSettings::GetFloat(kFrequencyKey, kDefaultFrequency);
  RemoteSettings::AddUpdatedListener(RemoteSettings::Listener(this, &ConnectivityMonitor::HandleRemoteUpdate));
  // With no addresses no probe will run, so reachability alone gives the first status.
  if (RemoteURL.empty()) SetStatus(GetEngineStatus());
}

void ConnectivityMonitor::OnUpdate() {
  if (!mIsInstance) return;
  // Unscaled, so that a game slowed or halted through its time scale still probes at the real
  // interval.
  const float frame = engine::Time::unscaledDeltaTime();
  if (!IsReachable()) {
    SetStatus(Status::Offline);
    mRoundTripTime = 0.0f;
    // A probe still out is left to finish, but its interrupted timing must not be reported as a
    // round trip.
    mCheckRTT = false;
  } else if (!mIsChecking && !RemoteURL.empty()) {
    mTimer -= frame;
    if (mTimer <= 0.0f) {
      mTimer = mUpdateFrequency;
      // Advances before probing: with three addresses and mIndex 0, the periodic probe goes to
      // entry 1, later ones to 2 and then 0.
      mIndex = int32_t((size_t(mIndex) + 1) % RemoteURL.size());
      StartProbe(mIndex);
    }
  }
  // Time is gathered in whole frames, so the result is only as fine as the frame rate: a reply
  // seen after three 20 ms frames reads as 60 ms.
  if (mCheckRTT) mRoundTripTime += frame;
}

void ConnectivityMonitor::StartProbe(int32_t index) {
  if (index < 0 || size_t(index) >= RemoteURL.size()) return;
  StartTask(CheckConnection(RemoteURL[size_t(index)]));
}

// The address is taken by value so that the task owns its copy while suspended, even if RemoteURL
// changes.
engine::Task ConnectivityMonitor::CheckConnection(std::string url) {
  mIsChecking = true;
  auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, url);
  request->SetTimeout(kProbeTimeoutSeconds);
  mRoundTripTime = 0.0f;
  mCheckRTT = true;
  mRequest = request;
  engine::HttpClient::Default().Send(request);
  co_await engine::WaitFor(request);

  // After an abort a newer probe may have stored its own request here; only this task's request is
  // cleared.
  if (mRequest == request) mRequest.reset();
  // Cleared before the result is handled, because a failure below may start the next probe, which
  // sets it again.
  mIsChecking = false;
  // The interval restarts when a probe ends: with 5 s and a probe that took 2 s, periodic starts
  // lie about 7 s apart.
  mTimer = mUpdateFrequency;
  if (mCheckRTT) {
    mCheckRTT = false;
    // Works on a copy, so the callback may replace the static one while it runs; a callback whose
    // target has died is skipped.
    const StrengthCallback strength = OnGetNetworkStrength;
    if (!strength.IsEmpty() && (!strength.HasTarget() || strength.IsTargetAlive())) strength(mRoundTripTime * 1000.0f);
  }
  mRoundTripTime = 0.0f;

  // While the internet is forced down even a good answer counts as a failure.
  if (request->isNetworkError() || request->isHttpError() || _ForceInternetDown) {
    engine::Log::Error(fmt::format("Response URL : {0}, Error : {1}, Response Code : {2}", request->url(),
                                   request->error().value_or(""), request->responseCode()));
    CountFailure();
  } else {
    const std::string_view body = request->text();
    // The match is exact, so a network's login page that answers with a success code still counts
    // as a failure.
    if (body == "true" || body == "true\n")
      OnConnectionVerified(true);
    else
      CountFailure();
  }
}

void ConnectivityMonitor::CountFailure() {
  ++mRetryCount;
  // With _MaxRetries at 2, the first failure leaves the status alone and the second moves on to
  // the next address.
  if (mRetryCount >= _MaxRetries) OnConnectionVerified(false);
}

void ConnectivityMonitor::OnConnectionVerified(bool isConnected) {
  if (isConnected) {
    mIndex = 0;
    SetStatus(_ForceInternetDown ? Status::Offline : Status::Online);
    return;
  }
  // With three addresses and a failure at entry 1, entry 2 is probed at once, without waiting for
  // the interval; if that fails too, the index reaches 3 and the status becomes Offline.
  ++mIndex;
  if (size_t(mIndex) < RemoteURL.size()) {
    StartProbe(mIndex);
  } else {
    mIndex = 0;
    SetStatus(Status::Offline);
  }
}

// Resets by hand what CheckConnection would have reset on finishing, since an ended task does not
// get that far. Does no harm when no probe is out.
void ConnectivityMonitor::AbortProbe() {
  if (mRequest) mRequest->Abort();
  mRequest.reset();
  mIsChecking = false;
  mCheckRTT = false;
  mRoundTripTime = 0.0f;
}

// Disabling only the component, with its object still active, lets a probe in flight finish.
void ConnectivityMonitor::OnDisable() {
  // Deactivating the object ends its tasks: a probe in flight would never report back and the
  // periodic step would wait for it for ever.
  if (mIsChecking && !gameObject()->activeInHierarchy()) AbortProbe();
}

void ConnectivityMonitor::OnDestroy() {
  AbortProbe();
  if (mIsInstance)
    RemoteSettings::RemoveUpdatedListener(RemoteSettings::Listener(this, &ConnectivityMonitor::HandleRemoteUpdate));
}

void ConnectivityMonitor::OnFocus(bool focused) {
  if (!mIsInstance || !focused) return;
  // A probe still out is timed afresh from here, leaving out the time spent without focus.
  mRoundTripTime = 0.0f;
  ForceCheckConnection();
}

void ConnectivityMonitor::OnPause(bool paused) {
  if (!mIsInstance) return;
  mRoundTripTime = 0.0f;
  // Timing goes on after a resume only for a probe that is still out.
  mCheckRTT = !paused && mIsChecking;
}

}  // namespace VantrelGames
