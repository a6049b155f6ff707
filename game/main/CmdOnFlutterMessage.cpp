/*
 * Receives each host message, finds its type in a fixed table and runs the handler, which
 * typically reads a record, stores it in a model and then signals. Tables need the player's data:
 * a "GameStart" that comes before "Init" is held in the game data model and opened by OnInit.
 * "DesignInfo" starts the loading of the first screens, and "IsUnityReady" is answered from the
 * flag which that loading sets. A record that cannot be read leaves the models as they were.
 */
#include "game/main/CmdOnFlutterMessage.h"

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/CrashReportMetadata.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/hostbridge/HostMessageRedaction.h"
#include "framework/localisation/Localization.h"
#include "game/core/GameConstants.h"
#include "game/core/GameMilestones.h"
#include "game/main/HostRecordReader.h"
#include "game/screens/widgets/UiLeaderBoardManager.h"
#include "game/session/GameLogMessage.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::FlutterWidget::FlutterMessage;

namespace {

// A logged message is given whole (secrets masked) up to this length, and by its type and length beyond.
constexpr size_t kMaxLoggedMessageBytes = 2048;
constexpr int32_t kLoadById = 1;

// The argument picks the JsonEnumNames overload, so the logged names are the ones used in JSON. A
// value without a name is given as "None".
std::string_view DesignName(DesignType design) {
  for (const auto& [value, name] : JsonEnumNames(design))
    if (value == design) return name;
  return "None";
}

}  // namespace

// The strings are the host's own spelling and must match exactly. A null handler marks a type that
// is known and recorded but needs no action; a type without a row is logged and dropped.
const CmdOnFlutterMessage::Row CmdOnFlutterMessage::kRows[] = {
    {"UnityOpen", nullptr},
    {"Init", &CmdOnFlutterMessage::OnInit},
    {"GameStart", &CmdOnFlutterMessage::OnGameStart},
    {"AvatarList", &CmdOnFlutterMessage::OnAvatarList},
    {"IsUnityReady", &CmdOnFlutterMessage::OnIsUnityReady},
    {"LocaleText", &CmdOnFlutterMessage::OnLocaleText},
    {"ScoreBoard", &CmdOnFlutterMessage::OnScoreBoard},
    {"NoDetails", &CmdOnFlutterMessage::OnNoDetails},
    {"RummyFendrowConfig", &CmdOnFlutterMessage::OnRummyFendrowConfig},
    {"SetFendrowLBListMsg", &CmdOnFlutterMessage::OnLeaderBoardList},
    {"SetFendrowLBResponseMsg", &CmdOnFlutterMessage::OnLeaderBoardResponse},
    {"LBResponseOptIn_response", &CmdOnFlutterMessage::OnOptInResponse},
    {"QuitTable", &CmdOnFlutterMessage::OnQuitTable},
    {"DesignInfo", &CmdOnFlutterMessage::OnDesignInfo},
    {"GetRAPData", &CmdOnFlutterMessage::OnGetRAPData},
    {"GameLog", &CmdOnFlutterMessage::OnGameLog},
};

void CmdOnFlutterMessage::Execute() {
  // A copy: a listener may hand the host path another message while this one is handled, and the
  // pooled command's field would then change under it.
  const FlutterMessage message = *flutterMessage;
  const std::string json = VantrelGames::ExtensionMethods::ToJson(message);
  // The size is that of the whole serialised message, not of its data alone. Past the limit only
  // the type is written, cut to 64 bytes because the host chooses that text as well.
  if (json.size() <= kMaxLoggedMessageBytes)
    VDebug::Log(VantrelGames::FlutterWidget::HostMessageRedaction::RedactMessageJson(json));
  else
    VDebug::Log("Host message " + message.type.value_or("").substr(0, 64) + " of " + std::to_string(json.size()) +
                " bytes");
  // A message without a type becomes the empty string, which matches no row.
  const std::string type = message.type.value_or("");
  for (const Row& row : kRows) {
    if (type != row.type) continue;
    // Only the types of the table are recorded: the host cannot grow the record without bound.
    GameMilestones::Record(row.type);
    if (row.handler) (this->*row.handler)(message);
    break;
  }
  Release();
}

void CmdOnFlutterMessage::SendToHost(const char* type) {
  if (mSigSendMessageToFlutter) mSigSendMessageToFlutter->Dispatch(FlutterMessage(type, std::nullopt));
}

