// The desktop program driven as the host drives it: by-name calls on standard input, messages for
// the host on standard output.
#include <signal.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/ui/Texture.h"
#include "support/ChildProcess.h"
#include "support/FakeGameServer.h"
#include "support/FakePointsGame.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ClientProgramTest : public testing::Test {
protected:
  std::vector<std::string> Args() const { return {"--data", (dir.Path() / "data").string()}; }
  testsupport::ProcessResult Run(const std::string& input) {
    return testsupport::RunProcess(RUMMY_CLIENT_PATH, Args(), input);
  }
  testsupport::TempDir dir;
};

TEST_F(ClientProgramTest, HostCallsOnInputAndMessagesOnOutput) {
  const std::string input =
      "HostMessageManager\tonMessage\t"
      R"({"type":"Init","data":"{\"playerId\":42,\"authToken\":\"tok-SECRET-1\",\"email\":\"me@example.com\"}"})"
      "\n"
      "HostMessageManager\tpause\t\n"
      "HostMessageManager\tonMessage\tnot json at all\n"
      "HostMessageManager\tdeleteEverything\tx\n"
      "NoSuchObject\tonMessage\t{}\n"
      "justoneword\n";
  const auto result = Run(input);
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0) << result.err;

  // The unreadable message became an exception, which the bridge forwarded to the host.
  EXPECT_NE(result.out.find("onUnityMessage\t{\"type\":\"UnityException\",\"data\":\"Exception: JSON Deserialize "
                            "Exception : "),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.err.find("MessageFromFlutter"), std::string::npos);
  EXPECT_NE(result.err.find("pause called from flutter"), std::string::npos);
  EXPECT_NE(result.err.find("deleteEverything has no receiver"), std::string::npos);
  EXPECT_NE(result.err.find("no active object named 'NoSuchObject'"), std::string::npos);
  EXPECT_NE(result.err.find("Host line ignored"), std::string::npos);

  // The token and the e-mail address are nowhere but in what the host itself sent.
  const std::string deviceLog = ReadFile(dir.Path() / "data" / "DeviceLog.txt");
  EXPECT_FALSE(deviceLog.empty());
  for (const std::string& where : {result.out, result.err, deviceLog}) {
    EXPECT_EQ(where.find("tok-SECRET-1"), std::string::npos);
    EXPECT_EQ(where.find("me@example.com"), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "settings.db"));
}

TEST_F(ClientProgramTest, EndOfInputEndsCleanlyAndTheNextRunKeepsThePreviousLog) {
  auto first = Run("");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  auto second = Run("HostMessageManager\tresume\t\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "DeviceLog_Prev.txt"));
  EXPECT_NE(second.err.find("resume called from flutter"), std::string::npos);
}

TEST_F(ClientProgramTest, ScreenshotShowsTheStartScreenWhereItsLayoutPutsIt) {
  const auto file = dir.Path() / "shot.png";
  const auto result = testsupport::RunProcess(
      RUMMY_CLIENT_PATH, {"--data", (dir.Path() / "data").string(), "--screenshot", file.string()}, "");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string bytes = ReadFile(file);
  engine::Texture2D picture;
  ASSERT_TRUE(picture.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  auto expectPixel = [&](int x, int yFromTop, std::array<int, 3> rgb) {
    const size_t i = (size_t(yFromTop) * 1280 + size_t(x)) * 4;
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(picture.pixels()[i + c], rgb[c], 2) << x << ", " << yFromTop;
  };
  // The quit button is 260 x 80, 140 below the middle: red at its left end, green background beside it.
  expectPixel(520, 500, {217, 51, 38});
  expectPixel(505, 500, {13, 77, 46});
  expectPixel(20, 20, {13, 77, 46});

  const auto bad = testsupport::RunProcess(
      RUMMY_CLIENT_PATH, {"--data", (dir.Path() / "data").string(), "--screenshot", (dir.Path() / "no" / "such.png").string()},
      "");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("Screenshot not written"), std::string::npos);
}

TEST_F(ClientProgramTest, WindowWithoutADisplaySaysSoAndRunsHeadless) {
  const auto result = testsupport::RunProcess(
      "/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", RUMMY_CLIENT_PATH, "--data", (dir.Path() / "data").string(),
                       "--window"},
      "HostMessageManager\tresume\t\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("no display for a window"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("resume called from flutter"), std::string::npos);
}

TEST_F(ClientProgramTest, AWindowAtRestDrawsAndShowsNoFrame) {
  if (!testsupport::VirtualDisplay::Available()) GTEST_SKIP() << "no Xvfb on this machine";
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  // A second of frames on the stepped clock once the start-up has settled: not even the list of
  // what is drawn is made again.
  const auto result = testsupport::RunProcess(
      "/usr/bin/env",
      {"DISPLAY=" + display.name(), RUMMY_CLIENT_PATH, "--data", (dir.Path() / "data").string(), "--window", "--frames", "30"},
      "", 60.0);
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("no display for a window"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("rummy-client: 30 frames after start-up: 0 drawn, 0 shown, 0 listed"), std::string::npos) << result.err;

  const auto bad = testsupport::RunProcess(RUMMY_CLIENT_PATH, {"--frames", "-3"}, "");
  EXPECT_EQ(bad.exitCode, 2);
}

// The longest line the program takes: 1 MiB before the line end.
constexpr size_t kMaxLineBytes = size_t{1} << 20;

TEST_F(ClientProgramTest, ALineOverTheBoundIsDroppedWithALogLineAndTheNextLinesAreRead) {
  // Both lines name no object, so a line that is read shows as a SendMessage warning.
  const std::string head = "Longest\tonMessage\t";
  const std::string atBound = head + std::string(kMaxLineBytes - head.size(), 'x');
  const std::string overBound = "Longer\tonMessage\t" + std::string(kMaxLineBytes, 'y');
  const auto result = Run(atBound + "\n" + overBound + "\nHostMessageManager\tpause\t\n");
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.err.find("no active object named 'Longest'"), std::string::npos);
  EXPECT_EQ(result.err.find("'Longer'"), std::string::npos);
  EXPECT_NE(result.err.find("Host line ignored: " + std::to_string(overBound.size()) + " bytes, longer than 1048576"),
            std::string::npos);
  EXPECT_NE(result.err.find("pause called from flutter"), std::string::npos);
}

