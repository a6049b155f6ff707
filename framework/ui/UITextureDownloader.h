#pragma once
// Fills the raw image on its object with a picture: from the web when `_URL` begins with "http",
// else from content ("bundle/asset"). It loads on its first frame and again on every Set; a later
// completion replaces an earlier picture, in the order the completions arrive. A failed load logs
// "Error loading Texture :" with the address (without its query, which may carry a signature) and
// leaves the picture as it was; so does a download not over within 30 seconds.
//
// Web pictures are kept in the persistent data folder under the 32 lower-case hex digits of the MD5
// of their address (no extension): a picture already there is shown at once, without a request;
// otherwise it is downloaded, and once it has been read as a picture it is saved there. A cached
// file that no longer reads as a picture is deleted and fetched again.
//
// Fetch is that web half on its own, for callers that put the picture somewhere else (a widget's
// picture): with the cache or without it, reporting the picture or its failure to a callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class HttpClient;
class HttpRequest;
class Texture2D;
}  // namespace engine

namespace VantrelGames {

class UITextureDownloader : public engine::Component {
public:
  std::string _URL;

  // The picture, or null when it could not be had.
  using Fetched = std::function<void(std::shared_ptr<engine::Texture2D>)>;

  void Set(const std::string& address);
  // The load's answer: the picture, or a failure.
  void OnTextureLoaded(bool loaded, const std::string& address, const std::shared_ptr<engine::Texture2D>& texture);

  // The picture at the web address. With `useCache`, a cached picture is answered at once and a
  // downloaded one is saved under the digest of the address; without it the cache is neither read
  // nor written. A download answers in a later frame. Returns the request (to abort it), or null
  // when the answer came at once.
  static std::shared_ptr<engine::HttpRequest> Fetch(const std::string& address, bool useCache, Fetched done);
  // The client picture downloads go through; null: the engine's default client. For tests that
  // trust their own certificate authority.
  static void SetHttpClient(engine::HttpClient* client);
  // For log lines: the address without its query, which may carry a signature or token.
  static std::string ForLog(const std::string& address);

  void OnStart() override;
  void OnDestroy() override;

private:
  std::vector<std::shared_ptr<engine::HttpRequest>> mRequests;
};

}  // namespace VantrelGames
