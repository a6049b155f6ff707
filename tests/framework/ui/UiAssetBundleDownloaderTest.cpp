// The bundle download widget against an HTTPS delivery server on the loopback address that serves
// what the version list names: a list naming one bundle twice and a bundle the server does not have,
// the counts and the bytes shown, the text file stored, the callback after the hide delay, and a
// second run that completes as well; and the shipped sample widget fetching several bundles, its
// shown bytes never beyond the total, drawn when it is done.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/BuiltinResources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ResourceManager.h"
#include "framework/crypto/Digest.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/UILocalize.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "framework/ui/UiAssetBundleDownloader.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"
#include "support/HttpTestServer.h"
#include "framework/content/ContentFixture.h"

namespace {

using namespace contenttest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::PlatformUtilities;
using VantrelGames::UiAssetBundleDownloader;
using VantrelGames::UiProgressBar;
using VantrelGames::AssetLoading::AssetData;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Sha256Hex(const std::string& bytes) {
  return VantrelGames::Digest::ToHex(VantrelGames::Digest::SHA256(VantrelGames::Digest::Bytes(bytes)), false);
}

class DownloaderTest : public ContentFixture {
protected:
  DownloaderTest() : server(HttpTestServer::Options{.tls = true}) {}
  void SetUp() override {
    engine::HttpClient::Default().SetCaFile(server.CaFile());
    StartReady();
    engine::GameObject* bindings = engine::GameObject::Create("Bindings");
    bindings->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("Timers")->AddComponent<VantrelGames::Timer::TimerService>();
    Step();
    auto& cdn = VantrelGames::ProductSettings::pInstance()->_CDNPaths._Paths;
    std::string base = server.Url("");
    if (!base.empty() && base.back() == '/') base.pop_back();
    for (auto& entry : cdn) entry._Path = base;
    PlatformUtilities::SetLocalBuild(false);
  }
  void TearDown() override {
    PlatformUtilities::SetLocalBuild(true);
    engine::HttpClient::Default().SetCaFile("");
  }

  // Serves `name` with new bytes (the shipped ones with a mark appended for a text file, so that
  // its hash differs from the shipped one) and lists it in the versions in use.
  std::string Serve(const std::string& name, std::string bytes, bool present = true) {
    const std::string hash = Sha256Hex(bytes);
    versions[name] = AssetData{hash, uint64_t(bytes.size())};
    ResourceManager::SetAssetVersions(versions);
    server.Route("GET", "/Content/Android/" + name + "/" + hash,
                 present ? HttpTestResponse{200, {}, bytes} : HttpTestResponse{404, {}, "gone"});
    return hash;
  }

  UiAssetBundleDownloader* MakeWidget() {
    engine::GameObject* node = engine::GameObject::Create("Downloader");
    node->AddComponent<engine::RectTransform>();
    engine::GameObject* bar = engine::GameObject::Create("Bar", node);
    bar->AddComponent<engine::RectTransform>();
    engine::GameObject* label = engine::GameObject::Create("Label", bar);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>();
    tick = engine::GameObject::Create("Tick", node);
    arrow = engine::GameObject::Create("Arrow", node);
    auto* widget = node->AddComponent<UiAssetBundleDownloader>();
    widget->_ProgressBar = bar->AddComponent<UiProgressBar>();
    widget->_TickMark = tick;
    widget->_Arrow = arrow;
    widget->_HideDelay = 2;
    node->SetActive(false);
    return widget;
  }

  // How many times the server was asked for each bundle.
  std::map<std::string, int> Fetches() const {
    std::map<std::string, int> asked;
    for (const auto& r : server.Requests())
      if (r.path.rfind("/Content/Android/", 0) == 0) ++asked[r.path.substr(17, r.path.find('/', 17) - 17)];
    return asked;
  }

