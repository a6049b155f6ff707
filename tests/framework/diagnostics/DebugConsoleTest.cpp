// The developer console's "dbg" and "cache" commands, typed into a live console.
#include "framework/diagnostics/DebugConsole.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/UiDebugInfo.h"
#include "framework/services/Utilities.h"
#include "framework/ui/UiItem.h"
#include "support/ChildProcess.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::LogConsole;
using VantrelGames::Mask;
using VantrelGames::UiConsole;
using VantrelGames::VDebug;
using namespace VantrelGames::Debugging;

// Builds a live console with the device log and both command components, then calls the command
// handlers directly and reads the reply from the console's text.
class DebugConsoleTest : public testsupport::EngineFixture {
protected:
  DebugConsoleTest() {
    // The registry is static, so entries from an earlier test would otherwise still be there when
    // these components register.
    UiConsole::ResetRegistry();
    console = engine::GameObject::Create("Console")->AddComponent<UiConsole>();
    log = engine::GameObject::Create("DeviceLog")->AddComponent<LogConsole>();
    dbg = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    cache = engine::GameObject::Create("CacheConsole")->AddComponent<CacheConsole>();
    Step();  // both register on their first frame
    // The mask is static too. Clearing it after the first frame gives every test an empty mask to
    // start from.
    VDebug::ClearMask();
  }
  ~DebugConsoleTest() override {
    VDebug::ClearMask();
    UiConsole::ResetRegistry();
  }
  enum class IConsoleTarget { Dbg, Cache };
  // What the console shows after the command, from the command on.
  std::string Run(const std::vector<std::string>& words, IConsoleTarget target = IConsoleTarget::Dbg) {
    // Remembering the length first lets the reply be cut out of the accumulated text. This needs
    // the text to grow or stay equal: if a command shortened it, substr would throw.
    const size_t from = console->Text().size();
    if (target == IConsoleTarget::Dbg) dbg->OnExecute(words, "dbg");
    else cache->OnExecute(words, "cache");
    return console->Text().substr(from);
  }

  // Plain pointers into components attached to game objects; the fixture never deletes them.
  UiConsole* console = nullptr;
  LogConsole* log = nullptr;
  DebugConsole* dbg = nullptr;
  CacheConsole* cache = nullptr;
};

TEST_F(DebugConsoleTest, MaskBitsAreTakenModulo32) {
  EXPECT_EQ(Run({"mask", "add", "7"}), "\nUpdated mask : Game");
  VDebug::ClearMask();
  // 39 modulo 32 is 7, so this sets the same bit as "7" above. The mask is cleared in between, or
  // the second add would prove nothing.
  EXPECT_EQ(Run({"mask", "add", "39"}), "\nUpdated mask : Game");
  EXPECT_EQ(VDebug::pMask(), Mask::Game);
  EXPECT_EQ(Run({"mask", "rm", "7"}), "\nUpdated mask : None");
  EXPECT_EQ(Run({"mask"}), "\nCurrent mask : None");
}

TEST_F(DebugConsoleTest, LogLettersSetTheDeviceLogsSwitches) {
  // The letters replace the whole set of switches: "we" turns warnings and errors on and turns the
  // two unnamed ones off.
  Run({"log", "we"});
  EXPECT_FALSE(log->_ShowLog);
  EXPECT_TRUE(log->_ShowWarning);
  EXPECT_TRUE(log->_ShowError);
  EXPECT_FALSE(log->_ShowStackTrace);
  EXPECT_EQ(Run({"log"}), "\nInvalid aruments. usage : dbg log lwes");
}

TEST_F(DebugConsoleTest, OnlyDeviceInfoIsMatchedIgnoringCase) {
  EXPECT_EQ(Run({"DEVICEINFO"}).rfind("\nModel : ", 0), 0u);
  const int rate = engine::Application::TargetFrameRate();
  // An upper-case TFR is not recognised: there is no reply and the rate stays as it was.
  EXPECT_EQ(Run({"TFR", "60"}), "");
  EXPECT_EQ(engine::Application::TargetFrameRate(), rate);
  // A word that is not a number leaves the rate alone, and the reply shows the rate still in
  // force.
  EXPECT_EQ(Run({"tfr", "sixty"}), "\nTarget Frame Rate set to : " + std::to_string(rate));
}

TEST_F(DebugConsoleTest, MemdumpWritesTheReportUnderTheSceneNameAndRefusesPaths) {
  // A live texture, shared by two sprites, is listed once with its size.
  auto texture = std::make_shared<engine::Texture2D>(64, 32);
  texture->name = "memdump-probe";
  // Two sprites share one texture, so a report that walked sprites without removing duplicates
  // would list it twice.
  const auto first = engine::Sprite::Create(texture);
  const auto second = engine::Sprite::Create(texture);
  Run({"memdump"});
  const auto folder = engine::Application::PersistentDataPath();
  const auto report = folder / ("MemDump_" + VantrelGames::AssetLoading::ResourceManager::pCurrentScene() + ".txt");
  ASSERT_TRUE(std::filesystem::exists(report)) << report;
  std::ifstream in(report);
  std::string firstLine;
  std::getline(in, firstLine);
  EXPECT_EQ(firstLine, "Platform : " + engine::Application::Platform());
  EXPECT_TRUE(mLogs.Contains("Memory usage dumped to : " + report.string()));
  std::vector<std::string> probeRows;
  // The stream is already past the platform line, so this scans the remaining rows and keeps those
  // of the probe texture.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("memdump-probe")) probeRows.push_back(line);
  ASSERT_EQ(probeRows.size(), 1u);
  EXPECT_NE(probeRows[0].find("64x32"), std::string::npos) << probeRows[0];
  EXPECT_NE(probeRows[0].find(VantrelGames::Utilities::FormatBytes(texture->MemorySize())), std::string::npos)
      << probeRows[0];

  // Counting the entries before and after the refused command catches a stray file under any name
  // in the folder; the last check looks at the parent folder.
  const size_t files = std::distance(std::filesystem::directory_iterator(folder), {});
  EXPECT_NE(Run({"memdump", "../x"}).find("Memory dump refused"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), std::ptrdiff_t(files));
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / ("MemDump_" + VantrelGames::AssetLoading::ResourceManager::pCurrentScene() + "../x.txt")));
}

