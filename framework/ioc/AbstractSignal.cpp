#include "framework/ioc/AbstractSignal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::IOC {

AbstractSignal::AbstractSignal(std::shared_ptr<ValueTable> values) : mInjectionBindings(std::move(values)) {}

AbstractSignal::~AbstractSignal() = default;

void AbstractSignal::AddReferencedListener(const ReferencedListener& handler) {
  onTriggerReferenced.push_back(handler);
  if (!handler.IsEmpty()) ++mReferencedCount;
}

void AbstractSignal::RemoveReferencedListener(const ReferencedListener& handler) {
  for (size_t i = onTriggerReferenced.size(); i-- > 0;) {
    if (onTriggerReferenced[i].IsEmpty() || !(onTriggerReferenced[i] == handler)) continue;
    --mReferencedCount;
    if (mHookWalks > 0) {
      // A walk is under way: the entry is emptied now and taken out when the walk ends, so that the
      // walk's position still names the entry after it.
      onTriggerReferenced[i] = ReferencedListener();
      mHookRemovedDuringWalk = true;
    } else {
      onTriggerReferenced.erase(onTriggerReferenced.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
}

AbstractSignal& AbstractSignal::EnableDebugLogs() {
  mDebugLogs = true;
  return *this;
}

AbstractSignal& AbstractSignal::DisableDebugLogs() {
  mDebugLogs = false;
  return *this;
}

void AbstractSignal::OnDispatch() {
  // By index: a hook may attach binders (appended, run in this walk too) or detach them (emptied
  // during the walk, taken out after the outermost one) while the hook runs.
  struct WalkScope {
    AbstractSignal& signal;
    explicit WalkScope(AbstractSignal& s) : signal(s) { ++signal.mHookWalks; }
    ~WalkScope() {
      if (--signal.mHookWalks > 0 || !signal.mHookRemovedDuringWalk) return;
      signal.mHookRemovedDuringWalk = false;
      std::erase_if(signal.onTriggerReferenced, [](const ReferencedListener& hook) { return hook.IsEmpty(); });
    }
  } walk(*this);
  for (size_t i = 0; i < onTriggerReferenced.size(); ++i) {
    const ReferencedListener hook = onTriggerReferenced[i];
    if (!hook.IsEmpty()) hook(*this);
  }
}

std::string AbstractSignal::TypeNameText() const { return engine::ShortTypeName(typeid(*this)); }

void AbstractSignal::LogListenerChange(const char* operation, size_t digit, const std::string& target,
                                       const char* function, size_t count) const {
  engine::Log::Info(fmt::format("{0}<{1}>: {2} -> {3} : {4}, Listeners: {5}", operation, digit, TypeNameText(), target,
                                function, count));
}

void AbstractSignal::LogDispatch(size_t digit, size_t count) const {
  engine::Log::Info(fmt::format("Dispatch<{0}> {1} has {2} listeners", digit, TypeNameText(), count));
}

void AbstractSignal::LogSkippedWithoutTarget() const {
  engine::Log::Warning(fmt::format("{0}:delegate or target is null", TypeNameText()));
}

void AbstractSignal::LogSkippedDestroyedTarget(const char* function) const {
  engine::Log::Warning(fmt::format("{0}:Target object is null for : {1}", TypeNameText(), function));
}

void AbstractSignal::LogInvoking(size_t digit, const std::string& target, const char* function) const {
  engine::Log::Info(fmt::format("Dispatch<{0}> Invoking :{1}::{2}", digit, target, function));
}

}  // namespace VantrelGames::IOC
