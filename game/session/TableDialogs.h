#pragma once
// The table-scoped pop-ups that the session side raises (a closed table, a server's message, a
// connection that could not be restored). They go, like every table pop-up, through
// SigLoadDialogBox; the pop-up layer owns the parameter types of that signal, so it installs the
// two steps that need them: making the parameters from a request, and, once the dialog has loaded,
// applying the request's back-button and OK choices to it. Without them the signal still goes out,
// with no parameters, and nothing is applied.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Networking {

struct TableDialogRequest {
  // Which hide signal closes the dialog (the pop-up layer's action types).
  enum class Action : int32_t { UserAction = 0, Server = 1, CustomServerMessage = 2 };
  static constexpr int32_t kDialogTypeOkay = 4;  // a single OK button
  static constexpr int32_t kStyleDefault = 0;

  int64_t tableId = 0;
  std::string header;
  std::string message;
  bool localise = true;  // header and message are keys of the string tables
  int32_t priority = 2;
  Action action = Action::Server;
  int32_t dialogType = kDialogTypeOkay;
  int32_t style = kStyleDefault;
  bool overrideSorting = true;
  Rummy::Node parent;      // the table screen's node, or none
  bool showBackButton = true;
  std::function<void()> onOk;  // what pressing OK does besides closing; none: nothing
};

struct TableDialogs {
  using MakeParameters = std::function<std::shared_ptr<Rummy::DialogBoxWithCustomHeaderParameters>(const TableDialogRequest&)>;
  using ApplyToDialog = std::function<void(engine::Handle<Rummy::UiRummyDialogBox>, const TableDialogRequest&)>;

  // Installed by the pop-up layer; replaces the earlier pair. Empty functions uninstall.
  static void Install(MakeParameters make, ApplyToDialog apply);
  // Dispatches SigLoadDialogBox for the request: (table id, parameters, none, on loaded).
  static void Show(Rummy::SigLoadDialogBox& signal, TableDialogRequest request);
};

}  // namespace PelorinGames::Networking