  HttpTestServer server;
  std::map<std::string, AssetData> versions =
      VantrelGames::Json::Read<std::map<std::string, AssetData>>(ReadText(DataDir() / "version_list.json"));
  engine::GameObject* tick = nullptr;
  engine::GameObject* arrow = nullptr;
};

TEST_F(DownloaderTest, ARepeatedNameCountsOnceAndAFailureIsReportedAfterTheHideDelay) {
  const std::string theme = ReadText(DataDir() / "theme_data.json");
  const std::string newTheme = theme.substr(0, theme.rfind('}')) + "}\n";
  Serve("theme_data.json", newTheme + " ");
  // Other bytes than the shipped ones (another bundle's), so that they come from the server.
  Serve("tutorials", ReadText(DataDir() / "card.sd"));
  Serve("datetimepicker", std::string(100, 'x'), false);

  UiAssetBundleDownloader* widget = MakeWidget();
  std::vector<std::pair<int, int>> reports;
  std::vector<double> reportedAt;
  const auto callback = UiAssetBundleDownloader::Callback::Bind(receiver, [&](int32_t downloaded, int32_t failed) {
    reports.emplace_back(downloaded, failed);
    reportedAt.push_back(engine::Time::time());
  });
  widget->StartDownloading({"theme_data.json", "theme_data.json", "datetimepicker"}, callback);
  EXPECT_TRUE(widget->gameObject()->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(widget->mTotalCount, 2) << "a repeated name is one bundle";
  ASSERT_TRUE(RunUntil([&] { return widget->mDownloadedCount + widget->mFailedCount == 2; }));
  const double lastResult = engine::Time::time();
  EXPECT_EQ(widget->mDownloadedCount, 1);
  EXPECT_EQ(widget->mFailedCount, 1);
  EXPECT_TRUE(tick->activeSelf());
  EXPECT_TRUE(mLogs.Contains("Download Progress : 1/2") || !VantrelGames::VDebug::CanLog(VantrelGames::Mask::Game));
  EXPECT_EQ(engine::Prefs::GetString("theme_data.json"), newTheme + " ") << "a text file is stored under its path";
  EXPECT_EQ(widget->mDownloadStatus.at("theme_data.json"), newTheme.size() + 1);
  EXPECT_LE(widget->mDownloadStatus.at("datetimepicker"), 100u) << "never more than the bundle's size";
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_NEAR(reportedAt[0] - lastResult, 2, 0.1) << "after the hide delay";
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  EXPECT_FALSE(tick->activeSelf());

  // The same widget again: the paths of the first run are fetched again and the run completes.
  widget->StartDownloading({"tutorials", "theme_data.json"}, callback);
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }));
  EXPECT_EQ(reports[1], (std::pair<int, int>{2, 0}));
  EXPECT_EQ(widget->_ProgressBar->_Progress, 1);
  std::vector<std::string> asked;
  for (const auto& r : server.Requests())
    if (r.path.rfind("/Content/Android/", 0) == 0) asked.push_back(r.path.substr(17, r.path.find('/', 17) - 17));
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "tutorials"), 1) << "fetched from the server";
  EXPECT_GE(std::count(asked.begin(), asked.end(), "theme_data.json"), 1);
}


void ExpectColour(const engine::UiRenderer& renderer, int x, int y, engine::Color expected, const std::string& what) {
  const engine::Color c = renderer.PixelAt(x, y);
  EXPECT_NEAR(c.r, expected.r, 0.02f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, expected.g, 0.02f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, expected.b, 0.02f) << what << " at " << x << "," << y;
}

