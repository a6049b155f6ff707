#pragma once
// Fills ThemeDataModel.themeItems from the text asset "theme_data.json" (a JSON array of ThemeItem),
// with the loading cursor shown while it loads. A failed load, a text that does not read as that
// array, or a delivery that is not text leaves the list as it was (logged). No sequence binds it
// yet: the theme list screen reads the model when it is shown. Main thread only; the command
// releases when the load has answered.
#include <any>
#include <string>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/core/SessionModels.h"

namespace PelorinGames::Rummy {

class CmdLoadThemes : public VantrelGames::IOC::Command {
public:
  static constexpr const char* kThemeFile = "theme_data.json";

protected:
  void Execute() override;

private:
  void OnFileLoaded(VantrelGames::AssetLoading::ResourceEvent event, const std::string& url,
                    const VantrelGames::AssetLoading::ContentObjectPtr& object);

  VantrelGames::IOC::InjectModel<ThemeDataModel> mThemeDataModel{this};
};

}  // namespace PelorinGames::Rummy
