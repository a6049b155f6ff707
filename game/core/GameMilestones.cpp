/*
 * Keeps one process-wide map from milestone name to the formatted time of its latest record.
 */
#include "game/core/GameMilestones.h"

#include "framework/core/DateTime.h"
#include "framework/time/DateTimeExtensions.h"

namespace PelorinGames::Rummy {
namespace {

std::map<std::string, std::string, std::less<>>& Entries() {
  // Built on first use, so no start-up order matters. The transparent comparison lets Record look
  // up a string_view without first making a string.
  static std::map<std::string, std::string, std::less<>> entries;
  return entries;
}

}  // namespace

void GameMilestones::Record(std::string_view name) {
  std::string when = VantrelGames::DateTimeExtensions::FormatDateTimeWithMS(VantrelGames::DateTime::Now());
  auto it = Entries().find(name);
  if (it == Entries().end())
    Entries().emplace(std::string(name), std::move(when));
  else
    it->second = std::move(when);
}

// This is the live map, not a snapshot: later records show through the reference.
const std::map<std::string, std::string, std::less<>>& GameMilestones::debugTimeStamp() { return Entries(); }

}  // namespace PelorinGames::Rummy
