/*
 * Keeps the latest log lines in a bounded queue and hands them out as JSON on request. Lines come
 * from the engine's log listener and from SigSendLogData, and both go through Add; a game start
 * empties the queue.
 */
#include "game/session/LogSaver.h"

#include <execinfo.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "framework/data/ExtensionMethods.h"

namespace PelorinGames::Rummy {
namespace {

// The caller's call stack, one frame a line, without the innermost `skip` frames.
std::string CallStack(int skip) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  // The symbols come as one allocated block, so freeing the array also frees its strings. Stacks
  // deeper than 64 frames lose their outermost ones.
  char** symbols = backtrace_symbols(frames, count);
  std::string text;
  if (symbols == nullptr) return text;
  for (int i = skip; i < count; ++i) {
    if (!text.empty()) text += "\n";
    text += symbols[i];
  }
  std::free(symbols);
  return text;
}

}  // namespace

void LogSaver::OnStart() {
  mLogListener = engine::Log::AddMainThreadListener(
      [handle = engine::Handle<LogSaver>(this)](const std::string& text, const std::string& stack, engine::LogKind kind) {
        // The listener holds a handle and drops the line once the saver no longer exists.
        if (LogSaver* saver = handle.Get()) saver->Add(LogData{engine::ToString(kind), text, stack});
      });
  if (mSigSendLogData) mSigSendLogData->AddListener(SigSendLogData::Listener(this, &LogSaver::OnSendLogData));
  if (mSigGameStart) mSigGameStart->AddListener(Networking::SigGameStart::Listener(this, &LogSaver::OnGameStart));
  if (mSigGetLogs) mSigGetLogs->AddListener(SigGetLogs::Listener(this, &LogSaver::OnGetLogs));
  mListening = true;
}

void LogSaver::OnDestroy() {
  // Without a completed OnStart there is no registration to undo, and mLogListener names no
  // listener.
  if (mListening) {
    engine::Log::RemoveListener(mLogListener);
    if (mSigSendLogData) mSigSendLogData->RemoveListener(SigSendLogData::Listener(this, &LogSaver::OnSendLogData));
    if (mSigGameStart)
      mSigGameStart->RemoveListener(Networking::SigGameStart::Listener(this, &LogSaver::OnGameStart));
    if (mSigGetLogs) mSigGetLogs->RemoveListener(SigGetLogs::Listener(this, &LogSaver::OnGetLogs));
    mListening = false;
  }
  BaseBehaviour::OnDestroy();
}

void LogSaver::Add(LogData line) {
  // With a limit of zero the loop below would never end its condition and would pop from an empty
  // queue. With a limit of 3, a fourth line pushes out the oldest.
  if (mMaxLogsCount <= 0) return;
  while (mLogsQueue.size() >= static_cast<size_t>(mMaxLogsCount)) mLogsQueue.pop_front();
  mLogsQueue.push_back(std::move(line));
}

void LogSaver::OnSendLogData(std::tuple<std::string, std::string> keywordAndText) {
  // The first three frames are the saver's own: the stack reader, this handler and its delegate.
  Add(LogData{std::get<0>(keywordAndText), std::get<1>(keywordAndText), CallStack(3)});
}

void LogSaver::OnGameStart(SM_GAME_START) { mLogsQueue.clear(); }

void LogSaver::OnGetLogs(engine::Delegate<void(std::string)> callback) {
  if (callback.IsEmpty()) return;
  // Copies the lines, oldest first, and leaves the queue untouched, so a later request returns
  // them again.
  const std::vector<LogData> lines(mLogsQueue.begin(), mLogsQueue.end());
  callback(VantrelGames::ExtensionMethods::ToJson(lines));
}

}  // namespace PelorinGames::Rummy
