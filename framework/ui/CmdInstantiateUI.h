#pragma once
// Loads a screen template by its "bundle/asset" name (`mAssetPath`), makes it at the top of the
// scene named after the asset and shows it. The command ends at once; the load answers later. Each
// dispatch keeps its own name and loading-cursor flag with its request, so overlapping dispatches
// of the one pooled instance each hide the cursor they showed and open their own screen. A failed
// load only hides the cursor. Main thread only.
#include <any>
#include <string>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"

namespace VantrelGames {

class CmdInstantiateUI : public IOC::Command {
public:
  void Execute() override;

private:
  IOC::InjectParameter<std::string> mAssetPath{this};
  IOC::InjectParameter<bool> mShowLoadingGear{this};
};

}  // namespace VantrelGames
