/*
 * Checks the records whose names begin with SM_ against a table of JSON frames, then checks the
 * two catalogues those records depend on. Each row of the table names a record and points at an
 * instantiation of one template, which makes, reads and rewrites that record type. The
 * parameterised tests run that function once per row and compare the row's key list with
 * RecordCatalogue. WireId joins the two sides by looking up a record's name in NetworkCommands.
 * The last two tests look at the catalogues as a whole, at their names, ids and sizes. The table
 * is constant, and no test leaves a result behind for another.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "framework/data/ExtensionMethods.h"
#include "game/protocol/NetworkCommands.h"
#include "game/protocol/RecordCatalogue.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/RetiredRecords.h"
#include "support/LogCapture.h"

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::NetworkCommands;
using PelorinGames::Networking::RecordCatalogue;
using VantrelGames::ExtensionMethods;

namespace {

// One row of the table. It holds plain pointers to string literals and a function pointer, so the
// copies googletest makes of it as a test parameter are cheap and stay valid for the whole run.
struct FrameCase {
  // Serves three purposes: the key for WireId, the key for RecordCatalogue::FindMembers, and the
  // last part of the test's name. It therefore has to be spelled exactly as in both catalogues.
  const char* record;
  // Holds the address of a Check instantiation, which is how rows for unrelated record types fit
  // in one array. The pointer knows the type but not the row, so the row has to be passed back in
  // as the argument.
  void (*check)(const FrameCase&);
  // A frame carrying every member with a value that only fits the member's declared type.
  const char* frame;
  // What a freshly made record writes: numbers and booleans, no null member.
  const char* fresh;
  // Keys that readable log text replaces by member names.
  const char* members;
};

// Test names carry the record name; the case itself is not printed.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.record; }


// Finds the id that travels in "_id" for a record name. "SM_TABLE_FULL" gives "p234", for example,
// while "SM_INIT" gives its own name back. The result is a view and not a copy of the text.
std::string_view WireId(std::string_view name) {
  // A linear scan that stops at the first match. That is unambiguous because the NetworkCommands
  // test below requires the names in kAll to be distinct.
  for (const auto& e : NetworkCommands::kAll)
    if (e.name == name) return e.id;
  // An unknown name gives an empty view instead of an error. The RecordCatalogue test relies on
  // this to detect a catalogued name that has no id.
  return {};
}

// The body shared by all rows, instantiated once per record type. It first examines a newly made
// record, then reads the row's frame into a second one and writes that back. It has to return void
// because ASSERT_TRUE leaves the function with a plain return. The record name is streamed into
// the messages because a failure is reported at a line in this template, which is the same for
// every type.
template <class R>
void Check(const FrameCase& c) {
  // Being const, this record also shows that ToJson accepts one it cannot change. Nothing is
  // assigned to it, so what it writes comes purely from the type's starting values.
  const R made;
  // The expected id comes from NetworkCommands and not from the row, so the record type and the
  // command catalogue have to agree. The next comparison checks the same id against the literal in
  // the row.
  EXPECT_EQ(made._id, WireId(c.record)) << c.record;
  // Both sides are parsed so that the objects are compared and not their text: key order and
  // spacing make no difference. Numbers compare by value, so 0 and 0.0 count as equal here. Which
  // keys are present does matter. A new SM_SWITCH_TABLE has to write f2 and f3 as 0 but leave out
  // f1, its text member, since an extra "f1":null would make the objects differ.
  EXPECT_EQ(nlohmann::json::parse(ExtensionMethods::ToJson(made)), nlohmann::json::parse(c.fresh)) << c.record;

  // Created after the new record has been checked, so the expectation at the end is about the read
  // and the write that follow.
  testsupport::LogCapture logs;
  // A separate record that still has its starting values. The frame's values differ from those, so
  // a key that is not read shows up as 0, false or an absent member when the record is written
  // back.
  R read;
  // Stops here when the read fails, since comparing a partly filled record would only add
  // misleading failures after the real one.
  ASSERT_TRUE(ExtensionMethods::TryFromJson(c.frame, read)) << c.record;
  // The key "socketid" lands in the member tableID. Each row's frame uses 7 at its top level
  // because a new record starts at 0, so a key that was not read cannot pass. A new row has to use
  // 7 as well. Records nested inside a frame carry 0 instead, and this line does not look at them.
  EXPECT_EQ(read.tableID, 7);
  // Written back, the record gives the same object: every key read into a member of the right type.
  EXPECT_EQ(nlohmann::json::parse(ExtensionMethods::ToJson(read)), nlohmann::json::parse(c.frame)) << c.record;
  // A read can succeed and still have logged something. Requiring an empty log means a complete,
  // well-typed frame has to pass without any message.
  EXPECT_TRUE(logs.Entries().empty()) << c.record;
}

// The values are chosen to expose a wrong member type. 5000000001 is beyond the 32-bit range, so
// it needs a 64-bit member. Fractions such as 8.5 or 21.25 have exact binary forms, so they
// survive a round trip without rounding. Booleans are true because a new record has false. A
// number or boolean member that is missing from the frame is written back with its starting value
// and breaks the comparison, so a record that gains a member needs its frame, its new-record text
// and usually its key list extended together.
const FrameCase kFrames[] = {
    {"SM_INIT", &Check<SM_INIT>,
     R"({"_id":"SM_INIT","socketid":7,"f1":5000000001})",
     R"({"_id":"SM_INIT","socketid":0,"f1":0})",
     "socketid:tableID,f1:serverTime"},
    {"SM_LOGIN_SUCCESS", &Check<SM_LOGIN_SUCCESS>,
     R"({"_id":"p196","socketid":7})",
     R"({"_id":"p196","socketid":0})",
     "socketid:tableID"},
    {"SM_LOGIN_FAILED", &Check<SM_LOGIN_FAILED>,
     R"({"_id":"p195","socketid":7,"f1":"t1"})",
     R"({"_id":"p195","socketid":0})",
     "socketid:tableID,f1:reason"},
    {"SM_MACHINE_UID", &Check<SM_MACHINE_UID>,
     R"({"_id":"p197","socketid":7,"f1":"t1"})",
     R"({"_id":"p197","socketid":0})",
     "socketid:tableID,f1:machineUid"},
    {"SM_CONNECTION_CLOSED", &Check<SM_CONNECTION_CLOSED>,
     R"({"_id":"SM_CONNECTION_CLOSED","socketid":7,"reason":"t1"})",
     R"({"_id":"SM_CONNECTION_CLOSED","socketid":0})",
     "socketid:tableID,reason:reason"},
    {"SM_TABLE_FULL", &Check<SM_TABLE_FULL>,
     R"({"_id":"p234","socketid":7})",
     R"({"_id":"p234","socketid":0})",
     "socketid:tableID"},
    {"SM_NOT_ENOUGH_FUNDS", &Check<SM_NOT_ENOUGH_FUNDS>,
     R"({"_id":"p224","socketid":7,"f1":11})",
     R"({"_id":"p224","socketid":0,"f1":0})",
     "socketid:tableID,f1:currencyType"},
    {"SM_UPDATE_TABLE", &Check<SM_UPDATE_TABLE>,
     R"({"_id":"p240","socketid":7,"f1":"t1","f2":5000000002,"f3":true,"f4":14,"f5":15,"f6":16,"f7":true,"f8":8.5,"f9":19,"f10":true,"f11":21,"f12":22,"f13":23,"f14":24,"f15":25,"f16":26,"f17":27,"f18":true,"f19":5000000019,"f20":5000000020,"f21":21.25,"f22":22.25,"f23":"t23","f24":true,"f25":35,"f26":true,"f27":true,"f28":true,"f29":true,"f30":40,"f31":true,"f32":{"dropButtonCaptionKnockOut":"t33","dropButtonEnabledKnockOut":true}})",
     R"({"_id":"p240","socketid":0,"f2":0,"f3":false,"f4":0,"f5":0,"f6":0,"f7":false,"f8":0.0,"f9":0,"f10":false,"f11":0,"f12":0,"f13":0,"f14":0,"f15":0,"f16":0,"f17":0,"f18":false,"f19":0,"f20":0,"f21":0.0,"f22":0.0,"f24":false,"f25":0,"f26":false,"f27":false,"f28":false,"f29":false,"f30":0,"f31":false})",
     "socketid:tableID,f1:tableName,f2:tableId,f3:isVipTable,f4:numSeats,f5:numRounds,f6:currentRound,f7:isGameInProgress,f8:pointsRummyValue,f9:gameVariant,f10:isloadtesterTable,f11:currencyType,f12:handType,f13:poolPoints,f14:numDecks,f15:firstDropScore,f16:midDropScore,f17:fullDropScore,f18:isTournament,f19:turnTime,f20:bonusTime,f21:entryFee,f22:prize,f23:tournamentPrize,f24:switchOnWaitEnabled,f25:switchTableInitiationTime,f26:lastGameSwitchEnabled,f27:bestDeclareEnabled,f28:tableMaskingEnabled,f29:bestGroupEnabled,f30:bestGroupVisibilityDelay,f31:showNewPracticeGameWinnerPopup,f32:clientProperties"},
    {"SM_UPDATE_TABLE_TIMERS", &Check<SM_UPDATE_TABLE_TIMERS>,
     R"({"_id":"p241","socketid":7,"f1":11,"f2":12,"f3":13,"f4":14,"f5":15})",
     R"({"_id":"p241","socketid":0,"f1":0,"f2":0,"f3":0,"f4":0,"f5":0})",
     "socketid:tableID,f1:defaultTurnTime,f2:defaultBonusTime,f3:defaultFinishTime,f4:defaultViewResultTime,f5:defaultViewResultTime1"},
    {"SM_ALLOW_SEATING", &Check<SM_ALLOW_SEATING>,
     R"({"_id":"p222","socketid":7,"f1":true})",
     R"({"_id":"p222","socketid":0,"f1":false})",
     "socketid:tableID,f1:flag"},
    {"SM_RESPONSE_STANDUP", &Check<SM_RESPONSE_STANDUP>,
     R"({"_id":"p229","socketid":7,"f1":true})",
     R"({"_id":"p229","socketid":0,"f1":false})",
     "socketid:tableID,f1:flag"},
    {"SM_LEAVE_TABLE_ACKNOWLEDGEMENT", &Check<SM_LEAVE_TABLE_ACKNOWLEDGEMENT>,
     R"({"_id":"p223","socketid":7,"f1":11,"f2":true,"f3":true})",
     R"({"_id":"p223","socketid":0,"f1":0,"f2":false,"f3":false})",
     "socketid:tableID,f1:playerId,f2:closeTable,f3:forceDropSelected"},
    {"SM_SWITCH_TABLE", &Check<SM_SWITCH_TABLE>,
     R"({"_id":"p165","socketid":7,"f1":"t1","f2":12,"f3":5000000003})",
     R"({"_id":"p165","socketid":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:ip,f2:port,f3:tableId"},
    {"SM_WAITING_ON_PLAYERS", &Check<SM_WAITING_ON_PLAYERS>,
     R"({"_id":"p243","socketid":7})",
     R"({"_id":"p243","socketid":0})",
     "socketid:tableID"},
    {"SM_WAITING_ON_NEW_GAME", &Check<SM_WAITING_ON_NEW_GAME>,
     R"({"_id":"p242","socketid":7,"f1":5000000001,"f2":true})",
     R"({"_id":"p242","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:timeDifference,f2:hasRejoined"},
    {"SM_GAME_IN_PROGRESS", &Check<SM_GAME_IN_PROGRESS>,
     R"({"_id":"p120","socketid":7})",
     R"({"_id":"p120","socketid":0})",
     "socketid:tableID"},
    {"SM_UPDATE_PLAYER", &Check<SM_UPDATE_PLAYER>,
     R"({"_id":"p237","socketid":7,"f1":"t1","f2":5000000002,"f3":13,"f4":true,"f5":15,"f6":16,"f7":17,"f8":18})",
     R"({"_id":"p237","socketid":0,"f2":0,"f3":0,"f4":false,"f5":0,"f6":0,"f7":0,"f8":0})",
     "socketid:tableID,f1:name,f2:userId,f3:seat,f4:isPlaying,f5:avatarId,f6:vipCategory,f7:tournamentChips,f8:tournamentRank"},
    {"SM_UPDATE_PLAYER_COMBINED", &Check<SM_UPDATE_PLAYER_COMBINED>,
     R"({"_id":"p238","socketid":7,"f1":[{"_id":"p237","socketid":0,"f1":"t2","f2":5000000003,"f3":14,"f4":true,"f5":16,"f6":17,"f7":18,"f8":19}]})",
     R"({"_id":"p238","socketid":0})",
     "socketid:tableID,f1:playetDetails"},
    {"SM_UPDATE_NEW_PLAYER", &Check<SM_UPDATE_NEW_PLAYER>,
     R"({"_id":"p236","socketid":7,"f1":5000000001})",
     R"({"_id":"p236","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId"},
    {"SM_RECORD_NEW_PLAYER", &Check<SM_RECORD_NEW_PLAYER>,
     R"({"_id":"p228","socketid":7})",
     R"({"_id":"p228","socketid":0})",
     "socketid:tableID"},
    {"SM_REMOVE_PLAYER", &Check<SM_REMOVE_PLAYER>,
     R"({"_id":"p149","socketid":7,"f1":5000000001,"f2":true})",
     R"({"_id":"p149","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:userId,f2:permanently"},
    {"SM_RESEAT_PLAYERS", &Check<SM_RESEAT_PLAYERS>,
     R"({"_id":"p150","socketid":7})",
     R"({"_id":"p150","socketid":0})",
     "socketid:tableID"},
    {"SM_UPDATE_PLAYER_STATUS", &Check<SM_UPDATE_PLAYER_STATUS>,
     R"({"_id":"p239","socketid":7,"f1":5000000001,"f3":true,"f4":true,"f5":true,"f6":true,"f7":true,"f8":true,"f9":true,"f10":19,"dropOnMissedTurns":20})",
     R"({"_id":"p239","socketid":0,"f1":0,"f3":false,"f4":false,"f5":false,"f6":false,"f7":false,"f8":false,"f9":false,"f10":0,"dropOnMissedTurns":0})",
     "socketid:tableID,f1:userId,f3:dropped,f4:isPlayerAway,f5:isDisconencted,f6:dropOnTurnSelected,f7:autoDropSelected,f8:isDroppedOnBadDeclare,f9:lastGameSelected,f10:consecutiveTurnsMissedCount,dropOnMissedTurns:dropOnMissedTurns"},
    {"SM_PLAYER_AWAY", &Check<SM_PLAYER_AWAY>,
     R"({"_id":"p130","socketid":7,"f1":5000000001,"f2":true,"f3":13,"dropOnMissedTurns":14})",
     R"({"_id":"p130","socketid":0,"f1":0,"f2":false,"f3":0,"dropOnMissedTurns":0})",
     "socketid:tableID,f1:userId,f2:isAway,f3:consecutiveTurnsMissedCount,dropOnMissedTurns:dropOnMissedTurns"},
    {"SM_PLAYER_AWAY_STATUS", &Check<SM_PLAYER_AWAY_STATUS>,
     R"({"_id":"p131","socketid":7,"f1":5000000001})",
     R"({"_id":"p131","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId"},
    {"SM_PLAYER_ACTIVE", &Check<SM_PLAYER_ACTIVE>,
     R"({"_id":"p129","socketid":7,"f1":5000000001})",
     R"({"_id":"p129","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId"},
    {"SM_PLAYER_DISCONNECTED", &Check<SM_PLAYER_DISCONNECTED>,
     R"({"_id":"p225","socketid":7,"f1":true,"f2":5000000002})",
     R"({"_id":"p225","socketid":0,"f1":false,"f2":0})",
     "socketid:tableID,f1:flag,f2:userId"},
    {"SM_UPDATE_AVATAR", &Check<SM_UPDATE_AVATAR>,
     R"({"_id":"p235","socketid":7,"f1":11,"f2":12})",
     R"({"_id":"p235","socketid":0,"f1":0,"f2":0})",
     "socketid:tableID,f1:playerId,f2:avatarId"},
    {"SM_UPDATE_PLAYER_BALANCE", &Check<SM_UPDATE_PLAYER_BALANCE>,
     R"({"_id":"p167","socketid":7,"f1":1.5,"f2":12,"f3":13,"f4":4.5,"f5":5.5,"f6":6.5,"f7":17})",
     R"({"_id":"p167","socketid":0,"f1":0.0,"f2":0,"f3":0,"f4":0.0,"f5":0.0,"f6":0.0,"f7":0})",
     "socketid:tableID,f1:moneyCash,f2:moneyCoins,f3:moneyGold,f4:inPlayBalanceRupees,f5:depositBalanceRupees,f6:withdrawalBalanceRupees,f7:inPlayBalanceCoins"},
    {"SM_PLAYER_PROFILE", &Check<SM_PLAYER_PROFILE>,
     R"({"_id":"p226","socketid":7,"f1":5000000001,"f2":12,"f3":13,"f4":"t4","f5":15,"f6":16,"f7":17,"f8":18,"f9":{"_id":"p005","socketid":0,"f1":20,"f2":21,"f3":22}})",
     R"({"_id":"p226","socketid":0,"f1":0,"f2":0,"f3":0,"f5":0,"f6":0,"f7":0,"f8":0})",
     "socketid:tableID,f1:userId,f2:experiencePoints,f3:level,f4:title,f5:newXP,f6:prevXP,f7:totalCashGamesPlayed,f8:totalFreeGamesPlayed,f9:buddyStatus"},
    {"SM_PLAYER_PROFILE_PRIVATE", &Check<SM_PLAYER_PROFILE_PRIVATE>,
     R"({"_id":"p227","socketid":7,"f1":5000000001,"f2":12,"f3":13,"f4":"t4","f5":15,"f6":16,"f7":17,"f8":18,"f9":{"_id":"p005","socketid":0,"f1":20,"f2":21,"f3":22},"a1":true,"a2":14.5,"a3":25,"a4":26})",
     R"({"_id":"p227","socketid":0,"f1":0,"f2":0,"f3":0,"f5":0,"f6":0,"f7":0,"f8":0,"a1":false,"a2":0.0,"a3":0,"a4":0})",
     "socketid:tableID,f1:userId,f2:experiencePoints,f3:level,f4:title,f5:newXP,f6:prevXP,f7:totalCashGamesPlayed,f8:totalFreeGamesPlayed,f9:buddyStatus,a1:isCashPlayer,a2:moneyCash,a3:moneyCoins,a4:moneyGold"},
    {"SM_BUDDY_STATUS", &Check<SM_BUDDY_STATUS>,
     R"({"_id":"p005","socketid":7,"f1":11,"f2":12,"f3":13})",
     R"({"_id":"p005","socketid":0,"f1":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:senderId,f2:receiverId,f3:buddyStatus"},
    {"SM_SHOW_TOSS_IN_PROGRESS", &Check<SM_SHOW_TOSS_IN_PROGRESS>,
     R"({"_id":"p162","socketid":7,"f1":5000000001,"f2":2.25,"f3":13})",
     R"({"_id":"p162","socketid":0,"f1":0,"f2":0.0,"f3":0})",
     "socketid:tableID,f1:gameId,f2:prize,f3:timeLeftMs"},
    {"SM_PLAYER_TOSS_CARD", &Check<SM_PLAYER_TOSS_CARD>,
     R"({"_id":"p142","socketid":7,"f1":5000000001,"f2":12})",
     R"({"_id":"p142","socketid":0,"f1":0,"f2":0})",
     "socketid:tableID,f1:userId,f2:cardId"},
    {"SM_BEGIN_NEW_GAME", &Check<SM_BEGIN_NEW_GAME>,
     R"({"_id":"p104","socketid":7,"f1":5000000001,"f2":[{"f1":13,"f2":14,"f3":15}],"f3":6.25,"f4":true})",
     R"({"_id":"p104","socketid":0,"f1":0,"f3":0.0,"f4":false})",
     "socketid:tableID,f1:gameId,f2:tossCardAndSeatInfo,f3:prize,f4:switchOnDropEnabled"},
    {"SM_GAME_START", &Check<SM_GAME_START>,
     R"({"_id":"p122","socketid":7,"f1":11,"f2":true,"f3":13,"f4":14})",
     R"({"_id":"p122","socketid":0,"f1":0,"f2":false,"f3":0,"f4":0})",
     "socketid:tableID,f1:timeDuration,f2:isTournament,f3:tournamentId,f4:tournamentRoundNumber"},
    {"SM_GAME_TIME_LEFT", &Check<SM_GAME_TIME_LEFT>,
     R"({"_id":"p123","socketid":7,"f1":5000000001})",
     R"({"_id":"p123","socketid":0,"f1":0})",
     "socketid:tableID,f1:timeRemaining"},
    {"SM_SET_DEALER", &Check<SM_SET_DEALER>,
     R"({"_id":"p155","socketid":7,"f1":11})",
     R"({"_id":"p155","socketid":0,"f1":0})",
     "socketid:tableID,f1:dealerId"},
    {"SM_BEGIN_NEW_DEAL", &Check<SM_BEGIN_NEW_DEAL>,
     R"({"_id":"p103","socketid":7,"f1":5000000001,"f2":12,"f3":13,"f4":14,"f5":15,"f6":16,"f7":17,"f8":true,"f9":19})",
     R"({"_id":"p103","socketid":0,"f1":0,"f2":0,"f3":0,"f4":0,"f5":0,"f6":0,"f7":0,"f8":false,"f9":0})",
     "socketid:tableID,f1:handId,f2:countDecks,f3:dealerPlayerId,f4:joker,f5:upperJoker,f6:lowerJoker,f7:faceCard,f8:canDrawFaceUp,f9:currentDeal"},
    {"SM_DEAL_CARDS", &Check<SM_DEAL_CARDS>,
     R"({"_id":"p108","socketid":7})",
     R"({"_id":"p108","socketid":0})",
     "socketid:tableID"},
    {"SM_PLAYER_HAND_CARDS", &Check<SM_PLAYER_HAND_CARDS>,
     R"({"_id":"p137","socketid":7,"f1":[12,13]})",
     R"({"_id":"p137","socketid":0})",
     "socketid:tableID,f1:handCards"},
    {"SM_SET_JOKER", &Check<SM_SET_JOKER>,
     R"({"_id":"p158","socketid":7,"f1":11,"f2":12,"f3":13})",
     R"({"_id":"p158","socketid":0,"f1":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:jokerId,f2:upperJokerId,f3:lowerJokerId"},
    {"SM_SET_FACE_UP", &Check<SM_SET_FACE_UP>,
     R"({"_id":"p156","socketid":7,"f1":11,"f2":true})",
     R"({"_id":"p156","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:cardId,f2:canDraw"},
    {"SM_PLAYER_TURN_BEGIN", &Check<SM_PLAYER_TURN_BEGIN>,
     R"({"_id":"p143","socketid":7,"userId":5000000001,"timeLeft":12,"canDrawFromOpen":true})",
     R"({"_id":"p143","socketid":0,"userId":0,"timeLeft":0,"canDrawFromOpen":false})",
     "socketid:tableID,userId:userId,timeLeft:timeLeft,canDrawFromOpen:canDrawFromOpen"},
    {"SM_PLAYER_TURN_BONUS_TIME", &Check<SM_PLAYER_TURN_BONUS_TIME>,
     R"({"_id":"p144","socketid":7,"f1":5000000001,"f2":5000000002})",
     R"({"_id":"p144","socketid":0,"f1":0,"f2":0})",
     "socketid:tableID,f1:userId,f2:timeRemaining"},
    {"SM_PLAYER_FIRST_TURN_OVER", &Check<SM_PLAYER_FIRST_TURN_OVER>,
     R"({"_id":"p136","socketid":7})",
     R"({"_id":"p136","socketid":0})",
     "socketid:tableID"},
    {"SM_DREW_FROM_CLOSED", &Check<SM_DREW_FROM_CLOSED>,
     R"({"_id":"p112","socketid":7,"f1":5000000001,"f2":12})",
     R"({"_id":"p112","socketid":0,"f1":0,"f2":0})",
     "socketid:tableID,f1:userId,f2:deckCount"},
    {"SM_DREW_FROM_OPEN", &Check<SM_DREW_FROM_OPEN>,
     R"({"_id":"p113","socketid":7,"f1":5000000001})",
     R"({"_id":"p113","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId"},
    {"SM_ADD_CARD", &Check<SM_ADD_CARD>,
     R"({"_id":"p101","socketid":7,"f1":11})",
     R"({"_id":"p101","socketid":0,"f1":0})",
     "socketid:tableID,f1:cardId"},
    {"SM_DISCARD_TO_FACE_UP", &Check<SM_DISCARD_TO_FACE_UP>,
     R"({"_id":"p111","socketid":7,"f1":5000000001,"f2":12,"f3":true})",
     R"({"_id":"p111","socketid":0,"f1":0,"f2":0,"f3":false})",
     "socketid:tableID,f1:userId,f2:cardId,f3:canDraw"},
    {"SM_DISCARDED_CARDS", &Check<SM_DISCARDED_CARDS>,
     R"({"_id":"p110","socketid":7,"f1":5000000001,"f2":[{"f1":13,"f2":true}]})",
     R"({"_id":"p110","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId,f2:discardedCards"},
    {"SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK", &Check<SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK>,
     R"({"_id":"p128","socketid":7})",
     R"({"_id":"p128","socketid":0})",
     "socketid:tableID"},
    {"SM_FACE_UP_MISMATCH", &Check<SM_FACE_UP_MISMATCH>,
     R"({"_id":"p116","socketid":7,"f1":11,"f2":true})",
     R"({"_id":"p116","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:cardId,f2:canDraw"},
    {"SM_HAND_MISMATCH", &Check<SM_HAND_MISMATCH>,
     R"({"_id":"p125","socketid":7,"f1":[{"f1":12,"f2":13,"f4":14}]})",
     R"({"_id":"p125","socketid":0})",
     "socketid:tableID,f1:handCards"},
    {"SM_SERVER_GROUPS_INFO", &Check<SM_SERVER_GROUPS_INFO>,
     R"({"_id":"p154","socketid":7,"f1":"t1"})",
     R"({"_id":"p154","socketid":0})",
     "socketid:tableID,f1:groupsInfo"},
    {"SM_DROP_CHECK_STATUS", &Check<SM_DROP_CHECK_STATUS>,
     R"({"_id":"p114","socketid":7,"f1":5000000001,"f2":true})",
     R"({"_id":"p114","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:userId,f2:dropFlag"},
    {"SM_PLAYER_DROPPED", &Check<SM_PLAYER_DROPPED>,
     R"({"_id":"p133","socketid":7,"f1":5000000001})",
     R"({"_id":"p133","socketid":0,"f1":0})",
     "socketid:tableID,f1:userId"},
    {"SM_PLAYER_ON_AUTO_DROP", &Check<SM_PLAYER_ON_AUTO_DROP>,
     R"({"_id":"p139","socketid":7,"f1":5000000001,"f2":true})",
     R"({"_id":"p139","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:userId,f2:dropFlag"},
    {"SM_PLAYER_ON_LAST_GAME", &Check<SM_PLAYER_ON_LAST_GAME>,
     R"({"_id":"p140","socketid":7,"f1":5000000001,"f2":true})",
     R"({"_id":"p140","socketid":0,"f1":0,"f2":false})",
     "socketid:tableID,f1:userId,f2:flag"},
    {"SM_SET_FINISH_SLOT", &Check<SM_SET_FINISH_SLOT>,
     R"({"_id":"p157","socketid":7,"f1":5000000001,"f2":12,"f3":5000000003})",
     R"({"_id":"p157","socketid":0,"f1":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:userId,f2:cardId,f3:timeLeft"},
    {"SM_FINISH_TIME_REMAINING", &Check<SM_FINISH_TIME_REMAINING>,
     R"({"_id":"p117","socketid":7,"f1":11,"f2":12,"f3":13})",
     R"({"_id":"p117","socketid":0,"f1":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:userTimeLeft,f2:maxTimeLeft,f3:finishTimeLeft"},
    {"SM_FULL_GAME_STATE", &Check<SM_FULL_GAME_STATE>,
     R"({"_id":"p118","socketid":7,"f1":5000000001,"f2":5000000002,"f3":13,"f4":true,"f5":15,"f6":16,"f7":17,"f8":18,"f9":5000000009,"f10":5000000010,"f11":5000000011,"f12":true,"f13":[{"f1":24,"f2":25,"f4":26}],"f14":true,"f15":"t18","f16":29,"f17":true,"f18":true,"f19":32,"f20":[{"_id":"p134","socketid":0,"f1":5000000024,"f2":[{"f1":36,"f2":37,"f4":38}],"f3":39,"f4":30.25,"f5":41,"f6":32.25,"f7":"t33","f8":true,"f9":true,"f10":true,"f11":true}],"f21":[49,50],"f22":[{"_id":"p151","socketid":0,"f1":5000000042,"f2":[{"f1":54,"f2":55,"f4":56}],"f3":57,"f4":58,"f5":59,"f6":50.25,"f7":"t51","f8":true}],"f23":true,"f24":true,"f25":65,"f26":[{"_id":"p134","socketid":0,"f1":5000000057,"f2":[{"f1":69,"f2":70,"f4":71}],"f3":72,"f4":63.25,"f5":74,"f6":65.25,"f7":"t66","f8":true,"f9":true,"f10":true,"f11":true}],"f27":true,"f28":72.25})",
     R"({"_id":"p118","socketid":0,"f1":0,"f2":0,"f3":0,"f4":false,"f5":0,"f6":0,"f7":0,"f8":0,"f9":0,"f10":0,"f11":0,"f12":false,"f14":false,"f16":0,"f17":false,"f18":false,"f19":0,"f23":false,"f24":false,"f25":0,"f27":false,"f28":0.0})",
     "socketid:tableID,f1:gameId,f2:handId,f3:dealerPlayerId,f4:isCardInFinishSlot,f5:faceCard,f6:joker,f7:upperJoker,f8:lowerJoker,f9:currentTurnPlayerId,f10:timeLeft,f11:totalTime,f12:isBonusTimeActive,f13:handCards,f14:hasDeclared,f15:gameState,f16:gameDeclaringPlayerId,f17:isCardDrawn,f18:canDrawFromFaceUp,f19:currentDeal,f20:finalHands,f21:dealWinners,f22:resultSummary,f23:switchOnDropEnabled,f24:isFurstTurn,f25:finishCardId,f26:declaredPlayerHand,f27:isHalfScoreApplicable,f28:prize"},
    {"SM_BEST_HAND", &Check<SM_BEST_HAND>,
     R"({"_id":"p105","socketid":7,"f1":[{"f1":[13,14],"f2":"t5","f3":16}],"f2":17,"f3":18})",
     R"({"_id":"p105","socketid":0,"f2":0,"f3":0})",
     "socketid:tableID,f1:bestHand,f2:handScore,f3:bestHandScore"},
    {"SM_GAME_PLAY_HINTS", &Check<SM_GAME_PLAY_HINTS>,
     R"({"_id":"p261","socketid":7,"f1":["t2","t3"]})",
     R"({"_id":"p261","socketid":0})",
     "socketid:tableID"},
    {"SM_EXPERT_TIPS_AVAILABLE", &Check<SM_EXPERT_TIPS_AVAILABLE>,
     R"({"_id":"p264","socketid":7})",
     R"({"_id":"p264","socketid":0})",
     "socketid:tableID"},
    {"SM_EXPERT_TIP_BETTER_ACTION", &Check<SM_EXPERT_TIP_BETTER_ACTION>,
     R"({"_id":"p263","socketid":7,"f1":"t1","f2":[{"f1":[14,15],"f2":"t6","f3":17}],"f3":18,"f4":19,"f5":20})",
     R"({"_id":"p263","socketid":0,"f3":0,"f4":0,"f5":0})",
     "socketid:tableID"},
    {"SM_PLAYER_FINAL_HAND", &Check<SM_PLAYER_FINAL_HAND>,
     R"({"_id":"p134","socketid":7,"f1":5000000001,"f2":[{"f1":13,"f2":14,"f4":15}],"f3":16,"f4":7.25,"f5":18,"f6":9.25,"f7":"t10","f8":true,"f9":true,"f10":true,"f11":true})",
     R"({"_id":"p134","socketid":0,"f1":0,"f3":0,"f4":0.0,"f5":0,"f6":0.0,"f8":false,"f9":false,"f10":false,"f11":false})",
     "socketid:tableID,f1:userId,f2:cardGroup,f3:score,f4:winnings,f5:currentRoundScore,f6:currentRoundWinnings,f7:userName,f8:isDropped,f9:isDroppedOnBadDeclare,f10:hasDeclared,f11:couldDeclareBetterHand"},
    {"SM_RESULT_SUMMARY", &Check<SM_RESULT_SUMMARY>,
     R"({"_id":"p151","socketid":7,"f1":5000000001,"f2":[{"f1":13,"f2":14,"f4":15}],"f3":16,"f4":17,"f5":18,"f6":9.25,"f7":"t10","f8":true})",
     R"({"_id":"p151","socketid":0,"f1":0,"f3":0,"f4":0,"f5":0,"f6":0.0,"f8":false})",
     "socketid:tableID,f1:userId,f2:cardGroup,f3:valueCardScore,f4:scoreLessValueCard,f5:score,f6:winnings,f7:userName,f8:isDropped"},
};

// Needs no set-up of its own. It exists to give the two tests below the same row through GetParam,
// so each row yields two separately reported tests.
class ServerRecordFrames : public testing::TestWithParam<FrameCase> {};

// Calls through the row's pointer and hands the row to it, which runs Check for that row's record
// type. Nothing follows the call, so an early return from a failed assertion inside Check skips no
// further work here.
TEST_P(ServerRecordFrames, ReadEveryMemberAndWriteWithoutNullMembers) { GetParam().check(GetParam()); }

// Compares the catalogue's key and name pairs with the row's list, including their order. The list
// can be shorter than the frame: SM_GAME_PLAY_HINTS has an f1 in its frame, but its catalogue
// entry is expected to hold socketid alone. Such a row records what the catalogue lists, not what
// the record can read.
TEST_P(ServerRecordFrames, CatalogueListsTheMembersReadableLogsRename) {
  const auto* members = RecordCatalogue::FindMembers(GetParam().record);
  // FindMembers answers with a null pointer for a name it does not hold. The assertion has to come
  // before the loop, which dereferences the pointer.
  ASSERT_NE(members, nullptr) << GetParam().record;
  std::string listed;
  // The separator goes in front of each pair except the first, so none is left at the end. For
  // SM_LOGIN_FAILED the text grows from "socketid:tableID" to "socketid:tableID,f1:reason".
  // Joining everything into one string lets a single comparison show a missing, extra, renamed or
  // reordered member.
  for (const auto& m : *members) listed += (listed.empty() ? "" : ",") + m.key + ":" + m.name;
  // One mismatch prints both complete lists, which makes it easy to see which pair has moved or
  // changed.
  EXPECT_EQ(listed, GetParam().members);
}

// The generator names each test after its record, so one record can be picked with a test filter.
// Googletest wants these names to be unique and made of letters, digits and underscores. The
// record names fit that form, but a second row for the same record would clash with the first.
INSTANTIATE_TEST_SUITE_P(AllServerRecords, ServerRecordFrames, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& p) { return std::string(p.param.record); });

// Works from the catalogue's side, where the tests above start from the rows. A catalogued record
// without a row is still checked here for having an id under its name.
TEST(RecordCatalogue, EveryCataloguedRecordCarriesTheIdOfItsName) {
  const auto names = RecordCatalogue::RecordNames();
  // A lower bound and not an exact count, so the catalogue may hold records that have no row in
  // the table. Adding a row without cataloguing its record can trip this, as well as that row's
  // own null check.
  EXPECT_GE(names.size(), std::size(kFrames) + 3);  // and the three retired ids
  // Only asks that NetworkCommands knows the name. Whether the record type really starts with that
  // id is compared in Check for the rows of the table, and in the next three lines for records
  // that have no row.
  for (const auto& name : names) EXPECT_FALSE(WireId(name).empty()) << name;
  // These three have no row in the table, so their ids are compared with literals on temporary
  // objects. Their frames and member lists are not covered here.
  EXPECT_EQ(NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE()._id, "p245");
  EXPECT_EQ(NOT_USED_SM_JOIN_NEW_TABLE()._id, "p099");
  EXPECT_EQ(NOT_USED_SM_REQUEST_JOIN_NEW_TABLE()._id, "p100");
  // This name is expected to be absent from the catalogue, and the lookup has to say so with a
  // null pointer. An empty list would not satisfy this line.
  EXPECT_EQ(RecordCatalogue::FindMembers("CARD_GROUP_PD"), nullptr);
}

// Guards the table that WireId searches. Two commands sharing an id could not be told apart by
// "_id", and two entries sharing a name would make WireId return whichever comes first.
TEST(NetworkCommands, CatalogueHoldsDistinctIdsOfTheWireForm) {
  // An exact count, so adding or removing a command has to be matched by a change here. It also
  // catches an entry that is lost by accident, which the checks inside the loop could not notice.
  ASSERT_EQ(NetworkCommands::kAll.size(), 265u);
  // The sets hold views and not copies of the text. That works because kAll, which owns or refers
  // to the characters, outlives this function.
  std::set<std::string_view> ids, names;
  for (const auto& e : NetworkCommands::kAll) {
    // insert reports in its second value whether the element was new, so a repeated id fails at
    // its second appearance and is printed by the message.
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    // The length is tested first and && stops at the first false part, so indexes 0 to 3 are read
    // only when they exist. "p111" passes, while "p11" and "p1111" fail on length and "x111" fails
    // on its first letter.
    const bool numbered = e.id.size() == 4 && e.id[0] == 'p' && std::isdigit(e.id[1]) && std::isdigit(e.id[2]) &&
                          std::isdigit(e.id[3]);
    // An id that is not numbered is accepted only when it repeats the command's name, as "SM_INIT"
    // does. A mistyped number such as "p23" therefore fails, because it is neither four characters
    // long nor the name.
    EXPECT_TRUE(numbered || e.id == e.name) << e.id;
    EXPECT_TRUE(e.name.starts_with("SM_") || e.name.starts_with("CM_") || e.name.starts_with("NOT_USED_")) << e.name;
  }
  // These ids have to stay out of the catalogue, so giving one of them to a new command fails here
  // even though its form is valid and it clashes with nothing. The check depends on the loop above
  // having filled the set.
  for (const char* unused : {"p119", "p187", "p190", "p193", "p204", "p205", "p000", "p273"})
    EXPECT_EQ(ids.count(unused), 0u) << unused;
  // Compares the named constants themselves with literal ids, where the loop above only looks at
  // entries of kAll. The three cover both prefixes and both id forms: two numbered ids and one
  // that equals its name.
  EXPECT_EQ(NetworkCommands::SM_DISCARD_TO_FACE_UP, "p111");
  EXPECT_EQ(NetworkCommands::CM_JOIN_TABLE_INSTANCE_V3, "p194");
  EXPECT_EQ(NetworkCommands::SM_INIT, "SM_INIT");
}

}  // namespace
