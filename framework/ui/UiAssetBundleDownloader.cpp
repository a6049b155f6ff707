/*
 * Loads a set of bundles in one run and reports progress until each has succeeded or failed.
 * StartDownloading resets the counters and issues the loads, OnLoaded records each answer, and
 * Refresh redraws the bar and detects the end of the run. Done then hides the widget and calls
 * back, after a delay if the timer signal is there.
 */
#include "framework/ui/UiAssetBundleDownloader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ContentObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/services/Utilities.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

void UiAssetBundleDownloader::StartDownloading(const std::vector<std::string>& names, Callback callback) {
  if (engine::GameObject* arrow = _Arrow.Get()) arrow->SetActive(false);
  if (engine::GameObject* tick = _TickMark.Get()) tick->SetActive(false);
  // Distinct bundle paths, in the order first named.
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::string path = ResourceManager::ResolveVariantName(name);
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
  }
  std::vector<std::string> distinctNames = names;
  // Sorted first because std::unique removes only adjacent duplicates.
  std::sort(distinctNames.begin(), distinctNames.end());
  distinctNames.erase(std::unique(distinctNames.begin(), distinctNames.end()), distinctNames.end());
  mTotalSizeToDownload = Utilities::FormatBytes(int64_t(ResourceManager::GetBundlesSize(&distinctNames)));
  gameObject()->SetActive(true);
  // Raised before the loads, which carry the number along, so late answers of the previous run no
  // longer match.
  ++mRun;
  mDownloadedCount = mFailedCount = 0;
  mDownloadStatus.clear();
  mCallback = std::move(callback);
  mTotalCount = int32_t(paths.size());
  if (UiProgressBar* bar = _ProgressBar.Get()) bar->SetProgress(0.0f);
  // Every path is entered before the first load, since OnLoaded drops paths it does not find here
  // and an answer may arrive during the Load call.
  for (const std::string& path : paths) mDownloadStatus[path] = 0;
  for (const std::string& path : paths)
    ResourceManager::Load(path,
                          AssetLoading::ResourceCallback(this, &UiAssetBundleDownloader::OnLoaded,
                                                         "UiAssetBundleDownloader::OnLoaded"),
                          ResourceManager::GetResourceType(path), std::any(mRun), true);
  // With no paths no answer will ever come, so the run is ended here: 0 + 0 is not below 0, and
  // the bar shows full.
  if (paths.empty()) Refresh();
}

void UiAssetBundleDownloader::OnLoaded(ResourceEvent event, const std::string& path,
                                       const AssetLoading::ContentObjectPtr& object, const std::any& userData) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing.
  const auto* run = std::any_cast<uint64_t>(&userData);
  if (!run || *run != mRun || !mDownloadStatus.contains(path)) return;
  if (event == ResourceEvent::PROGRESS) {
    if (auto progress = std::dynamic_pointer_cast<AssetLoading::ProgressInfo>(object)) mDownloadStatus[path] = progress->bytes;
    Refresh();
    return;
  }
  if (event == ResourceEvent::COMPLETE) {
    ++mDownloadedCount;
    mDownloadStatus[path] = ResourceManager::GetBundleSize(path);
    if (ResourceManager::IsTextAsset(path)) {
      if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(object)) engine::Prefs::SetString(path, text->text);
      ResourceManager::AddToCache(path, ResourceManager::GetVersionAssetHash(path).value_or(""));
    }
    // Comes last, after the text has been stored and the cache entry made.
    if (_UnloadBundles) ResourceManager::Unload(path, true, true, true);
  } else {
    // Any event other than progress or completion counts as a failure.
    ++mFailedCount;
  }
  if (VDebug::CanLog(Mask::Game))
    engine::Log::Info(fmt::format("Download Progress : {0}/{1}", mDownloadedCount, mTotalCount));
  Refresh();
}

// Failures end the run but do not fill the bar: 3 loaded and 1 failed of 4 leave it at 0.75, while
// 3 + 1 reaches the total and finishes.
void UiAssetBundleDownloader::Refresh() {
  uint64_t bytes = 0;
  for (const auto& [path, count] : mDownloadStatus) bytes += count;
  if (UiProgressBar* bar = _ProgressBar.Get()) {
    bar->SetProgress(mTotalCount > 0 ? float(mDownloadedCount) / float(mTotalCount) : 1.0f);
    bar->SetText(Utilities::FormatBytes(int64_t(bytes)) + "/" + mTotalSizeToDownload);
  }
  if (mDownloadedCount + mFailedCount < mTotalCount) return;
  if (engine::GameObject* tick = _TickMark.Get()) tick->SetActive(true);
  if (engine::GameObject* arrow = _Arrow.Get()) arrow->SetActive(false);
  if (mSigTimerRegister)
    mSigTimerRegister->Dispatch(Timer::TimerHandler(this, &UiAssetBundleDownloader::Done, "Done"), _HideDelay);
  else
    Done(0);
}

void UiAssetBundleDownloader::Done(float) {
  if (engine::GameObject* tick = _TickMark.Get()) tick->SetActive(false);
  gameObject()->SetActive(false);
  // Moved to a local first, so a callback that starts a new run can set mCallback without
  // replacing the delegate being executed.
  Callback callback = std::move(mCallback);
  if (callback) callback(mDownloadedCount, mFailedCount);
}

}  // namespace VantrelGames
