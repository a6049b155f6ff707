// The table screen's expert tips and best-group button: a tip's message and highlights, cleared by
// its own delayed call (a newer tip cancels an older tip's clear), and the button that fetches the
// server's best arrangement into the best-group pop-up.
#include <algorithm>
#include <exception>
#include <set>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/Notification.h"
#include "game/cards/UiCard.h"
#include "game/core/GameUtilities.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/screen/UiTable.h"
#include "game/table/tips/UiBestGroup.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {
// Each call name is used for registering, cancelling and invoking alike, so a delayed call can be
// cancelled only under the same constant.
constexpr const char* kClearTipCall = "ClearETAfterDelay";
constexpr const char* kShowBestGroupCall = "ShowBestGroupIcon";
constexpr const char* kBestHandReply = "p105";
constexpr int32_t kExpertTipNotificationType = 3;
constexpr int32_t kExpertTipPriority = 6;

// The same four kinds appear in GroupNameKey. A kind added to one but not the other would get a
// name without highlights, or highlights without a name.
bool IsValidKind(const std::string& type) {
  return type == "PURE_SEQ" || type == "IMPURE_SEQ" || type == "PURE_SET" || type == "IMPURE_SET";
}

// Returns nullptr for an unknown kind, which GetGroupName turns into an empty name.
const char* GroupNameKey(const std::string& type) {
  if (type == "PURE_SEQ") return "txt_et_valid_seq";
  if (type == "IMPURE_SEQ") return "txt_et_impure_seq";
  if (type == "PURE_SET") return "txt_et_valid_set";
  if (type == "IMPURE_SET") return "txt_et_impure_set";
  return nullptr;
}

// A group sent without card ids holds nothing.
bool Holds(const CARD_GROUP_EXT_PD& group, int32_t cardId) {
  return group.cardIds && std::find(group.cardIds->begin(), group.cardIds->end(), cardId) != group.cardIds->end();
}
}  // namespace

// Finds the first best-hand group that holds the card and returns its localised name with its raw
// type. If no group holds the card both strings are empty, and GetExpertTipsData then collects no
// cards because an empty type is not a valid kind.
std::pair<std::string, std::string> UiTable::GetGroupName(const std::vector<CARD_GROUP_EXT_PD>& bestHand,
                                                          int32_t cardId) const {
  for (const CARD_GROUP_EXT_PD& group : bestHand) {
    if (!Holds(group, cardId)) continue;
    const std::string type = group.groupType.value_or("");
    const char* key = GroupNameKey(type);
    return {key != nullptr ? Localization::Get(key) : std::string(), type};
  }
  return {};
}

// Splits the card's partners into single cards and whole hand groups. Suppose the best hand has a
// group {5, 6, 7} and the tip is about card 7: the partners are 5 and 6. If hand group 2 consists
// of just 5 and 6, index 2 is returned and neither card stays in the single list. If that group
// also held card 30, it would not qualify, and 5 and 6 would stay single cards.
std::pair<std::vector<int32_t>, std::vector<int32_t>> UiTable::GetExpertTipsData(
    const std::vector<CARD_GROUP_EXT_PD>& bestHand, const std::string& groupType, int32_t cardId) const {
  std::vector<int32_t> cards;
  if (IsValidKind(groupType))
    for (const CARD_GROUP_EXT_PD& group : bestHand)
      if (group.groupType == groupType && Holds(group, cardId))
        for (int32_t id : *group.cardIds)
          if (id != cardId) cards.push_back(id);
  std::vector<int32_t> groups;
  std::vector<CARD_GROUP_PD> entries;
  // The index doubles as the group id in mCardGroupList, so the two numberings have to agree.
  for (int32_t i = 0; i < int32_t(mGroupElements.size()); ++i) {
    entries.clear();
    for (const CARD_GROUP_PD& entry : mCardGroupList)
      if (entry.groupId == i) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.orderId < b.orderId; });
    const bool inside = std::all_of(entries.begin(), entries.end(), [&cards](const CARD_GROUP_PD& e) {
      return std::find(cards.begin(), cards.end(), e.cardId) != cards.end();
    });
    if (!inside) continue;
    // Cards covered by a whole group leave the single list, so they are not highlighted twice.
    for (const CARD_GROUP_PD& e : entries) cards.erase(std::find(cards.begin(), cards.end(), e.cardId));
    groups.push_back(i);
  }
  return {cards, groups};
}

