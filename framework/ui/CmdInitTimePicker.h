#pragma once
// A command that stands for the date-time picker's start-up and does nothing: it ends at once and
// writes "CmdInitTimePicker Execute called" to the engine's log as an error. No signal runs it.
#include "framework/ioc/Command.h"

namespace VantrelGames {

class CmdInitTimePicker : public IOC::Command {
public:
  void Execute() override;
};

}  // namespace VantrelGames
