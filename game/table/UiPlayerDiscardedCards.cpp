/*
 * Shows the discarded cards of one player at a time, with a tab per seated player. A tab and its
 * user id share an index in two parallel lists, while names and cards are kept by user id, so a
 * player must be added before cards can be stored for them. Clicks, `Show` and new cards all end
 * in `DisplayCards`, which remembers the chosen player and draws the row from a reused set of card
 * pictures. Labels pass through `MaskNames`, which can replace names with numbers at a masked
 * table. An inactive tab object counts as free.
 */
#include "game/table/UiPlayerDiscardedCards.h"

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/UiDiscardedCardItem.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiItem;
using VantrelGames::UiToggleItem;

namespace {

constexpr const char* kFreeTabName = "Username";
// The reply the last-deal request waits for (SM_LAST_HAND_HISTORY).
constexpr const char* kLastHandHistoryReply = "p126";

bool Active(const UiToggleItem* tab) { return tab && tab->gameObject()->activeSelf(); }

}  // namespace

void UiPlayerDiscardedCards::OnCreate() {
  UiBase::OnCreate();
  // Players the table seated before the panel was first opened keep their tabs.
  mTabUsers.resize(mUiToggleItems.size());
  // If no player holds the first tab yet, this only marks it as selected and leaves no current
  // user; `Show` then looks for the first active tab.
  if (!mUiToggleItems.empty()) OnButtonClicked(mUiToggleItems.front().Get());
  const GameStartData* start = StartData();
  if (start && (start->gameVariant == GameVariant::Deal_SnG || start->gameVariant == GameVariant::KNOCK_OUT))
    if (UiItem* button = mBtnLastDeal.Get()) button->SetVisibility(false);
  if (UiItem* button = mBtnLastDeal.Get())
    button->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiPlayerDiscardedCards::OnLastDealClicked));
  if (mSigChangeGameState) {
    mListening = true;
    mSigChangeGameState->AddListener(SigChangeGameState::Listener(this, &UiPlayerDiscardedCards::OnChangeGameState));
  }
}

void UiPlayerDiscardedCards::OnDestroy() {
  if (UiItem* button = mBtnLastDeal.Get())
    button->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiPlayerDiscardedCards::OnLastDealClicked));
  // The tab handlers were attached in `AddOrUpdatePlayer`, not in `OnCreate`, and they stay
  // attached when a player leaves, so every tab is visited here, free ones included.
  for (const auto& tab : mUiToggleItems)
    if (UiToggleItem* item = tab.Get())
      item->_OnToggleClick2.Remove(VantrelGames::VGToggleEvent2::Handler(this, &UiPlayerDiscardedCards::OnTabClicked));
  if (mListening && mSigChangeGameState)
    mSigChangeGameState->RemoveListener(SigChangeGameState::Listener(this, &UiPlayerDiscardedCards::OnChangeGameState));
  mListening = false;
  UiBase::OnDestroy();
}

// Null when the model is absent or has no entry for this table. `find` keeps the lookup from
// creating an entry. The pointer refers into the model's own map, so callers use it at once and do
// not keep it.
const GameStartData* UiPlayerDiscardedCards::StartData() const {
  if (!mGameDataModel) return nullptr;
  auto it = mGameDataModel->gameStartData.find(mTableId);
  return it == mGameDataModel->gameStartData.end() ? nullptr : &it->second;
}

// Empty both for a tab that is not in the list and for a free tab. The second bound matters
// because `mTabUsers` may still be shorter than the tab list before its first resize.
std::optional<int64_t> UiPlayerDiscardedCards::UserOf(const UiToggleItem* tab) const {
  for (size_t i = 0; i < mUiToggleItems.size() && i < mTabUsers.size(); ++i)
    if (mUiToggleItems[i].Get() == tab) return mTabUsers[i];
  return std::nullopt;
}

// An empty optional never equals an id, so free tabs cannot match, not even for user id 0.
UiToggleItem* UiPlayerDiscardedCards::TabOf(int64_t userId) const {
  for (size_t i = 0; i < mUiToggleItems.size() && i < mTabUsers.size(); ++i)
    if (mTabUsers[i] == userId) return mUiToggleItems[i].Get();
  return nullptr;
}

void UiPlayerDiscardedCards::SelectTab(UiToggleItem* tab, bool on) {
  if (!tab) return;
  tab->SetIsOn(on);
  if (engine::Text* label = tab->_TextItem.Get()) label->SetColor(on ? mToggleTextOnColor : mToggleTextOffColor);
}

