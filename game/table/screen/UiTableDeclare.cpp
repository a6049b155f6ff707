// The end of a hand on the table screen: dropping (the drop button's dialogs by table kind, drop
// and switch, the automatic drop with its "resume game" dialog), finishing (the finish slot, by
// the button or a drag, and any player's finish as the server announces it), declaring the
// arrangement as last reported, the server's end-of-hand and end-of-game messages, the closing
// of the hand and the clean-up when the result screen comes.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/UiToggleItem.h"
#include "game/cards/UiCard.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

constexpr int32_t kDialogPriority = 5;
constexpr int32_t kResumeDialogSortingOrder = 9;
// These codes go out as the first argument of a client request; requests without one pass an empty
// string.
constexpr const char* kSwitchReply = "p165";
constexpr const char* kDropCheckReply = "p114";
constexpr const char* kFinishSlotReply = "p157";
// Written into both the session and the request by SendDropAndSwitch, so the two agree on the
// reason.
constexpr int32_t kSwitchAfterDrop = 0;
constexpr float kCheckAutoDropDelay = 0.5f;
// The server's "no card".
constexpr int32_t kNoCard = -1;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for the
// negative values that a plain char can hold for non-ASCII bytes; Upper does the same.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// What a drop costs at a point tournament; none until the tournament's point value has come, so
// that the texts fall back to the plain ones.
std::optional<int32_t> TournamentDropValue(const SocketModelBase* session, int32_t dropPoints) {
  if (session == nullptr || !session->_TOURNAMENT_INFO) return std::nullopt;
  // A drop of 20 points at a point value of 5 costs 100.
  return dropPoints * session->_TOURNAMENT_INFO->pointValue;
}

}  // namespace

// The callers choose the texts and a member function, which runs with the dialog's handle once it
// is loaded and sets the buttons and their actions there. In the calls below, localise is true
// where the header is passed as a key and false where both texts are already final.
void UiTable::OpenDialog(const std::string& message, const std::string& header, bool localise, RummyDialogBoxType type,
                         DialogBoxStyle style, void (UiTable::*loaded)(engine::Handle<UiRummyDialogBox>)) {
  // Without the signal nothing opens and the loaded function does not run, so callers must not
  // count on it.
  if (!mSigLoadDialogBox) return;
  const SocketModelBase* session = Session();
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      message, header, type, session ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, localise,
      kDialogPriority, RummyDialoBoxActionType::UserAction, style);
  mSigLoadDialogBox->Dispatch(mTableId, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [this, loaded](engine::Handle<UiRummyDialogBox> box) { (this->*loaded)(box); }));
}

// ---- dropping ----

void UiTable::OnDropBtnClicked(VantrelGames::UiItem*) {
  const SocketModelBase* session = Session();
  const GameStartData* start = StartData();
  // Missing start data counts as a points game, here and in the other handlers that read the
  // variant into a local.
  const GameVariant variant = start != nullptr ? start->gameVariant : GameVariant::Points;
  const bool pointTournament = start != nullptr && start->isTournament && variant == GameVariant::Points;
  const std::optional<int32_t> tournamentDrop = TournamentDropValue(session, mDropPoints);
  // Both are needed: a point tournament whose point value has not come falls through to the
  // ordinary texts. Returning here also means that this dialog has no offer to switch tables.
  if (pointTournament && tournamentDrop) {
    OpenDialog(Localization::Format("desc_drop_move", {std::to_string(*tournamentDrop)}), "header_drop_move", true,
               RummyDialogBoxType::YES_NO, DialogBoxStyle::Default, &UiTable::OnManualDialogBoxLoaded);
    return;
  }
  // The conditional makes a copy, whose life the const reference extends to the end of the method;
  // a missing session therefore reads like a missing detail, and later changes to the session's
  // detail are not seen.
  const std::optional<SM_UPDATE_TABLE>& detail = session ? session->_TableDetail : std::nullopt;
  const std::string caption = detail && detail->clientProperties ? detail->clientProperties->dropButtonCaptionKnockOut.value_or("")
                                                                 : std::string();
  // The server's caption is a value in the texts, never a format, and shows no markup.
  const std::string shownCaption = VantrelGames::PlaceholderText::EscapeRichText(caption);
  // The fallback text. The tests below replace it at most once, since they ask for different
  // variants.
  std::string message = Localization::Format("table_dropgame_manualdropmsg", {std::to_string(mDropPoints)});
  // At a point value of 0.5 and 20 drop points the text names 10 as the amount and 20 as the
  // points.
  if (detail && detail->currencyType == 0 && variant == GameVariant::Points)
    message = Localization::Format("cash_table_dropgame_manualdropmsg",
                                   {TextForm::Of(detail->pointsRummyValue * float(mDropPoints)), std::to_string(mDropPoints)});
  if (variant == GameVariant::Deal_SnG) message = Localization::Get("sng_autodrop_msg");
  // The caption is lowercased for use within the message; OnManualDialogBoxLoadedForCash
  // uppercases it for the buttons. Without a table detail the fee reads as 0.
  if (variant == GameVariant::KNOCK_OUT)
    message = Localization::Format(detail && detail->currencyType == 0 ? "cash_KO_drop_msg" : "KO_drop_msg",
                                   {Lower(shownCaption), TextForm::Of(detail ? detail->entryFee : 0.0)});
  // Switching is offered just at points and knock-out tables, and just when the session enables
  // it.
  const bool switchOnDrop = session != nullptr && session->_isSwitchOnDropEnabled &&
                            (variant == GameVariant::Points || variant == GameVariant::KNOCK_OUT);
  // The loaded function must match the dialog: in the plain one Yes drops and No gets no action,
  // while in the switch dialog both answers drop.
  if (!switchOnDrop) {
    const std::string header = variant == GameVariant::KNOCK_OUT ? shownCaption : Localization::Get("heading_drop");
    OpenDialog(message, header, false, RummyDialogBoxType::YES_NO, DialogBoxStyle::Default,
               &UiTable::OnManualDialogBoxLoaded);
  } else {
    OpenDialog(message, "popup_title_name_dropSwitch", true, RummyDialogBoxType::YES_NO, DialogBoxStyle::Default,
               &UiTable::OnManualDialogBoxLoadedForCash);
  }
}

