/*
 * Posts each record's message to a log collector over HTTP. OnCreate fills in the address and
 * credentials and removes the component if the address check fails. PostLog starts a coroutine
 * that builds the form, sends it, waits for the request to finish and reports back through
 * OnPostDone, whatever the result was.
 */
#include "framework/diagnostics/LogDNA.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/core/AsciiText.h"
#include "framework/core/TextForm.h"
#include "framework/crypto/Base64.h"
#include "framework/diagnostics/ServiceAddress.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"

namespace VantrelGames::RemoteLogging {

std::string LogDNA::Authorization(const std::string& username, const std::string& password) {
  return "Basic " + Base64::Encode(username + ":" + password);
}

void LogDNA::OnCreate() {
  RemoteLoggingBase::OnCreate();
  if (!IsRunning()) return;
  // Settings only fill fields that are still empty, so a value already set on the component wins.
  if (const ProductSettings* settings = ProductSettings::pInstance()) {
    if (_url.empty()) _url = settings->_LogDNAURL;
    if (_host.empty()) _host = settings->_LogDNAHost;
    if (_username.empty()) _username = settings->_LogDNAUsername;
    if (_password.empty()) _password = settings->_LogDNAPassword;
  }
  _host += TextForm::EnumName(PlatformUtilities::GetEnvironment());
  if (!ServiceAddress::Check(_url, "LogDNA")) RemoveSelf();
}

void LogDNA::OnDestroy() {
  if (mRequest) mRequest->Abort();
  mRequest.reset();
  RemoteLoggingBase::OnDestroy();
}

// The message is passed by value, so the coroutine owns its text and does not depend on the record
// reference after its first suspension.
void LogDNA::PostLog(const LogData& record) { StartTask(PostTask(record.logString)); }

engine::Task LogDNA::PostTask(std::string message) {
  FormPairs form;
  AddCommonData(form);
  form.emplace_back("Message", std::move(message));
  form.emplace_back("hostname", _host);
  form.emplace_back("NetWorkType", engine::ToString(engine::Network::internetReachability()));
  {
    OwnLines own(*this);
    mRequest = engine::HttpRequest::Create(engine::HttpMethod::Post, _url);
    mRequest->SetRequestHeader("Content-Type", "application/json");
    mRequest->SetRequestHeader("charset", "UTF-8");
    // The credentials travel over verified https only.
    if (AsciiText::EqualsIgnoreCase(_url.substr(0, 8), "https://"))
      mRequest->SetRequestHeader("Authorization", Authorization(_username, _password));
    mRequest->SetBody(EncodeForm(form));
    mRequest->SetTimeout(kPostTimeoutSeconds);
    // With redirects off, the message and the Authorization header are not carried on to another
    // address that a response names.
    mRequest->SetFollowRedirects(false);
    Client().Send(mRequest);
  }
  co_await engine::WaitFor(mRequest);
  mRequest.reset();
  OnPostDone(true);
}

}  // namespace VantrelGames::RemoteLogging
