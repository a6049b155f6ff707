/*
 * Turns a session-side dialog request into dialog box parameters, and wires the box once it
 * exists, through two callbacks handed to TableDialogs.
 */
#include "game/popups/TableDialogSteps.h"

#include <memory>

#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/session/TableDialogs.h"

namespace PelorinGames::Rummy {

using Networking::TableDialogRequest;

void InstallTableDialogSteps() {
  Networking::TableDialogs::Install(
      [](const TableDialogRequest& request) {
        // Type, action and style are cast unchecked, so the request's values must match these
        // enums.
        return std::make_shared<DialogBoxWithCustomHeaderParameters>(
            request.message, request.header, static_cast<RummyDialogBoxType>(request.dialogType), request.parent,
            request.overrideSorting, request.localise, request.priority,
            static_cast<RummyDialoBoxActionType>(request.action), static_cast<DialogBoxStyle>(request.style));
      },
      [](engine::Handle<UiRummyDialogBox> box, const TableDialogRequest& request) {
        if (!box) return;
        box->SetBackButton(request.showBackButton);
        // Without an `onOk` in the request, the box keeps its current OnOkay.
        if (request.onOk) box->OnOkay = request.onOk;
      });
}

}  // namespace PelorinGames::Rummy
