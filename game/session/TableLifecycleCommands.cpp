/*
 * Runs the steps of a table's life, from loading its template to purging its data. Each command
 * looks its table up by id in the shared models, `_socketValue` for the session and
 * `gameStartData` for the start data, changes them and dispatches signals that start the next
 * step. Creation leads through SigTableLoaded to the socket object and the connection request;
 * leaving and switching end in quit or connection-closed signals. Handlers can change the models
 * while a signal is dispatched, so session pointers are looked up again where they are needed
 * afterwards. Each run ends with Release, or with Abort when creating fails.
 */
#include "game/session/TableLifecycleCommands.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebSocket.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/ServerAddress.h"
#include "game/session/SocketManager.h"
#include "game/session/TableDialogs.h"

namespace PelorinGames::Networking {
namespace {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
namespace Content = VantrelGames::AssetLoading;

constexpr int32_t kLeftTable = 39;        // analytics event of a player leaving
constexpr int32_t kWindowRefocused = 61;  // analytics event of the app's return to the front
constexpr const char* kCardAtlas = "cards1/CardAtlas";

// Function-local statics are built at first use, so a slot exists whichever code asks for it
// first. It holds an empty function until Install fills it.
TableScreens::Build& BuildSlot() {
  static TableScreens::Build build;
  return build;
}
TableScreens::ShowSwitchOffer& OfferSlot() {
  static TableScreens::ShowSwitchOffer show;
  return show;
}

// Gives the enum's JSON name for log lines. A value without a name falls back to its number, so an
// unnamed 7 is logged as "7".
template <class E>
std::string EnumName(E value) {
  for (const auto& [v, name] : JsonEnumNames(value))
    if (v == value) return std::string(name);
  return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

// Replaces both hooks together. CmdCreateTable and CmdTableLoaded each test the build hook, the
// second one to decide who carries the connection monitor, so it has to stay the same while a
// table is between these two steps.
void TableScreens::Install(Build build, ShowSwitchOffer showSwitchOffer) {
  BuildSlot() = std::move(build);
  OfferSlot() = std::move(showSwitchOffer);
}
// The reference may be to an empty function. Callers test it first, because calling an empty
// std::function throws.
const TableScreens::Build& TableScreens::GetBuild() { return BuildSlot(); }
const TableScreens::ShowSwitchOffer& TableScreens::GetShowSwitchOffer() { return OfferSlot(); }

// Several variants can share one template: Deal, Deal_SnG and KNOCK_OUT all give "tabledeals".
// CmdCreateTable takes the empty string as a reason to end without loading.
std::string TableTemplateFor(Rummy::GameVariant variant) {
  switch (variant) {
    case Rummy::GameVariant::Points:
      return "tablepoints";
    case Rummy::GameVariant::Pool:
      return "tablepools";
    case Rummy::GameVariant::Deal:
    case Rummy::GameVariant::Deal_SnG:
    case Rummy::GameVariant::KNOCK_OUT:
      return "tabledeals";
    default:
      return {};
  }
}

// ---- creating and loading ----

void CmdCreateTable::Execute() {
  // The id is read once and handed to the load, so the callback can check that the answer carries
  // a table id of its own.
  const int64_t tableId = mTableId.Get();
  std::string assetId;
  // The start data must be stored before SigCreateTable is dispatched, as CmdSwitchTable does.
  // Without the model or the entry the asset id stays empty, and the run ends just as it does for
  // a variant without a table.
  if (mGameDataModel) {
    const auto it = mGameDataModel->gameStartData.find(tableId);
    if (it != mGameDataModel->gameStartData.end()) assetId = TableTemplateFor(it->second.gameVariant);
  }
  if (VDebug::CanLog(Mask::Game)) engine::Log::Info(fmt::format("CmdCreateTable:Execute : {0}, {1}", tableId, assetId));
  if (assetId.empty()) {
    Release();  // no table for this variant
    return;
  }
  // The load completes in a later frame: this run keeps itself until then.
  auto self = std::static_pointer_cast<CmdCreateTable>(shared_from_this());
  // The table id travels as user data and must stay an int64_t: the callback asks any_cast for
  // exactly that type, and an int32_t would come back as null and abort the run.
  Content::ResourceManager::LoadById(
      assetId,
      Content::ResourceCallback::Bind(this,
                                      [self](Content::ResourceEvent event, std::string url,
                                             Content::ContentObjectPtr object, std::any userData) {
                                        self->OnAssetBundleLoaded(event, std::move(url), std::move(object),
                                                                  std::move(userData));
                                      }),
      Content::ResourceType::Object, tableId, true, false, false);
}

void CmdCreateTable::OnAssetBundleLoaded(Content::ResourceEvent event, std::string url, Content::ContentObjectPtr object,
                                         std::any userData) {
  // Progress events leave the run open for the final one. Events that arrive after the command was
  // released are dropped, so it cannot end twice.
  if (event == Content::ResourceEvent::PROGRESS || isReleased()) return;
  if (event == Content::ResourceEvent::ERROR) {
    Abort();
    return;
  }
  // The pointer form of any_cast returns null for a wrong or missing type instead of throwing,
  // which lets the mismatch end in the ordinary abort.
  const int64_t* tableId = std::any_cast<int64_t>(&userData);
  if (tableId == nullptr) {
    VDebug::LogException(fmt::format("CmdCreateTable - OnAssetBundleLoaded : Object state: {0} , exception - {1}",
                                     mTableId.Get(), "the load carried no table id"),
                         Priority::High);
    Abort();
    return;
  }
  if (VDebug::CanLog(Mask::Game))
    engine::Log::Info(fmt::format("CmdCreateTable:OnAssetBundleLoaded : {0}, {1}", *tableId, url));
  // With a builder installed nothing is dispatched here, since the screen reports SigTableLoaded
  // itself; a second dispatch would create a second socket object for the table.
  if (const TableScreens::Build& build = TableScreens::GetBuild()) {
    if (!build(*tableId, numPlayers.Get(), url, object)) {
      Abort();
      return;
    }
  } else if (mSigTableLoaded) {
    // No table screen layer yet: the table is ready for its connection at once.
    mSigTableLoaded->Dispatch(*tableId);
  }
  Release();
}

void CmdTableLoadError::Execute() {
  const int64_t tableId = mTableId.Get();
  // Signal and id are taken into locals because the dialog is answered after this command has been
  // released. The lambda owns what it needs and does not touch the command.
  std::shared_ptr<Rummy::SigOpenLobby> lobby = mSigOpenLobby.Shared();
  VantrelGames::UiDialogBox* dialog =
      VantrelGames::UiDialogBox::ShowKey("failed_to_connect_msg", "failed_to_connect_header", VantrelGames::DialogBoxType::OKAY);
  if (dialog != nullptr) {
    dialog->OnOkay = [lobby, tableId] {
      if (lobby) lobby->Dispatch(tableId);
    };
    // Both callbacks get the same handler, so either way of confirming the dialog opens the lobby.
    dialog->OnOk = dialog->OnOkay;
  } else if (lobby) {
    // Without a dialog the player could never leave the failed table: back to the lobby at once.
    lobby->Dispatch(tableId);
  }
  Release();
}

// Needs a session and the start-data model already in place; it creates neither. The socket object
// is made and recorded before the connection is requested, so handlers of that signal can find it.
void CmdTableLoaded::Execute() {
  const int64_t tableId = mTableId.Get();
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr || !mGameDataModel) {
    VDebug::LogException(fmt::format("Table id not found {0}", tableId), Priority::High);
    Release();
    return;
  }
  const auto start = mGameDataModel->gameStartData.find(tableId);
  // A background table connects like any other but does not take the player's current tab. A table
  // without start data does not switch the tab either.
  if (start != mGameDataModel->gameStartData.end() && !start->second.isBackgroundTable && mSigSwitchTab)
    mSigSwitchTab->Dispatch(tableId, false);
  // The table's socket object, under the parent of every socket object.
  engine::GameObject* node = engine::GameObject::Create("Socket_Instance", mGameDataModel->mSocketInstanceParentT.Get());
  SocketManager* socket = node->AddComponent<SocketManager>();
  socket->SetTableIdOnCreate(tableId);
  // CmdRemoveUnusedKey later reaches the socket's game object through this handle in order to
  // destroy it.
  session->_socketInstance = engine::Handle<SocketManager>(socket);
  if (!TableScreens::GetBuild()) {
    // No table screen carries the table's connection monitor yet: the socket object does, so the
    // monitor lives exactly as long as the table's connection side (quit, purge).
    node->AddComponent<RummyServerConnectionMonitor>()->mTableid = tableId;
  }
  if (mSigSocketConnection) mSigSocketConnection->Dispatch(mGameDataModel->GetCombinedUrl(tableId), tableId);
  // Purging comes last because it may remove sessions; `session` is not used after it.
  if (mSigRemoveUnusedKey) mSigRemoveUnusedKey->Dispatch();
  Release();
}

// ---- leaving ----

void CmdInitiateLeaveTable::Execute() {
  // The game id comes first in the tuple: (7, 42) means game 7 at table 42.
  const auto [gameId, tableId] = mTuple.Get();
  const SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session != nullptr && session->_webSocket && session->_webSocket->State() == engine::WebSocketState::Open) {
    if (mSigSendAnalyticsEvent)
      mSigSendAnalyticsEvent->Dispatch(static_cast<Rummy::AnalyticEvent>(kLeftTable), tableId, std::nullopt);
    auto request = std::make_shared<Rummy::CM_LEAVE_TABLE_V2>();
    request->forceDrop = mForceDrop.Get();
    request->gameId = gameId;
    if (mSigClientRequest) mSigClientRequest->Dispatch("p223", std::move(request), tableId);
  } else if (mSigLeaveTableAck) {
    Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT ack;
    ack.tableID = tableId;
    ack.closeTable = true;
    // Makes CmdLeaveTable also tell Flutter to remove the table. The injected force-drop value
    // counts only in the request to the server.
    ack.forceDropSelected = true;
    mSigLeaveTableAck->Dispatch(ack);
  }
  Release();
}

void CmdLeaveTable::Execute() {
  const Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT& ack = mSM_LEAVE_TABLE_ACKNOWLEDGEMENT.Get();
  const int64_t tableId = ack.tableID;
  // Without `closeTable` the player stays seated: the session is left untouched and the full game
  // state is asked for again, to bring the table back in step.
  if (!ack.closeTable) {
    VDebug::LogException(fmt::format("SM_LEAVE_TABLE_ACKNOWLEDGEMENT getting closetable {0} and forcedropSelected {1} "
                                     "for playerid {2}",
                                     VantrelGames::TextForm::Of(ack.closeTable),
                                     VantrelGames::TextForm::Of(ack.forceDropSelected), ack.playerId),
                         Priority::High);
    if (mSigGetFullGameState) mSigGetFullGameState->Dispatch(tableId);
    Release();
    return;
  }
  if (mSigResetTournamentIdForAddGameItem) mSigResetTournamentIdForAddGameItem->Dispatch(tableId);
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  bool active = false;
  if (session != nullptr) {
    // Both flags are set before the disconnection is dispatched, so its handlers already see a
    // table that is closing.
    session->_isSocketClosed = true;
    session->_isForceDropSelected = ack.forceDropSelected;
  }
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  // The disconnection handlers may have removed the session, which would leave the earlier pointer
  // dangling, so it is looked up again. A session that is gone counts as not active.
  session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  active = session != nullptr && session->_isActiveTable;
  // An active table is quit directly. Any other one is reported as a closed connection, with a
  // record built here in place of one from the server.
  if (active) {
    if (mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
  } else if (mSigConnectionClosed) {
    Rummy::SM_CONNECTION_CLOSED closed;
    closed.tableID = tableId;
    closed.reason = "END_OF_HANDLING";
    mSigConnectionClosed->Dispatch(closed);
  }
  // The id is sent as JSON text, not as a number: table 42 gives {"tableId":"42"}.
  if (ack.forceDropSelected && mSigSendMessageToFlutter)
    mSigSendMessageToFlutter->Dispatch(VantrelGames::FlutterWidget::FlutterMessage(
        "TableIDToRemove", nlohmann::json{{"tableId", std::to_string(tableId)}}.dump()));
  Release();
}

// ---- switching ----

void CmdSwitchTable::Execute() {
  const Rummy::SM_SWITCH_TABLE& record = mSM_SWITCH_TABLE.Get();
  // Two fields differ only in the case of their last letter: `tableID` is the table being left,
  // `tableId` the new one. A record with tableID 42 and tableId 57 moves the player from 42 to 57.
  const int64_t from = record.tableID;
  const int64_t to = record.tableId;
  SocketModelBase* old = mSocketDataModel ? mSocketDataModel->_socketValue.Find(from) : nullptr;
  // The empty iterator used when there is no model is never compared, because the next condition
  // tests the model first.
  const auto start = mGameDataModel ? mGameDataModel->gameStartData.find(from) : decltype(mGameDataModel->gameStartData.end()){};
  if (old == nullptr || !mGameDataModel || start == mGameDataModel->gameStartData.end()) {
    VDebug::LogError(fmt::format("Table switch from {0} refused: the table is not held", from), Mask::Networking,
                     Priority::High);
    Release();
    return;
  }
  if (!old->_isLoggedIn) {
    VDebug::LogError(fmt::format("Table switch from {0} refused: the connection is not logged in", from),
                     Mask::Networking, Priority::High);
    Release();
    return;
  }
  // The address is optional and must be tested before it is dereferenced. Equal ids are refused
  // because the new session would overwrite the old one, and the quit below would then hit the new
  // table.
  if (!record.ip || !ServerAddress::IsHostAndPort(*record.ip) || to <= 0 || to == from) {
    VDebug::LogError(fmt::format("Table switch from {0} refused: the new address or table is not acceptable", from),
                     Mask::Networking, Priority::High);
    Release();
    return;
  }
  // Works on a copy because the signals below may purge the old entry and with it what `start`
  // points to.
  Rummy::GameStartData moved = start->second;
  moved.tableInstanceId = to;
  moved.gameIP = *record.ip;
  start->second = moved;  // both ids refer to the same start data until the old one is purged
  // Everything needed from `old` is read before the first dispatch, as handlers may remove that
  // session. The rest of the new session starts from its defaults, so no socket or login state is
  // carried over.
  SocketModelBase fresh;
  fresh._isCashGame = moved.isCashGame;
  fresh._isTournament = moved.isTournament;
  fresh._tournamentID = moved.tournamentId;
  // Set only when the old table was not a tournament. The first SM_UPDATE_TABLE for the new table
  // clears it in CmdUpdateTableData.
  fresh._fromSwitch = !old->_isTournament;
  if (mSigHideUserActionPopup) mSigHideUserActionPopup->Dispatch(from);
  if (mSigRemoveUnusedKey) mSigRemoveUnusedKey->Dispatch();
  // Start data and session must both exist before SigCreateTable goes out: CmdCreateTable reads
  // the variant from the first, and CmdTableLoaded gives up without the second.
  mGameDataModel->gameStartData.insert_or_assign(to, moved);
  mSocketDataModel->_socketValue.Set(to, std::move(fresh));
  if (mSigOnGameQuit) mSigOnGameQuit->Dispatch(from);
  if (mSigCreateTable) mSigCreateTable->Dispatch(to, std::string(kCardAtlas), moved.numPlayers);
  Release();
}

void CmdSwitchTableDynamicPopUp::Execute() {
  // OnLoaded receives nothing but the node, so the record and its table id are kept in members for
  // it.
  mRecord = sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP.Get();
  tableId = mRecord.tableID;
  if (mSigLoadAssetFromBundle)
    mSigLoadAssetFromBundle->Dispatch("switchtabledynamic", engine::Handle<engine::GameObject>(), false, 1,
                                      engine::Delegate<void(engine::GameObject*)>(this, &CmdSwitchTableDynamicPopUp::OnLoaded));
  Release();
}

void CmdSwitchTableDynamicPopUp::OnLoaded(engine::GameObject* node) {
  if (node == nullptr) return;  // a failed load shows nothing
  // Looked up at load time, since the table may have closed meanwhile. Without a session the node
  // keeps its parent and the offer is shown with reason 0.
  const SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session != nullptr && session->_parentTransform) node->SetParent(session->_parentTransform.Get());
  if (const TableScreens::ShowSwitchOffer& show = TableScreens::GetShowSwitchOffer())
    show(node, mRecord, session != nullptr ? session->_switchTableReason : 0);
}

// ---- purging ----

void CmdRemoveUnusedKey::Execute() {
  if (!mSocketDataModel) {
    Release();
    return;
  }
  // Ids are collected first because removing entries, here or in a quit handler, would invalidate
  // the loop over the map. With 42 marked removed and 57 not, only 42 is visited below.
  std::vector<int64_t> removed;
  for (const auto& [id, session] : mSocketDataModel->_socketValue)
    if (session._isTableRemoved) removed.push_back(id);
  for (const int64_t id : removed) {
    // Quit is announced while session, start data and cards are still stored, so its handlers can
    // read them. The session is looked up afterwards because a handler may have dropped it.
    if (mSigOnGameQuit) mSigOnGameQuit->Dispatch(id);
    if (SocketModelBase* session = mSocketDataModel->_socketValue.Find(id)) {
      if (session->_socketInstance) {
        if (VDebug::CanLog(Mask::Game)) engine::Log::Info("Game Object was present : " + std::to_string(id));
        // Destroys the whole node, and with it the connection monitor that CmdTableLoaded puts
        // there when no screen builder is installed.
        engine::Engine::Current().Destroy(session->_socketInstance->gameObject());
      }
      // A connection left open would go on talking for a table nobody has.
      if (session->_webSocket) session->_webSocket->CloseAsync(engine::WebSocketCloseCode::Normal);
    }
    if (VDebug::CanLog(Mask::Game)) engine::Log::Info("Table Key Removed : " + std::to_string(id));
    mSocketDataModel->_socketValue.Remove(id);
    if (mGameDataModel) mGameDataModel->gameStartData.erase(id);
    if (mCardModel) {
      mCardModel->cards.erase(id);
      if (const auto root = mCardModel->cardsRoot.find(id); root != mCardModel->cardsRoot.end()) {
        // Kept across scene loads: a root no table screen took along would stay for good.
        if (root->second) engine::Engine::Current().Destroy(root->second.Get());
        // The entry goes even if its root object is already gone, so no dead handle stays under
        // this id.
        mCardModel->cardsRoot.erase(root);
      }
    }
  }
  Release();
}

// ---- keeping the session in step ----

void CmdUpdateTableData::Execute() {
  const Rummy::SM_UPDATE_TABLE& record = mSM_UPDATE_TABLE.Get();
  const int64_t tableId = record.tableID;
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr) {
    Release();
    return;
  }
  VDebug::Log("Updating table details in socket data model", Mask::Game, Priority::Low);
  // Stored before the signals below, so their handlers read the new details.
  session->_TableDetail = record;
  using G = Rummy::GameStateEnum;
  const G state = session->_GameStateEnum;
  // Toss, result and game-over states are not overwritten by an update: during TOSS_IN_PROGRESS a
  // record with a game in progress leaves the state alone. From any other state the table is moved
  // to RUNNING.
  if (record.isGameInProgress && state != G::TOSS_IN_PROGRESS && state != G::DEAL_END_RESULT_SCREEN &&
      state != G::GAME_END_RESULT_SCREEN && state != G::GAME_OVER && mSigChangeGameState)
    mSigChangeGameState->Dispatch(tableId, G::RUNNING);
  if (!record.isGameInProgress && !record.isTournament && mSigWaitingOnPlayers) mSigWaitingOnPlayers->Dispatch(tableId);
  // The session may have gone while the signals ran.
  session = mSocketDataModel->_socketValue.Find(tableId);
  if (session == nullptr) {
    Release();
    return;
  }
  // Currency type 0 means cash. The result goes to the start data as well as the session, because
  // CmdSwitchTable copies the flag from the start data to the next table.
  const bool cash = record.currencyType == 0;
  if (mGameDataModel) {
    if (auto start = mGameDataModel->gameStartData.find(tableId); start != mGameDataModel->gameStartData.end())
      start->second.isCashGame = cash;
  }
  session->_isCashGame = cash;
  session->_isTournament = record.isTournament;
  session->_fromSwitch = false;
  if (session->_OnRefocusConnect) {
    // Cleared before the dispatch, so one refocus sends one event however many updates follow.
    session->_OnRefocusConnect = false;
    if (mSigSendAnalyticsEvent)
      mSigSendAnalyticsEvent->Dispatch(static_cast<Rummy::AnalyticEvent>(kWindowRefocused), tableId, std::nullopt);
  }
  Release();
}

