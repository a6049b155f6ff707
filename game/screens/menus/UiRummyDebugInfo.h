#pragma once
// The game's developer overlay, on the framework's heads-up overlay: besides the frame rate and the
// exception count it shows the player's id (from the host's "Init"), the server clock as local time
// ("hh:mm:ss tt"), the game server's last ping round trip ("{0} ms"), and a button that switches
// the stored design variant "VariantDesign" between the rich design "rnd" ("New Design") and the
// older "rod" ("Old Design"); a missing setting counts as "rnd", any other value is left alone.
// Like its base it removes its own object as it starts, so it never stays on screen; what it does
// while it exists is below. Its component is registered in development builds only. Main thread only.
#include <cstdint>
#include <string>

#include "framework/diagnostics/UiDebugInfo.h"
#include "framework/ioc/Injectable.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"

namespace VantrelGames::Debugging {

class UiRummyDebugInfo : public UiDebugInfo {
public:
  static constexpr const char* kVariantKey = "VariantDesign";
  static constexpr const char* kRichDesign = "rnd";
  static constexpr const char* kOldDesign = "rod";

  engine::Handle<UiItem> _UserId;
  engine::Handle<UiItem> _GameTime;
  engine::Handle<UiItem> _Ping;
  engine::Handle<UiItem> variantText;
  std::string mPingTimeString = "{0} ms";

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnInitDone(PelorinGames::Rummy::InitData initData);
  void OnPingRoundTime(int32_t time);
  // Switches the stored variant and names the one now stored.
  void OnClickDesign();

private:
  // The stored variant, "rnd" when none is stored.
  static std::string StoredVariant();
  void ShowVariant(const std::string& variant);

  bool mListening = false;
  // The server-clock second on screen (none yet).
  double mShownSecond = -1;
  IOC::InjectSignal<PelorinGames::Rummy::SigInitDone> mSigInitDone{this};
  IOC::InjectSignal<PelorinGames::Networking::SigPingRoundTripTime> mSigPingRoundTripTime{this};
};

// Registers the overlay's component and its template fields (once; development builds only).
void RegisterRummyDebugInfoComponent();

}  // namespace VantrelGames::Debugging
