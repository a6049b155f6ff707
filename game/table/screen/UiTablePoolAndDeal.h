#pragma once
// What pool and deals tables share: every seat's running score (the starting score plus the deal
// scores so far), the scoreboard with its button in the top bar, and the answer to the server's
// word that the table waits for players. The scoreboard is made from the "scoreboard" template on
// the first new deal or the first scoreboard result and reused from then on; a result that arrives
// before the template has loaded is handed to the new board. Sit-and-go and knock-out tables have
// no scoreboard from a new deal and hide the seats' scores. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;

class UiTablePoolAndDeal : public UiTable {
public:
  static constexpr const char* kScoreBoardTemplate = "scoreboard";

  VantrelGames::IOC::InjectSignal<Networking::SigScoreboardResult> mSigScoreboardResult{this};
  VantrelGames::IOC::InjectSignal<SigLoadScoreBoardScreen> mSigLoadScoreBoardScreen{this};
  VantrelGames::IOC::InjectSignal<Networking::SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  engine::Handle<ScoreBoardView> mPfUiScoreBoardBase;

  void OnCreate() override;
  void OnDestroy() override;

  // The server said that the table waits for players: the scoreboard button hides and every seat
  // shows the starting score.
  virtual void OnWaitingPlayers(int64_t tableId);
  // The scores of every deal so far: the board is made (carrying the result) or its button shown,
  // and the seats' scores follow.
  virtual void OnScoreBoardResult(const SM_SCOREBOARD_RESULT& record);
  // The top bar's scoreboard button: shows the board when it exists.
  void OnScoreBoardDisplay(int64_t tableId);

  void OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) override;
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) override;
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) override;
  void OnGameOver(int64_t tableID) override;
  void LoadFullGameState(const SM_FULL_GAME_STATE& record) override;

protected:
  // The table's variant: the stored table detail's, else the host's start data's; None when
  // neither is known.
  GameVariant TableVariant() const;
  bool IsSitAndGoOrKnockOut() const;
  GameStateEnum TableState() const;
  bool IsTournamentTable() const;
  bool WaitingScreenActive() const;
  // Every seat shows the starting score.
  void ShowStartingScores();
  void ShowScoreBoardButton(bool show);
  // Loads the board's template once; the result, when given, goes to the new board.
  void LoadScoreBoard(std::optional<SM_SCOREBOARD_RESULT> result);
  void OnScoreBoardLoaded(engine::GameObject* node, const std::optional<SM_SCOREBOARD_RESULT>& result);
  // The starting score and the names of the seated players, in seat-list order, for the board.
  void InitScoreBoard();
  // A one-time information pop-up (texts by key, an Okay button) over this table.
  void RequestInfoPopUp(const std::string& messageKey, const std::string& headerKey,
                        std::function<void(engine::Handle<UiRummyDialogBox>)> shown);
  // The shown pop-up's "do not show again" check box writes the player's choice; Okay hides it.
  static void OfferDontShowAgain(engine::Handle<UiRummyDialogBox> box, void (*store)(bool));

private:
  void ListenToTable(bool add);
  void OnScoreboardResultHeard(const SM_SCOREBOARD_RESULT& record);
  void OnLoadScoreBoardHeard(int64_t tableId);
  void OnWaitingOnPlayersHeard(int64_t tableId);
  void UpdateSeatScores(const SM_SCOREBOARD_RESULT& record);

  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
