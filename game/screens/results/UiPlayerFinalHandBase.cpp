/*
 * Fills a row by choosing one look for the hand. The full Init stores the table, runs the short
 * Init for the common marks and then InitCase, which calls one of the virtual case methods; row
 * classes override these and call back into the shared helpers. Score and session lookups depend
 * on the stored table id, and the face-up or face-down choice on the stored local player id, so
 * both are set before the case is chosen. The best-declaration button works later from what the
 * lost case and the card layout left behind.
 */
#include "game/screens/results/UiPlayerFinalHandBase.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/cards/CardModel.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/cardviews/UiCardGroupNonInteractive.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

void UiPlayerFinalHandBase::OnCreate() {
  UiItem::OnCreate();
  if (UiItem* button = _BestDeclareButton.Get())
    button->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiPlayerFinalHandBase::OnBestDeclareClicked));
}

void UiPlayerFinalHandBase::OnDestroy() {
  if (UiItem* button = _BestDeclareButton.Get())
    button->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiPlayerFinalHandBase::OnBestDeclareClicked));
  UiItem::OnDestroy();
}

// This and the next two helpers accept null, so a row whose template lacks a label, mark or button
// still fills in the rest.
void UiPlayerFinalHandBase::SetText(UiItem* item, const std::string& text) {
  if (item != nullptr) item->SetText(text);
}

void UiPlayerFinalHandBase::SetShown(UiItem* item, bool shown) {
  if (item != nullptr) item->gameObject()->SetActive(shown);
}

void UiPlayerFinalHandBase::SetTextColor(UiItem* item, engine::Color color) {
  if (item == nullptr) return;
  // The colour belongs to the text component, which can be absent even when the item exists.
  if (engine::Text* text = item->_TextItem.Get()) text->SetColor(color);
}

// Looked up anew on each call instead of being kept, since the session belongs to the model and
// can go away with its table. Callers must handle null.
const Networking::SocketModelBase* UiPlayerFinalHandBase::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

bool UiPlayerFinalHandBase::IsTournament() const {
  const Networking::SocketModelBase* session = Session();
  return session != nullptr && session->_isTournament;
}

// The variant recorded when the table's game started, looked up by mTableId; mGameVariant is a
// separate value, handed in by the caller of Init. None means no start data is held, and GetScore
// then falls back to the plain score.
GameVariant UiPlayerFinalHandBase::TableVariant() const {
  if (!mGameDataModel) return GameVariant::None;
  const auto start = mGameDataModel->gameStartData.find(mTableId);
  return start == mGameDataModel->gameStartData.end() ? GameVariant::None : start->second.gameVariant;
}

void UiPlayerFinalHandBase::Init(const SM_PLAYER_FINAL_HAND& hand, int64_t, int32_t, int64_t localUserId,
                                 bool wonAutomatically, bool cashGame, GameVariant gameVariant) {
  mGameVariant = gameVariant;
  // A name is shown as the player typed it; the labels read markup.
  SetText(_UserName.Get(), VantrelGames::PlaceholderText::EscapeRichText(hand.userName.value_or("")));
  // Cleared on each Init because an earlier one may have left the row in its declaring look;
  // ShowAsDeclaring turns it on again if the player is still declaring.
  SetShown(_DeclaringText.Get(), false);
  mMyPlayerId = localUserId;
  mHasPlayerWonAutomatically = wonAutomatically;
  mIsCashGame = cashGame;
  SetShown(_YouIcon.Get(), hand.userId == localUserId);
}

void UiPlayerFinalHandBase::Init(const SM_PLAYER_FINAL_HAND& hand, int64_t winnerId, int32_t jokerCardId,
                                 int64_t localUserId, bool wonAutomatically, bool bestDeclareEnabled, int64_t tableId,
                                 GameStateEnum state, bool cashGame, GameVariant gameVariant) {
  // Must come before InitCase: the score, the session lookup, the card views and the log texts all
  // use this id.
  mTableId = tableId;
  mIsBestDeclareEnabled = bestDeclareEnabled;
  // The shorter argument list selects the short form, and the call is virtual, so a row class that
  // overrides that form is reached from here too.
  Init(hand, winnerId, jokerCardId, localUserId, wonAutomatically, cashGame, gameVariant);
  InitCase(hand, winnerId, jokerCardId, localUserId, state);
}

