/*
 * Plays the host application's part for development: it logs a test user in to the lobby server
 * over a web socket and turns lobby frames into signals and host messages for the game. Received
 * frames go into mList, and OnUpdate hands one per update to Handle, which acts on the frame's
 * "type". A login reply stores the game-server token and sends the subscriptions; an opened table
 * leads to Play, which sends the game "Init" before "GameStart". Requests remember the variant,
 * player count and currency, because Play needs them when the reply comes. mList is reached only
 * under mLockObject.
 */
#include "game/devtools/FlutterSocket.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/web/WebLogRedaction.h"
#include "game/core/GameLogData.h"
#include "game/devtools/LobbyRecords.h"

namespace PelorinGames::Rummy {

using VantrelGames::ExtensionMethods;
using VantrelGames::JsonException;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::WebServices::WebLogRedaction;

namespace {

// The stored number is the user's position in the development data's list, not the user's own id.
constexpr const char* kUserIdKey = "userid";

// The table-configuration subscriptions, in the order they are sent.
constexpr std::array<std::pair<const char*, const char*>, 9> kSubscriptions{{{"COINS", "POINTS"},
                                                                            {"RUPEES", "POINTS"},
                                                                            {"COINS", "POOL"},
                                                                            {"RUPEES", "POOL"},
                                                                            {"COINS", "DEAL"},
                                                                            {"RUPEES", "DEAL"},
                                                                            {"RUPEES", "DEAL_SNG"},
                                                                            {"RUPEES", "KNOCK_OUT"},
                                                                            {"COINS", "KNOCK_OUT"}}};

// Goes into the join request by plain text replacement, inside quotes, so it must hold no quote or
// backslash; the frame would then not parse and SendRewritten would not send it.
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Linux; Android 6.0; Nexus 5 Build/MRA58N) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/87.0.4280.88 Mobile Safari/537.36";

// The avatar pictures the host lists: 1-9, 11-19, 21-29, 32-38, 41-48, 51-54, 56-58, 62, 63.
std::vector<std::string> AvatarNames() {
  std::vector<std::string> names;
  // Each pair is an inclusive run, so a single picture is written with equal ends, as {62, 62}.
  // The nine runs give 9+9+9+7+8+4+3+1+1 = 51 names.
  const std::array<std::pair<int, int>, 9> runs{{{1, 9}, {11, 19}, {21, 29}, {32, 38}, {41, 48}, {51, 54}, {56, 58}, {62, 62}, {63, 63}}};
  for (const auto& [first, last] : runs)
    for (int n = first; n <= last; ++n) names.push_back(std::to_string(n) + ".png");
  return names;
}

// The record is shared and const, so all listeners of a signal can keep the same copy and none can
// change it for the others. A node that does not fit throws JsonException, which Handle catches.
template <class T>
std::shared_ptr<const T> Read(const nlohmann::json& node) {
  return std::make_shared<const T>(ExtensionMethods::FromJsonNode<T>(node));
}

}  // namespace

void FlutterSocket::OnCreate() {
  BaseBehaviour::OnCreate();
  // Makes this component the one reached through instance, in place of any the handle named
  // before.
  instance = engine::Handle<FlutterSocket>(this);
  const auto file = DevelopmentData::DefaultPath();
  userData = DevelopmentData::LoadUserData(file);
  serverData = DevelopmentData::LoadServerData(file);
  lobbyData = DevelopmentData::LoadLobbyClientData(file);
}

// Only fills the user list and listens to it; no connection is opened here. That happens in
// OnConnectForEditor, which a change of selection calls.
void FlutterSocket::OnStart() {
  engine::Dropdown* users = dropDown.Get();
  if (users == nullptr) return;
  std::vector<std::string> names;
  for (const UserData& user : userData.userData) names.push_back(user.userName.value_or(std::to_string(user.userID)));
  users->ClearOptions();
  users->AddOptions(names);
  // Shows the saved choice before the handler is added and without an event, so start-up neither
  // saves the choice again nor reconnects. An empty list gets -1, no selection.
  users->SetValueWithoutNotify(names.empty() ? -1 : engine::Prefs::GetInt(kUserIdKey, 0));
  users->onValueChanged.Add(engine::Event<int>::Handler::Bind(this, [this](int index) { OnSelectionChange(index); }, "OnSelectionChange"));
}

