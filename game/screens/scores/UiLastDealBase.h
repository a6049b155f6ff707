#pragma once
// The last-deal panel: on the player's request, the previous deal of a table, from the server's
// answer (SM_LAST_HAND_HISTORY, "p126"): its game id, the deal and round numbers where the variant
// shows them, that deal's joker, and every player's final hand as a row, the local player's first,
// then the winner's, then the others. The panel is made once per answer and its rows never change;
// no row shows the declaring state or the best-declaration button.
//
// Rows are the final-hand rows of the result screens. The panel makes each one from its row
// template (named after the player) and hands it the deal's values through the row initialiser
// that the rows' owner installs (SetRowInitialiser); without one, a row shows the player's name.
// Names are shown as typed, never read as markup.
//
// It hides on its back button (which also reports LastDealClose), on SigHideUserActionPopup and on
// SigOnGameQuit of its table; its listeners go with it. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/core/SessionModels.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/screens/results/ILastDealScreen.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiCardNonInteractive;

// What a last-deal panel hands each final-hand row: the values of the rows' full Init.
struct LastDealRowValues {
  int64_t winnerId = 0;
  int32_t jokerCardId = 0;
  int64_t localUserId = 0;
  bool wonAutomatically = false;
  bool bestDeclareEnabled = false;
  int64_t tableId = 0;
  GameStateEnum state = GameStateEnum::NONE;
  bool isCashGame = false;
  int32_t gameVariant = 0;
};

class UiLastDealBase : public VantrelGames::UiMenu, public ILastDealScreen {
public:
  // Fills one row from its hand; false when the row is not a final-hand row.
  using RowInitialiser =
      std::function<bool(VantrelGames::UiItem& row, const SM_PLAYER_FINAL_HAND& hand, const LastDealRowValues& values)>;
  // The one initialiser of every panel's rows; installed once by the rows' owner.
  static void SetRowInitialiser(RowInitialiser initialiser);

  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  // From the template.
  engine::Handle<VantrelGames::UiItem> mGameId;
  engine::Handle<engine::GameObject> mResultsPanel;
  engine::Handle<VantrelGames::UiItem> _DealNumText;
  engine::Handle<VantrelGames::UiItem> _DealNumLabel;
  engine::Handle<VantrelGames::UiItem> _DealNumSeperator;
  engine::Handle<VantrelGames::UiItem> _RoundText;
  engine::Handle<VantrelGames::UiItem> _RoundLabel;
  engine::Handle<VantrelGames::UiItem> _RoundSeperator;
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  engine::Handle<UiCardNonInteractive> mJokerCard;

  int64_t mMyPlayerUserId = 0;
  // Compared with the hands' 64-bit user ids as a 64-bit value.
  int64_t mWinnerId = 0;
  int64_t mTableId = 0;
  // Set by no code: the template's value (false unless set) is handed to the rows.
  bool mIsCashGame = false;

  // The screen shows itself; the panel listens from here until destruction.
  void OnStart() override;
  void OnDestroy() override;

  // The header, then the joker and one row per hand.
  void Init(const SM_LAST_HAND_HISTORY& record) override;
  // A new row for the player, from the template; null when none could be made.
  virtual VantrelGames::UiItem* GetUiPlayerFinalHand(const std::string& userName) = 0;

protected:
  // The game id always; the deal and round numbers (with their separators and labels) when given.
  void SetGameIdHeader(int64_t gameId, std::optional<int32_t> deal, std::optional<int32_t> round);
  const Networking::SocketModelBase* Session(int64_t tableId) const;
  bool IsTournament(int64_t tableId) const;
  // The session's tournament round, when the table is a tournament's.
  std::optional<int32_t> TournamentRound(int64_t tableId) const;

private:
  void InitRows(const SM_LAST_HAND_HISTORY& record);
  void OnBackClicked(VantrelGames::UiItem* item);
  void OnGameQuit(int64_t tableId);
  void OnHideUserActionPopup(int64_t tableId);
  void Listen(bool add);

  bool mListening = false;
};

// The points panel ("lastdealscreenpoints"): deal and round numbers at tournament tables only.
class UiLastDealPoints : public UiLastDealBase {
public:
  void Init(const SM_LAST_HAND_HISTORY& record) override;
  VantrelGames::UiItem* GetUiPlayerFinalHand(const std::string& userName) override;
};

// The pool panel ("lastdealscreenpool"): the deal number always, never a round.
class UiLastDealPool : public UiLastDealBase {
public:
  void Init(const SM_LAST_HAND_HISTORY& record) override;
  VantrelGames::UiItem* GetUiPlayerFinalHand(const std::string& userName) override;
};

// The deals panel ("lastdealscreendeals", also for sit-and-go and knock-out tables): the deal
// number always, the round at tournament tables.
class UiLastDealDeals : public UiLastDealBase {
public:
  void Init(const SM_LAST_HAND_HISTORY& record) override;
  VantrelGames::UiItem* GetUiPlayerFinalHand(const std::string& userName) override;
};

// Names the last-deal panels' components and fields for templates; once, before content loads.
void RegisterLastDealComponents();

}  // namespace PelorinGames::Rummy
