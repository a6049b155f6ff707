#pragma once
// A list screen whose grid of items shows a page at a time, with left and right buttons and one
// marker per page. The page count follows from the grid's cell size, spacing and padding and the
// size of the grid's parent: rows per page from its height, columns per page from its width. A
// layout whose rows or columns come out as nothing counts one row and one column, so a page count is
// always at least one and no metric of 0 divides. One page shows neither buttons nor markers.
// Main thread only.
#include <vector>

#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"

namespace engine {
class GridLayoutGroup;
}

namespace VantrelGames {

namespace UI::Animations {
class UiAnim;
}

// A page's marker, with the animations "Show" and "Hide".
class UiPageMarker : public UiItem {
public:
  void OnCreate() override;
};

class UiPagedMenu : public UiMenu {
public:
  engine::Handle<UiItem> _LeftBtn;
  engine::Handle<UiItem> _RightBtn;
  engine::Handle<UiPageMarker> _PageMarkerTemplate;
  engine::Handle<engine::GridLayoutGroup> _PageMarkerGrid;
  // Columns per page; -1 until Init.
  int mVisibleItemCount = -1;

  int TotalPages() const { return mTotalPages; }
  int pCurrentPage() const { return mCurrentPage; }
  // The height of the grid's parent rectangle.
  float Height() const;
  const std::vector<engine::Handle<UiPageMarker>>& PageMarkers() const { return mPageMarkers; }

  virtual void Init();
  void ReInit();
  void RefreshPageView();
  // False (logged when out of range) for a page outside 0 .. TotalPages - 1 or the current one.
  bool GoToPage(int page, bool snap);
  void OnClickPageChange(UiItem* button);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

private:
  int CountPages() const;
  void MakePageMarkers();
  void UpdateButtons();

  engine::Handle<engine::GridLayoutGroup> mGridLayout;
  engine::Handle<UI::Animations::UiAnim> mAnim;
  std::vector<engine::Handle<UiPageMarker>> mPageMarkers;
  int mTotalPages = 0;
  int mCurrentPage = -1;
  bool mListening = false;
};

}  // namespace VantrelGames
