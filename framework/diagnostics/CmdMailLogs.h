#pragma once
// The command of SigSendMailLog (take a screenshot, (recipient, subject, message)): asks the host app
// to mail the device log, and a screenshot when asked for, with the host message "MailLogSS" whose
// data is {"emailitosend", "subject", "message", "LogFilePath", "SSFilePath", "CC": null,
// "BCC": null} in that order. A path that is not there is the empty text; the message goes anyway.
#include <string>
#include <tuple>

#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames::Debugging {

class CmdMailLogs : public IOC::Command {
public:
  void Execute() override;

protected:
  virtual void SendEmail();

  IOC::InjectParameter<bool> mTakeScreenShot{this};
  IOC::InjectParameter<std::tuple<std::string, std::string, std::string>> mMailContent{this};
  IOC::InjectSignal<FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
};

}  // namespace VantrelGames::Debugging