// Sends the request and changes nothing on the table itself; the closing tutorial step is
// signalled with it.
void UiTable::SendDrop() {
  if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), std::make_shared<CM_REQUEST_DROP>(), mTableId);
  if (mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::End, Node());
}

// One switch request with the drop reason does both jobs, so no separate CM_REQUEST_DROP goes out.
void UiTable::SendDropAndSwitch() {
  // Stored before the request is sent, so that whatever handles the request or its reply can
  // already read the reason from the session.
  if (SocketModelBase* session = Session()) session->_switchTableReason = kSwitchAfterDrop;
  auto request = std::make_shared<CM_SWITCH_TABLE>();
  request->switchTableReason = kSwitchAfterDrop;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kSwitchReply, std::move(request), mTableId);
  if (mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::End, Node());
}

void UiTable::OnManualDialogBoxLoaded(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  // Loading takes its time, and the dialog may be gone again when its handle arrives.
  if (box == nullptr) return;
  // Kept so that ResetUiDialogBox can hide the dialog when somebody declares.
  mManualDropUiDialogBox = handle;
  const GameStartData* start = StartData();
  // The same test as in OnDropBtnClicked, repeated because just the handle is passed on. If the
  // two differ, the tournament message appears with the ordinary buttons or the other way round.
  if (start != nullptr && start->isTournament && start->gameVariant == GameVariant::Points &&
      TournamentDropValue(Session(), mDropPoints))
    box->SetButtonText("", Localization::Get("btn_drop_move"), "", "");
  // The dialog can outlive the table. Its actions hold a handle and test it, so a press after the
  // table is gone does nothing; the other dialogs below follow the same pattern.
  const engine::Handle<UiTable> self(this);
  box->OnYes = [self] {
    if (self) self->SendDrop();
  };
  if (SocketModelBase* session = Session(); session != nullptr && session->_parentTransform)
    box->gameObject()->SetParent(session->_parentTransform.Get());
}

