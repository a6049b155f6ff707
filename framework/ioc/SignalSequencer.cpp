#include "framework/ioc/SignalSequencer.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/data/JsonRecord.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames::IOC {
namespace {

bool TraceOn() { return VDebug::CanLog(Mask::IOC); }

// The signal's type name, and its text form (its full class name), for the trace lines.
std::string TypeName(const std::weak_ptr<AbstractSignal>& held) {
  const std::shared_ptr<AbstractSignal> signal = held.lock();
  if (!signal) return "null";
  const AbstractSignal& object = *signal;
  return engine::ShortTypeName(typeid(object));
}
std::string Text(const std::weak_ptr<AbstractSignal>& held) {
  const std::shared_ptr<AbstractSignal> signal = held.lock();
  if (!signal) return "null";
  const AbstractSignal& object = *signal;
  return Json::DemangledName(typeid(object));
}

}  // namespace

std::shared_ptr<SignalSequencer> SignalSequencer::Create() {
  std::shared_ptr<SignalSequencer> sequence(new SignalSequencer());
  sequence->MakeCallbacks();
  return sequence;
}

void SignalSequencer::MakeCallbacks() {
  // Made once per sequence, so that starting a command only copies them. They hold the sequence
  // weakly: a command that releases after its sequence has gone reaches nothing.
  std::weak_ptr<SignalSequencer> self = weak_from_this();
  mReleaseCallback = AbstractCommand::Callback::Bind(
      this,
      [self](AbstractCommand& command) {
        if (std::shared_ptr<SignalSequencer> sequence = self.lock()) sequence->OnCommandReleased(command);
      },
      "OnCommandReleased");
  mAbortCallback = AbstractCommand::Callback::Bind(
      this,
      [self](AbstractCommand& command) {
        if (std::shared_ptr<SignalSequencer> sequence = self.lock()) sequence->OnCommandAborted(command);
      },
      "OnCommandAborted");
}

void SignalSequencer::AddCommand(CommandSlot command) { mCommands.push_back(std::move(command)); }

void SignalSequencer::RemoveCommand(const std::type_info& type) {
  std::erase_if(mCommands, [&type](const CommandSlot& slot) { return slot.type && *slot.type == type; });
}

void SignalSequencer::AddSignal(std::shared_ptr<AbstractSignal> signal) { mSignals.push_back(std::move(signal)); }

std::shared_ptr<SignalSequencer> SignalSequencer::Clone() const {
  std::shared_ptr<SignalSequencer> copy = Create();
  copy->mCommands = mCommands;  // the same instances: they serve as templates (and for parallel runs)
  copy->mSignals = mSignals;
  copy->mContinueOnAbort = mContinueOnAbort;
  copy->mExecuteInParallel = mExecuteInParallel;
  copy->mOnce = mOnce;
  copy->mDoNotPool = mDoNotPool;
  if (OnFinish) copy->OnFinish = OnFinish.Fresh();
  if (OnFail) copy->OnFail = OnFail.Fresh();
  return copy;
}

void SignalSequencer::DestroyCommands() {
  for (CommandSlot& slot : mCommands) slot = CommandSlot{};
}

void SignalSequencer::Execute(const std::shared_ptr<AbstractSignal>& signal, bool doNotPool) {
  const std::shared_ptr<SignalSequencer> keep = shared_from_this();
  mSignal = signal;
  mIndex = 0;
  mIsAborted = false;
  mDoNotPool = doNotPool;
  mInjections = signal ? signal->InjectionBindings() : nullptr;
  if (mCommands.empty()) {
    // No commands: only the follow-ups; no finish command, run-once not acted on. Nothing will read
    // the values, and holding them would make the signal's next dispatch write a new table.
    mRunning = false;
    mInjections.reset();
    DispatchSignals();
    return;
  }
  if (!mExecuteInParallel) {
    mRunning = true;
    StartCommand(GetCommand(), true);
    return;
  }
  // In parallel: every bound instance at once, not followed (no finish, no follow-ups, no once).
  mRunning = false;
  for (size_t i = 0; i < mCommands.size(); ++i) {
    const std::shared_ptr<AbstractCommand> command = mCommands[i].instance;
    StartCommand(command, false);
  }
}

