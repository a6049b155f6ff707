/*
 * Splits the result screens into two families over one base, by what follows the result. Points
 * and knock-out derive straight from UiResultScreenBase and each keep a handle to their
 * missed-turns dialog, which they answer themselves when the next game begins. Pool and deals
 * share an intermediate class that turns the next-hand timer into a countdown and leaves the
 * next-deal wording to them. An override that extends a step calls its parent's version, so the
 * order inside each Init and OnCreate matters.
 */
#pragma once
// The five result screens, one per game variant's template (the loader picks it):
//   UiResultScreenPoints   points ("resultscreenpoints", "resultpointstour" at a tournament);
//   UiResultScreenKO_SNG   knock-out and sit-and-go deals ("resultsdealssng");
//   UiResultScreenPool     pool ("resultscreenpool"): next-deal countdown, split button, rejoin line;
//   UiResultScreenDeals    deals ("resultscreendeals"): next-deal countdown, tie-breaker dialog.
// The single-deal screens (points, knock-out) close the table's connection locally when the player
// is out for good, and offer an away player a similar table; the multi-deal ones (pool, deals,
// UiResultScreenPoolAndDealBase) count down to the next deal and offer an away player the way back.
// Main thread only.
#include <cstdint>
#include <string>

#include "framework/ioc/FrameworkSignals.h"
#include "game/screens/results/UiResultScreenBase.h"

namespace PelorinGames::Rummy {

class UiResultScreenPoints : public UiResultScreenBase {
public:
  static constexpr const char* kCongratulationsAsset = "uicongratspoints";

  // Handed to CloseConnectionLocally when the player is out, so that no countdown is started.
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};

  void OnCreate() override;
  void Init(const ResultScreenParameters& parameters, int64_t tableId) override;
  void StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton) override;
  void OnBeginNextDeal(VantrelGames::UiProgressBarBase* bar) override;
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) override;
  void OnGameEndShowMissedConsecutiveTurnsDialogueBox() override;
  std::string GetNextGameBeginMessage(int32_t remainingSeconds) override;
  UiPlayerFinalHandBase* GetUiPlayerFinalHand(const std::string& userName) override;

  UiRummyDialogBox* MissedTurnsDialog() const { return mMissedTurnsDialogBox.Get(); }

private:
  void OnTournamentPrize(const SM_TOURNAMENT_PRIZE& record);

  // Filled by LoadMissedTurnsDialog. It stays null until the dialog exists, so users must check
  // it.
  engine::Handle<UiRummyDialogBox> mMissedTurnsDialogBox;
};

// Unlike the points screen it has no tournament wording and hides the deal number.
class UiResultScreenKO_SNG : public UiResultScreenBase {
public:
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};

  void Init(const ResultScreenParameters& parameters, int64_t tableId) override;
  void StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton) override;
  void OnBeginNextDeal(VantrelGames::UiProgressBarBase* bar) override;
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) override;
  void OnDeclarationComplete(VantrelGames::UiProgressBarBase* bar) override;
  void OnGameEndShowMissedConsecutiveTurnsDialogueBox() override;
  std::string GetNextGameBeginMessage(int32_t remainingSeconds) override;
  UiPlayerFinalHandBase* GetUiPlayerFinalHand(const std::string& userName) override;

  UiRummyDialogBox* MissedTurnsDialog() const { return mMissedTurnsDialogBox.Get(); }

private:
  engine::Handle<UiRummyDialogBox> mMissedTurnsDialogBox;
};

// Abstract: a variant must supply the next-deal text, the next-game text and the row widget.
class UiResultScreenPoolAndDealBase : public UiResultScreenBase {
public:
  void OnCreate() override;
  void Init(const ResultScreenParameters& parameters, int64_t tableId) override;
  void StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton) override;
  void OnDeclarationComplete(VantrelGames::UiProgressBarBase* bar) override;
  void OnGameEndShowMissedConsecutiveTurnsDialogueBox() override;
  // Overrides must set what their texts depend on first and then call this version, because it
  // starts the countdown.
  virtual void OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record);
  // Called by the variants' GetNextGameBeginMessage once the screen is known to stand between two
  // deals.
  virtual std::string GetNextDealBeginMessage(int32_t remainingSeconds) = 0;

  bool IsThisDealEndResultScreen() const { return mIsThisDealEndResultScreen; }

protected:
  void LoadDropOnTurnMiss(int32_t maxMissedTurns, bool away);
  // Okay sends "I am back".
  void WireIAmBack(UiRummyDialogBox& box, const std::string& message);

  // Becomes true with the first next-hand timer of this table, so a screen opened in another state
  // also switches to the next-deal text.
  bool mIsThisDealEndResultScreen = false;
};

class UiResultScreenPool : public UiResultScreenPoolAndDealBase {
public:
  // Its visibility is also state: GetNextGameBeginMessage reads it to choose the split text, so
  // whoever shows or hides it may have to reset the shown second.
  engine::Handle<VantrelGames::UiItem> mSplitBtn;
  VantrelGames::IOC::InjectSignal<SigOnSplitBtnClicked> mSigOnSplitBtnClicked{this};

  void OnCreate() override;
  void OnDestroy() override;
  void OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) override;
  std::string GetNextGameBeginMessage(int32_t remainingSeconds) override;
  std::string GetNextDealBeginMessage(int32_t remainingSeconds) override;
  UiPlayerFinalHandBase* GetUiPlayerFinalHand(const std::string& userName) override;

  void OnSplitBtnClicked();
  bool IsSplitButtonShown() const { return IsShown(mSplitBtn.Get()); }

private:
  void OnSplitClicked(VantrelGames::UiItem*) { OnSplitBtnClicked(); }
  // Decides from the players' statuses and the time left whether the button stays.
  void OnSplitStatusCombined(const SM_SPLIT_STATUS_COMBINED& record);
  void OnManualSplitTimerEnded(VantrelGames::UiProgressBarBase* bar);
};

class UiResultScreenDeals : public UiResultScreenPoolAndDealBase {
public:
  void OnCreate() override;
  void OnDestroy() override;
  void Init(const ResultScreenParameters& parameters, int64_t tableId) override;
  // Closes the tie-breaker dialog before the shared close, as the dialog is a separate object that
  // would otherwise stay open.
  void Hide() override;
  void OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) override;
  std::string GetNextGameBeginMessage(int32_t remainingSeconds) override;
  std::string GetNextDealBeginMessage(int32_t remainingSeconds) override;
  UiPlayerFinalHandBase* GetUiPlayerFinalHand(const std::string& userName) override;

  UiRummyDialogBox* TieBreakerDialog() const { return mTieBreakerPopUp.Get(); }

private:
  void OnCustomServerMessage(const SM_CUSTOM_SERVER_MESSAGE& record);

  engine::Handle<UiRummyDialogBox> mTieBreakerPopUp;
  // Taken from the latest next-hand timer; it changes only the wording outside tournaments.
  bool misTieBreaker = false;
};

}  // namespace PelorinGames::Rummy
