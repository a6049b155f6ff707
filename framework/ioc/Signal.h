#pragma once
// The six signal forms: Signal<> carries no value, Signal<T> one, up to Signal<T,U,V,W,X> with five.
// A concrete signal is a class of its own that fixes the types:
//
//   class SigCreateTable : public Signal<int64_t, std::string, int32_t> {};  // table, atlas, players
//
// A dispatch, in order: nothing at all while muted; each value recorded in the value table under
// its type (a later value of the same type wins); the listeners, in the order they were added, on a
// snapshot of the list taken at the start (one added meanwhile is not called, one removed meanwhile
// still is); then the after-dispatch hook, through which the binders run the bound command
// sequences. A listener that throws ends the dispatch there and the error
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
    for (size_t i = mListeners.size(); i-- > 0;) {
      if (mListeners[i] == listener) {
        Listeners& list = MutableListeners();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    if (DebugLogsOn())
      LogListenerChange("RemoveListener", kDigit, listener.TargetText(), listener.FunctionName(), ListenerCount());
  }

  size_t ListenerCount() const { return mListeners.size(); }

  void ForgetValues() override {
    auto fresh = std::make_shared<Values>();
    mValues = fresh.get();
    ReplaceValues(std::move(fresh));
  }

  void Dispatch(const Ts&... values) {
    if (IsMuted()) return;
    if constexpr (kDigit > 0) {
      Values& table = WritableValues();
      (table.template Set<Ts>(values), ...);
    }
    if (!mListeners.empty()) {
      // The snapshot: the list as it stands now. While a dispatch walks it, a change goes to a copy
      // (MutableListeners), and this buffer stays until the outermost dispatch has ended.
      const Listener* const snapshot = mListeners.data();
      const size_t count = mListeners.size();
      WalkGuard walking(*this);
      const bool debug = DebugLogsOn();
      if (debug) LogDispatch(kDigit, count);
      for (size_t i = 0; i < count; ++i) {
        const Listener& listener = snapshot[i];
        // A listener is called only with a live target (which implies it has one).
        if (listener.IsEmpty() || !listener.IsTargetAlive()) {
          if (debug) LogSkipped(listener);
          continue;
        }
        if (debug) LogInvoking(kDigit, listener.TargetText(), listener.FunctionName());
        listener(values...);
      }
    }
    if (ReferencedListenerCount() != 0) OnDispatch();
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

  // Says why a dispatch passed a listener by: it has no target, or its target was destroyed.
  void LogSkipped(const Listener& listener) const {
    if (listener.IsEmpty() || !listener.HasTarget()) {
      LogSkippedWithoutTarget();
    } else {
      LogSkippedDestroyedTarget(listener.FunctionName());
    }
  }

  // Counts the dispatches walking the list; the outermost one, on its way out (also by an error),
  // frees the lists that changes replaced meanwhile.
  class WalkGuard {
  public:
    explicit WalkGuard(Signal& signal) : mSignal(signal) { ++mSignal.mWalkers; }
    ~WalkGuard() {
      if (--mSignal.mWalkers == 0 && !mSignal.mReplaced.empty()) mSignal.mReplaced.clear();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

  private:
    Signal& mSignal;
  };

  // The list to change. While a dispatch walks the current list, it is set aside (its buffer, which
  // the dispatch reads, moves along unchanged) and the change goes to a copy.
  Listeners& MutableListeners() {
    if (mWalkers > 0) {
      Listeners copy = mListeners;
      mReplaced.push_back(std::move(mListeners));
      mListeners = std::move(copy);
    }
    return mListeners;
  }

  Values* mValues;  // the typed view of the value table held by the base
  Listeners mListeners;
  // Lists replaced while a dispatch walked them, kept until no dispatch walks any more.
  std::vector<Listeners> mReplaced;
  int mWalkers = 0;
};

}  // namespace VantrelGames::IOC
