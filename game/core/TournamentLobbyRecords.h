/*
 * Describes each record twice: as plain data members and as a static Fields() list that ties a
 * JSON key to a pointer to the member. The generic JSON code works from that list, so a member
 * takes part in reading and writing only through its entry there. Numbers and flags start at zero
 * and false, while texts are optional, so an absent text can be told from an empty one.
 * FlutterSocket fills the join request and writes it with ExtensionMethods::ToJson.
 */
#pragma once
// The development lobby's tournament records, plain JSON whose keys are the member names: its list's
// entries (all tournaments, and those the player joined), the entry-fee filter and the join request.
// Members left empty are not written. The game proper does not use them.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

// One tournament of the lobby's list; the times are Unix milliseconds.
struct Tournament {
  // The same 32-bit type as the join request's tournamentId, so an id goes from a list entry to a
  // request without narrowing.
  int32_t tournamentId = 0;
  std::optional<std::string> tournamentName;
  std::optional<std::string> format;
  std::optional<std::string> state;
  // The three times need 64 bits: a present-day value such as 1,700,000,000,000 ms is far above
  // the int32_t limit of 2,147,483,647.
  int64_t registrationStart = 0;
  int64_t registrationEnd = 0;
  int64_t tournamentStart = 0;
  bool isRapid = false;
  std::optional<std::string> prize;
  int32_t currentRound = 0;
  // A float holds whole numbers exactly only up to 16,777,216; 16,777,217 is stored as 16,777,216.
  // Compare or add large fees with that in mind.
  float entryFeeChips = 0;
  float entryFeeRupees = 0;
  int32_t entryFeeLoyaltyPoints = 0;
  bool entryFeeDynamicLoyaltyPoints = false;
  // Not optional, so an id of 0 that was sent cannot be told from an id that was not; of the
  // ticket members only the name keeps that difference.
  int32_t entryFeeTicketId = 0;
  int32_t entryFeeTicketValue = 0;
  std::optional<std::string> entryFeeTicketName;
  bool isFreeTournament = false;
  int32_t joinedPlayers = 0;
  int32_t maxPlayers = 0;
  int32_t waitlistedPlayers = 0;
  int32_t maxAllowedWaitList = 0;
  bool isHighlighted = false;
  std::optional<std::string> cancelReason;
  std::optional<std::string> ticketPrize;
  std::optional<std::string> specialPrize;
  std::optional<std::string> prizeForToolTip;
  int32_t lpPrize = 0;
  int32_t noOfPrizes = 0;
  std::optional<std::string> customMessage;
  int32_t tabId = 0;
  bool registrationEndsWhenFull = false;

  static constexpr auto Fields() {
    using S = Tournament;
    // Each entry gives the member name, the JSON key and the member pointer, and the pointer's
    // type settles how the value is read. Renaming a member here need not change the wire format
    // as long as the key, the second text, stays.
    return Json::Fields(
        Json::Field("tournamentId", "tournamentId", &S::tournamentId),
        Json::Field("tournamentName", "tournamentName", &S::tournamentName), Json::Field("format", "format", &S::format),
        Json::Field("state", "state", &S::state),
        Json::Field("registrationStart", "registrationStart", &S::registrationStart),
        Json::Field("registrationEnd", "registrationEnd", &S::registrationEnd),
        Json::Field("tournamentStart", "tournamentStart", &S::tournamentStart), Json::Field("isRapid", "isRapid", &S::isRapid),
        Json::Field("prize", "prize", &S::prize), Json::Field("currentRound", "currentRound", &S::currentRound),
        Json::Field("entryFeeChips", "entryFeeChips", &S::entryFeeChips),
        Json::Field("entryFeeRupees", "entryFeeRupees", &S::entryFeeRupees),
        Json::Field("entryFeeLoyaltyPoints", "entryFeeLoyaltyPoints", &S::entryFeeLoyaltyPoints),
        Json::Field("entryFeeDynamicLoyaltyPoints", "entryFeeDynamicLoyaltyPoints", &S::entryFeeDynamicLoyaltyPoints),
        Json::Field("entryFeeTicketId", "entryFeeTicketId", &S::entryFeeTicketId),
        Json::Field("entryFeeTicketValue", "entryFeeTicketValue", &S::entryFeeTicketValue),
        Json::Field("entryFeeTicketName", "entryFeeTicketName", &S::entryFeeTicketName),
        Json::Field("isFreeTournament", "isFreeTournament", &S::isFreeTournament),
        Json::Field("joinedPlayers", "joinedPlayers", &S::joinedPlayers),
        Json::Field("maxPlayers", "maxPlayers", &S::maxPlayers),
        Json::Field("waitlistedPlayers", "waitlistedPlayers", &S::waitlistedPlayers),
        Json::Field("maxAllowedWaitList", "maxAllowedWaitList", &S::maxAllowedWaitList),
        Json::Field("isHighlighted", "isHighlighted", &S::isHighlighted),
        Json::Field("cancelReason", "cancelReason", &S::cancelReason),
        Json::Field("ticketPrize", "ticketPrize", &S::ticketPrize),
        Json::Field("specialPrize", "specialPrize", &S::specialPrize),
        Json::Field("prizeForToolTip", "prizeForToolTip", &S::prizeForToolTip), Json::Field("lpPrize", "lpPrize", &S::lpPrize),
        Json::Field("noOfPrizes", "noOfPrizes", &S::noOfPrizes),
        Json::Field("customMessage", "customMessage", &S::customMessage), Json::Field("tabId", "tabId", &S::tabId),
        Json::Field("registrationEndsWhenFull", "registrationEndsWhenFull", &S::registrationEndsWhenFull));
  }
};