void UiTable::OnManualDialogBoxLoadedForCash(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  mManualDropUiDialogBox = handle;
  // Both answers of this dialog drop, so the back button is switched on.
  box->SetBackButton(true);
  const engine::Handle<UiTable> self(this);
  const auto drop = [self] {
    if (self) self->SendDrop();
  };
  const auto dropAndSwitch = [self] {
    if (self) self->SendDropAndSwitch();
  };
  // The designs swap the answers: in the old one Yes drops and No drops and switches, in the other
  // No drops and Yes drops and switches. Captions and actions have to be changed together, or a
  // button does what the other one says.
  if (mGameDataModel && mGameDataModel->DesignType == DesignType::Old) {
    box->SetCustomButtonStyle(RummyDialogBoxButtonType::YES, RummyDialogBoxButtonTheme::GREEN, "bttn_drop");
    box->SetCustomButtonStyle(RummyDialogBoxButtonType::NO, RummyDialogBoxButtonTheme::BLUE, "bttn_dropSwicth");
    box->OnYes = drop;
    box->OnNo = dropAndSwitch;
  } else {
    const GameStartData* start = StartData();
    const SocketModelBase* session = Session();
    if (start != nullptr && start->gameVariant == GameVariant::KNOCK_OUT) {
      const std::string caption = session && session->_TableDetail && session->_TableDetail->clientProperties
                                      ? session->_TableDetail->clientProperties->dropButtonCaptionKnockOut.value_or("")
                                      : std::string();
      const std::string upper = Upper(VantrelGames::PlaceholderText::EscapeRichText(caption));
      // As the calls in this code show, the first text belongs to OnNo, the second to OnYes and
      // the fourth to OnOkay.
      box->SetButtonText(upper, Localization::Format("KO_bttn_dropSwicth", {upper}), "", "");
    } else {
      box->SetButtonText("bttn_drop", "bttn_dropSwicth", "", "");
    }
    box->OnNo = drop;
    box->OnYes = dropAndSwitch;
  }
  if (SocketModelBase* session = Session(); session != nullptr && session->_parentTransform)
    box->gameObject()->SetParent(session->_parentTransform.Get());
}

void UiTable::ChangeAutoDropToggleButton(bool isOn) {
  // The state is kept even when the template has no toggle, as OnCheckAutoDrop reads it and not
  // the widget.
  mAutoDropOn = isOn;
  if (!mToggleAutoDropBtn) return;
  mToggleAutoDropBtn->SetIsOn(isOn);
  // Once on, the toggle cannot be pressed; switching off comes from a cancelled dialog or the
  // server's status.
  mToggleAutoDropBtn->SetInteractive(!isOn);
}

void UiTable::OnAutoDropBtnClicked(bool isOn) {
  // Just switching on opens the dialog. Should SetIsOn(false) below raise an event of its own, it
  // ends here.
  if (!isOn) return;
  // The press is taken back at once: the toggle stays off while the question is open and goes on
  // in AutoDropYes or when the server reports the flag.
  mAutoDropOn = false;
  if (mToggleAutoDropBtn) {
    mToggleAutoDropBtn->SetInteractive(true);
    mToggleAutoDropBtn->SetIsOn(false);
  }
  OpenDialog("table_dropgame_autodropmsg", "popup_title_name_autodrop", true, RummyDialogBoxType::YES_NO,
             DialogBoxStyle::Default, &UiTable::OnAutoDropDialogBoxLoaded);
}

void UiTable::OnAutoDropDialogBoxLoaded(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  mAutoDropUiDialogBox = handle;
  box->SetButtonText("button_cancel", "button_agree", "", "");
  const engine::Handle<UiTable> self(this);
  // The server is told first and regardless of what AutoDropYes decides, which returns early
  // unless the player is active in a running game.
  box->OnYes = [self] {
    if (!self) return;
    self->DispatchAutoDropStatus(1);
    self->AutoDropYes();
  };
  // No and closing the dialog count as the same answer: the toggle is released and the server is
  // told that the automatic drop is off.
  const auto cancel = [self] {
    if (!self) return;
    self->ChangeAutoDropToggleButton(false);
    self->DispatchAutoDropStatus(0);
  };
  box->OnNo = cancel;
  box->OnClose = cancel;
}

void UiTable::DispatchAutoDropStatus(int32_t status) {
  // The record's flag is a boolean on the wire: true arms the automatic drop, false disarms it.
  auto request = std::make_shared<CM_DROP_CHECK>();
  request->flag = status != 0;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kDropCheckReply, std::move(request), mTableId);
}

void UiTable::OnDropCheckStatus(const SM_DROP_CHECK_STATUS& record) {
  // Records about other players are ignored, and so are those that come before the player's own id
  // is known.
  if (!mPlayerModel || !mPlayerModel->initData || record.userId != mPlayerModel->initData->playerId) return;
  // The server's flag has the last word over what the dialogs set locally.
  ChangeAutoDropToggleButton(record.dropFlag);
}

