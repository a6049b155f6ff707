#pragma once
// Server records of the running game up to the finish: toss, game and deal start, the dealt hand, joker
// and face-up card, turns and bonus time, drawing and discarding, and the server's corrections of the
// client's cards. Times are in milliseconds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// The toss for seats is running.
struct SM_SHOW_TOSS_IN_PROGRESS : QelPacket {
  int64_t gameId = 0;  // game id, shown in the top bar
  double prize = 0;    // prize, shown in the top bar
  // milliseconds left of the toss; a sit-and-go table compares it with its timers configuration
  // (SM_SPIN_AND_GO_TIMERS_CONFIG)
  int32_t timeLeftMs = 0;

  SM_SHOW_TOSS_IN_PROGRESS() { _id = "p162"; }

  static constexpr auto Fields() {
    using S = SM_SHOW_TOSS_IN_PROGRESS;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameId", &S::gameId),
                                   Json::Field("f2", "prize", &S::prize),
                                   Json::Field("f3", "timeLeftMs", &S::timeLeftMs));
  }
};

// Read and dispatched; nothing reads its members.
struct SM_PLAYER_TOSS_CARD : QelPacket {
  int64_t userId = 0;
  int32_t cardId = 0;

  SM_PLAYER_TOSS_CARD() { _id = "p142"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_TOSS_CARD;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "cardId", &S::cardId));
  }
};

// A new game begins, with the toss result that orders the seats.
struct SM_BEGIN_NEW_GAME : QelPacket {
  int64_t gameId = 0;  // game id
  // each player's toss card and new seat; drives the toss animation
  std::optional<std::vector<PLAYER_TOSS_CARD_SEAT_INFO_PD>> tossCardAndSeatInfo;
  double prize = 0;                  // prize; replaces the prize of the table details
  bool switchOnDropEnabled = false;  // switching table on drop is allowed in this game

  SM_BEGIN_NEW_GAME() { _id = "p104"; }

  static constexpr auto Fields() {
    using S = SM_BEGIN_NEW_GAME;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameId", &S::gameId),
                                   Json::Field("f2", "tossCardAndSeatInfo", &S::tossCardAndSeatInfo),
                                   Json::Field("f3", "prize", &S::prize),
                                   Json::Field("f4", "switchOnDropEnabled", &S::switchOnDropEnabled));
  }
};

// The countdown to the next game starts.
struct SM_GAME_START : QelPacket {
  int32_t timeDuration = 0;           // milliseconds until the game starts; 0 or less shows no countdown
  bool isTournament = false;          // the game is a tournament game
  int32_t tournamentId = 0;           // tournament id
  int32_t tournamentRoundNumber = 0;  // tournament round number

  SM_GAME_START() { _id = "p122"; }

  static constexpr auto Fields() {
    using S = SM_GAME_START;
    return Json::Extend<QelPacket>(Json::Field("f1", "timeDuration", &S::timeDuration),
                                   Json::Field("f2", "isTournament", &S::isTournament),
                                   Json::Field("f3", "tournamentId", &S::tournamentId),
                                   Json::Field("f4", "tournamentRoundNumber", &S::tournamentRoundNumber));
  }
};

// Time left of a timed tournament game.
struct SM_GAME_TIME_LEFT : QelPacket {
  int64_t timeRemaining = 0;  // milliseconds left; 0 or less ends the timer

  SM_GAME_TIME_LEFT() { _id = "p123"; }

