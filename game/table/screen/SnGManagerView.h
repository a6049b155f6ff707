#pragma once
// What a deals table asks of its sit-and-go manager, a component on the table's template: to start
// with the table's id and variant, which the table does for a sit-and-go table only. The manager
// itself (its prize machines and their timers) is one of the tournament screens; the table needs
// this much. Main thread only.
#include <cstdint>

#include "framework/ioc/ComponentBases.h"
#include "game/core/HostRecords.h"

namespace PelorinGames::Rummy {

class SnGManagerView : public VantrelGames::BaseBehaviour {
public:
  virtual void Init(int64_t tableId, GameVariant gameVariant) = 0;
};

}  // namespace PelorinGames::Rummy
