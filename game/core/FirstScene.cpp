#include "game/core/FirstScene.h"

#include "engine/core/Engine.h"
#include "framework/startup/FrameworkEventManager.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/MemoryManager.h"
#include "framework/diagnostics/CrashReportManager.h"
#include "framework/time/TimerService.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/hostbridge/HostMessageManager.h"

namespace PelorinGames::Rummy {
namespace {

void BuildFirstScene(const engine::Scene&) {
  using engine::GameObject;
  GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  GameObject::Create("FrameworkEventManager")->AddComponent<VantrelGames::FrameworkEventManager>();
  GameObject::Create("DeviceLog")->AddComponent<VantrelGames::LogConsole>();
  GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
  GameObject::Create("MemoryManager")->AddComponent<VantrelGames::MemoryManager>();
  GameObject::Create("CrashReportManager")->AddComponent<VantrelGames::CrashReportManager>();
  GameObject::Create(kHostBridgeObjectName)->AddComponent<VantrelGames::FlutterWidget::HostMessageManager>();
}

}  // namespace

void RegisterScenes(engine::Engine& engine) { engine.RegisterScene(kFirstSceneName, BuildFirstScene); }

}  // namespace PelorinGames::Rummy
