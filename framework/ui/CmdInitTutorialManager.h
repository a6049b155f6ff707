#pragma once
// Run when the framework is ready (SigFrameworkInited): makes the tutorial manager from the content
// behind the logical id "tutorialMgr", as the object "PfUiTutorialManager" kept across scene loads.
// A load that fails is logged ("Failed to load asset : " and the path); the command ends either way.
#include <any>
#include <memory>
#include <string>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"

namespace VantrelGames {

class CmdInitTutorialManager : public IOC::Command {
public:
  static constexpr const char* kAssetId = "tutorialMgr";
  static constexpr const char* kObjectName = "PfUiTutorialManager";

  void Execute() override;

private:
  void OnLoaded(AssetLoading::ResourceEvent event, const std::string& path, const AssetLoading::ContentObjectPtr& object,
                const std::any& userData);

  std::shared_ptr<IOC::AbstractCommand> mKeepAlive;  // until the load answers
};

}  // namespace VantrelGames
