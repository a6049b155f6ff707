/*
 * Fills one reusable rank row from a ranking entry and fetches its avatar. Init can be called
 * again and again on the same row, so it sets both the shown and the hidden state of its parts.
 * Avatar requests go out by signal, and their result returns to OnAvatarIconSet, which passes it
 * to the retry helper that may call RequestAvatar again.
 */
#include "game/screens/tournaments/UiPlayerRank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"

namespace PelorinGames::Rummy {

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
  // Page and index record where the entry lies in the cached pages; UiRankSystem reads them to
  // find the neighbouring entry.
  _Entryindex = entryIndex;
  _Page = page;
  playerRankData = entry;
  mIsLocal = isLocal;
  if (VantrelGames::UiItem* name = mPlayerName.Get())
    name->SetText(VantrelGames::PlaceholderText::EscapeRichText(entry.name.value_or("")));
  if (VantrelGames::UiItem* chips = mChipsText.Get()) chips->SetText(std::to_string(entry.chips));
  // Medal and number exclude each other: rank 2 shows the medal with sprite index 1, rank 4 shows
  // "4", and rank 0 shows "-".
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
    mAvatarRetry.Restart();
  }
  // Stored before the request, because RequestAvatar reads the id from the member, as do later
  // repeats.
  mAvatarId = avatarId;
  RequestAvatar();
}

void UiPlayerRank::RequestAvatar() {
  if (!mSigSetPlayerAvatar) return;
  mSigSetPlayerAvatar->Dispatch(mAvatarId, mAvatar, engine::Delegate<void(bool)>(this, &UiPlayerRank::OnAvatarIconSet));
}

void UiPlayerRank::OnAvatarIconSet(bool loaded) { mAvatarRetry.OnResult(loaded, mAvatarId); }

void UiPlayerRank::OnDestroy() {
  // The retry helper holds a delegate to this row, so it is stopped before the base class tears
  // the row down.
  mAvatarRetry.Stop();
  VantrelGames::UiItem::OnDestroy();
}

}  // namespace PelorinGames::Rummy
