/*
 * Fills the best-group pop-up and acts on its buttons. Init stores the server's record, has
 * BestGroupRules judge it against the player's groups, and then shows either a bare message or the
 * arrangement's rows. "Group now" later rebuilds its card list from that stored record. Buttons
 * and table signals both end in Hide, which asks for the auto-drop check with the table id Init
 * stored, so Init has to run before either is useful.
 */
#include "game/table/tips/UiBestGroup.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/cards/UiCard.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableScreenPlacement.h"
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"
#include "game/table/hand/UiGroupElements.h"

namespace PelorinGames::Rummy {

using VantrelGames::CGClickEvent;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {
void SetShown(const engine::Handle<VantrelGames::UiItem>& item, bool shown) {
  if (VantrelGames::UiItem* each = item.Get()) each->gameObject()->SetActive(shown);
}
}  // namespace

void UiBestGroup::OnCreate() {
  UiBase::OnCreate();
  if (mAutoGroupBttn) mAutoGroupBttn->_OnClick.Add(CGClickEvent::Handler(this, &UiBestGroup::OnAutoGroupBtn));
  if (mCloseBtn) mCloseBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiBestGroup::OnCloseBtn));
  // Both card parts start hidden; ShowMessage or ShowCard decides what appears once Init has the
  // advice.
  SetShown(mBottomLayerContainer, false);
  SetShown(mCardContainer, false);
  // The template row itself stays off, and ShowCard switches on the copies it makes of it.
  if (UiCardGroupNonInteractiveWithGroupInfo* row = mGroupTemplate.Get()) row->gameObject()->SetActive(false);
  mListening = true;
  if (mSigOnLocalPlayerTurnStart)
    mSigOnLocalPlayerTurnStart->AddListener(SigOnLocalPlayerTurnStart::Listener(this, &UiBestGroup::HideForTable));
  if (mSigAllDeclare) mSigAllDeclare->AddListener(Networking::SigAllDeclare::Listener(this, &UiBestGroup::OnAllDeclare));
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiBestGroup::HideForTable));
}

void UiBestGroup::OnDestroy() {
  // The flag limits removal to listeners that OnCreate added. Each listener is rebuilt here from
  // the same object and method, so the pairs in OnCreate and OnDestroy must stay identical.
  if (mListening) {
    mListening = false;
    if (mSigOnLocalPlayerTurnStart)
      mSigOnLocalPlayerTurnStart->RemoveListener(SigOnLocalPlayerTurnStart::Listener(this, &UiBestGroup::HideForTable));
    if (mSigAllDeclare)
      mSigAllDeclare->RemoveListener(Networking::SigAllDeclare::Listener(this, &UiBestGroup::OnAllDeclare));
    if (mSigHideUserActionPopup)
      mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiBestGroup::HideForTable));
  }
  if (mAutoGroupBttn) mAutoGroupBttn->_OnClick.Remove(CGClickEvent::Handler(this, &UiBestGroup::OnAutoGroupBtn));
  if (mCloseBtn) mCloseBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiBestGroup::OnCloseBtn));
  UiBase::OnDestroy();
}

void UiBestGroup::HideForTable(int64_t tableId) {
  // Signals for other tables are ignored. A pop-up that is already inactive is left alone too,
  // since hiding it again would dispatch a second auto-drop check.
  if (tableId == mTableId && gameObject()->activeInHierarchy()) Hide();
}

void UiBestGroup::Hide() {
  UiBase::Hide();
  if (mSigCheckAutoDrop) mSigCheckAutoDrop->Dispatch(mTableId);
}

void UiBestGroup::Analytics(AnalyticEvent event, std::optional<std::string> data) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableId, std::move(data));
}

void UiBestGroup::Init(const SM_BEST_HAND& record, int64_t tableId, int32_t jokerCardId,
                       const std::vector<engine::Handle<UiGroupElements>>& groups,
                       const std::vector<engine::Handle<UiCard>>& cards) {
  mTableId = tableId;
  m_BEST_HAND = record;
  TableScreenPlacement::PlaceOverTable(gameObject(), TableScreenPlacement::SessionOf(mSocketDataModel.Get(), tableId));
  std::vector<CARD_GROUP_EXT_PD> bestHand = record.bestHand.value_or(std::vector<CARD_GROUP_EXT_PD>{});
  // This branch only logs; OnAutoGroupClick keeps to the same limit in its own loop.
  if (bestHand.size() > BestGroupRules::kMaxGroups)
    VDebug::LogError(fmt::format("Table {0}: a best hand of {1} groups, the first {2} shown", tableId, bestHand.size(),
                                   BestGroupRules::kMaxGroups),
                       VantrelGames::Mask::Game);
  std::vector<PlayerGroupScore> player;
  player.reserve(groups.size());
  // Groups whose handle is empty are skipped, so the score list can be shorter than the group
  // list.
  for (const auto& group : groups)
    if (const UiGroupElements* each = group.Get()) player.push_back({each->_GroupType, each->pScore()});
  // Looks a card's score up by id and gives 0 for a card that is not in the list. It refers to the
  // caller's vector, so it is good only while Init runs.
  const auto cardScore = [&cards](int32_t cardId) {
    for (const auto& card : cards)
      if (card && card->mCardId == cardId) return card->_Score;
    return 0;
  };
  mAdvice = BestGroupRules::Advise(bestHand, player, cardScore);
  // Stored after the advice is made, so the rows and "group now" use the very list that was
  // judged. It also fills the optional when the record came without a best hand, which ShowCard
  // needs because it dereferences it unchecked.
  m_BEST_HAND.bestHand = bestHand;
  VDebug::Log(fmt::format("BestHandLogic : actualBestHandScore {0} actualCurrentHandScore {1} currentHandScore {2} "
                          "bestHandScore {3}",
                          mAdvice.bestSum, mAdvice.currentSum, mAdvice.currentScore, mAdvice.bestScore),
              VantrelGames::Mask::Game);
  if (mAdvice.showCards) ShowCard(jokerCardId, mAdvice.savedPoints, mAdvice.key);
  else ShowMessage(mAdvice.key);
  Analytics(AnalyticEvent::BG_pop_up_opened, mAdvice.analytics);
}

