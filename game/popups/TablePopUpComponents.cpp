/*
 * Registers table screens by name with the fields that content can fill in, then installs the
 * switch offer. Each registration joins the fields shared by screens of that type with the
 * screen's own list, so a template can set both kinds.
 */
#include "game/popups/TablePopUpComponents.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/popups/UILoadingHUD.h"
#include "game/popups/UiAnnoucement.h"
#include "game/popups/UiNotEnoughCash.h"
#include "game/popups/UiSecurityFeature.h"
#include "game/popups/UiSwicthTableDynamicPopUp.h"

namespace PelorinGames::Rummy {

namespace {

// Adds T under `name`, with the toolkit's screen fields first and `own` after them. A name already
// in the registry is left untouched, which makes repeated calls harmless to the first
// registration.
template <class T>
void RegisterScreen(const char* name, std::vector<engine::FieldInfo> own) {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find(name)) return;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<T>();
  for (engine::FieldInfo& field : own) fields.push_back(std::move(field));
  registry.Register<T>(name, std::move(fields));
}

}  // namespace

// The names and field strings are what content refers to, odd spellings included, so renaming one
// here breaks the templates that use it.
void RegisterTablePopUpComponents() {
  using A = UiAnnoucement;
  RegisterScreen<A>("UiAnnoucement", {engine::Field("mHeader", &A::mHeader), engine::Field("mBody", &A::mBody),
                                      engine::Field("mBG", &A::mBG), engine::Field("mUiProgressBar", &A::mUiProgressBar)});
  using N = UiNotEnoughCash;
  RegisterScreen<N>("UiNotEnoughCash", {engine::Field("message", &N::message), engine::Field("btnTxt", &N::btnTxt),
                                        engine::Field("mAddCashBtn", &N::mAddCashBtn),
                                        engine::Field("mCloseBtn", &N::mCloseBtn)});
  using S = UiSecurityFeature;
  RegisterScreen<S>("UiSecurityFeature",
                    {engine::Field("duration", &S::duration), engine::Field("mUiProgressBar", &S::mUiProgressBar)});
  using W = UiSwicthTableDynamicPopUp;
  RegisterScreen<W>("UiSwicthTableDynamicPopUp",
                    {engine::Field("gameType", &W::gameType), engine::Field("entryFee", &W::entryFee),
                     engine::Field("noOfSeats", &W::noOfSeats), engine::Field("noOfDecks", &W::noOfDecks),
                     engine::Field("mYesBtn", &W::mYesBtn), engine::Field("mNoBtn", &W::mNoBtn)});
  // No fields of its own: only the shared screen fields are registered.
  RegisterScreen<UILoadingHUD>("UILoadingHUD", {});
  // Runs on every call, unlike the registrations, which skip known names.
  UiSwicthTableDynamicPopUp::InstallSwitchOffer();
}

}  // namespace PelorinGames::Rummy
