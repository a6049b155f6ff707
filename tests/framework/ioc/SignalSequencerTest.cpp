/*
 * Dispatches signals that have commands bound to them and compares the trace the commands leave:
 * order, finish and abort commands, follow-up signals, pooling, waiting and errors. The tests with
 * bindings call Start, which wires SigTwo with the commands the test names; a dispatch then
 * appends lines to the shared Trace, and Steps() strips the instance numbers for comparison. The
 * later tests mostly drive a SignalSequencer directly, giving it a signal that was dispatched
 * beforehand to fill its values. Trace and the list of waiting commands are static, so they must
 * be emptied between tests and between the cases of a loop.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/SignalSequencer.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace {

using namespace ioctest;
using Lines = std::vector<std::string>;

// Makes a SigFollow dispatch visible. Its line has no '#', so Steps() passes it through unchanged.
struct FollowProbe {
  void OnFollow() { Trace().push_back("follow"); }
};

class SequenceTest : public testsupport::EngineFixture {
protected:
  SequenceTest() { ResetTrace(); }
  // Runs before the base fixture is torn down, so the references that Pending() holds to waiting
  // commands are dropped first.
  ~SequenceTest() override { ResetTrace(); }

  // Binds SigTwo and SigFollow, wires SigTwo with `flow` and makes every SigFollow dispatch visible.
  void Start(std::function<void(CommandBinder&)> flow, bool followUp = true) {
    // The lookups further down need the binding step to have run by the time this returns. `flow`
    // is captured by copy because the component stores the step functions beyond this call.
    bindings = StartBindings(
        [](TestBindings& b) {
          b.BindSignal<SigTwo>();
          b.BindSignal<SigFollow>();
        },
        [flow, followUp](TestBindings& b) {
          CommandBinder& binder = b.On<SigTwo>();
          flow(binder);
          if (followUp) b.On<SigTwo>().Dispatch<SigFollow>();
        });
    signal = Bound<SigTwo>();
    // The listener keeps the address of a fixture member, which lives as long as the test body. A
    // test that calls Start again destroys the old bindings first, while `bindings` still points
    // to them.
    Bound<SigFollow>()->AddListener({&follow, &FollowProbe::OnFollow});
  }

  template <class T>
  T* Bound() {
    // The cast relies on the entry under a type's key holding an object of exactly that type. A
    // type that was never bound gives null.
    auto it = bindings->_Bindings()->find(typeid(T));
    return it == bindings->_Bindings()->end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Both pointers are borrowed and must not be used once the bindings' game object is destroyed;
  // the next Start replaces them.
  TestBindings* bindings = nullptr;
  SigTwo* signal = nullptr;
  FollowProbe follow;
};

// Each command releases inside its own Execute, so the next one starts within that call. The whole
// trace is there when Dispatch returns, without a frame step.
TEST_F(SequenceTest, CommandsThatReleaseAtOnceRunInOrderWithFinishAndFollowUpsInsideTheDispatch) {
  Start([](CommandBinder& b) { b.Do<CmdA>().Do<CmdB>().OnFinish<CmdFinish>(); });
  signal->Dispatch(7, "x");
  EXPECT_EQ(Steps(), (Lines{"A:7:x", "B:7:x", "Finish:7:x", "follow"}));
}

// The listener is added after the command was bound and still runs first, so the order does not
// come from the order of registration.
TEST_F(SequenceTest, ListenersRunBeforeCommands) {
  struct Listener {
    void On(int64_t id, const std::string&) { Trace().push_back("listener:" + std::to_string(id)); }
  } listener;
  Start([](CommandBinder& b) { b.Do<CmdA>(); }, false);
  signal->AddListener({&listener, &Listener::On});
  signal->Dispatch(3, "y");
  EXPECT_EQ(Steps(), (Lines{"listener:3", "A:3:y"}));
}

// The exception leaves Dispatch before the sequence starts, so not even the follow-up is traced.
// With the listener removed, the same signal runs its commands again.
TEST_F(SequenceTest, AListenerThatFailsKeepsTheCommandsFromRunning) {
  struct Failing {
    void On(int64_t, const std::string&) { throw std::runtime_error("listener failed"); }
  } failing;
  Start([](CommandBinder& b) { b.Do<CmdA>(); });
  signal->AddListener({&failing, &Failing::On});
  EXPECT_THROW(signal->Dispatch(3, "y"), std::runtime_error);
  EXPECT_TRUE(Trace().empty());
  signal->RemoveListener({&failing, &Failing::On});
  signal->Dispatch(4, "z");
  EXPECT_EQ(Steps(), (Lines{"A:4:z", "follow"}));
}

TEST_F(SequenceTest, ALaterCommandStartsWhenTheWaitingOneReleases) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdB>().OnFinish<CmdFinish>(); });
  signal->Dispatch(1, "a");
  EXPECT_EQ(Steps(), (Lines{"Wait:1:a"}));
  ASSERT_EQ(CmdWait::Pending().size(), 1u);
  // Finish() releases the command, and the rest of the run happens inside this call: B, the finish
  // command, then the follow-up.
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:1:a", "B:1:a", "Finish:1:a", "follow"}));
  // A second release is harmless; an abort after the release no longer reaches the sequence.
  CmdWait::Pending()[0]->Finish();
  CmdWait::Pending()[0]->Fail();
  EXPECT_EQ(Trace().size(), 4u);
}

// In both cases B and Finish stay out of the trace. The only difference is the Fail line, which
// carries 4 and "z" like the command that aborted.
TEST_F(SequenceTest, AnAbortEndsTheRunRunsTheFailCommandWithTheRunsValuesAndStillDispatchesFollowUps) {
  struct Case {
    bool withFail;
    Lines expected;
  };
  const Case cases[] = {
      {false, {"Abort:4:z", "follow"}},
      {true, {"Abort:4:z", "Fail:4:z", "follow"}},
  };
  for (const Case& c : cases) {
    ResetTrace();
    Start([&c](CommandBinder& b) {
      b.Do<CmdAbort>().Do<CmdB>().OnFinish<CmdFinish>();
      if (c.withFail) b.OnAbort<CmdFail>();
    });
    signal->Dispatch(4, "z");
    EXPECT_EQ(Steps(), c.expected) << c.withFail;
    E().DestroyImmediate(bindings->gameObject());
  }
}

// The abort counts as a release here, so Fail never runs. CmdWait stands second to hold the run:
// had the abort advanced two steps, C would already show in the first check.
TEST_F(SequenceTest, ContinueOnAbortMovesOnByExactlyOneCommand) {
  Start([](CommandBinder& b) { b.Do<CmdAbort>().Do<CmdWait>().Do<CmdC>().OnAbort<CmdFail>().ContinueOnAbort(); });
  signal->Dispatch(2, "c");
  EXPECT_EQ(Steps(), (Lines{"Abort:2:c", "Wait:2:c"}));
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Abort:2:c", "Wait:2:c", "C:2:c", "follow"}));
}

// The abort closes the run, so the Finish() after it neither starts B nor dispatches a second
// follow-up.
TEST_F(SequenceTest, AnAbortOfAWaitingCommandEndsTheRunAndItsLaterReleaseDoesNotAdvanceIt) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdB>().OnAbort<CmdFail>(); });
  signal->Dispatch(5, "w");
  CmdWait::Pending()[0]->Fail();
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:5:w", "Fail:5:w", "follow"}));
}

// The second dispatch adds nothing, not even a follow-up. That differs from a sequence bound
// without commands, which dispatches its follow-ups each time.
TEST_F(SequenceTest, OnceEmptiesTheSequenceAfterItsFirstCompletedRunAlsoAnAborted) {
  for (bool abort : {false, true}) {
    ResetTrace();
    Start([abort](CommandBinder& b) {
      if (abort)
        b.Do<CmdAbort>();
      else
        b.Do<CmdA>();
      b.Once();
    });
    signal->Dispatch(1, "first");
    signal->Dispatch(2, "second");
    EXPECT_EQ(Steps(), (Lines{abort ? "Abort:1:first" : "A:1:first", "follow"})) << abort;
    E().DestroyImmediate(bindings->gameObject());
  }
}

// CmdWait does not hold back A. Neither the finish command nor the follow-up runs, even after both
// commands have released.
TEST_F(SequenceTest, ParallelStartsEveryCommandAtOnceAndFollowsNone) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdA>().OnFinish<CmdFinish>().ExecuteParallel(); });
  signal->Dispatch(6, "p");
  EXPECT_EQ(Steps(), (Lines{"Wait:6:p", "A:6:p"}));
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:6:p", "A:6:p"}));
}

TEST_F(SequenceTest, ASequenceWithoutCommandsDispatchesItsFollowUpsEveryTime) {
  Start([](CommandBinder&) {});
  signal->Dispatch(1, "a");
  signal->Dispatch(2, "b");
  EXPECT_EQ(Steps(), (Lines{"follow", "follow"}));
}

// Both dispatches use the same CmdWait object, so the second takes over the run of the first. One
// release then leads to one B, with 2 and "second"; the first run never reaches B.
TEST_F(SequenceTest, PooledRunsReuseTheBoundInstancesAndADispatchWhileWaitingRestartsTheRun) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdB>(); }, false);
  signal->Dispatch(1, "first");
  signal->Dispatch(2, "second");
  ASSERT_EQ(CmdWait::Pending().size(), 2u);
  EXPECT_EQ(CmdWait::Pending()[0], CmdWait::Pending()[1]);  // one pooled instance
  // Its release advances the restarted run, with the values of the second dispatch.
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:1:first", "Wait:2:second", "B:2:second"}));

  // The text before the first colon is the name and instance number, such as "B#12". The number
  // comes from a counter shared by all recording commands, so it is compared with an earlier line
  // and not with a constant.
  const std::string instanceB = Trace().back().substr(0, Trace().back().find(':'));
  signal->Dispatch(3, "third");
  CmdWait::Pending().back()->Finish();
  EXPECT_EQ(Trace().back().substr(0, Trace().back().find(':')), instanceB);
}

TEST_F(SequenceTest, NotPooledRunsOverlapEachWithFreshInstancesAndItsOwnValues) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdB>().OnFinish<CmdFinish>().DoNotPool(); }, false);
  signal->Dispatch(1, "first");
  signal->Dispatch(2, "second");
  ASSERT_EQ(CmdWait::Pending().size(), 2u);
  EXPECT_NE(CmdWait::Pending()[0], CmdWait::Pending()[1]);

  // Released in reverse order on purpose: the second run completes with its own values while the
  // first still waits.
  CmdWait::Pending()[1]->Finish();
  CmdWait::Pending()[0]->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:1:first", "Wait:2:second", "B:2:second", "Finish:2:second", "B:1:first",
                            "Finish:1:first"}));
  // Every step of every run had an instance of its own.
  std::vector<std::string> instances;
  for (const std::string& line : Trace()) instances.push_back(line.substr(0, line.find(':')));
  // Sorting puts equal "name#number" texts side by side, so adjacent_find reaches the end only if
  // no instance was used twice.
  std::sort(instances.begin(), instances.end());
  EXPECT_EQ(std::adjacent_find(instances.begin(), instances.end()), instances.end());
}

// Once empties only the copy that ran, so the bound sequence keeps A for the next dispatch. With
// pooling, the second dispatch would trace nothing.
TEST_F(SequenceTest, ARunOnceNotPooledSignalActsOnEachCloneOnly) {
  Start([](CommandBinder& b) { b.Do<CmdA>().Once().DoNotPool(); }, false);
  signal->Dispatch(1, "a");
  signal->Dispatch(2, "b");
  EXPECT_EQ(Steps(), (Lines{"A:1:a", "A:2:b"}));
}

// Waits half a second of game time on a frame-stepped task of its host, then releases.
class CmdTimed : public Recording {
public:
  // Static because the binder creates the command without arguments; the test sets it before the
  // first dispatch.
  static engine::Component*& Host() {
    static engine::Component* host = nullptr;
    return host;
  }

private:
  void Execute() override {
    Record("Timed");
    Host()->StartTask(Wait(std::static_pointer_cast<CmdTimed>(shared_from_this())));
  }
  // Takes the command as a shared_ptr by value, so the coroutine frame keeps it alive across the
  // wait.
  static engine::Task Wait(std::shared_ptr<CmdTimed> self) {
    co_await engine::WaitSeconds(0.5);
    Trace().push_back("timed out");
    self->Release();
  }
};

class TaskHost : public engine::Component {};

TEST_F(SequenceTest, ACommandWaitingOnAFrameSteppedTaskHoldsTheRunUntilItReleases) {
  for (bool pooled : {true, false}) {
    ResetTrace();
    CmdTimed::Host() = engine::GameObject::Create("TaskHost")->AddComponent<TaskHost>();
    Start([pooled](CommandBinder& b) {
      b.Do<CmdTimed>().Do<CmdB>();
      if (!pooled) b.DoNotPool();
    });
    signal->Dispatch(8, "t");
    EXPECT_EQ(Steps(), (Lines{"Timed:8:t"}));
    // The first step stops at 0.25 s, short of the 0.5 s wait; the second brings the total to 0.55
    // s. The release and all that follows it happen within that step.
    Step(0.25);
    EXPECT_EQ(Steps(), (Lines{"Timed:8:t"}));
    Step(0.3);
    EXPECT_EQ(Steps(), (Lines{"Timed:8:t", "timed out", "B:8:t", "follow"})) << pooled;
    E().DestroyImmediate(bindings->gameObject());
  }
}

// Records before it throws, so the trace shows that it started, and it never releases.
class CmdThrow : public Recording {
  void Execute() override {
    Record("Throw");
    throw std::runtime_error("command failed");
  }
};

// The error surfaces in whichever call started the command: Dispatch for the first one, Finish()
// of the command before it for a later one. The run stays where it is, without B or a follow-up.
TEST_F(SequenceTest, AnErrorInExecuteReachesWhoeverStartedTheCommandAndTheRunWaits) {
  Start([](CommandBinder& b) { b.Do<CmdThrow>().Do<CmdB>(); });
  EXPECT_THROW(signal->Dispatch(1, "a"), std::runtime_error);
  EXPECT_EQ(Steps(), (Lines{"Throw:1:a"}));

  ResetTrace();
  E().DestroyImmediate(bindings->gameObject());
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdThrow>().Do<CmdB>(); });
  signal->Dispatch(2, "b");
  EXPECT_THROW(CmdWait::Pending()[0]->Finish(), std::runtime_error);
  EXPECT_EQ(Steps(), (Lines{"Wait:2:b", "Throw:2:b"}));
}

TEST_F(SequenceTest, TraceLinesFollowTheRunWhenTheIOCCategoryIsOn) {
  Start([](CommandBinder& b) { b.Do<CmdA>(); }, false);
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::IOC);
  signal->Dispatch(1, "a");
  // Switched off right after the dispatch, as the mask is static and would otherwise reach later
  // tests.
  VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::IOC);
  EXPECT_TRUE(mLogs.Contains("SignalSequencer::Execute SigTwo : CmdA, 0"));
  EXPECT_TRUE(mLogs.Contains("OnCommandReleased ioctest::CmdA for signal ioctest::SigTwo"));
  EXPECT_TRUE(mLogs.Contains("SignalSequencer::ExecuteNext: ioctest::SigTwo 1, 1"));
  EXPECT_TRUE(mLogs.Contains("Finished executing commands for signal ioctest::SigTwo"));
  mLogs.Clear();
  signal->Dispatch(2, "b");
  EXPECT_FALSE(mLogs.Contains("SignalSequencer"));
}

// ---- the sequence on its own ----

TEST_F(SequenceTest, ASignalGoneWhileACommandWaitsReadsAsAbsent) {
  auto sequence = SignalSequencer::Create();
  sequence->AddCommand(CommandSlot::New<CmdWait>());
  sequence->AddCommand(CommandSlot::New<CmdB>());
  auto gone = std::make_shared<SigTwo>();
  // Fills the signal's values; no binder is attached, so this starts no command. Execute then runs
  // the sequence with those values.
  gone->Dispatch(4, "d");
  sequence->Execute(gone, false);
  gone.reset();  // its binder went away while the run waits
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::IOC);
  CmdWait::Pending()[0]->Finish();
  VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::IOC);
  // The run goes on with the values of its dispatch; the trace names no signal.
  EXPECT_EQ(Steps(), (Lines{"Wait:4:d", "B:4:d"}));
  EXPECT_TRUE(mLogs.Contains("OnCommandReleased ioctest::CmdWait for signal null"));
  EXPECT_TRUE(mLogs.Contains("SignalSequencer::Execute null : CmdB, 1"));
  EXPECT_TRUE(mLogs.Contains("Finished executing commands for signal null"));
}

// Inherits Execute, so it also records "A" while having a typeid of its own.
class CmdASub : public CmdA {};

// Of A, CmdASub, A and B, both A entries go, including the one behind the subclass, which leaves
// two.
TEST_F(SequenceTest, RemoveCommandTakesEveryCommandOfExactlyThatClass) {
  auto sequence = SignalSequencer::Create();
  sequence->AddCommand(CommandSlot::New<CmdA>());
  sequence->AddCommand(CommandSlot::New<CmdASub>());
  sequence->AddCommand(CommandSlot::New<CmdA>());
  sequence->AddCommand(CommandSlot::New<CmdB>());
  sequence->RemoveCommand(typeid(CmdA));
  EXPECT_EQ(sequence->CommandCount(), 2u);
  auto signal2 = std::make_shared<SigTwo>();
  signal2->Dispatch(1, "a");
  sequence->Execute(signal2, false);
  EXPECT_EQ(Steps(), (Lines{"A:1:a", "B:1:a"}));  // the subclass's record, then B
}

TEST_F(SequenceTest, AFollowUpThatCarriesValuesIsReportedAndSkipped) {
  auto sequence = SignalSequencer::Create();
  SigFollow followUp;
  followUp.AddListener({&follow, &FollowProbe::OnFollow});
  auto withValues = std::make_shared<SigOther>();
  // The empty deleter keeps the shared_ptr from deleting a local object.
  std::shared_ptr<SigFollow> plain(&followUp, [](SigFollow*) {});
  sequence->AddSignal(withValues);
  sequence->AddSignal(nullptr);
  sequence->AddSignal(plain);
  auto signal2 = std::make_shared<SigTwo>();
  sequence->Execute(signal2, false);
  EXPECT_EQ(Steps(), (Lines{"follow"}));
  // One report for the signal with values and one for the null entry; neither keeps the third from
  // being dispatched.
  EXPECT_EQ(mLogs.Count("Dispatching of Signals with arguments is not implemneted"), 2u);
}

TEST_F(SequenceTest, AfterDestroyCommandsARunStartsNothing) {
  auto sequence = SignalSequencer::Create();
  sequence->AddCommand(CommandSlot::New<CmdA>());
  sequence->OnFinish = CommandSlot::New<CmdFinish>();
  sequence->DestroyCommands();
  // The entry is still counted, but its command can no longer be started, and neither can the
  // finish command.
  EXPECT_EQ(sequence->CommandCount(), 1u);
  auto signal2 = std::make_shared<SigTwo>();
  sequence->Execute(signal2, false);
  sequence->Execute(signal2, true);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(SequenceTest, ACommandThatOutlivesItsSequenceReleasesIntoNothing) {
  Start([](CommandBinder& b) { b.Do<CmdWait>().Do<CmdB>().DoNotPool(); }, false);
  signal->Dispatch(1, "a");
  // Keeps the command alive past its bindings, so its release finds no sequence to advance and B
  // never starts.
  std::shared_ptr<CmdWait> waiting = CmdWait::Pending()[0];
  E().DestroyImmediate(bindings->gameObject());
  waiting->Finish();
  EXPECT_EQ(Steps(), (Lines{"Wait:1:a"}));
}

}  // namespace
