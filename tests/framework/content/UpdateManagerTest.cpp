/*
 * Runs the update manager from end to end against an HTTP server inside the test process. The
 * fixture points the delivery paths at that server and answers the hash request. A test then
 * serves a version list, adds a manager, dispatches the check signal and steps the engine until
 * the state it waits for is reached. What happened is judged from the recorded states and events,
 * the captured log and the request paths the server saw. Routes have to be in place before the
 * check that will ask for them.
 */
#include "framework/content/UpdateManager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/content/AsyncLoader.h"
#include "framework/crypto/Digest.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "support/HttpTestServer.h"
#include "ContentFixture.h"

namespace {

using namespace contenttest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::ConnectivityMonitor;
using VantrelGames::PlatformUtilities;
using VantrelGames::AssetLoading::AssetData;
using VantrelGames::UpdateManager::UpdateManager;
using State = UpdateManager::State;

// Binary mode keeps the bytes as they are on disk, so a hash of the result is the hash of the
// file. A file that cannot be opened reads as an empty string, without an error.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The digest covers the raw bytes. Tests use the result twice, as the hash in a version list entry
// and as the last segment of the bundle's URL, and the two have to agree.
std::string Sha256Hex(const std::string& bytes) {
  return VantrelGames::Digest::ToHex(VantrelGames::Digest::SHA256(VantrelGames::Digest::Bytes(bytes)), false);
}

// The type is both the lookup key and the target of the cast. The cast checks nothing at run time,
// so the object bound under a type must really be of that type.
template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::InjectBindings::CurrentBindings()->at(typeid(T)));
}