void FlutterSocket::OnDestroy() {
  Close();
  BaseBehaviour::OnDestroy();
}

// The saved position may be older than the present list, so it is checked on each call: with three
// users, 0 to 2 are valid and 3 gives null. The negative test comes first because the cast to an
// unsigned type would turn -1 into a huge number. The pointer goes into userData and lasts only as
// long as that list is unchanged.
const UserData* FlutterSocket::SelectedUser() const {
  const int32_t index = engine::Prefs::GetInt(kUserIdKey, 0);
  if (index < 0 || std::size_t(index) >= userData.userData.size()) return nullptr;
  return &userData.userData[std::size_t(index)];
}

std::size_t FlutterSocket::QueuedFrames() {
  std::lock_guard lock(mLockObject);
  return mList.size();
}

// The choice is saved first because OnConnectForEditor reads it back through SelectedUser. The old
// connection is closed before the new one, so the old user's waiting frames are gone before the
// new login.
void FlutterSocket::OnSelectionChange(int32_t index) {
  engine::Prefs::SetInt(kUserIdKey, index);
  Close();
  OnConnectForEditor();
}

void FlutterSocket::OnConnectForEditor() {
  const UserData* user = SelectedUser();
  if (user == nullptr) {
    VDebug::LogError(fmt::format("FlutterSocket: no test user at {0} of {1}", engine::Prefs::GetInt(kUserIdKey, 0),
                                 userData.userData.size()),
                     Mask::Networking);
    return;
  }
  // Takes the addresses of the server row whose environment is the user's. The loop does not stop
  // at a match, so with several such rows the last one counts.
  for (const ServerData& server : serverData.serverData) {
    if (server.serverEnv != user->serverEnv) continue;
    mainServerURl = server.mainServerURl.value_or("");
    gameServerURL = server.gameServerURL.value_or("");
  }
  userdId = user->userID;
  mLoginFrame.clear();
  // The login frame is a template cut at its two gaps: the user id goes after the first piece and
  // the token after the second. Pieces "a", "b", "c" with id 42 and token "t" give "a42btc". Any
  // other number of pieces leaves the frame empty, and OnSocketOpen then sends no login.
  if (lobbyData.loginFrame && lobbyData.loginFrame->size() == 3) {
    const auto& pieces = *lobbyData.loginFrame;
    mLoginFrame = pieces[0] + std::to_string(user->userID) + pieces[1] + user->authToken.value_or("") + pieces[2];
  } else {
    VDebug::LogError("FlutterSocket: the development data has no login frame of three pieces", Mask::Networking);
  }
  if (mainServerURl.empty()) {
    VDebug::LogError("FlutterSocket: no lobby server for the test user's environment", Mask::Networking);
    return;
  }
  webSocket = engine::WebSocket::Create(mainServerURl);
  // All handlers are in place before ConnectAsync, so an early open or error is not missed; the
  // login depends on the open event.
  webSocket->onOpen.Add(engine::Delegate<void(engine::WebSocket&)>(this, &FlutterSocket::OnSocketOpen));
  webSocket->onMessage.Add(
      engine::Delegate<void(engine::WebSocket&, const std::string&)>(this, &FlutterSocket::OnSocketMessage));
  webSocket->onError.Add(engine::Delegate<void(engine::WebSocket&, const std::string&)>(this, &FlutterSocket::OnSocketError));
  webSocket->onClose.Add(
      engine::Delegate<void(engine::WebSocket&, uint16_t, const std::string&)>(this, &FlutterSocket::OnSocketClose));
  webSocket->ConnectAsync();
  mPinging = true;
  // The first ping is due one full period after the connection is begun, not at once.
  mNextPing = engine::Time::realtimeSinceStartup() + kPingSeconds;
}

