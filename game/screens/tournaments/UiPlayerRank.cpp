#include "game/screens/tournaments/UiPlayerRank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"

namespace PelorinGames::Rummy {

using VantrelGames::ConnectivityMonitor;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

void SetTextColour(VantrelGames::UiItem* item, engine::Color colour) {
  if (item == nullptr) return;
  if (engine::Text* text = item->gameObject()->GetComponentInChildren<engine::Text>(true)) text->SetColor(colour);
}

void SetShown(engine::GameObject* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

}  // namespace

void UiPlayerRank::Init(const RANKING_ENTRY_PD& entry, int32_t page, int32_t entryIndex, bool isLocal) {
  _Entryindex = entryIndex;
  _Page = page;
  playerRankData = entry;
  mIsLocal = isLocal;
  if (VantrelGames::UiItem* name = mPlayerName.Get())
    name->SetText(VantrelGames::PlaceholderText::EscapeRichText(entry.name.value_or("")));
  if (VantrelGames::UiItem* chips = mChipsText.Get()) chips->SetText(std::to_string(entry.chips));
  const bool medal = entry.rank >= 1 && entry.rank <= 3;
  if (VantrelGames::UiItem* rank = mRankText.Get()) {
    rank->SetText(entry.rank >= 1 ? std::to_string(entry.rank) : std::string("-"));
    SetShown(rank->gameObject(), !medal);
  }
  if (engine::Image* sprite = mRankSprite.Get()) {
    SetShown(sprite->gameObject(), medal);
    if (medal && static_cast<size_t>(entry.rank - 1) < mRankSprites.size() && mRankSprites[entry.rank - 1])
      sprite->SetSprite(mRankSprites[entry.rank - 1]);
  }
  SetAvatar(entry.avatarId);
  SetShown(outline.Get(), isLocal);
  SetShown(mHighlight.Get(), isLocal);
  const engine::Color colour = isLocal ? mLocalPlayerTextColor : mOppPlayerTextColor;
  SetTextColour(mPlayerName.Get(), colour);
  SetTextColour(mChipsText.Get(), colour);
  SetTextColour(mRankText.Get(), colour);
}

void UiPlayerRank::SetAvatar(int32_t avatarId) {
  // A recycled row shows another player: the repeats start afresh for the new avatar.
  if (avatarId != mAvatarId) {
    mAvatarAttempts = 0;
    StopTask(mAvatarRetry);
  }
  mAvatarId = avatarId;
  RequestAvatar();
}

void UiPlayerRank::RequestAvatar() {
  if (!mSigSetPlayerAvatar) return;
  mSigSetPlayerAvatar->Dispatch(mAvatarId, mAvatar, engine::Delegate<void(bool)>(this, &UiPlayerRank::OnAvatarIconSet));
}

void UiPlayerRank::OnAvatarIconSet(bool loaded) {
  const std::string id = std::to_string(mAvatarId);
  if (loaded) {
    VDebug::Log("Rank row avatar " + id + " set", Mask::UI, Priority::Low);
    mAvatarAttempts = 0;
    StopWaitingForNetwork();
    return;
  }
  if (ConnectivityMonitor::pIsInternetAvailable()) {
    if (mAvatarAttempts >= kAvatarRetries) {
      VDebug::LogWarning("Rank row avatar " + id + " given up after " + std::to_string(mAvatarAttempts) + " repeats",
                         Mask::UI, Priority::Mid);
      return;
    }
    const float pause = kAvatarRetryPause * float(1 << mAvatarAttempts);
    ++mAvatarAttempts;
    StopTask(mAvatarRetry);
    mAvatarRetry = StartTask(RetryAvatarLater(pause));
    return;
  }
  if (mWaitingForNetwork) return;
  mWaitingForNetwork = true;
  ConnectivityMonitor::AddListener(ConnectivityMonitor::StatusCallback(this, &UiPlayerRank::OnNetworkStatusChanged));
}

void UiPlayerRank::OnNetworkStatusChanged(ConnectivityMonitor::Status status) {
  if (status != ConnectivityMonitor::Status::Online) return;
  StopWaitingForNetwork();
  mAvatarAttempts = 0;
  StopTask(mAvatarRetry);
  mAvatarRetry = StartTask(RetryAvatarLater(0));
}

void UiPlayerRank::StopWaitingForNetwork() {
  if (!mWaitingForNetwork) return;
  mWaitingForNetwork = false;
  ConnectivityMonitor::RemoveListener(ConnectivityMonitor::StatusCallback(this, &UiPlayerRank::OnNetworkStatusChanged));
}

engine::Task UiPlayerRank::RetryAvatarLater(float pause) {
  if (pause > 0)
    co_await engine::WaitSecondsRealtime(pause);
  else
    co_await engine::NextFrame();
  RequestAvatar();
}

void UiPlayerRank::OnDestroy() {
  StopWaitingForNetwork();
  VantrelGames::UiItem::OnDestroy();
}

}  // namespace PelorinGames::Rummy
