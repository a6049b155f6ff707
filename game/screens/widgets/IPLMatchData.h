#pragma once
// The live score service's records: a list of matches, each with its two teams. ReadMatchList reads
// an answer defensively: the text must be a JSON list; at most kMaxMatches entries are read (the
// rest is logged and dropped); an entry whose members do not have their types is logged and left
// out. A text that is not a list gives none, with the reason in `error`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PelorinGames::Rummy {

enum class MatchStatus : int32_t {
  NONE = 0,
  START_DELAED = 1,
  UPCOMING = 2,
  RUNNING_DELAYED = 3,
  RUNNING = 4,
  INNINGS_BREAK = 5,
  CANCELLED = 6,
  COMPLETED = 7
};

struct IPLScoreData {
  std::string name;
  bool batting = false;
  int32_t runs = 0;
  std::string overs;
  int32_t wickets = 0;
  int32_t fours = 0;
  int32_t sixes = 0;
};

struct IPLMatchData {
  int64_t startTime = 0;  // Unix seconds, UTC
  int64_t endTime = 0;
  int32_t status = 0;  // MatchStatus
  std::string reason;
  IPLScoreData teamA;
  IPLScoreData teamB;
  // Set by the client: the look-ahead window applied, and the seconds from now to the start.
  int64_t timeOffset = 0;
  int64_t timeDiff = 0;

  MatchStatus Status() const { return MatchStatus(status); }
};

constexpr size_t kMaxMatches = 100;

std::optional<std::vector<IPLMatchData>> ReadMatchList(std::string_view text, std::string& error);

}  // namespace PelorinGames::Rummy
