/*
 * Connects the engine log to the crash-report client. OnCreate claims the single instance and
 * hooks up two inputs: the log listener, which leads through OnLogMessage to SendReport, and the
 * attribute signal, which leads to SetAttribute. Attributes are held by
 * engine::CrashReportAttributes, and SendReport reads them when it builds a report. OnDestroy
 * undoes just the hooks that OnCreate got as far as making.
 */
#include "framework/diagnostics/CrashReportManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CrashReportMetadata.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/WebLogRedaction.h"

namespace VantrelGames {

void CrashReportManager::OnCreate() {
  // A later instance returns before it hooks anything, so its OnDestroy finds a zero listener id
  // and mListening false, and removes nothing.
  if (sInstance && sInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  sInstance = this;
  BaseBehaviour::OnCreate();
  gameObject()->DontDestroyOnLoad();
  // The listener holds a handle, not a bare pointer, so a line delivered after this component has
  // gone is dropped.
  mLogListener = engine::Log::AddMainThreadListener(
      [handle = engine::Handle<CrashReportManager>(this)](const std::string& text, const std::string& stack,
                                                          engine::LogKind kind) {
        if (CrashReportManager* self = handle.Get()) self->OnLogMessage(text, stack, kind);
      });
  if (!mSigAddBacktraceAttribute) {
    VDebug::LogException("CrashReportManager: created without its signal; crash reports carry no attributes");
    return;
  }
  mSigAddBacktraceAttribute->AddListener({this, &CrashReportManager::SetAttribute, "SetAttribute"});
  mListening = true;
}

void CrashReportManager::OnDestroy() {
  if (mLogListener != 0) {
    engine::Log::RemoveListener(mLogListener);
    mLogListener = 0;
  }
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

void CrashReportManager::OnLogMessage(const std::string& text, const std::string& /*stack*/, engine::LogKind kind) {
  // A line written while a report is made (its own failure included) makes no report of its own.
  if (kind != engine::LogKind::Exception || mReporting) return;
  mReporting = true;
  try {
    SendReport(text);
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("CrashReportManager: the report was not made: ") + e.what());
  }
  // Cleared after the catch, so the flag is still set while the failure line is logged there.
  mReporting = false;
}

void CrashReportManager::SendReport(const std::string& text) {
  engine::CrashReport report;
  report.message = WebServices::WebLogRedaction::Redact(text);
  report.attributes = engine::CrashReportAttributes::All();
  const ProductSettings* settings = ProductSettings::pInstance();
  // Set after the stored attributes are taken over, so a stored "env" or "build" is replaced.
  // Without settings, "build" is sent as an empty string.
  report.attributes["env"] = TextForm::EnumName(PlatformUtilities::GetEnvironment());
  report.attributes["build"] = settings ? settings->_BuildNumber : std::string();
  engine::CrashReportClient::Send(std::move(report));
}

}  // namespace VantrelGames
