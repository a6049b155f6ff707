#pragma once
// The game's own signals, grouped by the area they serve: host and start-up, table lifecycle, cards and
// the hand, players and turns, declarations and results, pop-ups and menus, the on-screen keyboard,
// analytics and logs, the first-time tutorial. The game's binding component creates one instance of
// each; the signals of the game-server messages and of the connection are in ProtocolSignals.h.
// "Table id" is the 64-bit id the host gave the table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "framework/ioc/Signal.h"
#include "framework/ui/Notification.h"
#include "game/cards/CardSignals.h"
#include "game/core/FTUEStep.h"
#include "game/core/HostRecords.h"
#include "game/core/PlayerTurnData.h"
#include "game/core/PrizeFlyOutAnimParameters.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/SubRecords.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace VantrelGames {
class UiItem;
}

namespace PelorinGames::Rummy {

using VantrelGames::IOC::Signal;

// Views and records that the table screen and the screens around it define.
class UiCard;
class IPlayerSeat;
class UiPlayer;
class UiResultScreenBase;
class UiRummySlotMachine;
class UiRummyDialogBox;
class ResultScreenParameters;
class DialogBoxWithCustomHeaderParameters;
class DialogBoxWithPredefinedHeaderParameters;
struct SM_TABLE_CONFIG;
struct SM_JOINED_TABLE;
struct SM_LIST_TOURNAMENT;
struct SM_JOIN_TOURNAMENT_RESULT;
// The analytics events; the name is what travels.
enum class AnalyticEvent : int32_t;

using Node = engine::Handle<engine::GameObject>;
using NodeCallback = engine::Delegate<void(Node)>;

// State of the refresh-table button.
enum class RefreshStatus : int32_t { None = 0, Processing = 1, Completed = 2 };

// Host, lobby and start-up.
class SigInitDone : public Signal<InitData> {};
class SigLoadInitUI : public Signal<> {};
class SigOnGameStartFromLobby : public Signal<int64_t> {};
class SigAvatarDataLoaded : public Signal<> {};
class SigShowFillDeatils : public Signal<int64_t> {};
class SigAddGame : public Signal<> {};
class SigCloseAddGamePopup : public Signal<> {};
class SigAddCash : public Signal<int64_t> {};
class SigOpenLobby : public Signal<int64_t> {};
class SigCreateFlutterLobby : public Signal<std::shared_ptr<const SM_TABLE_CONFIG>> {};
class SigMyJoinedGames : public Signal<std::shared_ptr<const SM_JOINED_TABLE>> {};
class SigMyJoinedGamesPlayClick : public Signal<int64_t> {};
class SigTournamentsLobby : public Signal<std::shared_ptr<const SM_LIST_TOURNAMENT>> {};
class SigJoinTournamentsResult : public Signal<std::shared_ptr<const SM_JOIN_TOURNAMENT_RESULT>> {};

// Table lifecycle.
class SigCreateTable : public Signal<int64_t, std::string, int32_t> {};  // table id, card atlas, players
class SigTableLoaded : public Signal<int64_t> {};
class SigSwitchTab : public Signal<int64_t, bool> {};  // table id, from a tab button
class SigHideLoadedTable : public Signal<int64_t> {};
class SigRemoveUnusedKey : public Signal<> {};
class SigOnGameQuit : public Signal<int64_t> {};
class SigGetFullGameState : public Signal<int64_t> {};
class SigChangeGameState : public Signal<int64_t, GameStateEnum> {};
class SigChangeGameLogGameState : public Signal<int64_t, GameLogGameStates> {};
// ((time left, table id), game-state text).
class SigNextGameTimeLeftInFullGameState : public Signal<std::tuple<int64_t, int64_t>, std::string> {};
class SigLoadLoadingInfo : public Signal<int64_t> {};
class SigHangleUiOnDisconnectOrConnect : public Signal<int64_t, bool> {};  // table id, connected
class SigShowNoNetworkMessage : public Signal<> {};
class SigResetTournamentIdForAddGameItem : public Signal<int64_t> {};
// The seats of a table in the order they were taken (seat views, which are IPlayerSeat).
class SigOnTotalPlayersIntheTable : public Signal<std::vector<engine::Handle<UiPlayer>>, int64_t> {};
class SigUpdateExitBttn : public Signal<int64_t, bool> {};  // table id, enabled
class SigHideTopBar : public Signal<int64_t> {};
class SigRefreshStatus : public Signal<RefreshStatus, int64_t> {};
class SigOnStartGame : public Signal<int64_t> {};
class SigAnimateAddGameBtn : public Signal<bool> {};

// Cards and the hand (the card views' own touch signals are in game/cards/CardSignals.h).
class SigOnCardDiscard : public Signal<int64_t, engine::Handle<UiCard>> {};
class SigOnFinishCard : public Signal<engine::Handle<UiCard>, int64_t> {};
class SigOnCloseDeckClicked : public Signal<int64_t> {};
class SigAutoGroupHandCards : public Signal<int64_t, std::vector<CARD_GROUP_PD>> {};
// (table id, the declaration was started by another player).
class SigCardArrangementDeclared : public Signal<int64_t, bool> {};
class SigOnSortEnabled : public Signal<engine::Handle<VantrelGames::UiItem>> {};
class SigOnBestGroupSwitch : public Signal<> {};
class SigShowBestGroup : public Signal<int64_t, SM_BEST_HAND, NodeCallback> {};
class SigCheckAutoDrop : public Signal<int64_t> {};
class SigShowSquareCardMsg : public Signal<std::string, engine::Vector2, int64_t> {};  // text, screen position
class SigTipsToDeclareCloseClick : public Signal<int64_t> {};

// Players and turns.
class SigOnLocalPlayerStatusUpdate : public Signal<int64_t> {};
class SigOnLocalPlayerTurnStart : public Signal<int64_t> {};
class SigOnPlayerStatusUpdate : public Signal<int64_t, engine::Handle<IPlayerSeat>> {};
class SigSetLocalPlayerStatus : public Signal<int64_t, PlayerStatus> {};
class SigShowTurnTimer : public Signal<int64_t, PlayerTurnData> {};
// (avatar id, widget to show it in, done).
class SigSetPlayerAvatar : public Signal<int32_t, engine::Handle<VantrelGames::UiItem>, engine::Delegate<void(bool)>> {};

// Declarations, results and prizes.
// (text, the three ids the notice is about).
class SigShowDeclarationNotification : public Signal<std::string, std::tuple<int64_t, int64_t, int64_t>> {};
class SigShowInvalidDeclarationMessage : public Signal<int64_t> {};
class SigShowWaitForAllPlayersToDeclareNotif : public Signal<int64_t> {};
class SigLoadResultsScreen
    : public Signal<Node, std::shared_ptr<ResultScreenParameters>, engine::Delegate<void(engine::Handle<UiResultScreenBase>)>,
                    int64_t> {};
class SigResultScreenClosed : public Signal<int64_t> {};
// The open result screen of a table takes a later result (parameters, table id); the result phase
// sends it instead of loading a second screen.
class SigResultScreenInit : public Signal<std::shared_ptr<ResultScreenParameters>, int64_t> {};
// The open result screen of the table shows the last-game line at its bottom.
class SigShowLastGameMessageAtBottom : public Signal<int64_t> {};
class SigLoadScoreBoardScreen : public Signal<int64_t> {};
class SigShowScoreBoardBtn : public Signal<bool, int64_t> {};
class SigOnSplitBtnClicked : public Signal<int64_t> {};
class SigPlayPrizeFlyOutAnim : public Signal<PrizeFlyOutAnimParameters, int64_t> {};
// (parent, spin time, table id, loaded).
class SigLoadSlotMachine
    : public Signal<Node, int32_t, int64_t, engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>> {};

// Notifications, pop-ups and menus.
class SigSendNotification : public Signal<VantrelGames::Notification, int64_t> {};
class SigHideNotification : public Signal<std::string, int64_t> {};  // banner id, table id
class SigHideAllNotificationOfTable : public Signal<int64_t> {};
class SigHideCustomServerMessage : public Signal<int64_t> {};
// (table id, custom-header parameters, predefined-header parameters, shown); one of the two is null.
class SigLoadDialogBox
    : public Signal<int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                    std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                    engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>> {};
class SigHideUserActionPopup : public Signal<int64_t> {};
class SigShowShieldPopUp : public Signal<int64_t> {};
class SigShowRankPopUp : public Signal<int64_t, NodeCallback> {};
class SigShowReportAProblem : public Signal<int64_t> {};
class SigShowSettings : public Signal<int64_t> {};
class SigOnToggleDCSetting : public Signal<DC_SETTINGS_ENTRY_PD, int64_t> {};
class SigOnThemeIdUpdated : public Signal<> {};

// Analytics and logs.
// (event, table id, data text or none).
class SigSendAnalyticsEvent : public Signal<AnalyticEvent, int64_t, std::optional<std::string>> {};
class SigSendLeaveTableEventAnalytics : public Signal<int64_t, AnalyticEvent, bool> {};
class SigSendLogData : public Signal<std::tuple<std::string, std::string>> {};
class SigGetLogs : public Signal<engine::Delegate<void(std::string)>> {};

// First-time tutorial.
class SigStartFTUE : public Signal<> {};
class SigPlayStep : public Signal<FTUEStep, Node> {};
class SigStopStep : public Signal<FTUEStep> {};
class SigSkipFTUEStep : public Signal<FTUEStep> {};
class SigFTUEStepComplete : public Signal<FTUEStep> {};
class SigFTUEStepSkipped : public Signal<FTUEStep> {};

}  // namespace PelorinGames::Rummy
