/*
 * Fills the rows specific to each kind of table, taking the table record and, for tournaments, the
 * session's tournament record as input. The ordinary and the deals-tournament panels run the base
 * SetUpFields first and then add their own rows, while the points-tournament panel replaces that
 * step entirely. Values pass through Fill, so an empty text leaves a row untouched. Names, formats
 * and prize texts from the server are escaped before they are shown.
 */
#include "game/screens/menus/UiGameInfoPanels.h"

#include <cmath>

#include "framework/core/NumericExtensions.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/text/StringExtensions.h"

namespace PelorinGames::Rummy {

using VantrelGames::DoubleExtensions;
using VantrelGames::PlaceholderText;
using VantrelGames::Locale::Localization;

namespace {
constexpr int32_t kCashCurrency = 0;
constexpr int32_t kPracticeCurrency = 1;

std::string Money(double amount) { return DoubleExtensions::FormatUpToTwoDecimalPlaces(amount); }
std::string Escaped(const std::optional<std::string>& text) {
  return PlaceholderText::EscapeRichText(text.value_or(""));
}
// A ticket fee is -1 once truncated.
bool IsTicket(double entryFee) { return static_cast<int64_t>(std::trunc(entryFee)) == -1; }
// A ticket fee of -1 is not zero, so it counts as a cash tournament here.
std::string TournamentGameType(double entryFee) {
  return Localization::Get(entryFee != 0 ? "txt_cash_tournament" : "txt_free_tournament");
}
}  // namespace

std::string WithRupeeSymbol(std::string prize) {
  if (prize.find("Rs") == std::string::npos) return prize;
  const std::string symbol = Localization::Get("rupee_symbol");
  // The search resumes after the inserted symbol, so a symbol text that itself held "Rs:" could
  // not loop forever. "Rs:500 + Rs:20" has both marks replaced, while "Rs 500" has no colon and
  // stays as it is.
  for (size_t at = prize.find("Rs:"); at != std::string::npos; at = prize.find("Rs:", at + symbol.size()))
    prize.replace(at, 3, symbol);
  return prize;
}

// Ordinary tables.

void UiGameInfoPointsPoolDealCashPractice::SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant gameVariant) {
  switch (gameVariant) {
    case GameVariant::Points:
      // A currency type other than these two leaves the row in its template state.
      if (tableData.currencyType == kPracticeCurrency) Fill(mGameType, Localization::Get("game_type_practice"));
      else if (tableData.currencyType == kCashCurrency) Fill(mGameType, Localization::Get("game_type_cash"));
      break;
    case GameVariant::Pool:
      Fill(mGameType, std::to_string(tableData.poolPoints));
      break;
    case GameVariant::KNOCK_OUT:
      Fill(mGameType, Localization::Get("name_KnockOut"));
      break;
    case GameVariant::Deal:
    case GameVariant::Deal_SnG:
      Fill(mGameType, Escaped(tableData.tableName));
      break;
    default:
      break;
  }
}

void UiGameInfoPointsPoolDealCashPractice::SetUpFields(const Networking::SocketModelBase& socketData,
                                                       const SM_UPDATE_TABLE& tableData) {
  // Runs first to fill the shared rows; it also calls this class's SetGameType and
  // SetUpDropPointsOrDealsAndNumOfSeats.
  UiGameInfoBase::SetUpFields(socketData, tableData);
  const auto variant = static_cast<GameVariant>(tableData.gameVariant);
  // Placed before the currency check so that practice tables show their point value as well.
  if (variant == GameVariant::Points) Fill(mPointsValue, Money(tableData.pointsRummyValue));
  // From here on only cash tables are served: entry fee, prize and the bottom note.
  if (tableData.currencyType != kCashCurrency) return;
  // Points tables skip the fee and the prize but still get the note.
  if (variant != GameVariant::Points) {
    Fill(mEntryFee, Rupees(Money(tableData.entryFee)));
    // A sit-and-go's prize is not known before it starts.
    const bool unknownPrize = variant == GameVariant::Deal_SnG && socketData._GameStateEnum == GameStateEnum::INITIALIZED;
    // The single space is deliberate input for Fill: it shows the prize row blank, where an empty
    // string would leave the row as it was.
    Fill(mPrize, unknownPrize ? std::string(" ") : Rupees(Money(tableData.prize)));
  }
  if (VantrelGames::UiItem* note = mBottomNote.Get()) {
    note->gameObject()->SetActive(true);
    note->SetText(Localization::Get("game_info_bottom_note"));
  }
}

