/*
 * Shows the offer to split the pool: a panel with one row per player, an accept button and a
 * countdown. OnSplitStatusCombined does the main work, filling the rows and deciding from the
 * entries whether the panel opens, whether the local player may accept, and whether a proposal
 * already stands; OnAcceptClicked later picks its request by that last answer. The countdown lives
 * in the progress bar, which OnUpdate reads to write the label. Init has to bind the table first,
 * since the signal handlers ignore records for other tables.
 */
#include "game/table/overlays/UiSplitScreen.h"

#include <cmath>
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

namespace Net = Networking;
using VantrelGames::CGClickEvent;

namespace {
constexpr const char* kSplitReply = "p257";
constexpr const char* kClosePanelCall = "ClosePanel";
constexpr double kNextHandCloseDelay = 1.0;

void SetOn(const engine::Handle<engine::GameObject>& node, bool on) {
  if (engine::GameObject* object = node.Get()) object->SetActive(on);
}
}  // namespace

void UiSplitScreen::OnCreate() {
  UiBase::OnCreate();
  mLocallisedTimer = VantrelGames::Locale::Localization::Get("pool_split_msg_TimeRemaining");
  // The label's parent holds the whole timer group. OnUpdate turns it off once the time is up, and
  // Init or a new split status turns it on again.
  if (mTimeRemaining) timerParent = mTimeRemaining->gameObject()->GetParent();
  // Registered by name for the delayed close that OnNextHandTimerBegin asks for.
  RegisterOperation(kClosePanelCall, [this] { SetPanel(false); });
  if (mSigSplitStatusCombined)
    mSigSplitStatusCombined->AddListener(Net::SigSplitStatusCombined::Listener(this, &UiSplitScreen::OnSplitStatusCombined));
  if (mSigStartManualSplitTimer)
    mSigStartManualSplitTimer->AddListener(
        Net::SigStartManualSplitTimer::Listener(this, &UiSplitScreen::OnStartManualSplitTimer));
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiSplitScreen::OnHideSignalRecieved));
  if (mSigNextHandTimerBegin)
    mSigNextHandTimerBegin->AddListener(Net::SigNextHandTimerBegin::Listener(this, &UiSplitScreen::OnNextHandTimerBegin));
  if (mSigOnSplitBtnClicked)
    mSigOnSplitBtnClicked->AddListener(SigOnSplitBtnClicked::Listener(this, &UiSplitScreen::OnSplitBtnClicked));
  if (mSigShowPlayAgain)
    mSigShowPlayAgain->AddListener(Net::SigShowPlayAgain::Listener(this, &UiSplitScreen::OnPlayAgainPopup));
  if (mAcceptBtn) mAcceptBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiSplitScreen::OnAcceptClick));
  if (mCloseBtn) mCloseBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiSplitScreen::OnCloseClick));
}

void UiSplitScreen::OnDestroy() {
  if (mSigSplitStatusCombined)
    mSigSplitStatusCombined->RemoveListener(
        Net::SigSplitStatusCombined::Listener(this, &UiSplitScreen::OnSplitStatusCombined));
  if (mSigStartManualSplitTimer)
    mSigStartManualSplitTimer->RemoveListener(
        Net::SigStartManualSplitTimer::Listener(this, &UiSplitScreen::OnStartManualSplitTimer));
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiSplitScreen::OnHideSignalRecieved));
  if (mSigNextHandTimerBegin)
    mSigNextHandTimerBegin->RemoveListener(
        Net::SigNextHandTimerBegin::Listener(this, &UiSplitScreen::OnNextHandTimerBegin));
  if (mSigOnSplitBtnClicked)
    mSigOnSplitBtnClicked->RemoveListener(SigOnSplitBtnClicked::Listener(this, &UiSplitScreen::OnSplitBtnClicked));
  if (mSigShowPlayAgain)
    mSigShowPlayAgain->RemoveListener(Net::SigShowPlayAgain::Listener(this, &UiSplitScreen::OnPlayAgainPopup));
  if (mAcceptBtn) mAcceptBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiSplitScreen::OnAcceptClick));
  if (mCloseBtn) mCloseBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiSplitScreen::OnCloseClick));
  UiBase::OnDestroy();
}

// Opens or closes the panel alone. This component's own object stays active, so a closed offer
// still takes signals and updates.
void UiSplitScreen::SetPanel(bool open) {
  if (engine::RectTransform* panel = _Panel.Get()) panel->gameObject()->SetActive(open);
}

bool UiSplitScreen::IsPanelOpen() const {
  const engine::RectTransform* panel = _Panel.Get();
  return panel != nullptr && panel->gameObject()->activeSelf();
}

