/*
 * Shows a message on a signal and hides it after a hold time. Showing enables the component and
 * hiding disables it, so the update that adds up the time runs while a toast is up. The last
 * function registers the toast and two other overlay components by name, together with their named
 * fields.
 */
#include "framework/ui/UiToast.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/CircularLoader.h"
#include "framework/ui/UiInputBlocker.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

const char* ToString(UI::ToastLength length) {
  switch (length) {
    case UI::ToastLength::Short: return "Short";
    case UI::ToastLength::Medium: return "Medium";
    case UI::ToastLength::Long: return "Long";
  }
  return "Long";
}

void UiToast::OnCreate() {
  UiBase::OnCreate();
  // The object, method and name given here must be matched in OnDestroy, so that the listener
  // added is the one removed.
  if (mSigShowToast) mSigShowToast->AddListener({this, &UiToast::OnShowToast, "UiToast::OnShowToast"});
  if (mSigHideToast) mSigHideToast->AddListener({this, &UiToast::OnHideToast, "UiToast::OnHideToast"});
  SetEnabled(false);
  OnVisibilityChanged(false);
  RemoveSortingOrder();
}

void UiToast::OnDestroy() {
  if (mSigShowToast) mSigShowToast->RemoveListener({this, &UiToast::OnShowToast, "UiToast::OnShowToast"});
  if (mSigHideToast) mSigHideToast->RemoveListener({this, &UiToast::OnHideToast, "UiToast::OnHideToast"});
  UiBase::OnDestroy();
}

void UiToast::OnShowToast(std::string message, bool localize, UI::ToastLength length) {
  if (UiItem* text = _Text.Get()) text->SetText(localize ? Locale::Localization::Get(message) : message);
  // A toast that arrives while another is up replaces its text and starts the hold time afresh.
  mElapsedTime = 0.0f;
  _HoldTime = length == UI::ToastLength::Medium ? _Medium : length == UI::ToastLength::Short ? _Short : _Long;
  SetEnabled(true);
  Show();
  // The log gets the message as received, so a localised toast is logged by its key.
  engine::Log::Info(fmt::format("Showing Toast: {0}, length: {1}", message, VantrelGames::ToString(length)));
}

void UiToast::OnUpdate() {
  UiBase::OnUpdate();
  mElapsedTime += engine::Time::deltaTime();
  if (mElapsedTime >= _HoldTime) Hide();
}

void UiToast::Hide() {
  SetEnabled(false);
  UiBase::Hide();
}

void RegisterOverlayComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // This one name stands for all three components, so a second call returns before registering any
  // of them again.
  if (registry.Find("UiToast")) return;
  registry.Register<UiToast>("UiToast", {engine::Field("_Text", &UiToast::_Text), engine::Field("_Short", &UiToast::_Short),
                                         engine::Field("_Medium", &UiToast::_Medium), engine::Field("_Long", &UiToast::_Long),
                                         engine::Field("_DestroyOnHide", &UiToast::_DestroyOnHide)});
  registry.Register<UiInputBlocker>("UiInputBlocker", {});
  registry.Register<CircularLoader>("CircularLoader",
                                    {engine::Field("_Image", &CircularLoader::_Image), engine::Field("_Time", &CircularLoader::_Time)});
}

}  // namespace VantrelGames
