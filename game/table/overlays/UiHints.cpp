/*
 * Shows a table's gameplay hints one after another, each for the run of a progress bar. Init
 * stores the list and applies the current state; later state changes arrive by signal, and
 * ApplyState either hides the strip or moves on to the next hint. When the bar empties, OnBarEmpty
 * shows the following one, so the rotation drives itself while the strip is active. The index of
 * the last hint is kept in the preferences and outlives the screen.
 */
#include "game/table/overlays/UiHints.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "game/core/AnalyticEvent.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;

void UiHints::OnCreate() {
  UiBase::OnCreate();
  canvas = GetComponent<engine::Canvas>();
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiHints::OnBarEmpty);
  if (mSigChangeGameState)
    mSigChangeGameState->AddListener(SigChangeGameState::Listener(this, &UiHints::OnGameStateChange));
}

void UiHints::OnDestroy() {
  // The listener is built again from the same object and method as in OnCreate, which is how the
  // signal is given the entry to remove.
  if (mSigChangeGameState)
    mSigChangeGameState->RemoveListener(SigChangeGameState::Listener(this, &UiHints::OnGameStateChange));
  UiBase::OnDestroy();
}

// Currency 0, variant 2 and 6 seats give "RUPEES_2_6". Clamping keeps odd values within a small
// set of keys: without table detail the three zeros give "RUPEES_0_2".
std::string UiHints::CacheKey(int32_t currencyType, int32_t gameVariant, int32_t numSeats) {
  return std::string(currencyType == 0 ? "RUPEES" : "COINS") + "_" + std::to_string(std::clamp(gameVariant, 0, 4)) +
         "_" + std::to_string(std::clamp(numSeats, 2, 6));
}

bool UiHints::IsVisibleState(GameStateEnum state) {
  switch (state) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::DEAL_STARTED:
    case GameStateEnum::DEAL_END_RESULT_SCREEN:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::GAME_OVER:
      return true;
    default:
      return false;
  }
}

void UiHints::Init(const SM_GAME_PLAY_HINTS& record) {
  mTableID = record.tableID;
  mhintList.clear();
  if (record.hintList) {
    const size_t count = std::min(record.hintList->size(), kMaxHints);
    if (record.hintList->size() > kMaxHints)
      VDebug::LogError("Table " + std::to_string(mTableID) + ": " + std::to_string(record.hintList->size()) +
                             " hints, the first " + std::to_string(kMaxHints) + " kept",
                         VantrelGames::Mask::Game);
    mhintList.reserve(count);
    // Escaped so that markup characters in the server's text appear as text.
    for (size_t i = 0; i < count; ++i) mhintList.push_back(VantrelGames::PlaceholderText::EscapeRichText((*record.hintList)[i]));
  }
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
  // The signal reports changes only, so the state the table is already in has to be applied here.
  ApplyState(session != nullptr ? session->_GameStateEnum : GameStateEnum::NONE);
}

void UiHints::OnGameStateChange(int64_t tableId, GameStateEnum state) {
  if (tableId != mTableID) return;
  ApplyState(state);
}

void UiHints::ApplyState(GameStateEnum state) {
  if (!IsVisibleState(state) || mhintList.empty()) {
    Hide();
    return;
  }
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
  if (engine::Canvas* own = canvas.Get()) own->SetEnabled(session != nullptr && session->_isActiveTable);
  Show();
  const SM_UPDATE_TABLE* detail = session != nullptr && session->_TableDetail ? &*session->_TableDetail : nullptr;
  // Tables with the same currency, variant and seats share one key and so continue each other's
  // rotation.
  gameHintsCacheKey = CacheKey(detail ? detail->currencyType : 0, detail ? detail->gameVariant : 0,
                               detail ? detail->numSeats : 0);
  const int32_t next = engine::Prefs::GetInt(gameHintsCacheKey, 0) + 1;
  // With 5 hints a stored 3 leads to 4, and a stored 4 wraps to 0. An index saved for a longer
  // list, or a negative one, also restarts at 0.
  ShowHint(next < 0 || size_t(next) >= mhintList.size() ? 0 : size_t(next));
}

void UiHints::ShowHint(size_t index) {
  if (index >= mhintList.size()) return;
  // Saved before the hint is shown, since both callers work out the next index from this value.
  engine::Prefs::SetInt(gameHintsCacheKey, int32_t(index));
  if (mText) mText->SetText(mhintList[index]);
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) {
    bar->gameObject()->SetActive(true);
    bar->SetProgress(1.0f, 0.0f, mDuration);
  }
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::Game_table_hint_seen, mTableID, mhintList[index]);
}

void UiHints::OnBarEmpty(VantrelGames::UiProgressBarBase*) {
  // A hidden strip stops the rotation here; the next visible state starts it again through
  // ApplyState.
  if (mhintList.empty() || !gameObject()->activeInHierarchy()) return;
  const int32_t next = engine::Prefs::GetInt(gameHintsCacheKey, 0) + 1;
  ShowHint(next < 0 || size_t(next) >= mhintList.size() ? 0 : size_t(next));
}

}  // namespace PelorinGames::Rummy
