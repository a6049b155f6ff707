/*
 * Turns in-game requests into messages for the host application, and keeps crash context and
 * exception upload going while the scene lives. OnCreate makes the subscriptions and OnDestroy
 * takes the same ones off; mListening and mListeningToLog record which of them were really made.
 * The handlers build a small JSON text where one is needed and leave through SendToHost. Table
 * facts are looked up by table id in the shared game and socket models, so an answer depends on
 * what those models hold at the moment of the request.
 */
#include "game/main/GameManager.h"

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/platform/CrashReportMetadata.h"
#include "engine/anim/Tween.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "game/core/GameUtilities.h"
#include "game/core/GameMilestones.h"
#include "game/protocol/NetworkCommands.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::PlatformUtilities;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::FlutterWidget::FlutterMessage;

namespace {

// A random GUID in its 36-character text form (version 4).
std::string NewGuid() {
  std::random_device device;
  // Two draws from the device fill the 64-bit seed: one the upper half, the other the lower.
  std::mt19937_64 random((uint64_t(device()) << 32) ^ device());
  // The masks fix the version digit to 4 and the top two bits of the second half to binary 10. A
  // third group drawn as abcd becomes 4bcd, and a fourth group drawn as f123 becomes b123.
  const uint64_t high = (random() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  const uint64_t low = (random() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  // 32 hexadecimal digits, 4 hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32), unsigned((high >> 16) & 0xFFFF),
                unsigned(high & 0xFFFF), unsigned(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

// Four environments get fixed labels. Another value falls through to its JSON name, and one
// without a JSON name reads "None".
std::string EnvironmentName(PlatformUtilities::Environment environment) {
  using E = PlatformUtilities::Environment;
  switch (environment) {
    case E::dev: return "Dev";
    case E::qa: return "QA";
    case E::stage: return "Staging";
    case E::live: return "Live";
    default: break;
  }
  for (const auto& [value, name] : JsonEnumNames(environment))
    if (value == environment) return std::string(name);
  return "None";
}

// The Networking category logs every message of every table: opened for development and test
// builds only, never forced on in a build that players run.
bool OpensNetworkingLogs(PlatformUtilities::Environment environment) {
  using E = PlatformUtilities::Environment;
  return environment == E::dev || environment == E::qa;
}

std::string VariantName(GameVariant variant) {
  for (const auto& [value, name] : JsonEnumNames(variant))
    if (value == variant) return std::string(name);
  // A value without a listed name is given as its number, so it can still be told apart: 99 would
  // read "99".
  return std::to_string(static_cast<int32_t>(variant));
}

}  // namespace

void GameManager::OnCreate() {
  BaseBehaviour::OnCreate();
  const VantrelGames::ProductSettings* settings = VantrelGames::ProductSettings::pInstance();
  // Without product settings the build is recorded as an empty text, and creation goes on.
  engine::CrashReportMetadata::Set("build", settings ? settings->_BuildNumber : std::string());
  engine::CrashReportMetadata::Set("env", EnvironmentName(PlatformUtilities::GetEnvironment()));
  engine::CrashReportMetadata::Set("session-id", NewGuid());
  engine::CrashReportMetadata::Set("AppType", "Free");

  // The listener holds a handle instead of a bare pointer, and tests it on each call, because a
  // log line can arrive when the component is gone.
  mLogListener = engine::Log::AddMainThreadListener(
      [handle = engine::Handle<GameManager>(this)](const std::string& text, const std::string& stack, engine::LogKind kind) {
        if (GameManager* self = handle.Get()) self->OnDebugLogCallbackHandler(text, stack, kind);
      });
  mListeningToLog = true;

  VDebug::AddMask(Mask::Game);
  if (OpensNetworkingLogs(PlatformUtilities::GetEnvironment())) VDebug::AddMask(Mask::Networking);

  // The parent must be set on the component before this step runs. The scene builder therefore
  // keeps the manager's object inactive until it has stored the parent.
  if (mGameDataModel) mGameDataModel->mSocketInstanceParentT = mSocketInstanceParentT;
  SetObfuscatedMaping();

  // All six handlers are added or none is. One flag is then enough for OnDestroy, which can use
  // the six signals without testing them again.
  if (mSigOpenLobby && mSigAddGame && mSigCloseAddGamePopup && mSigFendrowLeaderBoardListMessage &&
      mSigFendrowLeaderBoardResponseMessage && mSigFendrowLeaderOptIn) {
    mSigOpenLobby->AddListener({this, &GameManager::OnSendToLobby, "OnSendToLobby"});
    mSigAddGame->AddListener({this, &GameManager::OnAddTable, "OnAddTable"});
    mSigCloseAddGamePopup->AddListener({this, &GameManager::OnCloseAddTablePopup, "OnCloseAddTablePopup"});
    mSigFendrowLeaderBoardListMessage->AddListener({this, &GameManager::Subscribe_LB_List, "Subscribe_LB_List"});
    mSigFendrowLeaderBoardResponseMessage->AddListener(
        {this, &GameManager::Subscribe_LB_Indivisual, "Subscribe_LB_Indivisual"});
    mSigFendrowLeaderOptIn->AddListener({this, &GameManager::LB_OptIn_Request, "LB_OptIn_Request"});
    mListening = true;
  } else {
    VDebug::LogException("GameManager: created without the game's bindings; no host requests will be sent");
  }

  ResourceManager::DestroyLoadingScreen();
  // The design is chosen here, as if the host had asked for the rich one; the host's own answer to
  // "RequestDesignInfo" comes later and is only logged.
  if (mSigOnFlutterMessage)
    mSigOnFlutterMessage->Dispatch(FlutterMessage("DesignInfo", VantrelGames::ExtensionMethods::ToJson(DesignInfo{true})));
}

void GameManager::OnStart() { StartTask(FirstFrame()); }

engine::Task GameManager::FirstFrame() {
  // Waiting here puts the milestone and the design request after the scene's first frame. If the
  // component is destroyed earlier, StopAllTasks ends the wait and neither happens.
  co_await engine::EndOfFrame();
  GameMilestones::Record("RummyScene");
  SendToHost("RequestDesignInfo");
}

void GameManager::OnDestroy() {
  if (mListeningToLog) {
    engine::Log::RemoveListener(mLogListener);
    mListeningToLog = false;
  }
  engine::Tween::KillAll(false);
  StopAllTasks();
  // Each delegate is built again from the same object, method and name as in OnCreate. A handler
  // added there needs its matching line here, or the signal would go on calling a destroyed
  // component.
  if (mListening) {
    mSigOpenLobby->RemoveListener({this, &GameManager::OnSendToLobby, "OnSendToLobby"});
    mSigAddGame->RemoveListener({this, &GameManager::OnAddTable, "OnAddTable"});
    mSigCloseAddGamePopup->RemoveListener({this, &GameManager::OnCloseAddTablePopup, "OnCloseAddTablePopup"});
    mSigFendrowLeaderBoardListMessage->RemoveListener({this, &GameManager::Subscribe_LB_List, "Subscribe_LB_List"});
    mSigFendrowLeaderBoardResponseMessage->RemoveListener(
        {this, &GameManager::Subscribe_LB_Indivisual, "Subscribe_LB_Indivisual"});
    mSigFendrowLeaderOptIn->RemoveListener({this, &GameManager::LB_OptIn_Request, "LB_OptIn_Request"});
    mListening = false;
  }
  BaseBehaviour::OnDestroy();
}

// A message without data is sent with the data member absent, not as an empty text. When the host
// signal is not bound the message is dropped silently.
void GameManager::SendToHost(const char* type, std::optional<std::string> data) {
  if (mSigSendMessageToFlutter) mSigSendMessageToFlutter->Dispatch(FlutterMessage(type, std::move(data)));
}

void GameManager::SetObfuscatedMaping() {
  if (!mObfuscationModel) return;
  // The id is the key and the name the value, so a lookup goes from id to name.
  for (const auto& entry : Networking::NetworkCommands::kAll)
    mObfuscationModel->obfuscatedPair.emplace(std::string(entry.id), std::string(entry.name));
}

std::string GameManager::GetGameMode(int64_t tableId) const {
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  return session != nullptr && session->_isCashGame ? "Cash" : "Practice";
}

std::string GameManager::GetGameVariant(int64_t tableId) const {
  if (!mGameDataModel) return "None";
  const auto it = mGameDataModel->gameStartData.find(tableId);
  return it == mGameDataModel->gameStartData.end() ? "None" : VariantName(it->second.gameVariant);
}

// False also covers a table whose start data is not known.
bool GameManager::GetTournament(int64_t tableId) const {
  if (!mGameDataModel) return false;
  const auto it = mGameDataModel->gameStartData.find(tableId);
  return it != mGameDataModel->gameStartData.end() && it->second.isTournament;
}

// Ends in one of three ways: nothing is sent for a table the host closed, an error is logged for a
// table without start data, or "GameEnd" is sent. The shared lobby state above these exits is
// updated in all three cases.
void GameManager::OnSendToLobby(int64_t tableId) {
  mGameDataModel->IsFTUELoaded = false;
  ResourceManager::UnloadUnusedAssets();
  engine::CrashReportMetadata::Set("gameState", "Lobby");
  // A table the host's "QuitTable" closed: the host knows already.
  if (mGameDataModel->tablesQuitByHost.erase(tableId) > 0) {
    // The erase in the test both asks about the table and forgets it, so the next return from the
    // same id is handled normally. The flag turns true only with the last such table: with 7 and 9
    // closed by the host, leaving 7 sets it false and leaving 9 sets it true.
    mGameDataModel->IsGameEndNeedToSend = mGameDataModel->tablesQuitByHost.empty();
    return;
  }
  const auto start = mGameDataModel->gameStartData.find(tableId);
  if (start == mGameDataModel->gameStartData.end()) {
    VDebug::LogError("GameEnd not sent: no start data for table " + std::to_string(tableId));
    return;
  }
  nlohmann::ordered_json data;
  data["gameMode"] = GetGameMode(tableId);
  data["gameVariant"] = GetGameVariant(tableId);
  data["isTournament"] = start->second.isTournament;
  data["tableConfigId"] = start->second.tableConfigId;
  const Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(tableId);
  // The id is added only after a forced drop, and as text: table 42 is sent as "42", not as a
  // number.
  if (session != nullptr && session->_isForceDropSelected) data["tableId"] = std::to_string(tableId);
  SendToHost("GameEnd", data.dump());
}

void GameManager::OnAddTable() { SendToHost("AddTable"); }

void GameManager::OnCloseAddTablePopup() { SendToHost("CloseAddTablePopup"); }

void GameManager::Subscribe_LB_List() { SendToHost("GetFendrowLBListMsg"); }

void GameManager::Subscribe_LB_Indivisual(int64_t lbID) {
  nlohmann::ordered_json data;
  // Here the id stays a JSON number: 12 gives {"leaderboardId":12}.
  data["leaderboardId"] = lbID;
  SendToHost("GetFendrowLBResponseMsg", data.dump());
}

void GameManager::LB_OptIn_Request(int64_t lbID) {
  nlohmann::ordered_json data;
  data["leaderboardId"] = lbID;
  SendToHost("LBResponseOptIn_request", data.dump());
}

void GameManager::OnDebugLogCallbackHandler(const std::string& logString, const std::string& stackTrace,
                                            engine::LogKind type) {
  // Other kinds of log line end here, which also keeps ordinary errors logged by this class from
  // starting an upload.
  if (type != engine::LogKind::Exception || !mSigUploadDeviceLogs) return;
  // An exception logged while its own upload is being started (the upload command failing at once)
  // would start another upload from inside this one, without end: it is left in the log only.
  if (mStartingUpload) return;
  mStartingUpload = true;
  // The destructor clears the flag on every way out, even if the dispatch throws; a flag left set
  // would block all later uploads.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{mStartingUpload};
  // The empty delegate means that no result is awaited here. The guard covers the dispatch only,
  // so an exception logged after it returns starts an upload of its own.
  mSigUploadDeviceLogs->Dispatch(VantrelGames::TextTable(), logString + stackTrace, engine::Delegate<void(bool)>());
}

}  // namespace PelorinGames::Rummy
