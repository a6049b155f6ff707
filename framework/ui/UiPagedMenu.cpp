/*
 * Works out how many pages the active children of the grid fill and moves the grid sideways by
 * whole pages. Init runs in a fixed order, because each step reads the result of the one before:
 * columns per page, page count, markers, then the first page. Init and the button clicks both
 * change page through GoToPage, which swaps the marker animations, moves the grid and refreshes
 * the buttons. A current page of -1 means that none is shown yet, which is what lets a repeated
 * Init lay out page 0 again.
 */
#include "framework/ui/UiPagedMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "framework/services/Utilities.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiAnimBase.h"
#include "framework/ui/UiAnimData.h"

namespace VantrelGames {

using UI::Animations::UiAnim;

// The base creation runs first, and _UiAnim is replaced only when the search finds an animator, so
// a marker without one keeps what it had.
void UiPageMarker::OnCreate() {
  UiItem::OnCreate();
  if (UiAnim* anim = gameObject()->GetComponentInChildren<UiAnim>(true)) _UiAnim = anim;
}

void UiPagedMenu::OnCreate() {
  UiMenu::OnCreate();
  if (engine::GameObject* grid = _Grid.Get()) {
    mGridLayout = grid->GetComponent<engine::GridLayoutGroup>();
    mAnim = grid->GetComponent<UiAnim>();
  }
}

void UiPagedMenu::OnStart() {
  UiMenu::OnStart();
  for (UiItem* button : {_LeftBtn.Get(), _RightBtn.Get()})
    if (button) button->_OnClick.Add(CGClickEvent::Handler(this, &UiPagedMenu::OnClickPageChange, "OnClickPageChange"));
  // Records that the handlers were added, so that OnDestroy removes them only if OnStart ran.
  mListening = true;
}

void UiPagedMenu::OnDestroy() {
  if (mListening)
    for (UiItem* button : {_LeftBtn.Get(), _RightBtn.Get()})
      if (button) button->_OnClick.Remove(CGClickEvent::Handler(this, &UiPagedMenu::OnClickPageChange, "OnClickPageChange"));
  mListening = false;
  UiMenu::OnDestroy();
}

// Gives 0 when the grid, its parent or the rectangle is missing; CountPages then still counts one
// row.
float UiPagedMenu::Height() const {
  const engine::GameObject* grid = _Grid.Get();
  const engine::GameObject* parent = grid ? grid->GetParent() : nullptr;
  const engine::RectTransform* rect = parent ? engine::RectTransform::Of(parent) : nullptr;
  return rect ? rect->rect().height : 0;
}

void UiPagedMenu::Init() {
  // Looks the layout up again when OnCreate found none, for example because _Grid was assigned
  // after creation.
  if (!mGridLayout && _Grid) mGridLayout = _Grid->GetComponent<engine::GridLayoutGroup>();
  const engine::GridLayoutGroup* layout = mGridLayout.Get();
  const engine::GameObject* parent = _Grid ? _Grid->GetParent() : nullptr;
  const engine::RectTransform* parentRect = parent ? engine::RectTransform::Of(parent) : nullptr;
  // The whole columns that fit, plus one. With cells 180 wide, spacing 10 and left padding 10, a
  // column takes 200; a parent 700 wide gives int(3.5) + 1 = 4 columns a page.
  const float column = layout ? layout->cellSize().x + layout->spacing().x + float(layout->padding().left) : 0;
  // A column of no width fits no count: one column a page.
  mVisibleItemCount = column > 0 && parentRect ? int(parentRect->rect().width / column) + 1 : 1;
  mTotalPages = CountPages();
  MakePageMarkers();
  GoToPage(0, true);
}

// Needs mVisibleItemCount to be set already. Both divisions round up: 10 active items in 2 rows
// need 5 columns, and at 4 columns a page that makes (5 + 3) / 4 = 2 pages.
int UiPagedMenu::CountPages() const {
  const engine::GridLayoutGroup* layout = mGridLayout.Get();
  const engine::GameObject* grid = _Grid.Get();
  if (!layout || !grid) return 1;
  const float row = layout->spacing().y + layout->cellSize().y + float(layout->padding().top);
  const float column = layout->cellSize().x + layout->spacing().x + float(layout->padding().left);
  // Cells of no height or width have no pages to count: one page.
  if (row <= 0 || column <= 0) return 1;
  // At least one row, whatever the height.
  const int rows = std::max(1, int(std::floor(Height() / row)));
  int items = 0;
  // Hidden children are left out, so showing or hiding items changes the page count only after
  // another Init, ReInit or RefreshPageView.
  for (size_t i = 0; i < grid->ChildCount(); ++i) items += grid->GetChild(i)->activeSelf() ? 1 : 0;
  const int columns = (items + rows - 1) / rows;
  const int perPage = std::max(1, mVisibleItemCount);
  return std::max(1, (columns + perPage - 1) / perPage);
}

void UiPagedMenu::MakePageMarkers() {
  engine::GridLayoutGroup* markers = _PageMarkerGrid.Get();
  UiPageMarker* shape = _PageMarkerTemplate.Get();
  if (markers) {
    engine::Engine& engine = engine::Engine::Current();
    // Runs from the last child to the first because each one is destroyed at once; going forward,
    // the later children would shift down and be skipped. The template is spared, since it may
    // itself be a child of the marker grid.
    for (size_t i = markers->gameObject()->ChildCount(); i-- > 0;) {
      engine::GameObject* child = markers->gameObject()->GetChild(i);
      if (!shape || child != shape->gameObject()) engine.DestroyImmediate(child);
    }
  }
  mPageMarkers.clear();
  if (!shape) return;
  // The template is active while it is copied so that the copies start active, and is hidden again
  // below so that it does not show as an extra marker.
  shape->gameObject()->SetActive(true);
  if (mTotalPages > 1 && markers)
    for (int page = 0; page < mTotalPages; ++page)
      if (auto* marker = Utilities::Instantiate<UiPageMarker>(shape->gameObject(), "PageMarker-" + std::to_string(page), markers->gameObject()))
        mPageMarkers.emplace_back(marker);
  shape->gameObject()->SetActive(false);
}

bool UiPagedMenu::GoToPage(int page, bool snap) {
  if (page < 0 || page >= mTotalPages) {
    VDebug::LogError("Invalid Page index : " + std::to_string(page), Mask::UI, Priority::High);
    return false;
  }
  // Asking for the current page does nothing, not even a move of the grid, so a fresh layout of
  // the same page needs mCurrentPage reset to -1 first.
  if (page == mCurrentPage) return false;
  // The old page's marker is hidden before mCurrentPage changes, as its index is lost afterwards.
  // The size check covers the single-page case, where there are no markers.
  if (mCurrentPage >= 0 && size_t(mCurrentPage) < mPageMarkers.size())
    if (UiPageMarker* marker = mPageMarkers[size_t(mCurrentPage)].Get()) marker->PlayAnim("Hide");
  mCurrentPage = page;
  if (size_t(page) < mPageMarkers.size())
    if (UiPageMarker* marker = mPageMarkers[size_t(page)].Get()) marker->PlayAnim("Show");

  const engine::GridLayoutGroup* layout = mGridLayout.Get();
  // The step is cell plus spacing, without the left padding. With cells of 180, spacing 10 and 4
  // columns a page, page 2 puts the grid at -190 * 2 * 4 = -1520.
  const float column = layout ? layout->cellSize().x + layout->spacing().x : 0;
  const float x = -column * float(page) * float(std::max(1, mVisibleItemCount));
  if (engine::Transform* grid = _Grid ? engine::Transform::Of(_Grid.Get()) : nullptr) {
    const engine::Vector3 at = grid->localPosition();
    UiAnim* anim = mAnim.Get();
    UI::Animations::UiAnimBase* slide = anim ? anim->GetAnim("Slide") : nullptr;
    // Without an animation named "Slide" the grid jumps to the page even when no snap was asked
    // for.
    if (snap || !slide) {
      grid->SetLocalPosition({x, at.y, at.z});
    } else {
      if (!slide->_PositionData) slide->_PositionData = std::make_shared<UI::Animations::PositionAnimData>();
      slide->_PositionData->_Keys = {{0, 0, 0}, {x, at.y, at.z}};
      anim->Play("Slide");
    }
  }
  UpdateButtons();
  return true;
}

void UiPagedMenu::UpdateButtons() {
  const bool paged = mTotalPages > 1;
  if (UiItem* right = _RightBtn.Get()) {
    right->gameObject()->SetActive(paged);
    right->SetInteractive(mCurrentPage < mTotalPages - 1);
  }
  if (UiItem* left = _LeftBtn.Get()) {
    left->gameObject()->SetActive(paged);
    left->SetInteractive(mCurrentPage > 0);
  }
}

// Dropping the current page first is what makes the GoToPage(0, true) inside Init take effect when
// page 0 is already shown.
void UiPagedMenu::ReInit() {
  mCurrentPage = -1;
  Init();
}

void UiPagedMenu::RefreshPageView() {
  mCurrentPage = -1;
  Init();
}

void UiPagedMenu::OnClickPageChange(UiItem* button) {
  // Any sender other than the right button, null included, counts as a step back. On page 0 that
  // step clamps to 0, which GoToPage declines as the current page.
  const int step = button && button == _RightBtn.Get() ? 1 : -1;
  GoToPage(std::clamp(mCurrentPage + step, 0, mTotalPages), false);
}

}  // namespace VantrelGames