// Turns a server tip into a stored ExpertTipData. The action decides which card the tip is about,
// what lights up and which text is used; the card then supplies the rank and suit for the text.
// ShowExpertTips reads the stored tip.
void UiTable::OnExpertTipsBetterAction(const SM_EXPERT_TIP_BETTER_ACTION& record) {
  // This return comes before the clearing below, so a tip that is already up stays as it is while
  // this flag is set.
  if (mSocketDataModel && mSocketDataModel->isFTUEDisplaying) return;
  // Clearing before the action is examined means the previous tip also goes away when the new one
  // turns out to be unknown or unusable.
  ClearExpertTips(true);
  const std::string action = record.actionType.value_or("");
  VDebug::Log("ExperTipsRecieved " + action + " !!", VantrelGames::Mask::Game);
  const std::vector<CARD_GROUP_EXT_PD> bestHand = record.bestHand.value_or(std::vector<CARD_GROUP_EXT_PD>{});
  // Both flags are false when there is no game data model. The texts then get no extra line break,
  // the "rich_" key and the smaller suit size.
  const bool newDesign = mGameDataModel && mGameDataModel->DesignType == DesignType::New;
  const bool oldDesign = mGameDataModel && mGameDataModel->DesignType == DesignType::Old;
  int32_t cardId = -1;
  int32_t openDeckCard = -1;
  std::string name;
  std::string message;
  std::pair<std::vector<int32_t>, std::vector<int32_t>> highlights;
  // Captures the name by reference, so a branch must assign the name before calling this. Without
  // a name the second half of the sentence is left out entirely.
  const auto suffix = [&name](const char* key) {
    return name.empty() ? std::string() : Localization::Get(key) + name;
  };
  if (action == "missedValidDeclarationCard") {
    // The tip is about the card the player should have used, so both the open deck and the card's
    // partners in the hand are marked.
    cardId = record.betterCardId;
    highlights = GetExpertTipsData(bestHand, GetGroupName(bestHand, cardId).second, cardId);
    openDeckCard = cardId;
    message = Localization::Get(oldDesign ? "et_msg_missedvaliddeclare" : "rich_et_msg_missedvaliddeclare");
  } else if (action == "wrongPick") {
    cardId = record.betterCardId;
    const auto [groupName, type] = GetGroupName(bestHand, cardId);
    name = groupName;
    highlights = GetExpertTipsData(bestHand, type, cardId);
    openDeckCard = cardId;
    message = Localization::Get("et_msg_wrongpick_text1") + (newDesign ? "\n" : "") + suffix("et_msg_wrongpick_text2");
  } else if (action == "shouldDeclare") {
    cardId = record.betterCardId;
    // The declaring card may lie on the open deck or be in the hand already. It is marked on the
    // deck if it is the top card there; otherwise its id goes into the hand list.
    const UiCard* top = mUiOpenDeckCard.Get();
    if (top != nullptr && top->mCardId == cardId) openDeckCard = cardId;
    else highlights.first = {cardId};
    message = Localization::Get("et_msg_shoulddeclare");
  } else if (action == "wrongDiscard") {
    // The discard tips take the card the player selected, unlike the branches above, which take
    // the better card.
    cardId = record.selectedCardId;
    const auto [groupName, type] = GetGroupName(bestHand, cardId);
    name = groupName;
    highlights = GetExpertTipsData(bestHand, type, cardId);
    openDeckCard = cardId;
    message = Localization::Get("et_msg_wrongdiscard_text1") + suffix("et_msg_wrongdiscard_text2");
  } else if (action == "jokerDiscarded") {
    // No partners are looked up for a joker, so both highlight lists stay empty and just the
    // open-deck card can light up.
    cardId = record.selectedCardId;
    openDeckCard = cardId;
    message = Localization::Get("et_msg_jokerdiscarded");
  } else {
    // A tip of an action this client does not know shows nothing.
    VDebug::LogError("Table " + std::to_string(mTableId) + ": an expert tip of the unknown action \"" + action + "\"",
                       VantrelGames::Mask::Game);
    return;
  }
  // The id comes from the server, so its range is checked before the lookup. A tip without a card
  // is dropped, because the rank and suit below are read from it.
  UiCard* card = CardModel::IsTableCardId(cardId) ? TableCard(cardId) : nullptr;
  if (card == nullptr) {
    VDebug::LogError("Table " + std::to_string(mTableId) + ": an expert tip about the unknown card " +
                           std::to_string(cardId),
                       VantrelGames::Mask::Game);
    return;
  }
  // A printed joker has no rank or suit of its own: a localised word replaces the rank, and the
  // suit is passed as an empty value so the text still receives both arguments.
  const std::string rank = card->mIsPrintedJoker() ? Localization::Get("et_cardletter_txt") : GameExtensions::GetCardLetter(*card);
  const std::string suit = card->mIsPrintedJoker() ? std::string()
                                                   : std::string(oldDesign ? "<size=49>" : "<size=36>") +
                                                         GameExtensions::GetCardSuitSymbolUniCode(*card) + "</size>";
  message = VantrelGames::PlaceholderText::Format(message, {rank, suit});
  // A tip with no time to show is dropped before it is stored, and so no notification or delayed
  // clear is started for it.
  if (record.displayTime <= 0) {
    ClearExpertTips(true);
    return;
  }
  ExpertTipData tip;
  tip.GroupName = name;
  tip.ExpertTipsOpenDeckCardId = openDeckCard;
  tip.ExpertTipCard = card;
  tip.message = message;
  tip.ExpertTipsHandCards = std::move(highlights.first);
  tip.ExpertTipsGroup = std::move(highlights.second);
  // The tip must be stored before ShowExpertTips runs, since that method reads it from the member
  // and the message step writes the notification's id back into it.
  mExpertTipData = std::move(tip);
  ShowExpertTips(float(record.displayTime));
}

