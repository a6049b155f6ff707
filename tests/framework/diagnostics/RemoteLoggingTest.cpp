// Log lines shipped to the two log collectors (HTTPS sinks on 127.0.0.1 started here) and to the
// host: the forms and headers they receive, the order of posts, repeats, back-off, the queue's bounds
// and what happens without the internet.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/crypto/Base64.h"
#include "framework/diagnostics/FlutterLogs.h"
#include "framework/diagnostics/LogDNA.h"
#include "framework/diagnostics/Loggly.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/RemoteSettings.h"
#include "framework/web/WebTestKit.h"
#include "support/HostBridgeFixture.h"
#include "support/HttpTestServer.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::ConnectivityMonitor;
using VantrelGames::Priority;
using VantrelGames::ProductSettings;
using VantrelGames::VDebug;
using namespace VantrelGames::RemoteLogging;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A token that stands for the collector's own; it must never reach a log line.
constexpr const char* kTestToken = "tok-5e1f0c9a-test";

// The tests build expected addresses and host names from the same environment name that the
// loggers append, so they hold in whichever environment they run.
std::string Environment() { return VantrelGames::TextForm::EnumName(VantrelGames::PlatformUtilities::GetEnvironment()); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes form encoding: "%3D" gives 3 * 16 + 13 = 61, which is '=', and '+' gives a space. A '%'
// without two hex digits behind it is copied as it stands.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() + 0 && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i] == '+' ? ' ' : text[i];
    }
  }
  return out;
}

// A URL-encoded form, pairs in order.
Pairs ReadForm(const std::string& body) {
  Pairs out;
  size_t from = 0;
  // The <= lets a trailing '&' produce a last, empty pair instead of hiding it, while an empty
  // body gives no pairs at all.
  while (from <= body.size() && !body.empty()) {
    const size_t amp = body.find('&', from);
    const std::string piece = body.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
    // Splitting comes before decoding, so an escaped '&' or '=' inside a value does not break the
    // pair. A piece without '=' becomes a key with an empty value.
    const size_t eq = piece.find('=');
    out.emplace_back(Unescape(piece.substr(0, eq)), eq == std::string::npos ? "" : Unescape(piece.substr(eq + 1)));
    if (amp == std::string::npos) break;
    from = amp + 1;
  }
  return out;
}

// A list rather than a set, so both the order and repeated keys can be checked.
std::vector<std::string> Keys(const Pairs& pairs) {
  std::vector<std::string> keys;
  for (const auto& p : pairs) keys.push_back(p.first);
  return keys;
}

// Returns the first match for a repeated key. The "(absent)" text keeps a missing key apart from
// one whose value is empty.
std::string Value(const Pairs& pairs, const std::string& key) {
  for (const auto& p : pairs)
    if (p.first == key) return p.second;
  return "(absent)";
}

// What a sink received, apart from the credentials it is meant to receive, holds no secret.
void ExpectNoSecret(const std::vector<HttpTestRequest>& requests) {
  for (const HttpTestRequest& r : requests) {
    // The token in the address and the credentials header are the collector's own.
    std::string seen;
    // The form is searched after decoding, since escaping could change a secret's characters and
    // hide it from a plain text search.
    for (const auto& [name, value] : ReadForm(r.body)) seen += name + "=" + value + "\n";
    for (const auto& [name, value] : r.headers)
      if (name != "Authorization" && name != "authorization") seen += "\n" + name + ": " + value;
    const std::string found = webtest::FindSecret(seen, {kTestToken});
    EXPECT_EQ(found, "") << "a sink received " << found;
  }
}

