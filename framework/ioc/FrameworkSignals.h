#pragma once
// The signal and model classes that the framework's binding manager binds, with the values each
// dispatch carries. The services that dispatch and listen to them include this header; each signal
// sits in the namespace of the service that owns it.
//
// Callbacks carried by a dispatch are engine delegates, bound to a target and compared by target
// and function, so that a receiver can drop or match them; texts are plain texts; tables from text
// to text keep their insertion order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebSocket.h"
#include "framework/ioc/Signal.h"
#include "framework/ioc/VGModel.h"
#include "framework/data/FlutterMessage.h"

namespace VantrelGames {

using TextTable = nlohmann::ordered_map<std::string, std::string>;

// Content path or id, parent node (none: the scene's top level), show the loading cursor, load by id
// (greater than 0: the first value is an id), callback with the created object (none on failure).
class SigLoadAssetFromBundle
    : public IOC::Signal<std::string, engine::Handle<engine::GameObject>, bool, int32_t,
                         engine::Delegate<void(engine::GameObject*)>> {};

// Start-up steps.
class SigEngineReady : public IOC::Signal<> {};
class SigFrameworkInited : public IOC::Signal<> {};
// The name of the scene that has become ready.
class SigSceneReady : public IOC::Signal<std::string> {};
// Milliseconds spent in the background.
class SigAppResumedFromBackground : public IOC::Signal<double> {};

// Content updates: the game answers the version-list hash request through the callback (success).
class SigGetVersionListHash : public IOC::Signal<engine::Delegate<void(bool)>> {};
class SigAssetUpdated : public IOC::Signal<std::vector<std::string>> {};
class SigCheckForAssetUpdate : public IOC::Signal<> {};

// Attach a screenshot; (recipient address, subject, message).
class SigSendMailLog : public IOC::Signal<bool, std::tuple<std::string, std::string, std::string>> {};

// Keep-alive of a server connection.
class SigOnGetPong : public IOC::Signal<> {};
class SigOnPingCountUpdate : public IOC::Signal<int32_t> {};
class SigOnDisconnection : public IOC::Signal<> {};
class SigOnReconnect : public IOC::Signal<> {};
class SigOnPingSend : public IOC::Signal<> {};

class SigVibrate : public IOC::Signal<> {};
// Form data, exception text, callback told whether the upload succeeded.
class SigUploadDeviceLogs : public IOC::Signal<TextTable, std::string, engine::Delegate<void(bool)>> {};
// Attribute name and value for every later crash report.
class SigAddBacktraceAttribute : public IOC::Signal<std::string, std::string> {};
// A start-up milestone, sent to the host as a "FrameworkEvent" message.
class SigSendFrameworkEvent : public IOC::Signal<std::string> {};
// Offered for a game to bind: show the rate-us prompt; remote configuration loaded (or not).
class SigShowRateUs : public IOC::Signal<bool> {};
class SigRemoteConfigLoaded : public IOC::Signal<bool> {};

}  // namespace VantrelGames

namespace VantrelGames::FlutterWidget {

class SigOnFlutterMessage : public IOC::Signal<FlutterMessage> {};
class SigSendMessageToFlutter : public IOC::Signal<FlutterMessage> {};
class SigSendLogToFlutter : public IOC::Signal<FlutterMessage> {};

}  // namespace VantrelGames::FlutterWidget

namespace VantrelGames::Timer {

// A timer's handler, called with the elapsed value.
using TimerHandler = engine::Delegate<void(float)>;

// Handler, interval, counted in seconds (else frames), repeat count.
class SigTimerRegister : public IOC::Signal<TimerHandler, float, bool, int32_t> {
public:
  using Signal::Dispatch;
  // Every second, once.
  void Dispatch(const TimerHandler& handler) { Dispatch(handler, 1.0f, true, 0); }
  void Dispatch(const TimerHandler& handler, float timeInSec) { Dispatch(handler, timeInSec, true, 0); }
  void Dispatch(const TimerHandler& handler, float timeInSec, int32_t repeat) {
    Dispatch(handler, timeInSec, true, repeat);
  }
};
class SigTimerUnregister : public IOC::Signal<TimerHandler> {};
class SigTimerUnregisterAll : public IOC::Signal<> {};

}  // namespace VantrelGames::Timer

namespace VantrelGames::Tutorials {

// A tutorial's settings asset (the tutorial player's own record).
class TutorialData;

class SigPlayTutorial : public IOC::Signal<std::string, bool> {};  // name, force
class SigStopTutorial : public IOC::Signal<> {};
class SigPauseTutorial : public IOC::Signal<bool> {};
class SigSetTutorialStep : public IOC::Signal<int32_t> {};
// Tutorial, step, index, entering (true) or leaving (false).
class SigOnTutorialStep : public IOC::Signal<std::string, std::string, int32_t, bool> {};
class SigOnTutorialStepSetupDone : public IOC::Signal<std::string, std::string, int32_t, bool> {};
class SigTutorialStarted : public IOC::Signal<std::string, std::shared_ptr<TutorialData>> {};
// Name, skipped, the current step's name when skipped (none otherwise).
class SigTutorialComplete : public IOC::Signal<std::string, bool, std::optional<std::string>> {};
class SigGoToNextStep : public IOC::Signal<> {};
class SigOnHandTap : public IOC::Signal<std::string> {};
class SigShowMask : public IOC::Signal<bool> {};
class SigDestroyTutorials : public IOC::Signal<> {};

}  // namespace VantrelGames::Tutorials

namespace VantrelGames::Socket {

// A received packet record (the WebSocket base's own record).
struct SM_PacketBase;

class SigConnectSocket : public IOC::Signal<std::string, float, TextTable> {};  // url, ping time, headers
class SigSocketConnectionStatus : public IOC::Signal<bool> {};                  // open
class SigDisconnectSocket : public IOC::Signal<> {};
class SigOnSocketMesageReceived : public IOC::Signal<std::string> {};
class SigSendSocketMesage : public IOC::Signal<std::string> {};
// A packet whose success flag is false.
class SigOnSocketMessageErrorReceived : public IOC::Signal<std::shared_ptr<SM_PacketBase>> {};
class SigClearSocketIncomingMessage : public IOC::Signal<> {};

// The current WebSocket client (framework/net/WebSocketClientManager.h stores each new one here).
class WebSocketModel : public VGModel {
public:
  std::shared_ptr<engine::WebSocket> mWebsocket;
  // Whether the current client is open.
  bool IsConnected() const { return mWebsocket && mWebsocket->State() == engine::WebSocketState::Open; }
};

}  // namespace VantrelGames::Socket

namespace VantrelGames::UI {

enum class ToastLength : int32_t { Short = 0, Medium = 1, Long = 2 };

// Message, localise it, length.
class SigShowToast : public IOC::Signal<std::string, bool, ToastLength> {};
class SigHideToast : public IOC::Signal<> {};

}  // namespace VantrelGames::UI
