#pragma once
// The row classes of the result screens, one per variant's money or total column:
//   UiPlayerFinalHandPoints  the amount won (the deal's winnings at a tournament table), with the
//                            currency mark on a cash row;
//   UiPlayerFinalHandKO_SNG  the prize for the winner, minus the entry fee for the others;
//   UiPlayerFinalHandPool    the total score;
//   UiPlayerFinalHandDeals   the pool row's total as the total winnings, and this deal's winnings.
// Main thread only.
#include <cstdint>
#include <string>

#include "game/screens/results/UiPlayerFinalHandBase.h"

namespace PelorinGames::Rummy {

class UiPlayerFinalHandPoints : public UiPlayerFinalHandBase {
public:
  engine::Handle<VantrelGames::UiItem> _Won;

  void ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) override;
  void ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) override;
  void ShowAsDeclaring() override;
  void ShowAsAWinner() override;
  // The currency mark on a cash row away from tournaments, then the amount (two decimals unless whole).
  void SetWonText(double amount);

protected:
  void OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) override;
  void OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) override;

private:
  double WonAmount(const SM_PLAYER_FINAL_HAND& hand) const;
};

class UiPlayerFinalHandKO_SNG : public UiPlayerFinalHandBase {
public:
  engine::Handle<VantrelGames::UiItem> _Won;

  void ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) override;
  void ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) override;
  void ShowAsDeclaring() override;
  void ShowAsAWinner() override;
  // "-<entry fee>", in the rupee text on a cash row.
  void SNG_1Deal_LooseText();

protected:
  void OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) override;
  void OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) override;
};

class UiPlayerFinalHandPool : public UiPlayerFinalHandBase {
public:
  engine::Handle<VantrelGames::UiItem> _TotalScore;

  void ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) override;
  void ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) override;
  void ShowAsDeclaring() override;
  void ShowAsAWinner() override;
  virtual void SetTotalScore(const SM_PLAYER_FINAL_HAND& hand);

protected:
  void OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) override;
  void OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) override;
};

class UiPlayerFinalHandDeals : public UiPlayerFinalHandPool {
public:
  engine::Handle<VantrelGames::UiItem> _Won;

  void ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) override;
  void ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) override;
  void ShowAsDeclaring() override;
  void ShowAsAWinner() override;
  void SetTotalScore(const SM_PLAYER_FINAL_HAND& hand) override;
  void SNG_1Deal_LooseText();

protected:
  void OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) override;
  void OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) override;

private:
  void DroppedColumn(const SM_PLAYER_FINAL_HAND& hand);
};

}  // namespace PelorinGames::Rummy
