#pragma once
// What the funds and screen-loading commands share: the table's session (a table without one gets
// nothing, logged), a table dialog asked for with localisation keys, a screen loaded by asset id, and
// "quit all", the step before the player is handed to a host screen: every open table disconnects
// and quits. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;

namespace TableCommandSupport {

// The table's session, or null with the log line "<command>: no session for table <id>".
Networking::SocketModelBase* SessionOf(Networking::SocketDataModel* sessions, int64_t tableId, const char* command);

// Asks the table's pop-up manager for a dialog with localised message and title keys, its canvas
// sorted on its own and placed on the table's node; `onShown` wires the box. True when the dialog
// opened, false when it was refused (or no manager took it). With `localise` off, message and title
// are shown as given (texts already localised and filled in).
bool RequestDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                   const std::string& messageKey, const std::string& headerKey, RummyDialogBoxType type,
                   int32_t priority, RummyDialoBoxActionType action, const std::function<void(UiRummyDialogBox&)>& onShown,
                   bool localise = true);

// The same with texts already localised (a server's text or one filled with values), shown as given.
bool RequestTextDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                       const std::string& message, const std::string& header, RummyDialogBoxType type, int32_t priority,
                       RummyDialoBoxActionType action, const std::function<void(UiRummyDialogBox&)>& onShown);
// A dialog with the dialog box's own title of the header type, in the style given.
bool RequestHeaderTypeDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                             const std::string& message, DialogBoxHeaderType header, RummyDialogBoxType type,
                             int32_t priority, RummyDialoBoxActionType action, DialogBoxStyle style,
                             const std::function<void(UiRummyDialogBox&)>& onShown);
// Loads a screen by asset id; `onLoaded` gets the made node, or null when the load failed.
void LoadScreen(VantrelGames::SigLoadAssetFromBundle* signal, const std::string& assetId,
                engine::Handle<engine::GameObject> parent, bool showCursor,
                std::function<void(engine::GameObject*)> onLoaded);

// SigSocketDisconnection then SigOnGameQuit for every table, in the order of the sessions (the ids
// are taken first: quitting may remove sessions).
void QuitAllTables(const Networking::SocketDataModel* sessions, Networking::SigSocketDisconnection* disconnect,
                   SigOnGameQuit* quit);

// Sends a host message.
void SendToHost(VantrelGames::FlutterWidget::SigSendMessageToFlutter* signal, const std::string& type,
                std::optional<std::string> data);

}  // namespace TableCommandSupport
}  // namespace PelorinGames::Rummy
