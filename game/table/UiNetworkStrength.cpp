/*
 * Feeds the ping count from a signal into an icon. OnStart subscribes SetCurrentStatus and
 * OnDestroy takes it off again, with mListening keeping the two paired; the last count is held in
 * lastPingNum and in the copy that ExposeData hands out.
 */
#include "game/table/UiNetworkStrength.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"

namespace PelorinGames::Rummy {

void UiNetworkStrength::OnCreate() {
  UiBase::OnCreate();
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

void UiNetworkStrength::OnStart() {
  UiBase::OnStart();
  mNetworkExposeData.lastPingNum = lastPingNum;
  if (mSigOnPingCountUpdate && !mListening) {
    mSigOnPingCountUpdate->AddListener(
        VantrelGames::SigOnPingCountUpdate::Listener(this, &UiNetworkStrength::SetCurrentStatus));
    mListening = true;
  }
}

void UiNetworkStrength::OnDestroy() {
  if (mSigOnPingCountUpdate && mListening)
    mSigOnPingCountUpdate->RemoveListener(
        VantrelGames::SigOnPingCountUpdate::Listener(this, &UiNetworkStrength::SetCurrentStatus));
  mListening = false;
  UiBase::OnDestroy();
}

void UiNetworkStrength::SetCurrentStatus(int32_t value) {
  // lastPingNum starts at 0, so a first count of 0 also returns here and leaves the icon as it
  // was.
  if (value == lastPingNum) return;
  lastPingNum = value;
  mNetworkExposeData.lastPingNum = value;
  VantrelGames::UiItem* image = mSignalImage.Get();
  // The loop runs on after a hit, so with ranges 0-5 and 5-10 a count of 5 sets the first icon and
  // then the second, which stays.
  for (const StrengthRange& range : mRanges)
    if (value >= range.mRange._Min && value <= range.mRange._Max && image) image->SetSprite(range.mIcon, false);
}

void RegisterNetworkStrengthComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find("UiNetworkStrength")) return;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFields();
  fields.push_back(engine::Field("mSignalImage", &UiNetworkStrength::mSignalImage));
  registry.Register<UiNetworkStrength>("UiNetworkStrength", std::move(fields));
}

}  // namespace PelorinGames::Rummy