// A tournament the player joined: a tournament's members without `format`, the fees in double
// precision.
struct MyJoinedTournament {
  // A type of its own, not derived from Tournament, because its Fields() list points to its own
  // members. A member common to both records has to be added or changed in both structs and in
  // both lists.
  int32_t tournamentId = 0;
  std::optional<std::string> tournamentName;
  std::optional<std::string> state;
  int64_t registrationStart = 0;
  int64_t registrationEnd = 0;
  int64_t tournamentStart = 0;
  bool isRapid = false;
  std::optional<std::string> prize;
  int32_t currentRound = 0;
  // In double precision a fee of 0.1 stays 0.1 when written back; the float of Tournament, widened
  // to double, would give about 0.10000000149.
  double entryFeeChips = 0;
  double entryFeeRupees = 0;
  int32_t entryFeeLoyaltyPoints = 0;
  bool entryFeeDynamicLoyaltyPoints = false;
  int32_t entryFeeTicketId = 0;
  int32_t entryFeeTicketValue = 0;
  std::optional<std::string> entryFeeTicketName;
  bool isFreeTournament = false;
  int32_t joinedPlayers = 0;
  int32_t maxPlayers = 0;
  int32_t waitlistedPlayers = 0;
  int32_t maxAllowedWaitList = 0;
  bool isHighlighted = false;
  std::optional<std::string> cancelReason;
  std::optional<std::string> ticketPrize;
  std::optional<std::string> specialPrize;
  std::optional<std::string> prizeForToolTip;
  int32_t lpPrize = 0;
  int32_t noOfPrizes = 0;
  std::optional<std::string> customMessage;
  int32_t tabId = 0;
  bool registrationEndsWhenFull = false;