// The one place here that writes a session's game state. For a table without a session the change
// is logged and dropped.
void CmdChangeGameState::Execute() {
  const int64_t tableId = mTableID.Get();
  if (VDebug::CanLog(Mask::Game))
    engine::Log::Info("Game state change on table id " + std::to_string(tableId) + " is " + EnumName(mGameStateEnum.Get()));
  if (SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr)
    session->_GameStateEnum = mGameStateEnum.Get();
  Release();
}

// The message is shown even when the table has no session; the dialog then simply gets no parent
// from it.
void CmdTableMessage::Execute() {
  const Rummy::SM_CUSTOM_TABLE_MESSAGE& record = sM_CUSTOM_TABLE_MESSAGE.Get();
  const SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(record.tableID) : nullptr;
  if (mSigLoadDialogBox) {
    TableDialogRequest request;
    request.tableId = record.tableID;
    request.header = record.title.value_or("");
    request.message = record.message.value_or("");
    // Title and message are finished text from the server, not localisation keys.
    request.localise = false;
    request.priority = 5;
    request.action = TableDialogRequest::Action::CustomServerMessage;
    if (session != nullptr) request.parent = session->_parentTransform;
    TableDialogs::Show(*mSigLoadDialogBox, std::move(request));
  }
  Release();
}

}  // namespace PelorinGames::Networking