// The shipped sample widget on a full-screen canvas fetches five distinct bundles (one named twice,
// one the server lacks at first). Every frame, the bytes it counts stay within each bundle's size
// and the total the version list gives, and the bar never moves back. Drawn when it is done: a bar
// four-fifths full with its byte text, the tick shown and the arrow hidden. A second run, the
// missing bundle now served, completes with all five.
TEST_F(DownloaderTest, TheSampleWidgetFetchesSeveralBundlesOverHttpsWithinTheTotal) {
  engine::Screen::SetResolution(1280, 720);
  VantrelGames::RegisterUiToolkitContent();
  VantrelGames::Locale::RegisterLocalisationComponents();
  engine::BuiltinResources::Unload();  // read again with the toolkit's components known
  bool texts = false;
  VantrelGames::Locale::Localization::Init(
      VantrelGames::Locale::Localization::ReadyCallback::Bind(receiver, [&](bool ok) { texts = ok; }));
  ASSERT_TRUE(RunUntil([&] { return texts; }));

  const std::string theme = ReadText(DataDir() / "theme_data.json");
  Serve("theme_data.json", theme.substr(0, theme.rfind('}')) + "}\n\n");
  // Real bundles' bytes, not the shipped ones of these names, so that they come from the server.
  Serve("tutorials", ReadText(DataDir() / "card.sd"));
  Serve("pgkeyboard", ReadText(DataDir() / "card.hd"));
  Serve("vkeyboard", ReadText(DataDir() / "cards1"));
  Serve("datetimepicker", ReadText(DataDir() / "audioplayer"), false);
  const std::vector<std::string> names{"theme_data.json", "tutorials", "pgkeyboard", "tutorials", "vkeyboard",
                                       "datetimepicker"};
  const std::vector<std::string> distinct{"theme_data.json", "tutorials", "pgkeyboard", "vkeyboard", "datetimepicker"};
  const uint64_t total = ResourceManager::GetBundlesSize(&distinct);
  ASSERT_GT(total, 0u);

  engine::GameObject* screen = engine::GameObject::Create("Screen");
  screen->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
  screen->AddComponent<engine::Canvas>();
  auto shape = engine::BuiltinResources::Load<engine::Template>("PfUiSampleDownloader");
  ASSERT_TRUE(shape);
  engine::GameObject* node = shape->Instantiate(screen);
  ASSERT_TRUE(node);
  auto* widget = node->GetComponent<UiAssetBundleDownloader>();
  ASSERT_TRUE(widget);
  ASSERT_TRUE(widget->_ProgressBar && widget->_TickMark && widget->_Arrow);
  Step();
  EXPECT_TRUE(widget->_Arrow->activeSelf()) << "the arrow shows until a run starts";

  std::vector<std::pair<int, int>> reports;
  const auto callback = UiAssetBundleDownloader::Callback::Bind(
      receiver, [&](int32_t downloaded, int32_t failed) { reports.emplace_back(downloaded, failed); });
  // What the widget counts, checked each frame of a run.
  float shown = 0;
  const auto check = [&] {
    uint64_t sum = 0;
    for (const auto& [path, bytes] : widget->mDownloadStatus) {
      EXPECT_LE(bytes, ResourceManager::GetBundleSize(path)) << path;
      sum += bytes;
    }
    EXPECT_LE(sum, total);
    EXPECT_LE(widget->mDownloadedCount + widget->mFailedCount, widget->mTotalCount);
    const float progress = widget->_ProgressBar->_Progress;
    EXPECT_GE(progress, shown) << "the bar never moves back";
    EXPECT_LE(progress, 1.0f);
    shown = progress;
  };
  const auto until = [&](const std::function<bool()>& done) {
    return RunUntil([&] {
      check();
      return done();
    });
  };

  widget->StartDownloading(names, callback);
  EXPECT_EQ(widget->mTotalCount, 5) << "a repeated name is one bundle";
  EXPECT_FALSE(widget->_Arrow->activeSelf());
  ASSERT_TRUE(until([&] { return widget->mDownloadedCount + widget->mFailedCount == 5; }));
  EXPECT_EQ(widget->mDownloadedCount, 4);
  EXPECT_EQ(widget->mFailedCount, 1);
  uint64_t fetched = 0;
  for (const char* name : {"theme_data.json", "tutorials", "pgkeyboard", "vkeyboard"})
    fetched += ResourceManager::GetBundleSize(name);
  const std::string totalText = VantrelGames::Utilities::FormatBytes(int64_t(total));
  EXPECT_EQ(widget->_ProgressBar->GetText(),
            VantrelGames::Utilities::FormatBytes(int64_t(fetched)) + "/" + totalText);
  const std::map<std::string, int> asked = Fetches();
  for (const char* name : {"theme_data.json", "tutorials", "pgkeyboard", "vkeyboard"})
    EXPECT_EQ(asked.count(name) ? asked.at(name) : 0, 1) << name << " asked once";
  EXPECT_GE(asked.count("datetimepicker") ? asked.at("datetimepicker") : 0, 1) << "the loader may retry a failure";

  RunFor(0.5);
  engine::UiRenderer renderer;
  renderer.Render({0.2f, 0.2f, 0.25f, 1});
  EXPECT_TRUE(renderer.SavePng(mDir.Path() / "downloader.png"));
  if (const char* keep = std::getenv("DOWNLOADER_SCREENSHOT")) renderer.SavePng(keep);
  // The widget is centred; its bar spans x 440 to 840 at y 323 to 357, four fifths filled.
  const engine::Color green{0.2f, 0.75f, 0.3f, 1};
  ExpectColour(renderer, 460, 326, green, "the bar's fill");
  ExpectColour(renderer, 740, 326, green, "the bar's fill near four fifths");
  ExpectColour(renderer, 820, 326, {0.25f, 0.25f, 0.25f, 1}, "the bar's empty track");
  ExpectColour(renderer, 870, 325, green, "the tick");
  ExpectColour(renderer, 395, 340, {0.13f, 0.15f, 0.2f, 1}, "the panel where the hidden arrow was");
  ExpectColour(renderer, 100, 100, {0.2f, 0.2f, 0.25f, 1}, "the screen around the widget");

  ASSERT_TRUE(until([&] { return reports.size() == 1; }));
  EXPECT_EQ(reports[0], (std::pair<int, int>{4, 1}));
  EXPECT_FALSE(node->activeSelf());

  Serve("datetimepicker", ReadText(DataDir() / "audioplayer"));
  widget->StartDownloading(names, callback);
  shown = 0;
  ASSERT_TRUE(until([&] { return reports.size() == 2; }));
  EXPECT_EQ(reports[1], (std::pair<int, int>{5, 0}));
  EXPECT_FLOAT_EQ(widget->_ProgressBar->_Progress, 1);
  EXPECT_EQ(widget->_ProgressBar->GetText(), totalText + "/" + totalText);
  VantrelGames::Locale::Localization::ResetState();
  engine::Screen::Reset();
}

}  // namespace
