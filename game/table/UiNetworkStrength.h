#pragma once
// The connection-strength icon of a table: it follows the connection monitor's ping counter, which
// grows by the ping interval with every ping sent and falls by it with every answer, and shows the
// icon of the range the counter lies in. Ranges are tested in their order and include both bounds;
// where ranges overlap the last one that holds the value wins, and a value outside every range
// keeps the icon as it was. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/data/ValueRange.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"

namespace engine {
class Sprite;
}

namespace VantrelGames {
class UiItem;
}

namespace PelorinGames::Rummy {

// A range of the ping counter and the icon it shows.
struct StrengthRange {
  VantrelGames::IntRange mRange;
  std::shared_ptr<engine::Sprite> mIcon;
};

class UiNetworkStrength : public VantrelGames::UiBase {
public:
  // What inspection tools read of the icon.
  struct NetworkExposeData {
    int32_t lastPingNum = 0;
  };

  std::vector<StrengthRange> mRanges;
  engine::Handle<VantrelGames::UiItem> mSignalImage;
  int32_t lastPingNum = 0;

  VantrelGames::IOC::InjectSignal<VantrelGames::SigOnPingCountUpdate> mSigOnPingCountUpdate{this};

  virtual const NetworkExposeData& ExposeData() const { return mNetworkExposeData; }
  // Shows the icon of the counter's range; the same value again changes nothing.
  void SetCurrentStatus(int32_t value);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

private:
  NetworkExposeData mNetworkExposeData;
  bool mListening = false;
};

// Registers the icon's component and its template fields (once).
void RegisterNetworkStrengthComponent();

}  // namespace PelorinGames::Rummy