TEST_F(DebugConsoleTest, FrShowsOrHidesTheOverlayWhileItLives) {
  auto* overlay = engine::GameObject::Create("DebugInfo")->AddComponent<UiDebugInfo>();
  auto* text = engine::GameObject::Create("Text")->AddComponent<VantrelGames::UiItem>();
  // The overlay is wired by hand, because the command toggles the text's game object and not the
  // overlay's own.
  overlay->_Text = text;
  Run({"fr", "off"});
  EXPECT_FALSE(text->gameObject()->activeSelf());
  Run({"fr", "on"});
  EXPECT_TRUE(text->gameObject()->activeSelf());
  Step();  // the overlay removes itself as it starts
  EXPECT_EQ(UiDebugInfo::Instance(), nullptr);
  // With no overlay instance left the command does nothing, so the text stays visible.
  Run({"fr", "off"});
  EXPECT_TRUE(text->gameObject()->activeSelf());
}

TEST_F(DebugConsoleTest, LoadTakesOnlyARegisteredScene) {
  // A path-like name is answered with an error, just as any unregistered scene name would be.
  EXPECT_EQ(Run({"load", "../../etc"}), "\nError!! No scene is named ../../etc");
  EXPECT_EQ(Run({"load"}), "\nError!! Invalid number of args. Enter scene name to load.");
}

TEST_F(DebugConsoleTest, AfterCacheClearTheStoreAndTheLogStillWork) {
  // Seeds one item of each kind the clear must handle: a preference, a nested cache folder and a
  // symbolic link.
  engine::Prefs::SetString("kept", "no");
  const auto folder = engine::Application::PersistentDataPath();
  std::filesystem::create_directories(folder / "Cache" / "bundles");
  std::ofstream(folder / "Cache" / "bundles" / "a.bundle") << "bytes";
  // A link out of the folder: the link goes, what it points to stays.
  const auto outside = mDir.Path() / "outside.txt";
  std::ofstream(outside) << "not ours";
  std::filesystem::create_symlink(outside, folder / "link");

  EXPECT_EQ(Run({"clear"}, IConsoleTarget::Cache), "\nSuccessfully cleared cache.");
  EXPECT_FALSE(std::filesystem::exists(folder / "Cache"));
  // is_symlink inspects the link itself, whereas exists would follow it to the target, which is
  // meant to survive.
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "link"));
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_FALSE(engine::Prefs::HasKey("kept"));

  // Clearing must not leave the preference store or the log file unusable, so both are written
  // again and read back.
  engine::Prefs::SetInt("after", 3);
  EXPECT_EQ(engine::Prefs::GetInt("after"), 3);
  engine::Log::Warning("a line after the clear");
  ASSERT_FALSE(LogConsole::FilePath().empty());
  std::ifstream in(LogConsole::FilePath());
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("a line after the clear"), std::string::npos);
}

// Run only as the child of the test below: the forced crash ends the process.
TEST_F(DebugConsoleTest, DISABLED_CrashChild) {
  // The category arrives through the environment, as a gtest filter cannot pass arguments; without
  // it the child uses Abort.
  Run({"crash", std::getenv("RUMMY_CRASH_CATEGORY") ? std::getenv("RUMMY_CRASH_CATEGORY") : "Abort"});
}

// A crash would take the test runner down with it, so each category runs in a child process
// started from this same executable.
TEST_F(DebugConsoleTest, CrashEndsTheProcessWithTheCategorysSignal) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // A shell reports death by signal as 128 plus the signal number: on Linux 134 for SIGABRT (6)
  // and 139 for SIGSEGV (11).
  for (const auto& [category, status] : {std::pair{"Abort", 128 + SIGABRT}, std::pair{"FatalError", 128 + SIGABRT},
                                         std::pair{"PureVirtualFunction", 128 + SIGABRT},
                                         std::pair{"AccessViolation", 128 + SIGSEGV}}) {
    SCOPED_TRACE(category);
    // The path of the executable is passed as the shell's $0, which spares quoting it inside the
    // script. The trailing echo prints the status, since the shell itself outlives the crash.
    const testsupport::ProcessResult result = testsupport::RunProcess(
        "/bin/sh",
        {"-c", std::string("RUMMY_CRASH_CATEGORY=") + category +
                   " \"$0\" --gtest_filter=DebugConsoleTest.DISABLED_CrashChild --gtest_also_run_disabled_tests; echo status=$?",
         self},
        "", 120.0);
    EXPECT_NE(result.out.find("status=" + std::to_string(status)), std::string::npos) << result.out << result.err;
    // It ended inside the command: the child test never finished.
    EXPECT_NE(result.out.find("[ RUN      ] DebugConsoleTest.DISABLED_CrashChild"), std::string::npos);
    // A RUN line without its OK line means the child started the test and died inside it; a
    // matching status alone would not show where.
    EXPECT_EQ(result.out.find("[       OK ] DebugConsoleTest.DISABLED_CrashChild"), std::string::npos);
  }
}

}  // namespace
