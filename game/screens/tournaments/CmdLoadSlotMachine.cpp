/*
 * Loads the slot machine under the requested parent, initialises it and passes it to the caller;
 * every path, failed or not, ends in Release.
 */
#include "game/screens/tournaments/CmdLoadSlotMachine.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "game/popups/TableCommandSupport.h"
#include "game/screens/tournaments/UiRummySlotMachine.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;

void CmdLoadSlotMachine::Execute() {
  VDebug::Log("loading slot machine>>>>>", Mask::Game);
  if (!mSigLoadAssetFromBundle) {
    VDebug::LogError("Cannot load the slot machine: no asset loading", Mask::Game);
    Release();
    return;
  }
  // The completion holds this pointer, so the command outlives Execute until the load has
  // answered.
  auto self = std::static_pointer_cast<CmdLoadSlotMachine>(shared_from_this());
  // Copied out so that the completion works on its own values and not on the injected parameters.
  const int64_t tableId = *mTableId;
  const int32_t spinTime = *mSpinTime;
  const auto callback = *mCallback;
  TableCommandSupport::LoadScreen(
      mSigLoadAssetFromBundle.Get(), kAssetId, *mParent, true,
      [self, tableId, spinTime, callback](engine::GameObject* node) {
        UiRummySlotMachine* machine = node ? node->GetComponentInChildren<UiRummySlotMachine>(true) : nullptr;
        if (!machine) {
          VDebug::LogError("The slot machine did not load for table " + std::to_string(tableId), Mask::Game);
          self->Release();
          return;
        }
        // Init comes before the callback, which may start the machine at once, as SnGManager does
        // with KickOff.
        machine->Init(tableId, spinTime);
        if (callback) callback(engine::Handle<UiRummySlotMachine>(machine));
        self->Release();
      });
}

}  // namespace PelorinGames::Rummy
