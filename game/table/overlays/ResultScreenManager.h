#pragma once
// The declaration and result phase of one table. For now it holds what Init gives it: the table,
// the table screen's node (the result screens' parent) and the local player's seat; the flows of
// the results come with the result screens. Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace PelorinGames::Rummy {

class UiPlayer;

class ResultScreenManager : public engine::Component {
public:
  void Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer);

  int64_t TableId() const { return mTableId; }
  engine::GameObject* TableNode() const { return mTableNode.Get(); }
  UiPlayer* LocalPlayer() const { return mLocalPlayer.Get(); }

private:
  int64_t mTableId = 0;
  engine::Handle<engine::GameObject> mTableNode;
  engine::Handle<UiPlayer> mLocalPlayer;
};

}  // namespace PelorinGames::Rummy
