// The desktop program driven through its standard input and output as the host drives it: the
// start-up messages, the player's sign-in, two tables, texts, avatars and the quit, with every host
// message it answers read back, and the whole run's log searched for the player's secrets.
#include <algorithm>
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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One host call of the message bridge; `data` is the record's JSON, sent escaped inside the message.
std::string HostLine(const std::string& type, const std::string& data = {}) {
  std::string message = R"({"type":")" + type + "\"";
  if (!data.empty()) {
    std::string escaped;
    for (char c : data) {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    message += R"(,"data":")" + escaped + "\"";
  }
  return "HostMessageManager\tonMessage\t" + message + "}\n";
}

// The types of the messages the program sent the host, in order.
std::vector<std::string> HostMessageTypes(const std::string& out) {
  std::vector<std::string> types;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::string prefix = "onUnityMessage\t{\"type\":\"";
    if (line.rfind(prefix, 0) != 0) continue;
    types.push_back(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));
  }
  return types;
}

TEST(GameClientProgram, BootsIntoTheGameOpensTwoTablesAndAnswersTheHost) {
  testsupport::TempDir dir;
  testsupport::ChildProcess client(RUMMY_CLIENT_PATH, {"--data", (dir.Path() / "data").string()});
  // Asked before the start-up has ended: no answer yet.
  ASSERT_TRUE(client.Write(HostLine("IsUnityReady")));
  ASSERT_TRUE(client.WaitForOutput("\"type\":\"UnityReady\"")) << "no ready message";

  const std::string init = R"({"playerId":8000000000042,"userName":"Asha","email":"asha@example.com",)"
                           R"("authToken":"tok-SECRET-7","latitude":"12.9716","longitude":"77.5946",)"
                           R"("isMultiTableEnabled":true,"maxTableLimit":2})";
  auto start = [](const std::string& id) {
    return R"({"tableInstanceId":)" + id + R"(,"tableConfigId":77,"serverURL":"wss://127.0.0.1:1/","gameIP":"t",)"
           R"("numPlayers":2,"gameVariant":0,"isCashGame":false})";
  };
  std::string input = HostLine("UnityOpen") + HostLine("Init", init) + HostLine("GameStart", start("9000000000001")) +
                      HostLine("AvatarList", R"({"avatars":["1.png"],"baseURL":"https://127.0.0.1/a/"})") +
                      HostLine("GameStart", start("9000000000002")) +
                      HostLine("LocaleText", R"({"confirm_bttn":"{0} OK {7}"})") + HostLine("IsUnityReady") +
                      HostLine("QuitTable");
  ASSERT_TRUE(client.Write(input));
  ASSERT_TRUE(client.WaitForOutput("\"type\":\"TableQuited\"")) << "no answer to QuitTable";
  const testsupport::ProcessResult result = client.Finish();
  ASSERT_FALSE(result.timedOut) << result.err;
  EXPECT_EQ(result.exitCode, 0) << result.err;

  std::vector<std::string> types = HostMessageTypes(result.out);
  // The start-up chain's framework events come first (their order is checked on their own).
  types.erase(std::remove(types.begin(), types.end(), "UnityException"), types.end());
  types.erase(std::remove(types.begin(), types.end(), "FrameworkEvent"), types.end());
  // The design request comes at the end of the first frame; the ready message after the five
  // start-up downloads have ended (here they all fail: no content server), whichever comes first.
  ASSERT_GE(types.size(), 2u);
  std::sort(types.begin(), types.begin() + 2);
  EXPECT_EQ(types, (std::vector<std::string>{"RequestDesignInfo", "UnityReady", "GetAvatarList", "UnityReady",
                                             "TableQuited"}))
      << result.out;

  // Both tables have a session, seen in the log.
  EXPECT_NE(result.err.find("Table 9000000000001 opening: session 1 of 2"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Table 9000000000002 opening: session 2 of 2"), std::string::npos) << result.err;

  const std::string deviceLog = ReadFile(dir.Path() / "data" / "DeviceLog.txt");
  EXPECT_FALSE(deviceLog.empty());
  for (const std::string& where : {result.out, result.err, deviceLog})
    for (const char* secret : {"tok-SECRET-7", "asha@example.com", "12.9716", "77.5946"})
      EXPECT_EQ(where.find(secret), std::string::npos) << secret;
}

}  // namespace
