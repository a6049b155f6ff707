/*
 * Exercises CommandBinder directly, without a manager's set-up steps around it. A test binds a
 * signal, moves the binder's cursor to it with On, builds a sequence at the cursor with Do,
 * Dispatch and the options, and attaches the sequences with AddListeners; only then does a
 * dispatch run commands. Results are read from the static trace and from the error log, since
 * wrong calls are logged and the chain goes on. The later tests follow what remains attached, or
 * kept in memory, after a teardown or the binder's destruction.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/ioc/CommandBinder.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace {

using namespace ioctest;
using Lines = std::vector<std::string>;

// No test binds this class, so a lookup of it must fail. Its qualified name is part of the
// expected error texts.
class SigUnbound : public Signal<> {};
// Inherits CmdB's recording and so appears as B in the steps. Only its class differs, which is
// what Undo looks at.
class CmdBSub : public CmdB {};

class CommandBinderTest : public testsupport::EngineFixture {
protected:
  CommandBinderTest() {
    ResetTrace();
    // A current manager, so that the commands' injection has a table to read.
    StartBindings([](TestBindings&) {});
  }
  ~CommandBinderTest() override { ResetTrace(); }

  // Compares the whole text, so a message that merely contains the text is not counted. Errors and
  // exceptions both count, while other kinds of entry are passed over.
  size_t Errors(const std::string& text) const {
    size_t n = 0;
    for (const auto& e : mLogs.Entries())
      if (e.text == text && (e.kind == engine::LogKind::Error || e.kind == engine::LogKind::Exception)) ++n;
    return n;
  }
};

TEST_F(CommandBinderTest, OnOfAnUnboundClassLeavesNoCursorAndEveryLaterCallReportsIt) {
  CommandBinder binder;
  auto bound = binder.BindSignal<SigTwo>();
  // On logs the missing binding, then Do and OnFinish each log the null cursor, which gives the
  // counts 1 and 2 below. Each call still returns the binder, so the chain runs to its end.
  binder.On<SigUnbound>().Do<CmdA>().OnFinish<CmdFinish>();
  EXPECT_EQ(binder.CurrentSignal(), nullptr);
  EXPECT_EQ(Errors("Exception: No binding found for (anonymous namespace)::SigUnbound"), 1u);
  EXPECT_EQ(Errors("Exception: Current Signal is null"), 2u);
  binder.AddListeners();
  bound->Dispatch(1, "a");
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(bound->ReferencedListenerCount(), 0u);  // no sequence anywhere, nothing attached
}

TEST_F(CommandBinderTest, SequenceOptionsBeforeTheFirstDoOrDispatchAreRefusedWithTheirText) {
  struct Case {
    void (*wire)(CommandBinder&);
    const char* refusal;
  };
  // Each row wires one option with a lambda that captures nothing and so converts to the plain
  // function pointer. The texts are matched whole, spelling included.
  const Case cases[] = {
      {[](CommandBinder& b) { b.OnAbort<CmdFail>(); }, "You must add atlest one command before assigning Fail command"},
      {[](CommandBinder& b) { b.OnFinish<CmdFinish>(); }, "You must add atlest one command before assigning Final command"},
      {[](CommandBinder& b) { b.ContinueOnAbort(); }, "You must add atlest one command before assigning ContinueOnAbort"},
      {[](CommandBinder& b) { b.ExecuteParallel(); }, "You must add atlest one command before assigning ExecuteParallel"},
      {[](CommandBinder& b) { b.Once(); }, "You must add atlest one command before calling Once"},
  };
  for (const Case& c : cases) {
    // Each row expects exactly one error, so entries and steps of the row before must be gone.
    mLogs.Clear();
    ResetTrace();
    CommandBinder binder;
    auto signal = binder.BindSignal<SigTwo>();
    // The cursor is now on a bound signal that has no sequence yet, which is the state each option
    // refuses.
    binder.On<SigTwo>();
    c.wire(binder);
    EXPECT_EQ(Errors(c.refusal), 1u) << c.refusal;
    // The refusal changed nothing: with a command added, the option takes no effect until repeated.
    binder.Do<CmdAbort>().Do<CmdB>();
    binder.AddListeners();
    signal->Dispatch(1, "a");
    // CmdAbort ends the sequence before CmdB. If the refused ContinueOnAbort had been kept, for
    // example, B:1:a would follow.
    EXPECT_EQ(Steps(), (Lines{"Abort:1:a"})) << c.refusal;
  }
}

TEST_F(CommandBinderTest, OptionsAfterADoTakeEffect) {
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  // CmdFail is set but must not run: with ContinueOnAbort the abort does not end the sequence, so
  // CmdB and then the finish command follow.
  binder.On<SigTwo>().Do<CmdAbort>().Do<CmdB>().OnAbort<CmdFail>().OnFinish<CmdFinish>().ContinueOnAbort();
  binder.AddListeners();
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"Abort:1:a", "B:1:a", "Finish:1:a"}));
  EXPECT_TRUE(mLogs.Entries().empty());
}

TEST_F(CommandBinderTest, ADispatchCreatesTheSequenceSoAFinishCommandIsAcceptedWithoutADo) {
  // The listener holds this object's address, so the probe is declared before the binder and
  // outlives it.
  struct Probe {
    void On() { Trace().push_back("follow"); }
  } probe;
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  binder.BindSignal<SigFollow>()->AddListener({&probe, &Probe::On});
  binder.On<SigTwo>().Dispatch<SigFollow>().OnFinish<CmdFinish>();
  // An unbound follow-up is reported, and the sequence it created stays.
  binder.On<SigOther>();
  binder.BindSignal<SigOther>();
  binder.On<SigOther>().Dispatch<SigUnbound>().OnFinish<CmdFinish>();
  EXPECT_EQ(Errors("Exception: Signal of (anonymous namespace)::SigUnbound must be bind before it can be added to Signal dispatch "
                   "sequence."),
            1u);
  EXPECT_EQ(Errors("You must add atlest one command before assigning Final command"), 0u);
  binder.AddListeners();
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"follow"}));  // no commands: the follow-ups only, no finish command
}

TEST_F(CommandBinderTest, UndoRemovesEveryCommandOfExactlyThatClass) {
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  // The list is B, A, BSub, B. Undo drops the first and the last and keeps the subclass, because
  // the class must match exactly.
  binder.On<SigTwo>().Do<CmdB>().Do<CmdA>().Do<CmdBSub>().Do<CmdB>().Undo<CmdB>();
  binder.BindSignal<SigOther>();
  binder.On<SigOther>().Undo<CmdA>();  // no sequence: nothing happens
  binder.AddListeners();
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"A:1:a", "B:1:a"}));  // A, then the subclass (which records as B)
}

// AddListeners does not check for sequences it has already attached. Two calls leave two hooks on
// the signal, and one dispatch runs the single CmdA twice.
TEST_F(CommandBinderTest, EachAddListenersAttachesOnceMore) {
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  binder.On<SigTwo>().Do<CmdA>();
  binder.AddListeners();
  binder.AddListeners();
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"A:1:a", "A:1:a"}));
}

TEST_F(CommandBinderTest, NoPoolingBelongsToTheSignalAndAppliesInEveryBinder) {
  CommandBinder first, second;
  auto signal = first.BindSignal<SigTwo>();
  // Both binders now hold the same signal. A second AddBinding for the same class returns false,
  // unlike BindSignal, which replaces the entry.
  ASSERT_TRUE(second.AddBinding(typeid(SigTwo), signal));
  EXPECT_FALSE(second.AddBinding(typeid(SigTwo), signal));
  second.On<SigTwo>().Do<CmdWait>();
  // DoNotPool is called on the first binder only, and after the second one was wired, yet it must
  // hold for the second one's sequence as well.
  first.On<SigTwo>().Do<CmdWait>().DoNotPool();
  first.AddListeners();
  second.AddListeners();
  signal->Dispatch(1, "a");
  signal->Dispatch(2, "b");
  // CmdWait stays pending after it starts, so 2 dispatches through 2 binders leave 4 commands
  // alive at once.
  auto& pending = CmdWait::Pending();
  ASSERT_EQ(pending.size(), 4u);
  // Compares all 6 pairs: a command taken from a pool or shared between runs would appear twice.
  for (size_t i = 0; i < pending.size(); ++i)
    for (size_t j = i + 1; j < pending.size(); ++j) EXPECT_NE(pending[i], pending[j]) << i << "," << j;
}

TEST_F(CommandBinderTest, RegistryBindsOneInstancePerClassAndRebindingLeavesTheOldOneWired) {
  CommandBinder binder;
  EXPECT_EQ(binder.GetSignal<SigTwo>(), nullptr);
  auto old = binder.BindSignal<SigTwo>();
  EXPECT_EQ(binder.GetSignal<SigTwo>(), old);
  binder.On<SigTwo>().Do<CmdA>();
  // Binding again replaces the table entry but not the sequence already built for the old
  // instance. On now finds the new instance and starts a separate sequence for it.
  auto fresh = binder.BindSignal<SigTwo>();
  EXPECT_NE(fresh, old);
  EXPECT_EQ(binder.GetSignal<SigTwo>(), fresh);
  EXPECT_EQ(binder._Bindings().size(), 1u);
  binder.On<SigTwo>().Do<CmdB>();
  // One call attaches both sequences, including that of the instance no longer in the table, so
  // each signal runs its own command.
  binder.AddListeners();
  old->Dispatch(1, "old");
  fresh->Dispatch(2, "new");
  EXPECT_EQ(Steps(), (Lines{"A:1:old", "B:2:new"}));
}

TEST_F(CommandBinderTest, MuteAndUnMuteActOnTheBoundInstanceWithoutMovingTheCursor) {
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  binder.BindSignal<SigOther>();
  // Mute looks its class up in the table and leaves the cursor alone. Otherwise a Do chained after
  // it would land on SigTwo.
  binder.On<SigOther>().Mute<SigTwo>();
  EXPECT_TRUE(signal->IsMuted());
  EXPECT_EQ(binder.CurrentSignal(), binder.GetSignal<SigOther>());
  binder.UnMute<SigTwo>();
  EXPECT_FALSE(signal->IsMuted());
  binder.Mute<SigUnbound>();
  EXPECT_EQ(Errors("Exception: No binding found for (anonymous namespace)::SigUnbound"), 1u);
}

// Teardown and destruction differ: OnTeardown empties the sequences but leaves the hook, so the
// listener count stays 1, whereas destroying the binder brings it down to 0, as a later test
// shows.
TEST_F(CommandBinderTest, TeardownLeavesTheHooksAttachedToSequencesThatStartNothing) {
  CommandBinder binder;
  auto signal = binder.BindSignal<SigTwo>();
  binder.On<SigTwo>().Do<CmdA>();
  binder.AddListeners();
  binder.OnTeardown();
  EXPECT_EQ(signal->ReferencedListenerCount(), 1u);
  signal->Dispatch(1, "a");
  EXPECT_TRUE(Trace().empty());
}

// Its payload is a delegate, so the signal's table of last values can keep alive whatever the
// delegate captured.
class SigWithCallback : public Signal<engine::Delegate<void()>> {};

TEST_F(CommandBinderTest, TeardownDropsTheSignalsLastValuesSoACallbackNoLongerKeepsWhatItHolds) {
  // A load callback that holds its command (here a stand-in) must not outlive the binder through
  // the signal's table: the command would keep the signal, and the signal the command.
  CommandBinder binder;
  auto signal = binder.BindSignal<SigWithCallback>();
  binder.On<SigWithCallback>().Do<CmdA>();
  binder.AddListeners();
  auto held = std::make_shared<int>(1);
  const std::weak_ptr<int> watched = held;
  static int target;
  signal->Dispatch(engine::Delegate<void()>::Bind(&target, [held] {}));
  // From here on only copies of the delegate own the integer, so the weak pointer tells whether
  // the signal still keeps one.
  held.reset();
  EXPECT_FALSE(watched.expired()) << "the signal keeps its last values while the binder runs";
  binder.OnTeardown();
  EXPECT_TRUE(watched.expired());
  // The entry stays in the table with an empty delegate in it, so a lookup by type still finds a
  // value after teardown.
  ASSERT_NE(signal->InjectionBindings()->Find<engine::Delegate<void()>>(), nullptr);
  EXPECT_TRUE(signal->InjectionBindings()->Find<engine::Delegate<void()>>()->IsEmpty());
}

// Ends the binder that runs it, from inside that binder's flow.
class CmdEndBinder : public Recording {
public:
  // Owns the binder under test in a static slot, where the command can reach it. The test fills
  // the slot and Execute empties it.
  static std::unique_ptr<CommandBinder>& Target() {
    static std::unique_ptr<CommandBinder> target;
    return target;
  }

private:
  // Execution goes on after the reset, up to Release, so the running command has to outlive the
  // binder that started it.
  void Execute() override {
    Record("End");
    Target().reset();
    Release();
  }
};

TEST_F(CommandBinderTest, ABinderDestroyedInsideItsFlowLetsTheNextBinderOfTheSignalRun) {
  CmdEndBinder::Target() = std::make_unique<CommandBinder>();
  // This reference is valid only until the first dispatch, which destroys the binder, so all
  // wiring through it comes before that.
  CommandBinder& first = *CmdEndBinder::Target();
  auto signal = first.BindSignal<SigTwo>();
  first.On<SigTwo>().Do<CmdEndBinder>();
  first.AddListeners();
  CommandBinder second;
  second.AddBinding(typeid(SigTwo), signal);
  second.On<SigTwo>().Do<CmdB>();
  second.AddListeners();

  // The first binder's hook disappears while the signal is still going through its listeners. The
  // second binder's hook must neither be skipped nor run twice.
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"End:1:a", "B:1:a"}));
  // Only the second binder's hook is left, which the second dispatch confirms with a single B
  // step.
  EXPECT_EQ(signal->ReferencedListenerCount(), 1u);
  ResetTrace();
  signal->Dispatch(2, "b");
  EXPECT_EQ(Steps(), (Lines{"B:2:b"}));
}

// The signal is held outside the inner scope, so it survives the binder. The two AddListeners
// calls attach two hooks, and the destructor has to remove both to reach a count of 0.
TEST_F(CommandBinderTest, ADestroyedBinderNoLongerHearsTheSignalsThatOutliveIt) {
  std::shared_ptr<SigTwo> signal;
  {
    CommandBinder binder;
    signal = binder.BindSignal<SigTwo>();
    binder.On<SigTwo>().Do<CmdA>();
    binder.AddListeners();
    binder.AddListeners();
  }
  EXPECT_EQ(signal->ReferencedListenerCount(), 0u);
  signal->Dispatch(1, "a");
  EXPECT_TRUE(Trace().empty());
}

}  // namespace
