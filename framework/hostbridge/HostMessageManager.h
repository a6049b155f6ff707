#pragma once
// The bridge to the host app. Everything the client tells the host goes out here, and everything the
// host says comes in here:
//   - a message dispatched on SigSendMessageToFlutter is logged and sent; one on SigSendLogToFlutter
//     is sent without the local log line;
//   - every scene load is reported to the host;
//   - every exception that reaches the engine's log is forwarded as a "UnityException" message,
//     unless `_SendExceptionsToFlutter` is off;
//   - the host calls `onMessage` by name with the JSON text of one {type, data} message, which is
//     logged and dispatched on SigOnFlutterMessage; `pause`, `resume`, `quitPlayer`,
//     `silentQuitPlayer` and `dispose` only write a log line. No other operation can be called.
// Outgoing calls reach the host's bridge plugin class, found by name: the current class on SDK level
// 25 and above, the legacy one below. One live bridge at most; it lives across scene loads.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HostTransport.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/data/FlutterMessage.h"

namespace VantrelGames::FlutterWidget {

class HostMessageManager : public BaseBehaviour {
public:
  // Defaults of the plugin class names; the leading part of the package is the host plugin's own.
  static constexpr const char* kDefaultPluginClass = "com.hostapp.plugins.flutterunitywidget.UnityUtils";
  static constexpr const char* kDefaultLegacyPluginClass = "com.hostapp.plugins.flutterunitywidgetold.UnityUtils";
  // The first SDK level that has the current plugin class.
  static constexpr int32_t kCurrentPluginSdkLevel = 25;

  // Set in the scene.
  bool _SendExceptionsToFlutter = true;
  std::string _PluginClassName = kDefaultPluginClass;
  std::string _LegacyPluginClassName = kDefaultLegacyPluginClass;

  // Offered to the game; nothing here reads or writes it.
  bool BackToLobby = false;

  static HostMessageManager* Instance() { return sInstance.Get(); }

  // The Android SDK level; a failure of the read reaches the caller.
  static int32_t getSDKInt();

  // Listener of SigSendMessageToFlutter: logs the message and sends it.
  void SendMessageToFlutter(FlutterMessage message);
  // Listener of SigSendLogToFlutter: sends without the local log line.
  void SendLogToFlutter(FlutterMessage message);
  // Sends an already serialised message.
  void SendMessageToFlutter(const std::string& json);

  // The host's by-name calls.
  void onMessage(const std::string& json);

  // Listener of the engine's scene-loaded notice.
  void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  // Listener of the engine's main-thread log notice.
  void OnDebugLogCallbackHandler(const std::string& text, const std::string& stack, engine::LogKind kind);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Which plugin classes were found at creation (for the host's diagnostics and tests).
  bool HasPluginClass() const { return mPluginClass != nullptr; }
  bool HasLegacyPluginClass() const { return mPluginClassOld != nullptr; }

private:
  static inline engine::Handle<HostMessageManager> sInstance;

  IOC::InjectSignal<SigOnFlutterMessage> mSigOnFlutterMessage{this};
  IOC::InjectSignal<SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  IOC::InjectSignal<SigSendLogToFlutter> mSigSendLogToFlutter{this};

  std::shared_ptr<engine::HostTransport> mPluginClass;
  std::shared_ptr<engine::HostTransport> mPluginClassOld;
  uint64_t mLogListener = 0;
  bool mListening = false;
};

}  // namespace VantrelGames::FlutterWidget