// Can be called with no socket; it then just stops the pings. Otherwise the order matters: the
// handlers go first, so the closing socket can no longer call into this object, and the queue is
// emptied last, so none of its frames is handled later.
void FlutterSocket::Close() {
  mPinging = false;
  if (!webSocket) return;
  webSocket->onOpen.Clear();
  webSocket->onMessage.Clear();
  webSocket->onError.Clear();
  webSocket->onClose.Clear();
  webSocket->CloseAsync();
  // CloseAsync only begins the close, so the socket is kept alive here until OnUpdate sees it as
  // Closed.
  mClosing.push_back(std::move(webSocket));
  webSocket.reset();
  std::lock_guard lock(mLockObject);
  mList.clear();
}

void FlutterSocket::SendData(const std::string& frame) {
  // Frames that contain "cm-rp" are sent but not logged. Others are logged in redacted form, and
  // the redaction is done only if that log level is on.
  if (frame.find("cm-rp") == std::string::npos && VDebug::CanLog(Mask::Networking, Priority::Low))
    VDebug::Log("Flutter CM " + WebLogRedaction::Redact(frame), Mask::Networking, Priority::Low);
  if (webSocket) webSocket->SendAsync(frame);
}

void FlutterSocket::SendRewritten(const std::string& frame) {
  // Ordered: the members keep their order, as the frame had them.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(frame, nullptr, false);
  // Parsing runs without exceptions, so bad text arrives here as a discarded value. The error
  // gives the size only, which keeps the frame's content, such as a login token, out of the log.
  if (parsed.is_discarded()) {
    VDebug::LogError(fmt::format("FlutterSocket: a frame of {0} bytes does not parse and was not sent", frame.size()),
                     Mask::Networking);
    return;
  }
  // Sends the parsed frame with an indent of two, so {"a":1} goes out as three lines. The text
  // sent is therefore not byte for byte the text passed in.
  SendData(parsed.dump(2));
}

// Called once the login has succeeded. Doubled braces in the format text are literal braces for
// fmt; {0} and {1} take the currency and the variant.
void FlutterSocket::SubscribeConfigs() {
  for (const auto& [money, variant] : kSubscriptions)
    SendRewritten(fmt::format(R"({{"type": "cm-table-configs-subscribe", "currency": "{0}", "gameVariant": "{1}", "handType": "CARDS_13"}})",
                              money, variant));
  SendRewritten(R"({"type": "cm-table-configs-unsubscribe"})");
  SendRewritten(R"({"type": "cm-list-tournament", "isSubscribed": true, "props": {"juv": 2}})");
}

void FlutterSocket::OnFetchTableIDFromFlutterForEditor(int64_t configId, int32_t players, GameVariant gv,
                                                       const std::string& tableCurrency) {
  // The reply "sm-open-table" gives the table and its server address only, so the rest of what
  // Play puts in "GameStart" is stored here until then.
  tableConfigID = configId;
  noOfPlayer = players;
  _GameVariant = gv;
  currency = tableCurrency;
  SendRewritten(fmt::format(
      R"({{"type":"cm-join-table-config","tableConfigId":{0},"deviceType":"mob","loginAttachment":{{"deviceInfo":{{"deviceType":"mob"}},"browserName":"Chrome","browserVersion":"87","userAgentType":"{1}","userAgent":"{1}"}},"latitude":"","longitude":""}})",
      configId, kUserAgent));
}

void FlutterSocket::OnFetchTableFormMyJoinedGames(int64_t tableID, int32_t players, GameVariant gv,
                                                  const std::string& gameServerIP, bool isBgTable) {
  noOfPlayer = players;
  _GameVariant = gv;
  // The table id and address are already known, so this starts play directly and asks the lobby
  // nothing.
  Play(tableID, gameServerIP, isBgTable, false, gv, 0);
}