TEST_F(ClientProgramTest, ControlBytesOfHostLinesReachTheLogOnlyEscaped) {
  const std::string input =
      "Host\x1b[2JMessage\x07Manager\tonMessage\t{}\n"
      "HostMessageManager\tpa\x1b]0;title\x07use\t\n"
      "HostMessageManager\tonMessage\t{\"type\":\"A\x1b[2J\",\"data\":\"\x01\"}\n"
      "HostMessageManager\tresume\t\n";
  const auto result = Run(input);
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.err.find("object 'Host\\x1b[2JMessage\\x07Manager'"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("operation 'pa\\x1b]0;title\\x07use'"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("resume called from flutter"), std::string::npos);
  const std::string deviceLog = ReadFile(dir.Path() / "data" / "DeviceLog.txt");
  for (const std::string& where : {result.err, deviceLog})
    for (char raw : {'\x1b', '\x07', '\x01'}) EXPECT_EQ(where.find(raw), std::string::npos) << int(raw);
}

TEST_F(ClientProgramTest, TerminationSignalsQuitLikeAQuitRequest) {
  for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(name);
    testsupport::ChildProcess child(RUMMY_CLIENT_PATH, Args());
    // The input stays open: only the signal can end the run.
    ASSERT_TRUE(child.Write("HostMessageManager\tresume\t\n"));
    ASSERT_TRUE(child.WaitForOutput("resume called from flutter"));
    child.Signal(number);
    const auto result = child.Finish();
    ASSERT_FALSE(result.timedOut) << result.err;
    // It ended by itself, through the quit path (killed by the signal, it would have no exit code),
    // and the device log says why.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find(std::string("Quit requested by ") + name), std::string::npos) << result.err;
    EXPECT_NE(ReadFile(dir.Path() / "data" / "DeviceLog.txt").find(std::string("Quit requested by ") + name),
              std::string::npos);
  }
}

}  // namespace

namespace {

// Every framework event on standard output, in the order the host got them.
std::vector<std::string> FrameworkEvents(const std::string& out) {
  const std::string marker = "onUnityMessage\t{\"type\":\"FrameworkEvent\",\"data\":\"";
  std::vector<std::string> events;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(marker, 0) == 0 && line.size() >= marker.size() + 2)
      events.push_back(line.substr(marker.size(), line.size() - marker.size() - 2));
  return events;
}

