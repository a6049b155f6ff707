/*
 * Registers the signals and models that framework components and commands inject, then ties five
 * of those signals to commands. SetBindings makes the types available and SetFlow says which
 * command answers which signal; signals without a flow here are only bound. Startup dispatches
 * SigEngineReady and then SigFrameworkInited at the end of its chain, so CmdInitFirebase is
 * triggered ahead of CmdInitTutorialManager.
 */
#include "framework/startup/FrameworkBindings.h"

#include "framework/content/AssetLoading.h"
#include "framework/startup/FrameworkEventManager.h"
#include "framework/startup/CmdInitFirebase.h"
#include "framework/services/Vibration.h"
#include "framework/ui/CmdInitTutorialManager.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/TutorialModel.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::IOC {

void FrameworkBindings::SetBindings() {
  BindingManager::SetBindings();
  BindSignal<SigLoadAssetFromBundle>();
  BindSignal<SigEngineReady>();
  BindSignal<SigFrameworkInited>();
  BindSignal<SigSceneReady>();
  BindSignal<FlutterWidget::SigOnFlutterMessage>();
  // CmdSendFrameworkEvent injects this signal to reach the host; without it the event ends as a
  // logged exception.
  BindSignal<FlutterWidget::SigSendMessageToFlutter>();
  BindSignal<FlutterWidget::SigSendLogToFlutter>();
  BindSignal<SigGetVersionListHash>();
  BindSignal<SigAppResumedFromBackground>();
  BindSignal<SigAssetUpdated>();
  BindSignal<SigCheckForAssetUpdate>();
  BindSignal<Timer::SigTimerRegister>();
  BindSignal<Timer::SigTimerUnregister>();
  BindSignal<Timer::SigTimerUnregisterAll>();
  BindSignal<Tutorials::SigPlayTutorial>();
  BindSignal<Tutorials::SigStopTutorial>();
  BindSignal<Tutorials::SigPauseTutorial>();
  BindSignal<Tutorials::SigSetTutorialStep>();
  BindSignal<Tutorials::SigOnTutorialStep>();
  BindSignal<Tutorials::SigOnTutorialStepSetupDone>();
  BindSignal<Tutorials::SigTutorialStarted>();
  BindSignal<Tutorials::SigTutorialComplete>();
  BindSignal<Tutorials::SigGoToNextStep>();
  BindSignal<Tutorials::SigOnHandTap>();
  BindSignal<Tutorials::SigShowMask>();
  BindSignal<Tutorials::SigDestroyTutorials>();
  BindModel<Tutorials::TutorialModel>();
  BindSignal<SigSendMailLog>();
  BindSignal<SigOnGetPong>();
  BindSignal<SigOnPingCountUpdate>();
  BindSignal<SigOnDisconnection>();
  BindSignal<SigOnReconnect>();
  BindSignal<SigOnPingSend>();
  BindSignal<Socket::SigConnectSocket>();
  BindSignal<Socket::SigSocketConnectionStatus>();
  BindSignal<Socket::SigDisconnectSocket>();
  BindSignal<Socket::SigOnSocketMesageReceived>();
  BindSignal<Socket::SigSendSocketMesage>();
  BindSignal<Socket::SigOnSocketMessageErrorReceived>();
  BindSignal<Socket::SigClearSocketIncomingMessage>();
  BindModel<Socket::WebSocketModel>();
  BindSignal<SigVibrate>();
  BindSignal<SigUploadDeviceLogs>();
  BindSignal<SigAddBacktraceAttribute>();
  // FrameworkEventManager injects this signal, and LogEvent drops an event silently when the
  // signal is not there.
  BindSignal<SigSendFrameworkEvent>();
  // The toast is the framework's own overlay: its two signals are bound here, for every scene.
  BindSignal<UI::SigShowToast>();
  BindSignal<UI::SigHideToast>();
}

// Each signal used below is also bound in SetBindings, so a new flow needs its signal added there
// as well.
void FrameworkBindings::SetFlow() {
  BindingManager::SetFlow();
  // Once limits this flow to the first dispatch, which matters because Startup's chain can run
  // again and dispatch SigEngineReady each time.
  On<SigEngineReady>().Do<CmdInitFirebase>().Once();
  On<SigSendFrameworkEvent>().Do<CmdSendFrameworkEvent>();
  On<SigVibrate>().Do<CmdVibrate>();
  On<SigLoadAssetFromBundle>().Do<CmdLoadAssetFromBundle>();
  // Has no Once, so a repeated start-up chain triggers this command again.
  On<SigFrameworkInited>().Do<CmdInitTutorialManager>();
}

}  // namespace VantrelGames::IOC