  static constexpr auto Fields() {
    using S = SM_GAME_TIME_LEFT;
    return Json::Extend<QelPacket>(Json::Field("f1", "timeRemaining", &S::timeRemaining));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_SET_DEALER : QelPacket {
  int32_t dealerId = 0;

  SM_SET_DEALER() { _id = "p155"; }

  static constexpr auto Fields() {
    using S = SM_SET_DEALER;
    return Json::Extend<QelPacket>(Json::Field("f1", "dealerId", &S::dealerId));
  }
};

// A new deal begins: dealer, joker and the first face-up card.
struct SM_BEGIN_NEW_DEAL : QelPacket {
  int64_t handId = 0;  // hand id of the deal; kept in the session
  int32_t countDecks = 0;
  int32_t dealerPlayerId = 0;  // the dealer's player id
  int32_t joker = 0;           // card id of the joker
  int32_t upperJoker = 0;
  int32_t lowerJoker = 0;
  int32_t faceCard = 0;        // card id of the first face-up card
  bool canDrawFaceUp = false;  // the face-up card may be drawn
  int32_t currentDeal = 0;     // number of the deal

  SM_BEGIN_NEW_DEAL() { _id = "p103"; }

  static constexpr auto Fields() {
    using S = SM_BEGIN_NEW_DEAL;
    return Json::Extend<QelPacket>(Json::Field("f1", "handId", &S::handId),
                                   Json::Field("f2", "countDecks", &S::countDecks),
                                   Json::Field("f3", "dealerPlayerId", &S::dealerPlayerId),
                                   Json::Field("f4", "joker", &S::joker),
                                   Json::Field("f5", "upperJoker", &S::upperJoker),
                                   Json::Field("f6", "lowerJoker", &S::lowerJoker),
                                   Json::Field("f7", "faceCard", &S::faceCard),
                                   Json::Field("f8", "canDrawFaceUp", &S::canDrawFaceUp),
                                   Json::Field("f9", "currentDeal", &S::currentDeal));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_DEAL_CARDS : QelPacket {
  SM_DEAL_CARDS() { _id = "p108"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The local player's dealt hand; the table creates the hand from it.
struct SM_PLAYER_HAND_CARDS : QelPacket {
  std::optional<std::vector<int32_t>> handCards;  // card ids of the hand

  SM_PLAYER_HAND_CARDS() { _id = "p137"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_HAND_CARDS;
    return Json::Extend<QelPacket>(Json::Field("f1", "handCards", &S::handCards));
  }
};

// Read and dispatched; nothing reads its members.
struct SM_SET_JOKER : QelPacket {
  int32_t jokerId = 0;
  int32_t upperJokerId = 0;
  int32_t lowerJokerId = 0;

  SM_SET_JOKER() { _id = "p158"; }

  static constexpr auto Fields() {
    using S = SM_SET_JOKER;
    return Json::Extend<QelPacket>(Json::Field("f1", "jokerId", &S::jokerId),
                                   Json::Field("f2", "upperJokerId", &S::upperJokerId),
                                   Json::Field("f3", "lowerJokerId", &S::lowerJokerId));
  }
};

// The face-up card of the open deck.
struct SM_SET_FACE_UP : QelPacket {
  int32_t cardId = 0;    // card id
  bool canDraw = false;  // the card may be drawn

  SM_SET_FACE_UP() { _id = "p156"; }

  static constexpr auto Fields() {
    using S = SM_SET_FACE_UP;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId),
                                   Json::Field("f2", "canDraw", &S::canDraw));
  }
};

// A player's turn begins.
struct SM_PLAYER_TURN_BEGIN : QelPacket {
  int64_t userId = 0;            // player whose turn it is
  int32_t timeLeft = 0;          // milliseconds left of the turn
  bool canDrawFromOpen = false;  // the open deck's card may be drawn

  SM_PLAYER_TURN_BEGIN() { _id = "p143"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_TURN_BEGIN;
    return Json::Extend<QelPacket>(Json::Field("userId", "userId", &S::userId),
                                   Json::Field("timeLeft", "timeLeft", &S::timeLeft),
                                   Json::Field("canDrawFromOpen", "canDrawFromOpen", &S::canDrawFromOpen));
  }
};

// A player's turn runs into bonus time.
struct SM_PLAYER_TURN_BONUS_TIME : QelPacket {
  int64_t userId = 0;         // player id
  int64_t timeRemaining = 0;  // milliseconds of bonus time left

  SM_PLAYER_TURN_BONUS_TIME() { _id = "p144"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_TURN_BONUS_TIME;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "timeRemaining", &S::timeRemaining));
  }
};

// The first round of turns is over: from now on a drop costs the table's midDropScore.
struct SM_PLAYER_FIRST_TURN_OVER : QelPacket {
  SM_PLAYER_FIRST_TURN_OVER() { _id = "p136"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// A player drew from the closed deck; the answer to CM_DRAW_FROM_CLOSED_DECK.
struct SM_DREW_FROM_CLOSED : QelPacket {
  int64_t userId = 0;  // player who drew
  int32_t deckCount = 0;

  SM_DREW_FROM_CLOSED() { _id = "p112"; }

  static constexpr auto Fields() {
    using S = SM_DREW_FROM_CLOSED;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "deckCount", &S::deckCount));
  }
};

// A player drew from the open deck.
struct SM_DREW_FROM_OPEN : QelPacket {
  int64_t userId = 0;  // player who drew

  SM_DREW_FROM_OPEN() { _id = "p113"; }

  static constexpr auto Fields() {
    using S = SM_DREW_FROM_OPEN;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// A card is added to the local player's hand; the answer to CM_DRAW_FROM_OPEN_DECK_NEW.
struct SM_ADD_CARD : QelPacket {
  int32_t cardId = 0;  // card id of the added card

  SM_ADD_CARD() { _id = "p101"; }

  static constexpr auto Fields() {
    using S = SM_ADD_CARD;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId));
  }
};

// A player discarded a card to the open deck; the answer to CM_DISCARD_TO_OPEN_DECK.
struct SM_DISCARD_TO_FACE_UP : QelPacket {
  int64_t userId = 0;    // player who discarded
  int32_t cardId = 0;    // card id of the discarded card
  bool canDraw = false;  // the card may be drawn

  SM_DISCARD_TO_FACE_UP() { _id = "p111"; }

  static constexpr auto Fields() {
    using S = SM_DISCARD_TO_FACE_UP;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "cardId", &S::cardId),
                                   Json::Field("f3", "canDraw", &S::canDraw));
  }
};

