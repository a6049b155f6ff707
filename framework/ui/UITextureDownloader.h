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
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class HttpRequest;
class Texture2D;
}  // namespace engine

namespace VantrelGames {

class UITextureDownloader : public engine::Component {
public:
  std::string _URL;

  void Set(const std::string& address);
  // The load's answer: the picture, or a failure.
  void OnTextureLoaded(bool loaded, const std::string& address, const std::shared_ptr<engine::Texture2D>& texture);

  void OnStart() override;
  void OnDestroy() override;

private:
  void Download(const std::string& address, const std::string& cacheName);
  std::vector<std::shared_ptr<engine::HttpRequest>> mRequests;
};

}  // namespace VantrelGames
