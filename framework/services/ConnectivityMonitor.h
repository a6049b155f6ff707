#pragma once
// Can the app reach the internet right now? The monitor combines the engine's network-reachability
// report with periodic HTTP probes of a short list of addresses that must answer with the body
// "true" (optionally followed by one line feed).
//
// Every frame: no reachability sets Offline at once. Otherwise, while no probe runs, the interval
// counts down in unscaled time; when it has run out the next address in the list is probed (GET,
// 30 s time-out). A probe answered "true" sets Online; a failed one is counted, and once the count
// reaches `_MaxRetries` every failure walks on to the next address, Offline when none is left.
//
// All operations are static and act on the one live monitor; without one they still answer
// (available, Offline, PendingVerification for a new listener) and the setters do nothing.
// Main thread only; listeners run inside the status change, in the order they were added.
//
// A run-wide component: the first one becomes the monitor and is kept across scene loads; a later
// one removes its own object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames {

class ConnectivityMonitor : public engine::Component {
public:
  enum class Status : int32_t { PendingVerification = 0, Offline = 1, Online = 2 };
  using StatusCallback = engine::Delegate<void(Status)>;
  using StrengthCallback = engine::Delegate<void(float)>;

  // Set in the scene.
  bool _ForceInternetDown = false;  // cleared at creation outside the editor
  int32_t _MaxRetries = 2;
  std::vector<std::string> RemoteURL;

  // Each probe's round-trip time in milliseconds, failed probes included; offered to the game.
  static StrengthCallback OnGetNetworkStrength;

  static bool pIsInternetAvailable();
  static Status pStatus();
  // Treat the internet as down (or not); no notification.
  static void SetInternetState(bool isDown);
  // Adds the listener and calls it at once with the current status (PendingVerification without a
  // monitor). An empty callback is ignored.
  static void AddListener(const StatusCallback& callback);
  static void RemoveListener(const StatusCallback& callback);
  // A probe starts on the next frame, whatever is left of the interval.
  static void ForceCheckConnection();
  // Sets the status from the engine's reachability and switches the per-frame probing on.
  static void Init();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

private:
  static ConnectivityMonitor* Live();
  void SetStatus(Status status);
  Status GetEngineStatus() const;
  void HandleRemoteUpdate();
  void StartProbe(int32_t index);
  engine::Task CheckConnection(std::string url);
  void CountFailure();
  void OnConnectionVerified(bool isConnected);
  void AbortProbe();

  float mUpdateFrequency = 5.0f;
  Status mStatus = Status::PendingVerification;
  bool mIsChecking = false;
  float mTimer = 0.0f;
  int32_t mRetryCount = 0;
  int32_t mIndex = 0;
  float mRoundTripTime = 0.0f;
  bool mCheckRTT = false;
  std::shared_ptr<engine::HttpRequest> mRequest;
  bool mIsInstance = false;

  static engine::Event<Status> OnInternetStateChange;
  static engine::Handle<ConnectivityMonitor> mInstance;
};

const char* ToString(ConnectivityMonitor::Status status);

}  // namespace VantrelGames
