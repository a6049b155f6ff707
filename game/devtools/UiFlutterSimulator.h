#pragma once
// A panel whose buttons feed host messages set in its template into the game ("Init",
// "GameStart", "UnityOpen", "AvatarList"); the F key shows and hides it. As the development scene
// has it, it removes its own object as soon as it is created, so only a copy made without its
// creation step would stay.
#include <string>

#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class UiFlutterSimulator : public VantrelGames::UiBase {
public:
  std::string _GameStart;
  std::string _Init;
  std::string _ClientOpen;
  std::string _AvatarList;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnClickGameInit();
  void OnClickGameStart();
  void OnClickClientOpen();
  void OnClickAvatarList();

private:
  void Send(const char* type, const std::string& data);

  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigOnFlutterMessage> mSigOnFlutterMessage{this};
};

}  // namespace PelorinGames::Rummy
