#include "framework/web/WebRequest.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/time/ServerTime.h"
#include "framework/web/CGWebResponse.h"
#include "framework/web/WebRequestProcessor.h"
#include "framework/web/WebTestKit.h"
#include "support/HttpTestServer.h"

namespace {

using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::CGWebResponse;
using VantrelGames::Utilities;
using VantrelGames::WebServiceEventHandler;
using VantrelGames::Timer::ServerTime;
using namespace VantrelGames::WebServices;

// "a=1&b=x%20y" -> {a: "1", b: "x y"}.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> out;
  auto decode = [](const std::string& s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '%' && i + 2 < s.size()) {
        o += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        o += s[i] == '+' ? ' ' : s[i];
      }
    }
    return o;
  };
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    out.emplace_back(decode(pair.substr(0, eq)), eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}

class WebRequestTest : public webtest::WebFixture {
protected:
  WebRequestTest() { ServerTime::Init(1700000000.0); }

  std::shared_ptr<WebRequest> Make(const std::string& path) {
    return std::make_shared<WebRequest>(
        server.Url(path),
        WebServiceEventHandler([this](WebServiceEvent e, const std::optional<std::string>& d, const std::any&) {
          if (e != WebServiceEvent::PROGRESS) finals.emplace_back(e, d);
        }),
        std::any(3));
  }

  HttpTestServer server;
  std::vector<std::pair<WebServiceEvent, std::optional<std::string>>> finals;
};

TEST_F(WebRequestTest, PostsASignedFormAndReadsTheReply) {
  struct Case {
    const char* name;
    int status;
    std::string reply;
    int maxRetries;
    size_t attempts;
    WebServiceEvent event;
    std::optional<std::string> data;
  };
  const std::vector<Case> cases = {
      {"success", 200, R"({"ts":100,"code":200,"data":{"a":1}})", 0, 1, WebServiceEvent::COMPLETE, R"({"a":1})"},
      {"result code", 200, R"({"ts":100,"code":500,"message":"x"})", 0, 1, WebServiceEvent::ERROR, "x"},
      {"not JSON", 200, "oops", 0, 1, WebServiceEvent::ERROR, "Empty response"},
      {"server failing, two retries", 500, "{}", 2, 3, WebServiceEvent::ERROR, "HTTP/1.1 500 Internal Server Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finals.clear();
    const std::string path = std::string("/old") + std::to_string(&c - cases.data());
    server.Route("POST", path, HttpTestResponse{c.status, {}, c.reply});
    const size_t before = server.RequestCount();
    auto request = Make(path);
    request->mMaxRetries = c.maxRetries;
    request->AddData(R"({"q":"a&b=c"})");
    request->Execute(WebRequestType::POST);
    ASSERT_TRUE(StepUntil([&] { return !finals.empty(); }));
    EXPECT_EQ(server.RequestCount() - before, c.attempts);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals[0].first, c.event);
    EXPECT_EQ(finals[0].second, c.data);
    if (c.event == WebServiceEvent::COMPLETE) {
      EXPECT_GE(ServerTime::pCurrentTime(), 100.0);
      EXPECT_LT(ServerTime::pCurrentTime(), 130.0);
    }
  }

  const auto seen = server.Requests().front();
  const auto fields = FormFields(seen.body);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"Content-Type", "application/x-www-form-urlencoded"}));
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"data", R"({"q":"a&b=c"})"}));
  EXPECT_EQ(fields[2].first, "meta");
  const nlohmann::json meta = nlohmann::json::parse(fields[2].second);
  EXPECT_EQ(meta["uuid"], Utilities::GetUniqueID());
  EXPECT_EQ(meta["app_version_major"], "1");
  EXPECT_FALSE(meta.contains("user_id"));
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen.Header("platform"), "Android");
  EXPECT_EQ(seen.Header("AppVersion"), "1.0");
  const std::string ticks = seen.Header("ticks").value_or("");
  EXPECT_EQ(seen.Header("secure"),
            webtest::CliMd5(Utilities::GetUniqueID() + VantrelGames::ProductSettings::pInstance()->_SigningKeyLive +
                            ticks + R"({"q":"a&b=c"})"));
}

TEST_F(WebRequestTest, EmptyDataKeepsTheOldAndKillAllSparesTheUnkillable) {
  auto request = Make("/x");
  request->AddData("");
  EXPECT_TRUE(mLogs.Contains("Trying to post null/empty data."));

  server.Route("POST", "/slow", HttpTestResponse{200, {}, R"({"ts":1,"code":200,"data":1})"}, std::chrono::seconds(5));
  auto killable = Make("/slow");
  auto kept = Make("/slow");
  kept->pCanBeKilled(false);
  killable->Execute(WebRequestType::POST);
  kept->Execute(WebRequestType::POST);
  ASSERT_NE(WebRequestProcessor::pInstance(), nullptr);
  ASSERT_EQ(WebRequestProcessor::pInstance()->Requests().size(), 2u);
  WebRequestProcessor::KillAll();
  ASSERT_EQ(WebRequestProcessor::pInstance()->Requests().size(), 1u);
  EXPECT_EQ(WebRequestProcessor::pInstance()->Requests()[0], kept);
}

// A server that takes the request and never answers: the request's own 360 s time-out ends it,
// once, and not the HTTP client's bounds.
TEST_F(WebRequestTest, ARequestWithoutAnAnswerTimesOutOnceAfterItsOwnTime) {
  server.Route("POST", "/silent", HttpTestResponse{200, {}, R"({"ts":1,"code":200,"data":1})"}, std::chrono::seconds(60));
  auto request = Make("/silent");
  request->Execute(WebRequestType::POST);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  const double frame = engine::Time::maximumDeltaTime();
  RunFor(WebRequest::kTimeOutSeconds - 1.0, frame);
  EXPECT_TRUE(finals.empty()) << (finals.empty() ? "" : finals[0].second.value_or(""));
  RunFor(2.0, frame);
  ASSERT_EQ(finals.size(), 1u);
  EXPECT_EQ(finals[0].first, WebServiceEvent::ERROR);
  EXPECT_EQ(finals[0].second, "Internal system error : Timed out");
  RunFor(10.0, frame);
  EXPECT_EQ(finals.size(), 1u);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(CGWebResponseTest, ResultCodeTexts) {
  EXPECT_EQ(CGWebResponse::GetErorMessage(200), "Success");
  EXPECT_EQ(CGWebResponse::GetErorMessage(501), "Hash Check Failed");
  EXPECT_EQ(CGWebResponse::GetErorMessage(507), "Payments: Verification Failed");
  EXPECT_EQ(CGWebResponse::GetErorMessage(404), "Unknown Error");
  EXPECT_EQ((CGWebResponse{500, "x"}).ToString(), "Code : 500, Message : x");
}

}  // namespace
