#pragma once
// The table's strip of game-play hints from the server. While its table is between games (just
// made, dealing, or on a result screen or game over) it shows one hint at a time, the next every
// 4 s as its bar empties, round and round; in any other state it hides. It remembers, per kind of
// table (currency, variant, seats), which hint it showed last, so that the next table of that kind
// starts with the following one. Each hint shown is reported to analytics.
//
// The server's hints are kept escaped for the label (never read as markup) and at most 50 of them.
// The kind's variant and seats are clamped to 0..4 and 2..6, so the stored keys stay a small known
// set. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class Canvas;
}

namespace PelorinGames::Rummy {

class UiHints : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "hints";
  static constexpr size_t kMaxHints = 50;

  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  std::vector<std::string> mhintList;
  int64_t mTableID = 0;
  std::string gameHintsCacheKey;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiItem> mText;
  static constexpr float mDuration = 4.0f;

  void OnCreate() override;
  void OnDestroy() override;

  // Takes the table's hints and applies its current state.
  void Init(const SM_GAME_PLAY_HINTS& record);
  void OnGameStateChange(int64_t tableId, GameStateEnum state);

  // The stored-setting key of a kind of table: "RUPEES" (currency 0) or "COINS", the variant and
  // the seats, joined by "_".
  static std::string CacheKey(int32_t currencyType, int32_t gameVariant, int32_t numSeats);
  static bool IsVisibleState(GameStateEnum state);

private:
  void ApplyState(GameStateEnum state);
  void ShowHint(size_t index);
  void OnBarEmpty(VantrelGames::UiProgressBarBase* bar);

  engine::Handle<engine::Canvas> canvas;
};

}  // namespace PelorinGames::Rummy
