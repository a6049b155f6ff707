/*
 * Turns one group record into a row: the caption and mark are set first, then one widget is added
 * per card id. LookOf maps the kind's text to a caption key and a tick or cross, and SetGroupInfo
 * adds the points and decides what stays visible. One-card rows skip the kind altogether.
 */
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/table/cardviews/UiCardGroupNonInteractive.h"
#include "game/table/cardviews/UiCardNonInteractive.h"

namespace PelorinGames::Rummy {

namespace {

// What a server group kind shows.
struct KindLook {
  const char* captionKey;  // null: no caption text of its own
  bool tick;
};

// Matches the exact text, case included. JOKERS gets a tick without a caption, while an absent or
// unknown kind falls through to a cross without one.
KindLook LookOf(const std::optional<std::string>& groupType) {
  if (!groupType) return {nullptr, false};
  const std::string& kind = *groupType;
  if (kind == "PURE_SEQ") return {"group_type_pure_sequence", true};
  if (kind == "IMPURE_SEQ") return {"group_type_impure_sequence", true};
  if (kind == "PURE_SET" || kind == "IMPURE_SET") return {"group_type_set", true};
  if (kind == "JOKERS") return {nullptr, true};
  if (kind == "INVALID") return {"group_type_invalid", false};
  return {nullptr, false};
}

}  // namespace

void UiCardGroupNonInteractiveWithGroupInfo::InstantiateCards(const std::vector<int32_t>& cardIds,
                                                              const std::optional<std::string>& groupType, int32_t score,
                                                              int32_t jokerCardId, int64_t tableId, bool canShowScore) {
  // Must be set before the caption calls below, as both read it.
  mCanShowScore = canShowScore;
  if (cardIds.size() == 1)
    SetGroupScoreOnly(score);
  else
    SetGroupInfo(groupType, score);
  size_t shown = 0;
  for (const int32_t id : cardIds) {
    // Compares before counting up, so 14 cards pass without a log and the fifteenth logs once and
    // ends the loop.
    if (shown++ == UiCardGroupNonInteractive::kMaxRowCards) {
      engine::Log::Error(fmt::format("Table {0}: a group of {1} cards; only the first {2} are shown", tableId,
                                     cardIds.size(), UiCardGroupNonInteractive::kMaxRowCards));
      break;
    }
    if (auto* card = AddWidget<UiCardNonInteractive>(std::to_string(id))) card->SetUpCard(id, jokerCardId, tableId);
  }
}

void UiCardGroupNonInteractiveWithGroupInfo::SetGroupScoreOnly(int32_t score) {
  if (!mCanShowScore) return;
  if (VantrelGames::UiItem* caption = mGroupName.Get())
    caption->SetText(fmt::format("{0} {1}", score, score == 0 || score == 1 ? "Pt" : "Pts."));
}

void UiCardGroupNonInteractiveWithGroupInfo::SetGroupInfo(const std::optional<std::string>& groupType, int32_t score) {
  const KindLook look = LookOf(groupType);
  const bool isSet = groupType && (*groupType == "PURE_SET" || *groupType == "IMPURE_SET");
  const bool scoredSet = isSet && score > 0;
  const bool invalid = groupType && *groupType == "INVALID";
  VantrelGames::UiItem* caption = mGroupName.Get();
  if (caption != nullptr) {
    // Sets or clears the text first, because the points are appended to whatever the caption
    // holds; a kind without a caption and 10 points reads " (10)".
    if (look.captionKey != nullptr)
      caption->SetLocaleText(look.captionKey);
    else
      caption->SetText(std::string());
    if (mCanShowScore && score > 0) caption->SetText(caption->GetText() + fmt::format(" ({0})", score));
    // An invalid group keeps its caption even where scores are hidden, so the player still sees
    // what is wrong with it.
    caption->gameObject()->SetActive(mCanShowScore || invalid);
  }
  if (VantrelGames::UiItem* image = mGroupTypeImage.Get()) {
    // Without the template's pictures the marks show as text.
    if (const auto& sprite = look.tick ? mTickSprite : mCrossSprite)
      image->SetSprite(sprite, false);
    else
      image->SetText(std::string(look.tick ? "\u2714" : "\u2716"));
    // A set with points loses its mark: PURE_SET with 20 points shows no tick, with 0 points it
    // does.
    image->gameObject()->SetActive(!scoredSet);
  }
}

}  // namespace PelorinGames::Rummy
