#pragma once
// The scoreboard of a pool or deals table: a grid with one column per player, a header line (the
// deal caption and the players' names), an initial-score row when the game gives players a starting
// score, one row per deal played and a totals line (the score caption and each player's total).
//
// The table makes it when first needed and calls Init with its players (again at each new game);
// from then on the board fills itself from every scoreboard record of its table. A game over
// empties it until the next Init; SigHideUserActionPopup hides it. Totals leave out the -1 that
// marks the deal a player was eliminated in, and add the initial score. A record for another table,
// without scores, or naming a player not on the board fills nothing for that player; a record of
// more than kMaxDealRows deals shows the first kMaxDealRows (logged). Players' names are shown as
// typed, never read as markup. The board owns its cells and rows. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiScoreLayoutElement;

class PfUiScoreBoardBase : public ScoreBoardView {
public:
  // The most deal rows a board shows.
  static constexpr size_t kMaxDealRows = 200;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameOver> mSigGameOver{this};
  VantrelGames::IOC::InjectSignal<Networking::SigScoreboardResult> mSigScoreboardResult{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};

  // From the template: the three lines' containers, the two cell templates and the row template.
  engine::Handle<engine::GameObject> mPlayerNameContentParent;
  engine::Handle<engine::GameObject> mPlayerScoreContentParent;
  engine::Handle<engine::GameObject> mTotalScoreContentParent;
  engine::Handle<VantrelGames::UiItem> mPlayerNameTemplate;
  engine::Handle<VantrelGames::UiItem> mTotalScoreTemplate;
  engine::Handle<UiScoreLayoutElement> mScoreLayoutElementTemplate;
  engine::Color mHeaderColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color mTotalScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Handle<UiScoreLayoutElement> mUiInitialScoreForDeal;

  // Header-line and totals-line cells by key ("key_deal", "key_score", "Name_"/"Score_" + name).
  std::unordered_map<std::string, engine::Handle<VantrelGames::UiItem>> mTextHeaderUiItems;
  std::unordered_map<std::string, engine::Handle<VantrelGames::UiItem>> mTotalScoresUiItems;
  // Deal rows by deal index (0 = the first deal).
  std::map<int32_t, engine::Handle<UiScoreLayoutElement>> mUiScoreLayoutElement;
  std::vector<std::string> mUsers;
  int64_t mTableId = 0;
  int32_t mInitialScore = 0;

  // Listens from here until destruction.
  void OnCreate() override;
  // The screen shows itself and the list starts; the close button hides the board.
  void OnStart() override;
  void OnDestroy() override;

  // The board for the table's players, in seat order, each starting at `initialScore`.
  void Init(int64_t tableId, int32_t initialScore, const std::vector<std::string>& names) override;
  // Fills the rows and totals from a scoreboard record of the board's table.
  void OnUpdateScoreBoard(const SM_SCOREBOARD_RESULT& record) override;
  // Every cell and row destroyed; the maps emptied.
  void ResetData();
  // The screen's show, then the scroll axes brought up to date.
  void Show() override;

private:
  VantrelGames::UiItem* MakeCell(std::unordered_map<std::string, engine::Handle<VantrelGames::UiItem>>& cells,
                                 const std::string& key, const VantrelGames::UiItem* cellTemplate,
                                 engine::GameObject* container, engine::Color color);
  UiScoreLayoutElement* RowFor(int32_t dealIndex);
  void FillScores(const std::vector<SCORE_PD>& scores);
  void OnCloseClicked(VantrelGames::UiItem* item);
  void OnGameOver(int64_t tableId);
  void OnHideUserActionPopup(int64_t tableId);
  void Listen(bool add);

  bool mListening = false;
};

// Names the scoreboard's components and fields for templates; once, before content loads.
void RegisterScoreBoardComponents();

}  // namespace PelorinGames::Rummy
