#pragma once
// The six signal forms: Signal<> carries no value, Signal<T> one, up to Signal<T,U,V,W,X> with five.
// A concrete signal is a class of its own that fixes the types:
//
//   class SigCreateTable : public Signal<int64_t, std::string, int32_t> {};  // table, atlas, players
//
// A dispatch, in order: nothing at all while muted; each value recorded in the value table under
// its type (a later value of the same type wins); the listeners, in the order they were added, on a
// snapshot of the list taken at the start; then the after-dispatch hook, through which the binders
// run the bound command sequences. A listener that throws ends the dispatch there and the error
// reaches the caller. Dispatch is re-entrant: a listener may dispatch any signal, this one too.
//
// A listener is an engine::Delegate bound to a target; one without a target (a free function) or
// whose engine-object target has been destroyed is skipped, and stays in the list.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/ioc/AbstractSignal.h"
#include "framework/ioc/ValueTable.h"

namespace VantrelGames::IOC {

template <class... Ts>
class Signal : public AbstractSignal {
  static_assert(sizeof...(Ts) <= 5, "a signal carries at most five values");
  static_assert((std::is_same_v<Ts, std::remove_cvref_t<Ts>> && ...),
                "signal values are plain types: no references, no const");
  using Values = detail::ValueTableFor<Ts...>;
  using Listeners = std::vector<engine::Delegate<void(Ts...)>>;
  static constexpr size_t kDigit = sizeof...(Ts);

public:
  using Listener = engine::Delegate<void(Ts...)>;

  Signal() : Signal(std::make_shared<Values>()) {}

  // Appends the listener; one added twice is called twice per dispatch.
  void AddListener(const Listener& listener) {
    MutableListeners().push_back(listener);
    if (DebugLogsOn()) LogListenerChange("AddListener", kDigit, listener.TargetText(), listener.FunctionName(), ListenerCount());
  }

  // Removes the most recently added entry with the same target and function; no change when none.
  void RemoveListener(const Listener& listener) {
    if (mEvent) {
      for (size_t i = mEvent->size(); i-- > 0;) {
        if ((*mEvent)[i] == listener) {
          Listeners& list = MutableListeners();
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
    if (DebugLogsOn())
      LogListenerChange("RemoveListener", kDigit, listener.TargetText(), listener.FunctionName(), ListenerCount());
  }

  size_t ListenerCount() const { return mEvent ? mEvent->size() : 0; }

  void Dispatch(const Ts&... values) {
    if (IsMuted()) return;
    if constexpr (kDigit > 0) {
      Values& table = WritableValues();
      (table.template Set<Ts>(values), ...);
    }
    if (mEvent && !mEvent->empty()) {
      // The snapshot: listeners added or removed from here on do not change this dispatch.
      const std::shared_ptr<const Listeners> snapshot = mEvent;
      const bool debug = DebugLogsOn();
      if (debug) LogDispatch(kDigit, snapshot->size());
      for (const Listener& listener : *snapshot) {
        if (listener.IsEmpty() || !listener.HasTarget()) {
          if (debug) LogSkippedWithoutTarget();
          continue;
        }
        if (!listener.IsTargetAlive()) {
          if (debug) LogSkippedDestroyedTarget(listener.FunctionName());
          continue;
        }
        if (debug) LogInvoking(kDigit, listener.TargetText(), listener.FunctionName());
        listener(values...);
      }
    }
    OnDispatch();
  }

private:
  explicit Signal(std::shared_ptr<Values> values) : AbstractSignal(values), mValues(values.get()) {}

  Values& WritableValues() {
    if (ValuesHeldElsewhere()) {
      // A command run still reads the current table: it keeps it, and this dispatch gets a new one.
      auto fresh = std::make_shared<Values>();
      mValues = fresh.get();
      ReplaceValues(std::move(fresh));
    }
    return *mValues;
  }

  Listeners& MutableListeners() {
    if (!mEvent)
      mEvent = std::make_shared<Listeners>();
    else if (mEvent.use_count() > 1)  // a dispatch is walking the current list
      mEvent = std::make_shared<Listeners>(*mEvent);
    return *mEvent;
  }

  Values* mValues;  // the typed view of the value table held by the base
  std::shared_ptr<Listeners> mEvent;
};

}  // namespace VantrelGames::IOC
