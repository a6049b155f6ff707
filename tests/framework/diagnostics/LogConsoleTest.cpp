/*
 * Checks the log file a LogConsole writes in the test's data folder, from its header to its last
 * entry. A test adds a console through AddConsole, sends lines through engine::Log or VDebug, and
 * compares what Body reads back from disk. One console is the instance at a time, so tests that
 * need a new one first destroy the old one or restart the engine. Later tests write from several
 * threads, shut the engine down and let a child process die, to show that entries stay whole and
 * reach the disk.
 */
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/core/VDebug.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using VantrelGames::LogConsole;
using VantrelGames::Priority;
using VantrelGames::VDebug;

// A log entry ends with 124 dashes and the header with 51. Body finds the start of the entries by
// the second, so a change of the header's rule in the console has to be repeated here.
const std::string kEntryRule(124, '-');
const std::string kHeaderRule(51, '-');

std::string ReadText(const fs::path& path) {
  // Binary mode keeps line ends as they are on disk, so comparisons are exact. A file that cannot
  // be opened reads as an empty string, which makes absent and empty look alike; tests that care
  // also call fs::exists.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // Replaces any earlier content. The stream is a temporary, so it is flushed and closed before
  // the function returns and a console created next sees the whole text.
  std::ofstream(path, std::ios::binary) << text;
}

size_t CountOf(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  // Counts matches that do not overlap, as each search resumes behind the last match. The needle
  // must not be empty: the position would then never advance and the loop would not end.
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size()))
    ++n;
  return n;
}

// The gate's threshold is process-wide; each test leaves it as it found it.
class ThresholdGuard {
public:
  ThresholdGuard() : mWas(VDebug::LogPriority()) {}
  ~ThresholdGuard() { VDebug::SetLogPriority(mWas); }

private:
  Priority mWas;
};

class LogConsoleTest : public testsupport::EngineFixture {
protected:
  fs::path DataDir() const { return mDir.Path() / "data"; }
  fs::path Current() const { return DataDir() / "DeviceLog.txt"; }
  fs::path Previous() const { return DataDir() / "DeviceLog_Prev.txt"; }

  // A console on its own object; `configure` runs before the creation hook.
  LogConsole* AddConsole(const std::function<void(LogConsole&)>& configure = {}) {
    GameObject* go = GameObject::Create("LogConsole");
    // The component is added while its object is inactive, so the creation hook waits for
    // SetActive(true). By then settings such as _FileName and _EnableLog are in place; set any
    // later, they would miss the opening of the file.
    go->SetActive(false);
    LogConsole* console = go->AddComponent<LogConsole>();
    if (configure) configure(*console);
    go->SetActive(true);
    return console;
  }

  // The file without its header.
  std::string Body() const {
    std::string text = ReadText(Current());
    const std::string end = kHeaderRule + "\n\n";
    // The first match is the header's, since the header opens the file. Text without a header
    // comes back whole, so a test that replaced the file still sees its content.
    size_t at = text.find(end);
    return at == std::string::npos ? text : text.substr(at + end.size());
  }

  // As a member it restores the threshold even when a failed ASSERT returns from the test early.
  ThresholdGuard mThreshold;
};

