#include "framework/web/WebRequestV2.h"

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/core/VDebug.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/text/StringExtensions.h"
#include "framework/time/ServerTime.h"
#include "framework/web/WebService.h"
#include "framework/web/WebTestKit.h"
#include "support/HttpTestServer.h"

namespace {

using namespace std::chrono_literals;
using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::ConnectivityMonitor;
using VantrelGames::Json::Field;
using VantrelGames::Json::Extend;
using VantrelGames::Utilities;
using VantrelGames::WebServiceEventHandler;
using VantrelGames::Timer::ServerTime;
using namespace VantrelGames::WebServices;

// A request record as a game would write one.
struct VersionListParams : WSParams {
  std::string platformType = "Android";
  std::string buildNumber = "b-17";

  static constexpr auto Fields() {
    using S = VersionListParams;
    return Extend<WSParams>(Field("platformType", "platformType", &S::platformType),
                            Field("buildNumber", "buildNumber", &S::buildNumber));
  }
};

struct Heard {
  WebServiceEvent event;
  std::optional<std::string> data;
  std::any userData;
};

class WebRequestV2Test : public webtest::WebFixture {
protected:
  WebRequestV2Test() {
    ServerTime::Init(1700000000.25);
    WebRequestV2::Init();
  }
  ~WebRequestV2Test() override {
    WebRequestV2::DeInit();
    WebRequestSettings::Unload();
    WebRequestV2::pUseEncryption = false;
  }

  WebServiceEventHandler Recorder() {
    return WebServiceEventHandler([this](WebServiceEvent e, const std::optional<std::string>& d, const std::any& u) {
      heard.push_back({e, d, u});
    });
  }
  std::vector<Heard> Finals() const {
    std::vector<Heard> out;
    for (const Heard& h : heard)
      if (h.event != WebServiceEvent::PROGRESS) out.push_back(h);
    return out;
  }

  bool UntilFinal() {
    return StepUntil([&] { return !Finals().empty(); });
  }

  WebRequestV2* Send(const std::string& path, bool compress = false, bool skip = false,
                     WebRequestType type = WebRequestType::POST) {
    WebRequestV2* r = WebRequestV2::Create(server.Url(path), VersionListParams{}, Recorder(), std::any(7), compress, skip);
    EXPECT_NE(r, nullptr);
    if (r != nullptr) r->Start(type);
    return r;
  }

  HttpTestServer server;
  std::vector<Heard> heard;
};

HttpTestResponse Json(int status, std::string body) {
  return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

TEST_F(WebRequestV2Test, EnvelopeHeadersAndSignature) {
  server.Route("*", "/api", Json(200, R"({"data":{"ok":true}})"));
  for (bool compress : {false, true}) {
    SCOPED_TRACE(compress ? "compressed" : "plain");
    heard.clear();
    const size_t before = server.RequestCount();
    WebRequestV2* r = Send("/api", compress);
    const WebRequestData envelope = r->pWebRequestData();
    ASSERT_TRUE(UntilFinal());
    ASSERT_EQ(server.RequestCount(), before + 1);
    const HttpTestRequest seen = server.Requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.Header("Content-Encoding"), compress ? std::optional<std::string>("gzip") : std::nullopt);

    // ticks: the server time as text; secure: MD5 of device id, signing key, ticks and data.
    const std::string ticks = seen.Header("ticks").value_or("");
    EXPECT_EQ(ticks, envelope.ticks);
    EXPECT_NEAR(std::stod(ticks), 1700000000.25, 5.0);
    const std::string data = R"({"platformType":"Android","buildNumber":"b-17"})";
    const auto* settings = VantrelGames::ProductSettings::pInstance();
    EXPECT_EQ(seen.Header("secure"), webtest::CliMd5(Utilities::GetUniqueID() + settings->_SigningKeyLive + ticks + data));

    const std::string body =
        compress ? VantrelGames::StringExtensions::Unzip(std::vector<uint8_t>(seen.body.begin(), seen.body.end()))
                 : seen.body;
    const nlohmann::json json = nlohmann::json::parse(body);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.size(), 2u) << "api, ticks and secure travel outside the body";
    EXPECT_EQ(json["data"], data);
    const nlohmann::json meta = nlohmann::json::parse(json["meta"].get<std::string>());
    EXPECT_FALSE(meta.contains("user_id"));
    EXPECT_FALSE(meta.contains("one_signal_push_token"));
    EXPECT_EQ(meta["product_id"], 0);
    EXPECT_EQ(meta["uuid"], Utilities::GetUniqueID());
    EXPECT_EQ(meta["platform"], "Android");

    ASSERT_EQ(Finals().size(), 1u);
    EXPECT_EQ(Finals()[0].event, WebServiceEvent::COMPLETE);
    EXPECT_EQ(Finals()[0].data, R"({"ok":true})");
    EXPECT_EQ(std::any_cast<int>(Finals()[0].userData), 7);
  }
}

