// Server records from the declaration to the next game, of tournaments and sit-and-go, of announcements,
// settings and social features, and the leaderboard records of the host bridge: each read from a sample
// frame and written back, what a new one writes, and its members as the protocol declares them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/protocol/records/LeaderboardRecords.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/protocol/records/TournamentRecords.h"
#include "support/LogCapture.h"
#include "RecordProbe.h"

using namespace PelorinGames::Rummy;
using recordtest::ExtensionMethods;
using recordtest::Ops;
using recordtest::RecordOps;

namespace {

// One final hand as it is nested in the combined records (a nested record writes its own id and table id).
#define FINAL_HAND_A                                                                                              \
  R"({"_id":"p134","socketid":0,"f1":5000000001,"f2":[{"f1":12,"f2":0,"f4":0},{"f1":13,"f2":0,"f4":1}],)"         \
  R"("f3":13,"f4":14.5,"f5":15,"f6":16.5,"f7":"t7","f8":true,"f9":false,"f10":true,"f11":false})"
// This hand is the opposite of the first one in what it holds: one card instead of two, zero
// scores and each flag turned round. In the p135 frame it follows the first hand, so a value
// carried over from one list element to the next would show in the text. The zeros of the
// floating-point members are spelled 0.0 because the comparison is by text, and a double is
// written back with its fraction.
#define FINAL_HAND_B                                                                                              \
  R"({"_id":"p134","socketid":0,"f1":5000000002,"f2":[{"f1":40,"f2":1,"f4":0}],)"                                 \
  R"("f3":0,"f4":0.0,"f5":0,"f6":0.0,"f7":"t8","f8":false,"f9":true,"f10":false,"f11":true})"
// A split row carries no "_id" or "socketid", unlike the final hands, so the frames around it hold
// just its own four keys. The last value, 5000000004, is above 2147483647 and reads only into a
// 64-bit member. As a macro it joins the neighbouring string literals at compile time, which lets
// two frames share it.
#define SPLIT_STATUS R"({"f1":"t1","f2":2.5,"f3":2,"f4":5000000004})"
// Keys of a ranking row begin at "f0". The p271 frame uses the same text twice, as the single
// nested "f3" and as the first element of the "f4" list, so both ways of nesting the record are
// read from equal input.
#define RANKING_ROW R"({"f0":3,"f1":4,"f2":"t2","f3":1500,"f4":77,"f5":6})"

// One row feeds all four parameterised tests below. The ops come from the C++ type, while the
// frame and the member list are written out by hand, so each test compares the declared record
// with text that was not derived from it.
struct ServerCase {
  // Filled by Ops<R>(), which keeps the name, id and member list as strings and the read as a
  // plain function pointer. That is how records of unrelated types can stand in one vector.
  RecordOps ops;
  // A frame that carries every member, in declaration order, each with a value that only fits the member's
  // declared type ("socketid" 5: the reading connection's table replaces it).
  std::string frame;
  // The members as the protocol declares them: "key name type", in declaration order.
  std::string members;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for whoever holds it. A new record needs one row here and no further test code.
const std::vector<ServerCase>& ServerCases() {
  // Values must follow the declared type closely. A long gets a number above 2147483647 where the
  // frame is to prove its width, and a double gets a fraction such as 250.75, because FreshFrom
  // turns a fractional number into 0.0 but a whole one into 0. Keys stand in declaration order,
  // since the frames are compared as text. Nested game-server records spell out their own "_id"
  // and "socketid" 0, because they write both back.
  static const std::vector<ServerCase> cases = {
      // Declarations, results, scores, play again, pool split.
      {Ops<SM_ALL_DECLARE>(), R"({"_id":"p102","socketid":5,"f1":5000000001,"f2":5000000002})",
       "f1 userId long, f2 timeLeft long"},
      {Ops<SM_PLAYER_FINAL_HAND_COMBINED>(), R"({"_id":"p135","socketid":5,"f1":[)" FINAL_HAND_A "," FINAL_HAND_B
                                             R"(],"f2":true})",
       "f1 finalHands SM_PLAYER_FINAL_HAND[], f2 isHalfScoreApplicable bool"},
      {Ops<SM_DECLARED_PLAYER_HAND_COMBINED>(),
       R"({"_id":"p109","socketid":5,"f1":[)" FINAL_HAND_A R"(],"f2":5000000003,"f3":true})",
       "f1 finalHands SM_PLAYER_FINAL_HAND[], f2 timeLeft long, f3 isHalfScoreApplicable bool"},
      {Ops<SM_RESULT_SUMMARY_COMBINED>(),
       R"({"_id":"p152","socketid":5,"f1":[{"_id":"p151","socketid":0,"f1":5000000003,"f2":[{"f1":40,"f2":1,"f4":0}],)"
       R"("f3":13,"f4":14,"f5":15,"f6":16.5,"f7":"t7","f8":true}]})",
       "f1 resultSummary SM_RESULT_SUMMARY[]"},
      {Ops<SM_PLAYER_LOSES_HAND>(), R"({"_id":"p138","socketid":5,"f1":5000000001})", "f1 userId long"},
      {Ops<SM_PLAYER_WINS_HAND>(), R"({"_id":"p146","socketid":5,"f1":5000000001})", "f1 userId long"},
      {Ops<SM_PLAYER_WINS_GAME>(), R"({"_id":"p145","socketid":5,"f1":11})", "f1 winner int"},
      {Ops<SM_PLAYER_WIN_AMOUNT>(), R"({"_id":"p147","socketid":5,"f1":true,"f2":250.75})",
       "f1 isWinner bool, f2 winAmount double"},
      {Ops<SM_GAME_OVER>(), R"({"_id":"p121","socketid":5})", ""},
      {Ops<SM_SCOREBOARD_RESULT>(),
       R"({"_id":"p153","socketid":5,"f1":[{"f1":[10,0,25],"f2":"t2"},{"f1":[80],"f2":"t3"}]})",
       "f1 scores SCORE_PD[]"},
      {Ops<SM_UPDATE_SCORE>(), R"({"_id":"p169","socketid":5,"f1":5000000001,"f2":12})",
       "f1 userId long, f2 score int"},
      {Ops<SM_ENABLE_SCORE_CARD>(), R"({"_id":"p115","socketid":5,"f1":true})", "f1 flag bool"},
      {Ops<SM_VIEW_RESULTS_TIME_REMAINING>(), R"({"_id":"p170","socketid":5,"f1":9500})",
       "f1 resultTimeRemaining int"},
      {Ops<SM_NEXT_HAND_TIMER_BEGIN>(), R"({"_id":"p127","socketid":5,"f1":4200,"f2":true})",
       "f1 nextHandTimeRemaining int, f2 isTieBreaker bool"},
      {Ops<SM_LAST_HAND_HISTORY>(),
       R"({"_id":"p126","socketid":5,"f1":[)" FINAL_HAND_B R"(],"f2":12,"f3":5000000003,"f4":14,"f5":15})",
       "f1 finalHands SM_PLAYER_FINAL_HAND[], f2 lastDealWinnerId int, f3 lastDealGameId long, "
       "f4 lastDealJokerCardId int, f5 currentDeal int"},
      {Ops<SM_SHOW_LAST_GAME_POPUP>(), R"({"_id":"p159","socketid":5,"f1":5000000001})", "f1 popupDelay long"},
      {Ops<SM_SHOW_PLAY_AGAIN>(), R"({"_id":"p160","socketid":5,"f1":true,"f2":10000.5,"f3":12.5,"f4":13.5,"f5":1})",
       "f1 isWinner bool, f2 playAgainTimerValue double, f3 amountWon double, f4 minimumCurrencyToJoin double, "
       "f5 currencyType int"},
      {Ops<SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE>(), R"({"_id":"p161","socketid":5,"f1":10000.5,"f2":12.5,"f3":0})",
       "f1 playAgainTimerValue double, f2 minimumCurrencyToJoin double, f3 currencyType int"},
      {Ops<SM_PLAYER_REJOIN_POPUP>(), R"({"_id":"p141","socketid":5,"f1":5000000001,"f2":12,"f3":13.5,"f4":14.5})",
       "f1 timerValue long, f2 scoreToStart int, f3 currentBalance double, f4 entryFee double"},
      {Ops<SM_START_REJOIN_TIMERS>(), R"({"_id":"p185","socketid":5,"f1":5000000001})", "f1 timerValue long"},
      {Ops<SM_UPDATE_PRIZE_POOL>(), R"({"_id":"p168","socketid":5,"f1":11.5,"f2":"t2","f3":13})",
       "f1 prize double, f2 rejoinedUserNames string, f3 points int"},
      {Ops<SM_SPLIT_ALLOWED>(), R"({"_id":"p163","socketid":5})", ""},
      {Ops<SM_SPLIT_STATUS>(), R"({"_id":"p164","socketid":5,"f1":[)" SPLIT_STATUS R"(]})",
       "f1 splitStatusDetails PLAYER_SPLIT_STATUS_PD[]"},
      {Ops<SM_SPLIT_STATUS_COMBINED>(), R"({"_id":"p257","socketid":5,"f1":"t1","f2":5000000002,"f3":[)" SPLIT_STATUS
                                        R"(]})",
       "f1 requestingPlayerName string, f2 timeLeft long, f3 splitStatusDetails PLAYER_SPLIT_STATUS_PD[]"},
      {Ops<SM_START_MANUAL_SPLIT_TIMERS>(), R"({"_id":"p184","socketid":5,"f1":5000000001})", "f1 time long"},
      {Ops<SM_AUTO_SPLIT_DETAILS>(), R"({"_id":"p179","socketid":5,"f1":[{"f1":"t1","f2":3.5}]})",
       "f1 splitStatusDetails PLAYER_AUTO_SPLIT_STATUS_PD[]"},
      {Ops<SM_REQUEST_ACTION_ON_POOL_SPLIT>(), R"({"_id":"p182","socketid":5,"f1":5000000001,"f2":"t2","f3":5000000003})",
       "f1 userId long, f2 requestingPlayerName string, f3 timeLeft long"},
      {Ops<SM_CLEAN_UP_WAIT>(), R"({"_id":"p107","socketid":5})", ""},

      // Tournaments and sit-and-go.
      {Ops<SM_TOURNAMENT_INFO>(),
       R"({"_id":"p247","socketid":5,"f1":11,"f2":12,"f3":13,"f4":"t4","f5":15,"f6":"t6","f7":17,"f8":"t8","f9":19,)"
       R"("f10":20,"f11":21,"f12":22,"f13":true,"f14":24,"f15":25,"f16":26,"f17":27,"f18":28,"f19":29,"f20":30,)"
       R"("f21":31,"f22":32})",
       "f1 totalRounds int, f2 playersToBePromotedInCurrentRound int, f3 currentRound int, f4 format string, "
       "f5 tournamentId int, f6 tournamentName string, f7 entryFee int, f8 prize string, f9 prizeCnt int, "
       "f10 pointValue int, f11 chipsForNextGame int, f12 chipsForNextRound int, f13 rebuyEnabled bool, "
       "f14 rebuyFee int, f15 rebuyChips int, f16 rebuyUses int, f17 rebuyPoolContributionPercentage int, "
       "f18 cashPool int, f19 increasedCashPool int, f20 playersCntInRound int, f21 totalPoolValue int, "
       "f22 nowNewGameSeconds int"},
      {Ops<SM_TOURNAMENT_PRIZE>(),
       R"({"_id":"p248","socketid":5,"f1":11,"f2":12,"f3":13.5,"f4":14,"f5":15,"f6":"t6","f7":true,"f8":"t8"})",
       "f1 playerId int, f2 position int, f3 rupees float, f4 ticketId int, f5 loyaltyPoints int, f6 other string, "
       "f7 hasWon bool, f8 ticketName string"},
      {Ops<SM_TOURNAMENT_RANKING>(),
       R"({"_id":"p271","socketid":5,"f1":2,"f2":9,"f3":)" RANKING_ROW R"(,"f4":[)" RANKING_ROW
       R"(,{"f0":4,"f1":5,"f2":"t3","f3":1400,"f4":78,"f5":7}]})",
       "f1 page int, f2 totalPages int, f3 currentPlayer RANKING_ENTRY_PD, f4 entries RANKING_ENTRY_PD[]"},
      {Ops<SM_TOURNAMENT_NEXT_ROUND_START_TIME>(), R"({"_id":"p166","socketid":5,"f1":5000000001})",
       "f1 nextRoundStartsIn long"},
      {Ops<SM_TOURNAMENT_CASH_POOL_CHANGED>(), R"({"_id":"p272","socketid":5,"f1":11,"f2":12,"f3":13,"f4":"t4"})",
       "f1 cashPool int, f2 increasedCashPool int, f3 totalPoolValue int, f4 change string"},
      {Ops<SM_TOURNAMENT_TIMED_OUT>(), R"({"_id":"p251","socketid":5,"f1":11,"f2":12})",
       "f1 tournamentId int, f2 nextRoundDelaySec int"},
      {Ops<SM_TOURNAMENT_REJOIN_INFO>(), R"({"_id":"p249","socketid":5,"f1":11.5})", "f1 buyInFee float"},
      {Ops<SM_TOURNAMENT_REJOIN_RESULT>(), R"({"_id":"p250","socketid":5,"f1":"SUCCESS","f2":12,"f3":13})",
       "f1 result string, f2 tournamentLeftTimeSeconds int, f3 popupDurationSeconds int"},
      {Ops<SM_ELIMINATED_FROM_TOURNAMENT>(),
       R"({"_id":"p267","socketid":5,"f0":10,"f1":true,"f2":12,"f3":13,"f4":14,"f5":15,"f6":16})",
       "f0 pos int, f1 rebuyAvailable bool, f2 rebuyFee int, f3 rebuyChips int, f4 rebuyTimer int, "
       "f5 tournamentLeftTimeSeconds int, f6 requiredChipsAfterRebuy int"},
      {Ops<SM_LAST_GAME_IN_TOURNAMENT>(), R"({"_id":"p268","socketid":5})", ""},
      {Ops<SM_LIST_OF_PROMOTED_PLAYERS>(),
       R"({"_id":"p246","socketid":5,"f1":[{"f1":11,"f2":true},{"f1":12,"f2":false}]})",
       "f1 promotedPlayers PROMOTED_PLAYERS_PD[]"},
      {Ops<SM_UPDATE_TOURNAMENT_RANKS>(), R"({"_id":"p269","socketid":5,"f1":[{"f1":11,"f2":2},{"f1":12,"f2":1}]})",
       "f1 playerRanks PLAYER_RANK_PD[]"},
      {Ops<SM_UPDATE_TOURNAMENT_INFO>(), R"({"_id":"p252","socketid":5,"f1":"t1"})", "f1 tableName string"},
      {Ops<SM_REJOIN_TOURNAMENT_TABLE>(), R"({"_id":"p148","socketid":5,"f1":11})", "f1 playerId int"},
      {Ops<SM_SPIN_AND_GO_TIMERS_CONFIG>(), R"({"_id":"p266","socketid":5,"f1":3000,"f2":1500,"f3":2000,"f4":500})",
       "f1 spinnerTime int, f2 resultTime int, f3 prizeUpdateTime int, f4 tossAnimationDelayTime int"},

      // Announcements, pop-ups, settings, social.
      {Ops<SM_ANNOUNCEMENT>(), R"({"_id":"p002","socketid":5,"f1":"t1","f2":"t2","f3":13})",
       "f1 messageTitle string, f2 messageBody string, f3 displayDuration int"},
      {Ops<SM_CUSTOM_SERVER_MESSAGE>(), R"({"_id":"p202","socketid":5,"f1":"Tie Breaker Deal"})", "f1 message string"},
      {Ops<SM_CUSTOM_SERVER_ERROR>(), R"({"_id":"p201","socketid":5,"f1":"t1"})", "f1 message string"},
      {Ops<SM_CUSTOM_TABLE_MESSAGE>(), R"({"_id":"p203","socketid":5,"f1":"t1","f2":"t2"})",
       "f1 title string, f2 message string"},
      {Ops<SM_SET_TABLE_INSTRUCTION>(), R"({"_id":"p230","socketid":5,"f1":"t1"})", "f1 message string"},
      {Ops<SM_BIG_GAME_EVENT>(), R"({"_id":"p106","socketid":5,"f1":11,"f2":"t2"})", "f1 rule int, f2 message string"},
      {Ops<SM_SHOW_10CARD_POPUP>(), R"({"_id":"p231","socketid":5})", ""},
      {Ops<SM_SHOW_3DECK_POPUP>(), R"({"_id":"p232","socketid":5})", ""},
      {Ops<SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP>(),
       R"({"_id":"p233","socketid":5,"f1":1,"f2":12,"f3":13,"f4":14.5,"f5":6,"f6":2,"f7":"t7","f8":5000000008,"f9":101})",
       "f1 gameVariant int, f2 handType int, f3 currencyType int, f4 entryFee double, f5 numSeats int, "
       "f6 numDecks int, f7 ip string, f8 tableId long, f9 poolPoints int"},
      {Ops<SM_DC_SETTINGS>(),
       R"({"_id":"p258","socketid":5,"f1":[2,1,9],"f2":[3,1,2],"f3":[{"f1":1,"f2":2},{"f1":2,"f2":3}]})",
       "f1 gameTypes int[], f2 missedTurns int[], f3 entries DC_SETTINGS_ENTRY_PD[]"},
      {Ops<SM_DC_SETTINGS_STATE>(), R"({"_id":"p259","socketid":5,"f1":true})", "f1 enabled bool"},
      {Ops<SM_PLAYER_BONUS_STATUS>(),
       R"({"_id":"p132","socketid":5,"f1":"t1","f2":"t2","f3":"t3","f4":"t4","f5":"t5","f6":16.5,"f7":17.5,)"
       R"("f8":18.5,"f9":"t9","f10":"t10"})",
       "f1 bonusState string, f2 bonusTitle string, f3 bonusActionText string, f4 bonusDetails string, "
       "f5 bonusCode string, f6 bonusEarnedProgress double, f7 totalEarnableBonus double, "
       "f8 currentEarnedBonus double, f9 expiresIn string, f10 onClickAction string"},
      {Ops<SM_GIFT_INFO>(), R"({"_id":"p124","socketid":5,"f1":"t1"})", "f1 giftInfo string"},
      {Ops<SM_SEND_GIFT>(), R"({"_id":"p183","socketid":5,"f1":11,"f2":"t2","f3":13})",
       "f1 fromUserId int, f2 toPlayerIds string, f3 giftId int"},
      {Ops<SM_RECIEVED_GIFTS>(), R"({"_id":"p181","socketid":5,"f1":"t1"})", "f1 giftDetails string"},
      {Ops<SM_UPDATE_PLAYER_GIFT>(), R"({"_id":"p186","socketid":5,"f1":5000000001,"f2":12})",
       "f1 userId long, f2 giftId int"},
      {Ops<SM_CHAT>(), R"({"_id":"p007","socketid":5,"f1":5000000001,"f2":"t2"})", "f1 userId long, f2 chatMessage string"},
      {Ops<SM_PLAYER_NOTE>(), R"({"_id":"p180","socketid":5,"f1":5000000001,"f2":"t2"})", "f1 userId long, f2 note string"},

      // Leaderboards from the host bridge: no id, keys are member names.
      {Ops<SM_RUMMY_FENDROW_CONFIG>(), R"({"isEnabled":true,"autofold":5,"type":"t"})",
       "isEnabled isEnabled bool, autofold autofold int, type type string"},
      {Ops<SM_FENDROW_LEADERBOARD_LIST_MESSAGE>(),
       R"({"leaderboards":[{"leaderboardName":"t1","leaderboardId":12,"startDate":"2024-03-01 10:00:00.0",)"
       R"("endDate":"2024-03-01 12:00:00.0","scheduleType":"HAPPY_HOURS","optIn":true,"entryFee":7.5,"prizePool":8}],)"
       R"("type":"t2"})",
       "leaderboards leaderboards Leaderboard[], type type string"},
      {Ops<Leaderboard>(),
       R"({"leaderboardName":"t1","leaderboardId":12,"startDate":"t3","endDate":"t4","scheduleType":"t5",)"
       R"("optIn":true,"entryFee":7.5,"prizePool":8})",
       "leaderboardName leaderboardName string, leaderboardId leaderboardId int, startDate startDate string, "
       "endDate endDate string, scheduleType scheduleType string, optIn optIn bool, entryFee entryFee double, "
       "prizePool prizePool int"},
      {Ops<SM_FENDROW_LEADERBOARD_RESPONSE_MSG>(),
       R"({"individualResult":{"userId":11,"rank":3,"playerName":"t1","points":40,"prizes":5.5},)"
       R"("results":[{"userId":12,"rank":1,"playerName":"t2","points":90,"prizes":100.5}],"prizePool":500,)"
       R"("startDate":"t3","endDate":"t4","scheduleType":"t5","optIn":true,"entryFee":10.5,"leaderboardId":6,)"
       R"("leaderboardName":"t6","type":"t7"})",
       "individualResult individualResult IndividualResult, results results Result[], prizePool prizePool int, "
       "startDate startDate string, endDate endDate string, scheduleType scheduleType string, optIn optIn bool, "
       "entryFee entryFee double, leaderboardId leaderboardId int, leaderboardName leaderboardName string, "
       "type type string"},
      // The standings' player ids are the host's 64-bit ids.
      {Ops<Result>(), R"({"userId":12,"rank":1,"playerName":"t2","points":90,"prizes":100.5})",
       "userId userId long, rank rank int, playerName playerName string, points points int, prizes prizes double"},
      {Ops<IndividualResult>(), R"({"userId":11,"rank":3,"playerName":"t1","points":40,"prizes":5.5})",
       "userId userId long, rank rank int, playerName playerName string, points points int, prizes prizes double"},
      {Ops<SM_USER_OPTIN_RESPOSNE>(), R"({"result":1,"type":"t"})", "result result int, type type string"},
  };
  return cases;
}

#undef FINAL_HAND_A
#undef FINAL_HAND_B
#undef SPLIT_STATUS
#undef RANKING_ROW

// Failure messages name the record rather than dumping the row's bytes.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.ops.name; }

// The fixture holds no state of its own; it only hands the row to the tests through GetParam().
// Each TEST_P below runs once for every row of the table.
class ResultTournamentSocialFrames : public testing::TestWithParam<ServerCase> {};

// The frame is read as table 42 and written back. For p102, "socketid":5 goes in and "socketid":42
// must come out with all else equal. Hands nested in a combined record keep their 0, because only
// the top-level key is replaced in the expected text. A host record has no "socketid", so its text
// must come back unchanged.
TEST_P(ResultTournamentSocialFrames, ReadsEveryMemberAndWritesItBackInOrder) {
  recordtest::ExpectReadsBackStamped(GetParam().ops, GetParam().frame);
}

// The expected text is worked out from the row's frame. For p168, with "f1":11.5, "f2":"t2" and
// "f3":13, a new record must write {"_id":"p168","socketid":0,"f1":0.0,"f3":0}: the text member is
// null and is left out, the numbers stay. A member without a zero default fails here even if it
// reads correctly.
TEST_P(ResultTournamentSocialFrames, NewRecordWritesOnlyItsIdNumbersAndFlags) {
  EXPECT_EQ(GetParam().ops.freshText, recordtest::FreshFrom(GetParam().frame));
}

// This catches what the round trip lets through: a small number fits an int and a long alike, and
// a member's C++ name never appears on the wire. For p169 the list must be "f1 userId long, f2
// score int". A text, list or nested record that is not optional shows up with a "?", and a hidden
// member ends in " secret", so either one breaks the match. Records with no members of their own,
// such as p121, give an empty list.
TEST_P(ResultTournamentSocialFrames, DeclaresTheProtocolsKeysNamesAndTypes) {
  EXPECT_EQ(GetParam().ops.members, GetParam().members);
}

// A game-server record's id is stated in three places, and all must agree: its constructor, the
// catalogue entry with the record's type name, and the sample frame. The branch is chosen by
// whether the type derives from QelPacket, not by the frame, so a row whose frame does not suit
// its type fails.
TEST_P(ResultTournamentSocialFrames, GameServerRecordsCarryTheCataloguedIdHostRecordsNone) {
  const ServerCase& c = GetParam();
  const auto frame = nlohmann::json::parse(c.frame);
  if (c.ops.isPacket) {
    // CatalogueId returns an empty string for a name it does not find. Without this check, a
    // record with no id and no catalogue entry would pass the next comparison as "" against "".
    EXPECT_FALSE(c.ops.id.empty());
    EXPECT_EQ(c.ops.id, recordtest::CatalogueId(c.ops.name));
    // A frame without "_id" yields the default "" here, which is reported as a mismatch instead of
    // ending the test with an exception.
    EXPECT_EQ(frame.value("_id", ""), c.ops.id);
  } else {
    // The lookup is expected to fail: an empty result means that the catalogue has no entry under
    // this name.
    EXPECT_EQ(recordtest::CatalogueId(c.ops.name), "");
    EXPECT_FALSE(frame.contains("_id"));
    // A new packet writes both its id and its table id, even when the table id is 0. Finding
    // neither key in the text of a new host record therefore shows that nothing of the packet base
    // is written.
    EXPECT_EQ(c.ops.freshText.find("_id"), std::string::npos) << c.ops.freshText;
    EXPECT_EQ(c.ops.freshText.find("socketid"), std::string::npos) << c.ops.freshText;
  }
}

// The record's name becomes the last part of the test name, as in
// AllRecords/ResultTournamentSocialFrames.DeclaresTheProtocolsKeysNamesAndTypes/SM_CHAT, so a
// single record can be picked with a filter. GoogleTest requires these names to be unique, so a
// record type may have only one row in the table.
INSTANTIATE_TEST_SUITE_P(AllRecords, ResultTournamentSocialFrames,
                         testing::ValuesIn(ServerCases()),
                         [](const testing::TestParamInfo<ServerCase>& p) { return p.param.ops.name; });

// The four messages that the host sends at top level are pinned at compile time. Both the read
// path in ReadBack and the branch in the id test follow from this base class, so a change of base
// would otherwise move a message to the game-server path without a word at build time.
static_assert(!std::is_base_of_v<QelPacket, SM_RUMMY_FENDROW_CONFIG>);
static_assert(!std::is_base_of_v<QelPacket, SM_FENDROW_LEADERBOARD_LIST_MESSAGE>);
static_assert(!std::is_base_of_v<QelPacket, SM_FENDROW_LEADERBOARD_RESPONSE_MSG>);
static_assert(!std::is_base_of_v<QelPacket, SM_USER_OPTIN_RESPOSNE>);

// Reads a game-server text in the two steps of the table connection: ReadFrame takes the text
// apart, then ReadRecord fills the record from that frame and stamps it with tableId. The order is
// fixed, as the second step works on what the first one produced. EXPECT is used because
// GoogleTest's ASSERT macros need a function that returns void; after a failed read the record is
// still returned, and the test is already marked as failed.
template <class R>
R ReadAsTable(std::string_view text, int64_t tableId) {
  PelorinGames::Networking::ReceivedFrame frame;
  R record;
  EXPECT_TRUE(PelorinGames::Networking::ReadFrame(text, frame)) << text;
  EXPECT_TRUE(PelorinGames::Networking::ReadRecord(frame, tableId, record)) << text;
  return record;
}

// Final hands nested in the combined records are read with the same keys as a lone SM_PLAYER_FINAL_HAND;
// the server may leave out their own "_id" and "socketid".
TEST(ResultRecords, NestedFinalHandsNeedNoIdOfTheirOwn) {
  // The hand leaves out "_id" and "socketid" and gives the other members values that differ from a
  // new record's wherever the checks below look. Winnings are negative, as for a loss, and the
  // fractions -12.5 and 2.25 are exact in binary. It is a pointer and not a macro, so the frames
  // are joined at run time with std::string.
  constexpr const char* kHand =
      R"({"f1":5000000001,"f2":[{"f1":40,"f2":1,"f4":0},{"f1":12,"f2":0,"f4":1},{"f1":13,"f2":0,"f4":0}],)"
      R"("f3":80,"f4":-12.5,"f5":20,"f6":2.25,"f7":"Asha","f8":false,"f9":true,"f10":true,"f11":true})";
  // The three outer records are different types but hold the same kind of list. Each row therefore
  // brings its own reader, a lambda without captures that converts to the function pointer, and
  // the checks in the loop are written once.
  struct Case {
    const char* name;
    std::string frame;
    // Returned by value: the list is taken out of a temporary record that is gone when the call
    // ends, so a reference to it would dangle.
    std::vector<SM_PLAYER_FINAL_HAND> (*hands)(const std::string&);
  };
  const Case cases[] = {
      {"SM_PLAYER_FINAL_HAND_COMBINED", std::string(R"({"_id":"p135","f1":[)") + kHand + "]}",
       [](const std::string& t) { return *ReadAsTable<SM_PLAYER_FINAL_HAND_COMBINED>(t, 3).finalHands; }},
      {"SM_DECLARED_PLAYER_HAND_COMBINED", std::string(R"({"_id":"p109","f1":[)") + kHand + R"(],"f2":9000})",
       [](const std::string& t) { return *ReadAsTable<SM_DECLARED_PLAYER_HAND_COMBINED>(t, 3).finalHands; }},
      {"SM_LAST_HAND_HISTORY", std::string(R"({"_id":"p126","f1":[)") + kHand + R"(],"f2":7})",
       [](const std::string& t) { return *ReadAsTable<SM_LAST_HAND_HISTORY>(t, 3).finalHands; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hands = c.hands(c.frame);
    // The check has to stop the test, because the next line takes element 0.
    ASSERT_EQ(hands.size(), 1u);
    const SM_PLAYER_FINAL_HAND& h = hands[0];
    EXPECT_EQ(h._id, "p134");  // from the element's own constructor
    EXPECT_EQ(h.tableID, 0);   // only the outer record is stamped with the table
    // 5000000001 does not fit 32 bits, so this also holds the nested userId to a 64-bit type.
    EXPECT_EQ(h.userId, 5000000001);
    ASSERT_TRUE(h.cardGroup.has_value());
    ASSERT_EQ(h.cardGroup->size(), 3u);
    // Cards keep the order of the frame and are not sorted by group: card 40 of group 1 comes
    // first, ahead of cards 12 and 13 of group 0.
    EXPECT_EQ((*h.cardGroup)[0].cardId, 40);
    EXPECT_EQ((*h.cardGroup)[0].groupId, 1);
    EXPECT_EQ((*h.cardGroup)[1].orderId, 1);  // "f4" is the place in the group
    EXPECT_EQ(h.score, 80);
    EXPECT_DOUBLE_EQ(h.winnings, -12.5);
    EXPECT_EQ(h.currentRoundScore, 20);
    EXPECT_DOUBLE_EQ(h.currentRoundWinnings, 2.25);
    EXPECT_EQ(h.userName, "Asha");
    // In this hand "f8" is the only false flag, so neither of these two members can be reading
    // that key. SM_PLAYER_FINAL_HAND has no row of its own in the table above, which makes these
    // lines the check of its member names.
    EXPECT_TRUE(h.isDroppedOnBadDeclare);
    EXPECT_TRUE(h.couldDeclareBetterHand);
  }
}

// An empty list of last-deal hands (the "no last deal" dialog) stays distinct from a missing one.
TEST(ResultRecords, LastDealHandsEmptyAndAbsentAreTold) {
  // An empty list gives an optional that holds an empty vector. A caller has to test has_value()
  // first and empty() second to tell the two cases apart.
  const auto empty = ReadAsTable<SM_LAST_HAND_HISTORY>(R"({"_id":"p126","f1":[],"f2":3})", 1);
  ASSERT_TRUE(empty.finalHands.has_value());
  EXPECT_TRUE(empty.finalHands->empty());
  EXPECT_EQ(empty.lastDealWinnerId, 3);
  // An explicit null reads like a missing key: the member stays without a value and the read does
  // not fail. "f2" is left out as well and keeps its default of 0.
  const auto absent = ReadAsTable<SM_LAST_HAND_HISTORY>(R"({"_id":"p126","f1":null})", 1);
  EXPECT_FALSE(absent.finalHands.has_value());
  // The difference survives writing: "f1":[] is kept for the empty list, while the absent one has
  // no "f1" at all, not even a null. Numbers are written even when they are 0. Neither frame named
  // a table, so the "socketid" of 1 comes from the stamp.
  EXPECT_EQ(ExtensionMethods::ToJson(empty), R"({"_id":"p126","socketid":1,"f1":[],"f2":3,"f3":0,"f4":0,"f5":0})");
  EXPECT_EQ(ExtensionMethods::ToJson(absent), R"({"_id":"p126","socketid":1,"f2":0,"f3":0,"f4":0,"f5":0})");
}

TEST(TournamentRecords, RankingRowWithoutPositionIsTheFirst) {
  // Both the pinned row and the first list entry lack "f0" and must end up with pos 0, the default
  // of a new row. The pinned row has "f1":2, so its rank of 2 beside a pos of 0 shows that the one
  // is not worked out from the other. The second entry states "f0":1 and gets pos 1.
  const auto page = ReadAsTable<SM_TOURNAMENT_RANKING>(
      R"({"_id":"p271","f1":1,"f2":4,"f3":{"f1":2,"f2":"Ravi","f3":900,"f4":77},"f4":[{"f1":1,"f2":"Asha"},{"f0":1,"f1":2}]})", 8);
  ASSERT_TRUE(page.currentPlayer.has_value());
  EXPECT_EQ(page.currentPlayer->pos, 0);
  EXPECT_EQ(page.currentPlayer->rank, 2);
  EXPECT_EQ(page.currentPlayer->userId, 77);
  EXPECT_EQ(page.currentPlayer->name, "Ravi");
  ASSERT_EQ(page.entries->size(), 2u);
  EXPECT_EQ((*page.entries)[0].pos, 0);
  EXPECT_EQ((*page.entries)[1].pos, 1);
  // A text that the row leaves out is no value, not an empty string, so code that shows the name
  // has to handle the missing case.
  EXPECT_FALSE((*page.entries)[1].name.has_value());
}

TEST(TournamentRecords, EliminationKeysStartAtZero) {
  // Seven keys run from "f0" to "f6", one more than the last number suggests. All the numbers
  // differ, so a key bound to its neighbour's member gives a wrong value below: "f0":17 must land
  // in pos and "f6":1500 in requiredChipsAfterRebuy.
  const auto out = ReadAsTable<SM_ELIMINATED_FROM_TOURNAMENT>(
      R"({"_id":"p267","f0":17,"f1":true,"f2":50,"f3":2000,"f4":30,"f5":600,"f6":1500})", 2);
  EXPECT_EQ(out.pos, 17);
  EXPECT_TRUE(out.rebuyAvailable);
  EXPECT_EQ(out.rebuyFee, 50);
  EXPECT_EQ(out.rebuyChips, 2000);
  EXPECT_EQ(out.rebuyTimer, 30);
  EXPECT_EQ(out.tournamentLeftTimeSeconds, 600);
  EXPECT_EQ(out.requiredChipsAfterRebuy, 1500);
}

// A frame with a member of the wrong kind or size is dropped with one log line that names the member and the
// record but quotes no value; nothing is thrown to the connection.
TEST(ResultTournamentSocialRecords, WrongMemberTypesAreLoggedAndDropped) {
  using recordtest::Reads;
  // The member is the last step of the path to the wrong value, not the whole path. In a list that
  // step is the element's index counted from 0, so a null after one good scoreboard row is
  // reported as "1". For a wrong "f1" inside "f3" it is "f1".
  struct Case {
    const char* text;
    const char* member;
    bool (*read)(std::string_view);
  };
  // Every text is valid JSON, so the failure comes from the member and not from parsing. Numbers
  // are not narrowed or rounded to fit: 5000000000 is refused for an int instead of wrapping, and
  // 9500.5 is refused instead of becoming 9500. Wrong texts are spelled "zq-value", the marker
  // that must not turn up in the log line.
  const Case cases[] = {
      // a player id beyond 32 bits where the winner is an int
      {R"({"_id":"p145","f1":5000000000})", "f1", &Reads<SM_PLAYER_WINS_GAME>},
      // a fraction of a millisecond where the countdown is an int
      {R"({"_id":"p170","f1":9500.5})", "f1", &Reads<SM_VIEW_RESULTS_TIME_REMAINING>},
      // a text where a flag is expected
      {R"({"_id":"p259","f1":"zq-value"})", "f1", &Reads<SM_DC_SETTINGS_STATE>},
      // a null row in the scoreboard
      {R"({"_id":"p153","f1":[{"f2":"zq-value"},null]})", "1", &Reads<SM_SCOREBOARD_RESULT>},
      // an object where a list is expected
      {R"({"_id":"p258","f1":{"a":"zq-value"}})", "f1", &Reads<SM_DC_SETTINGS>},
      // a text inside the pinned ranking row
      {R"({"_id":"p271","f3":{"f1":"zq-value"}})", "f1", &Reads<SM_TOURNAMENT_RANKING>},
      // a text where the split answer's share is a number
      {R"({"_id":"p257","f3":[{"f2":"zq-value"}]})", "f2", &Reads<SM_SPLIT_STATUS_COMBINED>},
  };
  for (const Case& c : cases) recordtest::ExpectWrongTypeLogged(c.read, c.text, c.member);
}

// Host messages have no message id and belong to no table, so they are read straight through
// TryFromJson, without ReadFrame, ReadRecord or a stamp. Unknown keys are skipped at both levels:
// "extra" inside the nested result and "newKey", which holds an object with a list, at the top.
TEST(LeaderboardRecords, HostDataReadsByMemberNamesAndSkipsUnknownKeys) {
  SM_FENDROW_LEADERBOARD_RESPONSE_MSG msg;
  ASSERT_TRUE(ExtensionMethods::TryFromJson(
      R"({"individualResult":{"userId":11,"rank":3,"points":40,"extra":true},"results":[],"optIn":false,)"
      R"("entryFee":25,"newKey":{"x":[1,2]},"type":"SetFendrowLBResponseMsg"})",
      msg));
  ASSERT_TRUE(msg.individualResult.has_value());
  EXPECT_EQ(msg.individualResult->rank, 3);
  EXPECT_EQ(msg.individualResult->points, 40);
  // The nested result was sent without a name, and the member stays empty although the record
  // around it was read. A missing key is no error in a nested record either.
  EXPECT_FALSE(msg.individualResult->playerName.has_value());
  ASSERT_TRUE(msg.results.has_value());
  EXPECT_TRUE(msg.results->empty());
  EXPECT_DOUBLE_EQ(msg.entryFee, 25.0);  // a whole number reads into a floating-point member
  EXPECT_FALSE(msg.leaderboardName.has_value());

  // The record keeps whatever result the host sent; only the widget gives 0, 1 and 2 a meaning.
  SM_USER_OPTIN_RESPOSNE optIn;
  // Reading puts no range on the number, so 7 is accepted and kept. Code that acts on the result
  // must have a path for values it does not know.
  ASSERT_TRUE(ExtensionMethods::TryFromJson(R"({"result":7})", optIn));
  EXPECT_EQ(optIn.result, 7);
  EXPECT_FALSE(optIn.type.has_value());
}

}  // namespace
