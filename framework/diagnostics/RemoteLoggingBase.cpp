/*
 * Turns engine log lines into queued records and hands them one at a time to a back end's PostLog.
 * A line passes the switches, the redaction and the duplicate check in OnLogMessage, then
 * AddToQueue stores it and PostHead sends the front record. The back end reports through
 * OnPostDone, which starts the next post, so the queue drains as a chain. The timer in OnUpdate
 * renews the allowance of posts and restarts a chain that the limit had stopped. mInFlight, mCount
 * and mHeldByLimit together decide whether a post may start.
 */
#include "framework/diagnostics/RemoteLoggingBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/core/DateTime.h"
#include "framework/diagnostics/FlutterLogs.h"
#include "framework/diagnostics/LogDNA.h"
#include "framework/diagnostics/Loggly.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/web/WebLogRedaction.h"

namespace VantrelGames::RemoteLogging {

using WebServices::WebLogRedaction;

RemoteLoggingBase* RemoteLoggingBase::AddConfigured() {
  const ProductSettings* settings = ProductSettings::pInstance();
  const std::string kind = settings ? settings->_RemoteLogger : std::string();
  if (kind.empty()) return nullptr;
  engine::GameObject* go = engine::GameObject::Create("RemoteLogging");
  if (kind == "Loggly") return go->AddComponent<Loggly>();
  if (kind == "LogDNA") return go->AddComponent<LogDNA>();
  if (kind == "FlutterLogs") return go->AddComponent<FlutterLogs>();
  VDebug::LogError("RemoteLogging: \"" + kind + "\" names no log back end; nothing is sent", Mask::None,
                   Priority::High);
  // The object was created before the name was matched, so an unknown name has to remove it again.
  engine::Engine::Current().Destroy(go);
  return nullptr;
}

engine::HttpClient& RemoteLoggingBase::Client() { return sClient != nullptr ? *sClient : engine::HttpClient::Default(); }

void RemoteLoggingBase::Log(std::string_view data, Mask /*mask*/) {
  // The line goes straight to the back end and is not written to the engine log; without an
  // instance it is dropped.
  if (RemoteLoggingBase* instance = Instance()) instance->OnLogMessage(std::string(data), std::string(), engine::LogKind::Log);
}

namespace {
// A meta value as it may leave: the whole value under a secret's name, else its redacted text.
std::string RedactedMeta(const std::string& key, const std::string& value) {
  return WebLogRedaction::IsSecretName(key) ? std::string("***") : WebLogRedaction::Redact(value);
}
}  // namespace

void RemoteLoggingBase::AddMeta(const std::string& key, const std::string& value) {
  RemoteLoggingBase* instance = Instance();
  if (instance == nullptr) return;
  if (!instance->mMeta) instance->mMeta.emplace();
  instance->mMeta->Set(key, RedactedMeta(key, value));
}

void RemoteLoggingBase::RemoveMeta(const std::string& key) {
  RemoteLoggingBase* instance = Instance();
  if (instance == nullptr || !instance->mMeta) return;
  instance->mMeta->Remove(key);
}

void RemoteLoggingBase::AddMeta(MetaMap meta) {
  // Values are redacted before they are stored, so mMeta holds only what may be sent.
  for (auto& [key, value] : meta) value = RedactedMeta(key, value);
  mMeta = std::move(meta);
}

void RemoteLoggingBase::ApplyConfig(const LoggingConfig* config) {
  if (config == nullptr) return;
  _EnableLog = config->enable;
  _ShowLog = config->showLog;
  _ShowWarning = config->showWarning;
  _ShowError = config->showError;
  _ShowStackTrace = config->showStackTrace;
  _SkipDuplicates = config->skipDuplicates;
}

void RemoteLoggingBase::AddCommonData(FormPairs& form) {
  const ProductSettings* settings = ProductSettings::pInstance();
  const ProductSettings::ProductInfo* product = ProductSettings::GetCurrentProductInfo();
  form.emplace_back("Build", settings ? settings->_BuildNumber : std::string());
  form.emplace_back("Version", product ? product->Version : std::string());
  form.emplace_back("Platform", engine::Application::Platform());
  form.emplace_back("NetWorkType", engine::ToString(engine::Network::internetReachability()));
  form.emplace_back("DeviceModel", engine::DeviceInfo::deviceModel());
  form.emplace_back("DeviceOS", engine::DeviceInfo::operatingSystem());
}

std::string RemoteLoggingBase::EncodeForm(const FormPairs& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Each pair adds at least "=", so the body is empty only before the first pair, and no "&"
    // leads or trails.
    if (!body.empty()) body += '&';
    body += Utilities::GetEscapeURL(name);
    body += '=';
    body += Utilities::GetEscapeURL(value);
  }
  return body;
}

std::string RemoteLoggingBase::TypeName(int32_t logType) {
  // The range is checked before the cast: 4 gives "Exception", while 5 is outside the enumeration
  // and gives "5".
  if (logType >= 0 && logType <= 4) return engine::ToString(static_cast<engine::LogKind>(logType));
  return std::to_string(logType);
}

std::string RemoteLoggingBase::Now() { return DateTimeFormat::Format(DateTime::Now(), "dd:MM:yy HH:mm:ss.fff"); }

