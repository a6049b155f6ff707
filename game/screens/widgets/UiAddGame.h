#pragma once
// The multi-table bar of the cash app: one tab per open table (UIAddGameItem) and an add-table
// button that asks the host for another table (SigAddGame). It destroys itself at creation in the
// free app, and shows only to players whose host data allow several tables (at least 2).
//
// The add button is hidden (limit above 2) or made non-interactive (limit 2) once the tabs in use
// reach the limit. Otherwise it glows while the local player is not busy at the front table: first
// 3 s after the glow is asked for, then every 3 s. Another player's turn at any table asks for it 2 s
// later; the local player's turn cancels that and turns it off. A host limit beyond the template's
// tabs leaves the extra tables without a tab (logged). Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace VantrelGames {
class UiItem;
namespace UI::Animations {
class UiAnim;
}
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

class UIAddGameItem;
class UIShiny;

class UiAddGame : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "addgamebar";
  static constexpr const char* kGlowAnim = "glow";

  VantrelGames::IOC::InjectSignal<SigTableLoaded> mSigTableLoaded{this};
  VantrelGames::IOC::InjectSignal<SigAddGame> mSigAddGame{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerTurnBegin> mSigPlayerTurnBegin{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigDropCheckStatus> mSigDropCheckStatus{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};

  // Set in the template.
  std::vector<engine::Handle<UIAddGameItem>> mSwitchButtons;
  engine::Handle<VantrelGames::UiItem> mAddGameBtn;
  engine::Handle<VantrelGames::UI::Animations::UiAnim> mUiAnimImgGlow;
  engine::Handle<UIShiny> mAddGameImgShiny;

  // The tabs in use, in the order they were taken.
  std::vector<engine::Handle<UIAddGameItem>> mUIAddGameItems;
  int64_t mCurrentTable = -1;
  float waitTime = 3.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnAddGameClick(VantrelGames::UiItem* item);
  void OnTableLoaded(int64_t tableId);
  void OnTableQuit(int64_t tableId);
  void TabSwitched(int64_t tableId, bool isButtonToggle);
  void OnGameStateChanged(int64_t tableId, GameStateEnum state);
  void OnDropCheckStatus(SM_DROP_CHECK_STATUS record);
  void OnPlayerTurnBegin(SM_PLAYER_TURN_BEGIN record);
  void CheckAddGameVisible();
  void SetAddGameButtonGlow(bool on);

  // The glow loop runs (the glow shows at its next beat).
  bool IsGlowLooping() const { return static_cast<bool>(co_glow); }
  int32_t Limit() const;

private:
  void OnOpenLobby(int64_t tableId);
  engine::Task GlowLoop();
  void StopGlowLoop();
  UIAddGameItem* TabOf(int64_t tableId) const;
  PlayerStatus FrontLocalStatus() const;
  void HideBar();
  void ShowBar();

  engine::TaskHandle co_glow;
  bool mListening = false;
  bool mEnabledListening = false;
  bool mDestroyed = false;
};

// Registers the bar's components (the bar, its tabs and the shine sweep) and their template fields
// (once).
void RegisterAddGameComponents();

}  // namespace PelorinGames::Rummy
