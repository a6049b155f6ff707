#pragma once
// The pool-split overlay as far as a pool table uses it: made once from the "splitscreen" template
// and given the table at each new deal. This overlay keeps the tables it was given; its offer,
// rows and countdown come with the table overlays. Main thread only.
#include <cstdint>
#include <vector>

#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class UiSplitScreen : public VantrelGames::UiBase {
public:
  virtual void Init(int64_t tableId) { mInits.push_back(tableId); }
  const std::vector<int64_t>& Inits() const { return mInits; }

private:
  std::vector<int64_t> mInits;
};

}  // namespace PelorinGames::Rummy
