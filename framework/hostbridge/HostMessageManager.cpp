/*
 * Carries JSON text between the game's signals and the host's plugin class. OnCreate claims the
 * single instance, looks up the plugin and registers the by-name operations; OnStart then
 * subscribes to the outgoing signals and scene loads, and OnDestroy undoes the subscriptions.
 * Outgoing messages all end in the string overload of SendMessageToFlutter, incoming ones in
 * onMessage. Message text is redacted before it is logged, while the host receives it in full.
 */
#include "framework/hostbridge/HostMessageManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/core/DateTime.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/core/VDebug.h"
#include "framework/hostbridge/HostMessageRedaction.h"

namespace VantrelGames::FlutterWidget {
namespace {

// The local time of day in the long time pattern, which starts the bridge's own log lines.
std::string LongTimeNow() { return DateTimeFormat::Format(DateTime::Now(), "T"); }

}  // namespace

int32_t HostMessageManager::getSDKInt() { return engine::AndroidBridge::SdkInt(); }

void HostMessageManager::OnCreate() {
  // A second instance destroys its own game object and leaves before registering anything, so
  // OnStart and OnDestroy must check that they run on the instance that won.
  if (sInstance && sInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  sInstance = this;
  BaseBehaviour::OnCreate();
  gameObject()->DontDestroyOnLoad();

  // The lambda holds a handle rather than a bare pointer, so a log entry that arrives when the
  // handle no longer resolves is ignored.
  mLogListener = engine::Log::AddMainThreadListener(
      [handle = engine::Handle<HostMessageManager>(this)](const std::string& text, const std::string& stack,
                                                          engine::LogKind kind) {
        if (HostMessageManager* self = handle.Get()) self->OnDebugLogCallbackHandler(text, stack, kind);
      });
  mListening = true;

  VDebug::Log("Android SDK level: " + std::to_string(getSDKInt()), Mask::None, Priority::Low);

  // Only one of the two plugin classes is looked up, by the device's SDK level.
  const bool legacy = getSDKInt() < kCurrentPluginSdkLevel;
  const std::string& className = legacy ? _LegacyPluginClassName : _PluginClassName;
  std::shared_ptr<engine::HostTransport> found = engine::FindHostClass(className);
  // A missing class is logged and creation goes on: both pointers stay null, sends and scene
  // notices do nothing, and incoming operations are still registered.
  if (!found) VDebug::LogException("Host bridge plugin class not found: " + className, Priority::High);
  (legacy ? mPluginClassOld : mPluginClass) = std::move(found);

  RegisterOperation("onMessage", [this](const std::string& json) { onMessage(json); });
  RegisterOperation("pause", [] { engine::Log::Info("pause called from flutter"); });
  RegisterOperation("resume", [] { engine::Log::Info("resume called from flutter"); });
  RegisterOperation("quitPlayer", [] { engine::Log::Info("quitPlayer called from flutter"); });
  RegisterOperation("silentQuitPlayer", [] { engine::Log::Info("silentQuitPlayer called from flutter"); });
  RegisterOperation("dispose", [] { engine::Log::Info("dispose called from flutter"); });
}

void HostMessageManager::OnStart() {
  if (sInstance.Get() != this) return;
  // If either signal is missing, none of the three subscriptions below is made, the scene-load one
  // included.
  if (!mSigSendMessageToFlutter || !mSigSendLogToFlutter) {
    VDebug::LogException("HostMessageManager: started without its signals; nothing will reach the host");
    return;
  }
  engine::Engine::Current().sceneLoaded.Add({this, &HostMessageManager::OnSceneLoaded, "OnSceneLoaded"});
  // The cast selects the FlutterMessage overload, since the name alone is ambiguous. OnDestroy
  // passes the same object, method and name to take the listener off.
  mSigSendMessageToFlutter->AddListener(
      {this, static_cast<void (HostMessageManager::*)(FlutterMessage)>(&HostMessageManager::SendMessageToFlutter),
       "SendMessageToFlutter"});
  mSigSendLogToFlutter->AddListener({this, &HostMessageManager::SendLogToFlutter, "SendLogToFlutter"});
}

void HostMessageManager::OnDestroy() {
  if (sInstance.Get() == this) {
    if (mSigSendMessageToFlutter)
      mSigSendMessageToFlutter->RemoveListener(
          {this, static_cast<void (HostMessageManager::*)(FlutterMessage)>(&HostMessageManager::SendMessageToFlutter),
           "SendMessageToFlutter"});
    if (mSigSendLogToFlutter)
      mSigSendLogToFlutter->RemoveListener({this, &HostMessageManager::SendLogToFlutter, "SendLogToFlutter"});
    // Having no current engine is tolerated here, unlike in OnStart.
    if (engine::Engine* e = engine::Engine::TryCurrent())
      e->sceneLoaded.Remove({this, &HostMessageManager::OnSceneLoaded, "OnSceneLoaded"});
  }
  // Kept outside the instance check because the log listener is tracked by its own flag, which
  // stays false on a duplicate that left OnCreate early.
  if (mListening) {
    engine::Log::RemoveListener(mLogListener);
    mListening = false;
  }
  BaseBehaviour::OnDestroy();
}

void HostMessageManager::SendMessageToFlutter(FlutterMessage message) {
  // Serialised once for both uses: a data text of {"token":"abc"} is logged with *** as the value,
  // but is sent unchanged.
  const std::string json = ExtensionMethods::ToJson(message);
  engine::Log::Info(LongTimeNow() + " : SendMessageToFlutter: " + message.type.value_or("") + " \"" +
                    HostMessageRedaction::RedactMessageJson(json) + "\"");
  SendMessageToFlutter(json);
}

void HostMessageManager::SendLogToFlutter(FlutterMessage message) { SendMessageToFlutter(ExtensionMethods::ToJson(message)); }

void HostMessageManager::SendMessageToFlutter(const std::string& json) {
  // OnCreate fills at most one of the two pointers, so a message goes out once. A standard
  // exception from the transport ends here as a log entry and does not unwind into the code that
  // dispatched the signal.
  try {
    if (mPluginClass) mPluginClass->OnMessage(json);
    if (mPluginClassOld) mPluginClassOld->OnMessage(json);
  } catch (const std::exception& e) {
    VDebug::LogException(e, Priority::High);
  }
}

void HostMessageManager::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode) {
  try {
    if (mPluginClass) mPluginClass->OnSceneLoaded(scene.name, scene.buildIndex, scene.isLoaded, scene.isValid);
    if (mPluginClassOld) mPluginClassOld->OnSceneLoaded(scene.name, scene.buildIndex, scene.isLoaded, scene.isValid);
  } catch (const std::exception& e) {
    VDebug::LogException(e, Priority::High);
  }
}

void HostMessageManager::OnDebugLogCallbackHandler(const std::string& text, const std::string& stack,
                                                   engine::LogKind kind) {
  // The kind test also keeps forwarding from feeding itself: the send below writes an Info line,
  // and that line is dropped when it comes back through this listener.
  if (kind != engine::LogKind::Exception || !_SendExceptionsToFlutter) return;
  SendMessageToFlutter(FlutterMessage("UnityException", text + "\n" + stack));
}

void HostMessageManager::onMessage(const std::string& json) {
  // Logged before parsing, so a rejected text leaves a trace too. The text hello, for example,
  // appears only as a note giving its length of 5 bytes.
  engine::Log::Info(LongTimeNow() + " : MessageFromFlutter: \"" + HostMessageRedaction::RedactMessageJson(json) + "\"");
  FlutterMessage message;
  // A text that is not a message is logged by the reader and dropped; the bridge goes on.
  if (!ExtensionMethods::TryFromJson(json, message)) return;
  // Only an absent type is refused; an empty string counts as a type and is dispatched.
  if (!message.type) {
    engine::Log::Error("Host message without a type dropped");
    return;
  }
  // OnStart does not check this signal, so it is tested for each message.
  if (!mSigOnFlutterMessage) {
    engine::Log::Error("Host message dropped: the bridge has no receiving signal");
    return;
  }
  mSigOnFlutterMessage->Dispatch(message);
}

}  // namespace VantrelGames::FlutterWidget
