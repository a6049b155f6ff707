#pragma once
// Leaderboard records that arrive over the host bridge, each as the data of one host message. They are not
// game-server messages: they do not derive from QelPacket, carry no message id or table id, and their JSON
// keys are their member names. For the same reason they are not in the record catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"

namespace PelorinGames::Rummy {

// The leaderboard feature's configuration ("RummyFendrowConfig"); the player model keeps the first one.
struct SM_RUMMY_FENDROW_CONFIG {
  bool isEnabled = false;  // the leaderboard widget is shown
  int32_t autofold = 0;    // seconds after which the opened widget closes by itself
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_RUMMY_FENDROW_CONFIG;
    return Json::Fields(Json::Field("isEnabled", "isEnabled", &S::isEnabled),
                        Json::Field("autofold", "autofold", &S::autofold),
                        Json::Field("type", "type", &S::type));
  }
};

// One leaderboard event of SM_FENDROW_LEADERBOARD_LIST_MESSAGE.
struct Leaderboard {
  std::optional<std::string> leaderboardName;  // name, shown as the widget's header
  int32_t leaderboardId = 0;                   // id; the widget follows one leaderboard by id
  std::optional<std::string> startDate;        // start, as "yyyy-MM-dd HH:mm:ss.f"
  std::optional<std::string> endDate;          // end, in the same form
  // schedule kind; compared, in lower case, with "happy_hours" when the widget picks the leaderboard to show
  std::optional<std::string> scheduleType;
  bool optIn = false;     // the player may still join
  double entryFee = 0;    // fee to join
  int32_t prizePool = 0;  // prize pool

  static constexpr auto Fields() {
    using S = Leaderboard;
    return Json::Fields(Json::Field("leaderboardName", "leaderboardName", &S::leaderboardName),
                        Json::Field("leaderboardId", "leaderboardId", &S::leaderboardId),
                        Json::Field("startDate", "startDate", &S::startDate),
                        Json::Field("endDate", "endDate", &S::endDate),
                        Json::Field("scheduleType", "scheduleType", &S::scheduleType),
                        Json::Field("optIn", "optIn", &S::optIn),
                        Json::Field("entryFee", "entryFee", &S::entryFee),
                        Json::Field("prizePool", "prizePool", &S::prizePool));
  }
};

// The list of leaderboard events ("SetFendrowLBListMsg").
struct SM_FENDROW_LEADERBOARD_LIST_MESSAGE {
  std::optional<std::vector<Leaderboard>> leaderboards;  // the leaderboard events
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_FENDROW_LEADERBOARD_LIST_MESSAGE;
    return Json::Fields(Json::Field("leaderboards", "leaderboards", &S::leaderboards),
                        Json::Field("type", "type", &S::type));
  }
};

// One row of the standings in SM_FENDROW_LEADERBOARD_RESPONSE_MSG.
struct Result {
  int64_t userId = 0;                     // player id (the host's 64-bit ids)
  int32_t rank = 0;                       // rank
  std::optional<std::string> playerName;  // player name
  int32_t points = 0;                     // points
  double prizes = 0;                      // prize amount

  static constexpr auto Fields() {
    using S = Result;
    return Json::Fields(Json::Field("userId", "userId", &S::userId),
                        Json::Field("rank", "rank", &S::rank),
                        Json::Field("playerName", "playerName", &S::playerName),
                        Json::Field("points", "points", &S::points),
                        Json::Field("prizes", "prizes", &S::prizes));
  }
};

// The local player's own row in SM_FENDROW_LEADERBOARD_RESPONSE_MSG.
struct IndividualResult {
  int64_t userId = 0;                     // player id (the host's 64-bit ids)
  int32_t rank = 0;                       // the local player's rank
  std::optional<std::string> playerName;  // player name
  int32_t points = 0;                     // the local player's points
  double prizes = 0;                      // prize amount

  static constexpr auto Fields() {
    using S = IndividualResult;
    return Json::Fields(Json::Field("userId", "userId", &S::userId),
                        Json::Field("rank", "rank", &S::rank),
                        Json::Field("playerName", "playerName", &S::playerName),
                        Json::Field("points", "points", &S::points),
                        Json::Field("prizes", "prizes", &S::prizes));
  }
};

// One leaderboard's standings ("SetFendrowLBResponseMsg").
struct SM_FENDROW_LEADERBOARD_RESPONSE_MSG {
  std::optional<IndividualResult> individualResult;  // the local player's row: rank and points
  std::optional<std::vector<Result>> results;        // the standings
  int32_t prizePool = 0;
  std::optional<std::string> startDate;
  std::optional<std::string> endDate;
  std::optional<std::string> scheduleType;
  bool optIn = false;   // the player may still join; a join is offered when entryFee is below the balance
  double entryFee = 0;  // fee to join
  int32_t leaderboardId = 0;
  std::optional<std::string> leaderboardName;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_FENDROW_LEADERBOARD_RESPONSE_MSG;
    return Json::Fields(Json::Field("individualResult", "individualResult", &S::individualResult),
                        Json::Field("results", "results", &S::results),
                        Json::Field("prizePool", "prizePool", &S::prizePool),
                        Json::Field("startDate", "startDate", &S::startDate),
                        Json::Field("endDate", "endDate", &S::endDate),
                        Json::Field("scheduleType", "scheduleType", &S::scheduleType),
                        Json::Field("optIn", "optIn", &S::optIn),
                        Json::Field("entryFee", "entryFee", &S::entryFee),
                        Json::Field("leaderboardId", "leaderboardId", &S::leaderboardId),
                        Json::Field("leaderboardName", "leaderboardName", &S::leaderboardName),
                        Json::Field("type", "type", &S::type));
  }
};

// The answer to joining a leaderboard ("LBResponseOptIn_response").
struct SM_USER_OPTIN_RESPOSNE {
  int32_t result = 0;  // 0 balance too low, 1 joined, 2 not joined; other values change nothing
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_USER_OPTIN_RESPOSNE;
    return Json::Fields(Json::Field("result", "result", &S::result), Json::Field("type", "type", &S::type));
  }
};

}  // namespace PelorinGames::Rummy
