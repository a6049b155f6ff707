#include "framework/ui/UITextureDownloader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "framework/files/FileUtilities.h"

namespace VantrelGames {
namespace {

// A picture that has not arrived by then is given up (and logged as a failed load).
constexpr int kDownloadTimeoutSeconds = 30;

// For log lines: a picture address may carry a signature or token in its query.
std::string ForLog(const std::string& address) {
  const size_t query = address.find('?');
  return query == std::string::npos ? address : address.substr(0, query) + "?...";
}

std::shared_ptr<engine::Texture2D> Decode(std::span<const uint8_t> bytes, const std::string& name) {
  auto texture = std::make_shared<engine::Texture2D>();
  if (!texture->LoadImage(bytes)) return nullptr;
  texture->name = name;
  return texture;
}

}  // namespace

void UITextureDownloader::OnStart() { Set(_URL); }

void UITextureDownloader::Set(const std::string& address) {
  if (address.empty()) return;
  if (address.rfind("http", 0) != 0) {
    engine::Log::Warning("UITextureDownloader: no content loader is running for " + address);
    OnTextureLoaded(false, address, nullptr);
    return;
  }
  const std::string cacheName = FileUtilities::GetMD5OfText(address);
  if (FileUtilities::FileExists(cacheName)) {
    if (auto bytes = FileUtilities::ReadBytes(cacheName)) {
      if (auto texture = Decode(*bytes, address)) {
        OnTextureLoaded(true, address, texture);
        return;
      }
    }
    engine::Log::Warning("Cached picture of " + ForLog(address) + " is unreadable; downloading it again");
    FileUtilities::Delete(cacheName);
  }
  Download(address, cacheName);
}

void UITextureDownloader::Download(const std::string& address, const std::string& cacheName) {
  auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, address);
  request->SetTimeout(kDownloadTimeoutSeconds);
  engine::Handle<UITextureDownloader> self(this);
  request->SetCompletionCallback([self, address, cacheName](engine::HttpRequest& done) {
    UITextureDownloader* downloader = self.Get();
    if (downloader == nullptr) return;
    std::erase_if(downloader->mRequests, [&done](const auto& r) { return r.get() == &done; });
    if (done.result() != engine::HttpResult::Success) {
      downloader->OnTextureLoaded(false, address, nullptr);
      return;
    }
    auto texture = Decode(done.data(), address);
    if (!texture) {
      engine::Log::Warning("Answer for " + ForLog(address) + " is not a picture");
      downloader->OnTextureLoaded(false, address, nullptr);
      return;
    }
    FileUtilities::WriteToFile(cacheName, done.data());
    downloader->OnTextureLoaded(true, address, texture);
  });
  mRequests.push_back(request);
  engine::HttpClient::Default().Send(request);
}

void UITextureDownloader::OnTextureLoaded(bool loaded, const std::string& address,
                                          const std::shared_ptr<engine::Texture2D>& texture) {
  if (!loaded) {
    engine::Log::Error("Error loading Texture :" + ForLog(address));
    return;
  }
  _URL = address;
  if (engine::RawImage* image = GetComponent<engine::RawImage>()) image->texture = texture;
}

void UITextureDownloader::OnDestroy() {
  for (auto& request : mRequests) request->Abort();
  mRequests.clear();
}

}  // namespace VantrelGames
