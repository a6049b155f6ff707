#pragma once
// The game-information panels: read-only pop-ups listing the table's parameters at the moment
// they open (game type, variant, ids, decks, turn and bonus time, drop points or deals and seats,
// fee and prize, and a tournament's figures). The opener loads the panel's template and calls
// Init (table id). The ids are masked while the table asks it (tableMaskingEnabled) and the game
// is not in play for the player; a row keeps its template state when it gets no value. Texts from
// the server are escaped before they reach the rich-text rows. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/core/HostRecords.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

// One labelled row: a value shows the row and becomes its text; no value leaves it as it is.
class UiFieldItem : public VantrelGames::UiItem {
public:
  void Init(const std::optional<std::string>& value);
};

class UiGameInfoBase : public VantrelGames::UiBase {
public:
  engine::Handle<UiFieldItem> mGameType, mGameVariant, mTableId, mDropPoints, mEntryFee, mNumOfDecks, mTurnTime,
      mBonusTime, mGameId, mHandId;
  int64_t mTableID = 0;

  void Init(int64_t tableID);

  virtual void SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) = 0;
  virtual void SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData);
  virtual void SetUpDropPointsOrDealsAndNumOfSeats(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) = 0;

  static bool IsMasking(const Networking::SocketModelBase& socketData);
  static bool CanShowGameId(const Networking::SocketModelBase& socketData);
  static std::string GetGameVariantName(GameVariant gameVariant);
  void SetUpDropPoints(const SM_UPDATE_TABLE& tableData);

  void OnCreate() override;
  void OnDestroy() override;

protected:
  static void Fill(const engine::Handle<UiFieldItem>& row, const std::optional<std::string>& value);
  // "{0} sec" with whole seconds of a time in milliseconds.
  static std::string Seconds(int64_t milliseconds);
  // The localised "rupees_text" with the amount.
  static std::string Rupees(const std::string& amount);
  void SetUpTimes(const SM_UPDATE_TABLE& tableData);

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

private:
  void OnHideUserActionPopup(int64_t tableId);
  bool mListening = false;
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
};

}  // namespace PelorinGames::Rummy
