/*
 * Fills the rows that the information panels share and decides when ids may be shown. Init looks
 * up the table's session and passes it to the virtual SetUpFields, which fills the common rows and
 * calls the derived panel's SetGameType and SetUpDropPointsOrDealsAndNumOfSeats in between. Values
 * are read once per Init, and mTableID also selects which hide signal closes the panel.
 */
#include "game/screens/menus/UiGameInfoBase.h"

#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/core/TableStates.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlaceholderText;
using VantrelGames::Locale::Localization;

// An empty string counts as no value, while a single space shows the row with a blank text.
void UiFieldItem::Init(const std::optional<std::string>& value) {
  if (!value || value->empty()) return;
  gameObject()->SetActive(true);
  SetText(*value);
}

void UiGameInfoBase::Fill(const engine::Handle<UiFieldItem>& row, const std::optional<std::string>& value) {
  if (UiFieldItem* field = row.Get()) field->Init(value);
}

std::string UiGameInfoBase::Seconds(int64_t milliseconds) {
  // Integer division drops the remainder: 30500 gives "30 sec" and 999 gives "0 sec".
  return PlaceholderText::Format("{0} sec", {std::to_string(milliseconds / 1000)});
}

std::string UiGameInfoBase::Rupees(const std::string& amount) {
  return PlaceholderText::Format(Localization::Get("rupees_text"), {amount});
}

void UiGameInfoBase::OnCreate() {
  UiBase::OnCreate();
  if (mListening || !mSigHideUserActionPopup) return;
  mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiGameInfoBase::OnHideUserActionPopup));
  mListening = true;
}

void UiGameInfoBase::OnDestroy() {
  if (mListening && mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(
        SigHideUserActionPopup::Listener(this, &UiGameInfoBase::OnHideUserActionPopup));
  mListening = false;
  UiBase::OnDestroy();
}

void UiGameInfoBase::OnHideUserActionPopup(int64_t tableId) {
  if (tableId == mTableID) Hide();
}

void UiGameInfoBase::Init(int64_t tableID) {
  // Stored before SetUpFields runs, because an override may use mTableID to look up the player.
  mTableID = tableID;
  Show();
  const Networking::SocketModelBase* session =
      mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableID) : nullptr;
  // Without a session or its table detail the panel stays open with its rows as the template set
  // them.
  if (session && session->_TableDetail) SetUpFields(*session, *session->_TableDetail);
}

bool UiGameInfoBase::IsMasking(const Networking::SocketModelBase& socketData) {
  if (!socketData._TableDetail || !socketData._TableDetail->tableMaskingEnabled) return false;
  switch (socketData._GameStateEnum) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::TOSS_IN_PROGRESS:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::GAME_OVER:
      return true;
    // Once a deal has started, only Points still masks for everyone; a Pool table in this state
    // masks only for a waiting player.
    case GameStateEnum::DEAL_STARTED:
      if (static_cast<GameVariant>(socketData._TableDetail->gameVariant) == GameVariant::Points) return true;
      break;
    default:
      break;
  }
  return socketData._localPlayerStatus == PlayerStatus::Waiting;
}

// Applies even where the table does not ask for masking. It also refuses the id on the deal-end
// result screen, which IsMasking does not list, and refuses an id of 0.
bool UiGameInfoBase::CanShowGameId(const Networking::SocketModelBase& socketData) {
  switch (socketData._GameStateEnum) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::DEAL_END_RESULT_SCREEN:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::GAME_OVER:
      return false;
    default:
      break;
  }
  return socketData._gameId != 0 && socketData._localPlayerStatus != PlayerStatus::Waiting;
}

// One text serves every variant.
std::string UiGameInfoBase::GetGameVariantName(GameVariant) { return Localization::Get("game_variant_name"); }

void UiGameInfoBase::SetUpDropPoints(const SM_UPDATE_TABLE& tableData) {
  // Scores 20, 40 and 80 give "First:20, Mid:40, Full:80".
  const std::string text = PlaceholderText::Format("First:{0},", {std::to_string(tableData.firstDropScore)}) +
                           PlaceholderText::Format(" Mid:{0},", {std::to_string(tableData.midDropScore)}) +
                           PlaceholderText::Format(" Full:{0}", {std::to_string(tableData.fullDropScore)});
  Fill(mDropPoints, text);
}

void UiGameInfoBase::SetUpTimes(const SM_UPDATE_TABLE& tableData) {
  Fill(mTurnTime, Seconds(tableData.turnTime));
  Fill(mBonusTime, Seconds(tableData.bonusTime));
}

void UiGameInfoBase::SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData) {
  const bool masking = IsMasking(socketData);
  if (!masking && CanShowGameId(socketData)) Fill(mGameId, std::to_string(socketData._gameId));
  // The hand id appears only beside a visible game id row, so this test has to follow the fill
  // above.
  if (mGameId && mGameId->gameObject()->activeSelf() && socketData._HandId != 0 &&
      socketData._localPlayerStatus != PlayerStatus::Waiting)
    Fill(mHandId, std::to_string(socketData._HandId));
  const auto variant = static_cast<GameVariant>(tableData.gameVariant);
  SetGameType(tableData, variant);
  Fill(mGameVariant, GetGameVariantName(variant));
  // The table id depends on masking alone, so it can show while CanShowGameId still holds the game
  // id back.
  if (!masking) Fill(mTableId, std::to_string(tableData.tableId));
  Fill(mNumOfDecks, std::to_string(tableData.numDecks));
  SetUpTimes(tableData);
  SetUpDropPointsOrDealsAndNumOfSeats(tableData, variant);
}

}  // namespace PelorinGames::Rummy
