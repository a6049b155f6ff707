/*
 * Drives the sending of device logs and mails end to end, with a local HTTP server, a recorded
 * host bridge and a recording Android starter standing in for the outside world. Two fixtures
 * dispatch signals through a CommandBinder to reach the commands; the other two call the mail
 * sender and the uploader directly. A request ends some frames after the call that starts it, so
 * tests step the engine until an answer or a request count appears, and run on for a while to show
 * that nothing further happens. The LogConsole component provides the log file, so it must exist
 * before a log can be sent.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntents.h"
#include "framework/diagnostics/CmdMailLogs.h"
#include "framework/diagnostics/CmdUploadDeviceLogs.h"
#include "framework/diagnostics/DebugEmail.h"
#include "framework/diagnostics/UploadDeviceLogs.h"
#include "framework/files/FileUtilities.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/SendMail.h"
#include "framework/ioc/CommandBinder.h"
#include "framework/ioc/IocTestKit.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebTestKit.h"
#include "support/HostBridgeFixture.h"
#include "support/HttpTestServer.h"

namespace {

using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::CmdUploadDeviceLogs;
using VantrelGames::LogConsole;
using VantrelGames::ProductSettings;
using VantrelGames::SendMail;
using VantrelGames::SigUploadDeviceLogs;
using VantrelGames::TextTable;
using VantrelGames::IOC::CommandBinder;

class UploadCommandTest : public webtest::WebFixture {
protected:
  UploadCommandTest() {
    // The command remembers the last exception text outside its instances. Without this reset, a
    // text used by an earlier test could count as a repeat here and be skipped.
    CmdUploadDeviceLogs::ResetLastException();
    ioctest::StartBindings([](ioctest::TestBindings&) {});
    engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
    server.Route("POST", "/logs", HttpTestResponse{200, {}, R"({"success":true})"});
    // Settings are reached through one shared instance, so the address is set anew for each
    // fixture. The server member is already constructed when this body runs, so its URL can be
    // asked for.
    ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/logs");
    signal = binder.BindSignal<SigUploadDeviceLogs>();
    binder.On<SigUploadDeviceLogs>().Do<CmdUploadDeviceLogs>();
    binder.AddListeners();
  }

  // Dispatches an upload; the callback's answers are collected.
  void Upload(TextTable form, const std::string& exception) {
    // The text steers the command: a non-empty one equal to the last is skipped, while an empty
    // one stands for an upload on request and is not compared.
    signal->Dispatch(std::move(form), exception,
                     engine::Delegate<void(bool)>::Bind(this, [this](bool ok) { answers.push_back(ok); }));
  }
  // Passing false leaves out "Version", one of the required keys, which is enough for the uploader
  // to refuse the form.
  static TextTable Form(bool withVersion = true) {
    TextTable form;
    form["UserId"] = "77";
    form["Game"] = "Rummy";
    form["FileName"] = "log-77.json";
    if (withVersion) form["Version"] = "1.0";
    return form;
  }

  HttpTestServer server;
  CommandBinder binder;
  std::shared_ptr<SigUploadDeviceLogs> signal;
  // Gets one entry per callback call, so its size shows both that an upload has answered and that
  // a skipped one has stayed silent.
  std::vector<bool> answers;
};

TEST_F(UploadCommandTest, UploadsOncePerExceptionTextAndAlwaysOnRequest) {
  engine::Log::Warning("a line for the device log");
  Upload(Form(), "NullReference at Table.Open");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto seen = server.Requests()[0];
  // A multipart type carries its boundary as a parameter, so the check below searches for the
  // type's name instead of comparing the whole header.
  const std::string type = seen.Header("Content-Type").value_or("");
  EXPECT_NE(type.find("multipart/form-data"), std::string::npos);
  EXPECT_NE(seen.body.find("name=\"file\"; filename=\"DeviceLogs.json\""), std::string::npos);
  EXPECT_NE(seen.body.find("a line for the device log"), std::string::npos);
  EXPECT_NE(seen.body.find("log-77.json"), std::string::npos);

  // The same exception again: skipped, and the callback is not called.
  Upload(Form(), "NullReference at Table.Open");
  // Lets half a second of frames pass so that a request started by mistake could still arrive.
  // Counting right after the dispatch would prove nothing, because requests finish later.
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("Similar exception log, skipping upload"));
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(server.RequestCount(), 1u);

  // An upload on request always goes.
  for (int i = 0; i < 2; ++i) {
    // Sending empties the device log, so each round writes a new line to have something to send.
    engine::Log::Warning("more lines");
    Upload(Form(), "");
    // One answer is left from the first upload, so round 0 waits for 2 answers and round 1 for 3.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == size_t(2 + i); }));
  }
  // One for the exception, none for its repeat and two on request.
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(UploadCommandTest, RefusedFormDataTellsTheCallerFalse) {
  Upload(Form(false), "some exception");
  // There is no stepping before this check: the refusal is answered within the dispatch itself,
  // before any request is made.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(mLogs.Contains("One or more Required key(s) are missing. Passed Data: "));
  EXPECT_EQ(server.RequestCount(), 0u);
  // The command was released: the next upload runs.
  engine::Log::Warning("a line");
  // The text differs from the refused one, so the rule about repeats cannot decide the outcome of
  // this upload.
  Upload(Form(), "another exception");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_TRUE(answers[1]);
}

TEST_F(UploadCommandTest, UploadsInFlightTogetherEachAnswerTheirOwnCaller) {
  // The 200 ms delay keeps the first request open while the second is dispatched, so two uploads
  // really overlap.
  server.Route("POST", "/slow", HttpTestResponse{200, {}, R"({"success":true})"}, std::chrono::milliseconds(200));
  ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/slow");
  std::vector<std::string> heard;
  engine::Log::Warning("a line for the device log");
  // Both dispatches pass an empty exception text, so neither is skipped as a repeat. Each lambda
  // records its own word, which would reveal an answer given to the wrong caller.
  signal->Dispatch(Form(), "", engine::Delegate<void(bool)>::Bind(this, [&heard](bool) { heard.push_back("first"); }));
  signal->Dispatch(Form(), "", engine::Delegate<void(bool)>::Bind(&heard, [&heard](bool) { heard.push_back("second"); }));
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
  // Running on after both answers catches a callback that is called a second time.
  RunFor(0.5);
  // Which upload ends first is not fixed, so the words are sorted before the comparison.
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

class SendMailTest : public webtest::WebFixture {
protected:
  SendMailTest() {
    server.Route("POST", "/v3/mail/send", HttpTestResponse{202, {}, ""});
    ProductSettings::pInstance()->_MailServiceHost = server.Url("");
    // Drops a trailing slash so that the host joined with "/v3/mail/send" has one slash at the
    // seam. The test for empty comes first because back() on an empty string is undefined.
    if (!ProductSettings::pInstance()->_MailServiceHost.empty() && ProductSettings::pInstance()->_MailServiceHost.back() == '/')
      ProductSettings::pInstance()->_MailServiceHost.pop_back();
  }
  HttpTestServer server;
};

TEST_F(SendMailTest, TheBodyGoesIntoTheTemplateAsText) {
  // Quotes and a backslash need escaping inside JSON, {loading} looks like a template placeholder,
  // and the tags are markup. All of them must arrive unchanged as text.
  const std::string body = R"(Stuck "at" {loading} \ <b>now</b>)";
  SendMail::Init(body);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  const auto seen = server.Requests()[0];
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.Header("Authorization"), "Bearer " + ProductSettings::pInstance()->_MailServiceToken);
  // Parsing throws on malformed JSON, so a body pasted into the template without escaping would
  // already fail the test here.
  const nlohmann::json mail = nlohmann::json::parse(seen.body);
  const std::string value = mail["content"][0]["value"];
  // rfind with position 0 can match only at the start, so this is a prefix check: the body comes
  // first and the version lines follow it.
  EXPECT_EQ(value.rfind(body + "<br> Version : 1.0<br> Build : 1<br> Environemnt : ", 0), 0u) << value;
  EXPECT_NE(value.find("<br> UUID : "), std::string::npos);
  EXPECT_EQ(mail["subject"], "Rummy: the app does not load");
  // One summary line; neither the body nor the request's text is logged.
  EXPECT_TRUE(mLogs.Contains("Sending mail"));
  // "Stuck" is the first word of the body, so finding it in the log would mean that the user's
  // text was written there.
  EXPECT_FALSE(mLogs.Contains("Stuck"));
  EXPECT_NE(engine::GameObject::Find("SendMail"), nullptr);
}

TEST_F(SendMailTest, WithoutServiceOrTemplateNothingIsSent) {
  ProductSettings::pInstance()->_MailServiceHost.clear();
  SendMail::Init("word");
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("SendMail: the mail service is not configured; the mail is not sent"));

  // Any non-empty host gets past the configuration check, so this time it is the removed template
  // that stops the mail.
  ProductSettings::pInstance()->_MailServiceHost = "http://127.0.0.1:1";
  std::filesystem::remove(mDir.Path() / "content" / SendMail::kTemplateFile);
  SendMail::Init("word");
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("Failed to load EmailConfig"));
  EXPECT_TRUE(mLogs.Contains("Failed to load config to send mail"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The uploader on its own: what it refuses before any request, and what it keeps when an upload fails.
class UploaderTest : public webtest::WebFixture {
protected:
  UploaderTest() {
    server.Route("POST", "/logs", [this](const testsupport::HttpTestRequest&) {
      // The status is 200 either way, so the uploader has to judge success by the JSON body.
      // `accept` is read at each request, which lets a test change the verdict between two
      // uploads.
      return HttpTestResponse{200, {}, accept ? R"({"success":true})" : R"({"success":false,"error":"disk full"})"};
    });
    ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/logs");
  }
  // The settings instance outlives the fixture, so the address of a server that is about to go
  // away is taken out again.
  ~UploaderTest() override { ProductSettings::pInstance()->_DeviceLogUploadAddress.clear(); }

  // Starts an upload on a new object; the answers it gives are collected.
  bool Start(const TextTable& form, const std::string& address = "") {
    auto* uploader = engine::GameObject::Create("UploadDeviceLogs")->AddComponent<VantrelGames::UploadDeviceLogs>();
    // An empty argument leaves the uploader with the configured address; it is not passed on,
    // because SetUrl refuses an empty string and logs an exception.
    if (!address.empty()) uploader->SetUrl(address);
    // The return value and the callback report different things. False returned means that the
    // form was refused and no callback follows; true means that the outcome comes through the
    // callback.
    return uploader->StartUpload(form, [this](bool ok) { answers.push_back(ok); });
  }
  static TextTable Form(bool withVersion = true) {
    TextTable form;
    form["UserId"] = "77";
    form["Game"] = "Rummy";
    form["FileName"] = "log-77.json";
    if (withVersion) form["Version"] = "1.0";
    return form;
  }
  static std::string DeviceLog() {
    // The console gives a full path while ReadFromFile takes a name in the data folder, so only
    // the last part of the path is passed.
    return VantrelGames::FileUtilities::ReadFromFile(std::filesystem::path(LogConsole::FilePath()).filename().string());
  }

  HttpTestServer server;
  bool accept = true;
  std::vector<bool> answers;
};

TEST_F(UploaderTest, WhatIsRefusedBeforeAnyRequest) {
  // Without "Version": false at once, the pairs logged, and no callback ever.
  EXPECT_FALSE(Start(Form(false)));
  EXPECT_TRUE(mLogs.Contains("One or more Required key(s) are missing. Passed Data: \nUserId:77"));
  // No device log: false through the callback.
  EXPECT_TRUE(Start(Form()));
  // LogConsole is created only after this step, because its log file would be found and this
  // refusal not reached.
  EXPECT_TRUE(mLogs.Contains("Log file not found to upload."));
  // An address that is not https (nor http to 127.0.0.1).
  engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
  EXPECT_TRUE(Start(Form(), "http://uploads.invalid/UploadDeviceLogsMP"));
  // The message names the scheme and host only; the path of the refused address is left out.
  EXPECT_TRUE(mLogs.Contains("UploadDeviceLogs: the address http://uploads.invalid is not used"));
  // An empty address is refused and the old one kept.
  auto* uploader = engine::GameObject::Create("UploadDeviceLogs")->AddComponent<VantrelGames::UploadDeviceLogs>();
  uploader->SetUrl("https://uploads.invalid/UploadDeviceLogsMP");
  uploader->SetUrl("");
  EXPECT_EQ(uploader->Url(), "https://uploads.invalid/UploadDeviceLogsMP");
  EXPECT_TRUE(mLogs.Contains("Trying to set null/empty url", engine::LogKind::Exception));
  RunFor(0.2);
  // The two entries come from the missing log and the refused address. The incomplete form adds
  // none, since it was refused by the return value.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(UploaderTest, AFailedUploadKeepsTheLogForTheNextOne) {
  engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
  engine::Log::Warning("the first line");
  accept = false;
  ASSERT_TRUE(Start(Form()));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0]);
  EXPECT_TRUE(mLogs.Contains("Failed to upload log file to server, Error: disk full"));
  // The device log was emptied by the read; what it held waits beside it.
  EXPECT_EQ(DeviceLog().find("the first line"), std::string::npos);
  EXPECT_TRUE(VantrelGames::FileUtilities::FileExists(VantrelGames::UploadDeviceLogs::kPendingFile));

  engine::Log::Warning("the second line");
  accept = true;
  ASSERT_TRUE(Start(Form()));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_TRUE(answers[1]);
  // Index 1 is the second upload; index 0 holds the one the server turned down.
  const std::string body = server.Requests().at(1).body;
  // The file part comes first, then the pairs in the map's order.
  const size_t file = body.find("name=\"file\"; filename=\"DeviceLogs.json\"");
  ASSERT_NE(file, std::string::npos);
  EXPECT_NE(body.find("Content-Type: text/plain", file), std::string::npos);
  EXPECT_LT(file, body.find("name=\"UserId\""));
  // UserId, Game, FileName is the order in which Form() adds the keys, not the alphabetical one,
  // so the table must keep insertion order.
  EXPECT_LT(body.find("name=\"UserId\""), body.find("name=\"Game\""));
  EXPECT_LT(body.find("name=\"Game\""), body.find("name=\"FileName\""));
  const size_t first = body.find("the first line");
  ASSERT_NE(first, std::string::npos);
  // The kept text goes ahead of the newer lines, so the server receives the log in the order it
  // was written.
  EXPECT_LT(first, body.find("the second line"));
  // Once an upload has succeeded the kept file is gone; otherwise the next upload would send the
  // same lines again.
  EXPECT_FALSE(VantrelGames::FileUtilities::FileExists(VantrelGames::UploadDeviceLogs::kPendingFile));
}

TEST_F(UploaderTest, WhatIsKeptIsCappedToTheNewestPart) {
  engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
  std::string old(VantrelGames::UploadDeviceLogs::kMaxPendingBytes, 'o');
  // Six characters replace six, so the file stays exactly at the cap with a marker at its oldest
  // end. Adding the new line exceeds the cap, and the marker is what has to be cut.
  old.replace(0, 6, "OLDEST");
  VantrelGames::FileUtilities::WriteToFile(VantrelGames::UploadDeviceLogs::kPendingFile,
                                           std::vector<uint8_t>(old.begin(), old.end()));
  engine::Log::Warning("the newest line");
  ASSERT_TRUE(Start(Form()));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  const std::string body = server.Requests().at(0).body;
  EXPECT_EQ(body.find("OLDEST"), std::string::npos);
  EXPECT_NE(body.find("the newest line"), std::string::npos);
  // The 4096 bytes leave room for the multipart framing and the form fields around the capped log.
  EXPECT_LT(body.size(), VantrelGames::UploadDeviceLogs::kMaxPendingBytes + 4096);
}

class MailTest : public testsupport::HostBridgeFixture {
protected:
  MailTest() {
    engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
    signal = binder.BindSignal<VantrelGames::SigSendMailLog>();
    binder.On<VantrelGames::SigSendMailLog>().Do<VantrelGames::Debugging::CmdMailLogs>();
    binder.AddListeners();
    Step();  // the bridge listens from its first frame
  }
  ~MailTest() override {
    // The installed starter and the mail state are static and would otherwise carry over into
    // later tests.
    engine::AndroidIntents::Reset();
    VantrelGames::DebugEmail::Reset();
  }
  std::vector<nlohmann::json> Sent(const std::string& type) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : host->messages) {
      // With exceptions turned off, a text that is not JSON parses to a discarded value;
      // is_object() is false for it, so it is passed over.
      const auto message = nlohmann::json::parse(text, nullptr, false);
      if (message.is_object() && message.value("type", "") == type) out.push_back(message);
    }
    return out;
  }

  CommandBinder binder;
  std::shared_ptr<VantrelGames::SigSendMailLog> signal;
};

TEST_F(MailTest, OneHostMessageAsksForTheMailWithItsKeysInOrder) {
  for (const bool screenshot : {false, true}) {
    SCOPED_TRACE(screenshot ? "with a screenshot" : "without a screenshot");
    // Clearing first makes the count below cover this round only.
    host->messages.clear();
    signal->Dispatch(screenshot, {"dev@studio.test", "Default Test Mail", "A message"});
    const auto sent = Sent("MailLogSS");
    ASSERT_EQ(sent.size(), 1u);
    // "data" is itself a JSON text inside the message, hence the second parse. ordered_json keeps
    // the keys as sent, where plain json would sort them and hide a wrong order.
    const auto data = nlohmann::ordered_json::parse(sent[0]["data"].get<std::string>());
    std::vector<std::string> keys;
    for (const auto& item : data.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"emailitosend", "subject", "message", "LogFilePath", "SSFilePath", "CC", "BCC"}));
    EXPECT_EQ(data["emailitosend"], "dev@studio.test");
    EXPECT_EQ(data["LogFilePath"], LogConsole::FilePath());
    // The key is present with a null value; the list of keys above would not match if it were left
    // out.
    EXPECT_TRUE(data["CC"].is_null());
    EXPECT_TRUE(data["BCC"].is_null());
    if (!screenshot) {
      EXPECT_EQ(data["SSFilePath"], "");
      continue;
    }
    const std::string shot = data["SSFilePath"];
    EXPECT_EQ(std::filesystem::path(shot).filename(), "Screenshot.png");
    std::ifstream png(shot, std::ios::binary);
    std::string magic(8, '\0');
    png.read(magic.data(), 8);
    // A PNG file opens with an eight-byte signature whose bytes 1 to 3 are the letters "PNG", so
    // this shows that a real picture was written.
    EXPECT_EQ(magic.substr(1, 3), "PNG");
  }
}

// An Android side that records the activities it is asked to start.
class RecordingStarter : public engine::AndroidIntentStarter {
public:
  void StartActivity(const std::string& activity, const engine::AndroidIntent& intent, const std::string& title) override {
    // Stores copies, so the records stay valid after the caller's intent and strings are gone.
    started.push_back({activity, intent, title});
  }
  struct Started {
    std::string activity;
    engine::AndroidIntent intent;
    std::string title;
  };
  std::vector<Started> started;
};

TEST_F(MailTest, TheDebugMailOpensTheComposerOnlyWhereThereIsOne) {
  // This call has to come before the installs below, while there is no Android side and the mail
  // can only be refused with a log line.
  VantrelGames::DebugEmail::Send("dev@studio.test", "Logs", "Text", false);
  EXPECT_TRUE(mLogs.Contains("this feature works on Android device only"));

  auto starter = std::make_shared<RecordingStarter>();
  engine::AndroidIntents::Install(starter);
  engine::AndroidBridge::Install({nullptr, std::string("the-activity"), 33});
  const std::map<std::string, std::string> meta{{"table", "9"}};
  const std::vector<std::string> cc{"lead@studio.test"};
  VantrelGames::DebugEmail::Send("dev@studio.test", "Logs", "Text", false, &meta, &cc);
  ASSERT_EQ(starter->started.size(), 1u);
  const auto& s = starter->started[0];
  EXPECT_EQ(s.activity, "the-activity");
  EXPECT_EQ(s.title, "Send mail...");
  EXPECT_EQ(s.intent.action, "android.intent.action.SENDTO");
  EXPECT_EQ(s.intent.data, "mailto:");
  // The address, subject, text and CC make four; CC is there because a list was passed, and the
  // checks below rely on the positions.
  ASSERT_EQ(s.intent.extras.size(), 4u);
  EXPECT_EQ(s.intent.extras[0], (std::pair<std::string, std::vector<std::string>>{"android.intent.extra.EMAIL", {"dev@studio.test"}}));
  EXPECT_EQ(s.intent.extras[2].second.at(0),
            "Text\n\n-----------------------------Meta Data------------------------------------\n\ntable:9");
  EXPECT_EQ(s.intent.extras[3].first, "android.intent.extra.CC");
  EXPECT_EQ(s.intent.stream, "file://" + LogConsole::FilePath());
  EXPECT_TRUE(mLogs.Contains("Attching log file"));
}

}  // namespace
