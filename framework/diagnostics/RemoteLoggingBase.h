#pragma once
// Remote logging: ships the engine's log lines, filtered and without repeats, to a log collector.
// `RemoteLoggingBase` listens to every line of the engine log (on the main thread), filters it by
// kind and by the logging gate's threshold, redacts it (WebLogRedaction, the one redaction step:
// message, stack and meta values), drops repeats and queues the rest; the back ends (`Loggly`,
// `LogDNA`, `FlutterLogs`) send what is queued.
//
// Bounds, so that a flood of lines never grows memory or stalls a frame:
//   - the queue holds at most kMaxQueue records; beyond that the oldest waiting one goes, and the
//     number dropped is reported in one line at the end of the period;
//   - repeats are found among the digests of the kMaxDigests most recent lines (a hashed set);
//   - at most kMaxPostsPerPeriod posts start in one period of kPeriodSeconds (`mCount`); the rest
//     wait for the next period;
//   - a back end's own lines, and lines written while it sends, are never queued.
// Posting is frame-stepped on the engine's polled HTTP client, one post in flight.
//
// A run-wide component of the first scene: it becomes `Instance` (the last one created) and lives
// across scene loads; with `_EnableLog` off it removes its own object when created. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/InsertionOrderedMap.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/RecentDigests.h"
#include "framework/ioc/ComponentBases.h"

namespace engine {
class HttpClient;
}

namespace VantrelGames::RemoteLogging {

// One queued line.
struct LogData {
  std::string logString;
  std::string stackTrace;
  std::string time;  // local time when it was queued, "dd:MM:yy HH:mm:ss.fff"
  int32_t logType = 0;  // the engine's numbering: Error 0, Assert 1, Warning 2, Log 3, Exception 4
};

struct LoggingConfig {
  bool enable = true;
  bool showLog = true;
  bool showWarning = true;
  bool showError = true;
  bool showStackTrace = true;
  bool skipDuplicates = true;
};

using MetaMap = InsertionOrderedMap<std::string, std::string>;
// Name and value pairs in the order they are sent; a name may repeat.
using FormPairs = std::vector<std::pair<std::string, std::string>>;

class RemoteLoggingBase : public BaseBehaviour {
public:
  static constexpr size_t kMaxQueue = 1000;
  static constexpr size_t kMaxDigests = 1000;
  static constexpr int32_t kMaxPostsPerPeriod = 60;
  static constexpr float kPeriodSeconds = 60.0f;

  // Set on the component.
  bool _EnableLog = true;
  bool _ShowLog = false;
  bool _ShowWarning = true;
  bool _ShowError = true;
  bool _ShowStackTrace = true;
  bool _SkipDuplicates = true;

  static RemoteLoggingBase* Instance() { return sInstance.Get(); }
  // Puts the back end the product settings name ("_RemoteLogger": "Loggly", "LogDNA" or
  // "FlutterLogs"; empty: none) on a new object. Returns it, or null.
  static RemoteLoggingBase* AddConfigured();

  // The HTTP client the back ends post through; null: the engine's default one (tests give their own).
  static void SetHttpClient(engine::HttpClient* client) { sClient = client; }
  static engine::HttpClient& Client();

  // `data` as a plain line through the filter of the registered back end. `mask` is not consulted.
  static void Log(std::string_view data, Mask mask = Mask::None);
  // The registered back end's meta pairs, sent after every record's own pairs (values redacted).
  static void AddMeta(const std::string& key, const std::string& value);
  static void RemoveMeta(const std::string& key);
  // Replaces the whole meta map.
  virtual void AddMeta(MetaMap meta);
  // Copies the switches of a given config; null is ignored.
  void ApplyConfig(const LoggingConfig* config);

  // The six pairs every record starts with: Build, Version, Platform, NetWorkType, DeviceModel, DeviceOS.
  static void AddCommonData(FormPairs& form);
  // The pairs as a URL-encoded form body ("a=1&b=2").
  static std::string EncodeForm(const FormPairs& form);
  // The name of a log kind: "Error", "Assert", "Warning", "Log" or "Exception".
  static std::string TypeName(int32_t logType);
  // The local time as "dd:MM:yy HH:mm:ss.fff".
  static std::string Now();

  // For the diagnostics view and tests.
  size_t QueueLength() const { return mLogData.size(); }
  int32_t PostsThisPeriod() const { return mCount; }
  size_t KeptDigests() const { return mSentMessageHash.size(); }
  const std::optional<MetaMap>& Meta() const { return mMeta; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // The engine log's line (main thread).
  void OnLogMessage(const std::string& logString, const std::string& stackTrace, engine::LogKind logType);

protected:
  virtual void AddToQueue(std::string logString, std::string stackTrace, int32_t logType);
  // Sends one record; the back end calls OnPostDone when it is over. Empty here.
  virtual void PostLog(const LogData& /*record*/) {}
  virtual void OnTimerElapsed();
  virtual bool IsDuplicate(const std::string& logString, const std::string& stackTrace);

  // Starts the post of the head unless one is in flight or the period's posts are used up.
  void PostHead();
  // The head's post is over: it leaves the queue when `removeHead`, and the next one starts.
  void OnPostDone(bool removeHead);
  // The head's post is over and the head stays, to be posted again by a later PostHead.
  void EndPost() { mInFlight = false; }
  // Writes a line of the back end's own: never queued.
  void OwnLog(engine::LogKind kind, const std::string& text);
  // Lines written while the returned guard lives are not queued (a send and what it logs).
  struct OwnLines {
    explicit OwnLines(RemoteLoggingBase& owner) : mOwner(owner) { ++mOwner.mOwnLines; }
    ~OwnLines() { --mOwner.mOwnLines; }
    OwnLines(const OwnLines&) = delete;
    OwnLines& operator=(const OwnLines&) = delete;
    RemoteLoggingBase& mOwner;
  };
  // Stops listening and removes the component's object (a back end that cannot send).
  void RemoveSelf();
  // Whether the creation step kept the component (false once it removed itself).
  bool IsRunning() const { return mRunning; }

  std::optional<MetaMap> mMeta;
  RecentDigests mSentMessageHash{kMaxDigests};
  std::deque<LogData> mLogData;
  float mTimer = kPeriodSeconds;
  int32_t mCount = 0;

private:
  void StopListening();

  static inline engine::Handle<RemoteLoggingBase> sInstance;
  static inline engine::HttpClient* sClient = nullptr;
  uint64_t mListenerId = 0;
  int32_t mOwnLines = 0;
  bool mRunning = false;
  bool mInFlight = false;
  bool mHeldByLimit = false;
  size_t mDropped = 0;
};

}  // namespace VantrelGames::RemoteLogging
