#include "framework/diagnostics/UploadDeviceLogs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebLogRedaction.h"

namespace VantrelGames {
namespace {
constexpr const char* kRequiredKeys[] = {"UserId", "Game", "FileName", "Version"};
constexpr int kUploadTimeoutSeconds = 120;
}  // namespace

bool UploadDeviceLogs::StartUpload(const TextTable& data, Callback callback) {
  for (const char* key : kRequiredKeys) {
    if (data.find(key) != data.end()) continue;
    std::string lines;
    for (const auto& [k, v] : data) lines += "\n" + k + ":" + v;
    VDebug::LogError("One or more Required key(s) are missing. Passed Data: " +
                         WebServices::WebLogRedaction::Redact(lines),
                     Mask::None, Priority::High);
    return false;
  }
  mCallback = std::move(callback);
  StartTask(Upload(data));
  return true;
}

engine::Task UploadDeviceLogs::Upload(TextTable data) {
  const std::optional<std::vector<uint8_t>> logs = LogConsole::GetLogs();
  if (!logs || logs->empty()) {
    VDebug::LogWarning("Log file not found to upload.", Mask::None, Priority::High);
    Finish(false);
    co_return;
  }
  const ProductSettings* settings = ProductSettings::pInstance();
  const std::string address = settings ? settings->_DeviceLogUploadAddress : std::string();
  if (address.empty()) {
    VDebug::LogError("UploadDeviceLogs: no upload address is set; the device log is not uploaded");
    Finish(false);
    co_return;
  }
  engine::HttpForm form;
  form.AddFile("file", *logs, "DeviceLogs.json", "text/plain");
  for (const auto& [name, value] : data) form.AddField(name, value);
  mRequest = engine::HttpRequest::Create(engine::HttpMethod::Post, address);
  mRequest->SetForm(std::move(form));
  mRequest->SetTimeout(kUploadTimeoutSeconds);
  engine::HttpClient::Default().Send(mRequest);
  co_await engine::WaitFor(mRequest);

  bool uploaded = false;
  const nlohmann::json answer = nlohmann::json::parse(mRequest->text(), nullptr, false);
  if (mRequest->result() == engine::HttpResult::Success && answer.is_object() &&
      answer.value("success", false) == true) {
    uploaded = true;
    VDebug::Log("Device logs Uploaded!: " + WebServices::WebLogRedaction::Redact(mRequest->text()), Mask::None,
                Priority::High);
  } else {
    const std::string error = answer.is_object() && answer.contains("error") && answer["error"].is_string()
                                  ? answer["error"].get<std::string>()
                                  : mRequest->error().value_or("the answer could not be read");
    VDebug::LogError("Device logs upload failed: " + WebServices::WebLogRedaction::Redact(error));
  }
  mRequest.reset();
  Finish(uploaded);
}

void UploadDeviceLogs::Finish(bool uploaded) {
  Callback callback = std::move(mCallback);
  mCallback = nullptr;
  if (callback) callback(uploaded);
  if (engine::Engine* e = engine::Engine::TryCurrent()) e->Destroy(gameObject());
}

void UploadDeviceLogs::OnDestroy() {
  if (mRequest) mRequest->Abort();
  mRequest.reset();
}

}  // namespace VantrelGames