class HttpSinkTest : public webtest::WebFixture {
protected:
  HttpSinkTest() : sink(HttpTestServer::Options{.tls = true}) {
    engine::HttpClientOptions options;
    // The sink's certificate is not one a client would know, so the client is given the sink's own
    // CA file to accept the connection.
    options.caFile = sink.CaFile();
    client = std::make_unique<engine::HttpClient>(options);
    RemoteLoggingBase::SetHttpClient(client.get());
    ProductSettings* s = ProductSettings::pInstance();
    // The settings object is shared and outlives the test's engine, so its values are copied here
    // before the fixture points them at the sink.
    saved = *s;
    s->_LogglyURL = sink.Url(std::string("/inputs/") + kTestToken + "/tag/rummy");
    s->_LogDNAURL = sink.Url("/logs/ingest?");
    s->_LogDNAHost = "rummy-";
    s->_LogDNAUsername = "ingest-user";
    s->_LogDNAPassword = "";
  }
  ~HttpSinkTest() override {
    // The order matters: destroying the engine removes the loggers while their client and settings
    // still exist. Then the shared client pointer is cleared, before the client it refers to is
    // destroyed with the members.
    mEngine.reset();
    RemoteLoggingBase::SetHttpClient(nullptr);
    *ProductSettings::pInstance() = saved;
    // The offline tests change this process-wide state, so it is put back for whichever test runs
    // next.
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  std::string LogglyPath() const { return std::string("/inputs/") + kTestToken + "/tag/rummy-" + Environment(); }

  template <class T>
  T* Add(const std::function<void(T&)>& configure = {}) {
    GameObject* go = GameObject::Create("RemoteLogging");
    // Inactive while the component is added, so configure can set switches such as _SkipDuplicates
    // before activation starts the logger. A logger that refuses to run is destroyed in the next
    // step, and the returned pointer must not be used after that.
    go->SetActive(false);
    T* logger = go->AddComponent<T>();
    if (configure) configure(*logger);
    go->SetActive(true);
    return logger;
  }

  // Frames (polling the test's client) until `done` holds; frames of `frame` seconds.
  bool Pump(const std::function<bool()>& done, double frame = 0.0) {
    // With the default frame of 0 the game clock stands still while answers arrive, so a back-off
    // delay cannot run out during the wait. Waits that depend on game time have to pass a frame
    // length.
    return StepUntil(
        [&] {
          client->Poll();
          return done();
        },
        frame);
  }
  // `seconds` of frames of 0.1 s, polling the client.
  void Advance(double seconds) {
    // The margin absorbs rounding: nine additions of 0.1 give slightly less than 0.9, so without
    // it Advance(0.9) would take a tenth step and reach the 1 s retry that the back-off test
    // expects not to have happened.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      client->Poll();
      Step(0.1);
    }
  }

  // The forms the sink received whose Message starts with `prefix`, in arrival order.
  std::vector<Pairs> Forms(const std::string& prefix = "line") const {
    std::vector<Pairs> out;
    for (const HttpTestRequest& r : sink.Requests()) {
      Pairs form = ReadForm(r.body);
      if (Value(form, "Message").rfind(prefix, 0) == 0) out.push_back(std::move(form));
    }
    return out;
  }

  HttpTestServer sink;
  // Declared after the sink and therefore destroyed before it, so the client is gone before the
  // server it talks to.
  std::unique_ptr<engine::HttpClient> client;
  ProductSettings saved;
};

class LogglyTest : public HttpSinkTest {
protected:
  LogglyTest() { sink.Route("POST", LogglyPath(), HttpTestResponse{200, {}, "{\"response\":\"ok\"}"}); }
};

TEST_F(LogglyTest, AWarningIsPostedAsAFormWithItsPairsInOrderToTheEnvironmentsAddress) {
  Loggly* loggly = Add<Loggly>();
  RemoteLoggingBase::AddMeta("user-id", "42");
  engine::Log::Write(engine::LogKind::Warning, "line one", "at Table.Open()");
  // A record stays in the queue until its post has been answered, so an empty queue means that
  // delivery is settled and the sink's requests can be read.
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));

  ASSERT_EQ(sink.RequestCount(), 1u);
  const HttpTestRequest seen = sink.Requests()[0];
  EXPECT_EQ(seen.path, LogglyPath());
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  const Pairs form = ReadForm(seen.body);
  // The fixed keys come first in a set order and the added meta keys follow at the end.
  EXPECT_EQ(Keys(form), (std::vector<std::string>{"Build", "Version", "Platform", "NetWorkType", "DeviceModel", "DeviceOS",
                                                  "Type", "Message", "Time", "ProcessorCount", "StackTrace", "user-id"}));
  EXPECT_EQ(Value(form, "Build"), "1");
  EXPECT_EQ(Value(form, "Version"), "1.0");
  EXPECT_EQ(Value(form, "NetWorkType"), "ReachableViaLocalAreaNetwork");
  EXPECT_EQ(Value(form, "Type"), "Warning");
  EXPECT_EQ(Value(form, "Message"), "line one");
  EXPECT_EQ(Value(form, "StackTrace"), "at Table.Open()");
  EXPECT_EQ(Value(form, "ProcessorCount"), Value(form, "Time"));
  // The time itself changes from run to run, so only the length of its format is compared: 21
  // characters, down to the milliseconds.
  EXPECT_EQ(Value(form, "Time").size(), std::string("31:12:26 19:38:13.123").size());
  EXPECT_EQ(Value(form, "user-id"), "42");
  EXPECT_TRUE(loggly->LastSucceeded());

  // The address is logged by its scheme and host only: the token is in its path.
  EXPECT_TRUE(mLogs.Contains("Loggly URL : https://127.0.0.1:" + std::to_string(sink.Port())));
  for (const auto& entry : mLogs.Entries()) EXPECT_EQ(entry.text.find(kTestToken), std::string::npos) << entry.text;
}