void UiTable::ShowExpertTips(float seconds) {
  if (!mExpertTipData) return;
  try {
    const ExpertTipData& tip = *mExpertTipData;
    // The deck can have changed since the tip was made, so its top card is marked only if it still
    // has the tip's id.
    if (UiCard* top = mUiOpenDeckCard.Get(); top != nullptr && top->mCardId == tip.ExpertTipsOpenDeckCardId)
      top->ExpertTipHighlightCard();
    for (int32_t id : tip.ExpertTipsHandCards)
      for (const auto& card : mHandCards)
        if (card && card->mCardId == id) card->ExpertTipHighlightCard();
    // The indices were taken from the hand's layout at the time of the tip, so each one is checked
    // against the present groups.
    for (int32_t index : tip.ExpertTipsGroup)
      if (index >= 0 && size_t(index) < mGroupElements.size() && mGroupElements[size_t(index)])
        mGroupElements[size_t(index)]->HighlightGroup();
    DisplayExpertTipsMessage(tip.message, seconds);
    // The newest tip's clear is the only one pending.
    RegisterOperation(kClearTipCall, [this] { ClearETAfterDelay(); });
    // Cancelling first restarts the countdown. With a 5-second tip followed 3 seconds later by a
    // 4-second one, the clear runs 4 seconds after the second tip; the first tip's call would have
    // cut it off after 2.
    CancelInvoke(kClearTipCall);
    Invoke(kClearTipCall, seconds);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("Show expertips failed reason : {0}", e.what()), Priority::High);
  }
}

void UiTable::DisplayExpertTipsMessage(const std::string& message, float seconds) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::ExpertTipsVisible, mTableId, message);
  VantrelGames::Notification notice;
  notice.Type = kExpertTipNotificationType;
  notice.Position = VantrelGames::NotificationPosition::Default;
  notice.ActionType = VantrelGames::NotificationHideAction::Callback;
  notice.ShowImmediately = true;
  notice.Priority = kExpertTipPriority;
  notice.Message = message;
  notice.Parent = gameObject();
  notice.ShowTime = seconds;
  // The id is kept before the notification is sent, because ClearExpertTips can take the message
  // down only by this id.
  if (mExpertTipData) mExpertTipData->MessageID = notice.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notice, mTableId);
}

void UiTable::ClearETAfterDelay() {
  VDebug::Log("ClearETAfterDelay", VantrelGames::Mask::Game);
  ClearExpertTips(true);
}

