#pragma once
// Server records around the game: announcements and free messages, the table-switch offer, the
// disconnection settings, and the bonus, gift, chat and note records. Several of them are declared for
// their id only, or are read and dispatched without a listener.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// An announcement, shown at the table.
struct SM_ANNOUNCEMENT : QelPacket {
  std::optional<std::string> messageTitle;  // title
  std::optional<std::string> messageBody;   // text
  int32_t displayDuration = 0;              // milliseconds that it stays; a progress bar shows the time

  SM_ANNOUNCEMENT() { _id = "p002"; }

  static constexpr auto Fields() {
    using S = SM_ANNOUNCEMENT;
    return Json::Extend<QelPacket>(Json::Field("f1", "messageTitle", &S::messageTitle),
                                   Json::Field("f2", "messageBody", &S::messageBody),
                                   Json::Field("f3", "displayDuration", &S::displayDuration));
  }
};

// A free text from the server. The deals result screen looks in it for the text "Tie Breaker Deal".
struct SM_CUSTOM_SERVER_MESSAGE : QelPacket {
  std::optional<std::string> message;  // the text

  SM_CUSTOM_SERVER_MESSAGE() { _id = "p202"; }

  static constexpr auto Fields() {
    using S = SM_CUSTOM_SERVER_MESSAGE;
    return Json::Extend<QelPacket>(Json::Field("f1", "message", &S::message));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_CUSTOM_SERVER_ERROR : QelPacket {
  std::optional<std::string> message;

  SM_CUSTOM_SERVER_ERROR() { _id = "p201"; }

  static constexpr auto Fields() {
    using S = SM_CUSTOM_SERVER_ERROR;
    return Json::Extend<QelPacket>(Json::Field("f1", "message", &S::message));
  }
};

// A titled message, shown in a dialog at the table.
struct SM_CUSTOM_TABLE_MESSAGE : QelPacket {
  std::optional<std::string> title;    // the dialog's header
  std::optional<std::string> message;  // the dialog's text

  SM_CUSTOM_TABLE_MESSAGE() { _id = "p203"; }

  static constexpr auto Fields() {
    using S = SM_CUSTOM_TABLE_MESSAGE;
    return Json::Extend<QelPacket>(Json::Field("f1", "title", &S::title),
                                   Json::Field("f2", "message", &S::message));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_SET_TABLE_INSTRUCTION : QelPacket {
  std::optional<std::string> message;

  SM_SET_TABLE_INSTRUCTION() { _id = "p230"; }

  static constexpr auto Fields() {
    using S = SM_SET_TABLE_INSTRUCTION;
    return Json::Extend<QelPacket>(Json::Field("f1", "message", &S::message));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_BIG_GAME_EVENT : QelPacket {
  int32_t rule = 0;
  std::optional<std::string> message;

  SM_BIG_GAME_EVENT() { _id = "p106"; }

  static constexpr auto Fields() {
    using S = SM_BIG_GAME_EVENT;
    return Json::Extend<QelPacket>(Json::Field("f1", "rule", &S::rule),
                                   Json::Field("f2", "message", &S::message));
  }
};

// The dispatch accepts the id and does nothing with it.
struct SM_SHOW_10CARD_POPUP : QelPacket {
  SM_SHOW_10CARD_POPUP() { _id = "p231"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The dispatch accepts the id and does nothing with it.
struct SM_SHOW_3DECK_POPUP : QelPacket {
  SM_SHOW_3DECK_POPUP() { _id = "p232"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Offer to switch to another table; answered with CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE, which carries back
// ip and tableId.
struct SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP : QelPacket {
  // game variant of the offered table (codes as in SM_UPDATE_TABLE); selects the variant's text
  int32_t gameVariant = 0;
  int32_t handType = 0;
  int32_t currencyType = 0;
  double entryFee = 0;            // entry fee, shown
  int32_t numSeats = 0;           // number of seats, shown
  int32_t numDecks = 0;           // number of decks, shown
  std::optional<std::string> ip;  // server address of the offered table; sent back in the answer
  int64_t tableId = 0;            // the offered table's id; sent back in the answer
  int32_t poolPoints = 0;         // pool limit, shown for a pool table

  SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP() { _id = "p233"; }

  static constexpr auto Fields() {
    using S = SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameVariant", &S::gameVariant),
                                   Json::Field("f2", "handType", &S::handType),
                                   Json::Field("f3", "currencyType", &S::currencyType),
                                   Json::Field("f4", "entryFee", &S::entryFee),
                                   Json::Field("f5", "numSeats", &S::numSeats),
                                   Json::Field("f6", "numDecks", &S::numDecks),
                                   Json::Field("f7", "ip", &S::ip),
                                   Json::Field("f8", "tableId", &S::tableId),
                                   Json::Field("f9", "poolPoints", &S::poolPoints));
  }
};

// The disconnection settings (missed turns per game type); the answer to CM_REQUEST_DC_SETTINGS.
struct SM_DC_SETTINGS : QelPacket {
  std::optional<std::vector<int32_t>> gameTypes;  // the game-type codes offered; the screen sorts them
  // the missed-turn choices; the screen sorts them and makes them the column headers
  std::optional<std::vector<int32_t>> missedTurns;
  // the current choice for each game type; the screen edits and sends them back in CM_UPDATE_DC_SETTINGS
  std::optional<std::vector<DC_SETTINGS_ENTRY_PD>> entries;

  SM_DC_SETTINGS() { _id = "p258"; }

  static constexpr auto Fields() {
    using S = SM_DC_SETTINGS;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameTypes", &S::gameTypes),
                                   Json::Field("f2", "missedTurns", &S::missedTurns),
                                   Json::Field("f3", "entries", &S::entries));
  }
};

// Whether the disconnection settings are offered.
struct SM_DC_SETTINGS_STATE : QelPacket {
  bool enabled = false;  // the settings menu shows the disconnection-settings item

  SM_DC_SETTINGS_STATE() { _id = "p259"; }

  static constexpr auto Fields() {
    using S = SM_DC_SETTINGS_STATE;
    return Json::Extend<QelPacket>(Json::Field("f1", "enabled", &S::enabled));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_PLAYER_BONUS_STATUS : QelPacket {
  std::optional<std::string> bonusState;
  std::optional<std::string> bonusTitle;
  std::optional<std::string> bonusActionText;
  std::optional<std::string> bonusDetails;
  std::optional<std::string> bonusCode;
  double bonusEarnedProgress = 0;
  double totalEarnableBonus = 0;
  double currentEarnedBonus = 0;
  std::optional<std::string> expiresIn;
  std::optional<std::string> onClickAction;

  SM_PLAYER_BONUS_STATUS() { _id = "p132"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_BONUS_STATUS;
    return Json::Extend<QelPacket>(Json::Field("f1", "bonusState", &S::bonusState),
                                   Json::Field("f2", "bonusTitle", &S::bonusTitle),
                                   Json::Field("f3", "bonusActionText", &S::bonusActionText),
                                   Json::Field("f4", "bonusDetails", &S::bonusDetails),
                                   Json::Field("f5", "bonusCode", &S::bonusCode),
                                   Json::Field("f6", "bonusEarnedProgress", &S::bonusEarnedProgress),
                                   Json::Field("f7", "totalEarnableBonus", &S::totalEarnableBonus),
                                   Json::Field("f8", "currentEarnedBonus", &S::currentEarnedBonus),
                                   Json::Field("f9", "expiresIn", &S::expiresIn),
                                   Json::Field("f10", "onClickAction", &S::onClickAction));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_GIFT_INFO : QelPacket {
  std::optional<std::string> giftInfo;

  SM_GIFT_INFO() { _id = "p124"; }

  static constexpr auto Fields() {
    using S = SM_GIFT_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "giftInfo", &S::giftInfo));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_SEND_GIFT : QelPacket {
  int32_t fromUserId = 0;
  std::optional<std::string> toPlayerIds;
  int32_t giftId = 0;

  SM_SEND_GIFT() { _id = "p183"; }

  static constexpr auto Fields() {
    using S = SM_SEND_GIFT;
    return Json::Extend<QelPacket>(Json::Field("f1", "fromUserId", &S::fromUserId),
                                   Json::Field("f2", "toPlayerIds", &S::toPlayerIds),
                                   Json::Field("f3", "giftId", &S::giftId));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_RECIEVED_GIFTS : QelPacket {
  std::optional<std::string> giftDetails;

  SM_RECIEVED_GIFTS() { _id = "p181"; }

  static constexpr auto Fields() {
    using S = SM_RECIEVED_GIFTS;
    return Json::Extend<QelPacket>(Json::Field("f1", "giftDetails", &S::giftDetails));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_UPDATE_PLAYER_GIFT : QelPacket {
  int64_t userId = 0;
  int32_t giftId = 0;

  SM_UPDATE_PLAYER_GIFT() { _id = "p186"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PLAYER_GIFT;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "giftId", &S::giftId));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_CHAT : QelPacket {
  int64_t userId = 0;
  std::optional<std::string> chatMessage;

  SM_CHAT() { _id = "p007"; }

  static constexpr auto Fields() {
    using S = SM_CHAT;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "chatMessage", &S::chatMessage));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_PLAYER_NOTE : QelPacket {
  int64_t userId = 0;
  std::optional<std::string> note;

  SM_PLAYER_NOTE() { _id = "p180"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_NOTE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "note", &S::note));
  }
};

using SocialRecordTypes = RecordTypes<SM_ANNOUNCEMENT,
                                      SM_CUSTOM_SERVER_MESSAGE,
                                      SM_CUSTOM_SERVER_ERROR,
                                      SM_CUSTOM_TABLE_MESSAGE,
                                      SM_SET_TABLE_INSTRUCTION,
                                      SM_BIG_GAME_EVENT,
                                      SM_SHOW_10CARD_POPUP,
                                      SM_SHOW_3DECK_POPUP,
                                      SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP,
                                      SM_DC_SETTINGS,
                                      SM_DC_SETTINGS_STATE,
                                      SM_PLAYER_BONUS_STATUS,
                                      SM_GIFT_INFO,
                                      SM_SEND_GIFT,
                                      SM_RECIEVED_GIFTS,
                                      SM_UPDATE_PLAYER_GIFT,
                                      SM_CHAT,
                                      SM_PLAYER_NOTE>;

}  // namespace PelorinGames::Rummy
