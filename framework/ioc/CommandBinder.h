#pragma once
// The binder: one instance of every bound signal and model class, keyed by class, and for each signal
// the command sequence bound to it. A binding manager fills it and wires its flows fluently:
//
//   On<SigCreateTable>().Do<CmdLoadCards>().Do<CmdCreateTable>().OnAbort<CmdTableLoadError>().DoNotPool();
//
// `On` selects a bound signal (the cursor); `Do` appends commands in the order they are to run;
// `OnAbort`, `OnFinish`, `ContinueOnAbort`, `ExecuteParallel` and `Once` need the sequence that the
// first `Do` or `Dispatch` creates. `AddListeners` then attaches the binder to every signal that has
// a sequence, so that each dispatch, after its listeners, runs the sequence.
//
// Wiring mistakes are reported and change nothing; the wiring goes on.
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/ioc/AbstractSignal.h"
#include "framework/ioc/BindingTable.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ioc/Signal.h"
#include "framework/ioc/SignalSequencer.h"

namespace VantrelGames::IOC {

template <class T>
concept SignalClass = std::derived_from<T, AbstractSignal> && std::default_initializable<T>;
template <class T>
concept CommandClass = std::derived_from<T, AbstractCommand> && std::default_initializable<T>;

class CommandBinder {
public:
  CommandBinder() = default;
  // Detaches the binder from every signal it attached to; runs in progress end with it.
  ~CommandBinder();
  CommandBinder(const CommandBinder&) = delete;
  CommandBinder& operator=(const CommandBinder&) = delete;

  // ---- registry ----

  // Replaces any instance bound under T by a new default-constructed T. Creating a model runs its
  // injection, which finds only the classes bound before it.
  template <SignalClass T>
  std::shared_ptr<T> BindSignal() {
    return Bind<T>();
  }
  template <class T>
    requires std::default_initializable<T>
  std::shared_ptr<T> BindModel() {
    return Bind<T>();
  }
  // The instance bound under T; none when T is not bound.
  template <SignalClass T>
  std::shared_ptr<T> GetSignal() const {
    auto it = mBindings.find(std::type_index(typeid(T)));
    return it == mBindings.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  // Adds an entry of another binder's table; false (and nothing changed) when the class is bound here.
  bool AddBinding(std::type_index type, std::shared_ptr<void> instance);

  const BindingTable& _Bindings() const { return mBindings; }
  const std::shared_ptr<AbstractSignal>& CurrentSignal() const { return mCurrentSignal; }

  // ---- flow wiring ----

  template <SignalClass T>
  CommandBinder& On() {
    mCurrentSignal = GetSignal<T>();
    if (!mCurrentSignal) ReportNotBound(typeid(T));
    return *this;
  }
  template <CommandClass T>
  CommandBinder& Do() {
    if (CursorSet()) AddCommandToSequence(CommandSlot::New<T>());
    return *this;
  }
  template <CommandClass T>
  CommandBinder& Undo() {
    if (CursorSet()) RemoveCommandFromSequence(typeid(T));
    return *this;
  }
  // Appends the bound instance of the parameterless signal T to the follow-ups.
  template <SignalClass T>
    requires std::derived_from<T, Signal<>>
  CommandBinder& Dispatch() {
    if (CursorSet()) AddSignalToSequence(GetSignal<T>(), typeid(T));
    return *this;
  }
  template <CommandClass T>
  CommandBinder& OnAbort() {
    if (SignalSequencer* sequence = SequenceFor("You must add atlest one command before assigning Fail command"))
      sequence->OnFail = CommandSlot::New<T>();
    return *this;
  }
  template <CommandClass T>
  CommandBinder& OnFinish() {
    if (SignalSequencer* sequence = SequenceFor("You must add atlest one command before assigning Final command"))
      sequence->OnFinish = CommandSlot::New<T>();
    return *this;
  }
  CommandBinder& ContinueOnAbort();
  CommandBinder& ExecuteParallel();
  CommandBinder& Once();
  // Sets the cursor signal's no-pooling switch: it belongs to the signal, so it applies to the
  // signal's sequences in every binder.
  CommandBinder& DoNotPool();

  // ---- signal state (the cursor is not touched) ----

  template <SignalClass T>
  CommandBinder& Mute() {
    if (auto signal = GetSignal<T>())
      signal->Mute();
    else
      ReportNotBound(typeid(T));
    return *this;
  }
  template <SignalClass T>
  CommandBinder& UnMute() {
    if (auto signal = GetSignal<T>())
      signal->UnMute();
    else
      ReportNotBound(typeid(T));
    return *this;
  }

  // ---- run time and teardown ----

  // Attaches the binder once more to every signal that has a sequence of this binder.
  void AddListeners();
  // Every sequence of the binder drops its commands, and their signals their last values; later
  // dispatches start nothing.
  void OnTeardown();

private:
  struct SignalBinding {
    std::shared_ptr<AbstractSignal> signal;  // kept: a rebound class leaves its old instance wired
    std::shared_ptr<SignalSequencer> sequence;
    std::vector<std::shared_ptr<SignalSequencer>> runs;  // not-pooled runs that may still be waiting
  };

  template <class T>
  std::shared_ptr<T> Bind() {
    const std::type_index key(typeid(T));
    mBindings.erase(key);
    std::shared_ptr<T> instance;
    if constexpr (std::derived_from<T, Injectable>) instance = InjectBindings::Construct<T>();
    else instance = std::make_shared<T>();
    mBindings[key] = instance;
    return instance;
  }

  // The after-dispatch hook: runs this binder's sequence of the signal.
  void OnSignal(AbstractSignal& signal);
  AbstractSignal::ReferencedListener Hook();

  bool CursorSet() const;
  // The cursor signal's sequence, or a report of `refusal` and null when it has none yet.
  SignalSequencer* SequenceFor(const char* refusal);
  SignalSequencer& SequenceOf(const std::shared_ptr<AbstractSignal>& signal);
  void AddCommandToSequence(CommandSlot command);
  void RemoveCommandFromSequence(const std::type_info& type);
  void AddSignalToSequence(std::shared_ptr<AbstractSignal> followUp, const std::type_info& type);
  static void ReportNotBound(const std::type_info& type);

  std::shared_ptr<AbstractSignal> mCurrentSignal;
  BindingTable mBindings;
  std::unordered_map<const AbstractSignal*, SignalBinding> _SignalBindings;
  std::vector<std::shared_ptr<AbstractSignal>> mAttached;  // one entry per attachment
};

}  // namespace VantrelGames::IOC