// Undoes the highlights. With false the tip and its message stay, so the tip can still be cleared
// later; with true the message is hidden and the tip forgotten. Without a stored tip it does
// nothing, which makes a late delayed clear harmless.
void UiTable::ClearExpertTips(bool removemessage) {
  if (!mExpertTipData) return;
  try {
    // This refers into the member, so the reset has to stay the last step that touches the tip.
    const ExpertTipData& tip = *mExpertTipData;
    if (UiCard* card = tip.ExpertTipCard.Get()) card->ExpertTipDeHighlightCard();
    // The highlight went through mHandCards but this search uses mTotalCards, so a card that has
    // left the hand in the meantime is not passed over for that reason.
    for (int32_t id : tip.ExpertTipsHandCards)
      for (const auto& card : mTotalCards)
        if (card && card->mCardId == id) card->ExpertTipDeHighlightCard();
    for (int32_t index : tip.ExpertTipsGroup)
      if (index >= 0 && size_t(index) < mGroupElements.size() && mGroupElements[size_t(index)])
        mGroupElements[size_t(index)]->DeHighlightGroup();
    if (!removemessage) return;
    // The id is empty if the tip was stored but its message was not sent, and then there is
    // nothing to hide.
    if (!tip.MessageID.empty() && mSigHideNotification) mSigHideNotification->Dispatch(tip.MessageID, mTableId);
    mExpertTipData.reset();
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("ClearExpertTips failed reason : {0}", e.what()), Priority::High);
  }
}

// ---- the best group ----

bool UiTable::CanShowBestGroup() const {
  const Networking::SocketModelBase* session = Session();
  // Both this table switch and the general one below must be on; a table whose details have not
  // arrived counts as off.
  if (session == nullptr || !session->_TableDetail || !session->_TableDetail->bestGroupEnabled) return false;
  if (!GameUtilities::BestGroup() || session->_GameStateEnum != GameStateEnum::RUNNING) return false;
  const PlayerStatus status = LocalStatus();
  if (status == PlayerStatus::Waiting || status == PlayerStatus::WrongShow || status == PlayerStatus::Dropped) return false;
  // The hand must hold exactly 13 cards, so a hand of 14 rules the button out until a card leaves
  // it.
  return !mIsFirstTurn && mHandCards.size() == 13 && !isbestGroupPopUpLoaded && !mIsCardInFinishSlot;
}

// Hides the button at once but does not show it at once: showing goes through a delayed call to
// ShowBestGroupIcon.
void UiTable::SetBestGroupButtonVisibility(bool isforcedisable) {
  const bool canShow = CanShowBestGroup();
  const bool active = mShowBestGroupBtn && mShowBestGroupBtn->gameObject()->activeSelf();
  VDebug::Log(fmt::format("isforcedisable {0} canshow {1} active {2}", isforcedisable, canShow, active),
              VantrelGames::Mask::UI);
  if (isforcedisable || !canShow) {
    // A pending call is dropped as well, so a button hidden now does not come back when an earlier
    // delay runs out.
    CancelInvoke(kShowBestGroupCall);
    if (mShowBestGroupBtn) mShowBestGroupBtn->SetVisibility(false);
    return;
  }
  const Networking::SocketModelBase* session = Session();
  RegisterOperation(kShowBestGroupCall, [this] { ShowBestGroupIcon(); });
  // Repeated requests restart the delay instead of queuing several calls.
  CancelInvoke(kShowBestGroupCall);
  // A negative delay from the table counts as 0, as does a missing session.
  Invoke(kShowBestGroupCall, session && session->_TableDetail ? std::max(0, session->_TableDetail->bestGroupVisibilityDelay) : 0);
}

void UiTable::ShowBestGroupIcon() {
  // The conditions are tested again because the hand or game state may have changed during the
  // delay.
  const bool canShow = CanShowBestGroup();
  VantrelGames::UiItem* button = mShowBestGroupBtn.Get();
  const bool active = button != nullptr && button->gameObject()->activeSelf();
  VDebug::Log(fmt::format("ShowBestGroupIcon invoked after delay - canshow {0}  active {1}", canShow, active),
              VantrelGames::Mask::UI);
  if (button == nullptr) return;
  if (!canShow) {
    button->SetVisibility(false);
    return;
  }
  // A button that is already visible returns here, so the analytics event is sent once per
  // appearance.
  if (active) return;
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::BG_option_visible, mTableId, std::nullopt);
  button->SetVisibility(true);
}