TEST_F(LogglyTest, SecretsInALineAreRedactedBeforeTheyLeave) {
  // A real setting is sent as a meta value, to show that redaction covers the added pairs as well
  // as the message and the stack.
  const std::string key = ProductSettings::pInstance()->_SigningKeyLive;
  Loggly* loggly = Add<Loggly>();
  RemoteLoggingBase::AddMeta("session", key);
  engine::Log::Write(engine::LogKind::Error, std::string("line login failed password=") + kTestToken + "x token=" + kTestToken,
                     std::string("Authorization: Bearer ") + kTestToken);
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
  ASSERT_EQ(Forms().size(), 1u);
  // The words before the secret must survive: redaction replaces the value and not the whole line.
  EXPECT_EQ(Value(Forms()[0], "Message").rfind("line login failed password=", 0), 0u);
  ExpectNoSecret(sink.Requests());
}

TEST_F(LogglyTest, ARepeatIsDroppedEvenBeforeTheFirstIsDeliveredUnlessRepeatsAreKept) {
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipping repeats" : "keeping repeats");
    Loggly* loggly = Add<Loggly>([&](Loggly& l) { l._SkipDuplicates = skip; });
    // Each pass has its own text, so a line remembered from the first pass cannot affect the count
    // of the second.
    const std::string line = std::string("line repeated ") + (skip ? "a" : "b");
    engine::Log::Warning(line);
    engine::Log::Warning(line);
    // Checked before any frame has run, so the first copy is still undelivered. The repeat is
    // therefore recognised when it is queued, not after a successful post.
    EXPECT_EQ(loggly->QueueLength(), skip ? 1u : 2u);
    ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
    // Destroy takes effect in the following step, so the old logger is gone before the next pass
    // adds its own.
    E().Destroy(loggly->gameObject());
    Step();
  }
  EXPECT_EQ(Forms("line repeated a").size(), 1u);
  EXPECT_EQ(Forms("line repeated b").size(), 2u);
}

TEST_F(LogglyTest, LinesOfOneFrameArePostedOneAfterAnother) {
  // The 50 ms delay holds each answer back long enough for a second post to overlap the first if
  // the logger did not wait. PeakConcurrency would then exceed 1.
  sink.Route("POST", LogglyPath(), HttpTestResponse{200, {}, "ok"}, 50ms);
  Loggly* loggly = Add<Loggly>();
  for (const char* line : {"line 1", "line 2", "line 3"}) engine::Log::Warning(line);
  // The first post starts within the log call itself, as no frame has run yet; the other two lines
  // wait behind it.
  EXPECT_EQ(loggly->PostsThisPeriod(), 1);
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
  const std::vector<Pairs> forms = Forms();
  ASSERT_EQ(forms.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Value(forms[i], "Message"), "line " + std::to_string(i + 1));
  EXPECT_EQ(sink.PeakConcurrency(), 1u);
}

