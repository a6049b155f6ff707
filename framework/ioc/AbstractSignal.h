#pragma once
// The base of every signal: the value table, mute, no-pooling and debug switches, and the
// after-dispatch hook through which binders run the commands bound to the signal.
//
// A signal is used on the main thread only. The binder creates exactly one instance of each bound
// signal class; components and commands receive it by injection.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/ValueTable.h"

namespace VantrelGames::IOC {

class AbstractSignal {
public:
  // Called after the listeners of each dispatch, with the signal.
  using ReferencedListener = engine::Delegate<void(AbstractSignal&)>;

  virtual ~AbstractSignal();
  AbstractSignal(const AbstractSignal&) = delete;
  AbstractSignal& operator=(const AbstractSignal&) = delete;

  // The value table of the most recent dispatch that was not muted. Holding the returned table
  // keeps those values: a later dispatch writes into a fresh table instead.
  std::shared_ptr<const ValueTable> InjectionBindings() const { return mInjectionBindings; }

  // Drops the values of the most recent dispatch (a run that holds them keeps its copy): the table
  // then holds the types' default values, as before the first dispatch. A binder that is torn down
  // does this for the signals it runs commands for, so that a value holding what holds the signal
  // (a load callback that keeps its command alive) does not keep both alive after the binder.
  virtual void ForgetValues() {}

  // Appends to the after-dispatch hook; removal takes off the most recent equal entry.
  void AddReferencedListener(const ReferencedListener& handler);
  void RemoveReferencedListener(const ReferencedListener& handler);
  size_t ReferencedListenerCount() const { return mReferencedCount; }

  // While muted, a dispatch does nothing at all.
  void Mute() { mIsMuted = true; }
  void UnMute() { mIsMuted = false; }
  bool IsMuted() const { return mIsMuted; }

  // From now on each run of the signal's command sequences works on a fresh copy of the sequence
  // with fresh command instances. Nothing clears it.
  void DoNotPool() { mNoPooling = true; }
  // True when the commands are NOT pooled (the value of the no-pooling switch).
  bool Pooling() const { return mNoPooling; }

  // Per-signal switch of the dispatch and listener debug texts.
  AbstractSignal& EnableDebugLogs();
  AbstractSignal& DisableDebugLogs();
  // The per-signal switch, or the logging gate's IOC category.
  bool DebugLogsOn() const { return mDebugLogs || VDebug::CanLog(Mask::IOC); }

protected:
  explicit AbstractSignal(std::shared_ptr<ValueTable> values);

  // Runs the after-dispatch hook, in the order the callbacks were appended.
  void OnDispatch();

  // Whether a run of a command sequence still holds the current value table.
  bool ValuesHeldElsewhere() const { return mInjectionBindings.use_count() > 1; }
  void ReplaceValues(std::shared_ptr<ValueTable> values) { mInjectionBindings = std::move(values); }

  // Debug texts of the signal forms; `digit` is the form's number of values. Called only when
  // DebugLogsOn() is true.
  void LogListenerChange(const char* operation, size_t digit, const std::string& target, const char* function,
                         size_t count) const;
  void LogDispatch(size_t digit, size_t count) const;
  void LogSkippedWithoutTarget() const;
  void LogSkippedDestroyedTarget(const char* function) const;
  void LogInvoking(size_t digit, const std::string& target, const char* function) const;

private:
  std::string TypeNameText() const;

  std::shared_ptr<ValueTable> mInjectionBindings;
  bool mIsMuted = false;
  bool mNoPooling = false;
  bool mDebugLogs = false;
  std::vector<ReferencedListener> onTriggerReferenced;
  size_t mReferencedCount = 0;  // the entries of onTriggerReferenced that are not empty
  int mHookWalks = 0;  // walks of the hook under way (dispatches nest)
  bool mHookRemovedDuringWalk = false;
};

}  // namespace VantrelGames::IOC
