/*
 * Holds the message ids as compile-time text constants in one struct, followed by a table that
 * pairs each constant with its own name as text. Code that knows its message uses the constant;
 * code that holds an id and wants the name can search `kAll`. There is no changing state and no
 * function, so nothing needs setting up or locking. The id that ReadFrame puts in ReceivedFrame.id
 * can be compared with a constant directly. A new message needs both a constant and a row in the
 * table.
 */
#pragma once
// The catalogue of game-server message ids: each constant's name is the readable message name and its
// value the id on the wire. SM_ names travel from the server to the client, CM_ names from the client
// to the server; NOT_USED_ ids are retired.
#include <array>
#include <string_view>

namespace PelorinGames::Networking {

// Serves as a named scope: its data is static and constexpr, so no object has to be made. Such
// members are implicitly inline since C++17, which lets many source files include the header
// without a separate definition. All ids share the type string_view, so the compiler cannot tell
// one message from another, and passing the wrong constant builds without complaint.
struct NetworkCommands {
  // One row of `kAll`. Both views point at string literals, which live as long as the program, so
  // rows can be copied freely and nobody frees the text. The struct stands ahead of `kAll` because
  // an array needs its element type complete.
  struct Entry {
    // The constant's identifier typed again as text. The compiler does not compare the two, so
    // renaming a constant also means editing this string in its row, or a lookup goes on giving
    // the old name.
    std::string_view name;
    // Each row fills this from the constant instead of repeating the literal, so a wire value
    // changed at its constant changes in the table as well.
    std::string_view id;
  };