void UiTable::AutoDropYes() {
  const SocketModelBase* session = Session();
  // Reached from the agreed dialog and, after a delay, from OnCheckAutoDrop, so the status and
  // game state are tested here at the moment of the call. No request is sent: the method marks the
  // toggle and opens the "resume game" dialog.
  if (session == nullptr || session->_localPlayerStatus != PlayerStatus::Active ||
      session->_GameStateEnum != GameStateEnum::RUNNING)
    return;
  ChangeAutoDropToggleButton(true);
  const GameStartData* start = StartData();
  const GameVariant variant = start != nullptr ? start->gameVariant : GameVariant::Points;
  std::string message = Localization::Get("table_dropgame_resumegame");
  // Here the session is known to exist, so this refers to the stored detail itself and makes no
  // copy.
  const std::optional<SM_UPDATE_TABLE>& detail = session->_TableDetail;
  if (detail && detail->currencyType == 0 && variant == GameVariant::Points) {
    const std::optional<int32_t> tournamentDrop = TournamentDropValue(session, mDropPoints);
    // The tournament text takes a single amount, the drop points times the tournament's point
    // value; the ordinary cash text takes the money and the points.
    if (detail->isTournament && tournamentDrop)
      message = Localization::Format("cash_table_dropgame_resumegame_point_tournament", {std::to_string(*tournamentDrop)});
    else
      message = Localization::Format("cash_table_dropgame_resumegame",
                                     {TextForm::Of(detail->pointsRummyValue * float(mDropPoints)), std::to_string(mDropPoints)});
  }
  if (variant == GameVariant::Deal_SnG) message = Localization::Get("sng_dropgame_resumegame");
  OpenDialog(message, Localization::Get("popup_title_name_drop"), false, RummyDialogBoxType::OKAY, DialogBoxStyle::Layered,
             &UiTable::OnResumeGameDialogBoxLoaded);
}

void UiTable::OnResumeGameDialogBoxLoaded(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  // With the back button off, the dialog is left through Okay or hidden by ResetUiDialogBox.
  box->SetBackButton(false);
  box->SetRayCastTargetFalse();
  box->SetAsTransParentDialogBox();
  mResumeGameUiDialogBox = handle;
  // A dialog without a canvas of its own keeps the order it came with.
  if (auto* canvas = box->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kResumeDialogSortingOrder);
  box->SetButtonText("", "", "", "btn_name_resumegame");
  const engine::Handle<UiTable> self(this);
  // Asks the server to disarm and leaves the toggle alone; it follows when OnDropCheckStatus
  // reports the flag.
  box->OnOkay = [self] {
    if (self) self->DispatchAutoDropStatus(0);
  };
}

void UiTable::OnCheckAutoDrop() {
  if (!mAutoDropOn) return;
  // AutoDropYes tests the status and the game state again when the delay is over, so a hand that
  // has ended meanwhile opens no dialog.
  GameExtensions::Invoke(this, kCheckAutoDropDelay, [this] { AutoDropYes(); });
}

// ---- finishing ----

void UiTable::OnFinishBtnClicked(VantrelGames::UiItem*) {
  // The dialog needs a selected card, but the drop controls below are hidden with or without one.
  if (!mSelectedCards.empty())
    OpenDialog(Localization::Get("table_warning_finishslot"), "heading_Finish", true, RummyDialogBoxType::YES_NO,
               DialogBoxStyle::Default, &UiTable::OnFinishGameDialogBoxLoaded);
  SetShown(mDropBtn, false);
  SetShown(mToggleAutoDropBtn, false);
}

void UiTable::OnFinishGameDialogBoxLoaded(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  // The handle doubles as the sign that the question is open: UiTableDeals::OnAddBonusTimer does
  // not bring the drop button back while it is set. Both answers therefore clear it.
  mFinishDialogBox = handle;
  box->SetBackButton(false);
  const engine::Handle<UiTable> self(this);
  box->OnYes = [self] {
    UiTable* table = self.Get();
    if (table == nullptr) return;
    // The selection is read when Yes is pressed, not when the dialog opened, so it may have become
    // empty. With several cards selected, the first is the one that finishes.
    if (!table->mSelectedCards.empty() && table->mSigOnFinishCard)
      table->mSigOnFinishCard->Dispatch(table->mSelectedCards.front(), table->mTableId);
    table->DeHighlightSelectedCards();
    table->mFinishDialogBox = nullptr;
  };
  // Cancelling hides the discard and finish buttons along with the highlight, so the player has to
  // select a card afresh.
  const auto cancel = [self] {
    UiTable* table = self.Get();
    if (table == nullptr) return;
    SetShown(table->mDiscardBtn, false);
    SetShown(table->mFinishBtn, false);
    table->DeHighlightSelectedCards();
    table->mFinishDialogBox = nullptr;
  };
  box->OnNo = cancel;
  box->OnClose = cancel;
}

void UiTable::OnFinishGame(engine::Handle<UiCard> card) {
  // The card stays in the hand for now; OnFinishSlotSet moves it when the server announces the
  // finish.
  if (!card) return;
  auto request = std::make_shared<CM_DISCARD_TO_FINISH_SLOT>();
  request->cardId = card->mCardId;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kFinishSlotReply, std::move(request), mTableId);
  // Set on sending, ahead of the server's answer. OnCardArrangementDeclared and
  // OnSomeOneMadeValidDeclaration clear it.
  mIsCardInFinishSlot = true;
}