// A player's discard history.
struct SM_DISCARDED_CARDS : QelPacket {
  int64_t userId = 0;                                            // player id
  std::optional<std::vector<DISCARDED_CARD_PD>> discardedCards;  // the discarded cards in order

  SM_DISCARDED_CARDS() { _id = "p110"; }

  static constexpr auto Fields() {
    using S = SM_DISCARDED_CARDS;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "discardedCards", &S::discardedCards));
  }
};

// The open deck was shuffled into the closed deck; the dispatch does not read the record and dispatches only
// the table id.
struct SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK : QelPacket {
  SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK() { _id = "p128"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The client's face-up card differs from the server's; the server's card replaces it.
struct SM_FACE_UP_MISMATCH : QelPacket {
  int32_t cardId = 0;    // card id of the face-up card; -1 when there is none
  bool canDraw = false;  // the card may be drawn

  SM_FACE_UP_MISMATCH() { _id = "p116"; }

  static constexpr auto Fields() {
    using S = SM_FACE_UP_MISMATCH;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId),
                                   Json::Field("f2", "canDraw", &S::canDraw));
  }
};

// The client's hand differs from the server's; the server's hand replaces it.
struct SM_HAND_MISMATCH : QelPacket {
  std::optional<std::vector<CARD_GROUP_PD>> handCards;  // the local player's hand

  SM_HAND_MISMATCH() { _id = "p125"; }

  static constexpr auto Fields() {
    using S = SM_HAND_MISMATCH;
    return Json::Extend<QelPacket>(Json::Field("f1", "handCards", &S::handCards));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_SERVER_GROUPS_INFO : QelPacket {
  std::optional<std::string> groupsInfo;

  SM_SERVER_GROUPS_INFO() { _id = "p154"; }

  static constexpr auto Fields() {
    using S = SM_SERVER_GROUPS_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "groupsInfo", &S::groupsInfo));
  }
};

using DealRecordTypes = RecordTypes<SM_SHOW_TOSS_IN_PROGRESS,
                                    SM_PLAYER_TOSS_CARD,
                                    SM_BEGIN_NEW_GAME,
                                    SM_GAME_START,
                                    SM_GAME_TIME_LEFT,
                                    SM_SET_DEALER,
                                    SM_BEGIN_NEW_DEAL,
                                    SM_DEAL_CARDS,
                                    SM_PLAYER_HAND_CARDS,
                                    SM_SET_JOKER,
                                    SM_SET_FACE_UP,
                                    SM_PLAYER_TURN_BEGIN,
                                    SM_PLAYER_TURN_BONUS_TIME,
                                    SM_PLAYER_FIRST_TURN_OVER,
                                    SM_DREW_FROM_CLOSED,
                                    SM_DREW_FROM_OPEN,
                                    SM_ADD_CARD,
                                    SM_DISCARD_TO_FACE_UP,
                                    SM_DISCARDED_CARDS,
                                    SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK,
                                    SM_FACE_UP_MISMATCH,
                                    SM_HAND_MISMATCH,
                                    SM_SERVER_GROUPS_INFO>;

}  // namespace PelorinGames::Rummy
