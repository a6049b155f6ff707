#pragma once
// The discarded-cards history of a table: one tab per player and a scrolling row of the cards that
// player discarded in the current deal (the first card marked in a colour of its own, cards the next
// player picked up marked in the other), and a button that asks for the last deal's history.
//
// Players are kept by user id; a tab shows the player's name (escaped for the rich-text label), or
// "User1", "User2" ... on a masked table while the local player only watches. A player beyond the
// free tabs gets no tab and no list, and that player's cards are ignored. Card pictures are made
// only when a list is longer than any shown before, and are reused afterwards. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/core/InsertionOrderedMap.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/cards/CardModel.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class ScrollRect;
}

namespace VantrelGames {
class UiItem;
class UiToggleItem;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

class UiDiscardedCardItem;

class UiPlayerDiscardedCards : public VantrelGames::UiBase {
public:
  // One player's tab and list.
  struct PlayerCards {
    std::string name;
    std::vector<CardTextues> cards;
  };

  // Set in the template.
  engine::Handle<UiDiscardedCardItem> mDiscardedCardTemplate;
  engine::Color mToggleTextOnColor{1, 1, 1, 1};
  engine::Color mToggleTextOffColor{0.7f, 0.7f, 0.7f, 1};
  std::vector<engine::Handle<VantrelGames::UiToggleItem>> mUiToggleItems;
  engine::Handle<VantrelGames::UiItem> mBtnLastDeal;
  engine::Handle<engine::ScrollRect> mScrollRect;

  // The player whose cards are shown, if any.
  std::optional<int64_t> mCurrentUser;
  // The card pictures made so far (never fewer).
  std::vector<engine::Handle<UiDiscardedCardItem>> mDiscardedCardList;
  // By user id, in the order the players came.
  VantrelGames::InsertionOrderedMap<int64_t, PlayerCards> mPlayers;
  int64_t mTableId = 0;

  void Show() override;
  void OnButtonClicked(VantrelGames::UiToggleItem* tab);
  // A tab for the player, if the player is new and a tab is free.
  void AddOrUpdatePlayer(int64_t userId, const std::string& name);
  // The player's list, for a known player; the shown player's cards are shown again.
  void SetCardsforPlayer(int64_t userId, std::vector<CardTextues> cards);
  void RemovePlayer(int64_t userId);
  // No player shown and every card picture hidden.
  void ResetCards();
  // ResetCards, every tab hidden and off, every player forgotten.
  void OnGameOver();
  void SetTableIdIndex(int64_t tableId) { mTableId = tableId; }
  void OnLastDealClicked(VantrelGames::UiItem* button);
  // The tab of a player; none when the player has none.
  VantrelGames::UiToggleItem* TabOf(int64_t userId) const;

  void OnCreate() override;
  void OnDestroy() override;

  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};

private:
  void DisplayCards(int64_t userId);
  void MaskNames();
  void SelectTab(VantrelGames::UiToggleItem* tab, bool on);
  void ScrollToEnd();
  void OnTabClicked(VantrelGames::UiToggleItem* tab);
  void OnChangeGameState(int64_t tableId, GameStateEnum state);
  const GameStartData* StartData() const;
  // The user id behind a tab; none for a free tab.
  std::optional<int64_t> UserOf(const VantrelGames::UiToggleItem* tab) const;

  // The user id of each tab of mUiToggleItems, or none for a free one.
  std::vector<std::optional<int64_t>> mTabUsers;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
