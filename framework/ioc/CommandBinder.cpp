/*
 * Turns wiring calls into one command sequence per signal and runs that sequence when the signal
 * is dispatched. Wiring works on the cursor signal and creates its sequence on the first Do or
 * Dispatch; AddListeners must come after the wiring, because it attaches only to signals that have
 * an entry in _SignalBindings by then. Each dispatch then reaches OnSignal, which finds the entry
 * by the signal's address. OnTeardown empties the sequences, while the destructor does the
 * detaching.
 */
#include "framework/ioc/CommandBinder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/data/JsonRecord.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::IOC {

CommandBinder::~CommandBinder() {
  // The signals may outlive this binder (the framework's, shared with a later binder): none of
  // them may call back into it.
  const AbstractSignal::ReferencedListener hook = Hook();
  for (const std::shared_ptr<AbstractSignal>& signal : mAttached) signal->RemoveReferencedListener(hook);
}

// The destructor builds this hook again to remove what AddListeners added, so target and function
// must be the same in both places.
AbstractSignal::ReferencedListener CommandBinder::Hook() {
  return AbstractSignal::ReferencedListener(this, &CommandBinder::OnSignal, "OnSignal");
}

bool CommandBinder::AddBinding(std::type_index type, std::shared_ptr<void> instance) {
  // emplace never overwrites: when the class is already a key, the existing instance stays and the
  // result is false.
  return mBindings.emplace(type, std::move(instance)).second;
}

void CommandBinder::ReportNotBound(const std::type_info& type) {
  VDebug::LogException("No binding found for " + Json::DemangledName(type), Priority::High);
}

bool CommandBinder::CursorSet() const {
  // An On that finds no binding leaves the cursor null, so the rest of its chain is reported and
  // skipped here and does not land on the signal selected before.
  if (mCurrentSignal) return true;
  VDebug::LogException("Current Signal is null", Priority::High);
  return false;
}

SignalSequencer& CommandBinder::SequenceOf(const std::shared_ptr<AbstractSignal>& signal) {
  // The key is a raw address. The entry also holds the signal's shared pointer, so that address
  // cannot be taken by another signal while the entry exists.
  SignalBinding& binding = _SignalBindings[signal.get()];
  if (!binding.sequence) {
    binding.signal = signal;
    binding.sequence = SignalSequencer::Create();
  }
  return *binding.sequence;
}

SignalSequencer* CommandBinder::SequenceFor(const char* refusal) {
  if (!CursorSet()) return nullptr;
  // Unlike SequenceOf, this lookup never creates an entry, so OnFinish before any Do logs the
  // refusal and leaves the map as it was.
  auto it = _SignalBindings.find(mCurrentSignal.get());
  if (it == _SignalBindings.end()) {
    engine::Log::Error(refusal);
    return nullptr;
  }
  return it->second.sequence.get();
}

void CommandBinder::AddCommandToSequence(CommandSlot command) { SequenceOf(mCurrentSignal).AddCommand(std::move(command)); }

void CommandBinder::RemoveCommandFromSequence(const std::type_info& type) {
  // A signal without a sequence is left alone, with no report.
  auto it = _SignalBindings.find(mCurrentSignal.get());
  if (it != _SignalBindings.end()) it->second.sequence->RemoveCommand(type);
}

void CommandBinder::AddSignalToSequence(std::shared_ptr<AbstractSignal> followUp, const std::type_info& type) {
  SignalSequencer& sequence = SequenceOf(mCurrentSignal);
  if (!followUp) {
    VDebug::LogException(fmt::format("Signal of {0} must be bind before it can be added to Signal dispatch sequence.",
                                      Json::DemangledName(type)),
                         Priority::High);
    return;
  }
  sequence.AddSignal(std::move(followUp));
}

CommandBinder& CommandBinder::ContinueOnAbort() {
  if (SignalSequencer* sequence = SequenceFor("You must add atlest one command before assigning ContinueOnAbort"))
    sequence->ContinueOnAbort();
  return *this;
}

CommandBinder& CommandBinder::ExecuteParallel() {
  if (SignalSequencer* sequence = SequenceFor("You must add atlest one command before assigning ExecuteParallel"))
    sequence->ExecuteInParallel();
  return *this;
}

CommandBinder& CommandBinder::Once() {
  if (SignalSequencer* sequence = SequenceFor("You must add atlest one command before calling Once")) sequence->Once();
  return *this;
}

CommandBinder& CommandBinder::DoNotPool() {
  if (CursorSet()) mCurrentSignal->DoNotPool();
  return *this;
}

void CommandBinder::AddListeners() {
  const AbstractSignal::ReferencedListener hook = Hook();
  for (auto& [key, binding] : _SignalBindings) {
    // A second call attaches again and adds a second entry to mAttached, so the destructor makes
    // one removal call for each attachment.
    binding.signal->AddReferencedListener(hook);
    mAttached.push_back(binding.signal);
  }
}

void CommandBinder::OnTeardown() {
  for (auto& [key, binding] : _SignalBindings) {
    // The entries stay in the map, so a dispatch after teardown still finds its sequence, now
    // without commands.
    binding.sequence->DestroyCommands();
    if (binding.signal) binding.signal->ForgetValues();
  }
}

void CommandBinder::OnSignal(AbstractSignal& signal) {
  auto it = _SignalBindings.find(&signal);
  if (it == _SignalBindings.end()) return;
  SignalBinding& binding = it->second;
  // Held here: the run may rewire or tear down the binder while it runs.
  if (!signal.Pooling()) {
    const std::shared_ptr<SignalSequencer> sequence = binding.sequence;
    sequence->Execute(binding.signal, false);
    return;
  }
  // Not pooled: each dispatch runs on its own clone, kept until it has completed.
  std::erase_if(binding.runs, [](const std::shared_ptr<SignalSequencer>& run) { return !run->IsRunning(); });
  const std::shared_ptr<SignalSequencer> run = binding.sequence->Clone();
  binding.runs.push_back(run);
  run->Execute(binding.signal, true);
}

}  // namespace VantrelGames::IOC
