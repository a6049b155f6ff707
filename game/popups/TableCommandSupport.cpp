/*
 * Finds a table's session, asks for dialogs, loads screens, and sends quit and host messages
 * through signals the caller passes in. A dialog request carries one of two parameter sets, custom
 * title or predefined title, and the opened box comes back through a callback that settles the
 * true or false answer and lets the caller wire the box. Nothing is remembered between calls.
 * Callers look the session up first, because the dialog functions take it by reference and read
 * its parent node.
 */
#include "game/popups/TableCommandSupport.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/content/AssetLoading.h"
#include "framework/core/VDebug.h"
#include "game/popups/UiRummyDialogBox.h"

namespace PelorinGames::Rummy::TableCommandSupport {

using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {
// Targets of the callbacks made here: a plain object, which counts as alive.
struct CallbackTarget {};
// Has static lifetime, so a delegate bound to its address still has its target after the function
// that made it returns.
CallbackTarget gTarget;
}  // namespace

// A null model and an unknown table id end the same way: one error line and a null result, which
// the caller must check.
Networking::SocketModelBase* SessionOf(Networking::SocketDataModel* sessions, int64_t tableId, const char* command) {
  Networking::SocketModelBase* session = sessions ? sessions->_socketValue.Find(tableId) : nullptr;
  if (!session) VDebug::LogError(std::string(command) + ": no session for table " + std::to_string(tableId), Mask::Game);
  return session;
}

namespace {
// Dispatches one request and reports whether a box opened. The callback sets the local `shown` by
// reference and the result is read as soon as Dispatch returns, so only a callback run during the
// dispatch counts.
bool Request(SigLoadDialogBox* signal, int64_t tableId, std::shared_ptr<DialogBoxWithCustomHeaderParameters> custom,
             std::shared_ptr<DialogBoxWithPredefinedHeaderParameters> predefined,
             const std::function<void(UiRummyDialogBox&)>& onShown) {
  if (!signal) return false;
  bool shown = false;
  signal->Dispatch(tableId, std::move(custom), std::move(predefined),
                   engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                       &gTarget, [&shown, &onShown](engine::Handle<UiRummyDialogBox> box) {
                         // A handle without a live box leaves `shown` false and skips `onShown`.
                         UiRummyDialogBox* dialog = box.Get();
                         if (!dialog) return;
                         shown = true;
                         if (onShown) onShown(*dialog);
                       }));
  return shown;
}
}  // namespace

bool RequestTextDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                       const std::string& message, const std::string& header, RummyDialogBoxType type, int32_t priority,
                       RummyDialoBoxActionType action, const std::function<void(UiRummyDialogBox&)>& onShown) {
  // The two flags after the parent are override sorting (true) and localise (false).
  return Request(signal, tableId,
                 std::make_shared<DialogBoxWithCustomHeaderParameters>(message, header, type, session._parentTransform, true,
                                                                       false, priority, action, DialogBoxStyle::Default),
                 nullptr, onShown);
}

bool RequestHeaderTypeDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                             const std::string& message, DialogBoxHeaderType header, RummyDialogBoxType type,
                             int32_t priority, RummyDialoBoxActionType action, DialogBoxStyle style,
                             const std::function<void(UiRummyDialogBox&)>& onShown) {
  // The custom set stays null here; the predefined one has no localise flag to pass.
  return Request(signal, tableId, nullptr,
                 std::make_shared<DialogBoxWithPredefinedHeaderParameters>(message, header, type, session._parentTransform,
                                                                           true, priority, action, style),
                 onShown);
}

bool RequestDialog(SigLoadDialogBox* signal, const Networking::SocketModelBase& session, int64_t tableId,
                   const std::string& messageKey, const std::string& headerKey, RummyDialogBoxType type,
                   int32_t priority, RummyDialoBoxActionType action, const std::function<void(UiRummyDialogBox&)>& onShown,
                   bool localise) {
  if (!signal) return false;
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      messageKey, headerKey, type, session._parentTransform, true, localise, priority, action, DialogBoxStyle::Default);
  // Same answer by reference as in Request: `shown` turns true only if the box arrives before
  // Dispatch returns.
  bool shown = false;
  signal->Dispatch(tableId, parameters, nullptr,
                   engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                       &gTarget, [&shown, &onShown](engine::Handle<UiRummyDialogBox> box) {
                         UiRummyDialogBox* dialog = box.Get();
                         if (!dialog) return;
                         shown = true;
                         if (onShown) onShown(*dialog);
                       }));
  return shown;
}

void LoadScreen(VantrelGames::SigLoadAssetFromBundle* signal, const std::string& assetId,
                engine::Handle<engine::GameObject> parent, bool showCursor,
                std::function<void(engine::GameObject*)> onLoaded) {
  // This path logs and returns without running `onLoaded`, so a caller that waits for the callback
  // needs a non-null signal.
  if (!signal) {
    VDebug::LogError("Cannot load " + assetId + ": no asset loading", Mask::Game);
    return;
  }
  signal->Dispatch(assetId, parent, showCursor, 1, VantrelGames::AssetLoading::OneShotLoaded(std::move(onLoaded)));
}

void QuitAllTables(const Networking::SocketDataModel* sessions, Networking::SigSocketDisconnection* disconnect,
                   SigOnGameQuit* quit) {
  if (!sessions) return;
  std::vector<int64_t> ids;
  for (const auto& [id, session] : sessions->_socketValue) ids.push_back(id);
  // Both signals go out for one table before the next: sessions 7 and 9 give disconnect 7, quit 7,
  // disconnect 9, quit 9.
  for (int64_t id : ids) {
    if (disconnect) disconnect->Dispatch(id);
    if (quit) quit->Dispatch(id);
  }
}

void SendToHost(VantrelGames::FlutterWidget::SigSendMessageToFlutter* signal, const std::string& type,
                std::optional<std::string> data) {
  if (signal) signal->Dispatch(VantrelGames::FlutterWidget::FlutterMessage(type, std::move(data)));
}

}  // namespace PelorinGames::Rummy::TableCommandSupport