  // Ids are compared as text, and the number is padded to three digits: "p001" equals neither "p1"
  // nor "P001". A JSON number 1 in `_id` becomes "1" in ReadFrame and matches no constant here.
  static constexpr std::string_view CM_ANNOUNCEMENT_REQUEST = "p001";
  // The prefix is part of the C++ name only and does not appear in the id. Nor can the direction
  // be worked out from the number: p001, p003 and p004 are CM_ while p002 and p005 are SM_.
  static constexpr std::string_view SM_ANNOUNCEMENT = "p002";
  static constexpr std::string_view CM_BUDDY_REQUEST = "p003";
  // RESPONSE in a name does not mean that the server is speaking: this one is CM_, as is
  // CM_PLAYER_RESPONSE_SPLIT_POOL (p172), while SM_RESPONSE_STANDUP (p229) is SM_. Go by the
  // prefix.
  static constexpr std::string_view CM_BUDDY_RESPONSE = "p004";
  static constexpr std::string_view SM_BUDDY_STATUS = "p005";
  // CM_CHAT and SM_CHAT differ in the prefix alone, as do CM_PLAYER_PROFILE (p212) and
  // SM_PLAYER_PROFILE (p226). Cutting the prefix off a name, for example to shorten a log line,
  // would make two messages look like one.
  static constexpr std::string_view CM_CHAT = "p006";
  static constexpr std::string_view SM_CHAT = "p007";
  // From here to p170 the constants follow the alphabetical order of their full names: CM_ names,
  // two NOT_USED_ names, then SM_ names. The order is that of ASCII, where the underscore comes
  // after the capital letters, so ASSIGNED stands before ASSIGN_CARDS.
  static constexpr std::string_view CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG = "p008";
  static constexpr std::string_view CM_ASSIGN_CARDS_TO_GROUP = "p009";
  // This name is also the beginning of CM_AUTO_DROPS_PLAYER_ON_TURN_LOG (p011), so a search in the
  // `kAll` names has to compare whole names and not just their start.
  static constexpr std::string_view CM_AUTO_DROP = "p010";
  static constexpr std::string_view CM_AUTO_DROPS_PLAYER_ON_TURN_LOG = "p011";
  static constexpr std::string_view CM_CLIENT_GROUPS_INFO = "p012";
  static constexpr std::string_view CM_CUT_JOKERS = "p013";
  static constexpr std::string_view CM_DEALER_SELECTED_LOG = "p014";
  static constexpr std::string_view CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG = "p015";
  // The numbers follow the alphabet and not the course of a game: the message for the end of the
  // declaration time is p016 and the one for its start is p017. The bonus timer has the same
  // inversion, with ENDED at p046 and STARTED at p047.
  static constexpr std::string_view CM_DECLARATION_TIME_ENDS_LOG = "p016";
  static constexpr std::string_view CM_DECLARATION_TIME_STARTED_LOG = "p017";
  static constexpr std::string_view CM_DISCARD_TO_FINISH_SLOT = "p018";
  static constexpr std::string_view CM_DISCARD_TO_OPEN_DECK = "p019";
  // A name with _LOG is a message of its own and not another form of its neighbour.
  // CM_DISCARD_TO_OPEN_DECK is p019 and this is p020, so code that handles one id does not match
  // the other.
  static constexpr std::string_view CM_DISCARD_TO_OPEN_LOG = "p020";
  static constexpr std::string_view CM_DRAW_FROM_CLOSED_DECK = "p021";
  static constexpr std::string_view CM_DRAW_FROM_CLOSED_LOG = "p022";
  static constexpr std::string_view CM_DRAW_FROM_OPEN_DECK = "p023";
  // The _NEW form stands beside the plain one and does not take over its id: p023 and p024 are
  // both in the catalogue and both in `kAll`. Code meant to cover the two has to test for both.
  static constexpr std::string_view CM_DRAW_FROM_OPEN_DECK_NEW = "p024";
  static constexpr std::string_view CM_DRAW_FROM_OPEN_LOG = "p025";
  static constexpr std::string_view CM_DROP_CHECK = "p026";
  static constexpr std::string_view CM_FINISHED_DECLARING = "p027";
  static constexpr std::string_view CM_FINISHED_INITIAL_DECLARING = "p028";
  // GAMEID is one word here and in the table row, unlike GAME_ENDS just below, so a text search
  // for GAME_ID does not find it.
  static constexpr std::string_view CM_GAMEID_UPDATED_LOG = "p029";
  static constexpr std::string_view CM_GAME_ENDS_LOG = "p030";
  static constexpr std::string_view CM_GAME_TIMER_FINISH_LOG = "p031";
  static constexpr std::string_view CM_GAME_TIMER_STARTS_LOG = "p032";
  // Names that look related can be far apart: SM_DECLARED_PLAYER_HAND_COMBINED is p109, 76 numbers
  // later. Look a message up by its name and not by the numbers around it.
  static constexpr std::string_view CM_GET_DECLARED_PLAYER_HAND_COMBINED = "p033";
  static constexpr std::string_view CM_HAND_CARDS_RECEIVED_LOG = "p034";
  static constexpr std::string_view CM_HAND_ENDS_LOG = "p035";
  static constexpr std::string_view CM_HAND_NUMBER_LOG = "p036";
  static constexpr std::string_view CM_HAND_STARTS_LOG = "p037";
  static constexpr std::string_view CM_JOKER_SELECTED_LOG = "p038";
  static constexpr std::string_view CM_LAST_GAME = "p039";
  static constexpr std::string_view CM_MOVE_CARD_TO_GROUP = "p040";
  static constexpr std::string_view CM_NEW_GAME_STARTED_LOG = "p041";
  static constexpr std::string_view CM_OPEN_DECK_CARD_AT_START_LOG = "p042";
  // The SM_ constant with the same remaining name is p128. One wrong letter in the prefix
  // therefore picks another id that still compiles.
  static constexpr std::string_view CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK = "p043";
  static constexpr std::string_view CM_PLAYER_ALLOCATED_CHIPS_LOG = "p044";
  static constexpr std::string_view CM_PLAYER_BACK = "p045";
  static constexpr std::string_view CM_PLAYER_BONUS_TIMER_ENDED_LOG = "p046";
  static constexpr std::string_view CM_PLAYER_BONUS_TIMER_STARTED_LOG = "p047";
  // Several names come in a GAME and a TABLE form that differ in one word near the end: p048 and
  // p049 here, p051 and p052, p057 and p058. The forms are not always neighbours: for RECONNECTS
  // they are p064 and p066, so adding one to the GAME id does not reliably give the TABLE id.
  static constexpr std::string_view CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG = "p048";
  static constexpr std::string_view CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG = "p049";
  static constexpr std::string_view CM_PLAYER_DECLARES_CARD_LOG = "p050";
  static constexpr std::string_view CM_PLAYER_DISCONNECTED_AT_GAME_LOG = "p051";
  static constexpr std::string_view CM_PLAYER_DISCONNECTED_AT_TABLE_LOG = "p052";
  static constexpr std::string_view CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION = "p053";
  static constexpr std::string_view CM_PLAYER_IS_AWAY_LOG = "p054";
  static constexpr std::string_view CM_PLAYER_JOINED_AS_SPECTATOR_LOG = "p055";
  static constexpr std::string_view CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG = "p056";
  static constexpr std::string_view CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG = "p057";
  static constexpr std::string_view CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG = "p058";
  static constexpr std::string_view CM_PLAYER_LOST_GAME_LOG = "p059";
  static constexpr std::string_view CM_PLAYER_LOST_HAND_LOG = "p060";
  // Not every player event in this block has a name with _LOG: p053, p061 and p062 do not. A
  // filter on that ending would leave them out.
  static constexpr std::string_view CM_PLAYER_MADE_A_VALID_DECLARATION = "p061";
  static constexpr std::string_view CM_PLAYER_MADE_A_WRONG_DECLARATION = "p062";
  static constexpr std::string_view CM_PLAYER_MISSED_TURN_LOG = "p063";
  static constexpr std::string_view CM_PLAYER_RECONNECTS_AT_GAME_LOG = "p064";
  // The name ends in _NEW and so escapes a test for the ending _LOG, as
  // CM_CUSTOM_GAME_CLIENT_LOG_V2 (p260) does. It also separates the GAME form p064 from the TABLE
  // form p066.
  static constexpr std::string_view CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW = "p065";
  static constexpr std::string_view CM_PLAYER_RECONNECTS_AT_TABLE_LOG = "p066";
  static constexpr std::string_view CM_PLAYER_SEATS_ON_GAME_LOG = "p067";
  static constexpr std::string_view CM_PLAYER_SEATS_ON_TABLE_LOG = "p068";
  static constexpr std::string_view CM_PLAYER_TURN_LOG = "p069";
  static constexpr std::string_view CM_PLAYER_TURN_TIMER_ENDED_LOG = "p070";
  static constexpr std::string_view CM_PLAYER_WINS_GAME_LOG = "p071";
  static constexpr std::string_view CM_PLAYER_WINS_HAND_LOG = "p072";
  // Three client names speak of playing again and have three ids: this one p073,
  // CM_REQUEST_PLAY_AGAIN p079 and CM_PLAY_AGAIN_SIMILAR_TABLE p213. None can stand in for
  // another.
  static constexpr std::string_view CM_PLAY_AGAIN = "p073";
  static constexpr std::string_view CM_PRIZE_AUTO_SPLIT_LOG = "p074";
  static constexpr std::string_view CM_PRIZE_AWARDED_TO_USER_LOG = "p075";
  // CM_REQUEST_REJOIN_TABLE (p080) differs from this by the word REQUEST, and
  // CM_REQUEST_TOURNAMENT_REJOIN (p244) is a third id. Check the full name before using one.
  static constexpr std::string_view CM_REJOIN_TABLE = "p076";
  // Not to be confused with CM_DROP_CHECK (p026) or CM_REQUEST_DROP_AND_LEAVE (p215), whose name
  // begins with this one.
  static constexpr std::string_view CM_REQUEST_DROP = "p077";
  static constexpr std::string_view CM_REQUEST_LAST_HAND_HISTORY = "p078";
  static constexpr std::string_view CM_REQUEST_PLAY_AGAIN = "p079";
  static constexpr std::string_view CM_REQUEST_REJOIN_TABLE = "p080";
  static constexpr std::string_view CM_RESULT_SCREEN_SHOWN_LOG = "p081";
  static constexpr std::string_view CM_RESULT_SCREEN_TIMER_ENDS_LOG = "p082";
  // Swapping the prefix does not always lead to a counterpart: there is no SM_SCOREBOARD, and the
  // server name closest to this one is SM_SCOREBOARD_RESULT (p153).
  static constexpr std::string_view CM_SCOREBOARD = "p083";
  static constexpr std::string_view CM_SEATS_INFO = "p084";
  // SM_BEST_HAND (p105) drops the word SHOW, and CM_SHOW_BEST_GROUP (p265) differs from this name
  // in its last word only.
  static constexpr std::string_view CM_SHOW_BEST_HAND = "p085";
  static constexpr std::string_view CM_SHOW_INITIAL_HAND_CARDS_LOG = "p086";
  static constexpr std::string_view CM_SORT_CARDS_LOG = "p087";
  static constexpr std::string_view CM_START_CARD_DISTRIBUTION_LOG = "p088";
  // TOSSCARD is a single word in this name and the next, while the server's SM_PLAYER_TOSS_CARD
  // (p142) splits it. A search for one spelling misses the other.
  static constexpr std::string_view CM_TOSSCARD_LOG = "p089";
  static constexpr std::string_view CM_TOSSCARD_WINNER_LOG = "p090";
  static constexpr std::string_view CM_TOURNAMENT_FINISHED_LOG = "p091";
  static constexpr std::string_view CM_TOURNAMENT_REJOIN_ALLOWED_LOG = "p092";
  static constexpr std::string_view CM_TOURNAMENT_ROUND_ENDED_LOG = "p093";
  static constexpr std::string_view CM_TOURNAMENT_ROUND_STARTED_LOG = "p094";
  static constexpr std::string_view CM_TOURNAMENT_STARTED_LOG = "p095";
  static constexpr std::string_view CM_USER_PROMOTED_TO_ROUND_LOG = "p096";
  static constexpr std::string_view CM_USER_REJOINED_TOURNAMENT_LOG = "p097";
  static constexpr std::string_view CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG = "p098";
  // While this constant holds p099, the number is not free for a new message. The name begins with
  // NOT_USED_, so a test on its first three letters puts it in neither direction. `kAll` still has
  // a row for it, and looking up p099 gives this name.
  static constexpr std::string_view NOT_USED_SM_JOIN_NEW_TABLE = "p099";
  static constexpr std::string_view NOT_USED_SM_REQUEST_JOIN_NEW_TABLE = "p100";
  // The constants from here to p170 are all SM_, but p171 is CM_ again, so "p101 or higher" is no
  // test for a server message.
  static constexpr std::string_view SM_ADD_CARD = "p101";
  static constexpr std::string_view SM_ALL_DECLARE = "p102";
  static constexpr std::string_view SM_BEGIN_NEW_DEAL = "p103";
  static constexpr std::string_view SM_BEGIN_NEW_GAME = "p104";
  static constexpr std::string_view SM_BEST_HAND = "p105";
  static constexpr std::string_view SM_BIG_GAME_EVENT = "p106";
  static constexpr std::string_view SM_CLEAN_UP_WAIT = "p107";
  static constexpr std::string_view SM_DEAL_CARDS = "p108";
  static constexpr std::string_view SM_DECLARED_PLAYER_HAND_COMBINED = "p109";
  static constexpr std::string_view SM_DISCARDED_CARDS = "p110";
  static constexpr std::string_view SM_DISCARD_TO_FACE_UP = "p111";
  static constexpr std::string_view SM_DREW_FROM_CLOSED = "p112";
  static constexpr std::string_view SM_DREW_FROM_OPEN = "p113";
  static constexpr std::string_view SM_DROP_CHECK_STATUS = "p114";
  static constexpr std::string_view SM_ENABLE_SCORE_CARD = "p115";
  static constexpr std::string_view SM_FACE_UP_MISMATCH = "p116";
  static constexpr std::string_view SM_FINISH_TIME_REMAINING = "p117";
  static constexpr std::string_view SM_FULL_GAME_STATE = "p118";
  // No constant has the id p119. Up to p118 the number is one more than the index in `kAll`; from
  // here to p186 it is two more. So kAll[117] is p118 and kAll[118] is p120: find a row by
  // comparing ids, never by calculating its index from the number.
  static constexpr std::string_view SM_GAME_IN_PROGRESS = "p120";
  static constexpr std::string_view SM_GAME_OVER = "p121";
  // A record type has this name too: UiSwicthTableDynamicPopUp::OnGameStart takes one. Inside
  // NetworkCommands the name means the id text "p122" and not the record, so the qualifier decides
  // which of the two is meant.
  static constexpr std::string_view SM_GAME_START = "p122";
  static constexpr std::string_view SM_GAME_TIME_LEFT = "p123";
  static constexpr std::string_view SM_GIFT_INFO = "p124";
  static constexpr std::string_view SM_HAND_MISMATCH = "p125";
  static constexpr std::string_view SM_LAST_HAND_HISTORY = "p126";
  static constexpr std::string_view SM_NEXT_HAND_TIMER_BEGIN = "p127";
  static constexpr std::string_view SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK = "p128";
  static constexpr std::string_view SM_PLAYER_ACTIVE = "p129";
  // SM_PLAYER_AWAY_STATUS (p131) begins with this whole name and is a separate message. The same
  // holds for the pair p143 and p144 only up to the word TURN, so compare names in full.
  static constexpr std::string_view SM_PLAYER_AWAY = "p130";
  static constexpr std::string_view SM_PLAYER_AWAY_STATUS = "p131";
  static constexpr std::string_view SM_PLAYER_BONUS_STATUS = "p132";
  static constexpr std::string_view SM_PLAYER_DROPPED = "p133";
  static constexpr std::string_view SM_PLAYER_FINAL_HAND = "p134";
  // A _COMBINED message has its own id beside the plain one. Often it is the next number, as with
  // p134 and p135, p151 and p152, or p237 and p238. SPLIT_STATUS breaks the pattern: p164 is the
  // plain one and p257 the combined one.
  static constexpr std::string_view SM_PLAYER_FINAL_HAND_COMBINED = "p135";
  static constexpr std::string_view SM_PLAYER_FIRST_TURN_OVER = "p136";
  static constexpr std::string_view SM_PLAYER_HAND_CARDS = "p137";
  static constexpr std::string_view SM_PLAYER_LOSES_HAND = "p138";
  static constexpr std::string_view SM_PLAYER_ON_AUTO_DROP = "p139";
  static constexpr std::string_view SM_PLAYER_ON_LAST_GAME = "p140";
  static constexpr std::string_view SM_PLAYER_REJOIN_POPUP = "p141";
  static constexpr std::string_view SM_PLAYER_TOSS_CARD = "p142";
  static constexpr std::string_view SM_PLAYER_TURN_BEGIN = "p143";
  static constexpr std::string_view SM_PLAYER_TURN_BONUS_TIME = "p144";
  static constexpr std::string_view SM_PLAYER_WINS_GAME = "p145";
  static constexpr std::string_view SM_PLAYER_WINS_HAND = "p146";
  static constexpr std::string_view SM_PLAYER_WIN_AMOUNT = "p147";
  static constexpr std::string_view SM_REJOIN_TOURNAMENT_TABLE = "p148";
  static constexpr std::string_view SM_REMOVE_PLAYER = "p149";
  static constexpr std::string_view SM_RESEAT_PLAYERS = "p150";
  static constexpr std::string_view SM_RESULT_SUMMARY = "p151";
  static constexpr std::string_view SM_RESULT_SUMMARY_COMBINED = "p152";
  static constexpr std::string_view SM_SCOREBOARD_RESULT = "p153";
  static constexpr std::string_view SM_SERVER_GROUPS_INFO = "p154";
  static constexpr std::string_view SM_SET_DEALER = "p155";
  static constexpr std::string_view SM_SET_FACE_UP = "p156";
  static constexpr std::string_view SM_SET_FINISH_SLOT = "p157";
  static constexpr std::string_view SM_SET_JOKER = "p158";
  static constexpr std::string_view SM_SHOW_LAST_GAME_POPUP = "p159";
  static constexpr std::string_view SM_SHOW_PLAY_AGAIN = "p160";
  static constexpr std::string_view SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE = "p161";
  static constexpr std::string_view SM_SHOW_TOSS_IN_PROGRESS = "p162";
  static constexpr std::string_view SM_SPLIT_ALLOWED = "p163";
  static constexpr std::string_view SM_SPLIT_STATUS = "p164";
  static constexpr std::string_view SM_SWITCH_TABLE = "p165";
  static constexpr std::string_view SM_TOURNAMENT_NEXT_ROUND_START_TIME = "p166";
  static constexpr std::string_view SM_UPDATE_PLAYER_BALANCE = "p167";
  static constexpr std::string_view SM_UPDATE_PRIZE_POOL = "p168";
  static constexpr std::string_view SM_UPDATE_SCORE = "p169";
  static constexpr std::string_view SM_VIEW_RESULTS_TIME_REMAINING = "p170";
  // A new alphabetical run starts here and ends at p186, again with CM_ names before SM_ names.
  // Someone looking for a name by eye has to check each run, since the alphabet starts over
  // several times in the list.
  static constexpr std::string_view CM_LOG_TICKET = "p171";
  static constexpr std::string_view CM_PLAYER_RESPONSE_SPLIT_POOL = "p172";
  static constexpr std::string_view CM_REQUEST_GIFT_INFO = "p173";
  static constexpr std::string_view CM_REQUEST_PLAYER_NOTE = "p174";
  // REQUEST is used on both sides: this is the client's p175, and SM_REQUEST_ACTION_ON_POOL_SPLIT
  // (p182) belongs to the server. The word says nothing about direction.
  static constexpr std::string_view CM_REQUEST_POOL_SPLIT = "p175";
  // The spelling RECIEVED is shared by p176, p178 and p181 and by the text in their rows. A search
  // has to use it as written, and a change would have to reach both the constant and the row's
  // string.
  static constexpr std::string_view CM_REQUEST_RECIEVED_GIFTS = "p176";
  static constexpr std::string_view CM_REQUEST_SEND_GIFT = "p177";
  static constexpr std::string_view CM_SELECT_RECIEVED_GIFTS = "p178";
  static constexpr std::string_view SM_AUTO_SPLIT_DETAILS = "p179";
  static constexpr std::string_view SM_PLAYER_NOTE = "p180";
  static constexpr std::string_view SM_RECIEVED_GIFTS = "p181";
  static constexpr std::string_view SM_REQUEST_ACTION_ON_POOL_SPLIT = "p182";
  static constexpr std::string_view SM_SEND_GIFT = "p183";
  static constexpr std::string_view SM_START_MANUAL_SPLIT_TIMERS = "p184";
  static constexpr std::string_view SM_START_REJOIN_TIMERS = "p185";
  static constexpr std::string_view SM_UPDATE_PLAYER_GIFT = "p186";
  // The ids jump from p186 to p194, with no constant for p187 to p193. This is kAll[185], so in
  // this block the number is nine more than the index. The V3 belongs to the C++ name alone: the
  // id carries no version, and the catalogue has no V2 or unnumbered form of this name.
  static constexpr std::string_view CM_JOIN_TABLE_INSTANCE_V3 = "p194";
  static constexpr std::string_view SM_LOGIN_FAILED = "p195";
  static constexpr std::string_view SM_LOGIN_SUCCESS = "p196";
  static constexpr std::string_view SM_MACHINE_UID = "p197";
  // CM_REQUEST_PLAYER_NOTE (p174) is the same name without ADD. The two are 24 numbers apart, so
  // seeing one in the list gives no hint of the other.
  static constexpr std::string_view CM_REQUEST_ADD_PLAYER_NOTE = "p198";
  static constexpr std::string_view CM_REQUEST_SAVE_APK = "p199";
  static constexpr std::string_view CM_REQUEST_SAVE_MOB = "p200";
  // Three similar names follow each other: server error p201, server message p202 and table
  // message p203. They are separate ids, and a handler for one receives nothing meant for the
  // others unless it tests for them too.
  static constexpr std::string_view SM_CUSTOM_SERVER_ERROR = "p201";
  static constexpr std::string_view SM_CUSTOM_SERVER_MESSAGE = "p202";
  static constexpr std::string_view SM_CUSTOM_TABLE_MESSAGE = "p203";
  // The ids jump again, from p203 to p206; p204 and p205 have no constant. This is kAll[195], so
  // from here to p272 the number is eleven more than the index. The CM_ prefix is also what makes
  // the name legal C++, since an identifier cannot begin with a digit.
  static constexpr std::string_view CM_10CARD_DONT_SHOW_AGAIN = "p206";
  static constexpr std::string_view CM_3DECK_DONT_SHOW_AGAIN = "p207";
  // CM_CUSTOM_GAME_CLIENT_LOG_V2 is p260. The two ids share no text that marks them as versions of
  // one another, so code that wants both has to name both.
  static constexpr std::string_view CM_CUSTOM_GAME_CLIENT_LOG = "p208";
  static constexpr std::string_view CM_GET_FULL_GAME_STATE = "p209";
  static constexpr std::string_view CM_INITIAL_THEME_DATA = "p210";
  // A second leave message, CM_LEAVE_TABLE_V2, has the id p253. A comparison with p211 alone does
  // not see it.
  static constexpr std::string_view CM_LEAVE_TABLE = "p211";
  static constexpr std::string_view CM_PLAYER_PROFILE = "p212";
  static constexpr std::string_view CM_PLAY_AGAIN_SIMILAR_TABLE = "p213";
  static constexpr std::string_view CM_REQUEST_AVATAR_CHANGE = "p214";
  static constexpr std::string_view CM_REQUEST_DROP_AND_LEAVE = "p215";
  static constexpr std::string_view CM_REQUEST_STANDUP = "p216";
  static constexpr std::string_view CM_REQUEST_THEME_CHANGE = "p217";
  static constexpr std::string_view CM_SELECT_SEAT = "p218";
  static constexpr std::string_view CM_SELECT_SEAT_EXT = "p219";
  static constexpr std::string_view CM_SWITCH_TABLE = "p220";
  static constexpr std::string_view CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE = "p221";
  static constexpr std::string_view SM_ALLOW_SEATING = "p222";
  // There are two client leave ids, p211 and p253, but one acknowledgement constant, and its name
  // does not say which of the two it follows.
  static constexpr std::string_view SM_LEAVE_TABLE_ACKNOWLEDGEMENT = "p223";
  static constexpr std::string_view SM_NOT_ENOUGH_FUNDS = "p224";
  static constexpr std::string_view SM_PLAYER_DISCONNECTED = "p225";
  // SM_PLAYER_PROFILE_PRIVATE (p227) extends this name and has its own id. Testing for p226 does
  // not cover it.
  static constexpr std::string_view SM_PLAYER_PROFILE = "p226";
  static constexpr std::string_view SM_PLAYER_PROFILE_PRIVATE = "p227";
  static constexpr std::string_view SM_RECORD_NEW_PLAYER = "p228";
  static constexpr std::string_view SM_RESPONSE_STANDUP = "p229";
  static constexpr std::string_view SM_SET_TABLE_INSTRUCTION = "p230";
  static constexpr std::string_view SM_SHOW_10CARD_POPUP = "p231";
  static constexpr std::string_view SM_SHOW_3DECK_POPUP = "p232";
  // The record type with this name is what UiSwicthTableDynamicPopUp::Init receives and stores.
  // This constant is only the text that identifies such a message.
  static constexpr std::string_view SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP = "p233";
  static constexpr std::string_view SM_TABLE_FULL = "p234";
  static constexpr std::string_view SM_UPDATE_AVATAR = "p235";
  static constexpr std::string_view SM_UPDATE_NEW_PLAYER = "p236";
  // Many names start with SM_UPDATE_PLAYER: besides this one there are p167, p186, p238 and p239.
  // A match on the start of the name would gather all of them, so a handler for this message has
  // to compare the id.
  static constexpr std::string_view SM_UPDATE_PLAYER = "p237";
  static constexpr std::string_view SM_UPDATE_PLAYER_COMBINED = "p238";
  static constexpr std::string_view SM_UPDATE_PLAYER_STATUS = "p239";
  static constexpr std::string_view SM_UPDATE_TABLE = "p240";
  static constexpr std::string_view SM_UPDATE_TABLE_TIMERS = "p241";
  static constexpr std::string_view SM_WAITING_ON_NEW_GAME = "p242";
  static constexpr std::string_view SM_WAITING_ON_PLAYERS = "p243";
  // Another short run, p244 to p252, with the tournament names together. More of them follow from
  // p267 to p272 and others stand earlier, at p091 to p095, p148 and p166, so this block is not
  // the complete set.
  static constexpr std::string_view CM_REQUEST_TOURNAMENT_REJOIN = "p244";
  // The third NOT_USED_ constant, apart from p099 and p100. Code that wants to skip such ids can
  // test the row's name for the NOT_USED_ beginning; the id itself shows no difference.
  static constexpr std::string_view NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE = "p245";
  static constexpr std::string_view SM_LIST_OF_PROMOTED_PLAYERS = "p246";
  static constexpr std::string_view SM_TOURNAMENT_INFO = "p247";
  static constexpr std::string_view SM_TOURNAMENT_PRIZE = "p248";
  static constexpr std::string_view SM_TOURNAMENT_REJOIN_INFO = "p249";
  static constexpr std::string_view SM_TOURNAMENT_REJOIN_RESULT = "p250";
  static constexpr std::string_view SM_TOURNAMENT_TIMED_OUT = "p251";
  static constexpr std::string_view SM_UPDATE_TOURNAMENT_INFO = "p252";
  // From here on the numbers still rise by one, but the names are no longer sorted and CM_ and SM_
  // take turns at short intervals. Find a message in this part by searching for its name.
  static constexpr std::string_view CM_LEAVE_TABLE_V2 = "p253";
  static constexpr std::string_view CM_REQUEST_DC_SETTINGS = "p254";
  static constexpr std::string_view CM_UPDATE_DC_SETTINGS = "p255";
  // This id and the next form a pair by name, p256 for the client and p257 for the server. The
  // client name has an extra GET, so neither can be formed from the other by swapping the prefix.
  static constexpr std::string_view CM_GET_SPLIT_STATUS_COMBINED = "p256";
  static constexpr std::string_view SM_SPLIT_STATUS_COMBINED = "p257";
  // Four ids concern DC_SETTINGS: p254 and p255 from the client, p258 and p259 from the server.
  // SM_DC_SETTINGS_STATE begins with this whole name, so compare names to the end.
  static constexpr std::string_view SM_DC_SETTINGS = "p258";
  static constexpr std::string_view SM_DC_SETTINGS_STATE = "p259";
  static constexpr std::string_view CM_CUSTOM_GAME_CLIENT_LOG_V2 = "p260";
  static constexpr std::string_view SM_GAME_PLAY_HINTS = "p261";
  static constexpr std::string_view CM_ENABLE_EXPERT_TIPS = "p262";
  // TIP is singular here and plural in p262 and p264. A search for EXPERT_TIPS misses this
  // constant; EXPERT_TIP finds all three.
  static constexpr std::string_view SM_EXPERT_TIP_BETTER_ACTION = "p263";
  static constexpr std::string_view SM_EXPERT_TIPS_AVAILABLE = "p264";
  static constexpr std::string_view CM_SHOW_BEST_GROUP = "p265";
  static constexpr std::string_view SM_SPIN_AND_GO_TIMERS_CONFIG = "p266";
  static constexpr std::string_view SM_ELIMINATED_FROM_TOURNAMENT = "p267";
  static constexpr std::string_view SM_LAST_GAME_IN_TOURNAMENT = "p268";
  // RANKS here and RANKING in the next two names are different words for three different ids: p269
  // and p271 are SM_, p270 is CM_.
  static constexpr std::string_view SM_UPDATE_TOURNAMENT_RANKS = "p269";
  static constexpr std::string_view CM_TOURNAMENT_RANKING = "p270";
  static constexpr std::string_view SM_TOURNAMENT_RANKING = "p271";
  // The highest number in the catalogue, at kAll[261]. A new id has to differ from all the others,
  // and the compiler does not check that: with two equal ids, a search from the front of `kAll`
  // would stop at the first row and never show the second name.
  static constexpr std::string_view SM_TOURNAMENT_CASH_POOL_CHANGED = "p272";
  // The last three ids are their own names and not "p" with a number, so code must not expect
  // three digits after the first letter. A leading "p" proves nothing either: the keep-alive text
  // "pong" begins with one and is no id. Capitals sort before "p" in ASCII, so `kAll` is not
  // sorted by id as a whole and cannot be searched by halving.
  static constexpr std::string_view CM_JOIN_BASE = "CM_JOIN_BASE";
  // The texts in ConnectionCloseReason are also equal to their own names, but they are values of a
  // member inside this message. "KICK", for example, is a close reason and matches no id here.
  static constexpr std::string_view SM_CONNECTION_CLOSED = "SM_CONNECTION_CLOSED";
  // A new constant belongs above `kAll`, because the table's initialiser can use only members
  // already declared. The table's length, 265, is written out and must grow with each new row. One
  // row too many does not compile. One row too few does compile, and the element left over then
  // has an empty name and an empty id, which a lookup for an empty `_id` would match.
  static constexpr std::string_view SM_INIT = "SM_INIT";