void UiBestGroup::ShowMessage(const std::string& key) {
  SetShown(mMessageContainer, true);
  SetShown(mCardContainer, false);
  SetShown(mBottomLayerContainer, false);
  if (mMessage) mMessage->SetText(Localization::Get(key));
}

void UiBestGroup::ShowCard(int32_t jokerCardId, int32_t savedPoints, const std::string& key) {
  SetShown(mMessageContainer, false);
  SetShown(mCardContainer, true);
  // Rows from an earlier call go first; otherwise a second Init would add its groups below the old
  // ones.
  for (const auto& row : mRows)
    if (engine::GameObject* old = row.Get()) engine::Engine::Current().Destroy(old);
  mRows.clear();
  if (UiCardGroupNonInteractiveWithGroupInfo* pattern = mGroupTemplate.Get()) {
    for (const CARD_GROUP_EXT_PD& group : *m_BEST_HAND.bestHand) {
      engine::GameObject* copy = engine::CopyObject(*pattern->gameObject(), pattern->gameObject()->GetParent());
      auto* row = copy != nullptr ? copy->GetComponent<UiCardGroupNonInteractiveWithGroupInfo>() : nullptr;
      if (row == nullptr) continue;
      // The template was switched off in OnCreate, so a copy has to be switched on explicitly.
      copy->SetActive(true);
      mRows.emplace_back(copy);
      row->InstantiateCards(group.cardIds.value_or(std::vector<int32_t>{}), group.groupType, group.score, jokerCardId,
                            mTableId, true);
    }
  }
  if (VantrelGames::UiItem* saved = mSavedPointsTexts.Get()) {
    // The text appears only for a real saving: 12 shows the message with "12", while 0 or less
    // hides the item and leaves its text untouched.
    saved->gameObject()->SetActive(savedPoints > 0);
    if (savedPoints > 0) {
      // Without a game data model the design counts as not old, which selects the "rich_" key.
      const bool old = mGameDataModel && mGameDataModel->DesignType == DesignType::Old;
      saved->SetText(Localization::Format(old ? "msg_bgpoinntsave" : "rich_msg_bgpoinntsave", {std::to_string(savedPoints)}));
    }
  }
  SetShown(mBottomLayerContainer, true);
  if (mCardMessage) mCardMessage->SetText(Localization::Get(key));
}

void UiBestGroup::OnAutoGroupClick() {
  Analytics(AnalyticEvent::BG_Group_now_clicked, std::nullopt);
  std::vector<CARD_GROUP_PD> arrangement;
  const auto& bestHand = m_BEST_HAND.bestHand;
  if (bestHand) {
    // A card's group number is the group's index in the best hand and its order is its place
    // there. For groups {7, 8, 9} and {20, 21}, card 21 becomes group 1, order 1. A group without
    // card ids is skipped but keeps its number, so later groups do not shift down.
    for (size_t g = 0; g < bestHand->size() && g < BestGroupRules::kMaxGroups; ++g) {
      const auto& ids = (*bestHand)[g].cardIds;
      if (!ids) continue;
      for (size_t c = 0; c < ids->size(); ++c) {
        CARD_GROUP_PD entry;
        entry.cardId = (*ids)[c];
        entry.groupId = int32_t(g);
        entry.orderId = int32_t(c);
        arrangement.push_back(entry);
      }
    }
  }
  // An empty arrangement is not sent, though the pop-up still closes. The dispatch comes before
  // Hide, so the hand is asked to regroup before the auto-drop check goes out.
  if (!arrangement.empty() && mSigAutoGroupHandCards) mSigAutoGroupHandCards->Dispatch(mTableId, arrangement);
  Hide();
}

void UiBestGroup::CrossClicked() {
  Analytics(AnalyticEvent::BG_Cross_clicked, std::nullopt);
  Hide();
}

}  // namespace PelorinGames::Rummy