void CmdOnFlutterMessage::OnInit(const FlutterMessage& message) {
  InitData initData;
  // An "Init" without a playerId is refused as a whole, so the held tables go on waiting for a
  // good one.
  if (!ReadHostRecord(message, initData, {"playerId"})) return;
  // Stored before any signal or table: OpenTable reads the table limit from it, and OnGameStart
  // uses its presence to decide between opening and holding.
  mPlayerModel->initData = initData;
  if (VDebug::CanLog(Mask::Game)) VDebug::Log(fmt::format("User Id: {0}", initData.playerId), Mask::Game);
  mSigInitDone->Dispatch(initData);
  // The empty delegate says that nobody waits for the result; CmdGetVersionListHash tests for that
  // before calling it.
  mSigGetVersionListHash->Dispatch(engine::Delegate<void(bool)>());
  engine::CrashReportMetadata::Set("gameState", "InitData");
  engine::CrashReportMetadata::Set("player-id", std::to_string(initData.playerId));
  mSigAddBacktraceAttribute->Dispatch(std::string(BackTraceAttributes::UserID), std::to_string(initData.playerId));

  // The tables the host asked for before it signed the player in open now, in their order.
  std::vector<std::string> held;
  // Swapping empties the model's list before the first table opens. The loop then runs over a
  // vector that no listener can change, and a second "Init" does not open the same tables again.
  held.swap(mGameDataModel->heldGameStartData);
  for (std::string& data : held) OpenTable(FlutterMessage("GameStart", std::move(data)));
}

// Opens the table at once when the player is known, and otherwise keeps the raw data. Held data is
// parsed only when it is opened, so a malformed one is refused then, not here.
void CmdOnFlutterMessage::OnGameStart(const FlutterMessage& message) {
  if (mPlayerModel->initData) {
    OpenTable(message);
    return;
  }
  // Must come before the data is dereferenced below.
  if (!HostDataPresent(message)) return;
  std::vector<std::string>& held = mGameDataModel->heldGameStartData;
  // At the limit the new request is refused and those already waiting keep their places.
  if (held.size() >= kMaxHeldGameStarts) {
    VDebug::LogError(fmt::format("GameStart refused: no Init yet and {0} tables already wait for it", held.size()));
    return;
  }
  held.push_back(*message.data);
  VDebug::LogWarning("GameStart held until Init arrives");
}

int32_t CmdOnFlutterMessage::OpenTableCount() const {
  int32_t count = 0;
  for (const auto& [tableId, session] : mSocketDataModel->_socketValue)
    if (!session._isTableRemoved) ++count;
  return count;
}

// Requires initData to be set, as the limit is read from it unchecked. The steps run from reading,
// through the duplicate and limit checks, to registering the table and only then announcing it, so
// a refused request leaves no entry behind.
void CmdOnFlutterMessage::OpenTable(const FlutterMessage& message) {
  // Sent before the duplicate check and the count, so both see the models as its listeners leave
  // them.
  mSigRemoveUnusedKey->Dispatch();
  GameStartData startData;
  if (!ReadHostRecord(message, startData, {"tableInstanceId"})) return;
  const int64_t tableId = startData.tableInstanceId;

  if (mGameDataModel->gameStartData.count(tableId) > 0) {
    if (VDebug::CanLog(Mask::Game))
      VDebug::Log(fmt::format("Getting Same Key again : {0} and isTableBG {1}", tableId,
                              startData.isBackgroundTable ? "True" : "False"),
                  Mask::Game);
    // A repeated request for a known table brings it to the front instead of opening it twice. A
    // background request for it changes nothing, and neither counts against the limit.
    if (!startData.isBackgroundTable) mSigSwitchTab->Dispatch(tableId, false);
    return;
  }
  // Counted by sessions, not by finished table screens: tables still loading count as well, so that
  // several "GameStart" in one frame never go past the limit.
  const int32_t count = OpenTableCount();
  const int32_t limit = mPlayerModel->initData->maxTableLimit;
  // With a limit of 3, a third table opens at a count of 2 and a fourth is refused at 3. A limit
  // of 0 refuses every table.
  if (count >= limit) {
    VDebug::LogException(fmt::format("Table count {0} is more than or equal to table limit {1}", count, limit),
                         Priority::High);
    return;
  }

  // The start data and the session are both in place before mSigCreateTable goes out, so its
  // listeners can look the table up by id. The session also makes the next "GameStart" count this
  // table while it is still loading.
  mGameDataModel->gameStartData[tableId] = startData;
  Networking::SocketModelBase session;
  session._isCashGame = startData.isCashGame;
  session._isTournament = startData.isTournament;
  session._tournamentID = startData.tournamentId;
  mSocketDataModel->_socketValue.Set(tableId, std::move(session));

  // OpenTableCount is called again here because the new session is now included; the earlier count
  // is one short.
  VDebug::Log(fmt::format("Table {0} opening: session {1} of {2}, {3} players", tableId, OpenTableCount(), limit,
                          startData.numPlayers),
              Mask::Game, Priority::High);
  mSigCreateTable->Dispatch(tableId, std::string(kCardAtlas), startData.numPlayers);
  mSigOnGameStartFromLobby->Dispatch(tableId);
  engine::CrashReportMetadata::Set(BackTraceAttributes::TableID, std::to_string(tableId));
  engine::CrashReportMetadata::Set("gameState", "GameStartData");
  ++mGameDataModel->SessionCount;
  engine::CrashReportMetadata::Set("session-count", std::to_string(mGameDataModel->SessionCount));
  // The table does not wait for the avatars. The request repeats with each new table until the
  // model is ready, and the reply comes back as "AvatarList".
  if (!mAvatarDataModel->IsReady()) SendToHost("GetAvatarList");
  mSigAddBacktraceAttribute->Dispatch(std::string(BackTraceAttributes::TableID), mSocketDataModel->GetTableIDS());
}