// The order of the tests decides. The winner's id outranks all flags, and a hand flagged both as
// dropped on a bad declaration and as dropped gets the wrong-declaration look. What remains is
// declaring or lost: with hasDeclared false, a hand is declaring during DECLARATION_PHASE and lost
// in every other state.
void UiPlayerFinalHandBase::InitCase(const SM_PLAYER_FINAL_HAND& hand, int64_t winnerId, int32_t jokerCardId,
                                     int64_t localUserId, GameStateEnum state) {
  if (hand.userId == winnerId) {
    OnWinnerCase(hand, jokerCardId, state);
  } else if (hand.isDroppedOnBadDeclare) {
    ShowAsDroppedOnWrongDeclare(hand, jokerCardId);
  } else if (hand.isDropped) {
    ShowAsDropped(hand);
  } else if (state != GameStateEnum::DECLARATION_PHASE || hand.hasDeclared) {
    OnLostCase(hand, jokerCardId, localUserId);
  } else {
    ShowAsDeclaring();
  }
}

void UiPlayerFinalHandBase::OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum) {
  SetText(_Score.Get(), GetScore(hand));
  ShowPlayerCards(hand, jokerCardId);
  ShowAsAWinner();
}

void UiPlayerFinalHandBase::OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  ShowPlayerAsLost(hand, jokerCardId, localUserId);
}

std::string UiPlayerFinalHandBase::GetScore(const SM_PLAYER_FINAL_HAND& hand) const {
  const GameVariant variant = TableVariant();
  // Pool tables and points tournaments show the score of this round, the rest hand.score. With a
  // round score of 30 and a score of 110, a pool row shows 30 and a points row outside a
  // tournament shows 110.
  const bool roundScore = variant == GameVariant::Pool || (variant == GameVariant::Points && IsTournament());
  return std::to_string(roundScore ? hand.currentRoundScore : hand.score);
}

void UiPlayerFinalHandBase::ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  SetText(_ResultText.Get(), Localization::Get("player_dropped_on_wrong_declare"));
  // Only the local player gets to see these cards; for everyone else the hand stays face down.
  // mMyPlayerId comes from the short Init, which therefore has to run first.
  if (hand.userId == mMyPlayerId)
    ShowPlayerCards(hand, jokerCardId);
  else
    ShowCardsAsFaceDown();
  SetText(_Score.Get(), GetScore(hand));
}

void UiPlayerFinalHandBase::ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand) {
  SetText(_ResultText.Get(), Localization::Get("player_dropped"));
  // Unlike a wrong declaration, a drop keeps the cards face down for the local player as well.
  ShowCardsAsFaceDown();
  SetText(_Score.Get(), GetScore(hand));
}

// Lays out no cards, so mAreCardsInstantiated stays as it was and a later Init can still show the
// hand once the player has declared.
void UiPlayerFinalHandBase::ShowAsDeclaring() {
  SetShown(_DeclaringText.Get(), true);
  SetText(_Score.Get(), kPending);
}

// Row classes extend this with the colour of their own columns. The name and the score switch to
// _WinnerTextColor together with the tinted background.
void UiPlayerFinalHandBase::ShowAsAWinner() {
  SetShown(_ResultText.Get(), false);
  SetShown(_WinnerImage.Get(), true);
  if (UiItem* background = _Background.Get()) {
    if (engine::Image* image = background->_Image.Get()) image->SetColor(_WinnerBackgroundImage);
  }
  SetTextColor(_UserName.Get(), _WinnerTextColor);
  SetTextColor(_Score.Get(), _WinnerTextColor);
  SetShown(_DeclaringText.Get(), false);
}

void UiPlayerFinalHandBase::ShowPlayerAsLost(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId) {
  SetText(_ResultText.Get(), Localization::Get("player_lost"));
  SetText(_Score.Get(), GetScore(hand));
  ShowPlayerCards(hand, jokerCardId);
  // The button concerns the local player's own hand, so other rows stop here. The flag stored
  // below is what the click reads later, when the hand record is no longer at hand.
  if (hand.userId != localUserId) return;
  VDebug::Log(fmt::format("best declare button {0}", mIsBestDeclareEnabled), Mask::Game, VantrelGames::Priority::Low);
  SetShown(_BestDeclareButton.Get(), mIsBestDeclareEnabled);
  mCouldDeclareBetterHand = hand.couldDeclareBetterHand;
}