void UiPlayerDiscardedCards::Show() {
  UiBase::Show();
  MaskNames();
  if (!mCurrentUser) {
    for (const auto& tab : mUiToggleItems)
      if (Active(tab.Get())) {
        OnButtonClicked(tab.Get());
        break;
      }
  } else {
    // When the remembered user no longer has a tab, `shown` is null: every tab is switched off and
    // no cards are redrawn. Otherwise the click path below selects the tab again and redraws,
    // picking up cards stored since.
    UiToggleItem* shown = TabOf(*mCurrentUser);
    for (const auto& tab : mUiToggleItems)
      if (tab.Get() != shown) SelectTab(tab.Get(), false);
    if (shown) OnButtonClicked(shown);
  }
  const GameStartData* start = StartData();
  // Without start data both flags are false and the button stays visible. This repeats the check
  // of `OnCreate` on each opening and adds points tournaments to the tables that hide it.
  const bool pointsTournament = start && start->isTournament && start->gameVariant == GameVariant::Points;
  const bool noLastDeal =
      start && (start->gameVariant == GameVariant::Deal_SnG || start->gameVariant == GameVariant::KNOCK_OUT);
  if (UiItem* button = mBtnLastDeal.Get()) button->SetVisibility(!pointsTournament && !noLastDeal);
  ScrollToEnd();
}

void UiPlayerDiscardedCards::OnButtonClicked(UiToggleItem* tab) {
  for (const auto& each : mUiToggleItems) SelectTab(each.Get(), each.Get() == tab);
  if (const std::optional<int64_t> user = UserOf(tab)) DisplayCards(*user);
  else mCurrentUser.reset();
}

void UiPlayerDiscardedCards::OnTabClicked(UiToggleItem* tab) { OnButtonClicked(tab); }

void UiPlayerDiscardedCards::AddOrUpdatePlayer(int64_t userId, const std::string& name) {
  if (PlayerCards* known = mPlayers.Find(userId)) {
    known->name = name;
    return;
  }
  // Resizing keeps existing entries and adds empty ones, so `mTabUsers[i]` below is in range even
  // if this runs before `OnCreate`.
  mTabUsers.resize(mUiToggleItems.size());
  for (size_t i = 0; i < mUiToggleItems.size(); ++i) {
    UiToggleItem* tab = mUiToggleItems[i].Get();
    if (!tab || tab->gameObject()->activeSelf()) continue;
    mTabUsers[i] = userId;
    tab->gameObject()->SetName(std::to_string(userId));
    tab->SetText(VantrelGames::PlaceholderText::EscapeRichText(name));
    tab->SetVisibility(true);
    SelectTab(tab, false);
    const VantrelGames::VGToggleEvent2::Handler handler(this, &UiPlayerDiscardedCards::OnTabClicked);
    // A freed tab keeps its handler, so a tab taken again would otherwise hold it twice and handle
    // one click two times.
    tab->_OnToggleClick2.Remove(handler);
    tab->_OnToggleClick2.Add(handler);
    // The player must be stored before `MaskNames` runs, since it looks names up in `mPlayers`.
    mPlayers.Set(userId, PlayerCards{name, {}});
    MaskNames();
    return;
  }
  VantrelGames::VDebug::Log("Discarded cards: no free tab for player " + std::to_string(userId),
                            VantrelGames::Mask::Game, VantrelGames::Priority::Low);
}

// Cards for a user who was never added are dropped. The redraw is for the current user, who may be
// someone else: with user 7 on screen, cards for user 9 are stored and the row of 7 is drawn
// again.
void UiPlayerDiscardedCards::SetCardsforPlayer(int64_t userId, std::vector<CardTextues> cards) {
  PlayerCards* known = mPlayers.Find(userId);
  if (!known) return;
  known->cards = std::move(cards);
  if (mCurrentUser) DisplayCards(*mCurrentUser);
}

void UiPlayerDiscardedCards::RemovePlayer(int64_t userId) {
  if (!mPlayers.Find(userId)) return;
  for (size_t i = 0; i < mUiToggleItems.size() && i < mTabUsers.size(); ++i) {
    if (mTabUsers[i] != userId) continue;
    mTabUsers[i].reset();
    if (UiToggleItem* tab = mUiToggleItems[i].Get()) {
      tab->gameObject()->SetName(kFreeTabName);
      // Deactivating the tab is what frees it: `AddOrUpdatePlayer` takes the first inactive one.
      tab->gameObject()->SetActive(false);
    }
  }
  mPlayers.Remove(userId);
  if (mCurrentUser == userId) mCurrentUser.reset();
}

// Clears the row and the selection but keeps the tabs and the stored cards, so the next `Show`
// starts from the first active tab.
void UiPlayerDiscardedCards::ResetCards() {
  mCurrentUser.reset();
  for (const auto& picture : mDiscardedCardList)
    if (UiDiscardedCardItem* item = picture.Get()) item->gameObject()->SetActive(false);
}

