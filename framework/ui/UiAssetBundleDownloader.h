#pragma once
// A progress widget that downloads a list of content bundles: the bar shows how many have arrived
// of how many, its text the bytes so far of the total the version list gives. Each distinct
// bundle path counts once per run (a name repeated, or two names for one path, are one bundle),
// so the run always completes; a path already fetched by an earlier run is fetched again. A
// progress report sets its bundle's byte count (reports carry the bytes so far), completion sets
// it to the bundle's full size, so the shown total never overshoots. Text files are stored under
// their path in the settings store and recorded in the content cache with their version hash;
// bundles are unloaded once fetched unless told otherwise. When every bundle has arrived or failed
// the tick shows for `_HideDelay` seconds, then the widget hides and the callback gets the counts
// (downloaded, failed). Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiProgressBar.h"

namespace VantrelGames {

class UiAssetBundleDownloader : public BaseBehaviour {
public:
  using Callback = engine::Delegate<void(int32_t downloaded, int32_t failed)>;

  engine::Handle<UiProgressBar> _ProgressBar;
  engine::Handle<engine::GameObject> _TickMark;  // optional
  engine::Handle<engine::GameObject> _Arrow;     // optional
  float _HideDelay = 2;
  bool _UnloadBundles = true;

  int32_t mTotalCount = 0;
  int32_t mDownloadedCount = 0;
  int32_t mFailedCount = 0;
  // Bytes per resolved bundle path, for the current run.
  std::map<std::string, uint64_t> mDownloadStatus;
  std::string mTotalSizeToDownload;
  IOC::InjectSignal<Timer::SigTimerRegister> mSigTimerRegister{this};

  void StartDownloading(const std::vector<std::string>& names, Callback callback);

private:
  void OnLoaded(AssetLoading::ResourceEvent event, const std::string& path, const AssetLoading::ContentObjectPtr& object,
                const std::any& userData);
  void Refresh();
  void Done(float elapsed);

  Callback mCallback;
  uint64_t mRun = 0;  // answers of an earlier run are not counted in this one
};

}  // namespace VantrelGames