void UiPlayerFinalHandBase::ShowPlayerCards(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId) {
  if (mAreCardsInstantiated) return;
  engine::GameObject* groupTemplate = _TemplateUiCardGroupNonInteractive.Get();
  // Leaves the flag unset, so a later Init tries again.
  if (groupTemplate == nullptr) return;
  // The hand as the server sent it, checked: the table's card ids only, each once, at most
  // fourteen cards in at most six groups.
  std::map<int32_t, std::vector<CARD_GROUP_PD>> groups;
  // Covers the whole hand, not one group: a card id repeated in another group is still a repeat.
  std::set<int32_t> seen;
  size_t cards = 0;
  for (const CARD_GROUP_PD& entry : hand.cardGroup.value_or(std::vector<CARD_GROUP_PD>{})) {
    if (!CardModel::IsTableCardId(entry.cardId)) {
      VDebug::LogError(fmt::format("Table {0}: final hand of {1} holds the unknown card {2}; left out", mTableId,
                                   hand.userId, entry.cardId),
                       Mask::Game);
      continue;
    }
    if (!seen.insert(entry.cardId).second) {
      VDebug::LogError(fmt::format("Table {0}: final hand of {1} holds the card {2} twice; shown once", mTableId,
                                   hand.userId, entry.cardId),
                       Mask::Game);
      continue;
    }
    if (cards == kMaxCards) {
      VDebug::LogError(fmt::format("Table {0}: final hand of {1} holds more than {2} cards; the rest left out", mTableId,
                                   hand.userId, kMaxCards),
                       Mask::Game);
      // Stops outright, as no later card could fit either. The group limit below only skips the
      // one card, because later cards may belong to a group already open: with six groups open and
      // ten cards placed, a card of a seventh group is left out and the next card of the second
      // group is still added.
      break;
    }
    if (!groups.contains(entry.groupId) && groups.size() == kMaxGroups) {
      VDebug::LogError(fmt::format("Table {0}: final hand of {1} holds more than {2} groups; group {3} left out", mTableId,
                                   hand.userId, kMaxGroups, entry.groupId),
                       Mask::Game);
      continue;
    }
    groups[entry.groupId].push_back(entry);
    ++cards;
  }
  // The map is ordered, so groups are built in ascending groupId, whatever the order of the
  // server's entries.
  for (auto& [groupId, entries] : groups) {
    // Stable, so cards with an equal orderId keep the order they were sent in: orders 2, 1, 1
    // become the second, third and first entry.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CARD_GROUP_PD& a, const CARD_GROUP_PD& b) { return a.orderId < b.orderId; });
    engine::GameObject* copy = engine::CopyObject(*groupTemplate, groupTemplate->GetParent());
    auto* view = copy != nullptr ? copy->GetComponent<UiCardGroupNonInteractiveWithGroupValidation>() : nullptr;
    if (view == nullptr) {
      VDebug::LogError(fmt::format("Table {0}: the row's group template holds no group view", mTableId), Mask::Game);
      return;
    }
    // Makes the copy visible whatever the state of the template it was taken from.
    copy->SetActive(true);
    view->InstantiateCards(entries, jokerCardId, mTableId);
    // Kept for OnBestDeclareButtonClick, which asks each view whether it is a pure sequence.
    mUiCardGroupsNonInteractiveWithGroupValidation.emplace_back(view);
  }
  mAreCardsInstantiated = true;
}

// Shares the one-time flag with ShowPlayerCards, so whichever lays out cards first decides what
// the row holds. The view is not added to the kept groups, since a face-down hand has nothing to
// check.
void UiPlayerFinalHandBase::ShowCardsAsFaceDown() {
  if (mAreCardsInstantiated) return;
  engine::GameObject* faceDown = _TemplateUiCardGroupNonInteractiveForFaceDownCards.Get();
  engine::GameObject* groupTemplate = _TemplateUiCardGroupNonInteractive.Get();
  if (faceDown == nullptr) return;
  // Places the face-down group under the same parent the face-up groups would have; its own parent
  // serves only when the row has no group template.
  engine::GameObject* parent = groupTemplate != nullptr ? groupTemplate->GetParent() : faceDown->GetParent();
  engine::GameObject* copy = engine::CopyObject(*faceDown, parent);
  auto* view = copy != nullptr ? copy->GetComponent<UiCardGroupNonInteractive>() : nullptr;
  if (view == nullptr) return;
  copy->SetActive(true);
  view->InstantiateFaceDownCards();
  mAreCardsInstantiated = true;
}

// Has two outcomes. If a better hand was possible, the server is asked for it; otherwise a tooltip
// is shown at once, with its type taken from the groups on screen.
void UiPlayerFinalHandBase::OnBestDeclareButtonClick() {
  if (mCouldDeclareBetterHand) {
    if (mSigClientRequest) mSigClientRequest->Dispatch("p105", std::make_shared<CM_SHOW_BEST_HAND>(), mTableId);
    if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::BestDeclareOpen, mTableId, std::nullopt);
    return;
  }
  // One pure sequence among the groups is enough for Awesome. A row with no groups kept, or whose
  // views are gone, ends as Missed.
  bool pure = false;
  for (const auto& group : mUiCardGroupsNonInteractiveWithGroupValidation)
    if (group && group->IsAPureSequence()) pure = true;
  if (mSigShowBestDeclarePopUp)
    mSigShowBestDeclarePopUp->Dispatch(pure ? Networking::BestDeclareToolTipType::Awesome : Networking::BestDeclareToolTipType::Missed, mTableId);
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(pure ? AnalyticEvent::BestDeclareOpen : AnalyticEvent::BestDeclareOpen_missedPS,
                                     mTableId, std::nullopt);
}

}  // namespace PelorinGames::Rummy
