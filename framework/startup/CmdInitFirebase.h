#pragma once
// Run once when the engine is ready; the analytics back end needs no set-up here, so it releases.
#include "framework/ioc/Command.h"

namespace VantrelGames {

class CmdInitFirebase : public IOC::Command {};

}  // namespace VantrelGames