// A started content manager in a build that updates from a delivery server on the loopback
// address ("<server>/Content/Android/..."); the game's answer to the version-list hash request
// is "v2", and every update event is recorded.
class UpdateManagerTest : public ContentFixture {
protected:
  // The order matters: scenes are registered before one is loaded, and the bindings component gets
  // a step to start before the signals are looked up through Bound.
  void SetUp() override {
    for (const char* scene : {"Lobby", "Startup"}) E().RegisterScene(scene, [](const engine::Scene&) {});
    E().LoadScene("Lobby");
    Step();
    StartReady();
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::UpdateManager);
    engine::GameObject* bindings = engine::GameObject::Create("Bindings");
    bindings->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    // One test loads another scene; the bindings have to outlive that load, since the signals hang
    // on them.
    bindings->DontDestroyOnLoad();
    engine::GameObject::Create("Timers")->AddComponent<VantrelGames::Timer::TimerService>();
    Step();
    auto& cdn = VantrelGames::ProductSettings::pInstance()->_CDNPaths._Paths;
    std::string base = server.Url("");
    // Routes begin with "/Content", so a base that ended in a slash would give a request path with
    // two. The test for empty comes first because back() on an empty string is undefined.
    if (!base.empty() && base.back() == '/') base.pop_back();
    for (auto& entry : cdn) entry._Path = base;
    // In a local build a check goes straight to Done and asks for no hash, so without this line no
    // test would reach the server.
    PlatformUtilities::SetLocalBuild(false);
    // Plays the game's part. The hash is stored before done is called, because the manager goes on
    // from that call and asks for the list under this hash. hashAnswer is read when the request
    // arrives, so a test can still change it after SetUp.
    Bound<VantrelGames::SigGetVersionListHash>()->AddListener(
        engine::Delegate<void(engine::Delegate<void(bool)>)>::Bind(receiver, [this](engine::Delegate<void(bool)> done) {
          ++hashRequests;
          VantrelGames::AssetLoading::AsyncLoader::VersionListHash = "v2";
          done(hashAnswer);
        }));
    // Adds one inner vector for each event, so events.size() counts events and events[0] holds the
    // asset names of the first.
    Bound<VantrelGames::SigAssetUpdated>()->AddListener(
        engine::Delegate<void(std::vector<std::string>)>::Bind(
            receiver, [this](std::vector<std::string> names) { events.push_back(std::move(names)); }));
  }
  // The local build flag and the reachability are global and outlive the fixture. They are set to
  // fixed values here, not to what SetUp found.
  void TearDown() override {
    PlatformUtilities::SetLocalBuild(true);
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // The shipped version list with `changed` entries given new versions (hash, size), served as the
  // current one.
  void ServeVersionList(const std::map<std::string, AssetData>& changed) {
    // Starting from the shipped list keeps the entries that are not named at their shipped
    // versions. A name the list lacks is added, and an empty map serves the shipped list as it is.
    auto list = VantrelGames::Json::Read<std::map<std::string, AssetData>>(ReadText(DataDir() / "version_list.json"));
    for (const auto& [name, data] : changed) list[name] = data;
    server.Route("GET", "/Content/Android/version_list.json/v2", HttpTestResponse{200, {}, VantrelGames::Json::Write(list)});
  }
  // The object stays inactive while the component is added, so the trigger, the ignored scenes and
  // the state listener are in place before the manager starts. Activated earlier, it could start
  // with default fields and announce states nobody records.
  UpdateManager* AddManager(int32_t trigger, std::vector<std::string> ignoreScenes = {}) {
    engine::GameObject* go = engine::GameObject::Create("UpdateManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<UpdateManager>();
    manager->_Trigger = trigger;
    manager->_NotifyIgnoreScenes = std::move(ignoreScenes);
    manager->OnStateChanged.Add(engine::Delegate<void(State)>::Bind(receiver, [this](State s) { states.push_back(s); }));
    go->SetActive(true);
    return manager;
  }
  void Check() { Bound<VantrelGames::SigCheckForAssetUpdate>()->Dispatch(); }
  // Returns the whole history since the server started, without version list and probe requests.
  // To see only what one check fetched, take the size before it and read on from that index.
  std::vector<std::string> BundlePathsAsked() const {
    std::vector<std::string> paths;
    for (const auto& r : server.Requests())
      if (r.path.find("version_list") == std::string::npos && r.path != "/probe") paths.push_back(r.path);
    return paths;
  }

  HttpTestServer server;
  bool hashAnswer = true;
  int hashRequests = 0;
  std::vector<std::vector<std::string>> events;
  std::vector<State> states;
};

// The manager's trigger field is a plain integer of flags, so the enum values are cast once here
// and can be joined with |.
constexpr int32_t kManual = static_cast<int32_t>(UpdateManager::Trigger::Manual);
constexpr int32_t kLaunch = static_cast<int32_t>(UpdateManager::Trigger::Launch);
constexpr int32_t kMinMax = static_cast<int32_t>(UpdateManager::Trigger::MinMax);

TEST_F(UpdateManagerTest, AChangedVersionListDownloadsOnlyTheChangedBundlesVerifiedByHash) {
  // card.hd gets new bytes whose hash the list names; tutorials is listed with a hash its served
  // bytes do not have, so the download cache refuses it and the queue goes on.
  const std::string newCard = ReadText(DataDir() / "card.sd");
  const std::string newCardHash = Sha256Hex(newCard);
  // Has the 64 digits of a SHA-256 in hex, so the entry is well formed and fails only when
  // compared with the served bytes.
  const std::string claimedTutorials = std::string(64, 'a');
  const std::string shippedTutorials = ReadText(DataDir() / "tutorials");
  // card.hd's entry gives no size (0): the hash alone vouches for the bytes, and they are kept.
  ServeVersionList({{"card.hd", {newCardHash, 0}}, {"tutorials", {claimedTutorials, shippedTutorials.size()}}});
  server.Route("GET", "/Content/Android/card.hd/" + newCardHash, HttpTestResponse{200, {}, newCard});
  server.Route("GET", "/Content/Android/tutorials/" + claimedTutorials, HttpTestResponse{200, {}, shippedTutorials});
  // Pins the variant to hd, so that the changed card.hd entry is the one in use whatever variant
  // was set before.
  ResourceManager::ClearVariants();
  ResourceManager::AddVariant("hd");

  auto* manager = AddManager(kManual);
  Check();
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; }));
  EXPECT_EQ(hashRequests, 1);
  EXPECT_EQ(states.front(), State::Initializing);
  EXPECT_EQ(states.back(), State::Done);
  EXPECT_NE(std::find(states.begin(), states.end(), State::Downloading), states.end());

  // The loop would also pass with no requests at all; that card.hd was really downloaded is shown
  // by the cache check after it.
  for (const std::string& path : BundlePathsAsked())
    EXPECT_TRUE(path == "/Content/Android/card.hd/" + newCardHash || path == "/Content/Android/tutorials/" + claimedTutorials)
        << "an unchanged bundle was fetched: " << path;
  EXPECT_TRUE(engine::ContentLoader::Cache().IsVersionCached("card.hd", newCardHash));
  EXPECT_TRUE(engine::ContentLoader::Cache().GetCachedVersions("tutorials").empty()) << "bytes off their hash are never stored";
  EXPECT_TRUE(mLogs.Contains("Failed to load : tutorials"));

  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::vector<std::string>{"card.hd"})) << "the event names what was updated";
  EXPECT_FALSE(manager->IsAssetUpdated("card.hd")) << "the queue is drained";

  // The next check finds card.hd current and only tutorials still out of date.
  server.Route("GET", "/Content/Android/tutorials/" + claimedTutorials, HttpTestResponse{404, {}, ""});
  // The bundle now fails by a 404 instead of a wrong hash, and the check must still end in Done.
  // The count taken next marks where the second check's requests begin.
  const size_t before = BundlePathsAsked().size();
  Check();
  EXPECT_EQ(hashRequests, 2);
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; }));
  for (size_t i = before; i < BundlePathsAsked().size(); ++i)
    EXPECT_NE(BundlePathsAsked()[i].find("tutorials"), std::string::npos) << BundlePathsAsked()[i];
}