void UiSplitScreen::SetAccept(bool on) {
  SetOn(mAcceptBottomObj, on);
  SetOn(mAcceptBottonBG, on);
}

int64_t UiSplitScreen::LocalPlayerId() const {
  return mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
}

void UiSplitScreen::Init(int64_t tableId) {
  mTableID = tableId;
  const Net::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(true);
    // A table without a session, or one that is not the active table, keeps its canvas off.
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  }
  // Full size at the table's centre: the panel alone opens and closes the offer.
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
  }
  SetPanel(false);
  mSplitStatus = none;
  mTimerStarted = false;
  mProposalStands = false;
  // Reset rows stay in the list, where RowFor can take them again for the next offer instead of
  // making copies.
  for (const auto& row : mUiSplitScreenUserDetails)
    if (UiSplitScreenUserDetails* each = row.Get()) each->ResetRow();
  mShowedPlayAgainPopup = false;
  // Starts as if the split button had been tapped, so the first status record opens the panel even
  // when nobody has accepted yet.
  mOnSplitBtnClicked = true;
  SetOn(timerParent, true);
  mShownSecond = -1;
}

// Finds the player's row, or else a free one, or else makes a copy of the template. The search for
// the id runs through the whole list first, so that a free row standing earlier is not taken for a
// player who already has one. Gives null when the list is full or no copy can be made.
UiSplitScreenUserDetails* UiSplitScreen::RowFor(int64_t userId) {
  for (const auto& row : mUiSplitScreenUserDetails)
    if (UiSplitScreenUserDetails* each = row.Get(); each && each->mUserID == userId) return each;
  // A row left from an earlier offer (reset, off) is taken before a new one is made.
  for (const auto& row : mUiSplitScreenUserDetails)
    if (UiSplitScreenUserDetails* each = row.Get(); each && each->mSplitStatus == none && !each->gameObject()->activeSelf())
      return each;
  UiSplitScreenUserDetails* pattern = mUiSplitScreenUserDetailsTemplate.Get();
  if (pattern == nullptr || mUiSplitScreenUserDetails.size() >= kMaxRows) return nullptr;
  engine::GameObject* copy = engine::CopyObject(*pattern->gameObject(), pattern->gameObject()->GetParent());
  UiSplitScreenUserDetails* row = copy != nullptr ? copy->GetComponent<UiSplitScreenUserDetails>() : nullptr;
  if (row == nullptr) return nullptr;
  copy->SetActive(true);
  // Kept in the list, so later records find this row by its player and the limit above counts it.
  mUiSplitScreenUserDetails.emplace_back(row);
  return row;
}

void UiSplitScreen::ModifyDuration(float seconds) {
  // Forgets the second on show, so the label is written anew even when the new countdown starts on
  // the same number.
  mShownSecond = -1;
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) {
    bar->gameObject()->SetActive(true);
    // Runs from full to empty over the given seconds; OnUpdate takes the remaining time from the
    // bar, so no second clock is kept.
    bar->SetProgress(1.0f, 0.0f, seconds);
  }
}

void UiSplitScreen::OnSplitStatusCombined(const SM_SPLIT_STATUS_COMBINED& record) {
  if (record.tableID != mTableID) return;
  // Off until an entry proves otherwise: a local player who is not in the list gets no accept
  // button.
  SetAccept(false);
  SetOn(timerParent, true);
  // Milliseconds become whole seconds by integer division, so 12900 gives 12; zero or a negative
  // time gives an empty countdown.
  ModifyDuration(float(record.timeLeft > 0 ? record.timeLeft / 1000 : 0));
  const int64_t local = LocalPlayerId();
  // Worked out afresh from each record and cleared before the early return, so a record without
  // details leaves no old proposal standing.
  mProposalStands = false;
  if (!record.splitStatusDetails) return;
  const auto& entries = *record.splitStatusDetails;
  if (entries.size() > kMaxRows)
    VantrelGames::VDebug::LogError("Table " + std::to_string(mTableID) + ": a split of " +
                                         std::to_string(entries.size()) + " players, the first " +
                                         std::to_string(kMaxRows) + " shown",
                                     VantrelGames::Mask::Game);
  for (size_t i = 0; i < entries.size() && i < kMaxRows; ++i) {
    const PLAYER_SPLIT_STATUS_PD& entry = entries[i];
    if (UiSplitScreenUserDetails* row = RowFor(entry.userId)) row->Fill(entry);
    mSplitStatus = entry.splitStatus;
    // An acceptance opens the panel each time, even after the player closed it, while other
    // statuses open it just once after a tap of the split button. With the flag up and the entries
    // waiting, then accepted, the first opens the panel and lowers the flag, and the second opens
    // it by its status.
    if (entry.splitStatus == accepted || mOnSplitBtnClicked) {
      if (!mShowedPlayAgainPopup) SetPanel(true);
      mOnSplitBtnClicked = false;
    }
    if (entry.userId == local) {
      if (entry.splitStatus == declined || entry.splitStatus == accepted) SetAccept(false);
      else if (entry.splitStatus == waiting && record.timeLeft >= 1) SetAccept(true);
    } else if (entry.splitStatus == accepted) {
      // The local player's own acceptance doesn't count here, since there is then nobody else's
      // proposal to answer.
      mProposalStands = true;
    }
  }
}