std::shared_ptr<AbstractCommand> SignalSequencer::GetCommand() const {
  if (mIndex < 0 || static_cast<size_t>(mIndex) >= mCommands.size()) return nullptr;
  const CommandSlot& slot = mCommands[static_cast<size_t>(mIndex)];
  if (!mDoNotPool) return slot.instance;
  return slot.create ? slot.create() : nullptr;
}

void SignalSequencer::StartCommand(const std::shared_ptr<AbstractCommand>& command, bool withCallbacks) {
  if (!command) return;
  const AbstractCommand& object = *command;
  if (TraceOn())
    engine::Log::Info(fmt::format("SignalSequencer::Execute {0} : {1}, {2}", TypeName(mSignal),
                                  engine::ShortTypeName(typeid(object)), mIndex));
  if (withCallbacks) {
    command->OnAbort = mAbortCallback;
    command->OnRelease = mReleaseCallback;
    mCurrent = command;
  }
  InjectBindings::Inject(*command);
  InjectBindings::InjectParameters(*command, mInjections.get());
  const std::shared_ptr<AbstractCommand> running = command;  // held while it runs
  running->PerformExecution();
}

void SignalSequencer::OnCommandReleased(AbstractCommand& command) {
  if (TraceOn())
    engine::Log::Info(fmt::format("OnCommandReleased {0} for signal {1}", Json::DemangledName(typeid(command)),
                                  Text(mSignal)));
  command.OnRelease = {};
  command.OnAbort = {};
  if (!mIsAborted) ExecuteNext();
}

void SignalSequencer::OnCommandAborted(AbstractCommand& command) {
  if (TraceOn())
    engine::Log::Info(fmt::format("OnCommandAborted {0} for signal {1}", Json::DemangledName(typeid(command)),
                                  Text(mSignal)));
  if (mContinueOnAbort) {
    // The release that follows the abort no longer reaches the sequence: the run moves on by one.
    command.OnRelease = {};
    command.OnAbort = {};
    ExecuteNext();
    return;
  }
  // The release that follows reaches the release step, which does not advance an aborted run.
  mIsAborted = true;
  const std::shared_ptr<AbstractCommand> fail = OnFail.instance;
  StartCommand(fail, false);
  OnAllExecutionsDone();
}

void SignalSequencer::ExecuteNext() {
  ++mIndex;
  if (TraceOn())
    engine::Log::Info(fmt::format("SignalSequencer::ExecuteNext: {0} {1}, {2}",
                                  Text(mSignal), mIndex,
                                  mCommands.size()));
  if (static_cast<size_t>(mIndex) < mCommands.size()) {
    StartCommand(GetCommand(), true);
    return;
  }
  if (TraceOn())
    engine::Log::Info(fmt::format("Finished executing commands for signal {0}",
                                  Text(mSignal)));
  const std::shared_ptr<AbstractCommand> finish = OnFinish.instance;
  StartCommand(finish, false);
  OnAllExecutionsDone();
}

void SignalSequencer::OnAllExecutionsDone() {
  DispatchSignals();
  mInjections.reset();
  mCurrent.reset();
  if (mOnce) {
    mCommands.clear();
    mSignals.clear();
    OnFinish = CommandSlot{};
    OnFail = CommandSlot{};
  }
  mRunning = false;
}

void SignalSequencer::DispatchSignals() {
  // By index: a follow-up's own sequence may complete a run-once sequence and empty this list.
  for (size_t i = 0; i < mSignals.size(); ++i) {
    const std::shared_ptr<AbstractSignal> signal = mSignals[i];
    if (auto* plain = dynamic_cast<Signal<>*>(signal.get())) {
      plain->Dispatch();
      continue;
    }
    VDebug::LogException("Dispatching of Signals with arguments is not implemneted", Priority::High);
  }
}

}  // namespace VantrelGames::IOC
