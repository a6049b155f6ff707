/*
 * Tests a Signal by itself, without binders or commands. A dispatch records its values in the
 * signal's table, calls the listeners from a snapshot of the list, and last runs the referenced
 * listeners, called the hook here, which get only the signal and read the values from its table.
 * Most targets are small local structs that append to a vector owned by the test, so one
 * comparison checks both what ran and in which order. Listeners hold the address of their target,
 * so the targets must outlive the dispatches. The last tests use engine components as targets,
 * whose destruction the signal notices.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/Signal.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::IOC::AbstractSignal;
using VantrelGames::IOC::Signal;

// Clubs is zero, which is the value a default-made Suit has.
enum class Suit : int32_t { Clubs = 0, Hearts = 3 };
// Has no member initialisers, so the zeros expected of a new signal hold only if the table
// value-initialises its entries.
struct Seat {
  int32_t index;
  float x;
};

class SigCreateTable : public Signal<int64_t, std::string, int32_t> {};
// Repeats a type on purpose: two parameters, but one entry in the value table.
class SigPair : public Signal<std::string, std::string> {};
class SigMixed : public Signal<bool, Suit, Seat, std::shared_ptr<std::string>> {};
class SigBare : public Signal<> {};
class SigFive : public Signal<int32_t, int32_t, int32_t, int32_t, int32_t> {};

// A plain listener target: it records each call.
struct Recorder {
  // Borrowed and usually shared by several recorders of a test, so their lines interleave in the
  // order of the calls.
  std::vector<std::string>* out;
  std::string name;
  void OnTable(int64_t id, const std::string& atlas, int32_t players) {
    out->push_back(name + ":" + std::to_string(id) + ":" + atlas + ":" + std::to_string(players));
  }
  void OnPair(const std::string& a, const std::string& b) { out->push_back(name + ":" + a + "," + b); }
  void OnBare() { out->push_back(name); }
  // Has the same signature as OnBare, so that a removal can differ in the function alone.
  void OnOtherBare() { out->push_back(name + "-other"); }
};

// Records each run of the after-dispatch hook, with the table's text at that moment.
struct HookProbe {
  std::vector<std::string>* out;
  void OnSignal(AbstractSignal& signal) {
    // Find gives null for a type the signal does not carry, which shows as "?". The values are
    // read when the hook runs, so a nested dispatch that changed the table shows up here.
    const std::string* atlas = signal.InjectionBindings()->Find<std::string>();
    out->push_back("hook:" + (atlas ? *atlas : std::string("?")));
  }
};

TEST(SignalValueTable, ANewSignalHoldsTheDefaultOfEachDistinctParameterType) {
  SigCreateTable table;
  auto values = table.InjectionBindings();
  ASSERT_EQ(values->Count(), 3u);
  EXPECT_EQ(*values->Find<int64_t>(), 0);
  EXPECT_EQ(*values->Find<std::string>(), "");
  EXPECT_EQ(*values->Find<int32_t>(), 0);

  // Two strings share one key, so the count is 1 and not 2.
  SigPair pair;
  EXPECT_EQ(pair.InjectionBindings()->Count(), 1u);

  SigMixed mixed;
  auto m = mixed.InjectionBindings();
  EXPECT_EQ(*m->Find<bool>(), false);
  EXPECT_EQ(*m->Find<Suit>(), Suit::Clubs);
  EXPECT_EQ(m->Find<Seat>()->index, 0);
  EXPECT_EQ(m->Find<Seat>()->x, 0.0f);
  // The entry exists and holds an empty pointer. Find itself returns null only for a type without
  // an entry.
  EXPECT_EQ(*m->Find<std::shared_ptr<std::string>>(), nullptr);

  EXPECT_EQ(SigBare().InjectionBindings()->Count(), 0u);
}

// Lookup does not convert. int64_t is present but uint64_t is not, and neither const char* nor
// string_view finds the std::string entry.
TEST(SignalValueTable, EntriesAreKeyedByExactType) {
  SigCreateTable table;
  auto values = table.InjectionBindings();
  EXPECT_EQ(values->Find<int16_t>(), nullptr);
  EXPECT_EQ(values->Find<uint64_t>(), nullptr);
  EXPECT_EQ(values->Find<const char*>(), nullptr);
  EXPECT_EQ(values->Find<std::string_view>(), nullptr);
}

// The listener receives both strings as arguments, but the table has a single slot for the type,
// so "second" overwrites "first".
TEST(SignalDispatch, RecordsValuesAndTheLaterOfTwoSameTypedValuesStays) {
  std::vector<std::string> calls;
  Recorder rec{&calls, "r"};
  SigPair pair;
  pair.AddListener({&rec, &Recorder::OnPair, "OnPair"});
  pair.Dispatch("first", "second");
  EXPECT_EQ(calls, std::vector<std::string>{"r:first,second"});
  EXPECT_EQ(*pair.InjectionBindings()->Find<std::string>(), "second");

  SigCreateTable table;
  table.Dispatch(42, "atlas", 4);
  auto values = table.InjectionBindings();
  EXPECT_EQ(*values->Find<int64_t>(), 42);
  EXPECT_EQ(*values->Find<std::string>(), "atlas");
  EXPECT_EQ(*values->Find<int32_t>(), 4);
}

TEST(SignalDispatch, ListenersRunInOrderAddedThenTheHookEvenWithoutListeners) {
  std::vector<std::string> calls;
  Recorder first{&calls, "first"}, second{&calls, "second"};
  HookProbe hook{&calls};
  SigCreateTable table;
  // Added before any listener, yet it runs after them, and it also runs when there are none.
  table.AddReferencedListener({&hook, &HookProbe::OnSignal, "OnSignal"});

  table.Dispatch(1, "none", 2);
  EXPECT_EQ(calls, std::vector<std::string>{"hook:none"});

  calls.clear();
  // Added in the reverse of their names, so the expected order can only come from the order of
  // adding.
  table.AddListener({&second, &Recorder::OnTable, "OnTable"});
  table.AddListener({&first, &Recorder::OnTable, "OnTable"});
  table.Dispatch(7, "a", 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"second:7:a:3", "first:7:a:3", "hook:a"}));
}

TEST(SignalDispatch, AListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
  std::vector<std::string> calls;
  Recorder rec{&calls, "r"}, other{&calls, "other"};
  SigBare bare;
  bare.AddListener({&rec, &Recorder::OnBare});
  bare.AddListener({&other, &Recorder::OnBare});
  bare.AddListener({&rec, &Recorder::OnBare});
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"r", "other", "r"}));

  // Removal takes the most recent entry with the same target and function.
  calls.clear();
  bare.RemoveListener({&rec, &Recorder::OnBare});
  bare.Dispatch();
  // Had the removal taken the first match, the result would be "other", "r".
  EXPECT_EQ(calls, (std::vector<std::string>{"r", "other"}));

  // Not present: no change. Same target, another function: not the same listener.
  bare.RemoveListener({&rec, &Recorder::OnOtherBare});
  Recorder stranger{&calls, "stranger"};
  bare.RemoveListener({&stranger, &Recorder::OnBare});
  // Neither removal found a match: the first differs in the function, the second in the target.
  EXPECT_EQ(bare.ListenerCount(), 2u);
}

// Changes the list of the signal it listens to while the dispatch runs.
struct Rewirer {
  SigBare* signal;
  Recorder* late;
  Recorder* early;
  std::vector<std::string>* out;
  void OnBare() {
    out->push_back("rewire");
    // Both changes are made while the dispatch that called this is still walking its listeners.
    signal->AddListener({late, &Recorder::OnBare});
    signal->RemoveListener({early, &Recorder::OnBare});
  }
};

TEST(SignalDispatch, ChangesToTheListDuringADispatchTakeEffectFromTheNextOne) {
  std::vector<std::string> calls;
  SigBare bare;
  Recorder early{&calls, "early"}, late{&calls, "late"};
  Rewirer rewirer{&bare, &late, &early, &calls};
  bare.AddListener({&rewirer, &Rewirer::OnBare});
  bare.AddListener({&early, &Recorder::OnBare});

  bare.Dispatch();
  // `early` was in the snapshot, so it still runs; `late` was added after it was taken.
  EXPECT_EQ(calls, (std::vector<std::string>{"rewire", "early"}));

  // The list is now rewirer, late. This dispatch adds `late` a second time, but its snapshot holds
  // one, so "late" appears once.
  calls.clear();
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"rewire", "late"}));
}

// A binder's hook entry that detaches itself, or another entry, while the hook runs (a binder
// destroyed from inside a flow), also from inside a nested dispatch.
struct Detacher {
  std::vector<std::string>* out;
  std::string name;
  AbstractSignal* signal = nullptr;
  std::vector<Detacher*> detach;  // entries taken off when this one runs
  bool nest = false;
  void OnSignal(AbstractSignal& s) {
    out->push_back(name);
    if (nest) {
      // Cleared before the nested dispatch, which calls this same entry again and would otherwise
      // recurse without end.
      nest = false;
      static_cast<SigBare&>(s).Dispatch();
    }
    // Runs after the nested dispatch. If the nested call already did the detaching, the list is
    // empty by now and nothing is left to do.
    for (Detacher* d : detach) signal->RemoveReferencedListener({d, &Detacher::OnSignal});
    detach.clear();
  }
};

// Unlike listeners, hook entries are not walked from a snapshot: an entry detached before its turn
// does not run. The walk must still not skip a neighbour when an entry before it disappears.
TEST(SignalDispatch, HookEntriesDetachedWhileTheHookRunsSkipNoOther) {
  std::vector<std::string> calls;
  SigBare bare;
  Detacher a{&calls, "a", &bare}, b{&calls, "b", &bare}, c{&calls, "c", &bare}, d{&calls, "d", &bare};
  for (Detacher* each : {&a, &b, &c, &d}) bare.AddReferencedListener({each, &Detacher::OnSignal});
  a.detach = {&a};      // itself: b after it still runs
  b.detach = {&c};      // a later one: that one no longer runs
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
  // a took itself off and b took c off, which leaves b and d.
  EXPECT_EQ(bare.ReferencedListenerCount(), 2u);

  calls.clear();
  b.nest = true;  // the nested walk takes d off; the outer one goes on without skipping
  b.detach = {&b};
  d.detach = {&d};
  // The outer b records and dispatches again; the nested b records and detaches itself, then the
  // nested d does the same. Back in the outer walk nothing is left, so the result is b, b, d.
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "b", "d"}));
  EXPECT_EQ(bare.ReferencedListenerCount(), 0u);
  calls.clear();
  bare.Dispatch();
  EXPECT_TRUE(calls.empty());
}

// First call: removes `dropped` and dispatches its signal again; inside that nested dispatch, adds
// `added`. Later calls only record.
struct NestedRewirer {
  SigBare* signal;
  Recorder* dropped;
  Recorder* added;
  std::vector<std::string>* out;
  // Counts the runs across both levels: 1 is the outer dispatch, 2 the nested one, and higher
  // numbers belong to later dispatches.
  int calls = 0;
  void OnBare() {
    ++calls;
    if (calls == 1) {
      out->push_back("first");
      // Must come before the nested dispatch, so that its snapshot no longer contains `dropped`.
      signal->RemoveListener({dropped, &Recorder::OnBare});
      signal->Dispatch();
    } else if (calls == 2) {
      out->push_back("nested");
      signal->AddListener({added, &Recorder::OnBare});
    } else {
      out->push_back("later");
    }
  }
};

// The outer dispatch walks rewirer, middle, dropped. The nested one walks rewirer, middle, and
// adds `added` too late for either snapshot. One spare copy shared by both levels would not do,
// because the list changes again while the outer snapshot is still in use.
TEST(SignalDispatch, EachNestedDispatchKeepsItsOwnSnapshotWhileTheListChangesTwice) {
  std::vector<std::string> calls;
  SigBare bare;
  Recorder middle{&calls, "middle"}, dropped{&calls, "dropped"}, added{&calls, "added"};
  NestedRewirer rewirer{&bare, &dropped, &added, &calls};
  bare.AddListener({&rewirer, &NestedRewirer::OnBare});
  bare.AddListener({&middle, &Recorder::OnBare});
  bare.AddListener({&dropped, &Recorder::OnBare});

  bare.Dispatch();
  // The nested dispatch walks the list without `dropped`; the outer one goes on with the list it
  // started with, `dropped` included, after the list changed again inside the nested one.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "middle", "middle", "dropped"}));

  calls.clear();
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"later", "middle", "added"}));
  EXPECT_EQ(bare.ListenerCount(), 3u);
}

TEST(SignalDispatch, EmptyEntriesAndFreeFunctionsAreNeverCalled) {
  // Static so that a lambda without captures can count its calls.
  static int freeCalls = 0;
  SigBare bare;
  bare.AddListener(SigBare::Listener::Free([] { ++freeCalls; }));
  bare.AddListener(SigBare::Listener());
  std::vector<std::string> calls;
  Recorder rec{&calls, "r"};
  bare.AddListener({&rec, &Recorder::OnBare});
  bare.Dispatch();
  EXPECT_EQ(freeCalls, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"r"});
  // The free function and the empty listener are skipped at each dispatch but still count as
  // entries.
  EXPECT_EQ(bare.ListenerCount(), 3u);
}

TEST(SignalDispatch, AMutedSignalDoesNothingAtAllUntilUnmuted) {
  std::vector<std::string> calls;
  Recorder rec{&calls, "r"};
  HookProbe hook{&calls};
  SigCreateTable table;
  table.AddListener({&rec, &Recorder::OnTable});
  table.AddReferencedListener({&hook, &HookProbe::OnSignal});
  // Leaves a known text in the table, so the check after the muted dispatch can tell that its
  // values were not recorded either.
  table.Dispatch(1, "kept", 1);
  calls.clear();

  table.Mute();
  table.Dispatch(2, "muted", 2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(*table.InjectionBindings()->Find<std::string>(), "kept");

  table.UnMute();
  table.Dispatch(3, "back", 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:3:back:3", "hook:back"}));
}

struct Thrower {
  void OnBare() { throw std::runtime_error("listener failed"); }
  void OnTable(int64_t, const std::string&, int32_t) { throw std::runtime_error("listener failed"); }
};

// `after` and the hook come behind the throwing listener and do not run. The exception is neither
// swallowed nor held back until the other listeners are done.
TEST(SignalDispatch, AFailingListenerEndsTheDispatchAndTheErrorReachesTheCaller) {
  std::vector<std::string> calls;
  Recorder before{&calls, "before"}, after{&calls, "after"};
  Thrower thrower;
  HookProbe hook{&calls};
  SigCreateTable table;
  table.AddListener({&before, &Recorder::OnTable});
  table.AddListener({&thrower, &Thrower::OnTable});
  table.AddListener({&after, &Recorder::OnTable});
  table.AddReferencedListener({&hook, &HookProbe::OnSignal});

  EXPECT_THROW(table.Dispatch(5, "failing", 2), std::runtime_error);
  EXPECT_EQ(calls, std::vector<std::string>{"before:5:failing:2"});
  // The values were recorded before the listeners ran.
  EXPECT_EQ(*table.InjectionBindings()->Find<std::string>(), "failing");
  // The signal is usable afterwards: its listener list is intact.
  EXPECT_EQ(table.ListenerCount(), 3u);
}

// Dispatches its own signal again, once, with other values.
struct Reentrant {
  SigCreateTable* signal;
  std::vector<std::string>* out;
  bool nested = false;
  void OnTable(int64_t id, const std::string& atlas, int32_t) {
    out->push_back("outer-first:" + std::to_string(id) + ":" + atlas);
    if (nested) return;
    // Set before the dispatch, because the nested call comes back into this method and must return
    // early.
    nested = true;
    signal->Dispatch(99, "nested", 9);
  }
};

// Listeners get their values as arguments, so the outer dispatch still passes 1 and "outer" to
// `second`. The table is shared by both levels and is not restored afterwards, which is why the
// outer hook reads "nested".
TEST(SignalDispatch, ANestedDispatchOfTheSameSignalRunsCompletelyBeforeTheOuterGoesOn) {
  std::vector<std::string> calls;
  SigCreateTable table;
  Reentrant reentrant{&table, &calls};
  Recorder second{&calls, "second"};
  HookProbe hook{&calls};
  table.AddListener({&reentrant, &Reentrant::OnTable});
  table.AddListener({&second, &Recorder::OnTable});
  table.AddReferencedListener({&hook, &HookProbe::OnSignal});

  table.Dispatch(1, "outer", 1);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "outer-first:1:outer",
                       "outer-first:99:nested",  // the nested dispatch, all of it
                       "second:99:nested:9",
                       "hook:nested",
                       "second:1:outer:1",  // the outer goes on with its own values
                       "hook:nested",       // but its commands read the table: the nested values
                   }));
}

// All five values reach the listener in order, while the table keeps one int32_t, the last one: 5.
TEST(SignalDispatch, EachFormHasItsOwnNumberOfValues) {
  std::vector<int32_t> got;
  struct Five {
    std::vector<int32_t>* out;
    void On(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) { *out = {a, b, c, d, e}; }
  } five{&got};
  SigFive signal;
  signal.AddListener({&five, &Five::On});
  signal.Dispatch(1, 2, 3, 4, 5);
  EXPECT_EQ(got, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(*signal.InjectionBindings()->Find<int32_t>(), 5);
}

// A target the engine can destroy. `out` must be set after AddComponent, before a dispatch calls
// OnBare.
class Target : public engine::Component {
public:
  std::vector<std::string>* out = nullptr;
  void OnBare() { out->push_back("target"); }
  void OnFive(int32_t, int32_t, int32_t, int32_t, int32_t) {}
};

class SignalTargetTest : public testsupport::EngineFixture {};

// The dispatch after the destruction is made twice to show that the entry is skipped each time and
// not dropped at the first skip, so the count stays 2.
TEST_F(SignalTargetTest, AListenerWhoseTargetWasDestroyedIsSkippedAndStaysInTheList) {
  std::vector<std::string> calls;
  Target* target = engine::GameObject::Create("Target")->AddComponent<Target>();
  target->out = &calls;
  Recorder rec{&calls, "r"};
  SigBare bare;
  bare.AddListener({target, &Target::OnBare, "OnBare"});
  bare.AddListener({&rec, &Recorder::OnBare});
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"target", "r"}));

  E().DestroyImmediate(target->gameObject());
  calls.clear();
  bare.Dispatch();
  bare.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"r", "r"}));
  EXPECT_EQ(bare.ListenerCount(), 2u);
}

// ---- debug texts ----

TEST_F(SignalTargetTest, DebugTextsAreWrittenOnlyWhileTheSignalsSwitchOrTheIOCCategoryIsOn) {
  std::vector<std::string> calls;
  Target* target = engine::GameObject::Create("Seat")->AddComponent<Target>();
  target->out = &calls;
  Target* doomed = engine::GameObject::Create("Gone")->AddComponent<Target>();
  doomed->out = &calls;
  SigBare bare;

  bare.AddListener({target, &Target::OnBare, "OnBare"});
  bare.Dispatch();
  // The listener was added and called, yet no text was written, because neither the signal's
  // switch nor the category is on.
  EXPECT_TRUE(mLogs.Entries().empty());

  // Switched on after Seat was added, so the first expected text is the one for Gone, which
  // already counts 2 listeners.
  bare.EnableDebugLogs();
  bare.AddListener({doomed, &Target::OnBare, "OnBare"});
  bare.AddListener(SigBare::Listener::Free([] {}, "Loose"));
  // Destroyed before the dispatch, so its entry gives a warning where Seat gives an "Invoking"
  // line.
  E().DestroyImmediate(doomed->gameObject());
  bare.Dispatch();
  bare.RemoveListener({target, &Target::OnBare, "OnBare"});

  struct Line {
    const char* text;
    engine::LogKind kind;
  };
  // The texts in the order they are written, compared whole. The number in angle brackets is the
  // signal's count of parameters: 0 for SigBare, 5 for SigFive below. The last line says 2 because
  // the entries of Gone and Loose are still in the list.
  const Line expected[] = {
      {"AddListener<0>: SigBare -> Gone (Target) : OnBare, Listeners: 2", engine::LogKind::Log},
      {"AddListener<0>: SigBare -> null : Loose, Listeners: 3", engine::LogKind::Log},
      {"Dispatch<0> SigBare has 3 listeners", engine::LogKind::Log},
      {"Dispatch<0> Invoking :Seat (Target)::OnBare", engine::LogKind::Log},
      {"SigBare:Target object is null for : OnBare", engine::LogKind::Warning},
      {"SigBare:delegate or target is null", engine::LogKind::Warning},
      {"RemoveListener<0>: SigBare -> Seat (Target) : OnBare, Listeners: 2", engine::LogKind::Log},
  };
  auto entries = mLogs.Entries();
  // Must stop the test on a mismatch, since the loop indexes `expected` by the number of entries
  // logged.
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].text, expected[i].text) << i;
    EXPECT_EQ(entries[i].kind, expected[i].kind) << i;
  }

  // The gate's IOC category turns the texts on for every signal.
  mLogs.Clear();
  bare.DisableDebugLogs();
  SigFive five;
  five.Dispatch(1, 2, 3, 4, 5);
  EXPECT_TRUE(mLogs.Entries().empty());
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::IOC);
  // SigFive never had its own switch turned on, so this text comes from the category alone.
  five.AddListener({target, &Target::OnFive, "OnFive"});
  VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::IOC);
  EXPECT_TRUE(mLogs.Contains("AddListener<5>: SigFive -> Seat (Target) : OnFive, Listeners: 1"));
}

}  // namespace
