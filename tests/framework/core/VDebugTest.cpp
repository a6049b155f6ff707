/*
 * Exercises the gate that decides whether a log call gets through, by comparing the call's
 * priority with a threshold and its category with a mask of enabled bits. Threshold and mask are
 * shared by the whole process, so the fixtures that change them reset them before and after a
 * test. The mask can be filled from code, from text, or from a preset stored under the DebugMask
 * key, which is read when the gate is first used. That first use happens once per process, so the
 * tests about it run in a child process and report through its exit code.
 */
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "framework/core/VDebug.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

// The gate is process-wide: every test leaves it as it found it (threshold High, nothing enabled).
void ResetGate() {
  VDebug::SetLogPriority(Priority::High);
  VDebug::ClearMask();
}

// Resets on both sides of a test: the constructor shields it from what ran earlier, and the
// destructor shields whatever runs next.
class GateTest : public ::testing::Test {
protected:
  GateTest() { ResetGate(); }
  ~GateTest() override { ResetGate(); }
  static void Reset() { ResetGate(); }
  testsupport::LogCapture mLogs;
};

TEST_F(GateTest, ACallPassesWhenItsPriorityReachesTheThresholdOrItsCategoryIsEnabled) {
  // One row holds the gate's two settings, then the category and priority of the call, then the
  // expected decision.
  struct Case {
    Priority threshold;
    Mask enabled;
    Mask category;
    Priority priority;
    bool passes;
  };
  // The rows fit an order None, High, Mid, Low in which a call passes when it stands no later than
  // the threshold. So None passes a High threshold as a call's priority, yet as the threshold it
  // stops even a High call. On the mask side one shared bit is enough: Game and UI enabled lets a
  // Low call for UI and Sound through.
  const Case cases[] = {
      {Priority::High, Mask::None, Mask::Game, Priority::Low, false},
      {Priority::High, Mask::None, Mask::Game, Priority::Mid, false},
      {Priority::High, Mask::None, Mask::Game, Priority::High, true},
      {Priority::High, Mask::None, Mask::None, Priority::None, true},
      {Priority::High, Mask::Game, Mask::Game, Priority::Always, true},
      {Priority::High, Mask::Game, Mask::UI, Priority::Low, false},
      {Priority::High, Mask::Game | Mask::UI, Mask::UI | Mask::Sound, Priority::Low, true},
      {Priority::Mid, Mask::None, Mask::None, Priority::Mid, true},
      {Priority::Mid, Mask::None, Mask::None, Priority::Low, false},
      {Priority::Always, Mask::None, Mask::None, Priority::Always, true},
      {Priority::None, Mask::None, Mask::Game, Priority::High, false},
      {Priority::None, Mask::Game, Mask::Game, Priority::Always, true},
  };
  for (const Case& c : cases) {
    Reset();
    mLogs.Clear();
    VDebug::SetLogPriority(c.threshold);
    VDebug::AddMask(c.enabled);
    // Names the failing row by its four numbers, in the order threshold, enabled, category,
    // priority.
    const std::string where = std::to_string(int(c.threshold)) + "/" + std::to_string(int(c.enabled)) + "/" +
                              std::to_string(int(c.category)) + "/" + std::to_string(int(c.priority));
    // CanLog and the three writing calls must agree on each row. An error with an explicit
    // priority gets no exemption, so it is dropped wherever a plain log is.
    EXPECT_EQ(VDebug::CanLog(c.category, c.priority), c.passes) << where;
    VDebug::Log("plain", c.category, c.priority);
    VDebug::LogWarning("warning", c.category, c.priority);
    VDebug::LogError("error", c.category, c.priority);
    EXPECT_EQ(mLogs.Contains("plain", engine::LogKind::Log), c.passes) << where;
    EXPECT_EQ(mLogs.Contains("warning", engine::LogKind::Warning), c.passes) << where;
    EXPECT_EQ(mLogs.Contains("error", engine::LogKind::Error), c.passes) << where;
  }
}

// No priority is passed here, so each call uses its own default. With threshold High and nothing
// enabled, the default of LogError is the one that gets through.
TEST_F(GateTest, DefaultPrioritiesLetOnlyErrorsThroughADisabledCategory) {
  VDebug::Log("a log", Mask::Game);
  VDebug::LogWarning("a warning", Mask::Game);
  VDebug::LogError("an error", Mask::Game);
  EXPECT_FALSE(mLogs.Contains("a log"));
  EXPECT_FALSE(mLogs.Contains("a warning"));
  EXPECT_TRUE(mLogs.Contains("an error", engine::LogKind::Error));
}

// With a category alone, CanLog looks for an enabled bit and does not assume a priority. That is
// why Game is refused at first although the same category with Priority::High passes. Threshold
// Always opens the query for everything, even Mask::None, which has no bit to match.
TEST_F(GateTest, TheCategoryOnlyQueryIgnoresPrioritiesUnlessEverythingIsLetThrough) {
  EXPECT_FALSE(VDebug::CanLog(Mask::Game));
  EXPECT_TRUE(VDebug::CanLog(Mask::Game, Priority::High));
  VDebug::AddMask(Mask::Game);
  EXPECT_TRUE(VDebug::CanLog(Mask::Game));
  EXPECT_FALSE(VDebug::CanLog(Mask::None));
  VDebug::SetLogPriority(Priority::Always);
  EXPECT_TRUE(VDebug::CanLog(Mask::None));
  VDebug::RemoveMask(Mask::Game);
  EXPECT_EQ(VDebug::pMask(), Mask::None);
}

// Threshold None stops even High calls, as the table above shows, yet both forms of LogException
// still write: one takes the text itself, the other an exception whose message is used.
TEST_F(GateTest, ExceptionsAlwaysPass) {
  VDebug::SetLogPriority(Priority::None);
  VDebug::LogException("broken state");
  VDebug::LogException(std::runtime_error("thrown"), Priority::Always);
  EXPECT_TRUE(mLogs.Contains("Exception: broken state", engine::LogKind::Exception));
  EXPECT_TRUE(mLogs.Contains("Exception: thrown", engine::LogKind::Exception));
}

TEST_F(GateTest, AddMaskByNamesAndByNumbersStopsAtTheFirstPieceThatDoesNotParse) {
  struct Case {
    const char* text;
    bool numbers;  // AddMaskFromArray
    Mask enabled;
    const char* failure;  // logged after the prefix; null: none
  };
  // Names match in any case and may have spaces around them, and a number is taken as bits: 129 is
  // 128 + 1, Game and Resources. Pieces take effect one by one from the left, so in
  // "Resources,Sounds,Game" Resources stays enabled, Sounds is logged and Game is never reached. A
  // trailing comma leaves an empty last piece, which fails after Game was set. AddMaskFromArray
  // takes numbers only, and an empty text adds nothing without a failure.
  const Case cases[] = {
      {"game, ui", false, Mask::Game | Mask::UI, nullptr},
      {" IOC ,Resources", false, Mask::IOC | Mask::Resources, nullptr},
      {"129", false, Mask::Resources | Mask::Game, nullptr},
      {"None", false, Mask::None, nullptr},
      {"Resources,Sounds,Game", false, Mask::Resources, "AddMask:: Failed to Add mask : Requested value 'Sounds' was not found."},
      {"Game,", false, Mask::Game, "AddMask:: Failed to Add mask : Must specify valid information for parsing in the string."},
      {"99999999999", false, Mask::None, "AddMask:: Failed to Add mask : Value was either too large or too small for an Int32."},
      {"1, 128", true, Mask::Resources | Mask::Game, nullptr},
      {"", true, Mask::None, nullptr},
      {"1,Game", true, Mask::Resources, "AddMaskFromArray:: Failed to Add mask : Input string was not in a correct format."},
      {"4,99999999999", true, Mask::UpdateManager, "AddMaskFromArray:: Failed to Add mask : Value was either too large or too small for an Int32."},
  };
  for (const Case& c : cases) {
    Reset();
    mLogs.Clear();
    if (c.numbers)
      VDebug::AddMaskFromArray(c.text);
    else
      VDebug::AddMask(std::string(c.text));
    EXPECT_EQ(VDebug::pMask(), c.enabled) << c.text;
    if (c.failure)
      EXPECT_TRUE(mLogs.Contains(c.failure, engine::LogKind::Error)) << c.text;
    else
      EXPECT_TRUE(mLogs.Entries().empty()) << c.text;
  }
}

TEST_F(GateTest, TheMaskTextNamesTheSetBitsAndReadsBackTheSame) {
  struct Case {
    Mask mask;
    const char* text;
  };
  // One bit without a name turns the whole mask into a number: 1 | (1 << 17) is written as 131073,
  // not as Resources plus a rest. Since AddMask also reads numbers, such a mask survives the round
  // trip too.
  const Case cases[] = {
      {Mask::None, "None"},
      {Mask::Resources | Mask::Game, "Resources, Game"},
      {Mask::IOC, "IOC"},
      {Mask(1 << 17), "131072"},
      {Mask(1 | (1 << 17)), "131073"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VantrelGames::ToString(c.mask), c.text);
    Reset();
    VDebug::AddMask(std::string(VantrelGames::ToString(c.mask)));
    EXPECT_EQ(VDebug::pMask(), c.mask) << c.text;
  }
}

// A range that notes whether it was read.
struct WatchedItems {
  std::vector<int> items{1, 2};
  // Set from begin(), which is const so that the range can also be read through a const reference;
  // hence mutable.
  mutable bool read = false;
  auto begin() const {
    read = true;
    return items.begin();
  }
  auto end() const { return items.end(); }
};

TEST_F(GateTest, TheSequenceFormsWriteEachItemFollowedByACommaAndReadItemsOnlyWhenPassing) {
  WatchedItems items;
  // Game is disabled and the default priority does not reach High, so the gate must refuse before
  // begin() is called. Building the text first would cost time on each dropped line.
  VDebug::LogSequence("dropped: ", items, Mask::Game);
  EXPECT_FALSE(items.read);
  VDebug::LogSequence("Seats: ", std::vector<std::string>{"north", "south"}, Mask::None, Priority::High);
  VDebug::LogErrorSequence("Flags: ", std::vector<bool>{true, false});
  auto entries = mLogs.Entries();
  ASSERT_EQ(entries.size(), 2u);
  // The separator follows the last item as well, so the text ends in a comma and a space.
  EXPECT_EQ(entries[0].text, "Seats: north, south, ");
  EXPECT_EQ(entries[0].kind, engine::LogKind::Log);
  EXPECT_EQ(entries[1].text, "Flags: True, False, ");
  EXPECT_EQ(entries[1].kind, engine::LogKind::Error);
}

TEST_F(GateTest, ADebugLogRecordReadsAsKindTextStackAndARule) {
  VDebug::DebugLog log("text", "at A\nat B", Mask::Game, Priority::Mid, engine::LogKind::Warning);
  // The layout is kind, colon, text, an empty line, the stack, and a closing rule of 77 dashes
  // with no newline after it.
  EXPECT_EQ(log.ToString(), "Warning:text\n\nat A\nat B\n" + std::string(77, '-'));
}

TEST_F(GateTest, OtherThreadsReadTheCurrentThresholdAndMask) {
  VDebug::AddMask(Mask::Networking);
  VDebug::SetLogPriority(Priority::None);
  // Both start as the opposite of the expected answer, so a thread that never asked the gate would
  // fail the test. They are read only after join(), which makes the plain bools sound to share.
  bool networking = false, game = true;
  std::thread reader([&] {
    networking = VDebug::CanLog(Mask::Networking, Priority::Low);
    game = VDebug::CanLog(Mask::Game, Priority::High);
  });
  reader.join();
  EXPECT_TRUE(networking);
  EXPECT_FALSE(game);
}