TEST_F(LogConsoleTest, FileStartsWithTheDeviceAndBuildHeader) {
  // The settings must be on disk before the console exists, because the header is written on
  // creation. Version 2.15 and build number 42 are what the header joins to "v 2.15-42".
  WriteText(mDir.Path() / "content" / "settings" / "ProductSettings.json",
            R"({"_BuildNumber": "42", "Products": [{"Platform": "Android", "Version": "2.15"}]})");
  AddConsole();
  const std::string text = ReadText(Current());
  std::istringstream lines(text);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  // Eleven fields, the rule and one blank line make 13. The ASSERT stops the test here if lines
  // are missing, as the indexing below would otherwise run past the end.
  ASSERT_GE(got.size(), 13u);
  EXPECT_EQ(got[0], "Engine Version : " + engine::Application::Version());
  EXPECT_EQ(got[1], "Platform : Android");
  EXPECT_EQ(got[2], "OS Version : " + engine::DeviceInfo::operatingSystem());
  EXPECT_EQ(got[3], "Product Version : 2.15");
  EXPECT_EQ(got[4], "Device Name : " + engine::DeviceInfo::deviceName());
  EXPECT_EQ(got[5], "Device Model : " + engine::DeviceInfo::deviceModel());
  EXPECT_EQ(got[6], "System Memory : " + std::to_string(engine::DeviceInfo::systemMemorySize()) + " MB");
  EXPECT_EQ(got[7], "Graphics Memory : 0 MB");
  EXPECT_EQ(got[8], "Build Version : v 2.15-42");
  EXPECT_EQ(got[9], "Server Type : live");
  EXPECT_EQ(got[10], "Build Type : Local");
  EXPECT_EQ(got[11], kHeaderRule);
  EXPECT_EQ(got[12], "");
  // The header describes the device without identifying it.
  EXPECT_EQ(text.find(engine::DeviceInfo::deviceUniqueIdentifier()), std::string::npos);
  EXPECT_TRUE(mLogs.Contains("Logging to file : " + Current().string(), engine::LogKind::Log));
  EXPECT_EQ(LogConsole::FilePath(), Current().string());
  EXPECT_FALSE(LogConsole::pInstance()->_UniqueFile);
}

// Three runs show the rotation: run two moves run one's file to the previous name, and run three
// overwrites that with run two's, so at most two files remain.
TEST_F(LogConsoleTest, EachRunKeepsThePreviousRunsFileAndDropsTheOneBefore) {
  AddConsole();
  engine::Log::Warning("said in run one");
  Restart();
  AddConsole();
  engine::Log::Warning("said in run two");
  EXPECT_NE(ReadText(Previous()).find("said in run one"), std::string::npos);
  // A line logged without a stack still gets the stack's place: message, blank line, empty stack
  // line, rule. That is why three line ends stand between the text and the dashes.
  EXPECT_EQ(Body(), "said in run two\n\n\n" + kEntryRule + "\n");
  Restart();
  AddConsole();
  EXPECT_EQ(ReadText(Previous()).find("said in run one"), std::string::npos);
  EXPECT_NE(ReadText(Previous()).find("said in run two"), std::string::npos);
  EXPECT_EQ(Body(), "");
}

// Starting with both files present replaces the previous file instead of appending to it or
// failing because the name is taken.
TEST_F(LogConsoleTest, StartWithBothFilesPresent) {
  WriteText(Previous(), "old previous\n");
  WriteText(Current(), "old current\n");
  AddConsole();
  EXPECT_EQ(ReadText(Previous()), "old current\n");
  // rfind with position 0 can match only at the start, so this is a "starts with" test.
  EXPECT_EQ(ReadText(Current()).rfind("Engine Version : ", 0), 0u);
}

