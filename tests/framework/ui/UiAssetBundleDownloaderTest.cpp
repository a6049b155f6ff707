// The bundle download widget against a delivery server on the loopback address: a list naming one
// bundle twice and a bundle the server does not have, the counts and the bytes shown, the text file
// stored, the callback after the hide delay, and a second run that completes as well.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/content/ResourceManager.h"
#include "framework/crypto/Digest.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "framework/ui/UiAssetBundleDownloader.h"
#include "framework/ui/UiProgressBar.h"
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
  void SetUp() override {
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
  void TearDown() override { PlatformUtilities::SetLocalBuild(true); }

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

}  // namespace
