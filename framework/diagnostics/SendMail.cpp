/*
 * Builds a JSON mail request from a template and posts it from a task on a component made for that
 * mail. Init calls BuildRequest, which gets the template from GetConfig and lets PlaceBody put the
 * report into it, then starts Execute with the finished text. The request is kept in mRequest
 * while it runs, so that destroying the component can abort it.
 */
#include "framework/diagnostics/SendMail.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/RemoteSettings.h"
#include "framework/services/Utilities.h"

namespace VantrelGames {
namespace {

constexpr const char* kMarker = "{BODY}";
constexpr int kSendTimeoutSeconds = 60;

// Replaces the marker inside every text of the template (keys untouched); the count of replacements.
int PlaceBody(nlohmann::json& node, const std::string& body) {
  int placed = 0;
  if (node.is_object() || node.is_array()) {
    // Iterating a JSON object yields its values, which is why the keys stay as they are.
    for (auto& child : node) placed += PlaceBody(child, body);
  } else if (node.is_string()) {
    std::string text = node.get<std::string>();
    // The search resumes behind the inserted text, so a marker inside the body is not expanded and
    // the loop ends. With body "xy", the text "A{BODY}B" is replaced at 1 and searched again from
    // 3.
    for (auto at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + body.size())) {
      text.replace(at, std::char_traits<char>::length(kMarker), body);
      ++placed;
    }
    if (placed > 0) node = text;
  }
  return placed;
}

}  // namespace

std::optional<std::string> SendMail::GetConfig() {
  const std::string remote = RemoteSettings::GetString("app_not_loading_config");
  // Any remote text that is not empty wins; it is not parsed here, and the content file is then
  // not read.
  if (!remote.empty()) return remote;
  std::ifstream in(engine::Application::ContentPath() / kTemplateFile, std::ios::binary);
  if (in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty()) return text;
  }
  VDebug::LogException("Failed to load EmailConfig");
  return std::nullopt;
}

std::optional<std::string> SendMail::BuildRequest(const std::string& body) {
  const std::optional<std::string> config = GetConfig();
  if (!config || config->empty()) {
    VDebug::LogException("Failed to load config to send mail");
    return std::nullopt;
  }
  const ProductSettings* settings = ProductSettings::pInstance();
  const std::string full = body + "<br> Version : " + ProductSettings::GetProductVersion() + "<br> Build : " +
                           (settings ? settings->_BuildNumber : std::string()) + "<br> Environemnt : " +
                           TextForm::EnumName(PlatformUtilities::GetEnvironment()) + "<br> Device Model : " +
                           PlatformUtilities::GetDeviceModel() + "<br> UUID : " + Utilities::GetUniqueID();
  // The false argument turns exceptions off: malformed text gives a discarded value, which the
  // next line tests.
  nlohmann::json request = nlohmann::json::parse(*config, nullptr, false);
  if (request.is_discarded() || !request.is_object()) {
    VDebug::LogException("Failed to load config to send mail: the template is not a JSON object");
    return std::nullopt;
  }
  // A missing marker only causes a warning; the request is still returned, without the report in
  // it.
  if (PlaceBody(request, full) == 0) VDebug::LogWarning("SendMail: the template has no " + std::string(kMarker));
  // dump escapes quotes and line breaks in the body, so the result stays valid JSON.
  return request.dump();
}

void SendMail::Init(const std::string& body) {
  engine::GameObject* go = engine::GameObject::Create("SendMail");
  SendMail* sender = go->AddComponent<SendMail>();
  const std::optional<std::string> json = BuildRequest(body);
  if (!json) return;
  VDebug::LogException("Sending mail: a report of " + std::to_string(body.size()) + " characters (" +
                       std::to_string(json->size()) + " in the request)");
  sender->StartTask(sender->Execute(*json));
}

// The text is taken by value because the task outlives Init, whose own string is gone once it
// returns.
engine::Task SendMail::Execute(std::string json) {
  const ProductSettings* settings = ProductSettings::pInstance();
  const std::string host = settings ? settings->_MailServiceHost : std::string();
  const std::string token =
      ProductSettings::Key(&ProductSettings::_MailServiceToken, "_MailServiceToken", "problem reports are not mailed");
  // Tested before the request is created, so without a host or a token nothing is sent and
  // mRequest stays null.
  if (host.empty() || token.empty()) {
    VDebug::LogError("SendMail: the mail service is not configured; the mail is not sent");
    co_return;
  }
  mRequest = engine::HttpRequest::Create(engine::HttpMethod::Post, host + kSendPath);
  mRequest->SetBody(json);
  mRequest->SetRequestHeader("Content-Type", "application/json");
  mRequest->SetRequestHeader("Authorization", "Bearer " + token);
  mRequest->SetTimeout(kSendTimeoutSeconds);
  engine::HttpClient::Default().Send(mRequest);
  // The task is suspended here until the request is over; the reset after it leaves OnDestroy
  // nothing to abort.
  co_await engine::WaitFor(mRequest);
  mRequest.reset();
}

void SendMail::OnDestroy() {
  // Still set only if the component goes away before the task has finished with the request.
  if (mRequest) mRequest->Abort();
  mRequest.reset();
}

}  // namespace VantrelGames
