#include "framework/diagnostics/CrashReportManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CrashReportMetadata.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

void CrashReportManager::OnCreate() {
  if (sInstance && sInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  sInstance = this;
  BaseBehaviour::OnCreate();
  gameObject()->DontDestroyOnLoad();
  if (!mSigAddBacktraceAttribute) {
    VDebug::LogException("CrashReportManager: created without its signal; crash reports carry no attributes");
    return;
  }
  mSigAddBacktraceAttribute->AddListener({this, &CrashReportManager::SetAttribute, "SetAttribute"});
  mListening = true;
}

void CrashReportManager::OnDestroy() {
  if (mListening) {
    mSigAddBacktraceAttribute->RemoveListener({this, &CrashReportManager::SetAttribute, "SetAttribute"});
    mListening = false;
  }
  BaseBehaviour::OnDestroy();
}

void CrashReportManager::SetAttribute(std::string key, std::string value) {
  if (key.empty()) {
    VDebug::LogError("Crash-report attribute without a name ignored");
    return;
  }
  engine::CrashReportAttributes::Set(key, value);
}

}  // namespace VantrelGames
