#pragma once
// The tournament's rank list: pages of the ranking fetched from the game server on demand and
// cached for the list's life, shown through a small fixed pool of recycled rows (UiPlayerRank) under
// a spacer that stands for the rows scrolled off above, with the local player's own row pinned to
// the top or the bottom edge while it is out of view.
//
// Requests: one listener for the life of the list, and a set of pages in flight. A page cached or
// already asked for is not asked again; an answer for a page nobody asked for (or for another table)
// is dropped. Nothing the server sends (a page number, a page count, a position) sizes anything
// beyond what is cached: rows stop at the pool size and scrolling stops at the last cached entry.
//
// The list destroys itself when hidden (its template says so), so the table's pop-up manager loads
// it anew at the next opening. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/TournamentRecords.h"
#include "game/screens/tournaments/UiPlayerRank.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"

namespace PelorinGames::Rummy {

class UiRankSystem : public VantrelGames::UiMenu {
public:
  // Against the table's dialogs (lower is more important).
  static constexpr int32_t Priority = 5;
  static constexpr const char* kRowName = "PlayerRank_";

  std::map<int32_t, SM_TOURNAMENT_RANKING> rankingdata;
  int64_t mTableId = 0;
  std::vector<engine::Handle<UiPlayerRank>> mPoolObjects;
  int32_t mcurrentPage = -1;
  float mTemplateHeight = 0;
  int32_t mNoOfUserVisibleInSV = 0;
  int32_t numOfItemsOutOfView = 0;
  int32_t mNumofpooledobject = 0;
  int32_t mTotalInvetoryItems = 0;
  // The list's own input component (its canvas's raycaster), enabled while the list is open.
  engine::Handle<engine::GraphicRaycaster> mEventSystem;
  engine::Vector2 mPivotForTopPosition{0.5f, 1.0f};
  engine::Handle<engine::VerticalLayoutGroup> _contentgroup;
  engine::Handle<UiPlayerRank> mPinnedItemForPlayer;
  engine::Handle<engine::ScrollRect> mScrollRect;
  int32_t mPooledObjectCount = 12;
  engine::Handle<engine::GameObject> mLoaderPanel;
  engine::Handle<engine::LayoutElement> mSpaceElement;
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentRanking> mSigTournamentRanking{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};

  void Init(int64_t tableId);
  // Asks for the page unless it is cached or already asked for.
  void GetTournamentData(int32_t page);
  void Hide() override;

  const std::set<int32_t>& PagesInFlight() const { return mPagesInFlight; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnGetTournamentRankData(const SM_TOURNAMENT_RANKING& answer);
  void UpdateSpacingContent();
  void GetBufferData();
  void OnScrolling(engine::Vector2 position);
  void UpdatePinnedUI();
  void PinToTop();
  void PinToBottom();
  // The entry at (page, index) when that page is cached and holds it.
  const RANKING_ENTRY_PD* EntryAt(int32_t page, int32_t index) const;
  int32_t EntryCount(int32_t page) const;
  float ScrolledPastSpacer() const;
  bool IsLocal(const RANKING_ENTRY_PD& entry) const;

  std::set<int32_t> mPagesInFlight;
  bool mListening = false;
  bool mScrollSubscribed = false;
};

}  // namespace PelorinGames::Rummy
