/*
 * Fills the overlay's labels from three sources: stored settings for the design variant, injected
 * signals for the player id and the ping, and the server clock read per frame. OnStart subscribes
 * and OnDestroy unsubscribes, with mListening tying the two together. Label handles are looked up
 * at each use, so a template that lacks one merely goes without that text.
 */
#include "game/screens/menus/UiRummyDebugInfo.h"

#include <cmath>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "framework/core/BuildFlavour.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/text/PlaceholderText.h"
#include "framework/time/ServerTime.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames::Debugging {

namespace {
constexpr const char* kNewDesign = "New Design";
constexpr const char* kOldDesignName = "Old Design";
}  // namespace

std::string UiRummyDebugInfo::StoredVariant() { return engine::Prefs::GetString(kVariantKey, kRichDesign); }

// A value that is neither of the two variants leaves the label's text as it was.
void UiRummyDebugInfo::ShowVariant(const std::string& variant) {
  UiItem* label = variantText.Get();
  if (!label) return;
  if (variant == kOldDesign) label->SetText(kOldDesignName);
  else if (variant == kRichDesign) label->SetText(kNewDesign);
}

void UiRummyDebugInfo::OnEnable() {
  UiDebugInfo::OnEnable();
  ShowVariant(StoredVariant());
}

void UiRummyDebugInfo::OnStart() {
  // Taken before the base's OnStart, which may destroy this object. Only the handle can tell
  // afterwards, so it is tested before mListening, a member, is read.
  const engine::Handle<UiRummyDebugInfo> self(this);
  UiDebugInfo::OnStart();
  if (!self || mListening) return;  // outside a frame the overlay's removal is at once
  mListening = true;
  if (mSigInitDone)
    mSigInitDone->AddListener(PelorinGames::Rummy::SigInitDone::Listener(this, &UiRummyDebugInfo::OnInitDone));
  if (mSigPingRoundTripTime)
    mSigPingRoundTripTime->AddListener(
        PelorinGames::Networking::SigPingRoundTripTime::Listener(this, &UiRummyDebugInfo::OnPingRoundTime));
}

// Each listener is built anew from the same object and method as in OnStart, so the two lists must
// stay in step. When OnStart returned early there is nothing to remove.
void UiRummyDebugInfo::OnDestroy() {
  if (mListening) {
    if (mSigInitDone)
      mSigInitDone->RemoveListener(PelorinGames::Rummy::SigInitDone::Listener(this, &UiRummyDebugInfo::OnInitDone));
    if (mSigPingRoundTripTime)
      mSigPingRoundTripTime->RemoveListener(
          PelorinGames::Networking::SigPingRoundTripTime::Listener(this, &UiRummyDebugInfo::OnPingRoundTime));
    mListening = false;
  }
  UiDebugInfo::OnDestroy();
}

void UiRummyDebugInfo::OnUpdate() {
  UiDebugInfo::OnUpdate();
  UiItem* clock = _GameTime.Get();
  if (!clock) return;
  // The text changes once a second: a frame within the same second makes nothing.
  const double second = std::floor(Timer::ServerTime::pCurrentTime());
  // For server times 12.2, 12.9 and 13.0 the floors are 12, 12 and 13: the first and third write
  // the text, the second returns here.
  if (second == mShownSecond) return;
  mShownSecond = second;
  clock->SetText(DateTimeFormat::Format(Timer::ServerTime::pDateTime().ToLocalTime(), "hh:mm:ss tt"));
}

void UiRummyDebugInfo::OnInitDone(PelorinGames::Rummy::InitData initData) {
  if (UiItem* id = _UserId.Get()) id->SetText(std::to_string(initData.playerId));
}

void UiRummyDebugInfo::OnPingRoundTime(int32_t time) {
  if (UiItem* ping = _Ping.Get()) ping->SetText(PlaceholderText::Format(mPingTimeString, {std::to_string(time)}));
}

void UiRummyDebugInfo::OnClickDesign() {
  const std::string variant = StoredVariant();
  // With nothing stored the variant reads as "rnd", so the first click stores "rod" and the next
  // one "rnd" again. Any other stored value gives null and is not overwritten.
  const char* next = variant == kOldDesign ? kRichDesign : variant == kRichDesign ? kOldDesign : nullptr;
  if (!next) return;
  engine::Prefs::SetString(kVariantKey, next);
  engine::Prefs::Save();
  ShowVariant(next);
}

void RegisterRummyDebugInfoComponent() {
  if constexpr (!BuildFlavour::kDevelopment) return;
  auto& registry = engine::ComponentRegistry::Instance();
  // Makes a repeated call harmless: the name is registered the first time only.
  if (registry.Find("UiRummyDebugInfo")) return;
  using D = UiRummyDebugInfo;
  registry.Register<UiRummyDebugInfo>(
      "UiRummyDebugInfo",
      {engine::Field("_Text", &D::_Text), engine::Field("_hudRefreshRate", &D::_hudRefreshRate),
       engine::Field("_Items", &D::_Items), engine::Field("_UserId", &D::_UserId),
       engine::Field("_GameTime", &D::_GameTime), engine::Field("_Ping", &D::_Ping),
       engine::Field("variantText", &D::variantText), engine::Field("mPingTimeString", &D::mPingTimeString)});
}

}  // namespace VantrelGames::Debugging
