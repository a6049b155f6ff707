/*
 * Adds the money and total columns to the shared row, one class per kind of game. The base picks
 * the case and calls these overrides, which write their own column and leave the cards, result
 * text and winner look to the base. The deals row builds on the pool row, so a call there can pass
 * through three levels, each adding its column. Amounts come either from the hand record or from
 * the table details of the session, and a value not yet known is shown as kPending.
 */
#include "game/screens/results/UiPlayerFinalHands.h"

#include "engine/ui/Text.h"
#include "framework/core/NumericExtensions.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"

namespace PelorinGames::Rummy {

using VantrelGames::DoubleExtensions;
using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kAmountWonAnim = "AmountWon";

// Whole amounts as plain digits, others with two decimals.
std::string Amount(double value) { return DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(value); }
}  // namespace

// ---- points ----

double UiPlayerFinalHandPoints::WonAmount(const SM_PLAYER_FINAL_HAND& hand) const {
  // A tournament row shows what this round brought, other points rows the winnings field of the
  // hand.
  return IsTournament() ? hand.currentRoundWinnings : hand.winnings;
}

void UiPlayerFinalHandPoints::SetWonText(double amount) {
  // The rupee sign appears only for cash tables outside tournaments. An amount of 250 then reads
  // as the sign and "250", and 12.5 as the sign and "12.50"; a practice or tournament row shows
  // the bare number.
  const std::string prefix = mIsCashGame && !IsTournament() ? Localization::Get("rupee_symbol") : std::string();
  SetText(_Won.Get(), prefix + Amount(amount));
}

void UiPlayerFinalHandPoints::OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum) {
  const double won = WonAmount(hand);
  // For the winner, zero is taken as an amount not known yet and shown as pending. The lost and
  // dropped cases write a zero as a number.
  if (won != 0)
    SetWonText(won);
  else
    SetText(_Won.Get(), kPending);
  SetText(_Score.Get(), GetScore(hand));
  ShowPlayerCards(hand, jokerCardId);
  ShowAsAWinner();
}

void UiPlayerFinalHandPoints::OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  SetWonText(WonAmount(hand));
  ShowPlayerAsLost(hand, jokerCardId, localUserId);
}

void UiPlayerFinalHandPoints::ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  UiPlayerFinalHandBase::ShowAsDroppedOnWrongDeclare(hand, jokerCardId);
  SetWonText(WonAmount(hand));
}

void UiPlayerFinalHandPoints::ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) {
  // The base fills the result text, cards and score; the amount is added afterwards, as it is in
  // the wrong-declaration case above.
  UiPlayerFinalHandBase::ShowAsDropped(hand);
  SetWonText(WonAmount(hand));
}

void UiPlayerFinalHandPoints::ShowAsDeclaring() {
  UiPlayerFinalHandBase::ShowAsDeclaring();
  SetText(_Won.Get(), kPending);
}

void UiPlayerFinalHandPoints::ShowAsAWinner() {
  // Reached through the virtual call at the end of OnWinnerCase, so the amount is already written
  // when its colour changes and its animation starts.
  UiPlayerFinalHandBase::ShowAsAWinner();
  SetTextColor(_Won.Get(), _WinnerTextColor);
  if (VantrelGames::UiItem* won = _Won.Get()) won->PlayAnim(kAmountWonAnim);
}

// ---- knock-out and sit-and-go ----

void UiPlayerFinalHandKO_SNG::SNG_1Deal_LooseText() {
  const Networking::SocketModelBase* session = Session();
  // Without a session or its table details the fee counts as 0.
  const double fee = session != nullptr && session->_TableDetail ? session->_TableDetail->entryFee : 0;
  std::string text = "-" + Amount(fee);
  // The minus sign is part of the text before the currency format is applied. A fee of 50 gives
  // "-50" on a practice table, and on a cash table that whole text is placed into "rupees_text".
  if (mIsCashGame) text = Localization::Format("rupees_text", {text});
  SetText(_Won.Get(), text);
}

void UiPlayerFinalHandKO_SNG::OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) {
  VDebug::Log("Knock Out winner", Mask::Game);
  // The prize is held back until the declaration phase is over; a later Init in another state
  // replaces the pending text.
  if (state == GameStateEnum::DECLARATION_PHASE) {
    SetText(_Won.Get(), kPending);
  } else {
    const Networking::SocketModelBase* session = Session();
    // The prize belongs to the table, not to the hand record, so it takes a session with table
    // details; otherwise 0 is shown.
    const std::string prize = Amount(session != nullptr && session->_TableDetail ? session->_TableDetail->prize : 0);
    SetText(_Won.Get(), mIsCashGame ? Localization::Format("rupees_text", {prize}) : prize);
  }
  ShowPlayerCards(hand, jokerCardId);
  ShowAsAWinner();
}

void UiPlayerFinalHandKO_SNG::OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  VDebug::Log("Knock Out looser", Mask::Game);
  SNG_1Deal_LooseText();
  ShowPlayerAsLost(hand, jokerCardId, localUserId);
}

void UiPlayerFinalHandKO_SNG::ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  // A player who drops loses the entry fee just as one who played to the end, so this case and the
  // next write the same negative amount as OnLostCase.
  UiPlayerFinalHandBase::ShowAsDroppedOnWrongDeclare(hand, jokerCardId);
  SNG_1Deal_LooseText();
}

void UiPlayerFinalHandKO_SNG::ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) {
  UiPlayerFinalHandBase::ShowAsDropped(hand);
  SNG_1Deal_LooseText();
}

