// The table's side of the first-time tutorial: which step follows a completed or skipped one. The
// tour itself plays the steps; the table only names them (SigPlayStep) and hears back here.
#include "game/table/screen/UiTable.h"

#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"

namespace PelorinGames::Rummy {

namespace {

bool Shown(const VantrelGames::UiItem* item) { return item != nullptr && item->gameObject()->activeInHierarchy(); }

}  // namespace

bool UiTable::IsDropControlShown() const { return Shown(mDropBtn.Get()) || Shown(mToggleAutoDropBtn.Get()); }

void UiTable::SetDropControlsReacting(bool reacting) {
  if (VantrelGames::UiItem* drop = mDropBtn.Get()) drop->SetInteractive(reacting);
  if (VantrelGames::UiToggleItem* toggle = mToggleAutoDropBtn.Get()) toggle->SetInteractive(reacting);
}

void UiTable::OnFTUEStepComplete(FTUEStep step) {
  lastCompletedFTUESTEP = step;
  // While the drop step points at them the drop controls stay still; any later step frees them.
  if (step != FTUEStep::Sort) SetDropControlsReacting(true);
  const auto play = [this](FTUEStep next) {
    if (mSigPlayStep) mSigPlayStep->Dispatch(next, Node());
  };
  switch (step) {
    case FTUEStep::Avatar:
      if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TutorialPlayed, mTableId, std::nullopt);
      break;
    case FTUEStep::Sort:
      SetDropControlsReacting(false);
      if (IsDropControlShown()) play(FTUEStep::Drop);
      break;
    case FTUEStep::Drop:
      if (IsLocalTurn()) play(FTUEStep::PickCard);
      break;
    case FTUEStep::DragCard:
      play(FTUEStep::GameInfo);
      break;
    case FTUEStep::GameInfo:
      play(FTUEStep::Balance);
      break;
    case FTUEStep::DeclareYou:
    case FTUEStep::DeclareOpp:
      if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TutorialEnded, mTableId, std::nullopt);
      play(FTUEStep::End);
      break;
    default:
      break;
  }
}

void UiTable::OnFTUEStepSkipped(FTUEStep step) {
  if (step == FTUEStep::Sort && IsDropControlShown() && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::Drop, Node());
}

}  // namespace PelorinGames::Rummy
