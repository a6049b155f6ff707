/*
 * Runs the picture downloader against a local HTTP server and checks three outcomes: the texture
 * shown, the file kept in the data folder and the error log. The fixture registers the replies,
 * and a test then attaches a downloader to a new picture widget and advances engine frames until
 * the expected result appears. Server routes must be in place before the frame that requests them,
 * and the address must be set before the first frame. The server's request count shows whether a
 * picture came from the network or from the cache.
 */
#include "framework/ui/UITextureDownloader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "framework/files/FileUtilities.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"
#include "support/TestPictures.h"


namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::GameObject;
using engine::RawImage;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using testsupport::Png;
using VantrelGames::FileUtilities;
using VantrelGames::UITextureDownloader;

// A file that can't be opened gives an empty string, so comparing the result with a picture's
// bytes also fails when the file is missing.
std::string ReadText(const fs::path& path) {
  // Binary mode keeps newline bytes inside the picture from being translated on platforms that do
  // so.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class UITextureDownloaderTest : public testsupport::EngineFixture {
protected:
  UITextureDownloaderTest() {
    // The pictures differ in size, 3x2 against 5x5, so a texture's width is enough to tell which
    // one is shown. The last argument is the value expected back in the first pixel byte.
    server.Route("GET", "/avatar.png", HttpTestResponse{200, {{"Content-Type", "image/png"}}, Png(3, 2, 200)});
    server.Route("GET", "/other.png", HttpTestResponse{200, {{"Content-Type", "image/png"}}, Png(5, 5, 10)});
    // Status 200 with an HTML body: the load has to fail on the content, since the status reports
    // success.
    server.Route("GET", "/not-a-picture", HttpTestResponse{200, {{"Content-Type", "text/html"}}, "<html>oops</html>"});
  }

  // A picture widget; `url` set as the scene would, before its first frame.
  UITextureDownloader* AddDownloader(const std::string& url) {
    GameObject* go = GameObject::Create("Picture");
    image = go->AddComponent<RawImage>();
    auto* downloader = go->AddComponent<UITextureDownloader>();
    downloader->_URL = url;
    return downloader;
  }

  fs::path CacheFile(const std::string& url) const { return mDir.Path() / "data" / FileUtilities::GetMD5OfText(url); }

  HttpTestServer server;
  // Points at the widget made by the latest AddDownloader call. It must be set again after Restart
  // before it is read.
  RawImage* image = nullptr;
};

TEST_F(UITextureDownloaderTest, DownloadsOnItsFirstFrameAndKeepsTheFile) {
  const std::string url = server.Url("/avatar.png");
  AddDownloader(url);
  // An assertion rather than an expectation, because the next lines dereference the texture.
  ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
  EXPECT_EQ(image->texture()->width(), 3);
  EXPECT_EQ(image->texture()->height(), 2);
  EXPECT_EQ(image->texture()->pixels()[0], 200);
  // Kept under the lower-case hex MD5 of the address, without extension, in the data folder.
  const fs::path cached = CacheFile(url);
  // MD5 gives 16 bytes, written as two hex digits apiece, hence 32 characters.
  EXPECT_EQ(cached.filename().string().size(), 32u);
  EXPECT_EQ(cached.filename().string().find_first_not_of("0123456789abcdef"), std::string::npos);
  // The cache holds the bytes exactly as served, not a re-encoded picture.
  EXPECT_EQ(ReadText(cached), Png(3, 2, 200));
}

