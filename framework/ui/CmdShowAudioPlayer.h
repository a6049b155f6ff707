#pragma once
// `SigShowAudioPlayer` (the clip's address) run through `CmdShowAudioPlayer` opens the audio player:
// the template "audioplayer/PfUiAudioPlayer" is loaded with the loading cursor and handed the
// address. Each dispatch keeps its own address with its load, so overlapping dispatches of the one
// pooled command each open their own clip. Nothing binds the two by default: a game that wants the
// player binds them. Main thread only.
#include <string>

#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames {

class SigShowAudioPlayer : public IOC::Signal<std::string> {};

class CmdShowAudioPlayer : public IOC::Command {
public:
  static constexpr const char* kTemplate = "audioplayer/PfUiAudioPlayer";

  void Execute() override;

private:
  IOC::InjectParameter<std::string> mUrl{this};
  IOC::InjectSignal<SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
};

}  // namespace VantrelGames
