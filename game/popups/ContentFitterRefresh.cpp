/*
 * Defers a layout pass to the end of the frame, when the frame's text changes are in, or runs it
 * at once through the static Refresh.
 */
#include "game/popups/ContentFitterRefresh.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace PelorinGames::Rummy {

void ContentFitterRefresh::RefreshContentFitters() { StartTask(RefreshAtEndOfFrame()); }

engine::Task ContentFitterRefresh::RefreshAtEndOfFrame() {
  co_await engine::EndOfFrame();
  Refresh(gameObject());
}

void ContentFitterRefresh::Refresh(engine::GameObject* node) {
  if (!node || !node->activeInHierarchy()) return;
  // Children come first because a parent's size is worked out from theirs.
  for (size_t i = 0; i < node->ChildCount(); ++i) Refresh(node->GetChild(i));
  if (auto* group = node->GetComponent<engine::LayoutGroup>()) {
    // Widths are settled before heights, since the height of wrapped text depends on its width.
    group->CalculateLayoutInputHorizontal();
    group->SetLayoutHorizontal();
    group->CalculateLayoutInputVertical();
    group->SetLayoutVertical();
  }
  if (node->GetComponent<engine::ContentSizeFitter>())
    if (auto* rect = node->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace PelorinGames::Rummy