TEST_F(ClientProgramTest, StartUpReachesTheHostStepByStepUpToTheLoadedGameScene) {
  testsupport::ChildProcess client(RUMMY_CLIENT_PATH, Args());
  ASSERT_TRUE(client.WaitForOutput("unity_load_scene_completed game"));
  const auto result = client.Finish();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FrameworkEvents(result.out),
            (std::vector<std::string>{
                "unity_waiting_cache_ready", "unity_cache_ready", "unity_resourcemanager_init_start",
                "unity_loading_manifest_started", "unity_loading_manifest_complete",
                "unity_loading_version_list_started", "unity_loading_version_list_completed",
                "unity_loading_resource_bundle_started", "unity_loading_resource_bundle_completed",
                "unity_resourcemanager_init_complete", "unity_localization_init_started",
                "unity_localization_init_completed", "unity_load_scene_started", "unity_load_scene_completed game"}))
      << result.out;
  // The engine's own report of the scene reaches the host before the content manager's event.
  const size_t loaded = result.out.find("onUnitySceneLoaded\tgame\t");
  ASSERT_NE(loaded, std::string::npos) << result.out;
  EXPECT_LT(loaded, result.out.find("unity_load_scene_completed game"));
}

// The asset ids of screens that later work ships: until then the start-up asks for them and logs
// that it has no configuration for them. Each screen that lands takes its id off this list.
const std::set<std::string> kScreensStillToCome{"tableempty", "networkstrength"};

TEST_F(ClientProgramTest, AHealthyStartLogsNoErrorButTheScreensStillToCome) {
  testsupport::ChildProcess client(RUMMY_CLIENT_PATH, Args());
  ASSERT_TRUE(client.WaitForOutput("unity_load_scene_completed game"));
  // Sent once the start-up downloads have ended: every start-up load has logged what it had to.
  ASSERT_TRUE(client.WaitForOutput("\"type\":\"UnityReady\""));
  const auto result = client.Finish();
  EXPECT_EQ(result.exitCode, 0) << result.err;

  const std::string missing = "Error: Failed to find AssetConfig for ";
  std::set<std::string> screensAskedFor;
  std::istringstream lines(result.err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(missing, 0) == 0 && kScreensStillToCome.contains(line.substr(missing.size()))) {
      screensAskedFor.insert(line.substr(missing.size()));
      continue;
    }
    for (const char* kind : {"Error:", "Exception:", "Assert:"}) EXPECT_NE(line.rfind(kind, 0), 0u) << line;
    // A template that ships loads without faults.
    EXPECT_NE(line.rfind("Warning: Template", 0), 0u) << line;
  }
  // The list holds only ids that are still missing.
  EXPECT_EQ(screensAskedFor, kScreensStillToCome) << result.err;
}

TEST_F(ClientProgramTest, TheProgramJoinsAGameServersTableFromTheHostsMessagesOnInput) {
  testsupport::FakeGameServer server;
  testsupport::FakePointsGame game;
  game.tableId = 9400000000001;
  game.localId = 42;
  game.Install(server);
  testsupport::ChildProcess client(RUMMY_CLIENT_PATH, Args());
  ASSERT_TRUE(client.WaitForOutput("\"type\":\"UnityReady\""));
  const std::string address = server.Url().substr(5);  // host:port/table after "ws://"
  const std::string init = R"({\"playerId\":42,\"userName\":\"Asha\",\"isMultiTableEnabled\":true,\"maxTableLimit\":6})";
  const std::string start = R"({\"tableInstanceId\":9400000000001,\"tableConfigId\":7,\"serverURL\":\"ws://\",\"gameIP\":\")" +
                            address +
                            R"(\",\"numPlayers\":2,\"gameVariant\":0,\"isCashGame\":false,\"isTournament\":false})";
  ASSERT_TRUE(client.Write("HostMessageManager\tonMessage\t{\"type\":\"Init\",\"data\":\"" + init + "\"}\n"));
  ASSERT_TRUE(client.Write("HostMessageManager\tonMessage\t{\"type\":\"GameStart\",\"data\":\"" + start + "\"}\n"));
  // Joined, dealt: the deal's arrangement goes back to the server.
  EXPECT_TRUE(server.WaitForText(0, "p194", 1, std::chrono::seconds(60)));
  EXPECT_TRUE(server.WaitForText(0, "p009", 1, std::chrono::seconds(60)));
  client.CloseInput();
  const auto result = client.Finish();
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace
