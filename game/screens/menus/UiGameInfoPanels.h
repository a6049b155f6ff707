#pragma once
// The three game-information panels: the ordinary tables' ("gameinfo": points, pool, deals, cash
// and practice), the points tournaments' ("gameinfopointstournament", with its three tabs) and the
// deals tournaments' ("gameinfotournament"). Main thread only.
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/screens/menus/UiGameInfoBase.h"

namespace PelorinGames::Rummy {

class UiGameInfoPointsPoolDealCashPractice : public UiGameInfoBase {
public:
  engine::Handle<UiFieldItem> mPointsValue, mDeals, mNumOfSeats, mPrize;
  engine::Handle<VantrelGames::UiItem> mBottomNote;

  void SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) override;
  void SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData) override;
  void SetUpDropPointsOrDealsAndNumOfSeats(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) override;
};

class UiGameInfoPointsTournament : public UiGameInfoBase {
public:
  engine::Handle<UiFieldItem> mFormat, mTournamentName, mTournamentId, mTotalPrize, mExpectedPrizePool, mRoundInfo,
      mRankInfo, mPointValue, mChipBalance, mRebuyInfo, mChipInfo, mChipsInfoKey;
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};

  void SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) override;
  void SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData) override;
  void SetUpDropPointsOrDealsAndNumOfSeats(const SM_UPDATE_TABLE&, GameVariant) override {}
  void Hide() override;

  // The three tabs (the template switches what shows); each only records its event.
  void OnRoundInfoTabClicked(VantrelGames::UiItem* = nullptr);
  void OnTournamentInfoTabClicked(VantrelGames::UiItem* = nullptr);
  void OnGeneralInfoTabClicked(VantrelGames::UiItem* = nullptr);

private:
  void Analytics(AnalyticEvent event);
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
};

class UiGameInfoTournament : public UiGameInfoBase {
public:
  engine::Handle<UiFieldItem> mTournamentPrize, mTournamentName, mNumOfPlayersPromoted, mTotalRounds,
      mTotalDealsInRounds;

  void SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) override;
  void SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData) override;
  void SetUpDropPointsOrDealsAndNumOfSeats(const SM_UPDATE_TABLE& tableData, GameVariant) override {
    SetUpDropPoints(tableData);
  }
};

// "Rs:" in a prize text becomes the rupee symbol; a text without "Rs" is left as it is.
std::string WithRupeeSymbol(std::string prize);

}  // namespace PelorinGames::Rummy
