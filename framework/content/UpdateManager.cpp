/*
 * Runs an update check as a chain of callbacks steered by pState. CheckForUpdates requests the
 * version-list hash, OnVersionHashSet loads the list, and OnVersionListLoaded enters Initialized,
 * which makes CheckUpdates fill the queue mUpdatedAssetList. Prefetch requests the front entry;
 * OnBundleLoaded erases it and requests the next until the queue is empty. SendUpdateEvent then
 * announces the names gathered in mAnnouncedAssets, or leaves them there in an ignored scene until
 * OnSceneLoadedEvent tries again.
 */
#include "framework/content/UpdateManager.h"

#include <algorithm>
#include <utility>

#include "engine/content/ContentObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "framework/content/AsyncLoader.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames::UpdateManager {

using AssetLoading::ContentObjectPtr;
using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;
using ResourceType = AssetLoading::ResourceType;

const char* ToString(UpdateManager::State state) {
  switch (state) {
    case UpdateManager::State::None: return "None";
    case UpdateManager::State::Initializing: return "Initializing";
    case UpdateManager::State::Initialized: return "Initialized";
    case UpdateManager::State::Waiting: return "Waiting";
    case UpdateManager::State::Downloading: return "Downloading";
    case UpdateManager::State::Done: return "Done";
    case UpdateManager::State::Pause: return "Pause";
    case UpdateManager::State::Resume: return "Resume";
  }
  // Reached only by a value that is no enumerator, such as a State cast from 8.
  return "Unknown";
}

const char* ToString(UpdateManager::Trigger trigger) {
  switch (trigger) {
    case UpdateManager::Trigger::Launch: return "Launch";
    case UpdateManager::Trigger::MinMax: return "MinMax";
    case UpdateManager::Trigger::Manual: return "Manual";
  }
  return "Unknown";
}