void UiTable::OnFinishSlotSet(const SM_SET_FINISH_SLOT& record) {
  DeHighlightDecks();
  UiCard* card = CardFromServer(record.cardId);
  // For a card that cannot be found, clearing the deck highlight is the sole effect.
  if (card == nullptr) return;
  // May be null for a finisher without a seat here; the steps below that need the seat are
  // skipped, and the finish is shown as another player's.
  UiPlayer* player = SeatedPlayer(record.userId);
  const bool local = player != nullptr && player->IsLocalPlayer();
  // The record counts thousandths: 30000 gives 30 seconds for the seat's timer, while the
  // notification below gets the raw value.
  const float seconds = float(record.timeLeft / 1000);
  if (player != nullptr && !local) player->OnDeclareExtraTime(seconds, seconds);
  if (local) {
    // Set here just for the local finisher, which keeps the drop button from returning on later
    // turn records; for the others OnSomeOneMadeValidDeclaration sets it.
    mDeclaringCards = true;
    if (mSigShowDeclarationNotification)
      mSigShowDeclarationNotification->Dispatch(std::string(), {record.timeLeft, record.timeLeft, mTableId});
  }
  // The finisher's own card stays face up; another finisher's, or one by nobody seated here (no seat
  // timer), lies face down.
  LayInFinishSlot(card, local);
  // The card must leave its group, the dragged group and the hand before ValidateGroups, or the
  // groups would be checked with a card that is no longer part of them.
  RemoveCardFromGroup(card);
  if (mDraggableCardGroup) mDraggableCardGroup->RemoveCard(card);
  // A card that is not in the hand matches nothing and leaves the list unchanged, so another
  // player's finish needs no separate path.
  mHandCards.erase(std::remove(mHandCards.begin(), mHandCards.end(), engine::Handle<UiCard>(card)), mHandCards.end());
  DeHighlightSelectedCards();
  ValidateGroups(true);
  if (local) {
    SetShown(mDiscardBtn, false);
    SetShown(mFinishBtn, false);
    if (mSigChangeGameLogGameState)
      mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::CURRENT_PLAYER_INITIATED_DECLARATION);
  } else {
    // Another player's card is put at that player's seat, so the flight below starts there.
    // Without a seat it starts from where the card lies.
    if (player != nullptr)
      engine::Transform::Of(card->gameObject())->SetPosition(engine::Transform::Of(player->gameObject())->position());
    if (mSigChangeGameLogGameState)
      mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::OTHER_PLAYER_INITIATED_DECLARATION);
  }
  if (mFinishDeck) {
    // The flight ends later, when the slot or the card may be gone, so the end action holds
    // handles to both and tests them. The card already has its finish state by then; just the
    // change of parent waits for the landing.
    const engine::Handle<UiFinishDeck> slot = mFinishDeck;
    const engine::Handle<UiCard> flying(card);
    FlyCard(card, engine::Transform::Of(mFinishDeck->gameObject())->position(), _PickupAndDiscardCardSpeed,
            [slot, flying, local] {
              if (slot && flying) SettleInFinishSlot(*slot, *flying, local);
            });
  }
  SetBestGroupButtonVisibility(true);
}

void UiTable::LayInFinishSlot(UiCard* card, bool faceUp) {
  card->SetSmallCardSize();
  card->SetState(CardState::FinishDeck);
  card->DeHighlightCard();
  card->SetVisibility(true);
  if (faceUp)
    card->FaceOpen();
  else
    card->FaceClose();
  // Remembered so that a declaration or a lost hand can turn the card face up later.
  mFinishCard = card;
  // A face-up card is the local player's own finish, after which there is nothing to drop. For
  // another's finish the table kind decides through the virtual AutoDropOffered.
  SetShown(mToggleAutoDropBtn, !faceUp && AutoDropOffered());
}

// Puts a card known by its id straight into the slot, without the flight of OnFinishSlotSet. The
// slot is tested before the card is touched, so a failure leaves the card as it was.
void UiTable::LayInFinishSlot(int32_t cardId, bool faceUp) {
  if (cardId == kNoCard) return;
  UiCard* card = TableCard(cardId);
  if (card == nullptr || !mFinishDeck) return;
  LayInFinishSlot(card, faceUp);
  SettleInFinishSlot(*mFinishDeck, *card, faceUp);
}

