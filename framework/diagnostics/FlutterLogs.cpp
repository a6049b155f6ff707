/*
 * Turns each accepted log record into one JSON message and dispatches it to the host app. OnCreate
 * removes the component when there is no signal to dispatch on, which is why PostLog uses the
 * signal without a test. AddToQueue stamps the record with the time and calls PostLog directly, so
 * a record is built, sent and finished within the call that reported it.
 */
#include "framework/diagnostics/FlutterLogs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace VantrelGames::RemoteLogging {
namespace {
constexpr const char* kFixedKeys[] = {"Build", "Version", "Platform", "NetWorkType", "DeviceModel", "DeviceOS",
                                      "Type",  "Message", "Time",     "ProcessorCount", "StackTrace"};
}  // namespace

void FlutterLogs::OnCreate() {
  RemoteLoggingBase::OnCreate();
  if (!IsRunning()) return;
  if (!mSigSendLogToFlutter) {
    OwnLog(engine::LogKind::Error, "FlutterLogs: created without SigSendLogToFlutter; no lines reach the host");
    RemoveSelf();
  }
}

void FlutterLogs::AddToQueue(std::string logString, std::string stackTrace, int32_t logType) {
  PostLog(LogData{std::move(logString), std::move(stackTrace), Now(), logType});
}

void FlutterLogs::PostLog(const LogData& record) {
  if (mMeta) {
    for (const auto& entry : *mMeta) {
      const std::string& key = entry.first;
      if (std::find(std::begin(kFixedKeys), std::end(kFixedKeys), key) == std::end(kFixedKeys)) continue;
      OwnLog(engine::LogKind::Warning, "FlutterLogs: the meta key \"" + key + "\" repeats a fixed key; the record is not sent");
      return;
    }
  }
  // The pair list is a member filled anew for each record, so it must be emptied first or the last
  // record's pairs would go out again.
  mFlutterLogData.clear();
  AddCommonData(mFlutterLogData);
  mFlutterLogData.emplace_back("Type", TypeName(record.logType));
  mFlutterLogData.emplace_back("Message", record.logString);
  mFlutterLogData.emplace_back("Time", record.time);
  mFlutterLogData.emplace_back("ProcessorCount", record.time);
  if (_ShowStackTrace) mFlutterLogData.emplace_back("StackTrace", record.stackTrace);
  if (mMeta)
    for (const auto& [key, value] : *mMeta) mFlutterLogData.emplace_back(key, value);
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  // Assigning to an existing key replaces its value in place, so a meta key "Time" would overwrite
  // the record's own time; the check at the top rules that out.
  for (const auto& [key, value] : mFlutterLogData) data[key] = value;
  OwnLines own(*this);
  // The replace handler turns invalid UTF-8 in a message into the replacement character, where the
  // default handler would throw.
  mSigSendLogToFlutter->Dispatch(FlutterWidget::FlutterMessage(_MessageType, data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace VantrelGames::RemoteLogging
