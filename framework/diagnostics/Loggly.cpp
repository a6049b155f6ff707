/*
 * Posts log records to a collector one at a time and decides from each outcome what happens to the
 * record at the head of the queue. PostTask sends a record and sorts the result into an Outcome;
 * PostNextLog then moves on, posts the head again, backs off or waits for the network. Waiting
 * ends through the monitor's listener or the look in OnUpdate, and both lead to
 * ResumeAfterNetwork.
 */
#include "framework/diagnostics/Loggly.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "framework/core/TextForm.h"
#include "framework/diagnostics/ServiceAddress.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"

namespace VantrelGames::RemoteLogging {

void Loggly::OnCreate() {
  RemoteLoggingBase::OnCreate();
  if (!IsRunning()) return;
  if (_URL.empty())
    _URL = ProductSettings::Key(&ProductSettings::_LogglyURL, "_LogglyURL", "no lines are sent to the log collector");
  _URL += "-" + TextForm::EnumName(PlatformUtilities::GetEnvironment());
  OwnLog(engine::LogKind::Log, "Loggly URL : " + ServiceAddress::Loggable(_URL));
  if (!ServiceAddress::Check(_URL, "Loggly")) RemoveSelf();
}

void Loggly::OnDestroy() {
  StopWaitingForNetwork();
  if (mRequest) mRequest->Abort();
  mRequest.reset();
  RemoteLoggingBase::OnDestroy();
}

void Loggly::OnUpdate() {
  RemoteLoggingBase::OnUpdate();
  // A monitor forced down reports no change when the force is lifted: look once a second.
  if (!mWaitingForNetwork || engine::Time::realtimeSinceStartup() < mNextNetworkLook) return;
  mNextNetworkLook = engine::Time::realtimeSinceStartup() + kNetworkLookSeconds;
  if (ConnectivityMonitor::pIsInternetAvailable()) ResumeAfterNetwork();
}

void Loggly::PostLog(const LogData& record) { StartTask(PostTask(record)); }

// The record is taken by value because the coroutine runs over many frames and needs its own copy.
engine::Task Loggly::PostTask(LogData record) {
  if (!mLogLevels.contains(record.logType)) mLogLevels.emplace(record.logType, TypeName(record.logType));
  FormPairs form;
  AddCommonData(form);
  form.emplace_back("Type", mLogLevels[record.logType]);
  form.emplace_back("Message", record.logString);
  form.emplace_back("Time", record.time);
  form.emplace_back("ProcessorCount", record.time);
  if (_ShowStackTrace) form.emplace_back("StackTrace", record.stackTrace);
  if (mMeta)
    for (const auto& [key, value] : *mMeta) form.emplace_back(key, value);

  {
    OwnLines own(*this);
    mRequest = engine::HttpRequest::Create(engine::HttpMethod::Post, _URL);
    mRequest->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    mRequest->SetBody(EncodeForm(form));
    mRequest->SetTimeout(kPostTimeoutSeconds);
    mRequest->SetFollowRedirects(false);
    Client().Send(mRequest);
  }
  bool offline = false;
  // Looks at the request once per frame instead of waiting for it to finish, so a lost connection
  // is noticed without waiting for the timeout.
  while (!mRequest->isDone()) {
    if (!ConnectivityMonitor::pIsInternetAvailable()) {
      offline = true;
      mRequest->Abort();
      break;
    }
    co_await engine::NextFrame();
  }
  Outcome outcome = Outcome::Failed;
  if (offline) {
    outcome = Outcome::Offline;
  } else if (mRequest->result() == engine::HttpResult::Success) {
    outcome = Outcome::Success;
  } else {
    const long code = mRequest->responseCode();
    // A 404 is refused, since sending the same record again would hardly help. 408, 429, a 503 or
    // a post with no response code stay Failed and are retried.
    if (code >= 400 && code < 500 && code != 408 && code != 429) outcome = Outcome::Refused;
  }
  // The code is read before the request is released because the warning below still needs it.
  const long code = mRequest->responseCode();
  mRequest.reset();
  if (outcome == Outcome::Refused)
    OwnLog(engine::LogKind::Warning,
           "Loggly: the collector refused a record (" + std::to_string(code) + "); it is dropped");
  PostNextLog(outcome);
}

void Loggly::PostNextLog(Outcome outcome) {
  if (mLogData.empty()) {
    EndPost();
    return;
  }
  mSuccess = outcome == Outcome::Success;
  if (!ConnectivityMonitor::pIsInternetAvailable()) {
    // Whatever the outcome, the head waits: a record sent just before the loss goes again.
    EndPost();
    WaitForNetwork();
    return;
  }
  switch (outcome) {
    case Outcome::Success:
    case Outcome::Refused:
      mRetryDelay = 0.0f;
      OnPostDone(true);
      return;
    case Outcome::Offline:
      // Reached only when the connection is back by now; the abandoned record goes again at once,
      // with no back-off.
      EndPost();
      PostHead();
      return;
    case Outcome::Failed:
      // Successive failures wait 1, 2, 4, 8, 16 and 32 seconds, then 60, as 64 is cut to the
      // maximum.
      mRetryDelay = mRetryDelay <= 0.0f ? kFirstRetrySeconds : std::min(mRetryDelay * 2.0f, kMaxRetrySeconds);
      EndPost();
      StartTask(RetryAfter(mRetryDelay));
      return;
  }
}

engine::Task Loggly::RetryAfter(float seconds) {
  co_await engine::WaitSecondsRealtime(seconds);
  PostHead();
}

void Loggly::WaitForNetwork() {
  if (mWaitingForNetwork) return;
  // Set before the listener is added: the monitor's immediate call would otherwise be ignored by
  // OnNetworkStatusChanged, which does nothing while this flag is false.
  mWaitingForNetwork = true;
  mNextNetworkLook = engine::Time::realtimeSinceStartup() + kNetworkLookSeconds;
  // The monitor calls a new listener at once with its status.
  ConnectivityMonitor::AddListener({this, &Loggly::OnNetworkStatusChanged, "OnNetworkStatusChanged"});
}

void Loggly::OnNetworkStatusChanged(ConnectivityMonitor::Status status) {
  if (status != ConnectivityMonitor::Status::Online || !mWaitingForNetwork) return;
  // Online while forced down: keep waiting; OnUpdate looks again.
  if (!ConnectivityMonitor::pIsInternetAvailable()) return;
  ResumeAfterNetwork();
}

void Loggly::ResumeAfterNetwork() {
  // Waiting ends before the post starts, so if the connection drops again WaitForNetwork can
  // register anew instead of returning early.
  StopWaitingForNetwork();
  PostHead();
}

void Loggly::StopWaitingForNetwork() {
  // Makes the call harmless when nothing is waited for, as in OnDestroy, which calls it
  // unconditionally.
  if (!mWaitingForNetwork) return;
  mWaitingForNetwork = false;
  ConnectivityMonitor::RemoveListener({this, &Loggly::OnNetworkStatusChanged, "OnNetworkStatusChanged"});
}

}  // namespace VantrelGames::RemoteLogging