void UiTable::SettleInFinishSlot(UiFinishDeck& slot, UiCard& card, bool faceUp) {
  // Comes at the end of a flight, or at once for the overload by id. From here on the card belongs
  // to the slot's node and moves with it.
  GameExtensions::SetCardParent(&card, engine::Transform::Of(slot.gameObject()));
  if (!faceUp) card.FaceClose();
}

bool UiTable::AutoDropOffered() const {
  // The basic rule for a hand still in play; UiTableDeals adds the number of players and the kind
  // of knock-out table.
  const PlayerStatus local = LocalStatus();
  return local == PlayerStatus::Active || local == PlayerStatus::Away;
}

// ---- declaring ----

void UiTable::OnCardArrangementDeclared(bool byAnotherPlayer) {
  mIsCardInFinishSlot = false;
  // Tested first so that the groups are not turned into JSON when the log level would discard the
  // text.
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log("Hand Cards OnCardArrangementDeclared " + VantrelGames::ExtensionMethods::ToJson(mCardGroupList),
                Mask::Game, Priority::Low);
  // An arrangement that answers another player's declaration and one that follows the own finish
  // go out as different records, both with mCardGroupList as it stands; no regrouping or checking
  // happens here.
  if (byAnotherPlayer) {
    auto request = std::make_shared<CM_FINISHED_DECLARING>();
    request->cardGroups = mCardGroupList;
    if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), std::move(request), mTableId);
    return;
  }
  auto request = std::make_shared<CM_FINISHED_INITIAL_DECLARING>();
  request->cardGroups = mCardGroupList;
  if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), std::move(request), mTableId);
  // Raised just for the own finish and after its request has been sent; the other path has
  // returned by now.
  if (mSigFinishedInitialDeclaring) mSigFinishedInitialDeclaring->Dispatch(mTableId);
}

void UiTable::OnSomeOneMadeValidDeclaration(const SM_ALL_DECLARE& record) {
  mIsCardInFinishSlot = false;
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::DECLARATION_PHASE);
  UiPlayer* declarer = SeatedPlayer(record.userId);
  // Another declarer's turn ends here; the local player's ends further down, together with the
  // sort and group buttons.
  if (declarer != nullptr && !declarer->IsLocalPlayer()) declarer->OnTurnEnd(mTableId);
  // From here on the hand counts as being declared for the local player too, whoever finished,
  // which holds the drop button back.
  mDeclaringCards = true;
  // A waiting player has no hand to arrange and gets the notice about the next game instead.
  if (LocalStatus() == PlayerStatus::Waiting) {
    DisplayNotification("table_waitting_newgame_start", 1);
    HideSwitchButton();
  }
  // A dialog left open could still send a drop or a finish after the declaration.
  ResetUiDialogBox();
  if (mFinishCard) mFinishCard->FaceOpen();
  const int64_t localId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  if (declarer != nullptr && declarer->IsLocalPlayer()) {
    declarer->OnTurnEnd(mTableId);
    SetShown(mSortBtn, false);
    SetShown(mGroupBtn, false);
  }
  // Compared by id and not through the seat, so the log state does not depend on the declarer
  // being seated here.
  if (record.userId == localId) {
    if (mSigChangeGameLogGameState)
      mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::WAITING_FOR_OTHERS_TO_DECLARE);
  } else {
    if (mSigVibrate) mSigVibrate->Dispatch();
    if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::ALL_PLAYERS_DECLARATION);
  }
  SetShown(mToggleAutoDropBtn, false);
  SetBestGroupButtonVisibility(true);
}

void UiTable::ResetUiDialogBox() {
  // Walks the five handles by address, so the members themselves are tested; one whose dialog was
  // not opened or is gone is skipped. Hiding is done here, while the answers' own actions are left
  // to the dialogs.
  for (engine::Handle<UiRummyDialogBox>* box :
       {&mFinishDialogBox, &mGroupUiDialogBox, &mAutoDropUiDialogBox, &mResumeGameUiDialogBox, &mManualDropUiDialogBox})
    if (*box) (*box)->Hide();
}

void UiTable::OnPlayerLosesHand(const SM_PLAYER_LOSES_HAND& record) {
  if (IsLocalUser(record.userId)) {
    DeHighlightSelectedCards();
    // The cards are disabled but stay in the hand, so the closing animation still finds them.
    for (const auto& card : mHandCards)
      if (card) card->SetEnabled(false);
    if (mFinishCard) mFinishCard->FaceOpen();
    SetShown(mSortBtn, false);
    SetShown(mGroupBtn, false);
  }
  // Outside the test for the local player: a loss by another player ends the declaring state too.
  mDeclaringCards = false;
}

