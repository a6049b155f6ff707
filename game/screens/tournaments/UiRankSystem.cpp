/*
 * Shows a long ranking with a small pool of rows that are moved and refilled while the list
 * scrolls. Init asks for page 0, and the first answer builds the pool and starts listening to the
 * scroll position. From then on OnScrolling moves one row at a time between the ends of the pool,
 * and GetBufferData asks for the neighbouring pages ahead of need. A spacer above the rows takes
 * the place of those scrolled off the top, so numOfItemsOutOfView, the spacer height and the pool
 * order must change together. A separate pinned row shows the local player while their own row is
 * out of view.
 */
#include "game/screens/tournaments/UiRankSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {
void SetShown(engine::GameObject* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
engine::RectTransform* RectOf(engine::Component* component) {
  return component ? engine::RectTransform::Of(component->gameObject()) : nullptr;
}
}  // namespace

void UiRankSystem::OnCreate() {
  UiMenu::OnCreate();
  // The flag keeps the listener from being added twice and tells OnDestroy whether there is one to
  // remove.
  if (!mListening && mSigTournamentRanking) {
    mListening = true;
    mSigTournamentRanking.Listen(true, Networking::SigTournamentRanking::Listener(this, &UiRankSystem::OnGetTournamentRankData));
  }
}

void UiRankSystem::OnDestroy() {
  if (mListening) {
    mListening = false;
    mSigTournamentRanking.Listen(false, Networking::SigTournamentRanking::Listener(this, &UiRankSystem::OnGetTournamentRankData));
  }
  // The scroll handler is attached only once the first page has arrived, so it has a flag of its
  // own.
  if (mScrollSubscribed && mScrollRect) {
    mScrollRect->onValueChanged.Remove(engine::Event<engine::Vector2>::Handler(this, &UiRankSystem::OnScrolling));
    mScrollSubscribed = false;
  }
  UiMenu::OnDestroy();
}

void UiRankSystem::Init(int64_t tableId) {
  mTableId = tableId;
  if (!mEventSystem) mEventSystem = GetComponent<engine::GraphicRaycaster>();
  engine::GameObject* rowTemplate = _Template.Get();
  // The height is tried in the order minimum, preferred, drawn: a minimum of 0 with a preferred
  // height of 80 gives 80.
  const engine::LayoutElement* element = rowTemplate ? rowTemplate->GetComponent<engine::LayoutElement>() : nullptr;
  // The row's minimum height; a template that gives none is measured by its preferred or drawn height.
  mTemplateHeight = element ? element->minHeight() : -1.0f;
  if (mTemplateHeight <= 0 && element) mTemplateHeight = element->preferredHeight();
  if (mTemplateHeight <= 0 && rowTemplate) mTemplateHeight = engine::RectTransform::Of(rowTemplate)->rect().height;
  if (mScrollRect) SetShown(mScrollRect->gameObject(), false);
  if (!_contentgroup && _Grid) _contentgroup = _Grid->GetComponent<engine::VerticalLayoutGroup>();
  // The gap between rows belongs to a row's share of the scroll distance. A row of 80 with spacing
  // 4 counts as 84 in all calculations below.
  if (_contentgroup) mTemplateHeight += _contentgroup->spacing();
  if (mTemplateHeight <= 0) {
    VDebug::LogError("UiRankSystem: the row template has no height", Mask::UI);
    // Later code divides by this height, so it must stay above zero even with an unusable
    // template.
    mTemplateHeight = 1;
  }
  // The loader covers the wait for page 0; the first answer hides it and shows the scroll area.
  SetShown(mLoaderPanel.Get(), true);
  GetTournamentData(0);
  UpdateSpacingContent();
  if (mEventSystem) mEventSystem->SetEnabled(true);
  Show();
}

void UiRankSystem::GetTournamentData(int32_t page) {
  // Callers may ask freely: negative pages, cached pages and pages still awaited are dropped here,
  // so one page has at most one request open.
  if (page < 0 || rankingdata.count(page) != 0 || mPagesInFlight.count(page) != 0) return;
  if (VDebug::CanLog(Mask::Game)) VDebug::Log("Rank list: asking for page " + std::to_string(page), Mask::Game);
  // Without the signal the page is not marked as awaited, so a later call can still ask for it.
  if (!mSigClientRequest) return;
  auto request = std::make_shared<CM_TOURNAMENT_RANKING>();
  request->page = page;
  request->tableID = mTableId;
  // Marked before the dispatch, because OnGetTournamentRankData accepts only pages found in this
  // set.
  mPagesInFlight.insert(page);
  mSigClientRequest->Dispatch("p271", request, mTableId);
}

