/*
 * Posts the collected device logs as a form and reports the outcome through a callback.
 * StartUpload checks the table and starts the Upload coroutine, which settles the address, joins
 * fresh logs to those left by failed attempts, sends them and reads the answer. Its exits go
 * through Finish, which calls back and destroys the object, so a component serves one upload. The
 * pending file is written before sending and deleted only after the server confirms, so a failed
 * attempt leaves its logs for the next.
 */
#include "framework/diagnostics/UploadDeviceLogs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/ServiceAddress.h"
#include "framework/files/FileUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebLogRedaction.h"

namespace VantrelGames {
namespace {
constexpr const char* kRequiredKeys[] = {"UserId", "Game", "FileName", "Version"};
constexpr int kUploadTimeoutSeconds = 120;

// The pairs are joined first and redacted as one text, so both log lines that show the table get
// it redacted.
std::string Printed(const TextTable& data) {
  std::string lines;
  for (const auto& [k, v] : data) lines += "\n" + k + ":" + v;
  return WebServices::WebLogRedaction::Redact(lines);
}

// What is pending from failed uploads followed by `fresh`, the newest kMaxPendingBytes of it; kept in
// the pending file before anything is sent.
std::vector<uint8_t> TakePending(const std::optional<std::vector<uint8_t>>& fresh) {
  std::vector<uint8_t> all;
  if (FileUtilities::FileExists(UploadDeviceLogs::kPendingFile))
    if (auto pending = FileUtilities::ReadBytes(UploadDeviceLogs::kPendingFile)) all = std::move(*pending);
  if (fresh) all.insert(all.end(), fresh->begin(), fresh->end());
  // The oldest bytes stand first, so the excess is cut from the front: with a limit of 10, 13
  // bytes lose their first 3.
  if (all.size() > UploadDeviceLogs::kMaxPendingBytes)
    all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(UploadDeviceLogs::kMaxPendingBytes));
  // Without fresh logs the file already holds what is pending and is left alone.
  if (fresh && !fresh->empty()) FileUtilities::WriteToFile(UploadDeviceLogs::kPendingFile, all);
  return all;
}
}  // namespace

void UploadDeviceLogs::SetUrl(const std::string& url) {
  if (url.empty()) {
    VDebug::LogException("Trying to set null/empty url", Priority::High);
    return;
  }
  _URL = url;
  mUrlSet = true;
}

// False means that nothing was started: the callback is neither kept nor called, and the object
// stays.
bool UploadDeviceLogs::StartUpload(const TextTable& data, Callback callback) {
  for (const char* key : kRequiredKeys) {
    if (data.find(key) != data.end()) continue;
    VDebug::LogError("One or more Required key(s) are missing. Passed Data: " + Printed(data), Mask::None,
                     Priority::High);
    return false;
  }
  // Stored before the task starts, so that a task that ends early still finds it.
  mCallback = std::move(callback);
  StartTask(Upload(data));
  return true;
}

// `data` is taken by value because the coroutine uses it across a suspension; a reference could
// outlive the caller's table.
engine::Task UploadDeviceLogs::Upload(TextTable data) {
  VDebug::Log("Uploading logs: " + Printed(data), Mask::None, Priority::High);
  if (!mUrlSet) {
    // Without a settings object the address becomes empty and the upload ends as a failure below.
    const ProductSettings* settings = ProductSettings::pInstance();
    _URL = settings ? settings->_DeviceLogUploadAddress : std::string();
  }
  if (_URL.empty()) {
    VDebug::LogError("UploadDeviceLogs: no upload address is set; the device log is not uploaded");
    Finish(false);
    co_return;
  }
  // Checked before the logs are gathered, so a refused address leaves the pending file untouched.
  if (!ServiceAddress::Check(_URL, "UploadDeviceLogs")) {
    Finish(false);
    co_return;
  }
  const std::vector<uint8_t> logs = TakePending(LogConsole::GetLogs());
  if (logs.empty()) {
    VDebug::LogWarning("Log file not found to upload.", Mask::None, Priority::High);
    Finish(false);
    co_return;
  }
  engine::HttpForm form;
  form.AddFile("file", logs, "DeviceLogs.json", "text/plain");
  for (const auto& [name, value] : data) form.AddField(name, value);
  mRequest = engine::HttpRequest::Create(engine::HttpMethod::Post, _URL);
  mRequest->SetForm(std::move(form));
  mRequest->SetTimeout(kUploadTimeoutSeconds);
  engine::HttpClient::Default().Send(mRequest);
  co_await engine::WaitFor(mRequest);

  // A completed transfer is not enough: the answer must also say so.
  // {"success":false,"error":"full"} logs "full" and keeps the pending file.
  bool uploaded = false;
  const std::string_view text = mRequest->text();
  if (mRequest->result() != engine::HttpResult::Success) {
    VDebug::LogError("Failed to upload device logs, Error: " +
                         WebServices::WebLogRedaction::Redact(mRequest->error().value_or("")),
                     Mask::None, Priority::High);
  } else {
    std::string readError;
    nlohmann::json answer;
    try {
      answer = nlohmann::json::parse(text);
      // Texts such as "[]" or "7" parse without an error, but value() throws on anything but an
      // object.
      if (!answer.is_object()) readError = "the answer is not a JSON object";
    } catch (const nlohmann::json::exception& e) {
      readError = e.what();
    }
    if (!readError.empty()) {
      VDebug::LogError("Failed to parse response of log uploader: " + WebServices::WebLogRedaction::Redact(text) +
                           "\nMessage:" + readError,
                       Mask::None, Priority::High);
    } else if (answer.value("success", false) == true) {
      uploaded = true;
      VDebug::Log("Device logs Uploaded!: " + WebServices::WebLogRedaction::Redact(text), Mask::None, Priority::High);
    } else {
      const std::string error =
          answer.contains("error") && answer["error"].is_string() ? answer["error"].get<std::string>() : std::string();
      VDebug::LogError("Failed to upload log file to server, Error: " + WebServices::WebLogRedaction::Redact(error),
                       Mask::None, Priority::High);
    }
  }
  // `text` is only a view, so the request is released after its last use.
  mRequest.reset();
  // Kept for the next upload unless this one arrived.
  if (uploaded) FileUtilities::Delete(kPendingFile);
  Finish(uploaded);
}

void UploadDeviceLogs::Finish(bool uploaded) {
  // The member is emptied before the call, so the same callback cannot run twice. The call comes
  // before Destroy, while the component still exists.
  Callback callback = std::move(mCallback);
  mCallback = nullptr;
  if (callback) callback(uploaded);
  if (engine::Engine* e = engine::Engine::TryCurrent()) e->Destroy(gameObject());
}

void UploadDeviceLogs::OnDestroy() {
  // Destroying the object during a transfer aborts it. This step neither calls back nor deletes
  // the pending file, so the logs remain for a later upload.
  if (mRequest) mRequest->Abort();
  mRequest.reset();
}

}  // namespace VantrelGames
