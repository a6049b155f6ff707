// What the table adds before it rebuilds from a full game state: the whole-record check and the
// hand's groups of a 14-card hand in six groups, beside reading the same six-seat full state from
// its text, which every full state costs anyway.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioMain.h"
#include "game/protocol/FrameReader.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/table/resync/ServerHandGroups.h"
#include "game/table/resync/ServerStateCheck.h"

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::ReadFrame;
using PelorinGames::Networking::ReadRecord;
using PelorinGames::Networking::ReceivedFrame;

namespace {

// 14 cards in six groups (3, 3, 2, 2, 2, 2), listed out of order.
std::string Hand14() {
  std::string out = "[";
  // Entry i is the f2 value of card i. Values 0 and 1 occur three times and 2 to 5 twice, which
  // gives the six groups that the benchmark checks for before timing.
  const int groups[14] = {5, 0, 1, 0, 2, 1, 3, 0, 4, 1, 2, 3, 4, 5};
  for (int i = 0; i < 14; ++i) {
    if (i) out += ',';
    // f1 rises in steps of 7 while f4 falls from 13 to 0, so i = 1 gives {"f1":7,"f2":0,"f4":12}.
    out += R"({"f1":)" + std::to_string(i * 7) + R"(,"f2":)" + std::to_string(groups[i]) + R"(,"f4":)" +
           std::to_string(13 - i) + "}";
  }
  return out + "]";
}

std::string FullGameState() {
  std::string declared = "[";
  // Six entries, with f1 running from 48213300 to 48213305; the f3 and f9 values below are the
  // first two of these.
  for (int p = 0; p < 6; ++p) {
    if (p) declared += ',';
    declared += R"({"_id":"p134","socketid":0,"f1":)" + std::to_string(48213300 + p) + R"(,"f8":false})";
  }
  declared += "]";
  return R"({"_id":"p118","socketid":0,"f1":9012345678,"f2":9012345999,"f3":48213300,"f4":false,"f5":101,)"
         R"("f6":31,"f9":48213301,"f10":24000,"f11":30000,"f12":false,"f13":)" +
         Hand14() + R"(,"f15":"RUNNING","f16":0,"f18":true,"f24":false,"f25":-1,"f26":)" + declared + "}";
}

const SM_FULL_GAME_STATE& Record() {
  // Parsed once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Text that can't be read aborts the run.
  static const SM_FULL_GAME_STATE record = [] {
    ReceivedFrame frame;
    SM_FULL_GAME_STATE read;
    if (!ReadFrame(FullGameState(), frame) || !ReadRecord(frame, 1, read)) std::abort();
    return read;
  }();
  return record;
}

void BM_FullState_CheckAndGroups(benchmark::State& state) {
  const SM_FULL_GAME_STATE& record = Record();
  // Runs before the timed loop. The || dereferences handCards only once FaultOf has reported
  // nothing.
  if (ServerStateCheck::FaultOf(record) || ServerHandGroups::ByAscendingId(*record.handCards).size() != 6) std::abort();
  for (auto _ : state) {
    auto fault = ServerStateCheck::FaultOf(record);
    auto groups = ServerHandGroups::ByAscendingId(*record.handCards);
    benchmark::DoNotOptimize(fault);
    benchmark::DoNotOptimize(groups);
  }
}

void BM_FullState_ReadRecord(benchmark::State& state) {
  // Built outside the loop, so that composing the text isn't timed.
  const std::string text = FullGameState();
  for (auto _ : state) {
    // Both objects are new in each pass, so their construction and destruction count towards the
    // measured time.
    ReceivedFrame frame;
    SM_FULL_GAME_STATE record;
    const bool ok = ReadFrame(text, frame) && ReadRecord(frame, 1, record);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(record);
  }
}

}  // namespace

BENCHMARK(BM_FullState_CheckAndGroups);
BENCHMARK(BM_FullState_ReadRecord);

int main(int argc, char** argv) {
  // These strings repeat the names of the functions registered above; the compiler doesn't compare
  // them, so a rename has to change both.
  return benchratio::RunWithRatios(argc, argv,
                                   {{"full state: check and groups / read of the record", "BM_FullState_CheckAndGroups",
                                     "BM_FullState_ReadRecord", "at most 0.2"}});
}
