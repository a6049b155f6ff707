/*
 * Releases the command first, then writes one error line to the log.
 */
#include "framework/ui/CmdInitTimePicker.h"

#include "engine/core/Log.h"

namespace VantrelGames {

void CmdInitTimePicker::Execute() {
  Release();
  engine::Log::Error("CmdInitTimePicker Execute called");
}

}  // namespace VantrelGames
