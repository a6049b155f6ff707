// Client records: the requests the client sends, written as each request's builder fills them, and the
// records that are declared for their ids only, read from and written back to a sample frame. Records that
// carry a token or personal data keep it out of their log form.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/protocol/ObfuscationModel.h"
#include "game/protocol/records/ClientLogRecords.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/protocol/records/DeclaredRequests.h"
#include "RecordProbe.h"

using namespace PelorinGames::Rummy;
using recordtest::ExtensionMethods;
using recordtest::Ops;
using recordtest::RecordOps;

namespace {

// Each row ties one record type to its expected text. The frame serves three checks: build must
// produce it exactly, FreshFrom works out from it what an unfilled record writes, and its "_id" is
// compared with the record's own id. Changing a frame therefore moves all three expectations
// together.
struct SentCase {
  // Rows for different record types can share one vector because Ops<R>() gives the same RecordOps
  // type for each of them. Its template argument is what ties a row to its record, so a copied row
  // needs that argument changed as well as the texts.
  RecordOps ops;
  // A plain function pointer, so the lambda in a row may not capture anything. Whatever it needs,
  // such as Hand(), has to be reachable at namespace scope.
  std::string (*build)();  // fills the record as its sender does and writes it
  std::string frame;       // the text that goes to the server
  // Lists the record's own members: "_id" and "socketid" are in each frame but not here, and an
  // empty string means the record adds nothing to those two. The word "secret" after a type goes
  // with the token member, which ToLogString masks.
  std::string members;     // "key name type" as the protocol declares them
};

// The caller names R and the compiler deduces Fill from the lambda. The fill has to take the
// record by reference, as the auto& in the rows does; with a by-value parameter it would change a
// copy and the untouched record would be written.
template <class R, class Fill>
std::string Written(Fill fill) {
  // Starts from the record's defaults, so whatever the fill does not touch goes out as in a new
  // record: the table as "socketid":0, numbers as 0, flags as false, and unset texts not at all.
  R r;
  fill(r);
  return ExtensionMethods::ToJson(r);
}

// Each entry is card id, group id and place in the group, with the place starting again at 0 for
// each group: {40, 1, 0} is card 40, first in group 1. Three requests send this same hand, so
// their frames differ by id alone.
std::vector<CARD_GROUP_PD> Hand() {
  // Two groups, written group by group and card by card.
  return {{12, 0, 0}, {13, 0, 1}, {14, 0, 2}, {40, 1, 0}, {52, 1, 1}};
}

// The written form of Hand(), so the two must change together. The keys go from "f2" straight to
// "f4": {52, 1, 1} becomes {"f1":52,"f2":1,"f4":1}.
constexpr const char* kHandJson =
    R"([{"f1":12,"f2":0,"f4":0},{"f1":13,"f2":0,"f4":1},{"f1":14,"f2":0,"f4":2},{"f1":40,"f2":1,"f4":0},)"
    R"({"f1":52,"f2":1,"f4":1}])";

// One row for each request that has a sender. A new row here also needs the 35 in the catalogue
// count test at the end raised, and its record name must not appear in DeclaredCases().
const std::vector<SentCase>& SentCases() {
  // Built on the first call and kept for the rest of the run, so the suite and the catalogue count
  // test read the same rows and the returned reference stays valid.
  static const std::vector<SentCase> cases = {
      {Ops<CM_JOIN_BASE>(),
       [] {
         // This record goes out under its own name instead of a short "p" id, and its members use
         // "pid" and "at" instead of numbered keys. The player id 5000000001 is above 4294967295,
         // the largest unsigned 32-bit value, so a member narrowed to 32 bits could not reproduce
         // the frame.
         return Written<CM_JOIN_BASE>([](auto& r) {
           r.playerId = 5000000001;
           r.authToken = "tok-4a7d";
         });
       },
       R"({"_id":"CM_JOIN_BASE","socketid":0,"pid":5000000001,"at":"tok-4a7d"})",
       "pid playerId long, at authToken string secret"},
      {Ops<CM_JOIN_TABLE_INSTANCE_V3>(),
       [] {
         // The members shared with CM_JOIN_BASE, "pid" and "at", are written before "f1". IMEI,
         // browserName and browserVersion are not filled, so "f7", "f10" and "f11" are in the
         // member list but missing from the frame, which runs from "f6" to "f8" and from "f9" to
         // "f12".
         return Written<CM_JOIN_TABLE_INSTANCE_V3>([](auto& r) {
           r.playerId = 5000000001;
           r.authToken = "tok-4a7d";
           r.tableInstanceId = 5000000002;
           r.machineUID = "123456789";
           r.userDeviceType = "mob";
           // Same as the default, yet it still appears as "f4":false. Unlike a text, a flag has no
           // unset state that would drop it from the frame.
           r.isSpectator = false;
           r.deviceName = "Pixel 7";
           r.apkVersion = "4.2.0";
           r.osName = "Android";
           r.osVersion = "14";
           r.fromSwitch = true;
           r.latitude = "12.9716";
           r.longitude = "77.5946";
           r.lastGameSelected = true;
         });
       },
       R"({"_id":"p194","socketid":0,"pid":5000000001,"at":"tok-4a7d","f1":5000000002,"f2":"123456789",)"
       R"("f3":"mob","f4":false,"f5":"Pixel 7","f6":"4.2.0","f8":"Android","f9":"14","f12":true,)"
       R"("f13":"12.9716","f14":"77.5946","f15":true})",
       "pid playerId long, at authToken string secret, f1 tableInstanceId long, f2 machineUID string, "
       "f3 userDeviceType string, f4 isSpectator bool, f5 deviceName string, f6 apkVersion string, "
       "f7 IMEI string, f8 osName string, f9 osVersion string, f10 browserName string, "
       "f11 browserVersion string, f12 fromSwitch bool, f13 latitude string, "
       "f14 longitude string, f15 lastGameSelected bool"},
      {Ops<CM_DRAW_FROM_CLOSED_DECK>(), [] { return Written<CM_DRAW_FROM_CLOSED_DECK>([](auto&) {}); },
       R"({"_id":"p021","socketid":0})", ""},
      {Ops<CM_DRAW_FROM_OPEN_DECK_NEW>(),
       [] { return Written<CM_DRAW_FROM_OPEN_DECK_NEW>([](auto& r) { r.cardId = 37; }); },
       R"({"_id":"p024","socketid":0,"f1":37})", "f1 cardId int"},
      {Ops<CM_DISCARD_TO_OPEN_DECK>(),
       [] { return Written<CM_DISCARD_TO_OPEN_DECK>([](auto& r) { r.cardId = 2704; }); },
       R"({"_id":"p019","socketid":0,"f1":2704})", "f1 cardId int"},
      {Ops<CM_DISCARD_TO_FINISH_SLOT>(),
       [] { return Written<CM_DISCARD_TO_FINISH_SLOT>([](auto& r) { r.cardId = 105; }); },
       R"({"_id":"p018","socketid":0,"f1":105})", "f1 cardId int"},
      {Ops<CM_ASSIGN_CARDS_TO_GROUP>(),
       [] { return Written<CM_ASSIGN_CARDS_TO_GROUP>([](auto& r) { r.cardGroups = Hand(); }); },
       std::string(R"({"_id":"p009","socketid":0,"f1":)") + kHandJson + "}", "f1 cardGroups CARD_GROUP_PD[]"},
      {Ops<CM_FINISHED_INITIAL_DECLARING>(),
       [] { return Written<CM_FINISHED_INITIAL_DECLARING>([](auto& r) { r.cardGroups = Hand(); }); },
       std::string(R"({"_id":"p028","socketid":0,"f1":)") + kHandJson + "}", "f1 cardGroups CARD_GROUP_PD[]"},
      {Ops<CM_FINISHED_DECLARING>(),
       [] { return Written<CM_FINISHED_DECLARING>([](auto& r) { r.cardGroups = Hand(); }); },
       std::string(R"({"_id":"p027","socketid":0,"f1":)") + kHandJson + "}", "f1 cardGroups CARD_GROUP_PD[]"},
      {Ops<CM_REQUEST_DROP>(), [] { return Written<CM_REQUEST_DROP>([](auto&) {}); },
       R"({"_id":"p077","socketid":0})", ""},
      // The auto-drop choice is a flag on the wire.
      {Ops<CM_DROP_CHECK>(), [] { return Written<CM_DROP_CHECK>([](auto& r) { r.flag = true; }); },
       R"({"_id":"p026","socketid":0,"f1":true})", "f1 flag bool"},
      {Ops<CM_SWITCH_TABLE>(), [] { return Written<CM_SWITCH_TABLE>([](auto& r) { r.switchTableReason = 1; }); },
       R"({"_id":"p220","socketid":0,"f1":1})", "f1 switchTableReason int"},
      {Ops<CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE>(),
       [] {
         // The tableId filled here is an ordinary member under "f4". It is not the tableID that
         // every record writes as "socketid", which nobody sets in this row and which therefore
         // stays 0.
         return Written<CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE>([](auto& r) {
           r.accepted = true;
           r.switchTableReason = 1;
           r.ip = "10.0.0.8";
           r.tableId = 5000000003;
         });
       },
       R"({"_id":"p221","socketid":0,"f1":true,"f2":1,"f3":"10.0.0.8","f4":5000000003})",
       "f1 accepted bool, f2 switchTableReason int, f3 ip string, f4 tableId long"},
      {Ops<CM_PLAYER_BACK>(), [] { return Written<CM_PLAYER_BACK>([](auto&) {}); },
       R"({"_id":"p045","socketid":0})", ""},
      {Ops<CM_LAST_GAME>(), [] { return Written<CM_LAST_GAME>([](auto& r) { r.flag = true; }); },
       R"({"_id":"p039","socketid":0,"f1":true})", "f1 flag bool"},
      {Ops<CM_ENABLE_EXPERT_TIPS>(), [] { return Written<CM_ENABLE_EXPERT_TIPS>([](auto& r) { r.enable = true; }); },
       R"({"_id":"p262","socketid":0,"f1":true})", "f1 enable bool"},
      {Ops<CM_REQUEST_DC_SETTINGS>(), [] { return Written<CM_REQUEST_DC_SETTINGS>([](auto&) {}); },
       R"({"_id":"p254","socketid":0})", ""},
      {Ops<CM_UPDATE_DC_SETTINGS>(),
       [] {
         return Written<CM_UPDATE_DC_SETTINGS>([](auto& r) {
           // Key numbering starts again inside each entry: {1, 3} becomes {"f1":1,"f2":3}, and the
           // list of entries sits under the record's own "f1".
           r.entries = std::vector<DC_SETTINGS_ENTRY_PD>{{1, 3}, {2, 5}};
         });
       },
       R"({"_id":"p255","socketid":0,"f1":[{"f1":1,"f2":3},{"f1":2,"f2":5}]})", "f1 entries DC_SETTINGS_ENTRY_PD[]"},
      {Ops<CM_REQUEST_LAST_HAND_HISTORY>(), [] { return Written<CM_REQUEST_LAST_HAND_HISTORY>([](auto&) {}); },
       R"({"_id":"p078","socketid":0})", ""},
      {Ops<CM_SHOW_BEST_GROUP>(), [] { return Written<CM_SHOW_BEST_GROUP>([](auto&) {}); },
       R"({"_id":"p265","socketid":0})", ""},
      {Ops<CM_SHOW_BEST_HAND>(), [] { return Written<CM_SHOW_BEST_HAND>([](auto&) {}); },
       R"({"_id":"p085","socketid":0})", ""},
      {Ops<CM_GET_DECLARED_PLAYER_HAND_COMBINED>(),
       [] { return Written<CM_GET_DECLARED_PLAYER_HAND_COMBINED>([](auto&) {}); },
       R"({"_id":"p033","socketid":0})", ""},
      {Ops<CM_GET_FULL_GAME_STATE>(), [] { return Written<CM_GET_FULL_GAME_STATE>([](auto&) {}); },
       R"({"_id":"p209","socketid":0})", ""},
      {Ops<CM_GET_SPLIT_STATUS_COMBINED>(), [] { return Written<CM_GET_SPLIT_STATUS_COMBINED>([](auto&) {}); },
       R"({"_id":"p256","socketid":0})", ""},
      // The two pool-split requests name their table.
      {Ops<CM_REQUEST_POOL_SPLIT>(),
       [] {
         return Written<CM_REQUEST_POOL_SPLIT>([](auto& r) {
           // tableID is the member behind "socketid", so this value shows up there and not under a
           // numbered key, and it is absent from the member list. Leaving the line out would send
           // "socketid":0, as the rows that set no table do.
           r.tableID = 5000000009;
           r.userId = 5000000001;
         });
       },
       R"({"_id":"p175","socketid":5000000009,"f1":5000000001})", "f1 userId long"},
      {Ops<CM_PLAYER_RESPONSE_SPLIT_POOL>(),
       [] {
         return Written<CM_PLAYER_RESPONSE_SPLIT_POOL>([](auto& r) {
           r.tableID = 5000000009;
           // The same key "f1" is called playerId here and userId in the request above. The frame
           // cannot show the difference, so the member list is what pins the name.
           r.playerId = 5000000001;
           r.status = 2;
         });
       },
       R"({"_id":"p172","socketid":5000000009,"f1":5000000001,"f2":2})", "f1 playerId long, f2 status int"},
      // A refusal is written too: the flag is always on the wire.
      {Ops<CM_REQUEST_PLAY_AGAIN>(), [] { return Written<CM_REQUEST_PLAY_AGAIN>([](auto& r) { r.accepted = false; }); },
       R"({"_id":"p079","socketid":0,"f1":false})", "f1 accepted bool"},
      {Ops<CM_PLAY_AGAIN_SIMILAR_TABLE>(),
       [] { return Written<CM_PLAY_AGAIN_SIMILAR_TABLE>([](auto& r) { r.accepted = true; }); },
       R"({"_id":"p213","socketid":0,"f1":true})", "f1 accepted bool"},
      {Ops<CM_REQUEST_REJOIN_TABLE>(),
       [] { return Written<CM_REQUEST_REJOIN_TABLE>([](auto& r) { r.accepted = true; }); },
       R"({"_id":"p080","socketid":0,"f1":true})", "f1 accepted bool"},
      {Ops<CM_REQUEST_TOURNAMENT_REJOIN>(), [] { return Written<CM_REQUEST_TOURNAMENT_REJOIN>([](auto&) {}); },
       R"({"_id":"p244","socketid":0})", ""},
      {Ops<CM_TOURNAMENT_RANKING>(), [] { return Written<CM_TOURNAMENT_RANKING>([](auto& r) { r.page = 2; }); },
       R"({"_id":"p270","socketid":0,"f1":2})", "f1 page int"},
      {Ops<CM_LEAVE_TABLE_V2>(),
       [] {
         return Written<CM_LEAVE_TABLE_V2>([](auto& r) {
           r.forceDrop = true;
           // The game id is a long member in this record, while CM_GAMEID_UPDATED_LOG and
           // CM_NEW_GAME_STARTED_LOG declare a gameId that is a string. A shared member name does
           // not mean a shared type.
           r.gameId = 5000000005;
         });
       },
       R"({"_id":"p253","socketid":0,"f1":true,"f2":5000000005})", "f1 forceDrop bool, f2 gameId long"},
      {Ops<CM_PLAYER_PROFILE>(), [] { return Written<CM_PLAYER_PROFILE>([](auto& r) { r.userId = 5000000006; }); },
       R"({"_id":"p212","socketid":0,"f1":5000000006})", "f1 userId long"},
      {Ops<CM_REQUEST_AVATAR_CHANGE>(), [] { return Written<CM_REQUEST_AVATAR_CHANGE>([](auto& r) { r.avatarId = 14; }); },
       R"({"_id":"p214","socketid":0,"f1":14})", "f1 avatarId int"},
      // The event's data is text of its own; it travels escaped.
      {Ops<CM_CUSTOM_GAME_CLIENT_LOG_V2>(),
       [] {
         return Written<CM_CUSTOM_GAME_CLIENT_LOG_V2>([](auto& r) {
           r.eventType = "grouping";
           // A raw literal, so the text holds real quotes and one backslash. Writing turns each
           // quote into \" and the backslash into \\, which makes a\b read a\\b in the frame
           // below. That frame is a raw literal too and shows the exact characters sent. Without
           // the escaping the first inner quote would end the "f2" text early.
           r.description = R"({"groups":3,"note":"a\b"})";
           r.logTime = "2024-03-01 18:05:09.123";
         });
       },
       R"({"_id":"p260","socketid":0,"f1":"grouping","f2":"{\"groups\":3,\"note\":\"a\\b\"}",)"
       R"("f3":"2024-03-01 18:05:09.123"})",
       "f1 eventType string, f2 description string, f3 logTime string"},
  };
  return cases;
}

// Failure messages name the record rather than dumping the row's bytes.
void PrintTo(const SentCase& c, std::ostream* os) { *os << c.ops.name; }

// Adds nothing to GoogleTest's base; it exists to bind the row type and to give the tests below a
// suite name to hang on.
class SentClientRequests : public testing::TestWithParam<SentCase> {};

// Compares whole strings, so key order, spacing and the choice of what to leave out all count, not
// just the values. Two texts that mean the same JSON but order their keys differently would fail.
TEST_P(SentClientRequests, WritesTheFrameTheServerExpects) {
  EXPECT_EQ(GetParam().build(), GetParam().frame);
}

// The expected text is not stored in the row but derived from the full frame by FreshFrom, and
// compared with what the record writes when nothing has been filled in. A text member that began
// as an empty string instead of unset would add a key here and fail.
TEST_P(SentClientRequests, UnsetTextsAndListsAreLeftOut) {
  EXPECT_EQ(GetParam().ops.freshText, recordtest::FreshFrom(GetParam().frame));
}

// Catches what the frame cannot: member names never travel, and 37 looks the same whether the
// member is an int or a long. The comparison covers the whole list, so the order of the members
// and the ", " between them matter as well.
TEST_P(SentClientRequests, DeclaresTheProtocolsKeysNamesAndTypes) {
  EXPECT_EQ(GetParam().ops.members, GetParam().members);
}

// The id is held in three places, the record, the catalogue and the sample frame, and the two
// checks make them agree. The catalogue is looked up by record name, so a record renamed on one
// side shows up here.
TEST_P(SentClientRequests, CarriesTheCataloguedId) {
  const SentCase& c = GetParam();
  EXPECT_EQ(c.ops.id, recordtest::CatalogueId(c.ops.name));
  // value() falls back to "" when the key is missing, so a frame without "_id" fails the
  // comparison. A frame that is not valid JSON makes parse throw, which GoogleTest also reports as
  // a failure.
  EXPECT_EQ(nlohmann::json::parse(c.frame).value("_id", ""), c.ops.id);
}

// The last argument names each test after its record, in place of a row number that would shift
// when rows are inserted. GoogleTest needs these names to be unique and made of letters, digits
// and underscores, which the record names are.
INSTANTIATE_TEST_SUITE_P(AllSentRequests, SentClientRequests, testing::ValuesIn(SentCases()),
                         [](const testing::TestParamInfo<SentCase>& p) { return p.param.ops.name; });

// Has no build function, unlike SentCase: the frame is both the input that gets read and the
// output expected back.
struct DeclaredCase {
  RecordOps ops;
  // Plain ints are ten plus the member's position and texts are "t" plus the position, as in
  // "f1":11,"f2":"t2","f3":13. Two members of one type thus hold different values, and a mix-up
  // between them changes the text.
  std::string frame;    // every member set, in declaration order
  // The position in this list and the number in the key can differ: CM_BUDDY_REQUEST goes from
  // "f1" to "f3", so its second member is "f3" and carries "t2". The sample frame has to skip the
  // same key.
  std::string members;  // "key name type" as the protocol declares them
};

// The rows hold look-alikes that are easy to mix up. CARD_GROUP_PD_LOG has a list of ints per
// group, {"f1":[5,6],"f2":1}, while CARD_GROUP_PD describes a single card, and
// CM_MOVE_CARD_TO_GROUP carries one such object rather than a list. playerId is an int in these
// records but a long in the join requests. A new row needs the 98 in the catalogue count test
// raised.
const std::vector<DeclaredCase>& DeclaredCases() {
  static const std::vector<DeclaredCase> cases = {
    {Ops<CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG>(),
     R"({"_id":"p008","socketid":0})",
     ""},
    {Ops<CM_AUTO_DROPS_PLAYER_ON_TURN_LOG>(),
     R"({"_id":"p011","socketid":0})",
     ""},
    {Ops<CM_DEALER_SELECTED_LOG>(),
     R"({"_id":"p014","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG>(),
     R"({"_id":"p015","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_DECLARATION_TIME_ENDS_LOG>(),
     R"({"_id":"p016","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_DECLARATION_TIME_STARTED_LOG>(),
     R"({"_id":"p017","socketid":0,"f1":11,"f2":12})",
     "f1 playerId int, f2 duration int"},
    {Ops<CM_DISCARD_TO_OPEN_LOG>(),
     R"({"_id":"p020","socketid":0})",
     ""},
    {Ops<CM_DRAW_FROM_CLOSED_LOG>(),
     R"({"_id":"p022","socketid":0})",
     ""},
    {Ops<CM_DRAW_FROM_OPEN_LOG>(),
     R"({"_id":"p025","socketid":0,"f1":11})",
     "f1 actionType int"},
    {Ops<CM_GAMEID_UPDATED_LOG>(),
     R"({"_id":"p029","socketid":0,"f1":"t1"})",
     "f1 gameId string"},
    {Ops<CM_GAME_ENDS_LOG>(),
     R"({"_id":"p030","socketid":0})",
     ""},
    {Ops<CM_GAME_TIMER_FINISH_LOG>(),
     R"({"_id":"p031","socketid":0})",
     ""},
    {Ops<CM_GAME_TIMER_STARTS_LOG>(),
     R"({"_id":"p032","socketid":0})",
     ""},
    {Ops<CM_HAND_CARDS_RECEIVED_LOG>(),
     R"({"_id":"p034","socketid":0,"f1":[3,4]})",
     "f1 cards int[]"},
    {Ops<CM_HAND_ENDS_LOG>(),
     R"({"_id":"p035","socketid":0})",
     ""},
    {Ops<CM_HAND_NUMBER_LOG>(),
     R"({"_id":"p036","socketid":0,"f1":11})",
     "f1 handNumber int"},
    {Ops<CM_HAND_STARTS_LOG>(),
     R"({"_id":"p037","socketid":0})",
     ""},
    {Ops<CM_JOKER_SELECTED_LOG>(),
     R"({"_id":"p038","socketid":0,"f1":11})",
     "f1 joker int"},
    {Ops<CM_NEW_GAME_STARTED_LOG>(),
     R"({"_id":"p041","socketid":0,"f1":"t1"})",
     "f1 gameId string"},
    {Ops<CM_OPEN_DECK_CARD_AT_START_LOG>(),
     R"({"_id":"p042","socketid":0,"f1":11})",
     "f1 openCard int"},
    {Ops<CM_PLAYER_ALLOCATED_CHIPS_LOG>(),
     R"({"_id":"p044","socketid":0,"f1":11,"f2":12})",
     "f1 playerId int, f2 chips int"},
    {Ops<CM_PLAYER_BONUS_TIMER_ENDED_LOG>(),
     R"({"_id":"p046","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_BONUS_TIMER_STARTED_LOG>(),
     R"({"_id":"p047","socketid":0,"f1":11,"f2":12})",
     "f1 playerId int, f2 duration int"},
    {Ops<CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG>(),
     R"({"_id":"p048","socketid":0})",
     ""},
    {Ops<CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG>(),
     R"({"_id":"p049","socketid":0})",
     ""},
    {Ops<CM_PLAYER_DECLARES_CARD_LOG>(),
     R"({"_id":"p050","socketid":0,"f1":[{"f1":[5,6],"f2":1}]})",
     "f1 cardGroups CARD_GROUP_PD_LOG[]"},
    {Ops<CM_PLAYER_DISCONNECTED_AT_GAME_LOG>(),
     R"({"_id":"p051","socketid":0,"f1":"t1"})",
     "f1 reason string"},
    {Ops<CM_PLAYER_DISCONNECTED_AT_TABLE_LOG>(),
     R"({"_id":"p052","socketid":0,"f1":"t1"})",
     "f1 reason string"},
    {Ops<CM_PLAYER_IS_AWAY_LOG>(),
     R"({"_id":"p054","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_JOINED_AS_SPECTATOR_LOG>(),
     R"({"_id":"p055","socketid":0})",
     ""},
    {Ops<CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG>(),
     R"({"_id":"p056","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG>(),
     R"({"_id":"p057","socketid":0})",
     ""},
    {Ops<CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG>(),
     R"({"_id":"p058","socketid":0})",
     ""},
    {Ops<CM_PLAYER_LOST_GAME_LOG>(),
     R"({"_id":"p059","socketid":0,"f1":11,"f2":3.5,"f3":"t3"})",
     "f1 playerId int, f2 losings double, f3 losingType string"},
    {Ops<CM_PLAYER_LOST_HAND_LOG>(),
     R"({"_id":"p060","socketid":0,"f1":11,"f2":12,"f3":13})",
     "f1 playerId int, f2 currentRoundScore int, f3 totalScore int"},
    {Ops<CM_PLAYER_MISSED_TURN_LOG>(),
     R"({"_id":"p063","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_RECONNECTS_AT_GAME_LOG>(),
     R"({"_id":"p064","socketid":0})",
     ""},
    {Ops<CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW>(),
     R"({"_id":"p065","socketid":0,"f1":true})",
     "f1 isHandReset bool"},
    {Ops<CM_PLAYER_RECONNECTS_AT_TABLE_LOG>(),
     R"({"_id":"p066","socketid":0})",
     ""},
    {Ops<CM_PLAYER_SEATS_ON_GAME_LOG>(),
     R"({"_id":"p067","socketid":0,"f1":[{"f1":"t","f2":2,"f3":0}],"f2":12,"f3":"t3"})",
     "f1 seats PLAYER_SEAT_PD[], f2 playerId int, f3 source string"},
    {Ops<CM_PLAYER_SEATS_ON_TABLE_LOG>(),
     R"({"_id":"p068","socketid":0,"f1":[{"f1":"t","f2":2,"f3":0}],"f2":12,"f3":"t3"})",
     "f1 seats PLAYER_SEAT_PD[], f2 playerId int, f3 source string"},
    {Ops<CM_PLAYER_TURN_LOG>(),
     R"({"_id":"p069","socketid":0,"f1":11,"f2":12})",
     "f1 playerId int, f2 duration int"},
    {Ops<CM_PLAYER_TURN_TIMER_ENDED_LOG>(),
     R"({"_id":"p070","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_WINS_GAME_LOG>(),
     R"({"_id":"p071","socketid":0,"f1":11,"f2":3.5,"f3":"t3"})",
     "f1 playerId int, f2 winnings double, f3 winningType string"},
    {Ops<CM_PLAYER_WINS_HAND_LOG>(),
     R"({"_id":"p072","socketid":0,"f1":11,"f2":12,"f3":13})",
     "f1 playerId int, f2 currentRoundScore int, f3 totalScore int"},
    {Ops<CM_PRIZE_AUTO_SPLIT_LOG>(),
     R"({"_id":"p074","socketid":0})",
     ""},
    {Ops<CM_PRIZE_AWARDED_TO_USER_LOG>(),
     R"({"_id":"p075","socketid":0,"f1":11,"f2":"t2","f3":13})",
     "f1 playerId int, f2 prize string, f3 tournamentId int"},
    {Ops<CM_RESULT_SCREEN_SHOWN_LOG>(),
     R"({"_id":"p081","socketid":0})",
     ""},
    {Ops<CM_RESULT_SCREEN_TIMER_ENDS_LOG>(),
     R"({"_id":"p082","socketid":0})",
     ""},
    {Ops<CM_SHOW_INITIAL_HAND_CARDS_LOG>(),
     R"({"_id":"p086","socketid":0,"f1":[3,4]})",
     "f1 cards int[]"},
    {Ops<CM_SORT_CARDS_LOG>(),
     R"({"_id":"p087","socketid":0,"f1":[{"f1":[5,6],"f2":1}],"f2":true})",
     "f1 cardGroups CARD_GROUP_PD_LOG[], f2 isSorted bool"},
    {Ops<CM_START_CARD_DISTRIBUTION_LOG>(),
     R"({"_id":"p088","socketid":0})",
     ""},
    {Ops<CM_TOSSCARD_LOG>(),
     R"({"_id":"p089","socketid":0,"f1":11,"f2":12})",
     "f1 cardId int, f2 playerId int"},
    {Ops<CM_TOSSCARD_WINNER_LOG>(),
     R"({"_id":"p090","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_TOURNAMENT_FINISHED_LOG>(),
     R"({"_id":"p091","socketid":0,"f1":11})",
     "f1 tournamentId int"},
    {Ops<CM_TOURNAMENT_REJOIN_ALLOWED_LOG>(),
     R"({"_id":"p092","socketid":0,"f1":11,"f2":12})",
     "f1 tournamentId int, f2 roundNumber int"},
    {Ops<CM_TOURNAMENT_ROUND_ENDED_LOG>(),
     R"({"_id":"p093","socketid":0,"f1":11,"f2":12,"f3":13})",
     "f1 playerId int, f2 tournamentId int, f3 roundNumber int"},
    {Ops<CM_TOURNAMENT_ROUND_STARTED_LOG>(),
     R"({"_id":"p094","socketid":0,"f1":11,"f2":12})",
     "f1 tournamentId int, f2 roundNumber int"},
    {Ops<CM_TOURNAMENT_STARTED_LOG>(),
     R"({"_id":"p095","socketid":0,"f1":11})",
     "f1 tournamentId int"},
    {Ops<CM_USER_PROMOTED_TO_ROUND_LOG>(),
     R"({"_id":"p096","socketid":0,"f1":11,"f2":12,"f3":13})",
     "f1 playerId int, f2 roundNumber int, f3 tournamentId int"},
    {Ops<CM_USER_REJOINED_TOURNAMENT_LOG>(),
     R"({"_id":"p097","socketid":0,"f1":11,"f2":12,"f3":13})",
     "f1 playerId int, f2 roundNumber int, f3 tournamentId int"},
    {Ops<CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG>(),
     R"({"_id":"p098","socketid":0})",
     ""},
    {Ops<CM_CUSTOM_GAME_CLIENT_LOG>(),
     R"({"_id":"p208","socketid":0,"f1":"t1","f2":"t2"})",
     "f1 eventType string, f2 description string"},
    {Ops<CM_ANNOUNCEMENT_REQUEST>(),
     R"({"_id":"p001","socketid":0,"f1":11,"f2":5000000002})",
     "f1 displayLocation int, f2 tableInstanceID long"},
    {Ops<CM_BUDDY_REQUEST>(),
     R"({"_id":"p003","socketid":0,"f1":11,"f3":"t2"})",
     "f1 receiverId int, f3 requestType string"},
    {Ops<CM_BUDDY_RESPONSE>(),
     R"({"_id":"p004","socketid":0,"f1":11,"f3":"t2"})",
     "f1 requestorId int, f3 response string"},
    {Ops<CM_CHAT>(),
     R"({"_id":"p006","socketid":0,"f1":"t1"})",
     "f1 chatMessage string"},
    {Ops<CM_AUTO_DROP>(),
     R"({"_id":"p010","socketid":0,"f1":true})",
     "f1 flag bool"},
    {Ops<CM_CLIENT_GROUPS_INFO>(),
     R"({"_id":"p012","socketid":0,"f1":"t1"})",
     "f1 clientGroupInfo string"},
    {Ops<CM_CUT_JOKERS>(),
     R"({"_id":"p013","socketid":0,"f1":11,"f2":12})",
     "f1 upper int, f2 lower int"},
    {Ops<CM_DRAW_FROM_OPEN_DECK>(),
     R"({"_id":"p023","socketid":0})",
     ""},
    {Ops<CM_MOVE_CARD_TO_GROUP>(),
     R"({"_id":"p040","socketid":0,"f1":{"f1":12,"f2":0,"f4":1}})",
     "f1 cardDetails CARD_GROUP_PD"},
    {Ops<CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK>(),
     R"({"_id":"p043","socketid":0})",
     ""},
    {Ops<CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION>(),
     R"({"_id":"p053","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_MADE_A_VALID_DECLARATION>(),
     R"({"_id":"p061","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAYER_MADE_A_WRONG_DECLARATION>(),
     R"({"_id":"p062","socketid":0,"f1":11})",
     "f1 playerId int"},
    {Ops<CM_PLAY_AGAIN>(),
     R"({"_id":"p073","socketid":0})",
     ""},
    {Ops<CM_REJOIN_TABLE>(),
     R"({"_id":"p076","socketid":0})",
     ""},
    {Ops<CM_SCOREBOARD>(),
     R"({"_id":"p083","socketid":0})",
     ""},
    {Ops<CM_SEATS_INFO>(),
     R"({"_id":"p084","socketid":0,"f1":[{"f1":11,"f2":3}]})",
     "f1 playerSeatInfo PLAYER_SEAT_INFO_PD[]"},
    {Ops<CM_LOG_TICKET>(),
     R"({"_id":"p171","socketid":0,"f1":5000000001,"f2":5000000002,"f3":13,"f4":"t4"})",
     "f1 userId long, f2 tableInstanceId long, f3 handId int, f4 message string"},
    {Ops<CM_REQUEST_GIFT_INFO>(),
     R"({"_id":"p173","socketid":0,"f1":11})",
     "f1 requestingUserId int"},
    {Ops<CM_REQUEST_PLAYER_NOTE>(),
     R"({"_id":"p174","socketid":0,"f1":5000000001})",
     "f1 userId long"},
    {Ops<CM_REQUEST_RECIEVED_GIFTS>(),
     R"({"_id":"p176","socketid":0})",
     ""},
    {Ops<CM_REQUEST_SEND_GIFT>(),
     R"({"_id":"p177","socketid":0,"f1":11,"f2":"t2","f3":13})",
     "f1 fromUserId int, f2 toUserIds string, f3 giftId int"},
    {Ops<CM_SELECT_RECIEVED_GIFTS>(),
     R"({"_id":"p178","socketid":0,"f1":11})",
     "f1 giftId int"},
    {Ops<CM_REQUEST_ADD_PLAYER_NOTE>(),
     R"({"_id":"p198","socketid":0,"f1":5000000001,"f2":"t2"})",
     "f1 userId long, f2 note string"},
    {Ops<CM_REQUEST_SAVE_APK>(),
     R"({"_id":"p199","socketid":0})",
     ""},
    {Ops<CM_REQUEST_SAVE_MOB>(),
     R"({"_id":"p200","socketid":0})",
     ""},
    {Ops<CM_10CARD_DONT_SHOW_AGAIN>(),
     R"({"_id":"p206","socketid":0})",
     ""},
    {Ops<CM_3DECK_DONT_SHOW_AGAIN>(),
     R"({"_id":"p207","socketid":0})",
     ""},
    {Ops<CM_INITIAL_THEME_DATA>(),
     R"({"_id":"p210","socketid":0,"f1":11,"f2":true})",
     "f1 themeId int, f2 is3dView bool"},
    {Ops<CM_LEAVE_TABLE>(),
     R"({"_id":"p211","socketid":0,"f1":true})",
     "f1 forceDrop bool"},
    {Ops<CM_REQUEST_DROP_AND_LEAVE>(),
     R"({"_id":"p215","socketid":0})",
     ""},
    {Ops<CM_REQUEST_STANDUP>(),
     R"({"_id":"p216","socketid":0,"f1":true})",
     "f1 standUpStatus bool"},
    {Ops<CM_REQUEST_THEME_CHANGE>(),
     R"({"_id":"p217","socketid":0,"f1":11,"f2":true})",
     "f1 themeId int, f2 is3dView bool"},
    {Ops<CM_SELECT_SEAT>(),
     R"({"_id":"p218","socketid":0,"f1":11})",
     "f1 seatId int"},
    {Ops<CM_SELECT_SEAT_EXT>(),
     R"({"_id":"p219","socketid":0,"f1":11,"f2":"t2","f3":"t3","f4":"t4","f5":"t5","f6":"t6","f7":"t7","f8":"t8","f9":"t9"})",
     "f1 seatId int, f2 userDeviceType string, f3 deviceName string, f4 apkVersion string, f5 IMEI string, f6 osName string, f7 osVersion string, f8 browserName string, f9 browserVersion string"},
  };
  return cases;
}

// GoogleTest finds this overload through the argument's type, so it has to stay in the same
// namespace as DeclaredCase.
void PrintTo(const DeclaredCase& c, std::ostream* os) { *os << c.ops.name; }

// A fixture of its own, because a parameterised suite has one row type and these rows have no
// builder to run.
class DeclaredClientRecords : public testing::TestWithParam<DeclaredCase> {};

// Reads the frame into the record and writes it out again. A member read from the wrong key, or
// not read at all, loses its sample value: 11 would come back as 0 and "t1" would be missing. The
// 0 handed to readBack matches the "socketid":0 in each sample frame.
TEST_P(DeclaredClientRecords, WritesEveryMemberUnderItsKeyInOrder) {
  const auto written = GetParam().ops.readBack(GetParam().frame, 0);
  // Has to be an ASSERT: it ends the test when reading failed, and the next line would otherwise
  // dereference an empty optional.
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, GetParam().frame);
}

