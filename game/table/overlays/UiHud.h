#pragma once
// The table's top bar. For now it knows its table; its buttons, balance and timers come with the top bar's own work.
#include <cstdint>

#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class UiHud : public VantrelGames::UiBase {
public:
  // Ties the bar to its table.
  void Init(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

private:
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
