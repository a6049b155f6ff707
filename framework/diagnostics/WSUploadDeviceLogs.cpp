/*
 * Settles the address before touching the log: the product setting is read, joined with the path
 * and checked, and each early return happens while the log is still unread. Only then is the log
 * taken into the parameters and handed to a new request, which is started as a POST and returned
 * for the caller to follow.
 */
#include "framework/diagnostics/WSUploadDeviceLogs.h"

#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/ServiceAddress.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebRequestV2.h"

namespace VantrelGames::WebServices {

WebRequestV2* WSUploadDeviceLogs::Upload(WebServiceEventHandler callback, WSDeviceLogsParams parameters,
                                         std::any userData, bool useCompression) {
  const ProductSettings* settings = ProductSettings::pInstance();
  const std::string base = settings ? settings->_DevDeviceLogAddress : std::string();
  if (base.empty()) {
    VDebug::LogError("WSUploadDeviceLogs: no development device-log address is set; nothing is uploaded");
    return nullptr;
  }
  const std::string address = base + kPath;
  if (!ServiceAddress::Check(address, "WSUploadDeviceLogs")) return nullptr;
  // With no log to read, the request still goes out, carrying empty data.
  parameters.data = LogConsole::GetLogs().value_or(std::vector<uint8_t>{});
  WebRequestV2* request = WebRequestV2::Create(address, parameters, std::move(callback), std::move(userData),
                                               useCompression, /*skipResponseProcessing=*/true);
  if (request != nullptr) request->Start(WebRequestType::POST);
  return request;
}

}  // namespace VantrelGames::WebServices