void CmdOnFlutterMessage::OnAvatarList(const FlutterMessage& message) {
  AvatarData avatars;
  if (!ReadHostRecord(message, avatars)) {
    VDebug::LogException("Failed to deserialise AvatarList: the data could not be read", Priority::High);
    return;
  }
  // The record is read into a local first, so a bad list leaves the avatars already held
  // untouched.
  mAvatarDataModel->avatarData = std::move(avatars);
  mSigAvatarDataLoaded->Dispatch();
}

void CmdOnFlutterMessage::OnIsUnityReady(const FlutterMessage&) {
  if (mGameDataModel->IsClientReady) {
    SendToHost("UnityReady");
    return;
  }
  // No reply is sent here. CmdLoadStartUpUI sends "UnityReady" by itself when its downloads have
  // ended, so the host need not ask again.
  VDebug::Log("Unity Is Not Ready Yet", Mask::Game, Priority::Low);
}

void CmdOnFlutterMessage::OnLocaleText(const FlutterMessage& message) {
  if (!HostDataPresent(message)) return;
  // The text is handed over as it came, without being read as a record here.
  VantrelGames::Locale::Localization::Set(*message.data);
}

void CmdOnFlutterMessage::OnScoreBoard(const FlutterMessage& message) {
  CricketScoreBoardData board;
  if (!ReadHostRecord(message, board)) return;
  // The signal below carries no data, so the model has to hold the new board before it is sent.
  mPlayerModel->scoreboardData = std::move(board);
  mSigCricketScoreBoardMsg->Dispatch();
}

void CmdOnFlutterMessage::OnNoDetails(const FlutterMessage&) {
  for (const auto& [tableId, session] : mSocketDataModel->_socketValue) {
    // Only the first session marked active gets the prompt; with none active, the message has no
    // effect.
    if (!session._isActiveTable) continue;
    mSigShowFillDeatils->Dispatch(tableId);
    return;
  }
}

void CmdOnFlutterMessage::OnRummyFendrowConfig(const FlutterMessage& message) {
  SM_RUMMY_FENDROW_CONFIG config;
  if (!ReadHostRecord(message, config)) return;
  // Listeners get every readable configuration, including repeats, ahead of the check that keeps
  // only the first.
  mSigRummyFendrowConfig->Dispatch(config);
  // Only the first configuration is kept, and only it can bring the widget up.
  if (mPlayerModel->mSM_RUMMY_FENDROW_CONFIG) return;
  mPlayerModel->mSM_RUMMY_FENDROW_CONFIG = config;
  if (config.isEnabled) LoadLeaderBoardWidget();
}

// Like the two handlers after it, this passes the record on without storing it; unreadable data
// sends no signal.
void CmdOnFlutterMessage::OnLeaderBoardList(const FlutterMessage& message) {
  SM_FENDROW_LEADERBOARD_LIST_MESSAGE list;
  if (ReadHostRecord(message, list)) mSigFendrowLeaderBoardListMessage->Dispatch(list);
}

void CmdOnFlutterMessage::OnLeaderBoardResponse(const FlutterMessage& message) {
  SM_FENDROW_LEADERBOARD_RESPONSE_MSG response;
  if (ReadHostRecord(message, response)) mSigFendrowLeaderBoardResponseMessage->Dispatch(response);
}

void CmdOnFlutterMessage::OnOptInResponse(const FlutterMessage& message) {
  SM_USER_OPTIN_RESPOSNE response;
  if (ReadHostRecord(message, response)) mSigFendrowLeaderOptIn_Response->Dispatch(response);
}

