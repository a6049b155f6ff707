/*
 * Reads the score service's JSON answer into match records, tolerating gaps but not wrong types.
 * ReadMatchList parses the text and passes each entry to ReadMatch, which uses ReadTeam and the
 * small readers for the members. A false from any reader travels up and drops that one match,
 * while the rest of the list is still read.
 */
#include "game/screens/widgets/IPLMatchData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

namespace {

using nlohmann::json;

// Each reader leaves the value as it was when the member is absent or null, and reports false when
// it holds another type.
bool Read(const json& node, const char* key, std::string& out) {
  const auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}
bool Read(const json& node, const char* key, bool& out) {
  const auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}
template <class I>
bool ReadInteger(const json& node, const char* key, I& out) {
  const auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  // A number written with a fraction, even 3.0, is not an integer here and is refused.
  if (!it->is_number_integer()) return false;
  const int64_t value = it->get<int64_t>();
  // Checked before narrowing: in a 32-bit signed field 3000000000 would otherwise turn into
  // -1294967296.
  if (value < int64_t(std::numeric_limits<I>::min()) || value > int64_t(std::numeric_limits<I>::max())) return false;
  out = I(value);
  return true;
}

// An absent team is accepted and keeps its defaults; one wrong member inside a team fails the
// whole match.
bool ReadTeam(const json& node, const char* key, IPLScoreData& team) {
  const auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  return Read(*it, "name", team.name) && Read(*it, "batting", team.batting) && ReadInteger(*it, "runs", team.runs) &&
         Read(*it, "overs", team.overs) && ReadInteger(*it, "wickets", team.wickets) &&
         ReadInteger(*it, "fours", team.fours) && ReadInteger(*it, "sixes", team.sixes);
}

// The chain stops at the first failure and may leave the match half filled, so the caller must
// discard it on false. An empty object passes, with each field at its default.
bool ReadMatch(const json& node, IPLMatchData& match) {
  return node.is_object() && ReadInteger(node, "startTime", match.startTime) &&
         ReadInteger(node, "endTime", match.endTime) && ReadInteger(node, "status", match.status) &&
         Read(node, "reason", match.reason) && ReadTeam(node, "teamA", match.teamA) &&
         ReadTeam(node, "teamB", match.teamB) && ReadInteger(node, "timeOffset", match.timeOffset) &&
         ReadInteger(node, "timeDiff", match.timeDiff);
}

}  // namespace

// No value means the answer as a whole was unusable, and only then is error written. An empty list
// "[]" is a valid answer and gives an empty vector.
std::optional<std::vector<IPLMatchData>> ReadMatchList(std::string_view text, std::string& error) {
  // Bad text gives a discarded value instead of an exception, which the next test catches.
  const json list = json::parse(text, nullptr, false);
  if (list.is_discarded()) {
    error = "the answer is not JSON";
    return std::nullopt;
  }
  if (!list.is_array()) {
    error = "the answer is not a list of matches";
    return std::nullopt;
  }
  if (list.size() > kMaxMatches)
    VantrelGames::VDebug::LogWarning(fmt::format("The score list holds {0} matches; the first {1} are read", list.size(),
                                                 kMaxMatches),
                                     VantrelGames::Mask::WebService, VantrelGames::Priority::High);
  std::vector<IPLMatchData> matches;
  // The limit counts entries looked at, not matches kept: an unreadable entry among the first
  // kMaxMatches is not made up for by a later one.
  for (size_t i = 0; i < list.size() && i < kMaxMatches; ++i) {
    // A new record for each entry, so values from a failed one cannot carry over into the next.
    IPLMatchData match;
    if (ReadMatch(list[i], match)) {
      matches.push_back(std::move(match));
    } else {
      VantrelGames::VDebug::LogWarning(fmt::format("Score list entry {0} does not read as a match; it is left out", i),
                                       VantrelGames::Mask::WebService, VantrelGames::Priority::High);
    }
  }
  return matches;
}

}  // namespace PelorinGames::Rummy