TEST_F(LogglyTest, FailuresBackOffOnTheClockAndARefusalDropsTheRecord) {
  std::atomic<int> calls{0};
  sink.Route("POST", LogglyPath(), [&](const HttpTestRequest& r) {
    if (ReadForm(r.body).size() > 7 && Value(ReadForm(r.body), "Message") == "line refused") return HttpTestResponse{400, {}, "bad"};
    // The first two accepted calls answer 500 and the third 200, which gives delays of 1 s, then 2
    // s, then 0 after the success. The refused line returns earlier and does not use up a number.
    const int n = calls++;
    return HttpTestResponse{n < 2 ? 500 : 200, {}, "answer"};
  });
  Loggly* loggly = Add<Loggly>();
  engine::Log::Warning("line flaky");
  ASSERT_TRUE(Pump([&] { return loggly->RetryDelay() == 1.0f; }));
  // Together with the 0.2 s below this brackets the delay: nothing is posted at 0.9 s, and the
  // second post has been made by 1.1 s. The 1.9 s and 2.1 s further down do the same for the
  // doubled delay.
  Advance(0.9);
  EXPECT_EQ(loggly->PostsThisPeriod(), 1);  // no retry yet
  Advance(0.2);
  EXPECT_EQ(loggly->PostsThisPeriod(), 2);
  ASSERT_TRUE(Pump([&] { return loggly->RetryDelay() == 2.0f; }));
  Advance(1.9);
  EXPECT_EQ(loggly->PostsThisPeriod(), 2);
  Advance(0.2);
  EXPECT_EQ(loggly->PostsThisPeriod(), 3);
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
  EXPECT_EQ(loggly->RetryDelay(), 0.0f);
  // All three attempts reached the sink: two answered with 500 and one that succeeded.
  EXPECT_EQ(Forms("line flaky").size(), 3u);

  // A 400 is not retried: the record goes with one line.
  engine::Log::Warning("line refused");
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
  EXPECT_EQ(Forms("line refused").size(), 1u);
  EXPECT_EQ(loggly->RetryDelay(), 0.0f);
  EXPECT_TRUE(mLogs.Contains("Loggly: the collector refused a record (400); it is dropped"));
}

TEST_F(LogglyTest, TheQueueAndThePostsOfAPeriodAreBounded) {
  std::atomic<bool> up{false};
  sink.Route("POST", LogglyPath(), [&](const HttpTestRequest&) { return HttpTestResponse{up ? 200 : 500, {}, ""}; });
  Loggly* loggly = Add<Loggly>();
  engine::Log::Warning("line head");
  // The head has now failed and waits for its retry, so the lines logged next pile up behind it
  // instead of being posted.
  ASSERT_TRUE(Pump([&] { return loggly->RetryDelay() > 0; }));
  for (int i = 0; i < 1500; ++i) engine::Log::Warning("line queued " + std::to_string(i));
  EXPECT_EQ(loggly->QueueLength(), RemoteLoggingBase::kMaxQueue);
  EXPECT_LE(loggly->KeptDigests(), RemoteLoggingBase::kMaxDigests);

  // 60 posts in the period, then the queue waits for the next one; the drop is counted in one line.
  up = true;
  Advance(1.1);  // the retry of the head
  // The failed post of the head already used one of the period's 60, so 59 queued records go out
  // before the limit holds the rest back.
  ASSERT_TRUE(Pump([&] { return loggly->PostsThisPeriod() == RemoteLoggingBase::kMaxPostsPerPeriod &&
                                 loggly->QueueLength() == RemoteLoggingBase::kMaxQueue - 59; }));
  const size_t sent = sink.RequestCount();
  Advance(1.0);
  // A further second within the same period brings no request, although the queue is far from
  // empty and the sink now answers.
  EXPECT_EQ(sink.RequestCount(), sent);
  // Moves the clock into the next period, when the drops are reported in a single line and posting
  // resumes.
  Advance(60.0);
  EXPECT_EQ(mLogs.Count("records were dropped because the queue was full"), 1u);
  EXPECT_TRUE(mLogs.Contains("RemoteLogging: 501 records were dropped because the queue was full"));
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() < RemoteLoggingBase::kMaxQueue - 59; }));
  // The oldest lines were the ones dropped, the waiting head first.
  EXPECT_EQ(Forms("line head").size(), 1u);  // its one failed try
  EXPECT_EQ(Value(Forms("line queued").front(), "Message"), "line queued 500");
}

class LogglyOfflineTest : public LogglyTest {
protected:
  LogglyOfflineTest() {
    VantrelGames::RemoteSettings::Refresh();
    probe.Route("GET", "/probe", HttpTestResponse{200, {}, "true"});
    GameObject* go = GameObject::Create("ConnectivityMonitor");
    go->SetActive(false);
    monitor = go->AddComponent<ConnectivityMonitor>();
    // Set while the object is inactive, so the monitor's first probe already goes to the local
    // server.
    monitor->RemoteURL = {probe.Url("/probe")};
    go->SetActive(true);
  }
  HttpTestServer probe;
  ConnectivityMonitor* monitor = nullptr;
};