TEST_F(UpdateManagerTest, AnUpdatedTextAssetIsStoredWithItsNewVersion) {
  // Gives the asset a stored version that differs from the listed "7e3", which makes it count as
  // changed.
  ResourceManager::AddToCache("theme_data.json", "0ld");
  ServeVersionList({{"theme_data.json", {"7e3", 0}}});
  server.Route("GET", "/Content/Android/theme_data.json/7e3", HttpTestResponse{200, {}, R"({"theme": "neon"})"});
  auto* manager = AddManager(kManual);
  Check();
  // Waits for the event as well as for Done, because the checks below read events[0].
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done && !events.empty(); }));
  // A text asset lives in two places: its content in the preferences under the asset's name, and
  // its version in the resource manager's cache. Both must change, or the next check would judge
  // the content by the wrong version.
  EXPECT_EQ(engine::Prefs::GetString("theme_data.json"), R"({"theme": "neon"})");
  EXPECT_EQ(ResourceManager::pCache().at("theme_data.json"), "7e3");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(std::find(events[0].begin(), events[0].end(), "theme_data.json"), events[0].end());
}

TEST_F(UpdateManagerTest, NothingChangedOrALocalBuildEndsInDoneWithoutADownload) {
  ServeVersionList({});
  auto* manager = AddManager(kManual);
  // The shipped "card.sd" counts as changed (it resolves to the device's variant, card.hd, whose
  // version differs) until the variant step drops it again: all listed assets are current.
  Check();
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; }));
  // Setting Initialized runs the rest of the update before its own announcement goes out.
  // Downloading and Done are therefore reported first, and the delayed announcement then reports
  // the current state, a second Done. Initialized itself is never seen.
  EXPECT_EQ(states, (std::vector<State>{State::Initializing, State::Downloading, State::Done, State::Done}))
      << "the step to Initialized announces the state it ran into";
  EXPECT_TRUE(mLogs.Contains("Either all Assets are already updates or no updates are available"));
  EXPECT_TRUE(BundlePathsAsked().empty());
  EXPECT_TRUE(events.empty());

  PlatformUtilities::SetLocalBuild(true);
  mLogs.Clear();
  // The first half left the state at Done; resetting it proves that the Done below comes from the
  // second check.
  manager->pState(State::None);
  // No stepping follows, since a local build reaches Done before the dispatch returns.
  Check();
  EXPECT_EQ(manager->pState(), State::Done);
  EXPECT_TRUE(mLogs.Contains("UpdateManager::CheckForUpdates Not updating"));
  EXPECT_EQ(hashRequests, 1) << "a local build asks for nothing";
}

