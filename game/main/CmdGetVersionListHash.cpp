/*
 * Calls the optional callback with true, then releases the command.
 */
#include "game/main/CmdGetVersionListHash.h"

namespace PelorinGames::Rummy {

void CmdGetVersionListHash::Execute() {
  if (*mCallback) (*mCallback)(true);
  Release();
}

}  // namespace PelorinGames::Rummy