  // Every constant above, in catalogue order.
  static constexpr std::array<Entry, 265> kAll{{
      {"CM_ANNOUNCEMENT_REQUEST", CM_ANNOUNCEMENT_REQUEST},
      {"SM_ANNOUNCEMENT", SM_ANNOUNCEMENT},
      {"CM_BUDDY_REQUEST", CM_BUDDY_REQUEST},
      {"CM_BUDDY_RESPONSE", CM_BUDDY_RESPONSE},
      {"SM_BUDDY_STATUS", SM_BUDDY_STATUS},
      {"CM_CHAT", CM_CHAT},
      {"SM_CHAT", SM_CHAT},
      {"CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG", CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG},
      {"CM_ASSIGN_CARDS_TO_GROUP", CM_ASSIGN_CARDS_TO_GROUP},
      {"CM_AUTO_DROP", CM_AUTO_DROP},
      {"CM_AUTO_DROPS_PLAYER_ON_TURN_LOG", CM_AUTO_DROPS_PLAYER_ON_TURN_LOG},
      {"CM_CLIENT_GROUPS_INFO", CM_CLIENT_GROUPS_INFO},
      {"CM_CUT_JOKERS", CM_CUT_JOKERS},
      {"CM_DEALER_SELECTED_LOG", CM_DEALER_SELECTED_LOG},
      {"CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG", CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG},
      {"CM_DECLARATION_TIME_ENDS_LOG", CM_DECLARATION_TIME_ENDS_LOG},
      {"CM_DECLARATION_TIME_STARTED_LOG", CM_DECLARATION_TIME_STARTED_LOG},
      {"CM_DISCARD_TO_FINISH_SLOT", CM_DISCARD_TO_FINISH_SLOT},
      {"CM_DISCARD_TO_OPEN_DECK", CM_DISCARD_TO_OPEN_DECK},
      {"CM_DISCARD_TO_OPEN_LOG", CM_DISCARD_TO_OPEN_LOG},
      {"CM_DRAW_FROM_CLOSED_DECK", CM_DRAW_FROM_CLOSED_DECK},
      {"CM_DRAW_FROM_CLOSED_LOG", CM_DRAW_FROM_CLOSED_LOG},
      {"CM_DRAW_FROM_OPEN_DECK", CM_DRAW_FROM_OPEN_DECK},
      {"CM_DRAW_FROM_OPEN_DECK_NEW", CM_DRAW_FROM_OPEN_DECK_NEW},
      {"CM_DRAW_FROM_OPEN_LOG", CM_DRAW_FROM_OPEN_LOG},
      {"CM_DROP_CHECK", CM_DROP_CHECK},
      {"CM_FINISHED_DECLARING", CM_FINISHED_DECLARING},
      {"CM_FINISHED_INITIAL_DECLARING", CM_FINISHED_INITIAL_DECLARING},
      {"CM_GAMEID_UPDATED_LOG", CM_GAMEID_UPDATED_LOG},
      {"CM_GAME_ENDS_LOG", CM_GAME_ENDS_LOG},
      {"CM_GAME_TIMER_FINISH_LOG", CM_GAME_TIMER_FINISH_LOG},
      {"CM_GAME_TIMER_STARTS_LOG", CM_GAME_TIMER_STARTS_LOG},
      {"CM_GET_DECLARED_PLAYER_HAND_COMBINED", CM_GET_DECLARED_PLAYER_HAND_COMBINED},
      {"CM_HAND_CARDS_RECEIVED_LOG", CM_HAND_CARDS_RECEIVED_LOG},
      {"CM_HAND_ENDS_LOG", CM_HAND_ENDS_LOG},
      {"CM_HAND_NUMBER_LOG", CM_HAND_NUMBER_LOG},
      {"CM_HAND_STARTS_LOG", CM_HAND_STARTS_LOG},
      {"CM_JOKER_SELECTED_LOG", CM_JOKER_SELECTED_LOG},
      {"CM_LAST_GAME", CM_LAST_GAME},
      {"CM_MOVE_CARD_TO_GROUP", CM_MOVE_CARD_TO_GROUP},
      {"CM_NEW_GAME_STARTED_LOG", CM_NEW_GAME_STARTED_LOG},
      {"CM_OPEN_DECK_CARD_AT_START_LOG", CM_OPEN_DECK_CARD_AT_START_LOG},
      {"CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK", CM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK},
      {"CM_PLAYER_ALLOCATED_CHIPS_LOG", CM_PLAYER_ALLOCATED_CHIPS_LOG},
      {"CM_PLAYER_BACK", CM_PLAYER_BACK},
      {"CM_PLAYER_BONUS_TIMER_ENDED_LOG", CM_PLAYER_BONUS_TIMER_ENDED_LOG},
      {"CM_PLAYER_BONUS_TIMER_STARTED_LOG", CM_PLAYER_BONUS_TIMER_STARTED_LOG},
      {"CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG", CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG},
      {"CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG", CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG},
      {"CM_PLAYER_DECLARES_CARD_LOG", CM_PLAYER_DECLARES_CARD_LOG},
      {"CM_PLAYER_DISCONNECTED_AT_GAME_LOG", CM_PLAYER_DISCONNECTED_AT_GAME_LOG},
      {"CM_PLAYER_DISCONNECTED_AT_TABLE_LOG", CM_PLAYER_DISCONNECTED_AT_TABLE_LOG},
      {"CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION", CM_PLAYER_DROPPED_AFTER_WRONG_DECLARATION},
      {"CM_PLAYER_IS_AWAY_LOG", CM_PLAYER_IS_AWAY_LOG},
      {"CM_PLAYER_JOINED_AS_SPECTATOR_LOG", CM_PLAYER_JOINED_AS_SPECTATOR_LOG},
      {"CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG", CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG},
      {"CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG", CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG},
      {"CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG", CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG},
      {"CM_PLAYER_LOST_GAME_LOG", CM_PLAYER_LOST_GAME_LOG},
      {"CM_PLAYER_LOST_HAND_LOG", CM_PLAYER_LOST_HAND_LOG},
      {"CM_PLAYER_MADE_A_VALID_DECLARATION", CM_PLAYER_MADE_A_VALID_DECLARATION},
      {"CM_PLAYER_MADE_A_WRONG_DECLARATION", CM_PLAYER_MADE_A_WRONG_DECLARATION},
      {"CM_PLAYER_MISSED_TURN_LOG", CM_PLAYER_MISSED_TURN_LOG},
      {"CM_PLAYER_RECONNECTS_AT_GAME_LOG", CM_PLAYER_RECONNECTS_AT_GAME_LOG},
      {"CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW", CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW},
      {"CM_PLAYER_RECONNECTS_AT_TABLE_LOG", CM_PLAYER_RECONNECTS_AT_TABLE_LOG},
      {"CM_PLAYER_SEATS_ON_GAME_LOG", CM_PLAYER_SEATS_ON_GAME_LOG},
      {"CM_PLAYER_SEATS_ON_TABLE_LOG", CM_PLAYER_SEATS_ON_TABLE_LOG},
      {"CM_PLAYER_TURN_LOG", CM_PLAYER_TURN_LOG},
      {"CM_PLAYER_TURN_TIMER_ENDED_LOG", CM_PLAYER_TURN_TIMER_ENDED_LOG},
      {"CM_PLAYER_WINS_GAME_LOG", CM_PLAYER_WINS_GAME_LOG},
      {"CM_PLAYER_WINS_HAND_LOG", CM_PLAYER_WINS_HAND_LOG},
      {"CM_PLAY_AGAIN", CM_PLAY_AGAIN},
      {"CM_PRIZE_AUTO_SPLIT_LOG", CM_PRIZE_AUTO_SPLIT_LOG},
      {"CM_PRIZE_AWARDED_TO_USER_LOG", CM_PRIZE_AWARDED_TO_USER_LOG},
      {"CM_REJOIN_TABLE", CM_REJOIN_TABLE},
      {"CM_REQUEST_DROP", CM_REQUEST_DROP},
      {"CM_REQUEST_LAST_HAND_HISTORY", CM_REQUEST_LAST_HAND_HISTORY},
      {"CM_REQUEST_PLAY_AGAIN", CM_REQUEST_PLAY_AGAIN},
      {"CM_REQUEST_REJOIN_TABLE", CM_REQUEST_REJOIN_TABLE},
      {"CM_RESULT_SCREEN_SHOWN_LOG", CM_RESULT_SCREEN_SHOWN_LOG},
      {"CM_RESULT_SCREEN_TIMER_ENDS_LOG", CM_RESULT_SCREEN_TIMER_ENDS_LOG},
      {"CM_SCOREBOARD", CM_SCOREBOARD},
      {"CM_SEATS_INFO", CM_SEATS_INFO},
      {"CM_SHOW_BEST_HAND", CM_SHOW_BEST_HAND},
      {"CM_SHOW_INITIAL_HAND_CARDS_LOG", CM_SHOW_INITIAL_HAND_CARDS_LOG},
      {"CM_SORT_CARDS_LOG", CM_SORT_CARDS_LOG},
      {"CM_START_CARD_DISTRIBUTION_LOG", CM_START_CARD_DISTRIBUTION_LOG},
      {"CM_TOSSCARD_LOG", CM_TOSSCARD_LOG},
      {"CM_TOSSCARD_WINNER_LOG", CM_TOSSCARD_WINNER_LOG},
      {"CM_TOURNAMENT_FINISHED_LOG", CM_TOURNAMENT_FINISHED_LOG},
      {"CM_TOURNAMENT_REJOIN_ALLOWED_LOG", CM_TOURNAMENT_REJOIN_ALLOWED_LOG},
      {"CM_TOURNAMENT_ROUND_ENDED_LOG", CM_TOURNAMENT_ROUND_ENDED_LOG},
      {"CM_TOURNAMENT_ROUND_STARTED_LOG", CM_TOURNAMENT_ROUND_STARTED_LOG},
      {"CM_TOURNAMENT_STARTED_LOG", CM_TOURNAMENT_STARTED_LOG},
      {"CM_USER_PROMOTED_TO_ROUND_LOG", CM_USER_PROMOTED_TO_ROUND_LOG},
      {"CM_USER_REJOINED_TOURNAMENT_LOG", CM_USER_REJOINED_TOURNAMENT_LOG},
      {"CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG", CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG},
      {"NOT_USED_SM_JOIN_NEW_TABLE", NOT_USED_SM_JOIN_NEW_TABLE},
      {"NOT_USED_SM_REQUEST_JOIN_NEW_TABLE", NOT_USED_SM_REQUEST_JOIN_NEW_TABLE},
      {"SM_ADD_CARD", SM_ADD_CARD},
      {"SM_ALL_DECLARE", SM_ALL_DECLARE},
      {"SM_BEGIN_NEW_DEAL", SM_BEGIN_NEW_DEAL},
      {"SM_BEGIN_NEW_GAME", SM_BEGIN_NEW_GAME},
      {"SM_BEST_HAND", SM_BEST_HAND},
      {"SM_BIG_GAME_EVENT", SM_BIG_GAME_EVENT},
      {"SM_CLEAN_UP_WAIT", SM_CLEAN_UP_WAIT},
      {"SM_DEAL_CARDS", SM_DEAL_CARDS},
      {"SM_DECLARED_PLAYER_HAND_COMBINED", SM_DECLARED_PLAYER_HAND_COMBINED},
      {"SM_DISCARDED_CARDS", SM_DISCARDED_CARDS},
      {"SM_DISCARD_TO_FACE_UP", SM_DISCARD_TO_FACE_UP},
      {"SM_DREW_FROM_CLOSED", SM_DREW_FROM_CLOSED},
      {"SM_DREW_FROM_OPEN", SM_DREW_FROM_OPEN},
      {"SM_DROP_CHECK_STATUS", SM_DROP_CHECK_STATUS},
      {"SM_ENABLE_SCORE_CARD", SM_ENABLE_SCORE_CARD},
      {"SM_FACE_UP_MISMATCH", SM_FACE_UP_MISMATCH},
      {"SM_FINISH_TIME_REMAINING", SM_FINISH_TIME_REMAINING},
      {"SM_FULL_GAME_STATE", SM_FULL_GAME_STATE},
      {"SM_GAME_IN_PROGRESS", SM_GAME_IN_PROGRESS},
      {"SM_GAME_OVER", SM_GAME_OVER},
      {"SM_GAME_START", SM_GAME_START},
      {"SM_GAME_TIME_LEFT", SM_GAME_TIME_LEFT},
      {"SM_GIFT_INFO", SM_GIFT_INFO},
      {"SM_HAND_MISMATCH", SM_HAND_MISMATCH},
      {"SM_LAST_HAND_HISTORY", SM_LAST_HAND_HISTORY},
      {"SM_NEXT_HAND_TIMER_BEGIN", SM_NEXT_HAND_TIMER_BEGIN},
      {"SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK", SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK},
      {"SM_PLAYER_ACTIVE", SM_PLAYER_ACTIVE},
      {"SM_PLAYER_AWAY", SM_PLAYER_AWAY},
      {"SM_PLAYER_AWAY_STATUS", SM_PLAYER_AWAY_STATUS},
      {"SM_PLAYER_BONUS_STATUS", SM_PLAYER_BONUS_STATUS},
      {"SM_PLAYER_DROPPED", SM_PLAYER_DROPPED},
      {"SM_PLAYER_FINAL_HAND", SM_PLAYER_FINAL_HAND},
      {"SM_PLAYER_FINAL_HAND_COMBINED", SM_PLAYER_FINAL_HAND_COMBINED},
      {"SM_PLAYER_FIRST_TURN_OVER", SM_PLAYER_FIRST_TURN_OVER},
      {"SM_PLAYER_HAND_CARDS", SM_PLAYER_HAND_CARDS},
      {"SM_PLAYER_LOSES_HAND", SM_PLAYER_LOSES_HAND},
      {"SM_PLAYER_ON_AUTO_DROP", SM_PLAYER_ON_AUTO_DROP},
      {"SM_PLAYER_ON_LAST_GAME", SM_PLAYER_ON_LAST_GAME},
      {"SM_PLAYER_REJOIN_POPUP", SM_PLAYER_REJOIN_POPUP},
      {"SM_PLAYER_TOSS_CARD", SM_PLAYER_TOSS_CARD},
      {"SM_PLAYER_TURN_BEGIN", SM_PLAYER_TURN_BEGIN},
      {"SM_PLAYER_TURN_BONUS_TIME", SM_PLAYER_TURN_BONUS_TIME},
      {"SM_PLAYER_WINS_GAME", SM_PLAYER_WINS_GAME},
      {"SM_PLAYER_WINS_HAND", SM_PLAYER_WINS_HAND},
      {"SM_PLAYER_WIN_AMOUNT", SM_PLAYER_WIN_AMOUNT},
      {"SM_REJOIN_TOURNAMENT_TABLE", SM_REJOIN_TOURNAMENT_TABLE},
      {"SM_REMOVE_PLAYER", SM_REMOVE_PLAYER},
      {"SM_RESEAT_PLAYERS", SM_RESEAT_PLAYERS},
      {"SM_RESULT_SUMMARY", SM_RESULT_SUMMARY},
      {"SM_RESULT_SUMMARY_COMBINED", SM_RESULT_SUMMARY_COMBINED},
      {"SM_SCOREBOARD_RESULT", SM_SCOREBOARD_RESULT},
      {"SM_SERVER_GROUPS_INFO", SM_SERVER_GROUPS_INFO},
      {"SM_SET_DEALER", SM_SET_DEALER},
      {"SM_SET_FACE_UP", SM_SET_FACE_UP},
      {"SM_SET_FINISH_SLOT", SM_SET_FINISH_SLOT},
      {"SM_SET_JOKER", SM_SET_JOKER},
      {"SM_SHOW_LAST_GAME_POPUP", SM_SHOW_LAST_GAME_POPUP},
      {"SM_SHOW_PLAY_AGAIN", SM_SHOW_PLAY_AGAIN},
      {"SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE", SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE},
      {"SM_SHOW_TOSS_IN_PROGRESS", SM_SHOW_TOSS_IN_PROGRESS},
      {"SM_SPLIT_ALLOWED", SM_SPLIT_ALLOWED},
      {"SM_SPLIT_STATUS", SM_SPLIT_STATUS},
      {"SM_SWITCH_TABLE", SM_SWITCH_TABLE},
      {"SM_TOURNAMENT_NEXT_ROUND_START_TIME", SM_TOURNAMENT_NEXT_ROUND_START_TIME},
      {"SM_UPDATE_PLAYER_BALANCE", SM_UPDATE_PLAYER_BALANCE},
      {"SM_UPDATE_PRIZE_POOL", SM_UPDATE_PRIZE_POOL},
      {"SM_UPDATE_SCORE", SM_UPDATE_SCORE},
      {"SM_VIEW_RESULTS_TIME_REMAINING", SM_VIEW_RESULTS_TIME_REMAINING},
      {"CM_LOG_TICKET", CM_LOG_TICKET},
      {"CM_PLAYER_RESPONSE_SPLIT_POOL", CM_PLAYER_RESPONSE_SPLIT_POOL},
      {"CM_REQUEST_GIFT_INFO", CM_REQUEST_GIFT_INFO},
      {"CM_REQUEST_PLAYER_NOTE", CM_REQUEST_PLAYER_NOTE},
      {"CM_REQUEST_POOL_SPLIT", CM_REQUEST_POOL_SPLIT},
      {"CM_REQUEST_RECIEVED_GIFTS", CM_REQUEST_RECIEVED_GIFTS},
      {"CM_REQUEST_SEND_GIFT", CM_REQUEST_SEND_GIFT},
      {"CM_SELECT_RECIEVED_GIFTS", CM_SELECT_RECIEVED_GIFTS},
      {"SM_AUTO_SPLIT_DETAILS", SM_AUTO_SPLIT_DETAILS},
      {"SM_PLAYER_NOTE", SM_PLAYER_NOTE},
      {"SM_RECIEVED_GIFTS", SM_RECIEVED_GIFTS},
      {"SM_REQUEST_ACTION_ON_POOL_SPLIT", SM_REQUEST_ACTION_ON_POOL_SPLIT},
      {"SM_SEND_GIFT", SM_SEND_GIFT},
      {"SM_START_MANUAL_SPLIT_TIMERS", SM_START_MANUAL_SPLIT_TIMERS},
      {"SM_START_REJOIN_TIMERS", SM_START_REJOIN_TIMERS},
      {"SM_UPDATE_PLAYER_GIFT", SM_UPDATE_PLAYER_GIFT},
      {"CM_JOIN_TABLE_INSTANCE_V3", CM_JOIN_TABLE_INSTANCE_V3},
      {"SM_LOGIN_FAILED", SM_LOGIN_FAILED},
      {"SM_LOGIN_SUCCESS", SM_LOGIN_SUCCESS},
      {"SM_MACHINE_UID", SM_MACHINE_UID},
      {"CM_REQUEST_ADD_PLAYER_NOTE", CM_REQUEST_ADD_PLAYER_NOTE},
      {"CM_REQUEST_SAVE_APK", CM_REQUEST_SAVE_APK},
      {"CM_REQUEST_SAVE_MOB", CM_REQUEST_SAVE_MOB},
      {"SM_CUSTOM_SERVER_ERROR", SM_CUSTOM_SERVER_ERROR},
      {"SM_CUSTOM_SERVER_MESSAGE", SM_CUSTOM_SERVER_MESSAGE},
      {"SM_CUSTOM_TABLE_MESSAGE", SM_CUSTOM_TABLE_MESSAGE},
      {"CM_10CARD_DONT_SHOW_AGAIN", CM_10CARD_DONT_SHOW_AGAIN},
      {"CM_3DECK_DONT_SHOW_AGAIN", CM_3DECK_DONT_SHOW_AGAIN},
      {"CM_CUSTOM_GAME_CLIENT_LOG", CM_CUSTOM_GAME_CLIENT_LOG},
      {"CM_GET_FULL_GAME_STATE", CM_GET_FULL_GAME_STATE},
      {"CM_INITIAL_THEME_DATA", CM_INITIAL_THEME_DATA},
      {"CM_LEAVE_TABLE", CM_LEAVE_TABLE},
      {"CM_PLAYER_PROFILE", CM_PLAYER_PROFILE},
      {"CM_PLAY_AGAIN_SIMILAR_TABLE", CM_PLAY_AGAIN_SIMILAR_TABLE},
      {"CM_REQUEST_AVATAR_CHANGE", CM_REQUEST_AVATAR_CHANGE},
      {"CM_REQUEST_DROP_AND_LEAVE", CM_REQUEST_DROP_AND_LEAVE},
      {"CM_REQUEST_STANDUP", CM_REQUEST_STANDUP},
      {"CM_REQUEST_THEME_CHANGE", CM_REQUEST_THEME_CHANGE},
      {"CM_SELECT_SEAT", CM_SELECT_SEAT},
      {"CM_SELECT_SEAT_EXT", CM_SELECT_SEAT_EXT},
      {"CM_SWITCH_TABLE", CM_SWITCH_TABLE},
      {"CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE", CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE},
      {"SM_ALLOW_SEATING", SM_ALLOW_SEATING},
      {"SM_LEAVE_TABLE_ACKNOWLEDGEMENT", SM_LEAVE_TABLE_ACKNOWLEDGEMENT},
      {"SM_NOT_ENOUGH_FUNDS", SM_NOT_ENOUGH_FUNDS},
      {"SM_PLAYER_DISCONNECTED", SM_PLAYER_DISCONNECTED},
      {"SM_PLAYER_PROFILE", SM_PLAYER_PROFILE},
      {"SM_PLAYER_PROFILE_PRIVATE", SM_PLAYER_PROFILE_PRIVATE},
      {"SM_RECORD_NEW_PLAYER", SM_RECORD_NEW_PLAYER},
      {"SM_RESPONSE_STANDUP", SM_RESPONSE_STANDUP},
      {"SM_SET_TABLE_INSTRUCTION", SM_SET_TABLE_INSTRUCTION},
      {"SM_SHOW_10CARD_POPUP", SM_SHOW_10CARD_POPUP},
      {"SM_SHOW_3DECK_POPUP", SM_SHOW_3DECK_POPUP},
      {"SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP", SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP},
      {"SM_TABLE_FULL", SM_TABLE_FULL},
      {"SM_UPDATE_AVATAR", SM_UPDATE_AVATAR},
      {"SM_UPDATE_NEW_PLAYER", SM_UPDATE_NEW_PLAYER},
      {"SM_UPDATE_PLAYER", SM_UPDATE_PLAYER},
      {"SM_UPDATE_PLAYER_COMBINED", SM_UPDATE_PLAYER_COMBINED},
      {"SM_UPDATE_PLAYER_STATUS", SM_UPDATE_PLAYER_STATUS},
      {"SM_UPDATE_TABLE", SM_UPDATE_TABLE},
      {"SM_UPDATE_TABLE_TIMERS", SM_UPDATE_TABLE_TIMERS},
      {"SM_WAITING_ON_NEW_GAME", SM_WAITING_ON_NEW_GAME},
      {"SM_WAITING_ON_PLAYERS", SM_WAITING_ON_PLAYERS},
      {"CM_REQUEST_TOURNAMENT_REJOIN", CM_REQUEST_TOURNAMENT_REJOIN},
      {"NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE", NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE},
      {"SM_LIST_OF_PROMOTED_PLAYERS", SM_LIST_OF_PROMOTED_PLAYERS},
      {"SM_TOURNAMENT_INFO", SM_TOURNAMENT_INFO},
      {"SM_TOURNAMENT_PRIZE", SM_TOURNAMENT_PRIZE},
      {"SM_TOURNAMENT_REJOIN_INFO", SM_TOURNAMENT_REJOIN_INFO},
      {"SM_TOURNAMENT_REJOIN_RESULT", SM_TOURNAMENT_REJOIN_RESULT},
      {"SM_TOURNAMENT_TIMED_OUT", SM_TOURNAMENT_TIMED_OUT},
      {"SM_UPDATE_TOURNAMENT_INFO", SM_UPDATE_TOURNAMENT_INFO},
      {"CM_LEAVE_TABLE_V2", CM_LEAVE_TABLE_V2},
      {"CM_REQUEST_DC_SETTINGS", CM_REQUEST_DC_SETTINGS},
      {"CM_UPDATE_DC_SETTINGS", CM_UPDATE_DC_SETTINGS},
      {"CM_GET_SPLIT_STATUS_COMBINED", CM_GET_SPLIT_STATUS_COMBINED},
      {"SM_SPLIT_STATUS_COMBINED", SM_SPLIT_STATUS_COMBINED},
      {"SM_DC_SETTINGS", SM_DC_SETTINGS},
      {"SM_DC_SETTINGS_STATE", SM_DC_SETTINGS_STATE},
      {"CM_CUSTOM_GAME_CLIENT_LOG_V2", CM_CUSTOM_GAME_CLIENT_LOG_V2},
      {"SM_GAME_PLAY_HINTS", SM_GAME_PLAY_HINTS},
      {"CM_ENABLE_EXPERT_TIPS", CM_ENABLE_EXPERT_TIPS},
      {"SM_EXPERT_TIP_BETTER_ACTION", SM_EXPERT_TIP_BETTER_ACTION},
      {"SM_EXPERT_TIPS_AVAILABLE", SM_EXPERT_TIPS_AVAILABLE},
      {"CM_SHOW_BEST_GROUP", CM_SHOW_BEST_GROUP},
      {"SM_SPIN_AND_GO_TIMERS_CONFIG", SM_SPIN_AND_GO_TIMERS_CONFIG},
      {"SM_ELIMINATED_FROM_TOURNAMENT", SM_ELIMINATED_FROM_TOURNAMENT},
      {"SM_LAST_GAME_IN_TOURNAMENT", SM_LAST_GAME_IN_TOURNAMENT},
      {"SM_UPDATE_TOURNAMENT_RANKS", SM_UPDATE_TOURNAMENT_RANKS},
      {"CM_TOURNAMENT_RANKING", CM_TOURNAMENT_RANKING},
      {"SM_TOURNAMENT_RANKING", SM_TOURNAMENT_RANKING},
      {"SM_TOURNAMENT_CASH_POOL_CHANGED", SM_TOURNAMENT_CASH_POOL_CHANGED},
      {"CM_JOIN_BASE", CM_JOIN_BASE},
      {"SM_CONNECTION_CLOSED", SM_CONNECTION_CLOSED},
      {"SM_INIT", SM_INIT},
  }};
};

}  // namespace PelorinGames::Networking
