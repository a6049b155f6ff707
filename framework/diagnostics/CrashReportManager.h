#pragma once
// Sets the crash-report client's attributes that the game asks for (SigAddBacktraceAttribute: the
// player's id, the open tables' ids), so that every later crash report says whom and what it is
// about. A run-wide component of the first scene: the first one lives across scene loads, a later
// one removes its own object.
#include <string>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames {

class CrashReportManager : public BaseBehaviour {
public:
  void OnCreate() override;
  void OnDestroy() override;

  void SetAttribute(std::string key, std::string value);

private:
  static inline engine::Handle<CrashReportManager> sInstance;
  IOC::InjectSignal<SigAddBacktraceAttribute> mSigAddBacktraceAttribute{this};
  bool mListening = false;
};

}  // namespace VantrelGames
