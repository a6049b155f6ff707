#pragma once
// The ways the rest of the system asks for content and gets a live object back:
//   CmdLoadAssetFromBundle  run by SigLoadAssetFromBundle: loads a template by path or by id,
//                           makes a copy under a parent, names it after the asset and hands it back.
//   LoadAsset               a scene component doing the same for one configured path.
//   NativeFile              loads a picture from a local file.
//   OneShotLoaded           a load callback that holds what it captured only until it has run.
// and records without behaviour offered to content tools. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames {

// The user data that travels with one load of the command.
struct ContentLoadData {
  engine::Handle<engine::GameObject> _Parent;
  bool _ShowLoadingGear = false;
  engine::Delegate<void(engine::GameObject*)> _Callback;
};

class CmdLoadAssetFromBundle : public IOC::Command {
public:
  void Execute() override;

private:
  void OnLoaded(AssetLoading::ResourceEvent event, const std::string& path, const AssetLoading::ContentObjectPtr& object,
                const std::any& userData);

  IOC::InjectParameter<std::string> mAssetPath{this};
  IOC::InjectParameter<engine::Handle<engine::GameObject>> mParent{this};
  IOC::InjectParameter<bool> mShowLoadingGear{this};
  IOC::InjectParameter<int32_t> mLoadById{this};
  IOC::InjectParameter<engine::Delegate<void(engine::GameObject*)>> mCallback{this};
};

namespace AssetLoading {

// A load's callback that lets go of what it captured once it has run. SigLoadAssetFromBundle keeps
// its last values, the callback among them: a command that holds itself in its callback would
// otherwise stay alive, and keep the signal alive, through the signal's own table.
engine::Delegate<void(engine::GameObject*)> OneShotLoaded(std::function<void(engine::GameObject*)> onLoaded,
                                                          const char* name = nullptr);

class LoadAsset : public engine::Component {
public:
  bool _ShowLoadingGear = false;
  std::string _AssetPath;
  ResourceType _ResourceType = ResourceType::Object;

  void LoadFromBundle();
  void LoadFromResources();

private:
  void OnLoaded(ResourceEvent event, const std::string& path, const ContentObjectPtr& object, const std::any& userData);
};

class NativeFile : public engine::Component {
public:
  using Callback = std::function<void(const std::shared_ptr<engine::ContentRequest>&, bool success)>;
  Callback mCallback;
  static void Load(const std::string& filePath, Callback callback);

private:
  engine::Task Run(std::string address);
};

// Records without behaviour.
struct Asset {
  std::string Name;
  std::string Hash;
};
struct ShippedAssets {
  std::vector<Asset> Assets;
};
struct PrefetchList {
  std::vector<std::string> Bundles;
};
class ContentBundleShaderFix : public engine::Component {
public:
  template <class Material>
  static Material FixShader(Material material) {
    return material;
  }
};

}  // namespace AssetLoading
}  // namespace VantrelGames