void UiGameInfoPointsPoolDealCashPractice::SetUpDropPointsOrDealsAndNumOfSeats(const SM_UPDATE_TABLE& tableData,
                                                                              GameVariant gameVariant) {
  // Deal-based variants show the number of deals and seats; Points and Pool show the drop scores
  // instead.
  switch (gameVariant) {
    case GameVariant::Deal:
    case GameVariant::Deal_SnG:
    case GameVariant::KNOCK_OUT:
      Fill(mDeals, std::to_string(tableData.numRounds));
      Fill(mNumOfSeats, std::to_string(tableData.numSeats));
      break;
    case GameVariant::Points:
    case GameVariant::Pool:
      SetUpDropPoints(tableData);
      break;
    default:
      break;
  }
}

// Points tournaments.

void UiGameInfoPointsTournament::SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant) {
  Fill(mGameType, TournamentGameType(tableData.entryFee));
}

// Does not call the base version, so the table, game and hand id rows are not filled and masking
// plays no part. The shared rows this panel needs are filled here one by one.
void UiGameInfoPointsTournament::SetUpFields(const Networking::SocketModelBase& socketData,
                                             const SM_UPDATE_TABLE& tableData) {
  const auto variant = static_cast<GameVariant>(tableData.gameVariant);
  SetGameType(tableData, variant);
  // A default record stands in when the session has no tournament info, so the rows below need no
  // null checks.
  const SM_TOURNAMENT_INFO info = socketData._TOURNAMENT_INFO.value_or(SM_TOURNAMENT_INFO{});
  Fill(mChipsInfoKey, Localization::Get(info.chipsForNextRound != 0 ? "chip_info" : "chips_info_currentround"));
  Fill(mGameVariant, GetGameVariantName(variant));
  Fill(mNumOfDecks, std::to_string(tableData.numDecks));
  SetUpTimes(tableData);
  // The ticket test must come first, since -1 is also non-zero and would otherwise be shown as an
  // amount. A fee of -1 shows the ticket text, 25 an amount in rupees and 0 the free-entry text.
  if (IsTicket(tableData.entryFee)) Fill(mEntryFee, Localization::Get("txt_ticket"));
  else if (tableData.entryFee != 0) Fill(mEntryFee, Rupees(Money(tableData.entryFee)));
  else Fill(mEntryFee, Localization::Get("entryfee_free"));
  Fill(mFormat, PlaceholderText::EscapeRichText(VantrelGames::StringExtensions::ToTitleCase(info.format.value_or(""))));
  Fill(mTournamentName, Escaped(info.tournamentName));
  Fill(mTournamentId, std::to_string(info.tournamentId));
  Fill(mTotalPrize, std::to_string(info.prizeCnt));
  Fill(mExpectedPrizePool, Rupees(std::to_string(info.totalPoolValue)));
  Fill(mRoundInfo, PlaceholderText::Format("{0}/{1}", {std::to_string(info.currentRound), std::to_string(info.totalRounds)}));
  const SM_UPDATE_PLAYER* local = mPlayerModel ? mPlayerModel->GetLocalPlayerData(mTableID) : nullptr;
  // A missing player or a rank of -1 is shown as 1, so with 48 players in the round the row reads
  // "1/48".
  const int32_t rank = local ? (local->tournamentRank == -1 ? 1 : local->tournamentRank) : 1;
  Fill(mRankInfo, PlaceholderText::Format("{0}/{1}", {std::to_string(rank), std::to_string(info.playersCntInRound)}));
  Fill(mPointValue, std::to_string(info.pointValue));
  // Without a local player the chip balance row is left alone, whereas the rank above falls back
  // to 1.
  if (local) Fill(mChipBalance, std::to_string(local->tournamentChips));
  // A fee of 50 with a contribution of 80 shows the rupee text for 50 followed by " (80%)"; a zero
  // or negative fee shows the not-applicable text.
  Fill(mRebuyInfo, info.rebuyFee <= 0 ? Localization::Get("txt_NA")
                                      : PlaceholderText::Format("{0} ({1}%)", {Rupees(std::to_string(info.rebuyFee)),
                                                                               std::to_string(info.rebuyPoolContributionPercentage)}));
  // With 200 chips for the next game and 1000 for the next round the row reads "200 /1000". A zero
  // for the next round yields an empty string, so the row stays untouched; the same zero test
  // picks the key text above.
  Fill(mChipInfo, info.chipsForNextRound == 0
                      ? std::string()
                      : PlaceholderText::Format("{0} {1}", {std::to_string(info.chipsForNextGame),
                                                            "/" + std::to_string(info.chipsForNextRound)}));
}