void UiPlayerFinalHandKO_SNG::ShowAsDeclaring() {
  UiPlayerFinalHandBase::ShowAsDeclaring();
  SetText(_Won.Get(), kPending);
}

void UiPlayerFinalHandKO_SNG::ShowAsAWinner() {
  UiPlayerFinalHandBase::ShowAsAWinner();
  // The amount turns white, while the name and the score take _WinnerTextColor from the base.
  SetTextColor(_Won.Get(), kWhite);
  if (VantrelGames::UiItem* won = _Won.Get()) won->PlayAnim(kAmountWonAnim);
}

// ---- pool ----

void UiPlayerFinalHandPool::SetTotalScore(const SM_PLAYER_FINAL_HAND& hand) {
  // The running total, next to the round score that GetScore returns for a pool table: a round of
  // 30 in a total of 110 shows 30 in one column and 110 in the other.
  SetText(_TotalScore.Get(), std::to_string(hand.score));
}

void UiPlayerFinalHandPool::OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum) {
  SetTotalScore(hand);
  SetText(_Score.Get(), GetScore(hand));
  ShowPlayerCards(hand, jokerCardId);
  ShowAsAWinner();
}

void UiPlayerFinalHandPool::OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  SetTotalScore(hand);
  // Writes the round score, cards and best-declaration button, so only the total has to be set
  // here.
  ShowPlayerAsLost(hand, jokerCardId, localUserId);
}

void UiPlayerFinalHandPool::ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  UiPlayerFinalHandBase::ShowAsDroppedOnWrongDeclare(hand, jokerCardId);
  SetTotalScore(hand);
}

void UiPlayerFinalHandPool::ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) {
  UiPlayerFinalHandBase::ShowAsDropped(hand);
  SetTotalScore(hand);
}

void UiPlayerFinalHandPool::ShowAsDeclaring() {
  UiPlayerFinalHandBase::ShowAsDeclaring();
  // The base has already marked the round score as pending; the total waits with it.
  SetText(_TotalScore.Get(), kPending);
}

void UiPlayerFinalHandPool::ShowAsAWinner() {
  UiPlayerFinalHandBase::ShowAsAWinner();
  SetTextColor(_TotalScore.Get(), kWhite);
}

// ---- deals ----

void UiPlayerFinalHandDeals::SetTotalScore(const SM_PLAYER_FINAL_HAND& hand) {
  SetText(_TotalScore.Get(), Amount(hand.winnings));
}

void UiPlayerFinalHandDeals::SNG_1Deal_LooseText() {
  const Networking::SocketModelBase* session = Session();
  // Same rule as in the knock-out row: a missing session or missing details give a fee of 0, and
  // the minus goes inside the currency text.
  const double fee = session != nullptr && session->_TableDetail ? session->_TableDetail->entryFee : 0;
  std::string text = "-" + Amount(fee);
  if (mIsCashGame) text = Localization::Format("rupees_text", {text});
  SetText(_Won.Get(), text);
}

void UiPlayerFinalHandDeals::OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state) {
  // Has to run first, because it writes the total column, which the lines below then replace with
  // winnings.
  UiPlayerFinalHandPool::OnWinnerCase(hand, jokerCardId, state);
  // A round amount of zero marks both columns as pending, even if the hand carries a total. With 0
  // and 300 both show "..."; with 120 and 300 they show "120" and "300".
  if (hand.currentRoundWinnings == 0) {
    SetText(_Won.Get(), kPending);
    SetText(_TotalScore.Get(), kPending);
    return;
  }
  SetText(_Won.Get(), Amount(hand.currentRoundWinnings));
  SetText(_TotalScore.Get(), Amount(hand.winnings));
}

void UiPlayerFinalHandDeals::OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  // Zero is a valid result for a loser and is shown as a number, not as pending.
  SetText(_Won.Get(), Amount(hand.currentRoundWinnings));
  SetText(_TotalScore.Get(), Amount(hand.winnings));
  // Goes straight to the shared lost look instead of through the pool row, since both columns are
  // already filled above.
  ShowPlayerAsLost(hand, jokerCardId, localUserId);
}

void UiPlayerFinalHandDeals::DroppedColumn(const SM_PLAYER_FINAL_HAND& hand) {
  // In these two variants a drop shows the lost entry fee; in others the column shows the round's
  // winnings. mGameVariant is set by the short Init, which runs before the case is chosen.
  if (mGameVariant == GameVariant::Deal_SnG || mGameVariant == GameVariant::KNOCK_OUT)
    SNG_1Deal_LooseText();
  else
    SetText(_Won.Get(), Amount(hand.currentRoundWinnings));
}

void UiPlayerFinalHandDeals::ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  UiPlayerFinalHandPool::ShowAsDroppedOnWrongDeclare(hand, jokerCardId);
  DroppedColumn(hand);
}

void UiPlayerFinalHandDeals::ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) {
  UiPlayerFinalHandPool::ShowAsDropped(hand);
  DroppedColumn(hand);
}

void UiPlayerFinalHandDeals::ShowAsDeclaring() {
  UiPlayerFinalHandPool::ShowAsDeclaring();
  SetText(_Won.Get(), kPending);
}

void UiPlayerFinalHandDeals::ShowAsAWinner() {
  // The pool's OnWinnerCase lands here through the virtual call: the base look first, then the
  // white total, then the white and animated amount. The amount itself is written only after that,
  // when control returns to this class's OnWinnerCase.
  UiPlayerFinalHandPool::ShowAsAWinner();
  SetTextColor(_Won.Get(), kWhite);
  if (VantrelGames::UiItem* won = _Won.Get()) won->PlayAnim(kAmountWonAnim);
}

}  // namespace PelorinGames::Rummy