void UiTable::OnBestGroupShowClick(VantrelGames::UiItem*) {
  if (isbestGroupPopUpLoaded) return;
  if (mShowBestGroupBtn) mShowBestGroupBtn->SetVisibility(false);
  // The listener is attached on the first click only. The flag keeps a second click before the
  // reply from adding it again, which would open the pop-up twice.
  if (!mListeningBestHand && mSigBestHand) {
    mListeningBestHand = true;
    mSigBestHand->AddListener(Networking::SigBestHand::Listener(this, &UiTable::OnShowBestGroup));
  }
  if (mSigClientRequest) mSigClientRequest->Dispatch(kBestHandReply, std::make_shared<CM_SHOW_BEST_GROUP>(), mTableId);
}

void UiTable::OnShowBestGroup(const SM_BEST_HAND& record) {
  // Another table's reply is ignored and leaves the listener in place for this table's own.
  if (record.tableID != mTableId) return;
  if (mListeningBestHand && mSigBestHand) {
    // One reply ends the listening; the next click attaches the listener again.
    mListeningBestHand = false;
    mSigBestHand->RemoveListener(Networking::SigBestHand::Listener(this, &UiTable::OnShowBestGroup));
  }
  if (!mSigShowBestGroup) return;
  // The pop-up arrives through a callback, so the record is captured by value: the reference
  // passed to this method may be gone by then.
  mSigShowBestGroup->Dispatch(mTableId, record,
                              NodeCallback::Bind(
                                  this, [this, record](Node node) { OnBestGroupShowPopUpLoaded(node.Get(), record); },
                                  "UiTable::OnBestGroupShowPopUpLoaded"));
}

void UiTable::OnBestGroupShowPopUpLoaded(engine::GameObject* popUp, const SM_BEST_HAND& record) {
  UiBestGroup* screen = popUp != nullptr ? popUp->GetComponentInChildren<UiBestGroup>(true) : nullptr;
  if (screen == nullptr) {
    VDebug::LogException(fmt::format("Table {0}: the best-group pop-up is missing", mTableId), Priority::High);
    if (popUp != nullptr) engine::Engine::Current().Destroy(popUp);
    return;
  }
  // From here CanShowBestGroup refuses the button and further clicks are ignored, until
  // OnBestGroupHide lowers the flag.
  isbestGroupPopUpLoaded = true;
  screen->Init(record, mTableId, mJokerCardId, mGroupElements, mTotalCards);
  // The pop-up holds a handle rather than a plain pointer, so hiding it after the table is gone
  // does nothing.
  const engine::Handle<UiTable> self(this);
  screen->OnHidden = [self](VantrelGames::UiBase* hidden) {
    if (UiTable* table = self.Get()) table->OnBestGroupHide(hidden);
  };
}

void UiTable::OnBestGroupHide(VantrelGames::UiBase* screen) {
  if (screen != nullptr) screen->OnHidden = nullptr;
  // The flag has to fall before the next call, because ShowBestGroupIcon asks CanShowBestGroup and
  // that refuses while it is set.
  isbestGroupPopUpLoaded = false;
  ShowBestGroupIcon();
}

void UiTable::OnAutoGroupClicked(const std::vector<CARD_GROUP_PD>& groups) {
  // Only an arrangement of exactly the hand's cards is laid out: a stale or foreign best hand would
  // pull cards into the hand that are not the player's.
  std::multiset<int32_t> hand, arranged;
  // Multisets compare ids with their counts and ignore order: {4, 9, 9} equals {9, 4, 9} but not
  // {4, 4, 9}.
  for (const auto& card : mHandCards)
    if (card) hand.insert(card->mCardId);
  for (const CARD_GROUP_PD& entry : groups) arranged.insert(entry.cardId);
  if (hand != arranged) {
    VDebug::LogError("Table " + std::to_string(mTableId) + ": the best group does not hold the hand's cards; not applied",
                       VantrelGames::Mask::Game);
    return;
  }
  SetUpHandCards(groups);
}

}  // namespace PelorinGames::Rummy