void FlutterSocket::OnJoinTournamet(int32_t entryFee, const std::string& entryFeeType, bool isSpecificTicket,
                                    int32_t tournamentId) {
  // Members not set here, such as the position, stay empty and are left out. Unlike most requests
  // this one goes straight to SendData, as ToJson has already built valid JSON.
  cm_join_tournament request;
  request.type = "cm-join-tournament";
  request.tournamentId = tournamentId;
  request.entryFee = entryFee;
  request.entryFeeType = entryFeeType;
  request.isSpecificTicket = isSpecificTicket;
  request.userDeviceType = "mob";
  SendData(ExtensionMethods::ToJson(request));
}

void FlutterSocket::TakeSeat(int32_t tournamentID, bool /*isRapid*/, GameVariant gv) {
  SendData(R"({"type": "cm-tourney-take-seat", "tourneyId": )" + std::to_string(tournamentID) + "}");
  _GameVariant = gv;
  // The request above is sent whether or not the table is known. Starting the game needs the
  // address from an earlier "sm-list-tournament" or "sm-round-tables-updates-msg"; without one,
  // only the error is logged.
  const auto it = gameInfoDict.find(tournamentID);
  if (it == gameInfoDict.end()) {
    VDebug::LogError("FlutterSocket: no table known for tournament " + std::to_string(tournamentID), Mask::Networking);
    return;
  }
  Play(it->second.tableInstanceId, it->second.gameServerIp.value_or(""), false, true, gv, tournamentID);
}

void FlutterSocket::ReloadChips() { SendData(R"({type: "cm-reload-chips"})"); }

void FlutterSocket::Subscribe_LB_List() { SendRewritten(R"({"type":"cm-subscribe-fendrow-leaderboard-list-msg"})"); }

// The same message type as the list subscription; the added leaderboardId narrows it to one board.
// The id is joined in as a bare JSON number.
void FlutterSocket::Subscribe_LB_Indivisual(int32_t leaderboardId) {
  SendRewritten(R"({"type":"cm-subscribe-fendrow-leaderboard-list-msg","leaderboardId":)" + std::to_string(leaderboardId) +
                "}");
}

void FlutterSocket::LB_OptIn(int32_t leaderboardId) {
  SendRewritten(R"({"type":"cm-new-user-optin-msg","platform":"mob","leaderboardId":)" + std::to_string(leaderboardId) + "}");
}

// Sends the game the messages a host sends when a table opens. Besides its arguments it reads
// members set earlier: the token from the login, the server address from the connection, and the
// player count, configuration and currency from the request. Without a bound signal it does
// nothing.
void FlutterSocket::Play(int64_t tableId, const std::string& gameServerIP, bool isBgTable, bool isTournament,
                         GameVariant gv, int64_t tournamentID) {
  if (!mSigOnFlutterMessage) return;
  InitData init;
  init.playerId = userdId;
  if (const UserData* user = SelectedUser()) init.userName = user->userName;
  init.authToken = gsAuthTokenID;
  init.maxTableLimit = 3;
  init.isMultiTableEnabled = multiTableEnabled;
  // "Init" must precede "GameStart": the game holds start data that comes before "Init" and opens
  // the table only once it has it.
  mSigOnFlutterMessage->Dispatch(FlutterMessage("Init", ExtensionMethods::ToJson(init)));

  GameStartData start;
  start.numPlayers = noOfPlayer;
  start.tableInstanceId = tableId;
  start.serverURL = gameServerURL;
  start.gameIP = gameServerIP;
  start.gameVariant = gv;
  // "RUPEES" alone makes a cash game; any other currency text, the empty one included, does not.
  start.isCashGame = currency == "RUPEES";
  start.isBackgroundTable = isBgTable;
  start.isScoreIndicatorActive = true;
  start.isTournament = isTournament;
  start.tournamentId = tournamentID;
  start.tableConfigId = tableConfigID;
  mSigOnFlutterMessage->Dispatch(FlutterMessage("GameStart", ExtensionMethods::ToJson(start)));

  mSigOnFlutterMessage->Dispatch(
      FlutterMessage("RummyFendrowConfig", fendrowConfig ? ExtensionMethods::ToJson(*fendrowConfig) : std::string("null")));

  AvatarData avatars;
  avatars.avatars = AvatarNames();
  avatars.baseURL = lobbyData.avatarBaseURL.value_or("");
  mSigOnFlutterMessage->Dispatch(FlutterMessage("AvatarList", ExtensionMethods::ToJson(avatars)));

  GameLogData log;
  log.analyticEvent = AnalyticEvent::MyJoinedGames_take_seat_clicked_POINTS;
  log.metaData["tableId"] = "123465";
  mSigOnFlutterMessage->Dispatch(FlutterMessage("GameLog", ExtensionMethods::ToJson(log)));
}