TEST_F(LogglyOfflineTest, APostWithoutTheInternetIsAbandonedAndSentAgainOnceOnline) {
  // The monitor works on game time, so frames of 0.5 s are passed here. The test needs a confirmed
  // online state first, or the change to offline below would not be a change.
  ASSERT_TRUE(Pump([] { return ConnectivityMonitor::pStatus() == ConnectivityMonitor::Status::Online; }, 0.5));
  Loggly* loggly = Add<Loggly>();
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Step();
  ASSERT_FALSE(ConnectivityMonitor::pIsInternetAvailable());
  engine::Log::Warning("line offline");
  EXPECT_TRUE(loggly->IsWaitingForNetwork());
  // The abandoned attempt counts as a post. It stays at 1 over the next 3 s, which shows that the
  // logger waits for the network instead of retrying on its back-off clock.
  EXPECT_EQ(loggly->PostsThisPeriod(), 1);
  Advance(3.0);
  EXPECT_EQ(loggly->PostsThisPeriod(), 1);  // tried once, then it waits

  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(Pump([&] { return !loggly->IsWaitingForNetwork(); }, 0.5));
  // The clock stands while the post is answered: on a loaded machine its own time-out on game
  // time would otherwise end it and post again.
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }));
  // At least one rather than exactly one, because the abandoned post may also have reached the
  // sink. The logger's own count below is exact: one abandoned and one repeated.
  EXPECT_GE(Forms("line offline").size(), 1u);
  EXPECT_EQ(loggly->PostsThisPeriod(), 2);
}

TEST_F(LogglyOfflineTest, AForcedDownMonitorIsWaitedOutWithoutRetrying) {
  ASSERT_TRUE(Pump([] { return ConnectivityMonitor::pStatus() == ConnectivityMonitor::Status::Online; }, 0.5));
  Loggly* loggly = Add<Loggly>();
  // Passing true forces the monitor into its offline state, and false releases it again; the
  // network itself stays reachable throughout.
  ConnectivityMonitor::SetInternetState(true);
  engine::Log::Warning("line forced");
  EXPECT_TRUE(loggly->IsWaitingForNetwork());
  Advance(5.0);
  EXPECT_EQ(loggly->PostsThisPeriod(), 1);
  ConnectivityMonitor::SetInternetState(false);
  ASSERT_TRUE(Pump([&] { return loggly->QueueLength() == 0; }, 0.1));
  EXPECT_EQ(loggly->PostsThisPeriod(), 2);
  EXPECT_GE(Forms("line forced").size(), 1u);
}

// An address without https makes the logger remove itself: after one step neither its object nor
// an instance is left. The log line names the scheme and host and leaves out the path, which can
// hold a token.
TEST_F(HttpSinkTest, AnAddressThatIsNotHttpsIsRefused) {
  ProductSettings::pInstance()->_LogglyURL = "http://collector.invalid/inputs/x/tag/y";
  Add<Loggly>();
  Step();
  EXPECT_EQ(GameObject::Find("RemoteLogging"), nullptr);
  EXPECT_EQ(RemoteLoggingBase::Instance(), nullptr);
  EXPECT_TRUE(mLogs.Contains("Loggly: the address http://collector.invalid is not used"));
}

TEST_F(HttpSinkTest, LogDNAPostsTheMessageWithItsHeadersAndHostName) {
  sink.Route("POST", "/logs/ingest", HttpTestResponse{200, {}, "{}"});
  LogDNA* logdna = Add<LogDNA>();
  engine::Log::Write(engine::LogKind::Error, "line for the second collector", "a stack");
  ASSERT_TRUE(Pump([&] { return logdna->QueueLength() == 0; }));
  ASSERT_EQ(sink.RequestCount(), 1u);
  const HttpTestRequest seen = sink.Requests()[0];
  // The target keeps the trailing '?' of the configured address, while the route above is matched
  // by the path without it.
  EXPECT_EQ(seen.target, "/logs/ingest?");
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.Header("charset"), "UTF-8");
  EXPECT_EQ(seen.Header("Authorization"), "Basic " + VantrelGames::Base64::Encode(std::string("ingest-user:")));
  const Pairs form = ReadForm(seen.body);
  // This collector gets a shorter form, without Type, Time or StackTrace. NetWorkType is expected
  // twice, which a comparison through a map would not notice.
  EXPECT_EQ(Keys(form), (std::vector<std::string>{"Build", "Version", "Platform", "NetWorkType", "DeviceModel", "DeviceOS",
                                                  "Message", "hostname", "NetWorkType"}));
  EXPECT_EQ(Value(form, "Message"), "line for the second collector");
  EXPECT_EQ(Value(form, "hostname"), "rummy-" + Environment());
  ExpectNoSecret(sink.Requests());
}

