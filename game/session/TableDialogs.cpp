/*
 * Show turns a request into a dispatched signal through two functions that Install stores for the
 * whole process.
 */
#include "game/session/TableDialogs.h"

#include <utility>

namespace PelorinGames::Networking {
namespace {

// Built on first use, so Install works even during static initialisation.
TableDialogs::MakeParameters& Make() {
  static TableDialogs::MakeParameters make;
  return make;
}
TableDialogs::ApplyToDialog& Apply() {
  static TableDialogs::ApplyToDialog apply;
  return apply;
}

}  // namespace

void TableDialogs::Install(MakeParameters make, ApplyToDialog apply) {
  Make() = std::move(make);
  Apply() = std::move(apply);
}

void TableDialogs::Show(Rummy::SigLoadDialogBox& signal, TableDialogRequest request) {
  auto shared = std::make_shared<TableDialogRequest>(std::move(request));
  std::shared_ptr<Rummy::DialogBoxWithCustomHeaderParameters> parameters = Make() ? Make()(*shared) : nullptr;
  // The captured pointer keeps the request alive until the dialog has loaded, while Apply is
  // looked up only then.
  const auto loaded = engine::Delegate<void(engine::Handle<Rummy::UiRummyDialogBox>)>::Bind(
      shared.get(), [shared](engine::Handle<Rummy::UiRummyDialogBox> dialog) {
        if (Apply()) Apply()(dialog, *shared);
      });
  signal.Dispatch(shared->tableId, parameters, nullptr, loaded);
}

}  // namespace PelorinGames::Networking