void UiTable::OnPlayerWinsGame(const SM_PLAYER_WINS_GAME&) {
  const bool waiting = LocalStatus() == PlayerStatus::Waiting;
  // A player who sat this game out is moved to the result state and told to wait for the next one.
  if (waiting) {
    if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::GAME_END_RESULT_SCREEN);
    DisplayNotification("table_waitting_newgame_start", 1);
    HideSwitchButton();
  }
  // Clears the table now for the cases DealEndEmptiesTable names; otherwise the cards stay until
  // another call, such as OnGameOver, clears them.
  if (DealEndEmptiesTable()) OnDealOver(mTableId);
  const GameStartData* start = StartData();
  const GameVariant variant = start != nullptr ? start->gameVariant : GameVariant::Points;
  SocketModelBase* session = Session();
  if (session != nullptr && session->_isTournament && variant == GameVariant::Points)
    session->_tournamentStatus = TournamentStatus::GAME_WON;
}

bool UiTable::DealEndEmptiesTable() const {
  const GameStartData* start = StartData();
  const GameVariant variant = start != nullptr ? start->gameVariant : GameVariant::Points;
  // Deal_SnG and KNOCK_OUT are variants of their own and not covered by Deal, so those tables are
  // emptied here just for a waiting player.
  return LocalStatus() == PlayerStatus::Waiting || variant == GameVariant::Deal || variant == GameVariant::Pool;
}

void UiTable::OnGameOver(int64_t tableID) {
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::GAME_OVER);
  if (SocketModelBase* session = Session()) session->_HandId = 0;
  // The deal's clean-up runs first, so the seats get OnDealOver before OnGameOver.
  OnDealOver(tableID);
  if (mUiPlayerDiscardedCards) mUiPlayerDiscardedCards->OnGameOver();
  for (const auto& player : mActivePlayers)
    if (player) player->OnGameOver();
}

void UiTable::OnDealOver(int64_t) {
  // UiTableDeals reads this flag from the same stored detail when the table waits again; left
  // true, it would hold back the knock-out pop-up.
  if (SocketModelBase* session = Session(); session != nullptr && session->_TableDetail)
    session->_TableDetail->isGameInProgress = false;
  for (const auto& player : mActivePlayers)
    if (player) player->OnDealOver();
  SetShown(mClosedDeckCards, false);
  if (mUiPlayerDiscardedCards) mUiPlayerDiscardedCards->ResetCards();
  HideHistory();
  if (MiddlePanel) MiddlePanel->SetActive(false);
  ResetTableData();
}

void UiTable::OnUpdatePlayerScore(const SM_UPDATE_SCORE& record) {
  UiPlayer* player = SeatedPlayer(record.userId);
  if (player == nullptr) return;
  const GameStartData* start = StartData();
  const GameVariant variant = start != nullptr ? start->gameVariant : GameVariant::Points;
  const SocketModelBase* session = Session();
  // Pool and deal tables show a running score, points tournaments show the value as chips, and the
  // remaining kinds ignore the record.
  if (variant == GameVariant::Pool || variant == GameVariant::Deal) {
    const GameStateEnum state = session != nullptr ? session->_GameStateEnum : GameStateEnum::NONE;
    // Between games the seats show the starting score whatever the record says: a deals table of 2
    // rounds shows 2 * 80 = 160.
    const bool between = (mUiWaitingScreen && mUiWaitingScreen->gameObject()->activeSelf()) ||
                         state == GameStateEnum::GAME_END_RESULT_SCREEN || state == GameStateEnum::GAME_OVER;
    player->UpdateScore(between ? mInitialScoreValue : int32_t(record.score));
  } else if (variant == GameVariant::Points && session != nullptr && session->_isTournament) {
    player->UpdatePlayerChips(int32_t(record.score));
  }
}

// ---- the end of the hand on the table ----

void UiTable::LoadResultsScreen(const SM_PLAYER_FINAL_HAND_COMBINED&) {
  // The wait covers both parts of AnimateCardsClosing and a little more. With 0.3 for the move and
  // 0.2 for the turn it is 0.6, which is 0.1 after the hand is emptied.
  Invoke("closeDeck", double(_CloseAnimMoveSpeed + _CloseAnimRotateSpeed + 0.1f));
}