void RemoteLoggingBase::OnCreate() {
  BaseBehaviour::OnCreate();
  // Returning here leaves mRunning false and no listener registered, so a switched-off component
  // takes no lines while it waits to be destroyed.
  if (!_EnableLog) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mRunning = true;
  sInstance = this;
  gameObject()->DontDestroyOnLoad();
  mListenerId = engine::Log::AddMainThreadListener(
      [handle = engine::Handle<RemoteLoggingBase>(this)](const std::string& text, const std::string& stack,
                                                         engine::LogKind kind) {
        if (RemoteLoggingBase* self = handle.Get()) self->OnLogMessage(text, stack, kind);
      });
}

void RemoteLoggingBase::OnDestroy() {
  StopListening();
  mRunning = false;
  BaseBehaviour::OnDestroy();
}

void RemoteLoggingBase::RemoveSelf() {
  StopListening();
  mRunning = false;
  // A component created later may have taken over as the instance; that registration must stay.
  if (sInstance.Get() == this) sInstance = engine::Handle<RemoteLoggingBase>();
  engine::Engine::Current().Destroy(gameObject());
}

void RemoteLoggingBase::StopListening() {
  // Zero means no listener is registered. RemoveSelf and the OnDestroy that follows it both come
  // here, and the second call does nothing.
  if (mListenerId == 0) return;
  engine::Log::RemoveListener(mListenerId);
  mListenerId = 0;
}

void RemoteLoggingBase::OnUpdate() {
  mTimer -= engine::Time::deltaTime();
  if (mTimer <= 0) OnTimerElapsed();
}

void RemoteLoggingBase::OnTimerElapsed() {
  mTimer = kPeriodSeconds;
  // The count must be cleared before PostHead below, which would otherwise meet the limit again at
  // once.
  mCount = 0;
  if (mDropped > 0) {
    OwnLog(engine::LogKind::Warning, "RemoteLogging: " + std::to_string(mDropped) +
                                         " records were dropped because the queue was full");
    mDropped = 0;
  }
  if (mHeldByLimit) {
    // Cleared before the call because PostHead may set it again.
    mHeldByLimit = false;
    PostHead();
  }
}

void RemoteLoggingBase::OnLogMessage(const std::string& logString, const std::string& stackTrace,
                                     engine::LogKind logType) {
  // mOwnLines is above zero while the back end sends or writes its own line; queueing such a line
  // would make each post cause another.
  if (mOwnLines > 0 || !mRunning || !_EnableLog) return;
  const int32_t type = static_cast<int32_t>(logType);
  // With the threshold at Priority::Always the switches are skipped and every kind goes through.
  if (VDebug::LogPriority() != Priority::Always && type >= 0 && type <= 4) {
    bool show = false;
    switch (logType) {
      case engine::LogKind::Warning: show = _ShowWarning; break;
      case engine::LogKind::Log: show = _ShowLog; break;
      case engine::LogKind::Error:
      case engine::LogKind::Assert:
      case engine::LogKind::Exception: show = _ShowError; break;
    }
    if (!show) return;
  }
  // Redaction comes before the digest and the queue, so lines whose redacted text is equal count
  // as repeats.
  std::string message = WebLogRedaction::Redact(logString);
  std::string stack = WebLogRedaction::Redact(stackTrace);
  if (IsDuplicate(message, stack)) return;
  AddToQueue(std::move(message), std::move(stack), type);
}

bool RemoteLoggingBase::IsDuplicate(const std::string& logString, const std::string& stackTrace) {
  if (!_SkipDuplicates) return false;
  std::string joined;
  joined.reserve(logString.size() + stackTrace.size());
  joined.append(logString).append(stackTrace);
  // Add both tests and remembers the digest, so asking twice about one new line answers false,
  // then true.
  return !mSentMessageHash.Add(Utilities::MD5Hash(joined));
}

void RemoteLoggingBase::AddToQueue(std::string logString, std::string stackTrace, int32_t logType) {
  if (mLogData.size() >= kMaxQueue) {
    // The oldest waiting record goes; a head in flight stays until its post is over.
    mLogData.erase(mLogData.begin() + (mInFlight ? 1 : 0));
    ++mDropped;
  }
  mLogData.push_back(LogData{std::move(logString), std::move(stackTrace), Now(), logType});
  // Only a record entering an empty queue starts a post; later ones wait for OnPostDone or the
  // timer.
  if (mLogData.size() == 1) PostHead();
}

void RemoteLoggingBase::PostHead() {
  if (mLogData.empty() || mInFlight) return;
  if (mCount >= kMaxPostsPerPeriod) {
    // After 60 posts in a period the next attempt only sets this flag, and OnTimerElapsed resumes
    // from it.
    mHeldByLimit = true;
    return;
  }
  ++mCount;
  // Set before PostLog, so that a back end which finishes inside that call can clear it through
  // OnPostDone.
  mInFlight = true;
  OwnLines own(*this);
  PostLog(mLogData.front());
}

void RemoteLoggingBase::OnPostDone(bool removeHead) {
  // Must be cleared first, or PostHead would return at once. When the head is kept, PostHead sends
  // the same record again and counts it as another post.
  mInFlight = false;
  if (removeHead && !mLogData.empty()) mLogData.pop_front();
  PostHead();
}

void RemoteLoggingBase::OwnLog(engine::LogKind kind, const std::string& text) {
  OwnLines own(*this);
  engine::Log::Write(kind, text);
}

}  // namespace VantrelGames::RemoteLogging