// Marks all the tables first and closes them in a second pass, so that whatever runs during the
// first close already finds the others marked as quit by the host.
void CmdOnFlutterMessage::OnQuitTable(const FlutterMessage&) {
  // A snapshot: the quit of a table may change the sessions while this goes on.
  std::vector<int64_t> tableIds;
  for (const auto& [tableId, session] : mSocketDataModel->_socketValue) tableIds.push_back(tableId);
  // Every table this quit closes returns to the lobby without a "GameEnd", not only the first.
  for (int64_t tableId : tableIds) mGameDataModel->tablesQuitByHost.insert(tableId);
  // True only when the set is empty, that is, when no session was there to mark and no earlier
  // mark remains. With tables 16760 and 16771 open, both are in the set and the flag is false.
  mGameDataModel->IsGameEndNeedToSend = mGameDataModel->tablesQuitByHost.empty();
  for (int64_t tableId : tableIds) {
    mSigSocketDisconnection->Dispatch(tableId);
    mSigOnGameQuit->Dispatch(tableId);
  }
  // Sent once after the loop, and also when there was no table to close, so the host gets its
  // answer either way.
  SendToHost("TableQuited");
}

// The design is fixed by the first readable message; later ones only log the design in use. An
// unreadable one leaves it at None, so the next message can still choose.
void CmdOnFlutterMessage::OnDesignInfo(const FlutterMessage& message) {
  if (mGameDataModel->DesignType != DesignType::None) {
    VDebug::Log(fmt::format("Design in use is : {0}", DesignName(mGameDataModel->DesignType)), Mask::Game,
                Priority::Low);
  } else {
    DesignInfo design;
    if (ReadHostRecord(message, design, {"isRichGameDesign"})) {
      // Both names are removed before one is added, so the two designs are never selected
      // together.
      ResourceManager::RemoveVariant("rod");
      ResourceManager::RemoveVariant("rnd");
      ResourceManager::AddVariant(design.isRichGameDesign ? "rnd" : "rod");
      mGameDataModel->DesignType = design.isRichGameDesign ? DesignType::New : DesignType::Old;
      VDebug::Log(fmt::format("Selected design: {0}", DesignName(mGameDataModel->DesignType)), Mask::Game,
                  Priority::Low);
      // Loading is asked for only after the variant and DesignType are set, since what is
      // requested from here on depends on the chosen design. SigLoadInitUI then starts the
      // remaining start-up screens and downloads.
      mSigLoadAssetFromBundle->Dispatch("tableempty", engine::Handle<engine::GameObject>(), true, kLoadById,
                                        engine::Delegate<void(engine::GameObject*)>());
      mSigLoadInitUI->Dispatch();
    }
  }
  // Runs on every path, so a crash report shows "None" when the design could not be read.
  engine::CrashReportMetadata::Set("DesignType", DesignName(mGameDataModel->DesignType));
}

void CmdOnFlutterMessage::OnGetRAPData(const FlutterMessage& message) {
  ProblemCategory categories;
  // A readable message replaces all the stored categories; nothing is merged.
  if (ReadHostRecord(message, categories)) mIssueCategoryModel->issueCategoryItems = std::move(categories);
}

void CmdOnFlutterMessage::OnGameLog(const FlutterMessage& message) {
  // The signal is tested here because Handle takes it by reference. Without it, or without data,
  // the log entry is dropped.
  if (!HostDataPresent(message) || !mSigSendAnalyticsEvent) return;
  GameLogMessage::Handle(*message.data, *mSigSendAnalyticsEvent);
}

// Reached at most once for each stored configuration, as OnRummyFendrowConfig returns early when
// one is already kept.
void CmdOnFlutterMessage::LoadLeaderBoardWidget() {
  mSigLoadAssetFromBundle->Dispatch("leaderboard", engine::Handle<engine::GameObject>(), false, kLoadById,
                                    engine::Delegate<void(engine::GameObject*)>(
                                        this, &CmdOnFlutterMessage::OnLeaderBoardLoaded, "OnLeaderBoardLoaded"));
}

// The leaderboard widget sets itself up once it is added; a failed load passes no node.
void CmdOnFlutterMessage::OnLeaderBoardLoaded(engine::GameObject* node) {
  // A failed load and a node without the widget component end in the same error below, and the
  // load is not tried again from here.
  UiLeaderBoardManager* widget = node != nullptr ? node->GetComponent<UiLeaderBoardManager>() : nullptr;
  if (widget == nullptr) {
    VDebug::LogError("The leaderboard widget did not load", Mask::Game);
    return;
  }
  widget->Init();
}

}  // namespace PelorinGames::Rummy