class FlutterLogsTest : public testsupport::HostBridgeFixture {
protected:
  // The threshold is shared by the process, so it is set to High on both sides of the test; one
  // test here raises it to Always.
  FlutterLogsTest() { VDebug::SetLogPriority(Priority::High); }
  ~FlutterLogsTest() override { VDebug::SetLogPriority(Priority::High); }

  FlutterLogs* Add(bool enable = true) {
    GameObject* go = GameObject::Create("RemoteLogging");
    go->SetActive(false);
    auto* logs = go->AddComponent<FlutterLogs>();
    logs->_EnableLog = enable;
    go->SetActive(true);
    return logs;
  }
  // The data of every "GameTableLogs" message the host received whose Message starts with `prefix`.
  std::vector<nlohmann::ordered_json> Received(const std::string& prefix = "line") const {
    std::vector<nlohmann::ordered_json> out;
    for (const std::string& text : host->messages) {
      // Parsing without exceptions yields a discarded value for text that is not JSON. It is not
      // an object, so the next line skips it and other messages to the host do no harm.
      const auto message = nlohmann::json::parse(text, nullptr, false);
      if (!message.is_object() || message.value("type", "") != "GameTableLogs") continue;
      // The data is JSON held in a string of the outer message and needs a second parse. The
      // ordered type keeps the keys as they were sent, which the test of their order depends on.
      auto data = nlohmann::ordered_json::parse(message.value("data", ""), nullptr, false);
      if (data.is_object() && data.value("Message", "").rfind(prefix, 0) == 0) out.push_back(std::move(data));
    }
    return out;
  }
};

TEST_F(FlutterLogsTest, EveryLineGoesToTheHostAtOnceWithItsKeysInOrder) {
  Add();
  Step();  // the bridge listens from its first frame
  RemoteLoggingBase::AddMeta("table-id", "9000000000001");
  RemoteLoggingBase::AddMeta("secret", webtest::ShippedSecretValues().at(3).second);  // the content key
  engine::Log::Write(engine::LogKind::Warning, std::string("line to the host token=") + kTestToken, "stack");
  // Read without another step, since a line has to reach the host within the log call and not in a
  // later frame.
  const auto received = Received();
  ASSERT_EQ(received.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& item : received[0].items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Build", "Version", "Platform", "NetWorkType", "DeviceModel", "DeviceOS", "Type",
                                            "Message", "Time", "ProcessorCount", "StackTrace", "table-id", "secret"}));
  EXPECT_EQ(received[0]["Type"], "Warning");
  EXPECT_EQ(received[0]["ProcessorCount"], received[0]["Time"]);
  // Searches every message the host received, not just the log records, for the token and the
  // other secrets.
  for (const std::string& text : host->messages) EXPECT_EQ(webtest::FindSecret(text, {kTestToken}), "") << text;

  // A meta key that repeats a fixed key keeps the record from being sent.
  RemoteLoggingBase::AddMeta("Message", "shadow");
  engine::Log::Warning("line shadowed");
  EXPECT_TRUE(Received("line shadowed").empty());
  EXPECT_TRUE(mLogs.Contains("FlutterLogs: the meta key \"Message\" repeats a fixed key; the record is not sent"));
}

TEST_F(FlutterLogsTest, PlainLinesPassOnlyAtPriorityAlways) {
  Add();
  Step();
  engine::Log::Info("line plain hidden");
  VDebug::SetLogPriority(Priority::Always);
  engine::Log::Info("line plain shown");
  // Raising the threshold does not bring back a line that was logged while it was still High.
  EXPECT_TRUE(Received("line plain hidden").empty());
  EXPECT_EQ(Received("line plain shown").size(), 1u);
}

TEST_F(FlutterLogsTest, SwitchedOffItRemovesItselfAndSendsNothing) {
  // The returned pointer is not kept, because the switched-off component and its object are gone
  // after the next step.
  Add(false);
  Step();
  EXPECT_EQ(GameObject::Find("RemoteLogging"), nullptr);
  EXPECT_EQ(RemoteLoggingBase::Instance(), nullptr);
  engine::Log::Warning("line unsent");
  EXPECT_TRUE(Received().empty());
}

}  // namespace
