// The desktop entry point as the run script starts it: the local game server and the client
// with --local-game as child processes. The client plays the host's part itself (it opens the
// table after "UnityReady"), the server checks the run's token, and neither prints that token.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kToken = "run-token-5d1c0e77a2b94f18";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LocalGameProgramTest : public testing::Test {
protected:
  // Starts the server with the token and returns its address from the line it prints.
  std::string StartServer(std::vector<std::string> more = {}) {
    std::vector<std::string> args{"RUMMY_LOCAL_TOKEN=" + std::string(kToken), RUMMY_LOCAL_SERVER_PATH, "--port", "0",
                                  "--seed", "5", "--countdown-ms", "0"};
    args.insert(args.end(), more.begin(), more.end());
    server = std::make_unique<testsupport::ChildProcess>("/usr/bin/env", args);
    const std::string marker = "rummy-local-server: listening on ";
    if (!server->WaitForOutput(marker)) return {};
    const std::string& out = server->OutputSoFar();
    const size_t at = out.find(marker) + marker.size();
    return out.substr(at, out.find('\n', at) - at);
  }
  std::vector<std::string> ClientArgs(const std::string& url) const {
    return {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "RUMMY_LOCAL_TOKEN=" + std::string(kToken), RUMMY_CLIENT_PATH,
            "--data", (dir.Path() / "data").string(), "--local-game", url};
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::ChildProcess> server;
};

TEST_F(LocalGameProgramTest, TheClientOpensTheLocalTableByItselfAndBothEndCleanly) {
  const std::string url = StartServer();
  ASSERT_EQ(url.rfind("ws://127.0.0.1:", 0), 0u) << url;
  ASSERT_EQ(url.back(), '/');

  testsupport::ChildProcess client("/usr/bin/env", ClientArgs(url));
  ASSERT_TRUE(client.WaitForOutput("\"type\":\"UnityReady\"", 60));
  // The server hears the join and deals; the client reports the table's start to the host.
  EXPECT_TRUE(server->WaitForOutput("player 1001 joined table 77000001", 60)) << server->ErrorsSoFar();
  EXPECT_TRUE(server->WaitForOutput("game 1001 dealt", 60));
  client.CloseInput();
  const auto result = client.Finish(60);
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("Local game: opening a two-player points table on " + url), std::string::npos) << result.err;
  // The table's own messages reach the host lines: its avatar request, and its end as the run ends.
  EXPECT_NE(result.out.find("onUnityMessage\t{\"type\":\"GetAvatarList\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("onUnityMessage\t{\"type\":\"GameEnd\""), std::string::npos) << result.out;

  server->Signal(SIGTERM);
  const auto served = server->Finish();
  EXPECT_EQ(served.exitCode, 0) << served.err;
  EXPECT_NE(served.err.find("stopping on signal"), std::string::npos);

  const std::string deviceLog = ReadFile(dir.Path() / "data" / "DeviceLog.txt");
  EXPECT_FALSE(deviceLog.empty());
  for (const std::string& where : {result.out, result.err, served.out, served.err, deviceLog})
    EXPECT_EQ(where.find(kToken), std::string::npos);
}

TEST_F(LocalGameProgramTest, AJoinWithoutTheRunsTokenIsRefused) {
  const std::string url = StartServer();
  ASSERT_FALSE(url.empty());
  std::vector<std::string> args = ClientArgs(url);
  args[4] = "RUMMY_LOCAL_TOKEN=another-run";
  testsupport::ChildProcess client("/usr/bin/env", args);
  EXPECT_TRUE(server->WaitForOutput("join refused on connection 0: wrong token", 60)) << server->ErrorsSoFar();
  client.CloseInput();
  EXPECT_EQ(client.Finish(60).exitCode, 0);
  server->Signal(SIGTERM);
  const auto served = server->Finish();
  EXPECT_EQ(served.err.find("another-run"), std::string::npos);
  EXPECT_EQ(served.err.find("joined table"), std::string::npos);
}

TEST_F(LocalGameProgramTest, BadStartsAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  };
  const std::vector<Case> cases{
      {"a server without a token", {"-u", "RUMMY_LOCAL_TOKEN", RUMMY_LOCAL_SERVER_PATH}, "RUMMY_LOCAL_TOKEN is not set"},
      {"a server option without its number", {"RUMMY_LOCAL_TOKEN=x", RUMMY_LOCAL_SERVER_PATH, "--seed", "many"}, "usage"},
      {"a client with a local game that is not ws", {RUMMY_CLIENT_PATH, "--local-game", "https://127.0.0.1:9999/"},
       "takes a ws:// address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = testsupport::RunProcess("/usr/bin/env", c.args, "");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