TEST_F(LogConsoleTest, WhichMessagesAreWritten) {
  // One row per combination of threshold, switches and message kind. The rows show that _ShowError
  // also governs exceptions, that a lower threshold such as Low does not override a switch that is
  // off, and that Always writes the line with all three kind switches off.
  struct Case {
    const char* name;
    Priority threshold;
    bool showLog, showWarning, showError, showStack;
    engine::LogKind kind;
    std::string expected;  // the body for the message "m" with stack "s"
  };
  const std::string entryWithStack = "m\n\ns\n" + kEntryRule + "\n";
  const std::string entryPlain = "m\n" + kEntryRule + "\n";
  const std::vector<Case> cases = {
      {"plain message by default", Priority::High, false, true, true, true, engine::LogKind::Log, ""},
      {"warning by default", Priority::High, false, true, true, true, engine::LogKind::Warning, entryWithStack},
      {"error by default", Priority::High, false, true, true, true, engine::LogKind::Error, entryWithStack},
      {"failed assertion by default", Priority::High, false, true, true, true, engine::LogKind::Assert,
       entryWithStack},
      {"exception by default", Priority::High, false, true, true, true, engine::LogKind::Exception, entryWithStack},
      {"plain message with _ShowLog", Priority::High, true, true, true, true, engine::LogKind::Log, entryWithStack},
      {"warning without _ShowWarning", Priority::High, false, false, true, true, engine::LogKind::Warning, ""},
      {"error without _ShowError", Priority::High, false, true, false, true, engine::LogKind::Error, ""},
      {"exception without _ShowError", Priority::Low, false, true, false, true, engine::LogKind::Exception, ""},
      {"without _ShowStackTrace", Priority::High, false, true, true, false, engine::LogKind::Warning, entryPlain},
      {"threshold Always writes plain messages", Priority::Always, false, false, false, true, engine::LogKind::Log,
       entryWithStack},
      {"threshold Always writes warnings", Priority::Always, false, false, false, true, engine::LogKind::Warning,
       entryWithStack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The console is created and destroyed at High, and only the single write in between sees the
    // row's threshold. At Always, plain lines logged during set-up could also land in the file and
    // spoil the exact comparison.
    VDebug::SetLogPriority(Priority::High);
    LogConsole* console = AddConsole([&](LogConsole& lc) {
      lc._ShowLog = c.showLog;
      lc._ShowWarning = c.showWarning;
      lc._ShowError = c.showError;
      lc._ShowStackTrace = c.showStack;
    });
    ASSERT_EQ(LogConsole::pInstance(), console);
    VDebug::SetLogPriority(c.threshold);
    engine::Log::Write(c.kind, "m", "s");
    VDebug::SetLogPriority(Priority::High);
    EXPECT_EQ(Body(), c.expected);
    // The instance has to be gone before the next row, because a console created beside a living
    // one does not take over; the ASSERT above would then fail.
    E().DestroyImmediate(console->gameObject());
  }
}

TEST_F(LogConsoleTest, LinesOfTheGateReachTheFile) {
  AddConsole([](LogConsole& lc) { lc._ShowStackTrace = false; });
  // The gate's default threshold is High: lines below it never reach the engine log, nor the file.
  VDebug::LogWarning("gate warning at Mid");
  // The same call with an explicit High passes, while the one above, at its default priority, does
  // not. Errors and exceptions pass without naming a priority, so three of the five lines are
  // expected.
  VDebug::LogWarning("gate warning", VantrelGames::Mask::None, Priority::High);
  VDebug::LogError("gate error");
  VDebug::Log("gate message at Low");
  VDebug::LogException("gate exception");
  EXPECT_EQ(Body(), "gate warning\n" + kEntryRule + "\ngate error\n" + kEntryRule + "\nException: gate exception\n" +
                        kEntryRule + "\n");
}

TEST_F(LogConsoleTest, StackTextEndingInALineEndIsNotDoubled) {
  AddConsole();
  // The stack already ends its last line, so the rule must follow directly; adding another line
  // end would leave a blank line before the dashes.
  engine::Log::Exception("boom", "at Foo()\nat Bar()\n");
  EXPECT_EQ(Body(), "boom\n\nat Foo()\nat Bar()\n" + kEntryRule + "\n");
}

// The text decides, not the kind: a warning that mentions an Exception counts, while an error
// without the word does not. Socket, host and file-not-found exceptions are exempt although their
// names contain the word.
TEST_F(LogConsoleTest, CountsExceptionsExceptTheExpectedNetworkAndFileOnes) {
  AddConsole();
  struct Case {
    engine::LogKind kind;
    std::string text;
    int counted;
  };
  const std::vector<Case> cases = {
      {engine::LogKind::Error, "NullReferenceException: Object reference not set", 1},
      {engine::LogKind::Exception, "Exception: anything", 1},
      {engine::LogKind::Error, "SocketException: connection reset", 0},
      {engine::LogKind::Error, "FileNotFoundException: a.txt", 0},
      {engine::LogKind::Error, "HostException: host gone", 0},
      {engine::LogKind::Error, "no failure named here", 0},
      {engine::LogKind::Warning, "a warning about an Exception", 1},
      // Not written (plain messages are off), so not counted either.
      {engine::LogKind::Log, "plain Exception text", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The counter keeps growing across the rows, so each row compares the difference its own
    // message made.
    const int before = LogConsole::pNumExceptions();
    engine::Log::Write(c.kind, c.text);
    EXPECT_EQ(LogConsole::pNumExceptions() - before, c.counted);
  }
  // Written but not counted.
  EXPECT_NE(Body().find("SocketException: connection reset"), std::string::npos);
}

TEST_F(LogConsoleTest, GetLogsHandsOverTheFileAndStartsAFreshOne) {
  EXPECT_FALSE(LogConsole::GetLogs().has_value());  // no instance
  AddConsole();
  engine::Log::Warning("before the upload");
  // Taken before the call, because GetLogs empties the file. The bytes handed over must match it
  // whole, header included.
  const std::string whole = ReadText(Current());
  auto first = LogConsole::GetLogs();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(std::string(first->begin(), first->end()), whole);
  // Handing over does not rotate: the text goes to the caller and no previous file appears. The
  // fresh file has its header again, so a second hand-over can be read on its own.
  EXPECT_FALSE(fs::exists(Previous()));
  EXPECT_EQ(Body(), "");

  engine::Log::Warning("after the upload");
  auto second = LogConsole::GetLogs();
  ASSERT_TRUE(second.has_value());
  const std::string text(second->begin(), second->end());
  EXPECT_EQ(text.rfind("Engine Version : ", 0), 0u);
  EXPECT_EQ(text.find("before the upload"), std::string::npos);
  EXPECT_NE(text.find("after the upload"), std::string::npos);
  EXPECT_FALSE(fs::exists(Previous()));
}

// Clearing discards the entries without keeping them as the previous file, and the console goes on
// writing to the same path.
TEST_F(LogConsoleTest, ClearLog) {
  LogConsole* console = AddConsole();
  engine::Log::Warning("to be cleared");
  EXPECT_TRUE(console->ClearLog());
  EXPECT_EQ(Body(), "");
  EXPECT_FALSE(fs::exists(Previous()));
  engine::Log::Warning("kept");
  EXPECT_EQ(Body(), "kept\n\n\n" + kEntryRule + "\n");

  // With the file gone from disk, both calls report failure, so a caller can tell "nothing to
  // read" from an empty log.
  fs::remove(Current());
  EXPECT_FALSE(console->ClearLog());
  EXPECT_FALSE(LogConsole::GetLogs().has_value());
}

TEST_F(LogConsoleTest, RecreatingTheFileDoesNotListenTwice) {
  LogConsole* console = AddConsole();
  // Returns the name without folder or extension. Creating the file again must not add a second
  // listener, or the next line would appear twice.
  EXPECT_EQ(console->CreateLogFile(), "DeviceLog");
  engine::Log::Warning("once");
  EXPECT_EQ(CountOf(Body(), "once"), 1u);
}

TEST_F(LogConsoleTest, OneInstanceForTheWholeRun) {
  LogConsole* first = AddConsole();
  LogConsole* second = AddConsole();
  GameObject* secondObject = second->gameObject();
  // The surplus console's object is destroyed during the next frame, after which the raw pointer
  // may not be used. The handle turns false instead, which makes the removal testable.
  engine::Handle<GameObject> secondHandle(secondObject);
  Step();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(LogConsole::pInstance(), first);

  E().RegisterScene("other", [](const engine::Scene&) {});
  E().LoadScene("other");
  // The load takes effect in the following step. The console's object outlives the scene it was
  // created in, and still writes each line once.
  Step();
  ASSERT_EQ(LogConsole::pInstance(), first);
  engine::Log::Warning("after the scene load");
  EXPECT_EQ(CountOf(Body(), "after the scene load"), 1u);

  // Once the instance is gone, the next console takes over.
  E().DestroyImmediate(first->gameObject());
  EXPECT_EQ(LogConsole::pInstance(), nullptr);
  EXPECT_EQ(LogConsole::FilePath(), "");
  LogConsole* third = AddConsole();
  EXPECT_EQ(LogConsole::pInstance(), third);
}

TEST_F(LogConsoleTest, ConsoleWithLoggingOffRemovesItselfAndWritesNothing) {
  LogConsole* console = AddConsole([](LogConsole& lc) { lc._EnableLog = false; });
  // The handle is taken before the step that destroys the object. The console never becomes the
  // instance, not even for the frame in which its object still exists.
  engine::Handle<GameObject> object(console->gameObject());
  EXPECT_EQ(LogConsole::pInstance(), nullptr);
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(fs::exists(Current()));
}

TEST_F(LogConsoleTest, SwitchingLoggingOffAtRunTimeStopsWriting) {
  LogConsole* console = AddConsole();
  // The switch is read for each message, so it takes effect without recreating the console or its
  // file.
  console->_EnableLog = false;
  engine::Log::Warning("not written");
  console->_EnableLog = true;
  engine::Log::Warning("written");
  // "written" is part of "not written", so the second check proves something only because this one
  // has ruled the longer text out.
  EXPECT_EQ(Body().find("not written"), std::string::npos);
  EXPECT_NE(Body().find("written"), std::string::npos);
}

TEST_F(LogConsoleTest, FileNameMustStayInsideTheDataFolder) {
  // Covers a climb out of the folder, a subfolder, no name and the bare parent. Each leaves the
  // console without a file, so lines sent afterwards must not create one.
  for (const char* name : {"../escaped", "sub/dir", "", ".."}) {
    SCOPED_TRACE(name);
    // Drops the lines captured so far, so that the error found below belongs to this name and not
    // to an earlier one.
    mLogs.Clear();
    LogConsole* console = AddConsole([&](LogConsole& lc) { lc._FileName = name; });
    EXPECT_TRUE(mLogs.Contains("is not a plain file name", engine::LogKind::Error));
    engine::Log::Warning("goes nowhere");
    E().DestroyImmediate(console->gameObject());
  }
  // Where "../escaped" would land: one level above the data folder, with the extension added.
  EXPECT_FALSE(fs::exists(mDir.Path() / "escaped.txt"));
  EXPECT_FALSE(fs::exists(DataDir() / "sub"));
}

TEST_F(LogConsoleTest, EveryEntryIsOnDiskAtOnce) {
  AddConsole();
  engine::Log::Error("must survive a crash");
  // Read while the console still holds the file open: nothing waits in a buffer.
  EXPECT_NE(Body().find("must survive a crash"), std::string::npos);
}

TEST_F(LogConsoleTest, EntriesFromManyThreadsStayWholeAndInOrder) {
  AddConsole();
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i)
        engine::Log::Warning("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& w : writers) w.join();

  std::istringstream lines(Body());
  // The next line number expected from each thread. Threads may interleave freely, so order is
  // checked within a thread and not between them.
  std::vector<int> next(kThreads, 0);
  int entries = 0;
  for (std::string line; std::getline(lines, line);) {
    int t = -1, i = -1;
    // An entry is four lines: the message, a blank one, the empty stack and the rule. The loop
    // reads the message and the body reads the other three, so a torn or mixed entry fails at the
    // next step.
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
    ASSERT_TRUE(t >= 0 && t < kThreads);
    EXPECT_EQ(i, next[t]++);
    std::string empty, stack, rule;
    ASSERT_TRUE(std::getline(lines, empty) && std::getline(lines, stack) && std::getline(lines, rule));
    EXPECT_EQ(empty, "");
    EXPECT_EQ(stack, "");
    ASSERT_EQ(rule, kEntryRule);
    ++entries;
  }
  EXPECT_EQ(entries, kThreads * kLines);
}

// Closes the console while four threads are logging. Waiting for 200 lines before the close and
// 200 after it makes sure that writers are active on both sides.
TEST_F(LogConsoleTest, WritersOnOtherThreadsWhileTheConsoleGoes) {
  LogConsole* console = AddConsole();
  std::atomic<bool> stop{false};
  std::atomic<int> written{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&] {
      while (!stop.load()) {
        engine::Log::Warning("racing line");
        written.fetch_add(1);
      }
    });
  while (written.load() < 200) std::this_thread::yield();
  E().DestroyImmediate(console->gameObject());
  // Each thread counts a line after Warning returns, so at this moment up to one line per thread
  // may be in the file but not counted yet. Four threads give the bound atClose + 4 below.
  const int atClose = written.load();
  while (written.load() < atClose + 200) std::this_thread::yield();
  stop = true;
  for (auto& w : writers) w.join();
  // Every entry that made it is whole; nothing was written after the close.
  const std::string body = Body();
  // Every occurrence of the text must also be an occurrence of the complete entry, so equal counts
  // mean that no entry was cut off by the close.
  EXPECT_EQ(CountOf(body, "racing line\n\n\n" + kEntryRule + "\n"), CountOf(body, "racing line"));
  EXPECT_LE(int(CountOf(body, "racing line")), atClose + 4);
  EXPECT_EQ(LogConsole::pInstance(), nullptr);
}

TEST_F(LogConsoleTest, EndOfTheRunLeavesACompleteFile) {
  AddConsole();
  // The quit notice does not end logging; the console writes until the engine itself is destroyed.
  // After that, engine::Log can still be called but its lines no longer reach the file.
  E().NotifyQuit();
  engine::Log::Warning("said while quitting");
  mEngine.reset();
  EXPECT_NE(Body().find("said while quitting"), std::string::npos);
  engine::Log::Warning("said after the end");
  EXPECT_EQ(Body().find("said after the end"), std::string::npos);
}

TEST_F(LogConsoleTest, UnhandledFailuresOfTheGeneralKindAreRecorded) {
  AddConsole();
  // Only an exception whose own type is std::exception is recorded. A derived type, a thrown value
  // that is no exception and a null pointer leave both the file and the counter as they were.
  struct Case {
    const char* name;
    std::exception_ptr failure;
    bool recorded;
  };
  const std::vector<Case> cases = {
      {"general kind", std::make_exception_ptr(std::exception()), true},
      {"more specific kind", std::make_exception_ptr(std::runtime_error("specific")), false},
      {"not a failure", std::make_exception_ptr(42), false},
      {"nothing", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Body();
    const int count = LogConsole::pNumExceptions();
    LogConsole::OnUnhandledException(c.failure);
    // The file only grows within this test, so what lies beyond the earlier length is what the
    // call added. Such a record ends with a blank line instead of the dashes.
    const std::string added = Body().substr(before.size());
    EXPECT_EQ(LogConsole::pNumExceptions() - count, c.recorded ? 1 : 0);
    EXPECT_EQ(added, c.recorded ? "UnhandledException\nstd::exception\nstd::exception\n\n" : "");
  }
}

using LogConsoleDeathTest = LogConsoleTest;

TEST_F(LogConsoleDeathTest, FailureEscapingAThreadIsInTheFileBeforeTheProgramEnds) {
  // "fast": the child is a fork of this process and writes through this test's console.
  GTEST_FLAG_SET(death_test_style, "fast");
  AddConsole();
  // An exception that leaves a thread's function ends the process through std::terminate, so this
  // happens in the forked child. The empty pattern accepts any error output; the proof is the
  // record that the parent then reads from the shared file.
  EXPECT_DEATH(std::thread([] { throw std::exception(); }).join(), "");
  EXPECT_NE(Body().find("UnhandledException\nstd::exception\nstd::exception\n"), std::string::npos);
}

}  // namespace
