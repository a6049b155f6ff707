/*
 * Rewrites a text with the frame rate and exception count at a set interval, and turns button
 * presses into signals, log entries or forced crashes. The start step destroys the object, but
 * Refresh and the operations do not rely on it, so a subclass with its own start step can use
 * them. Handles and injected signals are tested before use; an absent one skips its step.
 */
#include "framework/diagnostics/UiDebugInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ForcedCrash.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/UiConsole.h"
#include "framework/services/ProductSettings.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames::Debugging {

void UiDebugInfo::OnStart() { engine::Engine::Current().Destroy(gameObject()); }

void UiDebugInfo::OnUpdate() { Refresh(); }

void UiDebugInfo::Refresh() {
  // Unscaled time keeps the interval and the rate independent of a slowed or paused game.
  const double now = engine::Time::unscaledTime();
  if (now <= mTimer) return;
  mTimer = now + _hudRefreshRate;
  const float frame = engine::Time::unscaledDeltaTime();
  // Taken from a single frame and truncated: 0.03 seconds gives 33. A frame of length zero gives 0
  // and avoids the division.
  FPS = frame > 0 ? static_cast<int32_t>(1.0f / frame) : 0;
  if (UiItem* text = _Text.Get())
    text->SetText("FPS : " + std::to_string(FPS) + "\nExcpt : " + std::to_string(LogConsole::pNumExceptions()) + "\n");
}

void UiDebugInfo::ChangeColor() {
  if (!_Colors.empty()) {
    // The index moves before it is used, so with the four default colours the first press picks
    // index 1, and a press at index 3 wraps to 0.
    mIndex = (mIndex + 1) % static_cast<int32_t>(_Colors.size());
    if (UiItem* text = _Text.Get()) text->SetColor(_Colors[size_t(mIndex)]);
  }
  if (UiConsole* console = UiConsole::Instance()) console->Toggle();
}

void UiDebugInfo::Show(bool show) {
  if (UiItem* text = _Text.Get()) text->gameObject()->SetActive(show);
}

void UiDebugInfo::OnDrag(engine::PointerEventData& event) {
  if (UiItem* text = _Text.Get())
    if (auto* rect = text->GetComponent<engine::RectTransform>()) rect->SetPosition({event.position.x, event.position.y, 0});
}

void UiDebugInfo::Exception() { VDebug::LogException("Test Exception: Ignore"); }

void UiDebugInfo::SendMail() { SendLogsViaMail(false, _Message); }
void UiDebugInfo::SendMailWithSS() { SendLogsViaMail(true, _Message); }

void UiDebugInfo::SendLogsViaMail(bool takeScreenShot, const std::string& /*message*/) {
  std::string recipients;
  // "a" and "b" become "a,b"; an empty list gives an empty text.
  for (const std::string& r : _Recipients) recipients += (recipients.empty() ? "" : ",") + r;
  if (mSigSendMailLog)
    mSigSendMailLog->Dispatch(takeScreenShot, {recipients, _Subject + ": " + ProductSettings::GetVersionInfo(), _Message});
}

void UiDebugInfo::Crash(const char* name, int category) {
  // Logged first, since nothing after the forced crash can be relied on to run. Inside the editor
  // this entry is the whole effect.
  VDebug::LogException(std::string("Exception ") + name, Priority::High);
  if (!engine::Application::IsEditor()) engine::ForceCrash(static_cast<engine::ForcedCrashCategory>(category));
}

void UiDebugInfo::Abort() { Crash("Abort", int(engine::ForcedCrashCategory::Abort)); }
void UiDebugInfo::FatalError() { Crash("FatalError", int(engine::ForcedCrashCategory::FatalError)); }
void UiDebugInfo::PureVirtualFunction() { Crash("PureVirtualFunction", int(engine::ForcedCrashCategory::PureVirtualFunction)); }
void UiDebugInfo::AccessViolation() { Crash("AccessViolation", int(engine::ForcedCrashCategory::AccessViolation)); }

void UiDebugInfo::OnClickDebugMask() {
  if (mSigLoadAssetFromBundle) mSigLoadAssetFromBundle->Dispatch("debugmask/PfUiDebugMask", {}, false, 0, {});
}

void UiDebugInfo::OnClickApiSimulator() {
  if (mSigLoadAssetFromBundle) mSigLoadAssetFromBundle->Dispatch("apisimulator/PfUiAPISimulator", {}, false, 0, {});
}

void UiDebugInfo::OnClickItems() {
  if (engine::GameObject* items = _Items.Get()) items->SetActive(!items->activeSelf());
}

}  // namespace VantrelGames::Debugging