void UiTable::AnimateCardsClosing() {
  // Shows the closed pile just in a running game with neither the waiting screen nor the countdown
  // up. If one of these overlays is missing from the table, the pile stays as it is.
  const auto showPile = [this] {
    const SocketModelBase* session = Session();
    if (mUiWaitingScreen && mUiGameCountdown && !mUiWaitingScreen->gameObject()->activeSelf() &&
        !mUiGameCountdown->gameObject()->activeSelf() && session != nullptr &&
        session->_GameStateEnum == GameStateEnum::RUNNING)
      SetShown(mClosedDeckCards, true);
  };
  // With no groups on the table there is nothing to gather, so the pile appears without the
  // animation and its timers.
  if (mGroupElements.empty()) {
    showPile();
    return;
  }
  // The groups are just hidden and stay in mGroupElements; their cards move into one group taken
  // from the pool.
  for (const auto& group : mGroupElements)
    if (group) group->gameObject()->SetActive(false);
  UiGroupElements* pile = mUiObjectPoolGroupElement ? mUiObjectPoolGroupElement->GetLayoutElement() : nullptr;
  if (pile == nullptr) return;
  const GameStartData* start = StartData();
  if (start != nullptr && start->isScoreIndicatorActive) pile->ValidateGroup(false);
  for (const auto& card : mHandCards) {
    if (!card) continue;
    engine::Transform* node = engine::Transform::Of(card->gameObject());
    // Read before the change of parent and written back after it, so the card stays where it was
    // on the table and glides from there to the pile's origin.
    const engine::Vector3 at = node->position();
    card->gameObject()->SetParent(pile->gameObject());
    node->SetPosition(at);
    engine::Tween::Move(engine::Delegate<engine::Vector3()>::Bind(card.Get(), [node] { return node->localPosition(); }),
                        engine::Delegate<void(engine::Vector3)>::Bind(card.Get(), [node](engine::Vector3 p) { node->SetLocalPosition(p); }),
                        engine::Vector3{0, 0, 0}, _CloseAnimMoveSpeed);
  }
  // Listed with the hidden groups so that OnResultScreenLoaded destroys it with them.
  mGroupElements.emplace_back(pile);
  // The hand is emptied before the pile is shown, so the gathered cards and the closed pile are
  // not on the table together.
  const VantrelGames::Timer::TimerHandler empty = VantrelGames::Timer::TimerHandler::Bind(this, [this, showPile](float) {
    EmptyHand();
    showPile();
  });
  const VantrelGames::Timer::TimerHandler turn = VantrelGames::Timer::TimerHandler::Bind(this, [this](float) {
    // The hand is read again when the timer fires, and handles whose card has gone meanwhile are
    // passed over.
    for (const auto& card : mHandCards) {
      if (!card) continue;
      engine::Transform* node = engine::Transform::Of(card->gameObject());
      engine::Tween::To(engine::Delegate<engine::Vector3()>::Bind(card.Get(), [node] { return node->localEulerAngles(); }),
                        engine::Delegate<void(engine::Vector3)>::Bind(card.Get(), [node](engine::Vector3 r) { node->SetLocalEulerAngles(r); }),
                        engine::Vector3{0, 180, 0}, _CloseAnimRotateSpeed);
    }
  });
  // Both from now, so that the hand is empty the move and the turn after the start.
  RegisterTableTimer(turn, _CloseAnimMoveSpeed, 1);
  // With a move of 0.3 and a turn of 0.2, the cards start turning at 0.3 and the hand is emptied
  // at 0.5. A change to either speed must reach the wait in LoadResultsScreen too, which adds up
  // the same two values.
  RegisterTableTimer(empty, _CloseAnimMoveSpeed + _CloseAnimRotateSpeed, 1);
}

void UiTable::OnResultScreenLoaded() {
  // Moved to the panel first: were it still inside a group, it would go with that group when the
  // groups are destroyed below.
  if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
  SetShown(mClosedDeckCards, false);
  if (mUiPlayerDiscardedCards) mUiPlayerDiscardedCards->ResetCards();
  for (const auto& card : mHandCards)
    if (card) card->ResetCard();
  // The table's cards are disabled but stay in mTotalCards, whereas the groups are destroyed.
  for (const auto& card : mTotalCards)
    if (card) card->SetEnabled(false);
  for (const auto& group : mGroupElements)
    if (group) group->DestroyGroup();
  // Clearing drops just the list's entries, so the groups have to be destroyed in the loop before
  // it.
  mGroupElements.clear();
  if (mClosedDeck) mClosedDeck->DisableButtonTouch();
  SetShown(mCreateNewCardGroupIcon, false);
  SetShown(mSortBtn, false);
  SetShown(mGroupBtn, false);
  // Ends the turn on the own seat as well, so that it does not go on behind the result screen.
  if (mLocalPlayer) mLocalPlayer->OnTurnEnd(mTableId);
}

}  // namespace PelorinGames::Rummy