// Uses the same derived expectation as the sent requests. For a record without members the result
// is just its id and "socketid":0; for the others, texts, lists and nested objects have to be
// absent, not written as null.
TEST_P(DeclaredClientRecords, AloneItCarriesItsIdTableZeroAndNoNullMember) {
  EXPECT_EQ(GetParam().ops.freshText, recordtest::FreshFrom(GetParam().frame));
}

TEST_P(DeclaredClientRecords, DeclaresTheProtocolsKeysNamesAndTypes) {
  EXPECT_EQ(GetParam().ops.members, GetParam().members);
}

// Goes from the rows to the catalogue. The reverse direction, from the catalogue to the rows, is
// covered by EveryClientIdOfTheCatalogueHasOneRecordHere.
TEST_P(DeclaredClientRecords, CarriesTheCataloguedId) {
  const DeclaredCase& c = GetParam();
  EXPECT_EQ(c.ops.id, recordtest::CatalogueId(c.ops.name));
  EXPECT_EQ(nlohmann::json::parse(c.frame).value("_id", ""), c.ops.id);
}

INSTANTIATE_TEST_SUITE_P(AllDeclaredOnly, DeclaredClientRecords, testing::ValuesIn(DeclaredCases()),
                         [](const testing::TestParamInfo<DeclaredCase>& p) { return p.param.ops.name; });