// ---- the connection ----

void FlutterSocket::OnSocketOpen(engine::WebSocket&) {
  if (!mLoginFrame.empty()) SendRewritten(mLoginFrame);
}

// Only checks and stores the frame; the parsing waits for OnUpdate. A frame of exactly
// kMaxFrameBytes still passes, a larger one is dropped and the connection stays open.
void FlutterSocket::OnSocketMessage(engine::WebSocket&, const std::string& text) {
  if (text.size() > kMaxFrameBytes) {
    VDebug::LogError(fmt::format("FlutterSocket: a frame of {0} bytes is over the limit and was refused", text.size()),
                     Mask::Networking);
    return;
  }
  {
    // The inner block ends the lock before the error path below, because Close takes the same lock
    // itself.
    std::lock_guard lock(mLockObject);
    if (mList.size() < kMaxQueuedFrames) {
      mList.push_back(text);
      return;
    }
  }
  VDebug::LogError(fmt::format("FlutterSocket: more than {0} frames wait: the lobby floods, closing", kMaxQueuedFrames),
                   Mask::Networking);
  // A full queue ends the connection instead of dropping single frames, and Close discards the
  // frames still waiting.
  Close();
}

void FlutterSocket::OnSocketError(engine::WebSocket&, const std::string& what) {
  VDebug::Log(fmt::format("SocketError => {0}:{1}", what, "WebSocketException"), Mask::Networking, Priority::Low);
}

// Stops the pings but leaves the queue alone, so frames that came before the close are still
// handled.
void FlutterSocket::OnSocketClose(engine::WebSocket&, uint16_t code, const std::string& reason) {
  VDebug::Log(fmt::format("SocketClose => {0}:{1}", reason, code), Mask::Networking, Priority::Low);
  mPinging = false;
}

void FlutterSocket::OnUpdate() {
  // Lets go of the sockets that Close parked, once their close is complete.
  std::erase_if(mClosing, [](const auto& socket) { return socket->State() == engine::WebSocketState::Closed; });
  if (mPinging && webSocket && engine::Time::realtimeSinceStartup() >= mNextPing) {
    // Adds to the due time, not to the present time, so late updates do not shift the rhythm: a
    // ping due at 100 s and sent at 100.4 s puts the next at 100 s plus the period. The time moves
    // on even when the socket is not open and no ping is sent.
    mNextPing += kPingSeconds;
    if (webSocket->State() == engine::WebSocketState::Open) SendData(kPingFrame);
  }
  std::string frame;
  {
    std::lock_guard lock(mLockObject);
    // Leaves the whole method when nothing waits, so work needed on every update belongs above
    // this point.
    if (mList.empty()) return;
    frame = std::move(mList.front());
    mList.pop_front();
  }
  // Runs after the lock is released: a listener may end up in Close, which takes the lock, and new
  // frames can be stored meanwhile. One frame per update spreads a burst over time: 30 waiting
  // frames take 30 updates.
  Handle(frame);
}

void FlutterSocket::Forward(const std::string& type, const std::string& text) {
  if (mSigOnFlutterMessage) mSigOnFlutterMessage->Dispatch(FlutterMessage(type, text));
}

