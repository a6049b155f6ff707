/*
 * Shows a picture from the web on the RawImage beside this component, keeping the downloaded bytes
 * in a file named by the MD5 of the address. Set asks Fetch, which answers from that file or sends
 * a request; either way the result reaches OnTextureLoaded through the callback. Requests still
 * running are held in mRequests so that OnDestroy can abort them.
 */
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

// Shared by all downloaders and not owned here; while it is null, Fetch sends through the default
// client.
engine::HttpClient* gClient = nullptr;

std::shared_ptr<engine::Texture2D> Decode(std::span<const uint8_t> bytes, const std::string& name) {
  auto texture = std::make_shared<engine::Texture2D>();
  if (!texture->LoadImage(bytes)) return nullptr;
  texture->name = name;
  return texture;
}

}  // namespace

// Cuts the query from an address: "pic.png?size=2" becomes "pic.png?...", and one without '?' is
// returned whole.
std::string UITextureDownloader::ForLog(const std::string& address) {
  const size_t query = address.find('?');
  return query == std::string::npos ? address : address.substr(0, query) + "?...";
}

void UITextureDownloader::SetHttpClient(engine::HttpClient* client) { gClient = client; }

void UITextureDownloader::OnStart() { Set(_URL); }

void UITextureDownloader::Set(const std::string& address) {
  if (address.empty()) return;
  // Compares the start of the text only, so "https" passes too.
  if (address.rfind("http", 0) != 0) {
    engine::Log::Warning("UITextureDownloader: no content loader is running for " + address);
    OnTextureLoaded(false, address, nullptr);
    return;
  }
  // The answer can arrive after this component is destroyed; the handle then yields null and the
  // callback stops.
  engine::Handle<UITextureDownloader> self(this);
  auto request = Fetch(address, true, [self, address](std::shared_ptr<engine::Texture2D> texture) {
    UITextureDownloader* downloader = self.Get();
    if (downloader == nullptr) return;
    std::erase_if(downloader->mRequests, [](const auto& r) { return r->isDone(); });
    downloader->OnTextureLoaded(texture != nullptr, address, texture);
  });
  // Null means the cache has already served the callback, so there is nothing to track.
  if (request) mRequests.push_back(std::move(request));
}

// With useCache false the file is neither read nor written. On a cache hit `done` runs before this
// returns.
std::shared_ptr<engine::HttpRequest> UITextureDownloader::Fetch(const std::string& address, bool useCache, Fetched done) {
  const std::string cacheName = FileUtilities::GetMD5OfText(address);
  if (useCache && FileUtilities::FileExists(cacheName)) {
    if (auto bytes = FileUtilities::ReadBytes(cacheName)) {
      if (auto texture = Decode(*bytes, address)) {
        done(texture);
        return nullptr;
      }
    }
    // Reached only when the file exists but could not be read or decoded; the download below then
    // replaces it.
    engine::Log::Warning("Cached picture of " + ForLog(address) + " is unreadable; downloading it again");
    FileUtilities::Delete(cacheName);
  }
  auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, address);
  request->SetTimeout(kDownloadTimeoutSeconds);
  request->SetCompletionCallback([address, cacheName, useCache, done = std::move(done)](engine::HttpRequest& answer) {
    if (answer.result() != engine::HttpResult::Success) {
      done(nullptr);
      return;
    }
    auto texture = Decode(answer.data(), address);
    if (!texture) {
      engine::Log::Warning("Answer for " + ForLog(address) + " is not a picture");
      done(nullptr);
      return;
    }
    // Stored only after decoding succeeded, so an error page sent as a successful answer never
    // enters the cache.
    if (useCache) FileUtilities::WriteToFile(cacheName, answer.data());
    done(texture);
  });
  (gClient != nullptr ? *gClient : engine::HttpClient::Default()).Send(request);
  return request;
}

void UITextureDownloader::OnTextureLoaded(bool loaded, const std::string& address,
                                          const std::shared_ptr<engine::Texture2D>& texture) {
  if (!loaded) {
    engine::Log::Error("Error loading Texture :" + ForLog(address));
    return;
  }
  // Updated on success only: a failed load leaves both the previous address and the shown picture
  // in place.
  _URL = address;
  if (engine::RawImage* image = GetComponent<engine::RawImage>()) image->SetTexture(texture);
}

void UITextureDownloader::OnDestroy() {
  for (auto& request : mRequests) request->Abort();
  mRequests.clear();
}

}  // namespace VantrelGames
