/*
 * Runs a timed panel: Init places it, shows it and starts the bar, and the bar's empty callback,
 * set in OnCreate, hides it.
 */
#include "game/popups/UiSecurityFeature.h"

#include "engine/core/GameObject.h"
#include "game/popups/TableScreenPlacement.h"

namespace PelorinGames::Rummy {

void UiSecurityFeature::OnCreate() {
  AutoDropCheckingPopUp::OnCreate();
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiSecurityFeature::OnBarEmpty);
}

bool UiSecurityFeature::IsOpen() const { return gameObject()->activeInHierarchy() && enabled(); }

void UiSecurityFeature::Init(int64_t tableId) {
  mTableId = tableId;
  TableScreenPlacement::PlaceOverTable(gameObject(), TableScreenPlacement::SessionOf(mSocketDataModel.Get(), tableId));
  if (!IsOpen()) Show();
  StartTimer();
}

void UiSecurityFeature::StartTimer() {
  VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  // Without a bar no countdown runs, so this class does not hide the panel by itself.
  if (bar == nullptr) return;
  bar->gameObject()->SetActive(true);
  bar->SetProgress(1.0f, 0.0f, duration);
}

void UiSecurityFeature::OnBarEmpty(VantrelGames::UiProgressBarBase*) {
  // The bar may empty after the panel was closed another way.
  if (IsOpen()) Hide();
}

}  // namespace PelorinGames::Rummy