// The stored preset needs the engine's settings store.
class GatePresetTest : public testsupport::EngineFixture {
protected:
  GatePresetTest() { ResetGate(); }
  ~GatePresetTest() override {
    // Deleted before the base fixture is torn down, so the preset cannot leak into a later test
    // that loads it.
    engine::Prefs::DeleteKey("DebugMask");
    ResetGate();
  }
};

TEST_F(GatePresetTest, TheStoredPresetEnablesItsCategoriesAsFarAsItParses) {
  struct Case {
    const char* stored;
    Mask enabled;
    const char* failure;
  };
  const Case cases[] = {
      {"game, ui", Mask::Game | Mask::UI, nullptr},
      {"129", Mask::Resources | Mask::Game, nullptr},
      {"Resources, Tables", Mask::Resources, "AddMask:: Failed to Add mask : Requested value 'Tables' was not found."},
      {"Nothing", Mask::None, "AddMask:: Failed to Add mask : Requested value 'Nothing' was not found."},
  };
  for (const Case& c : cases) {
    ResetGate();
    mLogs.Clear();
    engine::Prefs::SetString("DebugMask", c.stored);
    VDebug::LoadStoredPreset();
    EXPECT_EQ(VDebug::pMask(), c.enabled) << c.stored;
    if (c.failure)
      EXPECT_TRUE(mLogs.Contains(c.failure, engine::LogKind::Error)) << c.stored;
    else
      EXPECT_TRUE(mLogs.Entries().empty()) << c.stored;
  }
}

// Touches the gate in nothing but the test body.
class GateFirstUseTest : public testsupport::EngineFixture {
protected:
  ~GateFirstUseTest() override { engine::Prefs::DeleteKey("DebugMask"); }
};

TEST_F(GateFirstUseTest, AFreshProcessReadsThePresetOnItsFirstUseOfTheGate) {
  // A child process runs this test afresh: its gate starts inside the statement below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the test program again and repeats this body up to the
  // EXPECT_EXIT, so the child stores the preset too, before its gate starts. A plain fork would
  // inherit a gate the parent may already have started.
  engine::Prefs::SetString("DebugMask", "game, ui");
  EXPECT_EXIT(std::exit(VDebug::CanLog(Mask::UI) && VDebug::CanLog(Mask::Game) && !VDebug::CanLog(Mask::Sound) ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(GateFirstUseTest, AFailingPresetIsReportedToLogListenersThatUseTheGateThemselves) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  engine::Prefs::SetString("DebugMask", "Resources, Bogus");
  EXPECT_EXIT(
      {
        alarm(10);  // a gate that waits on its own start would hang here: end the child instead
        // Like the device log file, this listener asks the gate about every line it receives.
        static bool sawFailure = false;
        engine::Log::AddThreadedListener([](const std::string& text, const std::string&, engine::LogKind) {
          // CanLog stands first so that the gate is asked on every line, including the failure
          // line written while the gate is still starting. With threshold High and no matching bit
          // it answers false, and the text comparison then decides.
          if (VDebug::CanLog(Mask::None) || text.find("AddMask:: Failed to Add mask : ") == 0) sawFailure = true;
        });
        const bool resources = VDebug::CanLog(Mask::Resources);
        std::exit(resources && sawFailure ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(GatePresetTest, ThePresetIsReadOnceOnFirstUseNotOnEveryCall) {
  VDebug::CanLog(Mask::None);  // the gate has started (here or in an earlier test)
  engine::Prefs::SetString("DebugMask", "Game");
  // The key was written after the gate had started, so neither this query nor the Log call below
  // may pick it up.
  EXPECT_FALSE(VDebug::CanLog(Mask::Game));
  VDebug::Log("not yet", Mask::Game);
  EXPECT_FALSE(mLogs.Contains("not yet"));
  engine::Prefs::DeleteKey("DebugMask");
  VDebug::LoadStoredPreset();
  EXPECT_EQ(VDebug::pMask(), Mask::None);  // no stored key: nothing added
}

}  // namespace