TEST_F(WebRequestV2Test, FailuresAreRetriedOnlyWhenTheServerFailed) {
  struct Case {
    const char* path;
    int status;
    size_t attempts;
    std::optional<std::string> error;
  };
  const std::vector<Case> cases = {
      {"/down", 500, 4, "HTTP/1.1 500 Internal Server Error"},
      {"/missing", 404, 1, "HTTP/1.1 404 Not Found"},
      {"/refused", 403, 1, "HTTP/1.1 403 Forbidden"},
      {"/empty", 204, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    heard.clear();
    server.Route("*", c.path, Json(c.status, c.status == 204 ? "" : "{}"));
    const size_t before = server.RequestCount();
    Send(c.path);
    ASSERT_TRUE(UntilFinal());
    EXPECT_EQ(server.RequestCount() - before, c.attempts);
    ASSERT_EQ(Finals().size(), 1u);
    EXPECT_EQ(Finals()[0].event, WebServiceEvent::ERROR);
    EXPECT_EQ(Finals()[0].data, c.error);
  }
}

TEST_F(WebRequestV2Test, EndpointSettingsGiveTheRetryLimitFirstMatchFirst) {
  ASSERT_TRUE(WebRequestSettings::Init());
  auto* configs = WebRequestSettings::pConfigs();
  configs->push_back(APIConfig{"/flaky", APIConfigData{1, 30.0f}, {}});
  configs->push_back(APIConfig{"/flaky/long", APIConfigData{5, 30.0f}, {}});
  EXPECT_EQ(WebRequestSettings::GetConfigData("https://x/flaky/long")->config.maxRetries, 1);
  EXPECT_EQ(WebRequestSettings::GetConfigData("https://x/other"), nullptr);

  server.Route("*", "/flaky/long", Json(500, "{}"));
  Send("/flaky/long");
  ASSERT_TRUE(UntilFinal());
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(WebRequestV2Test, NoConnectionOrLostInternetReportsOfflineWithoutRetry) {
  std::string closedUrl;
  {
    HttpTestServer closed;
    closedUrl = closed.Url("/api");
  }
  WebRequestV2::Create(closedUrl, VersionListParams{}, Recorder(), std::any(1))->Start(WebRequestType::POST);
  ASSERT_TRUE(UntilFinal());
  ASSERT_EQ(Finals().size(), 1u);
  EXPECT_EQ(Finals()[0].event, WebServiceEvent::OFFLINE);
  EXPECT_FALSE(Finals()[0].data.has_value());

  // The internet goes away while the server takes its time.
  heard.clear();
  server.Route("*", "/slow", Json(200, "{}"), 5s);
  engine::GameObject* go = engine::GameObject::Create("ConnectivityMonitor");
  go->AddComponent<ConnectivityMonitor>();
  Send("/slow");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(UntilFinal());
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_EQ(Finals().size(), 1u);
  EXPECT_EQ(Finals()[0].event, WebServiceEvent::OFFLINE);
  EXPECT_EQ(server.RequestCount(), 1u);
  RunFor(1.0);
  EXPECT_EQ(Finals().size(), 1u);
}

TEST_F(WebRequestV2Test, RepliesSetTheServerClockAndGiveThePayload) {
  struct Case {
    const char* name;
    std::string reply;
    bool skip;
    WebServiceEvent event;
    std::optional<std::string> data;
    std::optional<double> serverTime;
  };
  const std::vector<Case> cases = {
      {"meta.ts with data", R"({"meta":{"ts":1000},"data":{"a":1}})", false, WebServiceEvent::COMPLETE, R"({"a":1})", 1000},
      {"ts without data", R"({"ts":2000})", false, WebServiceEvent::COMPLETE, R"({"ts":2000})", 2000},
      {"data as a string", R"({"ts":3000,"data":"plain"})", false, WebServiceEvent::COMPLETE, "plain", 3000},
      {"not JSON", "<html>", false, WebServiceEvent::ERROR, "Failed to deserialize server response.", std::nullopt},
      {"meta without ts", R"({"meta":{}})", false, WebServiceEvent::ERROR, "Failed to deserialize server response.",
       std::nullopt},
      {"skipped processing", R"({"meta":{"ts":1000},"data":{"a":1}})", true, WebServiceEvent::COMPLETE,
       R"({"meta":{"ts":1000},"data":{"a":1}})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    ServerTime::Init(5000);
    const std::string path = std::string("/r") + std::to_string(&c - cases.data());
    server.Route("*", path, Json(200, c.reply));
    Send(path, false, c.skip);
    ASSERT_TRUE(UntilFinal());
    ASSERT_EQ(Finals().size(), 1u);
    EXPECT_EQ(Finals()[0].event, c.event);
    EXPECT_EQ(Finals()[0].data, c.data);
    // The server's stamp plus half a loopback round trip (and the few frames since).
    const double expected = c.serverTime.value_or(5000);
    EXPECT_GE(ServerTime::pCurrentTime(), expected);
    EXPECT_LT(ServerTime::pCurrentTime(), expected + 30.0);
  }
}

TEST_F(WebRequestV2Test, AFailingCompleteHandlerIsLoggedAndNotFollowedByError) {
  server.Route("*", "/api", Json(200, R"({"data":{}})"));
  int completes = 0;
  int errors = 0;
  WebServiceEventHandler handler([&](WebServiceEvent e, const std::optional<std::string>&, const std::any&) {
    if (e == WebServiceEvent::ERROR) ++errors;
    if (e == WebServiceEvent::COMPLETE) {
      ++completes;
      throw std::runtime_error("caller bug");
    }
  });
  handler += [this](WebServiceEvent e, const std::optional<std::string>& d, const std::any& u) {
    heard.push_back({e, d, u});
  };
  WebRequestV2::Create(server.Url("/api"), VersionListParams{}, handler)->Start(WebRequestType::POST);
  ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
  RunFor(1.0);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(mLogs.Contains("caller bug", engine::LogKind::Exception));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(WebRequestV2Test, KillEndsARequestOnlyWhenItMayBeKilled) {
  server.Route("*", "/slow", Json(200, R"({"data":1})"), 300ms);
  WebRequestV2* kept = Send("/slow");
  kept->pCanBeKilled(false);
  EXPECT_FALSE(kept->Kill());
  ASSERT_TRUE(UntilFinal());
  EXPECT_EQ(Finals()[0].event, WebServiceEvent::COMPLETE);

  heard.clear();
  WebRequestV2* killed = Send("/slow");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  EXPECT_TRUE(killed->Kill());
  RunFor(1.0);
  std::this_thread::sleep_for(400ms);
  RunFor(1.0);
  EXPECT_TRUE(Finals().empty());
}

TEST_F(WebRequestV2Test, APooledObjectGetsTheFullRetryBudgetEachTime) {
  server.Route("*", "/down", Json(500, "{}"));
  for (int round = 0; round < 2; ++round) {
    heard.clear();
    const size_t before = server.RequestCount();
    Send("/down");
    ASSERT_TRUE(UntilFinal());
    EXPECT_EQ(server.RequestCount() - before, 4u) << "round " << round;
  }
}

}  // namespace

namespace {

TEST_F(WebRequestV2Test, RoundTripIsMeasuredInRealTimeNotSceneTime) {
  // Long frames while the server takes 200 ms: scene time runs far ahead of real time, and half
  // of it must not be added to the server's stamp.
  server.Route("*", "/slow", Json(200, R"({"meta":{"ts":1000},"data":{}})"), 200ms);
  std::optional<double> atComplete;
  WebServiceEventHandler handler([&](WebServiceEvent e, const std::optional<std::string>&, const std::any&) {
    if (e == WebServiceEvent::COMPLETE) atComplete = ServerTime::pCurrentTime();
  });
  WebRequestV2::Create(server.Url("/slow"), VersionListParams{}, handler)->Start(WebRequestType::POST);
  ASSERT_TRUE(StepUntil([&] { return atComplete.has_value(); }, 0.1));
  EXPECT_GE(*atComplete, 1000.0);
  EXPECT_LT(*atComplete, 1002.0);
}

TEST_F(WebRequestV2Test, MetadataCarriesTheUserAndPushIdsOnlyWhenGiven) {
  struct Case {
    int userId;
    std::string pushUser;
    std::string pushToken;
    bool hasUser;
    bool hasPush;
  };
  for (const Case& c : {Case{-1, "", "", false, false}, Case{0, "", "", true, false}, Case{42, "pu", "pt", true, true}}) {
    SCOPED_TRACE(c.userId);
    WebRequestV2::GenerateMeta(c.userId, c.pushUser, c.pushToken);
    const nlohmann::json meta = nlohmann::json::parse(VantrelGames::ExtensionMethods::ToJson(*WebRequestV2::pMetaData()));
    EXPECT_EQ(meta.contains("user_id"), c.hasUser);
    if (c.hasUser) {
      EXPECT_EQ(meta["user_id"], c.userId);
    }
    EXPECT_EQ(meta.contains("one_signal_push_user_id"), c.hasPush);
    EXPECT_EQ(meta.contains("one_signal_push_token"), c.hasPush);
    EXPECT_FALSE(meta.contains("fb_profile_user_id"));
    EXPECT_EQ(meta["product_id"], 0);
    EXPECT_EQ(meta["env"], "live");
  }
}

TEST_F(WebRequestV2Test, SimulationValuesAreDrawnAndClearedInRange) {
  ASSERT_TRUE(WebRequestSettings::Init());
  auto* configs = WebRequestSettings::pConfigs();
  for (int i = 0; i < 20; ++i) configs->push_back(APIConfig{"/e" + std::to_string(i), {}, {}});
  engine::Prefs::SetString(WebRequestSettings::SimulateKey, "stored");
  WebRequestSettings::Randomize();
  std::vector<APIErrorType> types;
  for (const APIConfig& c : *configs) {
    EXPECT_GE(c.simulation.failProbability, 0);
    EXPECT_LE(c.simulation.failProbability, 100);
    EXPECT_GE(c.simulation.delay, 0.0f);
    EXPECT_LE(c.simulation.delay, 5.0f);
    EXPECT_NE(c.simulation.errorType, APIErrorType::None);
    types.push_back(c.simulation.errorType);
  }
  WebRequestSettings::Clear();
  for (size_t i = 0; i < configs->size(); ++i) {
    EXPECT_EQ((*configs)[i].simulation.failProbability, 0);
    EXPECT_EQ((*configs)[i].simulation.delay, 0.0f);
    EXPECT_EQ((*configs)[i].simulation.errorType, types[i]);
  }
  EXPECT_FALSE(engine::Prefs::HasKey(WebRequestSettings::SimulateKey));
}

}  // namespace

namespace {

TEST_F(WebRequestV2Test, AHandlerMayKillItsRequestAndStartTheNextOnTheSameObject) {
  server.Route("*", "/first", Json(200, R"({"data":"one"})"));
  server.Route("*", "/second", Json(200, R"({"data":"two"})"));
  std::vector<std::string> completed;
  WebServiceEventHandler second([&](WebServiceEvent e, const std::optional<std::string>& d, const std::any&) {
    if (e == WebServiceEvent::COMPLETE) completed.push_back(d.value_or(""));
  });
  WebRequestV2* next = nullptr;
  WebRequestV2* first = nullptr;
  WebServiceEventHandler firstHandler([&](WebServiceEvent e, const std::optional<std::string>& d, const std::any&) {
    if (e != WebServiceEvent::COMPLETE) return;
    completed.push_back(d.value_or(""));
    first->Kill();
    next = WebRequestV2::Create(server.Url("/second"), VersionListParams{}, second);
    next->Start(WebRequestType::POST);
  });
  first = WebRequestV2::Create(server.Url("/first"), VersionListParams{}, firstHandler);
  first->Start(WebRequestType::POST);
  ASSERT_TRUE(StepUntil([&] { return completed.size() == 2; }));
  EXPECT_EQ(next, first) << "the pool hands out the object given back first";
  EXPECT_EQ(completed, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