  static constexpr auto Fields() {
    using S = MyJoinedTournament;
    // The list follows Tournament's but has no "format" entry, since there is no such member here
    // to point to.
    return Json::Fields(
        Json::Field("tournamentId", "tournamentId", &S::tournamentId),
        Json::Field("tournamentName", "tournamentName", &S::tournamentName), Json::Field("state", "state", &S::state),
        Json::Field("registrationStart", "registrationStart", &S::registrationStart),
        Json::Field("registrationEnd", "registrationEnd", &S::registrationEnd),
        Json::Field("tournamentStart", "tournamentStart", &S::tournamentStart), Json::Field("isRapid", "isRapid", &S::isRapid),
        Json::Field("prize", "prize", &S::prize), Json::Field("currentRound", "currentRound", &S::currentRound),
        Json::Field("entryFeeChips", "entryFeeChips", &S::entryFeeChips),
        Json::Field("entryFeeRupees", "entryFeeRupees", &S::entryFeeRupees),
        Json::Field("entryFeeLoyaltyPoints", "entryFeeLoyaltyPoints", &S::entryFeeLoyaltyPoints),
        Json::Field("entryFeeDynamicLoyaltyPoints", "entryFeeDynamicLoyaltyPoints", &S::entryFeeDynamicLoyaltyPoints),
        Json::Field("entryFeeTicketId", "entryFeeTicketId", &S::entryFeeTicketId),
        Json::Field("entryFeeTicketValue", "entryFeeTicketValue", &S::entryFeeTicketValue),
        Json::Field("entryFeeTicketName", "entryFeeTicketName", &S::entryFeeTicketName),
        Json::Field("isFreeTournament", "isFreeTournament", &S::isFreeTournament),
        Json::Field("joinedPlayers", "joinedPlayers", &S::joinedPlayers),
        Json::Field("maxPlayers", "maxPlayers", &S::maxPlayers),
        Json::Field("waitlistedPlayers", "waitlistedPlayers", &S::waitlistedPlayers),
        Json::Field("maxAllowedWaitList", "maxAllowedWaitList", &S::maxAllowedWaitList),
        Json::Field("isHighlighted", "isHighlighted", &S::isHighlighted),
        Json::Field("cancelReason", "cancelReason", &S::cancelReason),
        Json::Field("ticketPrize", "ticketPrize", &S::ticketPrize),
        Json::Field("specialPrize", "specialPrize", &S::specialPrize),
        Json::Field("prizeForToolTip", "prizeForToolTip", &S::prizeForToolTip), Json::Field("lpPrize", "lpPrize", &S::lpPrize),
        Json::Field("noOfPrizes", "noOfPrizes", &S::noOfPrizes),
        Json::Field("customMessage", "customMessage", &S::customMessage), Json::Field("tabId", "tabId", &S::tabId),
        Json::Field("registrationEndsWhenFull", "registrationEndsWhenFull", &S::registrationEndsWhenFull));
  }
};

// Three independent texts, any of which may be missing: with only low set, the written object has
// the one key "low". The bounds are texts, so they must be converted before they are compared as
// numbers.
struct EntryFeeFilter {
  std::optional<std::string> low;
  std::optional<std::string> medium;
  std::optional<std::string> high;

  static constexpr auto Fields() {
    using S = EntryFeeFilter;
    return Json::Fields(Json::Field("low", "low", &S::low), Json::Field("medium", "medium", &S::medium),
                        Json::Field("high", "high", &S::high));
  }
};

// The lobby's tournament join request; written with its null members left out.
struct cm_join_tournament {
  // Has no default, so the sender must set it: FlutterSocket::OnJoinTournamet puts
  // "cm-join-tournament" here. Left unset, the request would go out without its "type" key.
  std::optional<std::string> type;
  int32_t tournamentId = 0;
  // A whole number, unlike the floating-point fees of the list entries. What it counts is told by
  // entryFeeType beside it, so the two must be set together.
  int32_t entryFee = 0;
  std::optional<std::string> entryFeeType;
  // OnJoinTournamet leaves both coordinates unset, so its requests do not have these keys. They
  // are the two members of this record listed with the Json::Secret tag; keep the tag when the
  // entries are edited.
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  // Held as a raw JSON value, so it can be a number, a text or an object without a change of type
  // here. Unset, it is left out like the optional texts.
  std::optional<nlohmann::json> apkVersion;
  // A plain bool has no empty state, so false is a value of its own here, not a missing one.
  bool isSpecificTicket = false;
  std::optional<std::string> userDeviceType;

  static constexpr auto Fields() {
    using S = cm_join_tournament;
    return Json::Fields(Json::Field("type", "type", &S::type), Json::Field("tournamentId", "tournamentId", &S::tournamentId),
                        Json::Field("entryFee", "entryFee", &S::entryFee),
                        Json::Field("entryFeeType", "entryFeeType", &S::entryFeeType),
                        Json::Field<Json::Secret>("latitude", "latitude", &S::latitude),
                        Json::Field<Json::Secret>("longitude", "longitude", &S::longitude),
                        Json::Field("apkVersion", "apkVersion", &S::apkVersion),
                        Json::Field("isSpecificTicket", "isSpecificTicket", &S::isSpecificTicket),
                        Json::Field("userDeviceType", "userDeviceType", &S::userDeviceType));
  }
};

}  // namespace PelorinGames::Rummy
