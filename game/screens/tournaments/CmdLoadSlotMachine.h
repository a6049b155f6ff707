#pragma once
// CmdLoadSlotMachine, bound to SigLoadSlotMachine (parent, spin time, table id, loaded): loads a new
// prize machine ("slotmachine") under the parent with the loading cursor, initialises it for the
// table and its spin time, and hands it to the callback when one was given. A failed load ends the
// command without a callback. Main thread only.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class CmdLoadSlotMachine : public VantrelGames::IOC::Command {
public:
  static constexpr const char* kAssetId = "slotmachine";

protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<Node> mParent{this};
  VantrelGames::IOC::InjectParameter<int32_t> mSpinTime{this};
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectParameter<engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>> mCallback{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
};

}  // namespace PelorinGames::Rummy
