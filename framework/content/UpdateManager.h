#pragma once
// Brings the content on the device up to date while the app runs: asks the game for the
// version-list hash, loads the current version list, finds the shipped and cached assets whose
// versions changed, downloads them one at a time (bundles through the download cache, which checks
// each one against its version hash before it is used), stores updated text assets in the settings
// store and announces the names with SigAssetUpdated.
//
// Started by connectivity turning online (trigger Launch), by the app regaining focus (MinMax,
// after _Delay seconds), or by SigCheckForAssetUpdate. A local build never updates: every check
// ends at once in Done.
//
// The download queue is drained as the downloads finish, so the names that were updated are kept
// in a list of their own for the update event. The connectivity listener is held at most once,
// however often the app regains focus.
//
// A scene component; main thread only.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/services/ConnectivityMonitor.h"

namespace VantrelGames::UpdateManager {

class UpdateManager : public BaseBehaviour {
public:
  enum class State : int32_t {
    None = 0,
    Initializing = 1,
    Initialized = 2,
    Waiting = 3,
    Downloading = 4,
    Done = 5,
    Pause = 6,
    Resume = 7
  };
  enum class Trigger : int32_t { Launch = 2, MinMax = 4, Manual = 8 };

  // Set in the scene.
  std::vector<std::string> _NotifyIgnoreScenes;
  bool _PersistAcrossScenes = true;
  int32_t _Trigger = static_cast<int32_t>(Trigger::Launch);
  float _Delay = 1.0f;

  engine::Event<State> OnStateChanged;

  void CheckForUpdates();
  bool IsAssetUpdated(const std::string& name) const;
  State pState() const { return mState; }
  void pState(State state);
  // Names still to download (none before the first addition).
  const std::optional<std::vector<std::string>>& pUpdatedAssetList() const { return mUpdatedAssetList; }
  bool pSendUpdateEventPending() const { return mSendUpdateEventPending; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;

private:
  bool CanUpdate() const;
  bool HasTrigger(Trigger trigger) const { return (_Trigger & static_cast<int32_t>(trigger)) != 0; }
  void OnVersionHashSet(bool success);
  void OnVersionListLoaded(std::optional<std::map<std::string, AssetLoading::AssetData>> list);
  void CheckUpdates();
  static bool IsCached(const std::string& name);
  void AddToList(const std::string& name);
  void Prefetch(const std::string& name);
  void OnBundleLoaded(AssetLoading::ResourceEvent event, std::string path, AssetLoading::ContentObjectPtr object,
                      std::any userData);
  void SendUpdateEvent();
  void OnSceneLoadedEvent(std::string scene);
  void OnInternetStatusChanged(ConnectivityMonitor::Status status);
  void OnFocusDelayElapsed(float elapsed);
  // Adds the connectivity listener, removing an earlier copy first (the monitor calls it at once).
  void ListenToConnectivity();
  ConnectivityMonitor::StatusCallback ConnectivityListener();

  State mState = State::None;
  State mPreviousState = State::None;
  std::optional<std::vector<std::string>> mUpdatedAssetList;
  // The names downloaded in this run, for the update event (mUpdatedAssetList is drained).
  std::vector<std::string> mAnnouncedAssets;
  bool mSendUpdateEventPending = false;

  IOC::InjectSignal<SigAssetUpdated> mSigAssetUpdated{this};
  IOC::InjectSignal<SigCheckForAssetUpdate> mSigCheckForAssetUpdate{this};
  IOC::InjectSignal<Timer::SigTimerRegister> mSigRegister{this};
  IOC::InjectSignal<SigGetVersionListHash> mSigGetVersionListHash{this};
};

const char* ToString(UpdateManager::State state);
const char* ToString(UpdateManager::Trigger trigger);

}  // namespace VantrelGames::UpdateManager
