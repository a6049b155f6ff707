/*
 * Fills one row with a player's name, amount and answer, and keeps the answer's mark in step. Fill
 * switches the row on and passes the raw status to ShowMark; ResetRow switches the row off again.
 */
#include "game/table/overlays/UiSplitScreenUserDetails.h"

#include "engine/core/GameObject.h"
#include "framework/core/NumberFormat.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"

namespace PelorinGames::Rummy {

namespace {
void SetOn(const engine::Handle<engine::GameObject>& node, bool on) {
  if (engine::GameObject* object = node.Get()) object->SetActive(on);
}
}  // namespace

void UiSplitScreenUserDetails::Fill(const PLAYER_SPLIT_STATUS_PD& entry) {
  gameObject()->SetActive(true);
  mUserID = entry.userId;
  if (mUserName) mUserName->SetText(VantrelGames::PlaceholderText::EscapeRichText(entry.name.value_or("")));
  if (mPrizeDetails)
    mPrizeDetails->SetText(VantrelGames::Locale::Localization::Get("rupee_symbol") +
                           VantrelGames::NumberFormat::ToText(entry.amount));
  mSplitStatus = entry.splitStatus;
  ShowMark(entry.splitStatus);
}

void UiSplitScreenUserDetails::ShowMark(int32_t status) {
  // Without this check a status such as -1 would fail all three tests below and leave the row with
  // no mark.
  if (status < 0 || status > 2) return;
  SetOn(TxtWaiting, status == 0);
  SetOn(ImgDeclined, status == 1);
  SetOn(ImgAccepted, status == 2);
}

void UiSplitScreenUserDetails::ResetRow() {
  // User ID, texts and marks stay as last filled.
  mSplitStatus = -1;
  gameObject()->SetActive(false);
}

}  // namespace PelorinGames::Rummy
