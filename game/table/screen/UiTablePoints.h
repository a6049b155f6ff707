#pragma once
// The table screen of a points table (points rummy, cash, practice and points tournaments): a
// player who joins while a game runs waits for the next one and leaves the discard history; a
// waiting local player sees the wild joker when a game or deal begins; and a tournament's prize or
// promotion returns the local player to play. Main thread only.
#include <cstdint>

#include "framework/ioc/Injectable.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

class UiTablePoints : public UiTable {
public:
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentPrize> mSigTournamentPrize{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentPromotedPlayersList> mSigTournamentPromotedPlayersList{this};
  VantrelGames::IOC::InjectSignal<SigSetLocalPlayerStatus> mSigSetLocalPlayerStatus{this};

  void OnCreate() override;
  void OnDestroy() override;

  void OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) override;
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) override;
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) override;

  void OnTournamentPrize(const SM_TOURNAMENT_PRIZE& record);
  void OnPromotedaPlayerListReceived(const SM_LIST_OF_PROMOTED_PLAYERS& record);

private:
  void ListenToTable(bool add);
  void ShowWildJokerToWaitingPlayer();
  // The closed-deck stack hides and the local player is active again.
  void ReturnLocalPlayerToPlay();

  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
