/*
 * Gives each request a type derived from QelPacket: the constructor stores the packet id in the
 * inherited _id, and the static Fields() ties wire keys to the members. Members start at zero,
 * false or an empty optional until a caller assigns them. DeclaredRequestTypes at the end gathers
 * the types into one compile-time list, in the order of their declaration. A new request therefore
 * needs three things kept in step: an id that no other packet uses, a Json::Field for each member
 * that belongs in the JSON, and an entry in that list.
 */
#pragma once
// Client requests that this client declares for their ids and keys and never builds or sends: mostly
// features it does not offer (chat, buddies, gifts, notes, themes, seat selection, stand-up). The buddy
// requests have no "f2".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// The pattern of this struct repeats through the file: members with defaults, a constructor that
// sets the id, and a field list written by hand.
struct CM_ANNOUNCEMENT_REQUEST : QelPacket {
  int32_t displayLocation = 0;
  int64_t tableInstanceID = 0;

  // _id belongs to the base class, so it is assigned in the constructor body; a derived class
  // cannot name it in its initializer list. Declaring a constructor also means the struct is no
  // aggregate: create it first, then assign the members one by one.
  CM_ANNOUNCEMENT_REQUEST() { _id = "p001"; }

  // The return type is deduced from the list, so every added field changes it. The function is
  // static and holds only member pointers, so the layout can be read without an instance.
  static constexpr auto Fields() {
    using S = CM_ANNOUNCEMENT_REQUEST;
    // Each Json::Field joins the short wire key, the readable name and the member pointer. Nothing
    // links a member to this list automatically: a member added above without a Field here would
    // be absent from the description. For example, displayLocation = 2 belongs under "f1", not
    // under its own name.
    return Json::Extend<QelPacket>(Json::Field("f1", "displayLocation", &S::displayLocation),
                                   Json::Field("f2", "tableInstanceID", &S::tableInstanceID));
  }
};

// Shares the key layout of CM_BUDDY_RESPONSE, an int32_t under "f1" and text under "f3"; only the
// ids "p003" and "p004" tell the two layouts apart.
struct CM_BUDDY_REQUEST : QelPacket {
  int32_t receiverId = 0;
  std::optional<std::string> requestType;

  CM_BUDDY_REQUEST() { _id = "p003"; }

  static constexpr auto Fields() {
    using S = CM_BUDDY_REQUEST;
    // The key is not the member's position: requestType is the second member but has "f3". Closing
    // the gap by renumbering would change the wire format.
    return Json::Extend<QelPacket>(Json::Field("f1", "receiverId", &S::receiverId),
                                   Json::Field("f3", "requestType", &S::requestType));
  }
};

struct CM_BUDDY_RESPONSE : QelPacket {
  int32_t requestorId = 0;
  // Free text as far as the type goes: no enum or check limits the values. An empty optional and
  // an empty string are different states here.
  std::optional<std::string> response;

  CM_BUDDY_RESPONSE() { _id = "p004"; }

  static constexpr auto Fields() {
    using S = CM_BUDDY_RESPONSE;
    return Json::Extend<QelPacket>(Json::Field("f1", "requestorId", &S::requestorId),
                                   Json::Field("f3", "response", &S::response));
  }
};

struct CM_CHAT : QelPacket {
  std::optional<std::string> chatMessage;

  CM_CHAT() { _id = "p006"; }

  static constexpr auto Fields() {
    using S = CM_CHAT;
    return Json::Extend<QelPacket>(Json::Field("f1", "chatMessage", &S::chatMessage));
  }
};

// Not the request behind SM_DROP_CHECK_STATUS; that record answers CM_DROP_CHECK.
struct CM_AUTO_DROP : QelPacket {
  bool flag = false;

  CM_AUTO_DROP() { _id = "p010"; }

  static constexpr auto Fields() {
    using S = CM_AUTO_DROP;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

struct CM_CLIENT_GROUPS_INFO : QelPacket {
  // The groups are carried as one string, as in SM_SERVER_GROUPS_INFO, and not as CARD_GROUP_PD
  // records.
  std::optional<std::string> clientGroupInfo;

  CM_CLIENT_GROUPS_INFO() { _id = "p012"; }

  static constexpr auto Fields() {
    using S = CM_CLIENT_GROUPS_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "clientGroupInfo", &S::clientGroupInfo));
  }
};

