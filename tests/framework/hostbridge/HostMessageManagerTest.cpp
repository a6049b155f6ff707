/*
 * Checks the bridge between engine and host app from both sides. Outbound tests dispatch a bound
 * signal and read what the recording host got; inbound tests send JSON to the bridge object by
 * name and read a Receiver or the captured log. The first Step() is the turning point, because the
 * bridge neither sends nor reports scenes before it. The log tests search each captured entry for
 * planted values and also require some readable text to remain.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AndroidBridge.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/hostbridge/HostMessageManager.h"
#include "support/HostBridgeFixture.h"

namespace {

using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::HostMessageManager;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;
using VantrelGames::FlutterWidget::SigSendLogToFlutter;
using VantrelGames::FlutterWidget::SigSendMessageToFlutter;
using VantrelGames::LogConsole;

// Hears what the host sends, and can answer from inside the dispatch.
struct Receiver {
  std::vector<FlutterMessage> heard;
  // Null unless a test sets it; then "IsUnityReady" is the one type that gets an answer.
  std::shared_ptr<SigSendMessageToFlutter> reply;
  void OnMessage(FlutterMessage m) {
    // Recorded before the reply goes out, so the list is already complete if the nested dispatch
    // leads to further work.
    heard.push_back(m);
    if (reply && m.type == "IsUnityReady") reply->Dispatch(FlutterMessage("UnityReady", std::nullopt));
  }
};

class HostMessageManagerTest : public testsupport::HostBridgeFixture {
protected:
  // The object and the operation are found by these strings, so renaming either breaks the inbound
  // tests. The result of SendMessage is dropped here; callers must check the effect instead.
  void SendFromHost(const std::string& json) { E().SendMessage("HostMessageManager", "onMessage", json); }
};

TEST_F(HostMessageManagerTest, MessagesTravelBothWaysAsTypeAndData) {
  Step();  // the bridge listens from its first frame
  auto send = Bound<SigSendMessageToFlutter>();
  // The data is JSON but travels as a plain string, so its quotes arrive escaped: {"tableId":7}
  // becomes "{\"tableId\":7}".
  send->Dispatch(FlutterMessage("GameEnd", R"({"tableId":7})"));
  send->Dispatch(FlutterMessage("TableQuited", std::nullopt));
  ASSERT_EQ(host->messages.size(), 2u);
  EXPECT_EQ(host->messages[0], R"({"type":"GameEnd","data":"{\"tableId\":7}"})");
  EXPECT_EQ(host->messages[1], R"({"type":"TableQuited"})");  // a null data member is left out
  EXPECT_TRUE(legacyHost->messages.empty());

  Receiver receiver;
  receiver.reply = send;
  Bound<SigOnFlutterMessage>()->AddListener({&receiver, &Receiver::OnMessage});
  SendFromHost(R"({"type":"IsUnityReady","data":"yes"})");
  ASSERT_EQ(receiver.heard.size(), 1u);
  EXPECT_EQ(receiver.heard[0].type, "IsUnityReady");
  EXPECT_EQ(receiver.heard[0].data, "yes");
  // The answer given inside the dispatch has reached the host before the call returned.
  ASSERT_EQ(host->messages.size(), 3u);
  // Index 2, because the two sends at the top of the test already hold 0 and 1.
  EXPECT_EQ(host->messages[2], R"({"type":"UnityReady"})");
}

TEST_F(HostMessageManagerTest, NothingIsSentBeforeTheFirstFrame) {
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("Early", std::nullopt));
  EXPECT_TRUE(host->messages.empty());
  Step();
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("Later", std::nullopt));
  // One message, not two: "Early" was dropped, not queued until the bridge began to listen.
  EXPECT_EQ(host->messages.size(), 1u);
}

TEST_F(HostMessageManagerTest, LogMessagesAreSentWithoutTheLocalLine) {
  Step();
  Bound<SigSendLogToFlutter>()->Dispatch(FlutterMessage("Log", "line"));
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("GameEnd", "x"));
  EXPECT_EQ(host->messages.size(), 2u);
  // Two messages reached the host but only the one from SigSendMessageToFlutter left a line here.
  EXPECT_EQ(mLogs.Count(" : SendMessageToFlutter: "), 1u);
  // Data that is not JSON reads as it was sent.
  EXPECT_TRUE(mLogs.Contains(" : SendMessageToFlutter: GameEnd \"{\"type\":\"GameEnd\",\"data\":\"x\"}\""));
}

TEST_F(HostMessageManagerTest, SceneLoadsAreReportedFromTheFirstFrameOn) {
  E().RegisterScene("warmup", [](const engine::Scene&) {});
  E().RegisterScene("game", [](const engine::Scene&) {});
  E().LoadScene("warmup");  // before the bridge's first frame: not reported
  Step();
  E().LoadScene("game");
  ASSERT_EQ(host->scenes.size(), 1u);
  EXPECT_EQ(host->scenes[0].name, "game");
  // Indexes follow the order of registration from zero: "warmup" is 0, "game" is 1.
  EXPECT_EQ(host->scenes[0].buildIndex, 1);
  EXPECT_TRUE(host->scenes[0].isLoaded);
  EXPECT_TRUE(host->scenes[0].isValid);
  // The bridge lives across the load.
  EXPECT_EQ(HostMessageManager::Instance(), bridge);
}

TEST_F(HostMessageManagerTest, ExceptionsAreForwardedUnlessSwitchedOff) {
  Step();
  engine::Log::Exception("boom", "at Table.Deal()");
  engine::Log::Error("an error");
  engine::Log::Warning("a warning");
  // Three log calls, one message: errors and warnings stay local.
  ASSERT_EQ(host->messages.size(), 1u);
  // Text and stack trace are joined by a line end, escaped in the JSON. The x delimiter is needed
  // because Deal()" contains the two characters that would close a plain raw string.
  EXPECT_EQ(host->messages[0], R"x({"type":"UnityException","data":"boom\nat Table.Deal()"})x");
  // Changed after the first frame, so the flag has to be read at each exception and not once at
  // the start.
  bridge->_SendExceptionsToFlutter = false;
  engine::Log::Exception("quiet");
  EXPECT_EQ(host->messages.size(), 1u);
}

TEST_F(HostMessageManagerTest, HostCanCallOnlyTheBridgesOwnOperations) {
  Step();
  EXPECT_TRUE(E().SendMessage("HostMessageManager", "pause", ""));
  EXPECT_TRUE(mLogs.Contains("pause called from flutter"));
  for (const char* op : {"resume", "quitPlayer", "silentQuitPlayer", "dispose"}) {
    EXPECT_TRUE(E().SendMessage("HostMessageManager", op, ""));
    EXPECT_TRUE(mLogs.Contains(std::string(op) + " called from flutter"));
  }
  // The operation name is refused with false, even though its argument is a well-formed message,
  // and nothing goes out.
  EXPECT_FALSE(E().SendMessage("HostMessageManager", "SendMessageToFlutter", R"({"type":"x"})"));
  EXPECT_TRUE(host->messages.empty());
}

TEST_F(HostMessageManagerTest, BadMessagesFromTheHostAreLoggedAndDropped) {
  Step();
  Receiver receiver;
  Bound<SigOnFlutterMessage>()->AddListener({&receiver, &Receiver::OnMessage});
  // The first two are not JSON. The other three parse but have no string type: a number, a missing
  // member, and an array instead of an object.
  for (const char* bad : {"not json", R"({"type":)", R"({"type":5})", R"({"data":"no type"})", R"([1,2])"})
    SendFromHost(bad);
  EXPECT_TRUE(receiver.heard.empty());
  EXPECT_TRUE(mLogs.Contains("JSON Deserialize Exception : "));
  EXPECT_TRUE(mLogs.Contains("Host message without a type dropped"));
  // The bridge still listens after the bad input, and a message without data is accepted.
  SendFromHost(R"({"type":"Init"})");
  EXPECT_EQ(receiver.heard.size(), 1u);
}

TEST_F(HostMessageManagerTest, TokensAndAddressesNeverReachALogLine) {
  Step();
  SendFromHost(R"({"type":"Init","data":"{\"playerId\":42,\"authToken\":\"tok-SECRET\",\"email\":\"me@example.com\"}"})");
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("Echo", R"({"authToken":"tok-SECRET"})"));
  // Without this an empty log would pass the loop below without checking anything.
  ASSERT_FALSE(mLogs.Entries().empty());
  for (const auto& e : mLogs.Entries()) {
    EXPECT_EQ(e.text.find("tok-SECRET"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("me@example.com"), std::string::npos) << e.text;
  }
  // The backslashes are part of the expected text, since the data is a JSON string inside the
  // logged JSON message.
  EXPECT_TRUE(mLogs.Contains(R"(\"playerId\":42)"));  // the rest stays readable
  // The host itself still receives the real message.
  EXPECT_NE(host->messages.back().find("tok-SECRET"), std::string::npos);
}

// Every form of "Init" data the tests know: the token and the player's whereabouts reach neither
// the engine's log lines nor the device log file that copies them, and the rest stays readable.
TEST_F(HostMessageManagerTest, InitDataInAnyFormNeverReachesTheLogsInClear) {
  engine::GameObject* go = engine::GameObject::Create("LogConsole");
  // Inactive while the component is added, so that _ShowLog is already set when the object becomes
  // active.
  go->SetActive(false);
  LogConsole* console = go->AddComponent<LogConsole>();
  console->_ShowLog = true;
  go->SetActive(true);
  Step();
  const std::string fields =
      R"("playerId":42,"authToken":"tok-SECRET","email":"me@example.com","latitude":"12.9716","longitude":"77.5946")";
  // Neither part passes 64 levels alone: 40 arrays outside, 30 arrays and an object inside the
  // string. Only their sum does, so the depth must be carried into the inner text.
  const std::string deep = std::string(40, '[') + nlohmann::json(std::string(30, '[') + "{" + fields + "}" +
                                                                 std::string(30, ']')).dump() +
                           std::string(40, ']');
  const std::string datas[] = {
      "{" + fields + "}",              // well-formed
      " {" + fields + "}",             // a leading blank
      "\n{" + fields + "}\r\n",         // line ends around it
      "{" + fields,                    // not readable
      "{\"playerId\":42,\"authToken\":tok-SECRET",  // broken, the token at the end
      "playerId=42\nauthToken=tok-SECRET\nemail=me@example.com\nlocation=12.9716 77.5946",  // at line ends
      nlohmann::json({{"inner", "{" + fields}}).dump(),  // broken JSON inside a data text
      nlohmann::json({{"inner", "{" + fields + "}"}}).dump(),  // JSON inside a data text
      "authToken=tok-SECRET&email=me@example.com",
      deep,                            // nested past the depth limit
  };
  // dump() escapes each text, so even broken data arrives inside a well-formed message and the
  // redaction of the data itself is tested.
  for (const std::string& data : datas)
    SendFromHost(nlohmann::json({{"type", "Init"}, {"data", data}}).dump());
  // Here the blanks stand before the whole message, not before its data.
  SendFromHost(" \n" + nlohmann::json({{"type", "Init"}, {"data", "{" + fields + "}"}}).dump());
  SendFromHost("{\"type\":\"Init\",\"data\":\"{\\\"authToken\\\":\\\"tok-SECRET\\\"");  // a broken message
  ASSERT_FALSE(mLogs.Entries().empty());
  const char* secrets[] = {"tok-SECRET", "me@example.com", "12.9716", "77.5946"};
  for (const auto& e : mLogs.Entries())
    for (const char* secret : secrets) EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
  EXPECT_TRUE(mLogs.Contains(R"(\"playerId\":42)"));
  // Comes from the line-end form above: each hidden value stops at its line end, so the next name
  // still shows.
  EXPECT_TRUE(mLogs.Contains(R"(playerId=42\nauthToken=***\nemail=***)"));
  EXPECT_TRUE(mLogs.Contains("nested deeper than 64 levels"));
  std::ifstream in(LogConsole::FilePath(), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Shows that the file was really written; otherwise finding no planted value in it would mean
  // nothing.
  EXPECT_NE(file.find("MessageFromFlutter"), std::string::npos);
  for (const char* secret : secrets) EXPECT_EQ(file.find(secret), std::string::npos) << secret;
}

TEST_F(HostMessageManagerTest, FrameworkEventsReadAsSent) {
  Step();
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("FrameworkEvent", "unity_load_scene_completed game"));
  EXPECT_TRUE(mLogs.Contains(R"("type":"FrameworkEvent","data":"unity_load_scene_completed game")"));
}

TEST_F(HostMessageManagerTest, ASecondBridgeRemovesItselfAndTheFirstKeepsWorking) {
  Step();
  auto* second = AddBridge("SecondBridge");
  // The handle turns false once the object is gone, whereas the raw pointer must not be used after
  // the next Step().
  engine::Handle<HostMessageManager> secondHandle(second);
  Step();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(HostMessageManager::Instance(), bridge);
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("Once", std::nullopt));
  EXPECT_EQ(host->messages.size(), 1u);  // no second listener
}

class HostMessageManagerSdkTest : public testsupport::HostBridgeFixture, public testing::WithParamInterface<int> {
protected:
  // GetParam() is static in GoogleTest, so it can be read here although the WithParamInterface
  // base is constructed after the fixture.
  HostMessageManagerSdkTest() : HostBridgeFixture(GetParam()) {}
};

TEST_P(HostMessageManagerSdkTest, PluginClassFollowsTheSdkLevel) {
  Step();
  Bound<SigSendMessageToFlutter>()->Dispatch(FlutterMessage("Hello", std::nullopt));
  // Levels below the constant use the legacy class, the constant itself and above the current one.
  // If it changes, the list of levels below must still have values on both sides.
  const bool legacy = GetParam() < HostMessageManager::kCurrentPluginSdkLevel;
  EXPECT_EQ(bridge->HasLegacyPluginClass(), legacy);
  EXPECT_EQ(bridge->HasPluginClass(), !legacy);
  EXPECT_EQ(legacyHost->messages.size(), legacy ? 1u : 0u);
  EXPECT_EQ(host->messages.size(), legacy ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, HostMessageManagerSdkTest, testing::Values(24, 25, 33));

class HostMessageManagerNoJavaTest : public testsupport::HostBridgeFixture {
protected:
  HostMessageManagerNoJavaTest() : HostBridgeFixture(33, false) {}
};

TEST_F(HostMessageManagerNoJavaTest, AFailedSdkReadStopsTheCreationStep) {
  // Must come before AddBridge(), because the level is read while the bridge is being created.
  engine::AndroidBridge::Reset();  // no platform level to read
  auto* b = AddBridge();
  EXPECT_FALSE(b->HasPluginClass());
  EXPECT_FALSE(b->HasLegacyPluginClass());
  // The failure shows up as a logged exception naming OnCreate, while AddBridge() still returns a
  // bridge that can be queried.
  EXPECT_TRUE(mLogs.Contains("OnCreate", engine::LogKind::Exception));
}

}  // namespace
