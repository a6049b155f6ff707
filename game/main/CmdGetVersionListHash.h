#pragma once
// Answers the framework's version-list hash request: the game keeps no version list of its own, so
// the dispatched callback, when there is one, is told "done" at once and no request is made.
#include "engine/core/Delegate.h"
#include "framework/ioc/Command.h"

namespace PelorinGames::Rummy {

class CmdGetVersionListHash : public VantrelGames::IOC::Command {
public:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<engine::Delegate<void(bool)>> mCallback{this};
};

}  // namespace PelorinGames::Rummy