struct CM_CUT_JOKERS : QelPacket {
  int32_t upper = 0;
  int32_t lower = 0;

  CM_CUT_JOKERS() { _id = "p013"; }

  static constexpr auto Fields() {
    using S = CM_CUT_JOKERS;
    // Both members are int32_t, so swapping the two pointers would still compile. With upper = 5
    // and lower = 9, "f1" stands for 5 and "f2" for 9.
    return Json::Extend<QelPacket>(Json::Field("f1", "upper", &S::upper),
                                   Json::Field("f2", "lower", &S::lower));
  }
};

// A separate type from CM_DRAW_FROM_OPEN_DECK_NEW, the request that SM_ADD_CARD answers. It has no
// members, so the id alone carries its meaning.
struct CM_DRAW_FROM_OPEN_DECK : QelPacket {
  CM_DRAW_FROM_OPEN_DECK() { _id = "p023"; }

  // With no arguments, Json::Extend adds nothing to what QelPacket describes. The function is
  // still declared, so types without members offer the same interface as the others.
  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_MOVE_CARD_TO_GROUP : QelPacket {
  // Holds at most one group, unlike the vector of groups in SM_HAND_MISMATCH. std::optional stores
  // the group inside the struct, so CARD_GROUP_PD must be a complete type here, not just
  // forward-declared.
  std::optional<CARD_GROUP_PD> cardDetails;

  CM_MOVE_CARD_TO_GROUP() { _id = "p040"; }

  static constexpr auto Fields() {
    using S = CM_MOVE_CARD_TO_GROUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardDetails", &S::cardDetails));
  }
};

// The client-side namesake of SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK: "p043" here, "p128" there.
// The CM_ and SM_ prefixes are all that separates the two type names.
struct CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK : QelPacket {
  CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK() { _id = "p043"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// This request and the two declaration requests after it have the same single member under the
// same key. The outcome is told by the packet id, "p053", "p061" or "p062", and not by any field,
// so a mixed-up id would change the meaning without any change in the data.
struct CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION() { _id = "p053"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_PLAYER_MADE_A_VALID_DECLARATION : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_MADE_A_VALID_DECLARATION() { _id = "p061"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_MADE_A_VALID_DECLARATION;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_PLAYER_MADE_A_WRONG_DECLARATION : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_MADE_A_WRONG_DECLARATION() { _id = "p062"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_MADE_A_WRONG_DECLARATION;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_PLAY_AGAIN : QelPacket {
  CM_PLAY_AGAIN() { _id = "p073"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_REJOIN_TABLE : QelPacket {
  CM_REJOIN_TABLE() { _id = "p076"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_SCOREBOARD : QelPacket {
  CM_SCOREBOARD() { _id = "p083"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_SEATS_INFO : QelPacket {
  // Has three distinct states: no list, an empty list and a list with seats. Check the optional
  // before using the vector, since dereferencing an empty one is undefined behaviour.
  std::optional<std::vector<PLAYER_SEAT_INFO_PD>> playerSeatInfo;

  CM_SEATS_INFO() { _id = "p084"; }

  static constexpr auto Fields() {
    using S = CM_SEATS_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerSeatInfo", &S::playerSeatInfo));
  }
};

struct CM_LOG_TICKET : QelPacket {
  int64_t userId = 0;
  // Spelled with a final "Id", while CM_ANNOUNCEMENT_REQUEST has tableInstanceID. The names in the
  // field lists follow each member's own spelling, so a case-sensitive search for one misses the
  // other.
  int64_t tableInstanceId = 0;
  int32_t handId = 0;
  std::optional<std::string> message;

  CM_LOG_TICKET() { _id = "p171"; }

  static constexpr auto Fields() {
    using S = CM_LOG_TICKET;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "tableInstanceId", &S::tableInstanceId),
                                   Json::Field("f3", "handId", &S::handId),
                                   Json::Field("f4", "message", &S::message));
  }
};

struct CM_REQUEST_GIFT_INFO : QelPacket {
  int32_t requestingUserId = 0;

  CM_REQUEST_GIFT_INFO() { _id = "p173"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_GIFT_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "requestingUserId", &S::requestingUserId));
  }
};

struct CM_REQUEST_PLAYER_NOTE : QelPacket {
  int64_t userId = 0;

  CM_REQUEST_PLAYER_NOTE() { _id = "p174"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_PLAYER_NOTE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

struct CM_REQUEST_RECIEVED_GIFTS : QelPacket {
  CM_REQUEST_RECIEVED_GIFTS() { _id = "p176"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_REQUEST_SEND_GIFT : QelPacket {
  int32_t fromUserId = 0;
  // One string despite the plural name, so the type itself fixes no separator or format for
  // several ids.
  std::optional<std::string> toUserIds;
  int32_t giftId = 0;

  CM_REQUEST_SEND_GIFT() { _id = "p177"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_SEND_GIFT;
    return Json::Extend<QelPacket>(Json::Field("f1", "fromUserId", &S::fromUserId),
                                   Json::Field("f2", "toUserIds", &S::toUserIds),
                                   Json::Field("f3", "giftId", &S::giftId));
  }
};

struct CM_SELECT_RECIEVED_GIFTS : QelPacket {
  int32_t giftId = 0;

  CM_SELECT_RECIEVED_GIFTS() { _id = "p178"; }

  static constexpr auto Fields() {
    using S = CM_SELECT_RECIEVED_GIFTS;
    return Json::Extend<QelPacket>(Json::Field("f1", "giftId", &S::giftId));
  }
};

struct CM_REQUEST_ADD_PLAYER_NOTE : QelPacket {
  int64_t userId = 0;
  std::optional<std::string> note;

  CM_REQUEST_ADD_PLAYER_NOTE() { _id = "p198"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_ADD_PLAYER_NOTE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "note", &S::note));
  }
};

struct CM_REQUEST_SAVE_APK : QelPacket {
  CM_REQUEST_SAVE_APK() { _id = "p199"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_REQUEST_SAVE_MOB : QelPacket {
  CM_REQUEST_SAVE_MOB() { _id = "p200"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_10CARD_DONT_SHOW_AGAIN : QelPacket {
  CM_10CARD_DONT_SHOW_AGAIN() { _id = "p206"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_3DECK_DONT_SHOW_AGAIN : QelPacket {
  CM_3DECK_DONT_SHOW_AGAIN() { _id = "p207"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Has the same members and keys as CM_REQUEST_THEME_CHANGE; "p210" against "p217" is the only
// difference in what they declare. A change to the theme fields of one does not reach the other.
struct CM_INITIAL_THEME_DATA : QelPacket {
  int32_t themeId = 0;
  bool is3dView = false;

  CM_INITIAL_THEME_DATA() { _id = "p210"; }

  static constexpr auto Fields() {
    using S = CM_INITIAL_THEME_DATA;
    return Json::Extend<QelPacket>(Json::Field("f1", "themeId", &S::themeId),
                                   Json::Field("f2", "is3dView", &S::is3dView));
  }
};

struct CM_LEAVE_TABLE : QelPacket {
  // Defaults to false, so a forced drop has to be asked for explicitly. CM_REQUEST_DROP_AND_LEAVE
  // has no such flag.
  bool forceDrop = false;

  CM_LEAVE_TABLE() { _id = "p211"; }

  static constexpr auto Fields() {
    using S = CM_LEAVE_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "forceDrop", &S::forceDrop));
  }
};

struct CM_REQUEST_DROP_AND_LEAVE : QelPacket {
  CM_REQUEST_DROP_AND_LEAVE() { _id = "p215"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_REQUEST_STANDUP : QelPacket {
  bool standUpStatus = false;

  CM_REQUEST_STANDUP() { _id = "p216"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_STANDUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "standUpStatus", &S::standUpStatus));
  }
};

struct CM_REQUEST_THEME_CHANGE : QelPacket {
  int32_t themeId = 0;
  bool is3dView = false;

  CM_REQUEST_THEME_CHANGE() { _id = "p217"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_THEME_CHANGE;
    return Json::Extend<QelPacket>(Json::Field("f1", "themeId", &S::themeId),
                                   Json::Field("f2", "is3dView", &S::is3dView));
  }
};

struct CM_SELECT_SEAT : QelPacket {
  int32_t seatId = 0;

  CM_SELECT_SEAT() { _id = "p218"; }

  static constexpr auto Fields() {
    using S = CM_SELECT_SEAT;
    return Json::Extend<QelPacket>(Json::Field("f1", "seatId", &S::seatId));
  }
};

// Repeats seatId under "f1" as in CM_SELECT_SEAT but does not derive from it, so a CM_SELECT_SEAT
// reference cannot bind to it. The device and browser details are separate optionals, so any of
// them can be left unset on its own.
struct CM_SELECT_SEAT_EXT : QelPacket {
  int32_t seatId = 0;
  std::optional<std::string> userDeviceType;
  std::optional<std::string> deviceName;
  std::optional<std::string> apkVersion;
  std::optional<std::string> IMEI;
  std::optional<std::string> osName;
  std::optional<std::string> osVersion;
  std::optional<std::string> browserName;
  std::optional<std::string> browserVersion;

  CM_SELECT_SEAT_EXT() { _id = "p219"; }

  static constexpr auto Fields() {
    using S = CM_SELECT_SEAT_EXT;
    // All the members after seatId have the same type, so the compiler cannot notice two exchanged
    // pointers. Check key, name and pointer together on each line when editing: "f6" goes with
    // osName and "f7" with osVersion.
    return Json::Extend<QelPacket>(Json::Field("f1", "seatId", &S::seatId),
                                   Json::Field("f2", "userDeviceType", &S::userDeviceType),
                                   Json::Field("f3", "deviceName", &S::deviceName),
                                   Json::Field("f4", "apkVersion", &S::apkVersion),
                                   Json::Field("f5", "IMEI", &S::IMEI),
                                   Json::Field("f6", "osName", &S::osName),
                                   Json::Field("f7", "osVersion", &S::osVersion),
                                   Json::Field("f8", "browserName", &S::browserName),
                                   Json::Field("f9", "browserVersion", &S::browserVersion));
  }
};

using DeclaredRequestTypes = RecordTypes<CM_ANNOUNCEMENT_REQUEST,
                                         CM_BUDDY_REQUEST,
                                         CM_BUDDY_RESPONSE,
                                         CM_CHAT,
                                         CM_AUTO_DROP,
                                         CM_CLIENT_GROUPS_INFO,
                                         CM_CUT_JOKERS,
                                         CM_DRAW_FROM_OPEN_DECK,
                                         CM_MOVE_CARD_TO_GROUP,
                                         CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK,
                                         CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION,
                                         CM_PLAYER_MADE_A_VALID_DECLARATION,
                                         CM_PLAYER_MADE_A_WRONG_DECLARATION,
                                         CM_PLAY_AGAIN,
                                         CM_REJOIN_TABLE,
                                         CM_SCOREBOARD,
                                         CM_SEATS_INFO,
                                         CM_LOG_TICKET,
                                         CM_REQUEST_GIFT_INFO,
                                         CM_REQUEST_PLAYER_NOTE,
                                         CM_REQUEST_RECIEVED_GIFTS,
                                         CM_REQUEST_SEND_GIFT,
                                         CM_SELECT_RECIEVED_GIFTS,
                                         CM_REQUEST_ADD_PLAYER_NOTE,
                                         CM_REQUEST_SAVE_APK,
                                         CM_REQUEST_SAVE_MOB,
                                         CM_10CARD_DONT_SHOW_AGAIN,
                                         CM_3DECK_DONT_SHOW_AGAIN,
                                         CM_INITIAL_THEME_DATA,
                                         CM_LEAVE_TABLE,
                                         CM_REQUEST_DROP_AND_LEAVE,
                                         CM_REQUEST_STANDUP,
                                         CM_REQUEST_THEME_CHANGE,
                                         CM_SELECT_SEAT,
                                         CM_SELECT_SEAT_EXT>;

}  // namespace PelorinGames::Rummy
