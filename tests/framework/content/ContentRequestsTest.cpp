/*
 * Follows content requests from Load or LoadURL to the answer that reaches the receiver. A request
 * joins or creates a record in the loading list; once loaded, the record moves to the resource
 * table, where its reference count decides when Unload frees it. Tests that need failures or
 * delays serve content from a local HTTP server and count how often it is asked. Checks placed
 * directly after a call, with no frame run in between, show that an answer came at once.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "support/HttpTestServer.h"
#include "ContentFixture.h"

namespace {

using namespace contenttest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;

// Binary mode keeps the bytes as they are on disk, which matters because bundles served from this
// text are checked against a hash. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ContentRequestsTest : public ContentFixture {
protected:
  // A start that times out is a fatal failure inside SetUp, so GoogleTest skips the test body
  // instead of running it against a manager that is not ready.
  void SetUp() override { StartReady(); }
  size_t Count(ResourceEvent event) const {
    return size_t(std::count_if(receiver->got.begin(), receiver->got.end(), [&](const Delivery& d) { return d.event == event; }));
  }
};

// An asset request and a bundle request both need "tutorials", so they share one record with a
// count of 2. The third request raises it to 3 even though its asset does not exist.
TEST_F(ContentRequestsTest, TwoRequestsShareOneRecordAndALaterOneIsAnsweredAtOnce) {
  ResourceManager::Load("tutorials/PfUiTutorialManager", receiver->Callback(), ResourceType::Object);
  ResourceManager::Load("tutorials", receiver->Callback(), ResourceType::ContentBundle);
  ASSERT_EQ(ResourceManager::pResourcesLoadingList().size(), 1u);
  // The lookup ignores letter case.
  EXPECT_EQ(ResourceManager::GetLoadingResource("TUTORIALS")->pRefCount(), 2);
  ASSERT_TRUE(RunUntil([&] { return receiver->got.size() == 2; }));
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Template>(receiver->got[0].object));
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::ContentBundle>(receiver->got[1].object));
  EXPECT_TRUE(ResourceManager::IsAssetLoaded("tutorials"));

  ResourceManager::Load("tutorials/Missing", receiver->Callback(), ResourceType::Object);
  ASSERT_EQ(receiver->got.size(), 3u) << "answered before Load returns";
  EXPECT_EQ(receiver->got[2].event, ResourceEvent::COMPLETE);
  EXPECT_FALSE(receiver->got[2].object) << "no such asset in the bundle";
  EXPECT_EQ(ResourceManager::GetResource("tutorials")->pRefCount(), 3);
  // Reading an asset directly takes no reference: the dump below still prints 3, under the path of
  // the request that created the record.
  EXPECT_TRUE(ResourceManager::LoadAssetFromBundle<engine::Template>("tutorials/PfUiTutorialManager"));
  EXPECT_FALSE(ResourceManager::Kill("tutorials")) << "already loaded";
  std::ostringstream dump;
  ResourceManager::Dump(dump, false);
  EXPECT_NE(dump.str().find("PfUiTutorialManager, 3\n"), std::string::npos) << dump.str();
  EXPECT_NE(dump.str().find("==========No Assets waiting to load================"), std::string::npos);
}

// With "sd" as the one active variant, "card" means "card.sd" throughout. Its count goes from 1 to
// 2 with the second load, back to 1 with an unload, and the forced unload then frees it.
TEST_F(ContentRequestsTest, VariantsDependenciesAndReleasesCountReferences) {
  ResourceManager::ClearVariants();
  ResourceManager::AddVariant("sd");
  ResourceManager::Load("card/card_info.txt", receiver->Callback(), ResourceType::Object);
  ResourceManager::Load("game", receiver->Callback(), ResourceType::ContentBundle);  // depends on tutorials
  ASSERT_TRUE(RunUntil([&] { return receiver->got.size() == 2; }));
  auto text = std::dynamic_pointer_cast<engine::TextAsset>(receiver->got[0].object);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "standard-definition cards\n");
  // The test never asks for "tutorials" itself, so its record can only come from loading "game".
  ASSERT_TRUE(ResourceManager::GetResource("tutorials")) << "the dependency loaded first";
  ASSERT_TRUE(ResourceManager::GetResource("game")->mDependencies);

  // Release order: a record goes at an end of frame, its dependencies at a later one.
  ResourceManager::Unload("game");
  EXPECT_TRUE(ResourceManager::GetResource("game")) << "not before the end of the frame";
  Step();
  EXPECT_FALSE(ResourceManager::GetResource("game"));
  EXPECT_TRUE(ResourceManager::GetResource("tutorials"));
  // Freeing "game" in the frame before gave up its reference on "tutorials"; this second frame is
  // what frees that record.
  Step();
  EXPECT_FALSE(ResourceManager::GetResource("tutorials"));

  ResourceManager::Load("card", receiver->Callback(), ResourceType::ContentBundle);
  EXPECT_EQ(ResourceManager::GetResource("card.sd")->pRefCount(), 2);
  // Only the bundle part of the path picks the record, so an asset name that was never loaded
  // still releases one reference.
  ResourceManager::Unload("card/anything");
  Step();
  EXPECT_EQ(ResourceManager::GetResource("card.sd")->pRefCount(), 1);
  EXPECT_TRUE(mLogs.Contains("Release : Could not release card.sd/card_info.txt, Ref count 1"));
  ResourceManager::Unload("card", true);
  Step();
  EXPECT_FALSE(ResourceManager::GetResource("card.sd")) << "a forced release frees it whatever its count";
  // Unloading what is already gone is harmless: it ends in a log line.
  ResourceManager::Unload("card");
  Step();
  EXPECT_TRUE(mLogs.Contains("DoUnload : Failed to find asset card.sd"));
}

TEST_F(ContentRequestsTest, AFailedAttemptThatIsRetriedKeepsBothHoldersAndTheirReferences) {
  HttpTestServer server;
  // Atomic, so that the handler may run on another thread than the test that reads the count.
  std::atomic<int> asked{0};
  const std::string bundle = ReadText(DataDir() / "card.hd");
  server.Route("GET", "/Data/card.hd/v1", [&](const testsupport::HttpTestRequest&) {
    // The first request gets a 500 and later ones the real bundle, so one failure and one success
    // make the count of 2 checked below.
    return ++asked == 1 ? HttpTestResponse{500, {}, "busy"} : HttpTestResponse{200, {}, bundle};
  });
  const std::string url = server.Url("/Data/card.hd/v1");
  ResourceManager::LoadURL(url, receiver->Callback(), ResourceType::ContentBundle);
  ResourceManager::LoadURL(url, receiver->Callback(), ResourceType::ContentBundle);
  ASSERT_TRUE(RunUntil([&] { return receiver->got.size() == 2; }));
  EXPECT_EQ(Count(ResourceEvent::COMPLETE), 2u);
  EXPECT_EQ(asked.load(), 2) << "one download again, not one per waiting request";
  EXPECT_EQ(mLogs.Count("Retrying"), 1u);
  auto record = ResourceManager::GetResource("card.hd");  // a bundle's record goes by its name
  ASSERT_TRUE(record);
  // Both requests still hold their reference after the retry; a lost one would let the first
  // Unload free the bundle under the other holder.
  EXPECT_EQ(record->pRefCount(), 2);
  EXPECT_EQ(record->mRetryCount, 1);
}

// One reply is no archive, one is a valid bundle under the wrong name and one has status 0. In
// each case three attempts give two "Retrying" lines, then a single ERROR, and neither a record
// nor a cached version stays behind.
TEST_F(ContentRequestsTest, ServedBundlesThatAreCorruptOrDoNotMatchTheirHashEndInOneError) {
  HttpTestServer server;
  server.Route("GET", "/Data/card.hd/corrupt", HttpTestResponse{200, {}, "not a zip"});
  server.Route("GET", "/Data/card.hd/other", HttpTestResponse{200, {}, ReadText(DataDir() / "card.sd")});
  server.Route("GET", "/Data/card.hd/gone", HttpTestResponse{0, {}, ""});
  for (const char* path : {"/Data/card.hd/corrupt", "/Data/card.hd/other", "/Data/card.hd/gone"}) {
    // Deliveries and log lines are counted per path, so both must start empty in each round.
    receiver->got.clear();
    mLogs.Clear();
    ResourceManager::LoadURL(server.Url(path), receiver->Callback(), ResourceType::ContentBundle);
    ASSERT_TRUE(RunUntil([&] { return !receiver->got.empty(); })) << path;
    EXPECT_EQ(receiver->got.size(), 1u) << path;
    EXPECT_EQ(receiver->got[0].event, ResourceEvent::ERROR) << path;
    EXPECT_EQ(mLogs.Count(", Retrying"), 2u) << path << ": three attempts in all";
    EXPECT_FALSE(ResourceManager::GetResource("card.hd")) << path;
    EXPECT_TRUE(ResourceManager::pResourcesLoadingList().empty()) << path;
  }
  EXPECT_TRUE(engine::ContentLoader::Cache().GetCachedVersions("card.hd").empty()) << "nothing refused is stored";
}

TEST_F(ContentRequestsTest, AMissingFileThatCountsAsRemoteFallsBackOnceAfterAPauseThenFails) {
  ResourceManager::Load("nothing.json", receiver->Callback(), ResourceType::Text);
  // Frames of a quarter second pass the pause between attempts in fewer steps than the default of
  // a thirtieth.
  ASSERT_TRUE(RunUntil([&] { return !receiver->got.empty(); }, 0.25));
  EXPECT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0].event, ResourceEvent::ERROR);
  EXPECT_EQ(mLogs.Count("forcing to load asset locally."), 1u);
  // Four lines fit two rounds of three attempts, with two retries in each and the one fallback to
  // a local load between them.
  EXPECT_EQ(mLogs.Count("Warning! Failed to load nothing.json, Retrying"), 4u);
  EXPECT_TRUE(ResourceManager::pResourcesLoadingList().empty());
}

TEST_F(ContentRequestsTest, ASweptRecordDropsItsLateAnswerAndADestroyedTargetIsSkipped) {
  HttpTestServer server;
  std::atomic<int> asked{0};
  server.Route("GET", "/slow.txt", [&](const testsupport::HttpTestRequest&) {
    return ++asked == 1 ? HttpTestResponse{500, {}, "busy"} : HttpTestResponse{200, {}, "late"};
  }, std::chrono::milliseconds(200));
  const std::string url = server.Url("/slow.txt");
  ResourceManager::LoadURL(url, receiver->Callback(), ResourceType::Text);
  // Holding the record here keeps it readable after the sweep has taken it off the loading list.
  auto record = ResourceManager::GetLoadingResource(url);
  ASSERT_TRUE(RunUntil([&] { return record->mObject != nullptr; }));  // the first attempt failed
  ResourceManager::KillAllLoads();
  EXPECT_TRUE(ResourceManager::pResourcesLoadingList().empty());
  // The sweep does not call back the retry: the server is still asked a second time, and that
  // answer must then be dropped.
  ASSERT_TRUE(RunUntil([&] { return asked.load() == 2; }));
  RunFor(0.5);
  // Lets the loader finish, so the frames after it give the late answer its chance to arrive.
  // Without this the checks below could pass merely because nothing had come in yet.
  engine::ContentLoader::WaitIdle();
  RunFor(0.5);
  EXPECT_FALSE(ResourceManager::GetResource(url)) << "a late answer never comes back into the table";
  EXPECT_TRUE(receiver->got.empty());

  auto* gone = E().CreateObject("Gone")->AddComponent<Receiver>();
  ResourceManager::Load("theme_data.json", gone->Callback(), ResourceType::Text);
  ResourceManager::Load("theme_data.json", receiver->Callback(), ResourceType::Text);
  // Destroyed before a frame runs, while its request still waits. The pointer must not be used
  // after this line. The other request on the same record still has to be answered.
  E().DestroyImmediate(gone->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !receiver->got.empty(); }));
  EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(receiver->got[0].object)->text,
            R"([{"id": 1, "name": "Classic", "desc": "The green baize table"}])" "\n");
  EXPECT_TRUE(mLogs.Contains("Target object is null for : Receiver::OnContent"));
}

TEST_F(ContentRequestsTest, DownloadOnlyBytesAndBundleDataFollowTheRecordsKind) {
  // These flags make the load download-only: the answer carries no object, but the bundle is
  // loaded, so the next request gets it before Load returns.
  ResourceManager::Load("tutorials", receiver->Callback(), ResourceType::ContentBundle, {}, true, false, true);
  ASSERT_TRUE(RunUntil([&] { return receiver->got.size() == 1; }));
  EXPECT_FALSE(receiver->got[0].object) << "a download-only load delivers nothing the first time";
  ResourceManager::Load("tutorials", receiver->Callback(), ResourceType::ContentBundle);
  ASSERT_EQ(receiver->got.size(), 2u);
  EXPECT_TRUE(receiver->got[1].object);

  auto shape = ResourceManager::LoadAssetFromBundle<engine::Template>("tutorials/PfUiTutorialManager");
  ASSERT_TRUE(shape);
  // Gives back the bundle but not what was taken from it: new lookups fail, while the template
  // already held can still be instantiated.
  EXPECT_TRUE(ResourceManager::ReleaseBundleData("tutorials"));
  EXPECT_FALSE(ResourceManager::LoadAssetFromBundle("tutorials/PfUiTutorialManager")) << "the bundle is given back";
  EXPECT_TRUE(shape->Instantiate()) << "what was taken out stays usable";
  EXPECT_FALSE(ResourceManager::ReleaseBundleData("nothing"));

  ResourceManager::Load("theme_data.json", receiver->Callback(), ResourceType::Text);
  ASSERT_TRUE(RunUntil([&] { return receiver->got.size() == 3; }));
  EXPECT_FALSE(ResourceManager::GetBytes("theme_data.json", false));
  EXPECT_TRUE(mLogs.Contains("IMPLEMENT FUNCTIONALITY FOR TYPE Text asset name : theme_data.json"));
  // Both calls return nothing; the log tells a record of the wrong kind from a path that was never
  // loaded.
  EXPECT_FALSE(ResourceManager::GetBytes("never.pdf", false));
  EXPECT_TRUE(mLogs.Contains("This function must be called after asset has been loaded never.pdf"));
}

// The counterpart of the swept record above: the same failure and sweep, but the last argument of
// LoadURL marks the record immortal. It stays on the loading list and its second attempt is
// delivered.
TEST_F(ContentRequestsTest, AnImmortalRecordWaitingForARetrySurvivesTheSweepOfASceneChange) {
  HttpTestServer server;
  std::atomic<int> asked{0};
  server.Route("GET", "/a.txt", [&](const testsupport::HttpTestRequest&) {
    return ++asked == 1 ? HttpTestResponse{500, {}, "busy"} : HttpTestResponse{200, {}, "kept"};
  }, std::chrono::milliseconds(100));
  const std::string url = server.Url("/a.txt");
  ResourceManager::LoadURL(url, receiver->Callback(), ResourceType::Text, {}, true);
  auto record = ResourceManager::GetLoadingResource(url);
  ASSERT_TRUE(record && record->mImmortal);
  // Waits for the failed first attempt, so that the sweep falls between the two attempts.
  ASSERT_TRUE(RunUntil([&] { return record->mObject != nullptr; }));
  ResourceManager::KillAllLoads();
  EXPECT_EQ(ResourceManager::pResourcesLoadingList().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !receiver->got.empty(); }));
  EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(receiver->got[0].object)->text, "kept");
}

}  // namespace

namespace {

// Refuses parent steps at the start or in the middle, an absolute path, a colon, backslashes and a
// leading "./". The ERROR arrives before Load returns and nothing is queued, so there are no
// retries.
TEST_F(ContentRequestsTest, PathsThatLeaveTheContentFoldersAreRefusedAtOnce) {
  for (const char* path : {"../settings/ProductSettings.json", "/etc/hosts", "tutorials/../../x", "file:card.hd",
                           "card.hd\\..\\x", "./tutorials"}) {
    receiver->got.clear();
    ResourceManager::Load(std::string(path), receiver->Callback(), ResourceType::Object);
    ASSERT_EQ(receiver->got.size(), 1u) << path;
    EXPECT_EQ(receiver->got[0].event, ResourceEvent::ERROR) << path;
    EXPECT_TRUE(ResourceManager::pResourcesLoadingList().empty()) << path;
  }
}

}  // namespace