namespace {

// The trigger flags as text ("Launch, MinMax"); the number itself when no flag is set.
std::string TriggerName(int32_t flags) {
  std::string text;
  for (auto t : {UpdateManager::Trigger::Launch, UpdateManager::Trigger::MinMax, UpdateManager::Trigger::Manual}) {
    // Bits that belong to no trigger are dropped once a known one is found: 10 (2 + 8) gives
    // "Launch, Manual", 3 gives just "Launch", while 1 falls through to the number.
    if ((flags & static_cast<int32_t>(t)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += ToString(t);
  }
  return text.empty() ? std::to_string(flags) : text;
}

}  // namespace

void UpdateManager::OnCreate() {
  BaseBehaviour::OnCreate();
  ResourceManager::OnSceneLoadedEvent.Add({this, &UpdateManager::OnSceneLoadedEvent, "UpdateManager::OnSceneLoadedEvent"});
  if (mSigCheckForAssetUpdate)
    mSigCheckForAssetUpdate->AddListener({this, &UpdateManager::CheckForUpdates, "UpdateManager::CheckForUpdates"});
  // The monitor calls a new listener at once, so when the device is online the first check begins
  // inside this call, before the rest of OnCreate has run.
  if (HasTrigger(Trigger::Launch)) ListenToConnectivity();
  if (_PersistAcrossScenes) gameObject()->DontDestroyOnLoad();
}

void UpdateManager::OnDestroy() {
  ResourceManager::OnSceneLoadedEvent.Remove(
      {this, &UpdateManager::OnSceneLoadedEvent, "UpdateManager::OnSceneLoadedEvent"});
  if (mSigCheckForAssetUpdate)
    mSigCheckForAssetUpdate->RemoveListener({this, &UpdateManager::CheckForUpdates, "UpdateManager::CheckForUpdates"});
  // Removed whatever the trigger flags say, because the focus path may have added the listener as
  // well as the launch path.
  ConnectivityMonitor::RemoveListener(ConnectivityListener());
  BaseBehaviour::OnDestroy();
}

void UpdateManager::OnFocus(bool focused) {
  if (!focused) return;
  if (!HasTrigger(Trigger::MinMax)) {
    VDebug::Log("UpdateManager: focus trigger condition not met, trigger: " + TriggerName(_Trigger),
                Mask::UpdateManager);
    return;
  }
  // Nothing on this path calls CheckForUpdates directly. When the delay ends the listener is added
  // again, the monitor reports the current status to it at once, and Online starts the check.
  if (mSigRegister)
    mSigRegister->Dispatch({this, &UpdateManager::OnFocusDelayElapsed, "UpdateManager::OnFocusDelayElapsed"}, _Delay);
}

void UpdateManager::OnFocusDelayElapsed(float) { ListenToConnectivity(); }

// Adding and removing must describe the same listener, so both build it here.
ConnectivityMonitor::StatusCallback UpdateManager::ConnectivityListener() {
  return {this, &UpdateManager::OnInternetStatusChanged, "UpdateManager::OnInternetStatusChanged"};
}

void UpdateManager::ListenToConnectivity() {
  // Each regained focus would otherwise add one more copy, and every later status change would
  // then start as many checks.
  ConnectivityMonitor::RemoveListener(ConnectivityListener());
  ConnectivityMonitor::AddListener(ConnectivityListener());
}

bool UpdateManager::CanUpdate() const {
  return !PlatformUtilities::IsLocalBuild() && ConnectivityMonitor::pIsInternetAvailable();
}

void UpdateManager::CheckForUpdates() {
  VDebug::Log("UpdateManager::CheckForUpdates called", Mask::UpdateManager);
  // Being offline ends in Done too, and Done empties the download queue, even when a download is
  // still under way.
  if (!CanUpdate()) {
    VDebug::Log("UpdateManager::CheckForUpdates Not updating", Mask::UpdateManager);
    pState(State::Done);
    return;
  }
  // A pending event blocks a new run because CheckUpdates clears mAnnouncedAssets when it starts
  // downloading, which would lose the names still waiting to be announced.
  if (mState != State::Downloading && !mSendUpdateEventPending) {
    pState(State::Initializing);
    VDebug::Log("Checking for updates", Mask::UpdateManager, Priority::Low);
    VDebug::Log("UpdateManager:: Getting version list hash", Mask::UpdateManager);
    if (mSigGetVersionListHash)
      mSigGetVersionListHash->Dispatch({this, &UpdateManager::OnVersionHashSet, "UpdateManager::OnVersionHashSet"});
    return;
  }
  // Inside a member the bare name UpdateManager means the class, so the namespace is spelled from
  // the root.
  VDebug::Log(std::string("UpdateManager:: Not updating ") + ::VantrelGames::UpdateManager::ToString(mState) + ", " +
                  (mSendUpdateEventPending ? "True" : "False"),
              Mask::UpdateManager, Priority::Low);
}

void UpdateManager::OnVersionHashSet(bool success) {
  VDebug::Log(std::string("UpdateManager::OnVersionHashSet ") + (success ? "True" : "False"), Mask::UpdateManager);
  // The state stays Initializing here. That does not block a later CheckForUpdates, which turns
  // away only Downloading and a pending event.
  if (!success) return;
  VDebug::Log("UpdateManager::LoadVersionList Loading VersionList", Mask::UpdateManager);
  // The list may arrive after this component is destroyed. The handle then yields null and the
  // result is dropped, where a captured this would dangle.
  engine::Handle<UpdateManager> self(this);
  AssetLoading::AsyncLoader::LoadVersionList(
      [self](std::optional<std::map<std::string, AssetLoading::AssetData>> list) {
        if (UpdateManager* manager = self.Get()) manager->OnVersionListLoaded(std::move(list));
      },
      false);
}

void UpdateManager::OnVersionListLoaded(std::optional<std::map<std::string, AssetLoading::AssetData>> list) {
  if (list) {
    VDebug::Log("UpdateManager::OnVersionListLoaded Loaded VersionList", Mask::UpdateManager);
    ResourceManager::SetAssetVersions(std::move(*list));
  } else {
    VDebug::LogError("Error! Failed to load version list, nothing will be updated.", Mask::UpdateManager,
                     Priority::High);
  }
  pState(State::Initialized);
}

// Also true when no update is available for the name, so false means there is something to
// download: a newer version that is not yet in the cache.
bool UpdateManager::IsCached(const std::string& name) {
  const ResourceType type = ResourceManager::GetResourceType(name);
  if (!ResourceManager::IsUpdateAvailable(name, type)) return true;
  return ResourceManager::IsCached(name, type);
}

void UpdateManager::AddToList(const std::string& name) {
  if (!mUpdatedAssetList) mUpdatedAssetList.emplace();
  // The same name can be found in both the shipped and the cached assets; it is queued once, at
  // its first position.
  if (std::find(mUpdatedAssetList->begin(), mUpdatedAssetList->end(), name) == mUpdatedAssetList->end())
    mUpdatedAssetList->push_back(name);
}

// True only while the name is waiting in the queue. OnBundleLoaded erases it when its download
// ends, and Done clears the rest, so a finished asset gives false.
bool UpdateManager::IsAssetUpdated(const std::string& name) const {
  return mUpdatedAssetList &&
         std::find(mUpdatedAssetList->begin(), mUpdatedAssetList->end(), name) != mUpdatedAssetList->end();
}

void UpdateManager::CheckUpdates() {
  const std::optional<std::string> manifestFolder = PlatformUtilities::GetAssetFolderPath();
  if (const auto& shipped = ResourceManager::pShippedAssets()) {
    for (const auto& [name, hash] : *shipped) {
      if (hash == "NA" || (manifestFolder && name == *manifestFolder) || IsCached(name)) continue;
      VDebug::Log("Update avaialble for shipped asset : " + name, Mask::UpdateManager, Priority::Low);
      AddToList(name);
    }
  }
  const std::map<std::string, std::string> cache = ResourceManager::pCache();
  for (const auto& [name, hash] : cache) {
    if (ResourceManager::IsCached(name, ResourceManager::GetResourceType(name))) continue;
    VDebug::Log("Update avaialble for cached asset : " + name, Mask::UpdateManager);
    AddToList(name);
  }
  if (!mUpdatedAssetList || mUpdatedAssetList->empty()) {
    VDebug::Log(std::string(::VantrelGames::UpdateManager::ToString(mState)) + " : No updates available", Mask::None, Priority::Low);
    pState(State::Done);
    return;
  }
  VDebug::Log(std::string(::VantrelGames::UpdateManager::ToString(mState)) + " : updating " + std::to_string(mUpdatedAssetList->size()) +
                  " assets.",
              Mask::None, Priority::Low);
  // Set before the first request because OnBundleLoaded moves to Done only from Downloading.
  pState(State::Downloading);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

  // The names were collected as listed, but bundles are downloaded under their variant name. Two
  // names that resolve to the same variant become one entry, so it is not fetched twice.
  std::vector<std::string> resolved;
  for (const std::string& name : *mUpdatedAssetList) {
    std::string entry = ResourceManager::GetResourceType(name) == ResourceType::ContentBundle
                            ? ResourceManager::ResolveVariantName(name)
                            : name;
    if (std::find(resolved.begin(), resolved.end(), entry) == resolved.end()) resolved.push_back(std::move(entry));
  }
  // Asked again because the earlier answer was for the unresolved name; the variant itself may
  // already be cached.
  std::erase_if(resolved, [](const std::string& name) { return IsCached(name); });
  *mUpdatedAssetList = std::move(resolved);
  if (mUpdatedAssetList->empty()) {
    pState(State::Done);
    VDebug::Log("Either all Assets are already updates or no updates are available", Mask::UpdateManager);
    return;
  }
  VDebug::Log("Update available for " + std::to_string(mUpdatedAssetList->size()) + " assets.", Mask::UpdateManager);
  mAnnouncedAssets.clear();
  Prefetch(mUpdatedAssetList->front());
}

void UpdateManager::Prefetch(const std::string& name) {
  VDebug::Log("Updating : " + name + ", " + std::to_string(engine::Time::frameCount()), Mask::UpdateManager,
              Priority::Low);
  ResourceManager::Load(name, {this, &UpdateManager::OnBundleLoaded, "UpdateManager::OnBundleLoaded"},
                        ResourceManager::GetResourceType(name), name, true, false, false);
  ResourceManager::MarkImmortal(name);
}

void UpdateManager::OnBundleLoaded(ResourceEvent event, std::string path, ContentObjectPtr object, std::any userData) {
  // Progress reports leave the queue alone; any other event ends this entry.
  if (event == ResourceEvent::PROGRESS) return;
  const std::string* named = std::any_cast<std::string>(&userData);
  // This must equal the queue entry. With any other spelling the erase below would remove nothing,
  // and the same front entry would be requested again.
  const std::string name = named ? *named : path;
  if (event == ResourceEvent::ERROR) {
    VDebug::LogError("Failed to load : " + path, Mask::Prefetching, Priority::High);
  } else {
    VDebug::Log("UpdateManager::OnBundleLoaded : " + path, Mask::UpdateManager);
    ResourceManager::Unload(path, false, true, true);
    if (ResourceManager::IsTextAsset(path)) {
      // The shared pointer passed in keeps the object alive after the Unload above. The text is
      // stored before its hash, so the cache does not list a version whose text has not been
      // written.
      if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(object)) {
        engine::Prefs::SetString(name, text->text);
        if (auto hash = ResourceManager::GetVersionAssetHash(name)) ResourceManager::AddToCache(name, *hash);
      }
    }
    if (std::find(mAnnouncedAssets.begin(), mAnnouncedAssets.end(), name) == mAnnouncedAssets.end())
      mAnnouncedAssets.push_back(name);
  }
  // A failed entry leaves the queue as well, so one error does not stop the run. With a and b
  // queued and a failing, b is still fetched and the event names only b.
  if (mUpdatedAssetList) std::erase(*mUpdatedAssetList, name);
  if (mUpdatedAssetList && !mUpdatedAssetList->empty()) {
    Prefetch(mUpdatedAssetList->front());
    return;
  }
  // Sent while the state is still Downloading, so a listener that answers with CheckForUpdates
  // cannot start a second run in the middle of this one.
  SendUpdateEvent();
  // A check made offline may have set Done already.
  if (mState == State::Downloading) pState(State::Done);
}

void UpdateManager::SendUpdateEvent() {
  const std::string& scene = ResourceManager::pCurrentScene();
  for (const std::string& ignored : _NotifyIgnoreScenes) {
    // Case is ignored, so an entry "lobby" also holds the event back in "Lobby". The names stay in
    // mAnnouncedAssets meanwhile.
    if (!AsciiText::EqualsIgnoreCase(scene, ignored)) continue;
    VDebug::Log("Update event pending, Will try to send on next level load.", Mask::UpdateManager);
    mSendUpdateEventPending = true;
    return;
  }
  // Taken into a local so that a run started by a listener cannot change the list being
  // dispatched. The clear is needed because a moved-from vector has no guaranteed content.
  std::vector<std::string> updated = std::move(mAnnouncedAssets);
  mAnnouncedAssets.clear();
  for (const std::string& name : updated) ResourceManager::Unload(name, true, false, true);
  if (mSigAssetUpdated) mSigAssetUpdated->Dispatch(updated);
}

void UpdateManager::OnSceneLoadedEvent(std::string) {
  if (mState == State::Pause) pState(State::Resume);
  if (!mSendUpdateEventPending) return;
  // Reset before sending, because SendUpdateEvent sets it again when the new scene is ignored too;
  // resetting afterwards would lose the event.
  mSendUpdateEventPending = false;
  VDebug::Log("Update event was pending, sending now.", Mask::UpdateManager);
  SendUpdateEvent();
}

void UpdateManager::OnInternetStatusChanged(ConnectivityMonitor::Status status) {
  VDebug::Log(std::string("Internet state changed to ") + VantrelGames::ToString(status), Mask::UpdateManager,
              Priority::Low);
  if (status == ConnectivityMonitor::Status::Online) CheckForUpdates();
}

void UpdateManager::pState(State state) {
  // Setting the current state again does nothing: no event is raised and CheckUpdates does not run
  // a second time.
  if (state == mState) return;
  mPreviousState = mState;
  mState = state;
  switch (state) {
    case State::Initialized:
      VDebug::Log("Initialization complete", Mask::UpdateManager, Priority::Low);
      // CheckUpdates calls pState itself, so this call nests, and mState has to be assigned before
      // the switch.
      CheckUpdates();
      break;
    case State::Downloading:
      VDebug::Log("Downloading updates", Mask::UpdateManager, Priority::Low);
      break;
    case State::Done:
      VDebug::Log("Done downloading", Mask::UpdateManager, Priority::Low);
      if (mUpdatedAssetList) mUpdatedAssetList->clear();
      break;
    case State::Pause:
      VDebug::Log("Updating Paused", Mask::UpdateManager, Priority::Low);
      break;
    case State::Resume:
      VDebug::Log("Updating Resumed", Mask::UpdateManager, Priority::Low);
      if (!mUpdatedAssetList || mUpdatedAssetList->empty())
        pState(State::Done);
      else
        mState = mPreviousState;
      break;
    case State::None:
    case State::Initializing:
    case State::Waiting:
      break;
  }
  // Passes the state as it is now, not the argument. When Initialized finds nothing to update, the
  // nested call raises Done first and this line then raises Done again, so listeners do not see
  // Initialized.
  OnStateChanged.Raise(mState);
}

}  // namespace VantrelGames::UpdateManager