void UiRankSystem::OnGetTournamentRankData(const SM_TOURNAMENT_RANKING& answer) {
  // Drops answers for other tables, and any answer while no table id is set.
  if (answer.tableID != mTableId || mTableId == 0) return;
  if (mPagesInFlight.erase(answer.page) == 0) {
    VDebug::LogWarning("Rank list: page " + std::to_string(answer.page) + " was not asked for; dropped", Mask::Game);
    return;
  }
  if (VDebug::CanLog(Mask::Game)) VDebug::Log("Rank list: page " + std::to_string(answer.page) + " arrived", Mask::Game);
  if (rankingdata.count(answer.page) == 0) {
    rankingdata.emplace(answer.page, answer);
    // The total counts the entries cached so far, not the length of the whole ranking: after two
    // pages of 50 it is 100. The scroll content therefore grows as pages arrive.
    mTotalInvetoryItems += EntryCount(answer.page);
  }
  UpdateSpacingContent();

  // A value of -1 means that no page has been shown yet, so this block runs for the first accepted
  // answer only.
  if (mcurrentPage == -1) {
    if (mScrollRect) SetShown(mScrollRect->gameObject(), true);
    SetShown(mLoaderPanel.Get(), false);
    // Must be set before the rows are filled, since IsLocal looks up the current player through
    // this page.
    mcurrentPage = answer.page;
    const int32_t count = EntryCount(answer.page);
    // The pool never exceeds the entries of the first page: a limit of 12 with 8 entries makes 8
    // rows. That bound also keeps EntryAt from returning null in the loop.
    for (int32_t i = 0; i < mPooledObjectCount && i < count; ++i) {
      const std::string name = kRowName + std::to_string(i);
      UiPlayerRank* row = AddWidget<UiPlayerRank>(name);
      if (!row) {
        VDebug::LogError("UiRankSystem: its row template is not a UiPlayerRank", Mask::UI);
        break;
      }
      mPoolObjects.emplace_back(row);
      const RANKING_ENTRY_PD& entry = *EntryAt(answer.page, i);
      row->Init(entry, answer.page, i, IsLocal(entry));
    }
    if (mScrollRect && !mScrollSubscribed) {
      mScrollSubscribed = true;
      mScrollRect->onValueChanged.Add(engine::Event<engine::Vector2>::Handler(this, &UiRankSystem::OnScrolling));
    }
    const engine::RectTransform* view = mScrollRect ? mScrollRect->viewport() : nullptr;
    if (!view && mScrollRect) view = RectOf(mScrollRect.Get());
    // Rounded to the nearest whole row: a view of 600 with rows of 84 gives 7.14 and so 7.
    // UpdatePinnedUI uses this to judge whether the player's row is in view.
    mNoOfUserVisibleInSV = view ? static_cast<int32_t>(std::lround(view->rect().height / mTemplateHeight)) : 0;
    GetBufferData();
  }

  mNumofpooledobject = static_cast<int32_t>(mPoolObjects.size());
  const auto current = rankingdata.find(mcurrentPage);
  // The pinned row takes the player's entry from the current page, which need not be the page that
  // has just arrived. Index -1 marks it as lying outside the list.
  if (UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
      pinned && current != rankingdata.end() && current->second.currentPlayer)
    pinned->Init(*current->second.currentPlayer, mcurrentPage, -1, true);
  UpdatePinnedUI();
}

int32_t UiRankSystem::EntryCount(int32_t page) const {
  const auto it = rankingdata.find(page);
  return it != rankingdata.end() && it->second.entries ? static_cast<int32_t>(it->second.entries->size()) : 0;
}

// The pointer leads into the page cache and is null for a page not yet cached or an index out of
// range, which is how the scroll code notices that it has to wait.
const RANKING_ENTRY_PD* UiRankSystem::EntryAt(int32_t page, int32_t index) const {
  const auto it = rankingdata.find(page);
  if (it == rankingdata.end() || !it->second.entries || index < 0) return nullptr;
  const auto& entries = *it->second.entries;
  return static_cast<size_t>(index) < entries.size() ? &entries[static_cast<size_t>(index)] : nullptr;
}

bool UiRankSystem::IsLocal(const RANKING_ENTRY_PD& entry) const {
  const auto it = rankingdata.find(mcurrentPage);
  // The current page's player decides if known; otherwise a pinned row that has been filled before
  // serves, and without either the answer is false.
  if (it != rankingdata.end() && it->second.currentPlayer) return entry.userId == it->second.currentPlayer->userId;
  const UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
  return pinned && pinned->_Page >= 0 && entry.userId == pinned->playerRankData.userId;
}

