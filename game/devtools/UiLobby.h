#pragma once
// The development lobby screen: lists the table configurations and tournaments the lobby client
// hands on, filters them by mode, variant and seats, and lists the player's open tables. It hides
// itself when it starts and listens from its first frame; the game's add-table request shows it.
//
// Its buttons are found by name under the screen: "Mode0" .. "Mode2" (cash, practice,
// tournament), "Variant0" .. "Variant4" (points, pool, deals, deals sit-and-go, knock-out),
// "Seats2", "Seats3", "Seats4", "Seats6", "Reload" and the joined-tables button `myJoinedButton`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/core/HostRecords.h"
#include "game/devtools/UILobbyButton.h"
#include "game/devtools/UIMyJoinedButton.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

struct Tournament;

class UiLobby : public VantrelGames::UiMenu {
public:
  engine::Handle<engine::GameObject> pfTableVariant;  // the lobby entry's template
  engine::Handle<engine::GameObject> pfMyJoined;      // the joined-table entry's template
  engine::Handle<engine::GameObject> myJoinedButton;
  // A button beside the screen that shows it.
  engine::Handle<engine::Button> openButton;
  std::vector<engine::Handle<UILobbyButton>> allUiLobbyButtons;
  std::vector<engine::Handle<UIMyJoinedButton>> allUiMyJoinedButtons;
  LobbyMode gameMode = LobbyMode::Practice;
  std::shared_ptr<const SM_JOINED_TABLE> sM_JOINED_TABLE;
  GameVariant selectedVariant = GameVariant::Points;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Create(std::shared_ptr<const SM_TABLE_CONFIG> tableConfigs);
  static GameVariant GetVariant(const std::optional<std::string>& text);
  void CreateTournament(std::shared_ptr<const SM_LIST_TOURNAMENT> list);
  void MyJoinedGames(std::shared_ptr<const SM_JOINED_TABLE> record);
  void OnMyJoinedButtonClick();
  void OnMyJoinedPlayClick(int64_t tableID);
  void OnVariantClick(GameVariant variant);
  void OnPlayerSelectionClick(int32_t seats);
  void OnGameModeSelection(LobbyMode mode);
  void OnReloadClick();
  void OnSelectionChange();
  void OnOpenLobby(int64_t) {}
  void OnGameStart(int64_t) {}
  void OnAddGameOpen() {}
  void OnAddGameClose() {}
  void OnClickCloseLobby() {}

private:
  UILobbyButton* NewEntry(const std::string& title, const std::string& fee);
  template <class Record>
  UILobbyButton* TournamentEntry(const Record& tournament, GameVariant variant);
  void ListenerPairs(bool add);
  void OnShowRequest() { Show(); }

  bool mListening = false;
  VantrelGames::IOC::InjectSignal<SigOnGameStartFromLobby> mSigOnGameStartFromLobby{this};
  VantrelGames::IOC::InjectSignal<SigCreateFlutterLobby> mSigCreateFlutterLobby{this};
  VantrelGames::IOC::InjectSignal<SigTournamentsLobby> mSigTournamentsLobby{this};
  VantrelGames::IOC::InjectSignal<SigMyJoinedGames> mSigMyJoinedGames{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<SigAddGame> mSigOpenLobbyPopup{this};
  VantrelGames::IOC::InjectSignal<SigMyJoinedGamesPlayClick> mSigMyJoinedGamesPlayClick{this};
  VantrelGames::IOC::InjectSignal<SigCloseAddGamePopup> mSigCloseAddGamePopup{this};
};

}  // namespace PelorinGames::Rummy
