// The desktop program driven as the host drives it: by-name calls on standard input, messages for
// the host on standard output.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ClientProgramTest : public testing::Test {
protected:
  testsupport::ProcessResult Run(const std::string& input) {
    return testsupport::RunProcess(RUMMY_CLIENT_PATH, {"--data", (dir.Path() / "data").string()}, input);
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

}  // namespace
