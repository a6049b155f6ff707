#include <gtest/gtest.h>

#include <string>

#include "game/protocol/NetworkCommands.h"
#include "game/protocol/ObfuscationModel.h"

using PelorinGames::Networking::NetworkCommands;
using PelorinGames::Networking::ObfuscationModel;

namespace {

// Filled in place: a model is not copied.
void Fill(ObfuscationModel& model) {
  for (const auto& e : NetworkCommands::kAll) model.obfuscatedPair.emplace(e.id, e.name);
  model.obfuscatedPair.emplace("p300", "SM_WITHOUT_RECORD");
}

struct ReadableCase {
  std::string text;
  std::string id;
  std::string readable;
};

TEST(ObfuscationModel, MakesMessageTextsReadable) {
  ObfuscationModel model;
  Fill(model);
  const ReadableCase cases[] = {
      {R"({"_id":"p111","f1":7,"f2":12})", "p111", R"({"_id":"SM_DISCARD_TO_FACE_UP","userId":7,"cardId":12})"},
      // Inherited keys too; "f1" is not replaced inside "f10".
      {R"({"_id":"p239","socketid":4,"f1":1,"f10":2,"dropOnMissedTurns":3})", "p239",
       R"({"_id":"SM_UPDATE_PLAYER_STATUS","tableID":4,"userId":1,"consecutiveTurnsMissedCount":2,)"
       R"("dropOnMissedTurns":3})"},
      // Ids in values are named as well; tokens that are not ids stay.
      {R"({"_id":"p223","f1":"p112 then p9999 and p1"})", "p223",
       R"({"_id":"SM_LEAVE_TABLE_ACKNOWLEDGEMENT","playerId":"SM_DREW_FROM_CLOSED then p9999 and p1"})"},
      // A record declared with plain fields keeps their keys.
      {R"({"_id":"p261","socketid":1,"f1":["x"]})", "p261", R"({"_id":"SM_GAME_PLAY_HINTS","tableID":1,"f1":["x"]})"},
      {R"({"_id":"p262","socketid":2,"f1":true})", "p262", R"({"_id":"CM_ENABLE_EXPERT_TIPS","tableID":2,"f1":true})"},
      {R"({"_id":"p263","socketid":2,"f1":1,"f5":3})", "p263",
       R"({"_id":"SM_EXPERT_TIP_BETTER_ACTION","tableID":2,"f1":1,"f5":3})"},
      // Each token is named as a whole: an id at the start of a longer token leaves that token alone.
      {R"({"_id":"p300","f1":"p112 p1120 p11 p1 pp112x p112"})", "p300",
       R"({"_id":"SM_WITHOUT_RECORD","f1":"SM_DREW_FROM_CLOSED p1120 p11 p1 pSM_DREW_FROM_CLOSEDx SM_DREW_FROM_CLOSED"})"},
      // The message id is named wherever it stands, and a word holding it is no key.
      {R"({"_id":"p111","f1":"p111","xp111":0,"f2p111":1})", "p111",
       R"({"_id":"SM_DISCARD_TO_FACE_UP","userId":"SM_DISCARD_TO_FACE_UP","xSM_DISCARD_TO_FACE_UP":0,)"
       R"("f2SM_DISCARD_TO_FACE_UP":1})"},
      // An id without a record type: only ids are named.
      {R"({"_id":"p300","socketid":0,"f1":"p111"})", "p300",
       R"({"_id":"SM_WITHOUT_RECORD","socketid":0,"f1":"SM_DISCARD_TO_FACE_UP"})"},
      {R"({"_id":"SM_INIT","f1":1700000000000})", "SM_INIT", R"({"_id":"SM_INIT","serverTime":1700000000000})"},
  };
  for (const auto& c : cases) EXPECT_EQ(model.ParseObfuscatedToReadable(c.text, c.id), c.readable) << c.text;
}

// Long texts from a peer are read in one pass: many ids, repeated, give the same result as a short one
// repeated (the time this takes is measured in bench/obfuscated_readable.cpp).
TEST(ObfuscationModel, LongTextsOfRepeatedIdsReadLikeTheirParts) {
  ObfuscationModel model;
  Fill(model);
  const std::string part = R"({"f1":"p112","f2":[p111,p143,p9999],"f10":"p111p1"},)";
  const std::string readablePart =
      R"({"userId":"SM_DREW_FROM_CLOSED","cardId":[SM_DISCARD_TO_FACE_UP,SM_PLAYER_TURN_BEGIN,p9999],)"
      R"("f10":"SM_DISCARD_TO_FACE_UPp1"},)";
  std::string text = R"({"_id":"p111","list":[)", readable = R"({"_id":"SM_DISCARD_TO_FACE_UP","list":[)";
  for (int i = 0; i < 4000; ++i) {
    text += part;
    readable += readablePart;
  }
  EXPECT_EQ(model.ParseObfuscatedToReadable(text + "]}", "p111"), readable + "]}");
}

TEST(ObfuscationModel, TextOfAnUnknownIdComesBackByteForByte) {
  ObfuscationModel model;
  Fill(model);
  const std::string text = "{\"_id\":\"p999\",\"f1\":\"p111\",\"x\":\"\xFF\"}";
  EXPECT_EQ(model.ParseObfuscatedToReadable(text, "p999"), text);
  EXPECT_EQ(ObfuscationModel{}.ParseObfuscatedToReadable(R"({"_id":"p111"})", "p111"), R"({"_id":"p111"})");
}

}  // namespace