void UiSplitScreen::OnAcceptClicked() {
  const int64_t local = LocalPlayerId();
  // Someone else has already accepted, so this tap answers that proposal; otherwise it asks the
  // server for a new split. Both wait for the same reply.
  if (mProposalStands) {
    auto answer = std::make_shared<CM_PLAYER_RESPONSE_SPLIT_POOL>();
    answer->playerId = local;
    answer->status = accepted;
    if (mSigClientRequest) mSigClientRequest->Dispatch(kSplitReply, answer, mTableID);
    return;
  }
  auto request = std::make_shared<CM_REQUEST_POOL_SPLIT>();
  request->userId = local;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kSplitReply, request, mTableID);
}

void UiSplitScreen::OnCloseBtnClicked() { SetPanel(false); }

void UiSplitScreen::OnStartManualSplitTimer(const SM_START_MANUAL_SPLIT_TIMERS& record) {
  if (record.tableID != mTableID) return;
  // Stays up until the hide signal or the next Init, and makes OnNextHandTimerBegin show the
  // result before it closes the panel.
  mTimerStarted = true;
  ModifyDuration(float(record.time > 0 ? record.time / 1000 : 0));
}

void UiSplitScreen::OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) {
  if (record.tableID != mTableID) return;
  SetAccept(false);
  for (const auto& row : mUiSplitScreenUserDetails) {
    UiSplitScreenUserDetails* each = row.Get();
    // The time to answer is over, so a player still waiting is marked as declined; accepted rows
    // keep their mark.
    if (each != nullptr && (each->mSplitStatus == waiting || each->mSplitStatus == declined)) each->ShowMark(declined);
  }
  if (mTimerStarted) {
    SetPanel(true);
    // Restarts the wait, so that a close left from an earlier call can't cut this second short.
    CancelInvoke(kClosePanelCall);
    Invoke(kClosePanelCall, kNextHandCloseDelay);
  } else {
    SetPanel(false);
  }
}

void UiSplitScreen::OnHideSignalRecieved(int64_t tableId) {
  if (tableId != mTableID) return;
  mTimerStarted = false;
  // Without this, a close still pending would shut a panel that a later status had opened in the
  // meantime.
  CancelInvoke(kClosePanelCall);
  SetPanel(false);
}

void UiSplitScreen::OnSplitBtnClicked(int64_t tableId) {
  // Opens nothing by itself: the panel comes with the next status record, once there are entries
  // to show.
  if (tableId == mTableID) mOnSplitBtnClicked = true;
}

void UiSplitScreen::OnPlayAgainPopup(const SM_SHOW_PLAY_AGAIN& record) {
  // From here until the next Init, a split status no longer opens the panel, though it still fills
  // the rows.
  if (record.tableID == mTableID) mShowedPlayAgainPopup = true;
}

void UiSplitScreen::OnUpdate() {
  UiBase::OnUpdate();
  const VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  // A missing or disabled bar counts as no time left, which hides the timer group below.
  const float remaining = bar != nullptr && bar->enabled() ? bar->GetRemainingSecondsNow() : 0.0f;
  // Cut down, not rounded: 3.9 s shows 3, and from 0.9 s the value is 0 and the group goes off
  // before the bar is quite empty.
  const int32_t seconds = int32_t(std::trunc(remaining));
  if (seconds > 0) {
    // This runs every frame, but the text is formatted and set just when the whole second changes.
    if (seconds == mShownSecond) return;
    mShownSecond = seconds;
    if (mTimeRemaining)
      mTimeRemaining->SetText(VantrelGames::PlaceholderText::Format(mLocallisedTimer, {std::to_string(seconds)}));
    return;
  }
  mShownSecond = -1;
  if (engine::GameObject* group = timerParent.Get(); group && group->activeSelf()) group->SetActive(false);
}

}  // namespace PelorinGames::Rummy
