#pragma once
// The sit-and-go behaviour of a deals table, set on the table's template and started with the
// table's id and variant. This one keeps what it was started with; the sit-and-go flows come with
// the tournament screens. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/HostRecords.h"

namespace PelorinGames::Rummy {

class SnGManager : public engine::Component {
public:
  virtual void Init(int64_t tableId, GameVariant variant) { mInits.emplace_back(tableId, variant); }
  const std::vector<std::pair<int64_t, GameVariant>>& Inits() const { return mInits; }

private:
  std::vector<std::pair<int64_t, GameVariant>> mInits;
};

}  // namespace PelorinGames::Rummy
