#pragma once
// Keeps the last few log lines of the run, so that the report-a-problem form can attach them: every
// engine log line (its kind's name as the keyword) and every SigSendLogData (keyword, text) pair,
// whose stack is the call stack of the sender. At most `mMaxLogsCount` lines are kept, the oldest
// dropped first; a game start on any table (SigGameStart) empties them. SigGetLogs(callback) answers
// with the lines, oldest first, as a JSON array of LogData. Listens from its first frame until it
// is destroyed. Main thread only: the engine hands it its lines on the main thread.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"

namespace PelorinGames::Rummy {

// One kept log line; the member names are the JSON keys.
struct LogData {
  std::string KeyWord;
  std::string logString;
  std::string stackTrace;

  static constexpr auto Fields() {
    using S = LogData;
    return VantrelGames::Json::Fields(VantrelGames::Json::Field("KeyWord", "KeyWord", &S::KeyWord),
                                      VantrelGames::Json::Field("logString", "logString", &S::logString),
                                      VantrelGames::Json::Field("stackTrace", "stackTrace", &S::stackTrace));
  }
};

class LogSaver : public VantrelGames::BaseBehaviour {
public:
  // Set in the scene or template; 10 unless set.
  int32_t mMaxLogsCount = 10;

  void OnStart() override;
  void OnDestroy() override;

  const std::deque<LogData>& Logs() const { return mLogsQueue; }

private:
  void Add(LogData line);
  void OnSendLogData(std::tuple<std::string, std::string> keywordAndText);
  void OnGameStart(SM_GAME_START record);
  void OnGetLogs(engine::Delegate<void(std::string)> callback);

  std::deque<LogData> mLogsQueue;
  uint64_t mLogListener = 0;
  bool mListening = false;

  VantrelGames::IOC::InjectSignal<SigSendLogData> mSigSendLogData{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameStart> mSigGameStart{this};
  VantrelGames::IOC::InjectSignal<SigGetLogs> mSigGetLogs{this};
};

}  // namespace PelorinGames::Rummy
