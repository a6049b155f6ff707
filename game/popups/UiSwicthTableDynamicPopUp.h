#pragma once
// The server's offer to move the player to another table: the offered table's game type, entry fee,
// seats and decks over the table that received it, with yes and no. Either answer sends
// CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE (reply "p165") with the offer's address and table and the
// session's switch reason, then hides; a game start at the table, or a request to hide its
// user-action pop-ups or its server messages, removes the offer without an answer.
//
// It takes over the table lifecycle's switch-offer step (InstallSwitchOffer). Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiSwicthTableDynamicPopUp : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "switchtabledynamic";

  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigHideCustomServerMessage> mSigHideCustomServerMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameStart> mSigGameStart{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  engine::Handle<VantrelGames::UiItem> gameType;
  engine::Handle<VantrelGames::UiItem> entryFee;
  engine::Handle<VantrelGames::UiItem> noOfSeats;
  engine::Handle<VantrelGames::UiItem> noOfDecks;
  // The two buttons of the template.
  engine::Handle<VantrelGames::UiItem> mYesBtn;
  engine::Handle<VantrelGames::UiItem> mNoBtn;
  SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP;
  int32_t switchReason = 0;

  void OnStart() override;
  void OnDestroy() override;

  void Init(const SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP& offer, int32_t reason);
  void OnYes() { Answer(true); }
  void OnNo() { Answer(false); }

  // The game-type line of an offer: "Points (Cash)", "101 Pool (Cash)", ...; empty for a variant it
  // does not know.
  static std::string GameTypeText(const SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP& offer);
  // "Rs." and the fee in its shortest form (Rs.50, Rs.12.5).
  static std::string EntryFeeText(double fee);

  // Makes the table lifecycle show its switch offers on this screen.
  static void InstallSwitchOffer();

private:
  void Answer(bool accepted);
  void HideForTable(int64_t tableId);
  void OnGameStart(const SM_GAME_START& record) { HideForTable(record.tableID); }
  void OnYesClick(VantrelGames::UiItem*) { OnYes(); }
  void OnNoClick(VantrelGames::UiItem*) { OnNo(); }
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
