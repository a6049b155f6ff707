#pragma once
// Runs the commands bound to one signal. A dispatch of the signal, after its listeners, starts a run:
// the first command starts, and each further one when the previous one has released. After the last
// one the finish command starts (not waited for); an abort instead starts the fail command and ends
// the run, unless the sequence continues on abort, in which case the run moves on by one command.
// Either way the run ends by dispatching the follow-up signals (parameterless signals only).
//
// Each command is injected just before it starts: its signal and model fields from the current
// binding manager, its value fields from the run's copy of the signal's value table.
//
// Pooled (the default), the bound instances run in every run and the sequence has one shared state:
// a dispatch while a run waits restarts that state, and the waiting command's later release advances
// the new run. Not pooled, each dispatch runs a Clone() whose steps get fresh instances, so runs can
// overlap.
//
// Everything runs on the main thread, inside the Dispatch call until a command waits for something;
// a chain of commands that release at once runs as nested calls.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/ioc/AbstractSignal.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/ValueTable.h"

namespace VantrelGames::IOC {

class SignalSequencer : public std::enable_shared_from_this<SignalSequencer> {
public:
  // Sequences are always shared: a run in progress holds its sequence while it is called back.
  static std::shared_ptr<SignalSequencer> Create();
  SignalSequencer(const SignalSequencer&) = delete;
  SignalSequencer& operator=(const SignalSequencer&) = delete;

  // Started after the last command of a run that was not aborted.
  CommandSlot OnFinish;
  // Started when a command aborts (unless the sequence continues on abort).
  CommandSlot OnFail;

  // Starts a run for a dispatch of `signal`; `doNotPool` gives each step a fresh instance. The run
  // does not keep the signal alive: one gone before a waiting command releases reads as absent.
  void Execute(const std::shared_ptr<AbstractSignal>& signal, bool doNotPool);

  void AddCommand(CommandSlot command);
  // Removes every command of exactly this class (subclasses stay).
  void RemoveCommand(const std::type_info& type);
  void AddSignal(std::shared_ptr<AbstractSignal> signal);

  void ContinueOnAbort() { mContinueOnAbort = true; }
  void ExecuteInParallel() { mExecuteInParallel = true; }
  // The first run to complete, also one ended by an abort, empties the sequence.
  void Once() { mOnce = true; }

  // A new sequence with the same commands and follow-ups, the same switches, index 0, and new
  // instances of the finish and fail commands' classes.
  std::shared_ptr<SignalSequencer> Clone() const;
  // Empties every command entry (the list keeps its length): nothing starts any more.
  void DestroyCommands();

  // A serial run has started and not yet completed.
  bool IsRunning() const { return mRunning; }
  size_t CommandCount() const { return mCommands.size(); }
  size_t SignalCount() const { return mSignals.size(); }

private:
  SignalSequencer() = default;

  std::shared_ptr<AbstractCommand> GetCommand() const;
  void StartCommand(const std::shared_ptr<AbstractCommand>& command, bool withCallbacks);
  void ExecuteNext();
  void OnCommandReleased(AbstractCommand& command);
  void OnCommandAborted(AbstractCommand& command);
  void OnAllExecutionsDone();
  void DispatchSignals();
  void MakeCallbacks();

  bool mIsAborted = false;
  bool mContinueOnAbort = false;
  bool mExecuteInParallel = false;
  bool mOnce = false;
  bool mDoNotPool = false;
  bool mRunning = false;
  std::vector<CommandSlot> mCommands;
  std::vector<std::shared_ptr<AbstractSignal>> mSignals;
  std::weak_ptr<AbstractSignal> mSignal;  // the signal of the current run; it belongs to the binder
  int32_t mIndex = 0;
  std::shared_ptr<const ValueTable> mInjections;  // this run's copy of the signal's value table
  std::shared_ptr<AbstractCommand> mCurrent;      // the command the run waits on
  // The callbacks given to started commands; they reach this sequence only while it lives.
  AbstractCommand::Callback mReleaseCallback;
  AbstractCommand::Callback mAbortCallback;
};

}  // namespace VantrelGames::IOC
