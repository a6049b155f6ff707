#pragma once
// The table's refresh overlay (the resynchronisation from the full game state). For now it knows its table.
#include <cstdint>

#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class UiRefreshTable : public VantrelGames::UiBase {
public:
  void SetTableId(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

private:
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
