#pragma once
// The first log collector's back end: each record is posted as a URL-encoded form to `_URL` (the
// product setting "_LogglyURL", which carries the collector's token and tag; the environment's name
// is appended after "-"), one at a time in queue order. Form: the common pairs, Type, Message, Time,
// ProcessorCount (the time again), StackTrace (with `_ShowStackTrace`), then the meta pairs.
//
// After a post: success sends the next record. A refusal (4xx other than 408 and 429) drops the
// record with one line. Any other failure posts it again after a back-off that doubles from
// kFirstRetrySeconds to kMaxRetrySeconds and resets on success. When the internet goes while a post
// runs, the post is abandoned and the queue waits for the connectivity monitor to report Online;
// while the monitor is forced down it looks again once a second, never in a loop.
//
// The address is never logged beyond its scheme and host ("Loggly URL : https://host"). Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/diagnostics/RemoteLoggingBase.h"
#include "framework/services/ConnectivityMonitor.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames::RemoteLogging {

class Loggly : public RemoteLoggingBase {
public:
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 60.0f;
  static constexpr float kNetworkLookSeconds = 1.0f;
  static constexpr int kPostTimeoutSeconds = 30;

  std::string _URL;

  // The back-off before the next retry; 0 after a success.
  float RetryDelay() const { return mRetryDelay; }
  bool IsWaitingForNetwork() const { return mWaitingForNetwork; }
  // The outcome of the last post.
  bool LastSucceeded() const { return mSuccess; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

protected:
  void PostLog(const LogData& record) override;

private:
  enum class Outcome { Success, Failed, Refused, Offline };

  engine::Task PostTask(LogData record);
  engine::Task RetryAfter(float seconds);
  void PostNextLog(Outcome outcome);
  void WaitForNetwork();
  void OnNetworkStatusChanged(ConnectivityMonitor::Status status);
  void ResumeAfterNetwork();
  void StopWaitingForNetwork();

  std::map<int32_t, std::string> mLogLevels;
  bool mSuccess = false;
  float mRetryDelay = 0.0f;
  bool mWaitingForNetwork = false;
  double mNextNetworkLook = 0.0;
  std::shared_ptr<engine::HttpRequest> mRequest;
};

}  // namespace VantrelGames::RemoteLogging
