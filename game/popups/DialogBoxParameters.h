#pragma once
// What a requester of a table dialog fills in (SigLoadDialogBox carries exactly one of the two
// records): the text, the buttons, where the dialog goes, how important it is and which hide
// request closes it.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/UiDialogBox.h"

namespace PelorinGames::Rummy {

// The buttons; the first five are the framework dialog's own types, CONFIRM_CANCEL adds the confirm button.
enum class RummyDialogBoxType : int32_t { NONE = 0, YES_NO = 1, OK_CANCEL = 2, CLOSE = 3, OKAY = 4, CONFIRM_CANCEL = 5 };
// Which hide request closes the dialog: the user-action hide, none of the two (a server question),
// or the custom-server-message hide.
enum class RummyDialoBoxActionType : int32_t { UserAction = 0, Server = 1, CustomServerMessage = 2 };
enum class DialogBoxStyle : int32_t { Default = 0, Layered = 1 };
using VantrelGames::DialogBoxHeaderType;

class DialogBoxParametersBase {
public:
  DialogBoxParametersBase(std::string message, RummyDialogBoxType dialogBoxType, engine::Handle<engine::GameObject> parent,
                          bool overrideCanvasSorting, int32_t priority, RummyDialoBoxActionType actionType,
                          Rummy::DialogBoxStyle style = Rummy::DialogBoxStyle::Default)
      : Message(std::move(message)),
        DialogBoxType(dialogBoxType),
        Parent(parent),
        OverrideCanvasSorting(overrideCanvasSorting),
        Priority(priority),
        DialoBoxActionType(actionType),
        DialogBoxStyle(style) {}
  virtual ~DialogBoxParametersBase() = default;

  // A localisation key when the custom-header record asks for localisation.
  std::string Message;
  RummyDialogBoxType DialogBoxType;
  engine::Handle<engine::GameObject> Parent;
  // The dialog gets its own canvas order; that canvas starts enabled only on the active table.
  bool OverrideCanvasSorting;
  // Lower is more important.
  int32_t Priority;
  RummyDialoBoxActionType DialoBoxActionType;
  Rummy::DialogBoxStyle DialogBoxStyle;
};

class DialogBoxWithCustomHeaderParameters : public DialogBoxParametersBase {
public:
  DialogBoxWithCustomHeaderParameters(std::string message, std::string header, RummyDialogBoxType dialogBoxType,
                                      engine::Handle<engine::GameObject> parent, bool overrideCanvasSorting, bool doLocalise,
                                      int32_t priority, RummyDialoBoxActionType actionType,
                                      Rummy::DialogBoxStyle style = Rummy::DialogBoxStyle::Default)
      : DialogBoxParametersBase(std::move(message), dialogBoxType, parent, overrideCanvasSorting, priority, actionType,
                                style),
        Header(std::move(header)),
        DoLocalise(doLocalise) {}

  std::string Header;
  // Message and header are localisation keys, looked up when the dialog is made.
  bool DoLocalise;
};

class DialogBoxWithPredefinedHeaderParameters : public DialogBoxParametersBase {
public:
  DialogBoxWithPredefinedHeaderParameters(std::string message, DialogBoxHeaderType header,
                                          RummyDialogBoxType dialogBoxType, engine::Handle<engine::GameObject> parent,
                                          bool overrideCanvasSorting, int32_t priority,
                                          RummyDialoBoxActionType actionType,
                                          Rummy::DialogBoxStyle style = Rummy::DialogBoxStyle::Default)
      : DialogBoxParametersBase(std::move(message), dialogBoxType, parent, overrideCanvasSorting, priority, actionType,
                                style),
        Header(header) {}

  // The dialog box's own error, warning or information title.
  DialogBoxHeaderType Header;
};

}  // namespace PelorinGames::Rummy
