// Reading game-server frames into records, beside the plain parse of the same text by nlohmann::json
// (the part of the cost that the record mapping adds is the difference).
#include <benchmark/benchmark.h>

#include <string>

#include "framework/data/ExtensionMethods.h"
#include "game/protocol/FrameReader.h"
#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "RatioMain.h"

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::ReadFrame;
using PelorinGames::Networking::ReadRecord;
using PelorinGames::Networking::ReceivedFrame;

namespace {

// The message is exactly 85 bytes long, the size that the ratio label in main quotes, so a change
// to its fields or digits calls for a new label.
const std::string kTurnBegin = R"({"_id":"p143","socketid":0,"userId":48213377,"timeLeft":25000,"canDrawFromOpen":true})";

// Writes 13 cards as a JSON array. The card value rises by 7 from `first`, while `i / 3` and `i %
// 3` give a group and a place in it: in Hand(3), card 4 is f1 31, f2 1, f4 1, and card 12 stands
// alone in group 4.
std::string Hand(int first) {
  std::string out = "[";
  for (int i = 0; i < 13; ++i) {
    if (i) out += ',';
    out += R"({"f1":)" + std::to_string(first + i * 7) + R"(,"f2":)" + std::to_string(i / 3) + R"(,"f4":)" +
           std::to_string(i % 3) + "}";
  }
  return out + "]";
}

// A six-seat table in the declaration phase: the player's hand, five final hands and their summaries.
std::string FullGameState() {
  std::string finals = "[", summaries = "[";
  for (int p = 0; p < 5; ++p) {
    if (p) {
      finals += ',';
      summaries += ',';
    }
    // The ids run from 48213300 to 48213304, and the final hand and the summary of one pass share
    // theirs, although their cards differ because the summary takes Hand(p + 1).
    const std::string id = std::to_string(48213300 + p);
    finals += R"({"_id":"p134","socketid":0,"f1":)" + id + R"(,"f2":)" + Hand(p) + R"(,"f3":)" +
              std::to_string(20 + p) + R"(,"f4":12.5,"f5":20,"f6":3.75,"f7":"Player )" + id +
              R"(","f8":false,"f9":false,"f10":true,"f11":false})";
    summaries += R"({"_id":"p151","socketid":0,"f1":)" + id + R"(,"f2":)" + Hand(p + 1) +
                 R"(,"f3":4,"f4":16,"f5":20,"f6":12.5,"f7":"Player )" + id + R"(","f8":false})";
  }
  finals += "]";
  summaries += "]";
  // The final hands go in twice, as f20 and as f26, so the text holds 16 hands (1 own, 10 final, 5
  // in summaries) or 208 card objects, which make up most of its length. The ids in f1 and f2 are
  // above 4294967295 and do not fit in 32 bits.
  return R"({"_id":"p118","socketid":0,"f1":9012345678,"f2":9012345999,"f3":48213300,"f4":true,"f5":17,)"
         R"("f6":31,"f7":32,"f8":30,"f9":48213301,"f10":24000,"f11":30000,"f12":false,"f13":)" +
         Hand(3) + R"(,"f14":false,"f15":"DECLARATION_PHASE","f16":48213301,"f17":true,"f18":true,"f19":2,)"
                   R"("f20":)" +
         finals + R"(,"f21":[48213300,48213302],"f22":)" + summaries +
         R"(,"f23":true,"f24":false,"f25":44,"f26":)" + finals + R"(,"f27":false,"f28":1250.0})";
}

// The frame and the record are made anew in each pass, so their construction and destruction are
// timed too, and no pass finds room left over from the one before.
template <class R>
void ReadRecordFromText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    ReceivedFrame frame;
    R record;
    // The order matters: ReadFrame fills the frame that ReadRecord takes its values from, and `&&`
    // skips the second step when the first fails.
    const bool ok = ReadFrame(text, frame) && ReadRecord(frame, 1, record);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// Building and destroying the whole JSON tree is timed, as the tree lives for one pass. Malformed
// text would throw from parse.
void ParseOnly(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    nlohmann::json root = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_TurnBegin_ReadRecord(benchmark::State& state) { ReadRecordFromText<SM_PLAYER_TURN_BEGIN>(state, kTurnBegin); }
void BM_TurnBegin_NlohmannParse(benchmark::State& state) { ParseOnly(state, kTurnBegin); }

void BM_FullGameState_ReadRecord(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; the text is built once.
  static const std::string text = FullGameState();
  ReadRecordFromText<SM_FULL_GAME_STATE>(state, text);
}
void BM_FullGameState_NlohmannParse(benchmark::State& state) {
  static const std::string text = FullGameState();
  ParseOnly(state, text);
}

void BM_FullGameState_Write(benchmark::State& state) {
  // The record is read once, before the loop, so only the writing is timed.
  const auto record = VantrelGames::ExtensionMethods::FromJson<SM_FULL_GAME_STATE>(FullGameState());
  for (auto _ : state) {
    std::string text = VantrelGames::ExtensionMethods::ToJson(record);
    benchmark::DoNotOptimize(text);
  }
}

}  // namespace

BENCHMARK(BM_TurnBegin_ReadRecord);
BENCHMARK(BM_TurnBegin_NlohmannParse);
BENCHMARK(BM_FullGameState_ReadRecord);
BENCHMARK(BM_FullGameState_NlohmannParse);
BENCHMARK(BM_FullGameState_Write);

// The bare parse's time over the record read's: the share of reading that is the parse.
int main(int argc, char** argv) {
  // The names must match the registered functions exactly. The parse comes first as the numerator:
  // 800 ns against 1000 ns for the record gives 0.8, the lowest ratio that meets the goal.
  return benchratio::RunWithRatios(
      argc, argv,
      {{"turn message (85 bytes): bare parse / read into its record", "BM_TurnBegin_NlohmannParse",
        "BM_TurnBegin_ReadRecord", "at least 0.8"},
       {"full game state (7.4 KB): bare parse / read into its record", "BM_FullGameState_NlohmannParse",
        "BM_FullGameState_ReadRecord", "at least 0.8"}});
}
