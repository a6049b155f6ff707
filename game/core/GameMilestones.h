#pragma once
// When the client last reached each start-up milestone: a milestone name ("ResourceManager",
// "RummyScene", "UnityReady", "TableLoaded", and the type of every host message received) to the
// local time, "yyyy-MM-dd HH:mm:ss.fff". Each record replaces the name's earlier time; nothing is
// removed. A diagnostic record for the process: no game logic reads it. Main thread only.
#include <map>
#include <string>
#include <string_view>

namespace PelorinGames::Rummy {

class GameMilestones {
public:
  static void Record(std::string_view name);
  static const std::map<std::string, std::string, std::less<>>& debugTimeStamp();
};

}  // namespace PelorinGames::Rummy
