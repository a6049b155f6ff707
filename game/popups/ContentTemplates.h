#pragma once
// Game views that are made at once from a template of a loaded content bundle, named by asset id
// ("DialogBox", "UiNotification"): the id goes through the asset-name mapping to its "bundle/asset"
// path and the template is copied. Tests and tools can put their own maker in place of the content
// manager. Main thread only.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace PelorinGames::Rummy {

class ContentTemplates {
public:
  using Maker = std::function<engine::GameObject*(const std::string& assetId)>;

  // A copy of the template at the scene root; null when the id has no mapping, its bundle is not
  // loaded or the asset is not a template (the content manager logs which).
  static engine::GameObject* Instantiate(const std::string& assetId);
  // Replaces the content manager as the maker; an empty maker restores it.
  static void SetMaker(Maker maker);

private:
  static Maker sMaker;
};

}  // namespace PelorinGames::Rummy
