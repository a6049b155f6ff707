/*
 * Shows a short message on one table and takes it down when its bar runs out. ShowUI clears what
 * is showing, switches the container on, places the card, sets the text and starts the bar; the
 * bar's OnEmpty leads back to Reset, as does a hide-all for the same table. The table ID set by
 * Init decides which signals count.
 */
#include "game/table/overlays/UiSquareCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/RectTransformExtensions.h"

namespace PelorinGames::Rummy {

using VantrelGames::AnchorPresets;
using VantrelGames::RectTransformExtensions;

void UiSquareCard::OnCreate() {
  UiItem::OnCreate();
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiSquareCard::OnBarEmpty);
}

void UiSquareCard::OnEnable() {
  UiItem::OnEnable();
  Reset();
  // Keeps a repeated enable from adding the two listeners twice; the reset above still runs.
  if (mListening) return;
  mListening = true;
  if (mSigShowSquareCardMsg) mSigShowSquareCardMsg->AddListener(SigShowSquareCardMsg::Listener(this, &UiSquareCard::ShowUI));
  if (mSigHideAllNotificationOfTable)
    mSigHideAllNotificationOfTable->AddListener(
        SigHideAllNotificationOfTable::Listener(this, &UiSquareCard::OnSigHideAllNotificationofTable));
}

void UiSquareCard::OnDisable() {
  if (mListening) {
    mListening = false;
    if (mSigShowSquareCardMsg)
      mSigShowSquareCardMsg->RemoveListener(SigShowSquareCardMsg::Listener(this, &UiSquareCard::ShowUI));
    if (mSigHideAllNotificationOfTable)
      mSigHideAllNotificationOfTable->RemoveListener(
          SigHideAllNotificationOfTable::Listener(this, &UiSquareCard::OnSigHideAllNotificationofTable));
  }
  UiItem::OnDisable();
}

void UiSquareCard::Reset() {
  // Bar before container: if the bar sits under the container, hiding that first would make
  // activeInHierarchy false and leave the bar enabled.
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get(); bar && bar->gameObject()->activeInHierarchy() && bar->enabled())
    bar->SetEnabled(false);
  if (VantrelGames::UiItem* container = mContainer.Get(); container && container->gameObject()->activeSelf())
    container->gameObject()->SetActive(false);
}

void UiSquareCard::ShowUI(const std::string& key, engine::Vector2 position, int64_t tableId) {
  if (tableId != mTableID) return;
  // Stops a note still running, so the new one gets the full hold time: a message arriving 2 s
  // into a 3 s note shows for 3 s more.
  Reset();
  VantrelGames::UiItem* container = mContainer.Get();
  if (container != nullptr) container->gameObject()->SetActive(true);
  // Truncation is toward zero, so 12.7 gives 12 and -12.7 gives -12.
  RectTransformExtensions::SetAnchor(GetComponent<engine::RectTransform>(), AnchorPresets::TopCenter,
                                     int(std::trunc(position.x)), int(std::trunc(position.y)));
  if (container != nullptr) container->SetText(VantrelGames::Locale::Localization::Get(key));
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) {
    bar->SetEnabled(true);
    bar->SetProgress(1.0f, 0.0f, mHoldTime);
  }
}

void UiSquareCard::OnSigHideAllNotificationofTable(int64_t tableId) {
  if (tableId == mTableID) Reset();
}

}  // namespace PelorinGames::Rummy
