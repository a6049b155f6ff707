#pragma once
// Runs on SigSetPlayerAvatar (avatar id, widget, done): loads the player's avatar picture into the
// widget. The address is the avatar list's (AvatarDataModel::GetAvatarPath) and must be an https
// address; it is downloaded afresh (no cache) and shown with the widget's SetTexture. A request whose
// widget is already gone does nothing and calls nothing back. Otherwise `done` (when given) is told
// once whether the picture was loaded; a failure logs "Failed to load avatar {0}" with the id. Every
// request keeps its own id, widget and callback, so seats that ask in the same frame each get their
// own answer. Main thread only; the command releases as soon as the load has started.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/core/SessionModels.h"

namespace PelorinGames::Rummy {

class CmdSetPlayerAvatar : public VantrelGames::IOC::Command {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<int32_t> mAvatarId{this};
  VantrelGames::IOC::InjectParameter<engine::Handle<VantrelGames::UiItem>> mUiItem{this};
  VantrelGames::IOC::InjectParameterOptional<engine::Delegate<void(bool)>> mCallback{this};
  VantrelGames::IOC::InjectModel<AvatarDataModel> mAvatarDataModel{this};
};

}  // namespace PelorinGames::Rummy
