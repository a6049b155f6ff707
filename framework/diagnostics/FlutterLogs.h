#pragma once
// The host app's back end: every record that passes the filter goes at once, unqueued, to the host
// as a message of type `_MessageType` ("GameTableLogs") on SigSendLogToFlutter. Its data is one
// JSON object, keys in this order: the common pairs, Type, Message, Time, ProcessorCount (the time
// again), StackTrace (with `_ShowStackTrace`), then the meta pairs. Keys are unique: a record whose
// meta repeats one of the fixed keys is not sent (one line says which key). Main thread only.
#include <string>

#include "framework/diagnostics/RemoteLoggingBase.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::RemoteLogging {

class FlutterLogs : public RemoteLoggingBase {
public:
  std::string _MessageType = "GameTableLogs";

  void OnCreate() override;

protected:
  void AddToQueue(std::string logString, std::string stackTrace, int32_t logType) override;
  void PostLog(const LogData& record) override;

private:
  FormPairs mFlutterLogData;
  IOC::InjectSignal<FlutterWidget::SigSendLogToFlutter> mSigSendLogToFlutter{this};
};

}  // namespace VantrelGames::RemoteLogging