void UiRankSystem::UpdateSpacingContent() {
  // With 5 rows of 84 scrolled off the top the spacer is 420 high, so the remaining rows keep
  // their place in the content.
  const float spacer = mTemplateHeight * static_cast<float>(numOfItemsOutOfView);
  if (engine::LayoutElement* space = mSpaceElement.Get()) {
    space->SetIgnoreLayout(spacer <= 0);
    space->SetMinHeight(std::max(spacer, 0.0f));
    space->SetPreferredHeight(std::max(spacer, 0.0f));
    // The spacer has to stay the first child. OnScrolling relies on that when it puts a returning
    // row at index 1.
    space->gameObject()->SetSiblingIndex(0);
  }
  if (engine::RectTransform* content = mScrollRect ? mScrollRect->content() : nullptr) {
    const engine::Vector2 size = content->sizeDelta();
    // With 100 cached entries of 84 the content is 8400 high, although only the pooled rows exist.
    content->SetSizeDelta({size.x, mTemplateHeight * static_cast<float>(mTotalInvetoryItems)});
  }
}

void UiRankSystem::GetBufferData() {
  if (mPoolObjects.empty()) return;
  const UiPlayerRank* first = mPoolObjects.front().Get();
  const UiPlayerRank* last = mPoolObjects.back().Get();
  if (!first || !last) return;
  const int32_t p0 = first->_Page;
  const int32_t pl = last->_Page;
  // Looks one page beyond each end of the pool. With rows from pages 1 and 2 of 5 it asks for 0
  // and 3; page numbers start at 0, so the last page is totalPages - 1 and nothing is asked after
  // it.
  if (p0 >= 1) GetTournamentData(p0 - 1);
  const auto lastPage = rankingdata.find(pl);
  if (lastPage != rankingdata.end() && pl < lastPage->second.totalPages - 1) GetTournamentData(pl + 1);
}

float UiRankSystem::ScrolledPastSpacer() const {
  const engine::RectTransform* content = mScrollRect ? mScrollRect->content() : nullptr;
  const float y = content ? content->anchoredPosition().y : 0.0f;
  // At a scroll offset of 500 with 5 rows of 84 out of view the result is 80. A negative value
  // means that the view has reached into the spacer.
  return y - mTemplateHeight * static_cast<float>(numOfItemsOutOfView);
}

void UiRankSystem::OnScrolling(engine::Vector2 position) {
  if (VDebug::CanLog(Mask::UI))
    VDebug::Log("Rank list scrolled to " + std::to_string(position.y), Mask::UI, VantrelGames::Priority::Low);
  if (mPoolObjects.empty()) return;
  const float past = ScrolledPastSpacer();
  UiPlayerRank* first = mPoolObjects.front().Get();
  UiPlayerRank* last = mPoolObjects.back().Get();
  if (!first || !last) return;

  // A row moves down once more than a full row lies above the view: at offset 520 with 5 rows out,
  // 100 exceeds 84, and after the move 6 rows are out and the distance is 16. With 12 pooled rows
  // and 100 cached entries this stops at 88 rows out.
  if (past > mTemplateHeight && numOfItemsOutOfView + mNumofpooledobject < mTotalInvetoryItems &&
      last->playerRankData.pos < mTotalInvetoryItems) {
    // The entry after the last row: the next one of its page, or the first of the next page.
    int32_t page = last->_Page;
    int32_t index = last->_Entryindex + 1;
    if (index >= EntryCount(page)) {
      page += 1;
      index = 0;
    }
    const RANKING_ENTRY_PD* next = EntryAt(page, index);
    if (next) {
      numOfItemsOutOfView += 1;
      GetBufferData();
      // The pool is kept in display order, top row first, so the handle moves from front to back
      // just as the object moves to the last place among its siblings.
      mPoolObjects.erase(mPoolObjects.begin());
      mPoolObjects.emplace_back(first);
      first->gameObject()->SetSiblingIndex(static_cast<int>(first->gameObject()->GetParent()->ChildCount()) - 1);
      // The current page follows the new top row, so it changes when the pool's front crosses into
      // the next page.
      mcurrentPage = mPoolObjects.front().Get()->_Page;
      const RANKING_ENTRY_PD entry = *next;
      first->Init(entry, page, index, mPinnedItemForPlayer && entry.userId == mPinnedItemForPlayer->playerRankData.userId);
      UpdateSpacingContent();
      UpdatePinnedUI();
      return;
    }
    // The next page is still on its way: the list waits at its last cached entry.
    GetBufferData();
  } else if (past < 0 && numOfItemsOutOfView > 0 && first->playerRankData.pos > 0) {
    // The mirror case: the view has entered the spacer, so the bottom row is reused above the top
    // one. From index 0 of page 2 the step goes to the last entry of page 1. At index 0 of page 0
    // the index stays -1, EntryAt returns null and no row moves.
    int32_t page = first->_Page;
    int32_t index = first->_Entryindex - 1;
    if (index < 0 && page > 0) {
      page -= 1;
      index = EntryCount(page) - 1;
    }
    const RANKING_ENTRY_PD* previous = EntryAt(page, index);
    if (previous) {
      // Counted down before UpdateSpacingContent runs, so the spacer shrinks by the height of the
      // row that takes its place.
      numOfItemsOutOfView -= 1;
      mcurrentPage = page;
      GetBufferData();
      mPoolObjects.pop_back();
      mPoolObjects.insert(mPoolObjects.begin(), engine::Handle<UiPlayerRank>(last));
      // First after the spacer.
      last->gameObject()->SetSiblingIndex(1);
      const RANKING_ENTRY_PD entry = *previous;
      last->Init(entry, page, index, mPinnedItemForPlayer && entry.userId == mPinnedItemForPlayer->playerRankData.userId);
      UpdateSpacingContent();
    } else {
      GetBufferData();
    }
  }
  // Runs even when no row was moved, since a scroll of less than a row can bring the player's own
  // row in or out of view.
  UpdatePinnedUI();
}

