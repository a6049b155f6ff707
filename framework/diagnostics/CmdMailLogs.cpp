#include "framework/diagnostics/CmdMailLogs.h"

#include <nlohmann/json.hpp>

#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/ScreenCapture.h"

namespace VantrelGames::Debugging {

void CmdMailLogs::Execute() {
  SendEmail();
  Release();
}

void CmdMailLogs::SendEmail() {
  const std::string logPath = LogConsole::FilePath();
  std::string screenshotPath;
  if (*mTakeScreenShot) screenshotPath = ScreenCapture::WriteScreenshot().value_or("");
  const auto& [recipient, subject, message] = *mMailContent;
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data["emailitosend"] = recipient;
  data["subject"] = subject;
  data["message"] = message;
  data["LogFilePath"] = logPath;
  data["SSFilePath"] = screenshotPath;
  data["CC"] = nullptr;
  data["BCC"] = nullptr;
  if (!mSigSendMessageToFlutter) {
    VDebug::LogError("CmdMailLogs: SigSendMessageToFlutter is not bound; the mail is not asked for");
    return;
  }
  mSigSendMessageToFlutter->Dispatch(FlutterWidget::FlutterMessage(
      "MailLogSS", data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace VantrelGames::Debugging
