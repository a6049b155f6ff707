/*
 * Shows a table-switch offer and carries the player's answer back. InstallSwitchOffer registers
 * the step that hands each offer to Init, which fills the texts, stores the offer and shows the
 * screen. A button click then reaches Answer, which builds the reply from the stored offer and
 * hides. Signals about a table go through HideForTable, which compares their id with the stored
 * offer.
 */
#include "game/popups/UiSwicthTableDynamicPopUp.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "game/popups/TableScreenPlacement.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/TableLifecycleCommands.h"

namespace PelorinGames::Rummy {

using VantrelGames::CGClickEvent;
using VantrelGames::PlaceholderText;

namespace {
constexpr const char* kSwitchReply = "p165";
}  // namespace

void UiSwicthTableDynamicPopUp::OnStart() {
  UiBase::OnStart();
  // A second OnStart would add every listener and click handler again, and one tap would then
  // answer twice. OnDestroy clears the flag.
  if (mListening) return;
  mListening = true;
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(
        SigHideUserActionPopup::Listener(this, &UiSwicthTableDynamicPopUp::HideForTable));
  if (mSigHideCustomServerMessage)
    mSigHideCustomServerMessage->AddListener(
        SigHideCustomServerMessage::Listener(this, &UiSwicthTableDynamicPopUp::HideForTable));
  if (mSigGameStart)
    mSigGameStart->AddListener(Networking::SigGameStart::Listener(this, &UiSwicthTableDynamicPopUp::OnGameStart));
  if (mYesBtn) mYesBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiSwicthTableDynamicPopUp::OnYesClick));
  if (mNoBtn) mNoBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiSwicthTableDynamicPopUp::OnNoClick));
}

void UiSwicthTableDynamicPopUp::OnDestroy() {
  // If OnStart never ran, nothing was added and there is nothing to remove. Each removal names the
  // same object and method as its registration.
  if (mListening) {
    mListening = false;
    if (mSigHideUserActionPopup)
      mSigHideUserActionPopup->RemoveListener(
          SigHideUserActionPopup::Listener(this, &UiSwicthTableDynamicPopUp::HideForTable));
    if (mSigHideCustomServerMessage)
      mSigHideCustomServerMessage->RemoveListener(
          SigHideCustomServerMessage::Listener(this, &UiSwicthTableDynamicPopUp::HideForTable));
    if (mSigGameStart)
      mSigGameStart->RemoveListener(Networking::SigGameStart::Listener(this, &UiSwicthTableDynamicPopUp::OnGameStart));
    if (mYesBtn) mYesBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiSwicthTableDynamicPopUp::OnYesClick));
    if (mNoBtn) mNoBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiSwicthTableDynamicPopUp::OnNoClick));
  }
  UiBase::OnDestroy();
}

std::string UiSwicthTableDynamicPopUp::GameTypeText(const SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP& offer) {
  switch (offer.gameVariant) {
    case 0: return PlaceholderText::Format("{0} (Cash)", {"Points"});
    // The only variant that reads `poolPoints`: 101 gives "101 Pool (Cash)".
    case 1: return PlaceholderText::Format("{0} {1} (Cash)", {std::to_string(offer.poolPoints), "Pool"});
    case 2: return PlaceholderText::Format("{0} (Cash)", {"Deal"});
    case 3: return PlaceholderText::Format("{0} (Cash)", {"Spin & Go"});
    case 4: return PlaceholderText::Format("{0} (Cash)", {"Knock Out"});
    default: return {};
  }
}

std::string UiSwicthTableDynamicPopUp::EntryFeeText(double fee) {
  return "Rs." + VantrelGames::NumberFormat::ToText(fee);
}

void UiSwicthTableDynamicPopUp::Init(const SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP& offer, int32_t reason) {
  TableScreenPlacement::PlaceOverTable(gameObject(),
                                       TableScreenPlacement::SessionOf(mSocketDataModel.Get(), offer.tableID));
  // A variant it does not know leaves the template's text.
  if (const std::string type = GameTypeText(offer); gameType && !type.empty()) gameType->SetText(type);
  if (entryFee) entryFee->SetText(EntryFeeText(offer.entryFee));
  if (noOfSeats) noOfSeats->SetText(std::to_string(offer.numSeats));
  if (noOfDecks) noOfDecks->SetText(std::to_string(offer.numDecks));
  // Answer and HideForTable read this copy, so it is stored before Show makes the buttons
  // reachable.
  sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP = offer;
  switchReason = reason;
  Show();
}

void UiSwicthTableDynamicPopUp::Answer(bool accepted) {
  auto response = std::make_shared<CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE>();
  response->accepted = accepted;
  response->switchTableReason = switchReason;
  response->ip = sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP.ip;
  // `tableId` and `tableID` are two different members: the first goes back inside the reply, the
  // second tells the dispatcher which table the reply belongs to and is what HideForTable
  // compares.
  response->tableId = sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP.tableId;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kSwitchReply, response, sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP.tableID);
  Hide();
}

void UiSwicthTableDynamicPopUp::HideForTable(int64_t tableId) {
  // Signals arrive for other tables too, and an offer already answered is inactive, so both cases
  // are ignored.
  if (tableId == sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP.tableID && gameObject()->activeInHierarchy()) Hide();
}

void UiSwicthTableDynamicPopUp::InstallSwitchOffer() {
  using Networking::TableScreens;
  // The build step from GetBuild is passed back in, so only the showing step is replaced.
  TableScreens::Install(TableScreens::GetBuild(), [](engine::GameObject* node,
                                                     const SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP& offer, int32_t reason) {
    UiSwicthTableDynamicPopUp* popUp = node != nullptr ? node->GetComponentInChildren<UiSwicthTableDynamicPopUp>(true) : nullptr;
    if (popUp == nullptr) {
      VantrelGames::VDebug::LogError("The switch-table offer template holds no offer screen", VantrelGames::Mask::Game);
      // The node has no offer screen that could close it later, so it is destroyed here.
      if (node != nullptr) engine::Engine::Current().Destroy(node);
      return;
    }
    popUp->Init(offer, reason);
  });
}

}  // namespace PelorinGames::Rummy