void UiGameInfoPointsTournament::Analytics(AnalyticEvent event) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableID, std::nullopt);
}

void UiGameInfoPointsTournament::OnRoundInfoTabClicked(VantrelGames::UiItem*) {
  Analytics(AnalyticEvent::GameInfoRoundInfoClicked);
}
void UiGameInfoPointsTournament::OnTournamentInfoTabClicked(VantrelGames::UiItem*) {
  Analytics(AnalyticEvent::GameInfoTourInfoClicked);
}
void UiGameInfoPointsTournament::OnGeneralInfoTabClicked(VantrelGames::UiItem*) {
  Analytics(AnalyticEvent::GameInfoGenInfoClicked);
}

// The event is recorded on each Hide, including one that comes from the base's hide-signal
// listener.
void UiGameInfoPointsTournament::Hide() {
  Analytics(AnalyticEvent::GameInfoCrossClicked);
  UiGameInfoBase::Hide();
}

// Deals tournaments.

void UiGameInfoTournament::SetGameType(const SM_UPDATE_TABLE& tableData, GameVariant) {
  Fill(mGameType, TournamentGameType(tableData.entryFee));
}

void UiGameInfoTournament::SetUpFields(const Networking::SocketModelBase& socketData, const SM_UPDATE_TABLE& tableData) {
  // Unlike the points-tournament panel, this one keeps the base step, so the id rows and their
  // masking rules apply.
  UiGameInfoBase::SetUpFields(socketData, tableData);
  const SM_TOURNAMENT_INFO info = socketData._TOURNAMENT_INFO.value_or(SM_TOURNAMENT_INFO{});
  // Any fee that is not a ticket, zero included, is shown as an amount.
  Fill(mEntryFee, IsTicket(tableData.entryFee) ? Localization::Get("txt_ticket") : Rupees(Money(tableData.entryFee)));
  // Zero leaves the row as the template has it instead of showing "0".
  if (info.playersToBePromotedInCurrentRound != 0)
    Fill(mNumOfPlayersPromoted, std::to_string(info.playersToBePromotedInCurrentRound));
  Fill(mTotalRounds, std::to_string(info.totalRounds));
  // A current deal of 0 is shown as deal 1; with 3 rounds the row is "3" followed by the localised
  // text for deal 1.
  const int32_t deal = socketData._CurrentDeal == 0 ? 1 : socketData._CurrentDeal;
  Fill(mTotalDealsInRounds, std::to_string(tableData.numRounds) +
                                Localization::Format("txt_tour_game_info_current_deal", {std::to_string(deal)}));
  // Escaping comes first, so the localised symbol is inserted afterwards and is not escaped
  // itself.
  Fill(mTournamentPrize, WithRupeeSymbol(Escaped(tableData.tournamentPrize)));
  Fill(mTournamentName, Escaped(tableData.tableName));
}

}  // namespace PelorinGames::Rummy