// Sorts a frame by its "type". Text without that word is dropped silently, while text that has it
// but is no object with a text "type" is logged. Types not listed below are ignored after the log
// line.
void FlutterSocket::Handle(const std::string& text) {
  if (text.find("type") == std::string::npos) return;
  const nlohmann::json frame = nlohmann::json::parse(text, nullptr, false);
  if (!frame.is_object() || !frame.contains("type") || !frame["type"].is_string()) {
    VDebug::LogError(fmt::format("FlutterSocket: a frame of {0} bytes is no typed JSON object and was dropped", text.size()),
                     Mask::Networking);
    return;
  }
  if (VDebug::CanLog(Mask::Networking, Priority::Low))
    VDebug::Log("FlutterSocketMessage => " + WebLogRedaction::Redact(text), Mask::Networking, Priority::Low);
  const std::string type = frame["type"].get<std::string>();
  // Keeps a malformed record from ending more than its own frame. Values are converted before they
  // are assigned, so a failed conversion leaves the stored token, configuration or table as it
  // was.
  try {
    if (type == "sm-login-success") {
      // The token is stored for the "Init" that Play sends later; a reply without one stores the
      // empty text.
      gsAuthTokenID = ExtensionMethods::FromJsonNode<SM_AUTH>(frame).gsAuthToken.value_or("");
      SubscribeConfigs();
    } else if (type == "sm-table-configs") {
      if (mSigCreateFlutterLobby) mSigCreateFlutterLobby->Dispatch(Read<SM_TABLE_CONFIG>(frame));
    } else if (type == "sm-open-table") {
      const auto table = ExtensionMethods::FromJsonNode<SM_TABLE_ID>(frame);
      Play(table.tableInstanceId, table.gameServerIp.value_or(""), false, false, _GameVariant, 0);
    } else if (type == "sm-joined-tables") {
      if (mSigMyJoinedGames) mSigMyJoinedGames->Dispatch(Read<SM_JOINED_TABLE>(frame));
    } else if (type == "sm-multi-table-config") {
      // Reads the flag without throwing: a missing key or a value that is not a boolean, such as
      // 1, counts as false.
      multiTableEnabled = frame.contains("multiTableEnabled") && frame["multiTableEnabled"].is_boolean() &&
                          frame["multiTableEnabled"].get<bool>();
    } else if (type == "sm-list-tournament") {
      const auto list = Read<SM_LIST_TOURNAMENT>(frame);
      if (list->gameInfoPacketList)
        for (const GameInfo& info : *list->gameInfoPacketList) gameInfoDict[info.tournamentId] = info;
      if (mSigTournamentsLobby) mSigTournamentsLobby->Dispatch(list);
    } else if (type == "sm-join-tournament-result") {
      if (mSigJoinTournamentsResult) mSigJoinTournamentsResult->Dispatch(Read<SM_JOIN_TOURNAMENT_RESULT>(frame));
    } else if (type == "sm-round-tables-updates-msg") {
      const auto update = ExtensionMethods::FromJsonNode<SM_ROUND_TABLE_UPDATES_MESSAGE>(frame);
      if (update.gameInfo) gameInfoDict[update.gameInfo->tournamentId] = *update.gameInfo;
    } else if (type == "sm-rummy-fendrow-config") {
      // Kept as well as passed on, because Play sends it again for each table it starts. A frame
      // that does not convert throws here and so is not forwarded either.
      fendrowConfig = ExtensionMethods::FromJsonNode<SM_RUMMY_FENDROW_CONFIG>(frame);
      Forward("RummyFendrowConfig", text);
    } else if (type == "sm-cricket-scoreboard-msg") {
      // This and the leaderboard types below go on as the received text; only the name changes,
      // from the lobby's type to the host message the game knows.
      Forward("ScoreBoard", text);
    } else if (type == "sm-fendrow-leaderboard-list-msg") {
      Forward("SetFendrowLBListMsg", text);
    } else if (type == "sm-fendrow-leaderboard-response-msg") {
      Forward("SetFendrowLBResponseMsg", text);
    } else if (type == "sm-user-optIn-response-msg") {
      Forward("LBResponseOptIn_response", text);
    }
  } catch (const JsonException&) {
    // Already logged by the reader; the frame is dropped.
  }
}

}  // namespace PelorinGames::Rummy
