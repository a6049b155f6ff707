#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/diagnostics/CmdUploadDeviceLogs.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/SendMail.h"
#include "framework/ioc/CommandBinder.h"
#include "framework/ioc/IocTestKit.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebTestKit.h"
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
    CmdUploadDeviceLogs::ResetLastException();
    ioctest::StartBindings([](ioctest::TestBindings&) {});
    engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
    server.Route("POST", "/logs", HttpTestResponse{200, {}, R"({"success":true})"});
    ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/logs");
    signal = binder.BindSignal<SigUploadDeviceLogs>();
    binder.On<SigUploadDeviceLogs>().Do<CmdUploadDeviceLogs>();
    binder.AddListeners();
  }

  // Dispatches an upload; the callback's answers are collected.
  void Upload(TextTable form, const std::string& exception) {
    signal->Dispatch(std::move(form), exception,
                     engine::Delegate<void(bool)>::Bind(this, [this](bool ok) { answers.push_back(ok); }));
  }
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
  std::vector<bool> answers;
};

TEST_F(UploadCommandTest, UploadsOncePerExceptionTextAndAlwaysOnRequest) {
  engine::Log::Warning("a line for the device log");
  Upload(Form(), "NullReference at Table.Open");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto seen = server.Requests()[0];
  const std::string type = seen.Header("Content-Type").value_or("");
  EXPECT_NE(type.find("multipart/form-data"), std::string::npos);
  EXPECT_NE(seen.body.find("name=\"file\"; filename=\"DeviceLogs.json\""), std::string::npos);
  EXPECT_NE(seen.body.find("a line for the device log"), std::string::npos);
  EXPECT_NE(seen.body.find("log-77.json"), std::string::npos);

  // The same exception again: skipped, and the callback is not called.
  Upload(Form(), "NullReference at Table.Open");
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("Similar exception log, skipping upload"));
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(server.RequestCount(), 1u);

  // An upload on request always goes.
  for (int i = 0; i < 2; ++i) {
    engine::Log::Warning("more lines");
    Upload(Form(), "");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == size_t(2 + i); }));
  }
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(UploadCommandTest, RefusedFormDataTellsTheCallerFalse) {
  Upload(Form(false), "some exception");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(mLogs.Contains("One or more Required key(s) are missing. Passed Data: "));
  EXPECT_EQ(server.RequestCount(), 0u);
  // The command was released: the next upload runs.
  engine::Log::Warning("a line");
  Upload(Form(), "another exception");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_TRUE(answers[1]);
}

TEST_F(UploadCommandTest, UploadsInFlightTogetherEachAnswerTheirOwnCaller) {
  server.Route("POST", "/slow", HttpTestResponse{200, {}, R"({"success":true})"}, std::chrono::milliseconds(200));
  ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/slow");
  std::vector<std::string> heard;
  engine::Log::Warning("a line for the device log");
  signal->Dispatch(Form(), "", engine::Delegate<void(bool)>::Bind(this, [&heard](bool) { heard.push_back("first"); }));
  signal->Dispatch(Form(), "", engine::Delegate<void(bool)>::Bind(&heard, [&heard](bool) { heard.push_back("second"); }));
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
  RunFor(0.5);
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

class SendMailTest : public webtest::WebFixture {
protected:
  SendMailTest() {
    server.Route("POST", "/v3/mail/send", HttpTestResponse{202, {}, ""});
    ProductSettings::pInstance()->_MailServiceHost = server.Url("");
    if (!ProductSettings::pInstance()->_MailServiceHost.empty() && ProductSettings::pInstance()->_MailServiceHost.back() == '/')
      ProductSettings::pInstance()->_MailServiceHost.pop_back();
  }
  HttpTestServer server;
};

TEST_F(SendMailTest, TheBodyGoesIntoTheTemplateAsText) {
  const std::string body = R"(Stuck "at" {loading} \ <b>now</b>)";
  SendMail::Init(body);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  const auto seen = server.Requests()[0];
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.Header("Authorization"), "Bearer " + ProductSettings::pInstance()->_MailServiceToken);
  const nlohmann::json mail = nlohmann::json::parse(seen.body);
  const std::string value = mail["content"][0]["value"];
  EXPECT_EQ(value.rfind(body + "<br> Version : 1.0<br> Build : 1<br> Environemnt : ", 0), 0u) << value;
  EXPECT_NE(value.find("<br> UUID : "), std::string::npos);
  EXPECT_EQ(mail["subject"], "Rummy: the app does not load");
  // One summary line; neither the body nor the request's text is logged.
  EXPECT_TRUE(mLogs.Contains("Sending mail"));
  EXPECT_FALSE(mLogs.Contains("Stuck"));
  EXPECT_NE(engine::GameObject::Find("SendMail"), nullptr);
}

TEST_F(SendMailTest, WithoutServiceOrTemplateNothingIsSent) {
  ProductSettings::pInstance()->_MailServiceHost.clear();
  SendMail::Init("word");
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("SendMail: the mail service is not configured; the mail is not sent"));

  ProductSettings::pInstance()->_MailServiceHost = "http://127.0.0.1:1";
  std::filesystem::remove(mDir.Path() / "content" / SendMail::kTemplateFile);
  SendMail::Init("word");
  RunFor(0.5);
  EXPECT_TRUE(mLogs.Contains("Failed to load EmailConfig"));
  EXPECT_TRUE(mLogs.Contains("Failed to load config to send mail"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
