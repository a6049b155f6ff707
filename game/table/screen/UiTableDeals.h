#pragma once
// The table screen of a deals table (deals rummy, sit-and-go deals and knock-out): the
// pool-and-deal table whose seats start each game at 80 points per deal, with the message while
// the table waits for others, the rule that dropping needs more than two players (or a knock-out
// table that enables the drop), the sit-and-go behaviour and a one-time information pop-up for
// knock-out tables. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/table/screen/UiTablePoolAndDeal.h"

namespace PelorinGames::Rummy {

class SnGManagerView;
class UiRummyDialogBox;

class UiTableDeals : public UiTablePoolAndDeal {
public:
  // Points each seat starts from per deal of the game.
  static constexpr int32_t kScorePerDeal = 80;

  // Set on the template.
  engine::Handle<SnGManagerView> _SnGManager;
  // The knock-out pop-up was asked for on this table.
  bool isKnockOutInfoShown = false;

  void Init(int64_t tableId, int32_t totalPlayers, const std::vector<UiCard*>& cards) override;
  void OnUpdateTableInfo(const SM_UPDATE_TABLE& record) override;
  void OnWaitingPlayers(int64_t tableId) override;
  void OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) override;
  void OnRemovePlayerFromTheTable(const SM_REMOVE_PLAYER& record) override;
  void OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record) override;
  void OnAddBonusTimer(const SM_PLAYER_TURN_BONUS_TIME& record) override;
  void OnDrewCardFromClosedDeck(const SM_DREW_FROM_CLOSED& record) override;
  void OnDrewCardFromOpen(const SM_DREW_FROM_OPEN& record) override;
  void OnDiscaredToFaceUp(const SM_DISCARD_TO_FACE_UP& record) override;
  void OnPlayerAway(const SM_PLAYER_AWAY& record) override;
  // Applied only while more than two players are seated.
  void ChangeAutoDropToggleButton(bool isOn) override;
  // Offered only with more than two players, and not at a knock-out drop.
  bool AutoDropOffered() const override;

  // The waiting screen shows how many seats are still empty; it hides when none is, and on
  // tournament tables.
  void UpdateWaitingMessage();
  void LoadKnockOutPopUp(const SM_UPDATE_TABLE& record);
  void OnKnockOutInfoPopUpShown(engine::Handle<UiRummyDialogBox> box);
  // The record's variant is knock-out; without a record, the stored table detail's, else the
  // host's start data's.
  bool IsKnockOut(const SM_UPDATE_TABLE* record) const;
  // A knock-out table whose stored detail enables the drop button.
  bool IsDropKnockOut(const SM_UPDATE_TABLE* record) const;
  bool mIsMoreThanTwoPlayers() const;

private:
  bool Connected() const;
  // The drop button may show: more than two players, or a knock-out table that enables the drop.
  bool DropAllowed() const;
  // The auto-drop toggle may show: more than two players on a table that is no drop-enabled knock-out.
  bool AutoDropAllowed() const;
  void ShowDrop(bool shown);
  void ShowAutoDrop(bool shown);
};

}  // namespace PelorinGames::Rummy