TEST_F(UpdateManagerTest, AFailedHashRequestStopsAndACheckWhileDownloadingIsRefused) {
  hashAnswer = false;
  auto* manager = AddManager(kManual);
  Check();
  // Nothing is expected to happen, so there is no condition to wait for; the half second gives a
  // wrongly continued update time to show itself.
  RunFor(0.5);
  EXPECT_EQ(manager->pState(), State::Initializing);
  EXPECT_TRUE(mLogs.Contains("UpdateManager::OnVersionHashSet False"));

  // Forces the state instead of staging a real download. The refusal comes before the hash
  // request, so the count stays at 1. The log names the state and then whether an event is
  // pending, here False.
  manager->pState(State::Downloading);
  Check();
  EXPECT_EQ(hashRequests, 1);
  EXPECT_TRUE(mLogs.Contains("UpdateManager:: Not updating Downloading, False"));
}

TEST_F(UpdateManagerTest, AnIgnoredSceneHoldsTheEventUntilTheNextSceneLoad) {
  const std::string newCard = ReadText(DataDir() / "card.sd");
  ServeVersionList({{"card.hd", {Sha256Hex(newCard), newCard.size()}}});
  server.Route("GET", "/Content/Android/card.hd/" + Sha256Hex(newCard), HttpTestResponse{200, {}, newCard});
  ResourceManager::ClearVariants();
  ResourceManager::AddVariant("hd");
  // The held event depends on the current scene being in the ignore list, so a different start
  // scene would make the test meaningless.
  ASSERT_EQ(ResourceManager::pCurrentScene(), "Lobby");
  auto* manager = AddManager(kManual, {"Game", "LOBBY"});  // names compare without letter case
  Check();
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; }));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(manager->pSendUpdateEventPending());
  EXPECT_TRUE(mLogs.Contains("Update event pending, Will try to send on next level load."));
  // The state is Done, yet the check is refused: a pending event blocks a new update until it has
  // been sent, which is the True in the log line.
  Check();
  EXPECT_TRUE(mLogs.Contains("UpdateManager:: Not updating Done, True"));

  // "Startup" is not in the ignore list, so its load releases the event, still with the names
  // collected before.
  ResourceManager::LoadScene("Startup");  // a scene that ships with the app
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
  EXPECT_TRUE(mLogs.Contains("Update event was pending, sending now."));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::vector<std::string>{"card.hd"}));
  EXPECT_FALSE(manager->pSendUpdateEventPending());
}

TEST_F(UpdateManagerTest, RegainedFocusAddsTheConnectivityListenerOnceAfterTheDelay) {
  server.Route("GET", "/probe", HttpTestResponse{200, {}, "true"});
  ServeVersionList({});
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::GameObject* go = engine::GameObject::Create("ConnectivityMonitor");
  go->SetActive(false);
  go->AddComponent<ConnectivityMonitor>()->RemoteURL = {server.Url("/probe")};
  go->SetActive(true);
  // The manager makes its first check at creation only if the monitor is already online, so this
  // wait has to come before AddManager.
  ASSERT_TRUE(RunUntil([] { return ConnectivityMonitor::pStatus() == ConnectivityMonitor::Status::Online; }));

  auto* manager = AddManager(kLaunch | kMinMax);
  manager->_Delay = 1.0f;
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; })) << "online at creation: a check";
  EXPECT_EQ(hashRequests, 1);

  // Three losses and returns of focus within one delay must not leave three listeners behind.
  for (int i = 0; i < 3; ++i) {
    E().NotifyFocus(false);
    E().NotifyFocus(true);
  }
  // Four steps of 0.25 bring the time to 1.0, the delay itself, and nothing has fired yet; the
  // fifth step goes past it.
  RunFor(1.0, 0.25);
  EXPECT_EQ(hashRequests, 1) << "not before the delay has passed";
  Step(0.25);
  EXPECT_GT(hashRequests, 1) << "the listener came back and was called with Online";
  ASSERT_TRUE(RunUntil([&] { return manager->pState() == State::Done; }));

  mLogs.Clear();
  // Each registered listener logs the change once, so the number of log lines is the number of
  // listeners.
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Step();
  ASSERT_EQ(ConnectivityMonitor::pStatus(), ConnectivityMonitor::Status::Offline);
  EXPECT_EQ(mLogs.Count("Internet state changed to Offline"), 1u) << "one listener, however often focus came back";

  // Without the MinMax flag a return of focus is turned down, and the log names the flags that are
  // set.
  manager->_Trigger = kLaunch;
  mLogs.Clear();
  E().NotifyFocus(true);
  EXPECT_TRUE(mLogs.Contains("UpdateManager: focus trigger condition not met, trigger: Launch"));
}

}  // namespace
