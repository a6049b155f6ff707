#include "framework/ioc/Command.h"

namespace VantrelGames::IOC {
namespace {

// A callback bound to an engine object that has been destroyed is not called.
bool Callable(const AbstractCommand::Callback& callback) {
  return !callback.IsEmpty() && (!callback.HasTarget() || callback.IsTargetAlive());
}

}  // namespace

void AbstractCommand::PerformExecution() { ClearFlags(); }

void AbstractCommand::PerformRevertion() { ClearFlags(); }

void AbstractCommand::Release() {
  if (mIsReleased) return;
  mIsReleased = true;
  if (!Callable(OnRelease)) return;
  // The sequence may drop this command while it is told (a not-pooled run moving on, a run-once
  // sequence emptying itself); the command stays alive until the call returns.
  const std::shared_ptr<AbstractCommand> keep = weak_from_this().lock();
  const Callback callback = OnRelease;  // the sequence clears OnRelease inside the call
  callback(*this);
}

void AbstractCommand::Abort() {
  if (mIsAborted) return;
  mIsAborted = true;
  const std::shared_ptr<AbstractCommand> keep = weak_from_this().lock();
  if (Callable(OnAbort)) {
    const Callback callback = OnAbort;
    callback(*this);
  }
  Release();
}

void Command::PerformExecution() {
  AbstractCommand::PerformExecution();
  Execute();
}

void Command::Execute() { Release(); }

}  // namespace VantrelGames::IOC
