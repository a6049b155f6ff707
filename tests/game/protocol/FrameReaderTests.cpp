/*
 * Follows received text on its way to a typed record. ReadFrame parses the text and takes out the
 * message id; ReadRecord then fills a record from that frame and stamps it with the table the
 * caller names, so it has to run second. Both report failure by returning false, and the tests
 * capture the log to check which refusals leave a line. ReadOk runs the two steps for frames that
 * should succeed, and the last test covers the opposite direction, writing records made locally.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/protocol/FrameReader.h"
#include "game/session/MessageProcessor.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "support/LogCapture.h"

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::MessageProcessor;
using PelorinGames::Networking::ReadFrame;
using PelorinGames::Networking::ReadRecord;
using PelorinGames::Networking::ReceivedFrame;
using VantrelGames::ExtensionMethods;

namespace {

struct IdCase {
  std::string text;
  std::string id;
};

// An id that is not a text is taken over as its JSON text, so 5 gives "5". Null gives an empty id
// but the frame is still accepted, unlike an object with no "_id" at all.
TEST(ReadFrame, TakesTheMessageIdAsText) {
  const IdCase cases[] = {
      {R"({"_id":"p111"})", "p111"},
      {R"({"socketid":3,"_id":"SM_INIT","f1":1})", "SM_INIT"},
      {R"({"_id":5})", "5"},
      {R"({"_id":true})", "true"},
      {R"({"_id":null})", ""},
      {R"({"_id":{"a":1}})", R"({"a":1})"},
  };
  for (const auto& c : cases) {
    // Created anew for each text, so lines logged for an earlier case cannot be counted against
    // this one.
    testsupport::LogCapture logs;
    ReceivedFrame frame;
    ASSERT_TRUE(ReadFrame(c.text, frame)) << c.text;
    EXPECT_EQ(frame.id, c.id);
    EXPECT_TRUE(logs.Entries().empty());
  }
}

TEST(ReadFrame, ObjectWithoutIdIsDroppedWithoutALogLine) {
  testsupport::LogCapture logs;
  ReceivedFrame frame;
  EXPECT_FALSE(ReadFrame(R"({"f1":1,"socketid":2})", frame));
  EXPECT_TRUE(logs.Entries().empty());
}

// Covers text that is not JSON, JSON that is not an object, cut-off objects, a byte that is never
// valid in UTF-8, and extreme nesting: 5000 nested lists and 1048576 opening braces. The deep ones
// must come back as an ordinary refusal instead of exhausting the stack.
TEST(ReadFrame, UnreadableTextsAreLoggedOnceAndDropped) {
  const std::string texts[] = {
      "",
      std::string(MessageProcessor::Ping),
      std::string(MessageProcessor::Pong),
      R"(["p111"])",
      "42",
      R"({"_id":"p111")",
      R"({"_id":"p111",)",
      "{\"_id\":\"p1\xC0\"}",
      R"({"_id":"p111","f1":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
      std::string(1 << 20, '{'),
  };
  for (const auto& text : texts) {
    testsupport::LogCapture logs;
    ReceivedFrame frame;
    EXPECT_FALSE(ReadFrame(text, frame)) << text.substr(0, 30);
    EXPECT_EQ(logs.Count("JSON Deserialize Exception : Message : "), 1u) << text.substr(0, 30);
    EXPECT_TRUE(logs.Contains("OriginalObject : PelorinGames::Rummy::QelPacket"));
  }
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure it
// still returns the record, so the caller's own checks may fail as well; the first message shows
// the cause.
template <class R>
R ReadOk(const std::string& text, int64_t tableId = 11) {
  ReceivedFrame frame;
  R record;
  EXPECT_TRUE(ReadFrame(text, frame)) << text;
  EXPECT_TRUE(ReadRecord(frame, tableId, record)) << text;
  return record;
}

// The table comes from the caller: "socketid":99 in the frame is overruled by 11, and a frame
// without the key gets 11 too.
TEST(ReadRecord, StampsTheReceivingTableWhateverTheFrameSays) {
  EXPECT_EQ(ReadOk<SM_DISCARD_TO_FACE_UP>(R"({"_id":"p111"})").tableID, 11);
  const auto r = ReadOk<SM_DISCARD_TO_FACE_UP>(R"({"_id":"p111","socketid":99,"f1":7,"f2":12,"f3":true})");
  EXPECT_EQ(r.tableID, 11);
  EXPECT_EQ(r.userId, 7);
  EXPECT_EQ(r.cardId, 12);
  EXPECT_TRUE(r.canDraw);
}

// The frame holds a valid timeLeft of 1 next to the bad userId, and the target starts with 5.
// Seeing 5 afterwards, and table 0 instead of 3, shows that nothing is half written.
TEST(ReadRecord, WrongMemberTypeIsLoggedAndLeavesTheTargetAlone) {
  testsupport::LogCapture logs;
  ReceivedFrame frame;
  ASSERT_TRUE(ReadFrame(R"({"_id":"p143","userId":"abc","timeLeft":1})", frame));
  SM_PLAYER_TURN_BEGIN record;
  record.timeLeft = 5;
  EXPECT_FALSE(ReadRecord(frame, 3, record));
  EXPECT_EQ(record.timeLeft, 5);
  EXPECT_EQ(record.tableID, 0);
  EXPECT_TRUE(logs.Contains("\n Path : userId\n Member : userId\n OriginalObject : PelorinGames::Rummy::SM_PLAYER_TURN_BEGIN"));
}

TEST(ReadRecord, TurnBeginUsesNamedKeys) {
  const auto r = ReadOk<SM_PLAYER_TURN_BEGIN>(R"({"_id":"p143","userId":8,"timeLeft":25000,"canDrawFromOpen":true,"f1":3})");
  EXPECT_EQ(r.userId, 8);
  EXPECT_EQ(r.timeLeft, 25000);
  EXPECT_TRUE(r.canDrawFromOpen);
}

// The frame sets "f2" to true, yet isPlayerAway stays false, because that key is not read for this
// record.
TEST(ReadRecord, PlayerStatusSkipsF2AndReadsDropOnMissedTurnsByName) {
  const auto r = ReadOk<SM_UPDATE_PLAYER_STATUS>(
      R"({"_id":"p239","f1":4,"f2":true,"f3":true,"f5":true,"f10":2,"dropOnMissedTurns":3})");
  EXPECT_EQ(r.userId, 4);
  EXPECT_TRUE(r.dropped);
  EXPECT_FALSE(r.isPlayerAway);
  EXPECT_TRUE(r.isDisconencted);
  EXPECT_EQ(r.consecutiveTurnsMissedCount, 2);
  EXPECT_EQ(r.dropOnMissedTurns, 3);
  const auto away = ReadOk<SM_PLAYER_AWAY>(R"({"_id":"p130","f1":4,"f2":true,"f3":3,"dropOnMissedTurns":3})");
  EXPECT_EQ(away.consecutiveTurnsMissedCount, away.dropOnMissedTurns);
}

TEST(ReadRecord, PrivateProfileReadsItsBaseMembersAndItsOwn) {
  const auto r = ReadOk<SM_PLAYER_PROFILE_PRIVATE>(
      R"({"_id":"p227","f1":5000000000,"f3":7,"f4":"ace","f9":{"f1":1,"f2":2,"f3":3},"a1":true,"a2":10.5,"a3":4})");
  EXPECT_EQ(r._id, "p227");
  EXPECT_EQ(r.userId, 5000000000);
  EXPECT_EQ(r.level, 7);
  EXPECT_EQ(r.title, "ace");
  ASSERT_TRUE(r.buddyStatus.has_value());
  EXPECT_EQ(r.buddyStatus->receiverId, 2);
  EXPECT_TRUE(r.isCashPlayer);
  EXPECT_FLOAT_EQ(r.moneyCash, 10.5f);
  EXPECT_EQ(r.moneyCoins, 4);
  // The derived record's id must not replace the default id of its base.
  EXPECT_EQ(SM_PLAYER_PROFILE()._id, "p226");
}

// The second card carries an extra "f3", which is ignored without moving the group or place.
TEST(ReadRecord, HandCardsKeepGroupAndPlaceUnderF1F2F4) {
  const auto r = ReadOk<SM_HAND_MISMATCH>(
      R"({"_id":"p125","f1":[{"f1":10,"f2":1,"f4":0},{"f1":52,"f2":0,"f4":1,"f3":9},{"f1":2704,"f2":0,"f4":0}]})");
  ASSERT_TRUE(r.handCards.has_value());
  ASSERT_EQ(r.handCards->size(), 3u);
  EXPECT_EQ((*r.handCards)[1].cardId, 52);
  EXPECT_EQ((*r.handCards)[1].groupId, 0);
  EXPECT_EQ((*r.handCards)[1].orderId, 1);
  EXPECT_EQ((*r.handCards)[2].cardId, 2704);
  const std::string written = ExtensionMethods::ToJson(CARD_GROUP_PD{3, 1, 2});
  EXPECT_EQ(written, R"({"f1":3,"f2":1,"f4":2})");
}

// Absent members stay empty, so "not sent" can be told apart from an empty value. The -1 must
// arrive as it is and not be taken for missing.
TEST(ReadRecord, UpdateTableWithoutClientPropertiesLeavesThemNull) {
  const auto r = ReadOk<SM_UPDATE_TABLE>(R"({"_id":"p240","f4":6,"f19":30000,"f21":-1})");
  EXPECT_EQ(r.numSeats, 6);
  EXPECT_EQ(r.turnTime, 30000);
  EXPECT_EQ(r.entryFee, -1);
  EXPECT_FALSE(r.clientProperties.has_value());
  EXPECT_FALSE(r.tableName.has_value());
  const auto withProps = ReadOk<SM_UPDATE_TABLE>(
      R"({"_id":"p240","f32":{"dropButtonCaptionKnockOut":"Fold","dropButtonEnabledKnockOut":true}})");
  ASSERT_TRUE(withProps.clientProperties.has_value());
  EXPECT_EQ(withProps.clientProperties->dropButtonCaptionKnockOut, "Fold");
  EXPECT_TRUE(withProps.clientProperties->dropButtonEnabledKnockOut);
}

TEST(ReadRecord, FullGameStateKeepsItsStateTextAndNestedHands) {
  const auto r = ReadOk<SM_FULL_GAME_STATE>(
      R"({"_id":"p118","f10":12000,"f15":"DECLARATION_PHASE","f20":[{"_id":"p134","socketid":0,"f1":3,)"
      R"("f2":[{"f1":1,"f2":0,"f4":0}],"f7":"Ravi"}],"f21":[3,4],"f24":true,"f28":12.5})");
  EXPECT_EQ(r.gameState, "DECLARATION_PHASE");
  EXPECT_EQ(r.timeLeft, 12000);
  ASSERT_TRUE(r.finalHands.has_value());
  EXPECT_EQ((*r.finalHands)[0].userName, "Ravi");
  EXPECT_EQ((*r.finalHands)[0].cardGroup->size(), 1u);
  EXPECT_EQ(r.dealWinners, (std::vector<int32_t>{3, 4}));
  EXPECT_TRUE(r.isFurstTurn);
  EXPECT_DOUBLE_EQ(r.prize, 12.5);
  EXPECT_FALSE(r.declaredPlayerHand.has_value());
}

// An empty list counts as sent: hintList has a value, with nothing in it.
TEST(ReadRecord, FaceUpMismatchWithoutCardAndEmptyHints) {
  const auto face = ReadOk<SM_FACE_UP_MISMATCH>(R"({"_id":"p116","f1":-1,"f2":true})");
  EXPECT_EQ(face.cardId, -1);
  EXPECT_TRUE(face.canDraw);
  const auto hints = ReadOk<SM_GAME_PLAY_HINTS>(R"({"_id":"p261","f1":[]})");
  ASSERT_TRUE(hints.hintList.has_value());
  EXPECT_TRUE(hints.hintList->empty());
  const auto tip = ReadOk<SM_EXPERT_TIP_BETTER_ACTION>(
      R"({"_id":"p263","f1":"wrongDiscard","f2":[{"f1":[1,2,3],"f2":"PURE_SEQ","f3":0}],"f3":5,"f4":6,"f5":0})");
  EXPECT_EQ(tip.actionType, "wrongDiscard");
  EXPECT_EQ((*tip.bestHand)[0].groupType, "PURE_SEQ");
  EXPECT_EQ(tip.displayTime, 0);
}

TEST(ReadRecord, RankingEntryWithoutPositionReadsAsZero) {
  const auto e = ExtensionMethods::FromJson<RANKING_ENTRY_PD>(R"({"f1":2,"f2":"Mia","f3":300,"f4":9,"f5":4})");
  EXPECT_EQ(e.pos, 0);
  EXPECT_EQ(e.rank, 2);
  EXPECT_EQ(e.name, "Mia");
  EXPECT_EQ(e.avatarId, 4);
}

// Each number lies just outside a range: 4294967296 is 2^32 and would wrap to 0 in 32 bits,
// 18446744073709551616 is 2^64, and -2147483649 is one below the int32 minimum. They must be
// refused, not cut down to fit.
TEST(ReadRecord, HugeNumbersForNarrowMembersAreRefused) {
  struct Case {
    std::string text;
    std::string path;
  };
  const Case cases[] = {
      {R"({"_id":"p111","f2":4294967296})", "f2"},  // int32 card id
      {R"({"_id":"p111","f1":18446744073709551616})", "f1"},
      {R"({"_id":"p162","f3":-2147483649})", "f3"},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture logs;
    ReceivedFrame frame;
    ASSERT_TRUE(ReadFrame(c.text, frame));
    bool ok = true;
    // The record type is fixed at compile time, so the id has to choose the branch.
    if (frame.id == "p111") {
      SM_DISCARD_TO_FACE_UP r;
      ok = ReadRecord(frame, 1, r);
    } else {
      SM_SHOW_TOSS_IN_PROGRESS r;
      ok = ReadRecord(frame, 1, r);
    }
    EXPECT_FALSE(ok) << c.text;
    // The closing line break makes the path match in full, so "f2" would not be satisfied by
    // "f20".
    EXPECT_TRUE(logs.Contains("\n Path : " + c.path + "\n")) << c.text;
  }
}

// An unset reason is left out, key included, while a number is written even when nobody set it, as
// "f1":0 in the last record shows.
TEST(WriteRecord, LocallyMadeRecordsWriteOnlyWhatIsSet) {
  SM_CONNECTION_CLOSED closed;
  closed.tableID = 5;
  EXPECT_EQ(ExtensionMethods::ToJson(closed), R"({"_id":"SM_CONNECTION_CLOSED","socketid":5})");
  closed.reason = "TIMED_OUT_IDLE";
  EXPECT_EQ(ExtensionMethods::ToJson(closed), R"({"_id":"SM_CONNECTION_CLOSED","socketid":5,"reason":"TIMED_OUT_IDLE"})");
  SM_LOGIN_FAILED failed;
  failed.reason = "COULDNT_JOIN_TABLE";
  EXPECT_EQ(ExtensionMethods::ToJson(failed), R"({"_id":"p195","socketid":0,"f1":"COULDNT_JOIN_TABLE"})");
  SM_LEAVE_TABLE_ACKNOWLEDGEMENT left;
  left.closeTable = true;
  left.forceDropSelected = true;
  EXPECT_EQ(ExtensionMethods::ToJson(left), R"({"_id":"p223","socketid":0,"f1":0,"f2":true,"f3":true})");
}

}  // namespace
