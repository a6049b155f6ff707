/*
 * Drives content requests from start to finish against the shipped folder and a local HTTP server.
 * A request is started, a worker or the server supplies the bytes, and a stepped frame completes
 * it. Bytes are checked against the expected hash and size before they are unpacked, and a good
 * download is stored in the cache by bundle name and hash, from where a later request for that
 * version is answered. The tests also cover time-outs, which run on engine time, and the cache's
 * own checks on names and contents.
 */
#include "TestPaths.h"
#include "engine/content/ContentLoader.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/BundleArchive.h"
#include "engine/content/Template.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

namespace {

using engine::BundleVersion;
using engine::ContentLoader;
using engine::ContentRequest;
using engine::HttpResult;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using namespace std::chrono_literals;

const std::filesystem::path kData = std::filesystem::path(RUMMY_SHIPPED_DIR) / "Data";

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Uses at(), which throws for a bundle that is not in the list, so a wrong name ends the test at
// once instead of comparing against an empty version.
BundleVersion ShippedVersion(const std::string& bundle) {
  const auto list = nlohmann::json::parse(ReadFile(kData / "version_list.json"));
  return {list.at(bundle).at("hash").get<std::string>(), list.at(bundle).at("size").get<uint64_t>()};
}

// Built from iterators, so zero bytes inside an archive are kept; a C string would end at the
// first one.
std::string Body(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Engine time and real time run apart here: each pass of the loop steps the engine by `frame`
// seconds but sleeps only about a millisecond. With the default of 1/30, thirty passes move the
// engine on by one second.
class ContentLoaderTest : public testsupport::EngineFixture {
protected:
  // Runs frames until the request is done (the worker and the server need real time to answer).
  bool RunUntilDone(const std::shared_ptr<ContentRequest>& request, double frame = 1.0 / 30.0) {
    // A limit in real time, so a request that never completes fails the test instead of hanging
    // it.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
      // The worker is drained before the step, so that what it has finished can be delivered in
      // this very frame.
      ContentLoader::WaitIdle();
      Step(frame);
      if (!request->isDone()) std::this_thread::sleep_for(1ms);
    }
    return request->isDone();
  }
};

TEST_F(ContentLoaderTest, ABundleFromTheShippedFolderArrivesUnpackedInALaterFrame) {
  // A file URL and a plain path must behave alike. The second pass also shows that the first left
  // nothing in the cache, since fromCache is false again.
  for (const std::string& url : {"file://" + (kData / "tutorials").string(), (kData / "tutorials").string()}) {
    auto request = ContentLoader::GetBundle(url, "tutorials", ShippedVersion("tutorials"));
    // The worker has nothing left to do after this, yet the request is still open: the result is
    // handed over only in Step, so callers never see it change between frames.
    ContentLoader::WaitIdle();
    EXPECT_FALSE(request->isDone()) << "completes only in a frame";
    ASSERT_TRUE(RunUntilDone(request));
    ASSERT_EQ(request->result(), HttpResult::Success) << request->error().value_or("");
    ASSERT_TRUE(request->bundle());
    EXPECT_TRUE(request->bundle()->LoadAsset<engine::Template>("PfUiTutorialManager"));
    EXPECT_FALSE(request->fromCache());
  }
  EXPECT_FALSE(ContentLoader::Cache().IsVersionCached("tutorials", ShippedVersion("tutorials").hash))
      << "the shipped copy is not copied into the cache";

  auto text = ContentLoader::Get("file://" + (kData / "theme_data.json").string());
  ASSERT_TRUE(RunUntilDone(text));
  EXPECT_EQ(text->text(), Body(ReadFile(kData / "theme_data.json")));

  // No version is given, so there is nothing to compare with, and the absent file itself must be
  // reported, as a network error.
  auto missing = ContentLoader::GetBundle("file://" + (kData / "nothing").string(), "nothing", std::nullopt);
  ASSERT_TRUE(RunUntilDone(missing));
  EXPECT_TRUE(missing->isNetworkError());
}

TEST_F(ContentLoaderTest, ServedBundlesAreCheckedAgainstTheirVersionBeforeTheyAreUsedOrStored) {
  HttpTestServer server;
  const std::string good = Body(ReadFile(kData / "card.hd"));
  const BundleVersion version = ShippedVersion("card.hd");
  const std::string corrupt = "this is no archive";
  server.Route("GET", "/good", HttpTestResponse{200, {}, good});
  server.Route("GET", "/other", HttpTestResponse{200, {}, Body(ReadFile(kData / "card.sd"))});
  // One byte short, so both size and hash are wrong; the case below expects the size to be named,
  // which means it is compared first.
  server.Route("GET", "/short", HttpTestResponse{200, {}, good.substr(0, good.size() - 1)});
  server.Route("GET", "/corrupt", HttpTestResponse{200, {}, corrupt});
  server.Route("GET", "/missing", HttpTestResponse{404, {}, "no"});
  // Status 0 makes the server drop the connection without an answer, which the matching case
  // expects as ConnectionError.
  server.Route("GET", "/dropped", HttpTestResponse{0, {}, ""});

  struct Case {
    const char* what;
    const char* path;
    BundleVersion version;
    HttpResult result;
    const char* error;
  };
  // The true hash and size of the corrupt body, so it passes the version check and fails only when
  // it is unpacked.
  const BundleVersion corruptVersion{engine::Sha256Hex(std::vector<uint8_t>(corrupt.begin(), corrupt.end())),
                                     corrupt.size()};
  // The first case has size 0, which means the size is not compared. With a real size, the size
  // check could fail first and the hash mismatch would not be reached.
  const Case cases[] = {
      {"hash mismatch", "/other", {version.hash, 0}, HttpResult::DataProcessingError, "hash mismatch"},
      {"size mismatch", "/short", version, HttpResult::DataProcessingError, "size mismatch"},
      {"corrupt bundle", "/corrupt", corruptVersion, HttpResult::DataProcessingError, "not a content bundle"},
      {"not found", "/missing", version, HttpResult::ProtocolError, "404"},
      {"dropped connection", "/dropped", version, HttpResult::ConnectionError, ""},
  };
  for (const Case& c : cases) {
    auto request = ContentLoader::GetBundle(server.Url(c.path), "card.hd", c.version);
    ASSERT_TRUE(RunUntilDone(request)) << c.what;
    EXPECT_EQ(request->result(), c.result) << c.what;
    // An empty expected text is found at position 0 in any string, so the dropped connection may
    // carry any message.
    EXPECT_NE(request->error().value_or("").find(c.error), std::string::npos) << c.what << ": " << *request->error();
    EXPECT_FALSE(request->bundle()) << c.what;
    // The cases share one bundle name, so a bad download stored by any of them would show here.
    EXPECT_TRUE(ContentLoader::Cache().GetCachedVersions("card.hd").empty()) << c.what << ": never stored";
  }

  auto served = ContentLoader::GetBundle(server.Url("/good"), "card.hd", version);
  ASSERT_TRUE(RunUntilDone(served));
  ASSERT_EQ(served->result(), HttpResult::Success) << served->error().value_or("");
  EXPECT_TRUE(served->bundle()->LoadAsset<engine::TextAsset>("card_info.txt"));
  EXPECT_EQ(ContentLoader::Cache().GetCachedVersions("card.hd"), std::vector<std::string>{version.hash});

  // Counted before the second request, to prove that its answer came without any new request to
  // the server.
  const size_t asked = server.RequestCount();
  auto again = ContentLoader::GetBundle(server.Url("/good"), "card.hd", version);
  ASSERT_TRUE(RunUntilDone(again));
  EXPECT_TRUE(again->fromCache());
  EXPECT_TRUE(again->bundle());
  EXPECT_EQ(server.RequestCount(), asked) << "a cached version is not downloaded again";
}

TEST_F(ContentLoaderTest, AChangedVersionListFetchesTheNewVersionAndKeepsTheOldOneApart) {
  HttpTestServer server;
  const std::string oldBytes = Body(ReadFile(kData / "card.hd"));
  const std::string newBytes = Body(ReadFile(kData / "card.sd"));  // stands for a new build of card.hd
  // Atomic because the route handler may read it on another thread than the one that sets it.
  std::atomic<bool> rebuilt{false};
  server.Route("GET", "/card.hd", [&](const testsupport::HttpTestRequest&) {
    return HttpTestResponse{200, {}, rebuilt ? newBytes : oldBytes};
  });
  const BundleVersion oldVersion{engine::Sha256Hex(ReadFile(kData / "card.hd")), oldBytes.size()};
  const BundleVersion newVersion{engine::Sha256Hex(ReadFile(kData / "card.sd")), newBytes.size()};

  auto first = ContentLoader::GetBundle(server.Url("/card.hd"), "card.hd", oldVersion);
  ASSERT_TRUE(RunUntilDone(first));
  ASSERT_TRUE(first->succeeded());
  rebuilt = true;
  // URL and bundle name are unchanged and only the version differs, so the copy cached under the
  // old hash must not be used as the answer.
  auto changed = ContentLoader::GetBundle(server.Url("/card.hd"), "card.hd", newVersion);
  ASSERT_TRUE(RunUntilDone(changed));
  ASSERT_TRUE(changed->succeeded()) << changed->error().value_or("");
  EXPECT_FALSE(changed->fromCache());
  EXPECT_EQ(changed->bundle()->LoadAsset<engine::TextAsset>("card_info.txt")->text, "standard-definition cards\n");
  EXPECT_EQ(ContentLoader::Cache().GetCachedVersions("card.hd").size(), 2u);
  // The old version is asked for while the server already sends the new bytes, so only the cache
  // can supply it. The request count therefore stays at 2 for three requests.
  auto back = ContentLoader::GetBundle(server.Url("/card.hd"), "card.hd", oldVersion);
  ASSERT_TRUE(RunUntilDone(back));
  EXPECT_TRUE(back->fromCache());
  EXPECT_EQ(back->bundle()->LoadAsset<engine::TextAsset>("card_info.txt")->text, "high-definition cards\n");
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ContentLoaderTest, ASlowServerRunsIntoTheTimeOutOnTheEnginesClock) {
  HttpTestServer server;
  server.Route("GET", "/slow", HttpTestResponse{200, {}, "late"}, 10s);
  // The time-out is 2 s of engine time, while the server holds its answer back for 10 s of real
  // time.
  auto request = ContentLoader::Get(server.Url("/slow"), 2);
  const auto until = std::chrono::steady_clock::now() + 10s;
  // Zero-length steps let the transfer go ahead without using up the time-out, however long the
  // connection takes in real time.
  while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < until) {
    Step(0.0);  // the transfer advances only when the frame polls it
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(server.RequestCount(), 1u);
  // Engine time is now at 1 s of the 2 allowed. The next step of 1.5 s brings it to 2.5 s, past
  // the limit.
  Step(1.0);
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(RunUntilDone(request, 1.5));
  EXPECT_TRUE(request->isNetworkError());
}

TEST_F(ContentLoaderTest, TheCacheRefusesNamesAndHashesThatCouldLeaveItsFolder) {
  engine::DownloadCache cache(mDir.Path() / "cache");
  const std::vector<uint8_t> bytes = {1, 2, 3};
  // The hash truly belongs to the bytes, so in the first loop only the bundle name can be the
  // reason for a refusal.
  const std::string hash = engine::Sha256Hex(bytes);
  for (const char* bundle : {"../escape", "/abs", "http://x", "a/b", ""}) {
    EXPECT_FALSE(cache.Store(bundle, hash, bytes)) << bundle;
  }
  // A SHA-256 in hex has 64 digits. These are a path, letters that are not hex, one digit too
  // many, and nothing.
  for (const std::string& bad : std::vector<std::string>{"../../x", "zz", std::string(65, 'a'), ""}) {
    EXPECT_FALSE(cache.Store("card", bad, bytes)) << bad;
  }
  EXPECT_TRUE(mLogs.Contains("Refused content name"));
  // Joined to the cache folder, "../escape" would land here, next to it.
  EXPECT_FALSE(std::filesystem::exists(mDir.Path() / "escape"));

  ASSERT_TRUE(cache.Store("card", hash, bytes, 3));
  EXPECT_TRUE(cache.IsVersionCached("card", hash));
  // An entry lives at cache folder / bundle / hash. Writing over it leaves the file name claiming
  // a hash its content no longer has, which Read must notice.
  std::ofstream(mDir.Path() / "cache" / "card" / hash, std::ios::binary | std::ios::trunc) << "tampered";
  EXPECT_FALSE(cache.Read("card", hash));
  EXPECT_FALSE(cache.IsVersionCached("card", hash)) << "a file that no longer matches is removed";
}

}  // namespace