void UiPlayerDiscardedCards::OnGameOver() {
  ResetCards();
  for (size_t i = 0; i < mUiToggleItems.size(); ++i) {
    if (UiToggleItem* tab = mUiToggleItems[i].Get()) {
      SelectTab(tab, false);
      tab->gameObject()->SetName(kFreeTabName);
      tab->gameObject()->SetActive(false);
    }
    if (i < mTabUsers.size()) mTabUsers[i].reset();
  }
  mPlayers.clear();
}

void UiPlayerDiscardedCards::DisplayCards(int64_t userId) {
  // Set before the lookup, so the choice is kept even if the player is unknown and nothing is
  // drawn.
  mCurrentUser = userId;
  const PlayerCards* player = mPlayers.Find(userId);
  if (!player) return;
  const std::vector<CardTextues>& cards = player->cards;
  UiDiscardedCardItem* pattern = mDiscardedCardTemplate.Get();
  // The set of pictures grows and never shrinks. With 3 pictures and 5 cards, 2 copies are made; a
  // later player with 2 cards leaves pictures 2 to 4 hidden.
  while (pattern && mDiscardedCardList.size() < cards.size()) {
    engine::GameObject* copy = engine::CopyObject(*pattern->gameObject(), pattern->gameObject()->GetParent());
    UiDiscardedCardItem* item = copy ? copy->GetComponent<UiDiscardedCardItem>() : nullptr;
    if (!item) {
      VantrelGames::VDebug::LogError("Discarded cards: the card picture could not be copied");
      // A failed copy adds nothing to the list, so going on would loop forever. Cards beyond the
      // existing pictures are not shown.
      break;
    }
    mDiscardedCardList.emplace_back(item);
  }
  for (size_t i = 0; i < mDiscardedCardList.size(); ++i) {
    UiDiscardedCardItem* item = mDiscardedCardList[i].Get();
    if (!item) continue;
    if (i >= cards.size()) {
      item->gameObject()->SetActive(false);
      continue;
    }
    const CardTextues& card = cards[i];
    // The first card is highlighted whatever its own flag says, and it alone passes true as the
    // second argument.
    item->HighlightCard(i == 0 || card.highlightCard, i == 0);
    item->gameObject()->SetActive(true);
    item->SetCardSprite(card.cardTexture);
    // Pictures are reused, so a card without an icon has to switch off the one left by an earlier
    // card.
    if (card.cardIcon)
      item->SetCardIconSprite(card.cardIcon);
    else
      item->DisableCardIcon();
  }
  ScrollToEnd();
}

void UiPlayerDiscardedCards::ScrollToEnd() {
  if (engine::ScrollRect* row = mScrollRect.Get()) row->SetHorizontalNormalizedPosition(1.0f);
}

// Changes nothing unless the table's session is known and has masking enabled. While the local
// player is Waiting, labels follow the tab position, not the user id: index 0 reads "User1". In
// any other status the stored names return, escaped for the rich-text label; tabs without a player
// keep their text.
void UiPlayerDiscardedCards::MaskNames() {
  const Networking::SocketModelBase* session =
      mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
  if (!session || !session->_TableDetail || !session->_TableDetail->tableMaskingEnabled) return;
  const bool watching = session->_localPlayerStatus == PlayerStatus::Waiting;
  for (size_t i = 0; i < mUiToggleItems.size(); ++i) {
    UiToggleItem* tab = mUiToggleItems[i].Get();
    if (!tab) continue;
    const std::optional<int64_t> user = i < mTabUsers.size() ? mTabUsers[i] : std::nullopt;
    const PlayerCards* player = user ? mPlayers.Find(*user) : nullptr;
    if (watching)
      tab->SetText("User" + std::to_string(i + 1));
    else if (player)
      tab->SetText(VantrelGames::PlaceholderText::EscapeRichText(player->name));
  }
}

// The signal carries a table id, so changes at other tables are ignored. The new state itself is
// not used: `MaskNames` reads the local player's status from the session.
void UiPlayerDiscardedCards::OnChangeGameState(int64_t tableId, GameStateEnum) {
  if (tableId == mTableId) MaskNames();
}

void UiPlayerDiscardedCards::OnLastDealClicked(UiItem*) {
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::LastDealClickfrmDiscardedSectionOpen, mTableId, std::nullopt);
  // The request names the reply it waits for, and the panel closes without waiting for it.
  if (mSigClientRequest) {
    auto request = std::make_shared<CM_REQUEST_LAST_HAND_HISTORY>();
    request->tableID = mTableId;
    mSigClientRequest->Dispatch(kLastHandHistoryReply, request, mTableId);
  }
  Hide();
}

}  // namespace PelorinGames::Rummy