TEST_F(UITextureDownloaderTest, CachedPictureIsShownWithoutARequestAndSurvivesARestart) {
  const std::string url = server.Url("/avatar.png");
  AddDownloader(url);
  ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
  // Fixes the baseline: one request filled the cache. The server belongs to the fixture and keeps
  // counting across Restart, so a second download would show up as 2 below.
  ASSERT_EQ(server.RequestCount(), 1u);

  Restart();
  UITextureDownloader* again = AddDownloader(url);
  Step();  // first frame: served from the file at once
  ASSERT_NE(image->texture(), nullptr);
  EXPECT_EQ(image->texture()->width(), 3);
  EXPECT_EQ(again->_URL, url);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(UITextureDownloaderTest, UnreadableCacheFileIsFetchedAgain) {
  const std::string url = server.Url("/avatar.png");
  fs::create_directories(CacheFile(url).parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the downloader looks at the file.
  std::ofstream(CacheFile(url), std::ios::binary) << "garbage";
  AddDownloader(url);
  ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(ReadText(CacheFile(url)), Png(3, 2, 200));
}

TEST_F(UITextureDownloaderTest, FailedLoadsLeaveThePictureAndCacheNothing) {
  struct Case {
    const char* name;
    std::string url;
  };
  // A server of its own gives a well-formed address where nothing answers once it has stopped. The
  // address is taken before Stop.
  HttpTestServer gone;
  const std::string goneUrl = gone.Url("/avatar.png");
  gone.Stop();
  const std::vector<Case> cases = {
      {"missing", server.Url("/missing.png")},
      {"not a picture", server.Url("/not-a-picture")},
      {"server gone", goneUrl},
  };
  // A good picture is loaded first, so that a failed load has something it could wrongly replace.
  UITextureDownloader* downloader = AddDownloader(server.Url("/avatar.png"));
  ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
  const auto shown = image->texture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mLogs.Clear();
    downloader->Set(c.url);
    // The error message marks the end of the load. Checking the picture and the cache earlier
    // would pass while the request was still running.
    ASSERT_TRUE(StepUntil([&] { return mLogs.Contains("Error loading Texture :" + c.url, engine::LogKind::Error); }));
    EXPECT_EQ(image->texture(), shown);
    EXPECT_FALSE(fs::exists(CacheFile(c.url)));
    // `_URL` goes on naming the picture that is shown; a failed Set does not change it.
    EXPECT_EQ(downloader->_URL, server.Url("/avatar.png"));
  }
}

TEST_F(UITextureDownloaderTest, DownloadThatNeverEndsIsGivenUp) {
  server.Route("GET", "/stuck.png", HttpTestResponse{200, {}, Png(2, 2, 1)}, 120s);
  const std::string url = server.Url("/stuck.png");
  AddDownloader(url);
  // The clock is run on only after the server has the request, so the 31 seconds pass with the
  // download in flight. The reply is held back for 120 seconds and can't end it.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  RunFor(31.0);
  EXPECT_TRUE(mLogs.Contains("Error loading Texture :" + url, engine::LogKind::Error));
  EXPECT_EQ(image->texture(), nullptr);
  EXPECT_EQ(engine::HttpClient::Default().ActiveCount(), 0u);
  EXPECT_FALSE(fs::exists(CacheFile(url)));
}

TEST_F(UITextureDownloaderTest, LaterCompletionReplacesThePicture) {
  UITextureDownloader* downloader = AddDownloader(server.Url("/avatar.png"));
  // This frame starts the first download, so that Set adds a second one while the first may still
  // be running.
  Step();
  downloader->Set(server.Url("/other.png"));
  ASSERT_TRUE(StepUntil([&] { return fs::exists(CacheFile(server.Url("/other.png"))) &&
                                     fs::exists(CacheFile(server.Url("/avatar.png"))); }));
  // Whichever finished last is shown, and `_URL` names it.
  EXPECT_EQ(image->texture()->width(), downloader->_URL == server.Url("/other.png") ? 5 : 3);
}

TEST_F(UITextureDownloaderTest, NothingToLoad) {
  struct Case {
    const char* name;
    std::string url;
    bool logged;
  };
  for (const Case& c : {Case{"empty address", "", false}, Case{"content path without a content loader", "avatars/a1", true}}) {
    SCOPED_TRACE(c.name);
    mLogs.Clear();
    AddDownloader(c.url);
    // Nothing signals that a load was skipped, so a few frames are run instead of waiting on a
    // condition.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(mLogs.Contains("Error loading Texture :" + c.url, engine::LogKind::Error), c.logged);
  }
}

TEST_F(UITextureDownloaderTest, AddressQueryStaysOutOfTheLog) {
  const std::string url = server.Url("/missing.png?X-Signature=abc123");
  AddDownloader(url);
  ASSERT_TRUE(StepUntil([&] { return mLogs.Contains("Error loading Texture :", engine::LogKind::Error); }));
  // The logged address is cut at the question mark and ends in "?...", which still tells the
  // reader that there was a query.
  EXPECT_TRUE(mLogs.Contains("Error loading Texture :" + server.Url("/missing.png") + "?..."));
  EXPECT_FALSE(mLogs.Contains("abc123"));
}

TEST_F(UITextureDownloaderTest, DestroyedWhileDownloadingIsLeftAlone) {
  server.Route("GET", "/slow.png", HttpTestResponse{200, {}, Png(2, 2, 1)}, 300ms);
  UITextureDownloader* downloader = AddDownloader(server.Url("/slow.png"));
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  E().DestroyImmediate(downloader->gameObject());
  // Runs well past the 300 ms reply delay, so a late answer would have had time to reach the
  // destroyed component or write a file.
  RunFor(1.0);
  EXPECT_EQ(engine::HttpClient::Default().ActiveCount(), 0u);
  EXPECT_FALSE(fs::exists(CacheFile(server.Url("/slow.png"))));
}

}  // namespace