void UiRankSystem::UpdatePinnedUI() {
  UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
  // A page of -1 means the pinned row has no player yet, so it is left as it is, or hidden if
  // there are no rows at all.
  if (!pinned || mPoolObjects.empty() || pinned->_Page < 0) {
    if (pinned && mPoolObjects.empty()) SetShown(pinned->gameObject(), false);
    return;
  }
  const int32_t pool = static_cast<int32_t>(mPoolObjects.size());
  // Rounding up finds the first row that is fully in view: 16 past the spacer with rows of 84
  // gives 0.19 and so row 1. The clamp keeps the index within the pool during a fast scroll.
  const int32_t b = std::clamp(static_cast<int32_t>(std::ceil(ScrolledPastSpacer() / mTemplateHeight)), 0, pool - 1);
  const UiPlayerRank* row = mPoolObjects[static_cast<size_t>(b)].Get();
  if (!row) return;
  // With the first full row at position 10 and 7 rows visible, a player at 5 is pinned to the top,
  // one at 10 to 15 sees only the normal row, and one at 16 or more is pinned to the bottom.
  const int32_t me = pinned->playerRankData.pos;
  const int32_t first = row->playerRankData.pos;
  if (me < first)
    PinToTop();
  else if (me < first + mNoOfUserVisibleInSV - 1)
    SetShown(pinned->gameObject(), false);
  else
    PinToBottom();
}

void UiRankSystem::PinToTop() {
  UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
  SetShown(pinned->gameObject(), true);
  engine::RectTransform* rect = RectOf(pinned);
  // The upper anchor serves as the mark of the present placement: (1, 1) means already at the top,
  // so the layout is not written again on every scroll.
  if (!rect || (rect->anchorMax().x == 1 && rect->anchorMax().y == 1)) return;
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot(mPivotForTopPosition);
  rect->SetAnchoredPosition({0, 1});
}

void UiRankSystem::PinToBottom() {
  UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
  SetShown(pinned->gameObject(), true);
  engine::RectTransform* rect = RectOf(pinned);
  // Here (1, 0) is the mark. Both methods must go on setting distinct upper anchors, or switching
  // between top and bottom would be skipped.
  if (!rect || (rect->anchorMax().x == 1 && rect->anchorMax().y == 0)) return;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, -1});
}

void UiRankSystem::Hide() {
  // The counterpart of Init, which enables the raycaster when the list is shown.
  if (mEventSystem) mEventSystem->SetEnabled(false);
  // Before any page there is no rank to report.
  const UiPlayerRank* pinned = mPinnedItemForPlayer.Get();
  const std::string rank = pinned && pinned->_Page >= 0 ? std::to_string(pinned->playerRankData.rank) : "-1";
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::LeaderboardClosed, mTableId, rank);
  UiMenu::Hide();
}

}  // namespace PelorinGames::Rummy