// Ties both tables to the catalogue. A client id added there without a row in either table fails
// by name, and so does a record listed twice.
TEST(ClientRecords, EveryClientIdOfTheCatalogueHasOneRecordHere) {
  std::set<std::string> names;
  // insert() reports false in .second when the name is already in the set. As both loops fill the
  // same set, this catches a repeat within one table as well as a record listed in both.
  for (const auto& c : SentCases()) EXPECT_TRUE(names.insert(c.ops.name).second) << c.ops.name;
  for (const auto& c : DeclaredCases()) EXPECT_TRUE(names.insert(c.ops.name).second) << c.ops.name;
  for (const auto& e : PelorinGames::Networking::NetworkCommands::kAll) {
    // The catalogue holds other ids too, so the prefix picks out the client's requests.
    if (e.name.starts_with("CM_")) {
      // A set can only count 0 or 1, so this checks presence. Repeats were already reported by the
      // inserts above.
      EXPECT_EQ(names.count(std::string(e.name)), 1u) << e.name;
    }
  }
  // The expected size is 35 sent plus 98 declared, 133 in all. The split mirrors the two tables,
  // so a record moved from one to the other should change both numbers even though the sum stays
  // the same.
  EXPECT_EQ(names.size(), 35u + 98u);
}

// Records that carry the player's token: the wire form carries it, the log form (and the readable log
// line made from it) shows "***" in its place.
TEST(ClientRecords, LogFormHidesTheToken) {
  struct Case {
    const char* id;
    std::string wire;
    std::string log;
    // Each of these must also be found in the wire form. Otherwise a record that never held the
    // value would pass the log checks without proving anything.
    std::vector<std::string> hidden;   // values that must not reach a log
    std::vector<std::string> visible;  // values that stay readable
  };
  // A generic lambda, so it takes either record type, and it makes both texts from the same
  // record. Any difference between them then comes from the log form alone.
  auto both = [](const auto& record) {
    return std::make_pair(ExtensionMethods::ToJson(record), ExtensionMethods::ToLogString(record));
  };
  CM_JOIN_TABLE_INSTANCE_V3 join;
  join.playerId = 5000000001;
  join.authToken = "tok-4a7d-secret";
  join.tableInstanceId = 5000000002;
  join.latitude = "12.9716";
  join.longitude = "77.5946";
  join.IMEI = "356938035643809";
  join.apkVersion = "4.2.0";
  CM_JOIN_BASE base;
  base.playerId = 5000000001;
  base.authToken = "tok-4a7d-secret";

  // The texts are made here, so the records must be completely filled before this point; later
  // changes to join or base would not reach the cases.
  const auto [joinWire, joinLog] = both(join);
  const auto [baseWire, baseLog] = both(base);
  const Case cases[] = {
      {"p194", joinWire, joinLog, {"tok-4a7d-secret"}, {"5000000001", "5000000002", "4.2.0", "12.9716"}},
      {"CM_JOIN_BASE", baseWire, baseLog, {"tok-4a7d-secret"}, {"5000000001"}},
  };
  // The readable log line needs the catalogue's names for the ids, so the model is loaded with all
  // pairs before the loop uses it.
  PelorinGames::Networking::ObfuscationModel names;
  for (const auto& e : PelorinGames::Networking::NetworkCommands::kAll)
    names.obfuscatedPair.emplace(std::string(e.id), std::string(e.name));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Made from the log form, not from the wire form, so the masked text is what gets translated.
    // It is searched as well because the translation writes a new text that could end up in a log.
    const std::string readable = names.ParseObfuscatedToReadable(c.log, c.id);
    for (const auto& value : c.hidden) {
      EXPECT_NE(c.wire.find(value), std::string::npos) << c.wire;
      EXPECT_EQ(c.log.find(value), std::string::npos) << c.log;
      EXPECT_EQ(readable.find(value), std::string::npos) << readable;
    }
    for (const auto& value : c.visible) EXPECT_NE(c.log.find(value), std::string::npos) << c.log;
    // The quotes are part of the search, so the stars must be a complete JSON text and not a piece
    // of a longer value.
    EXPECT_NE(c.log.find("\"***\""), std::string::npos) << c.log;
  }
  // The check in the loop accepts the mask anywhere. This one ties it to the token's own key.
  EXPECT_NE(joinLog.find(R"("at":"***")"), std::string::npos) << joinLog;
}

// A builder that leaves the token unset sends no "at" at all; nothing stands in for it on the wire.
TEST(ClientRecords, JoinRequestWithoutTokenLeavesItOut) {
  // With just the player id filled in, the number "f1" and the three flags are still written, as 0
  // and false, while the texts disappear along with their keys.
  CM_JOIN_TABLE_INSTANCE_V3 join;
  join.playerId = 7;
  EXPECT_EQ(ExtensionMethods::ToJson(join),
            R"({"_id":"p194","socketid":0,"pid":7,"f1":0,"f4":false,"f12":false,"f15":false})");
  // With no token there is nothing to mask, so both forms are identical. A "***" in a log
  // therefore means a token was set.
  EXPECT_EQ(ExtensionMethods::ToLogString(join), ExtensionMethods::ToJson(join));
}

}  // namespace
