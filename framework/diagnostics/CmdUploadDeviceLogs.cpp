#include "framework/diagnostics/CmdUploadDeviceLogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/diagnostics/UploadDeviceLogs.h"
#include "framework/services/Utilities.h"

namespace VantrelGames {

std::string CmdUploadDeviceLogs::mLastExceptionHash;

void CmdUploadDeviceLogs::Execute() {
  if (!CanUpload()) {
    Release();
    return;
  }
  Init();
  BeginUpload();
}

void CmdUploadDeviceLogs::Init() {
  engine::GameObject* go = engine::GameObject::Create("UploadDeviceLogs");
  mUploadDeviceLogs = engine::Handle<UploadDeviceLogs>(go->AddComponent<UploadDeviceLogs>());
}

void CmdUploadDeviceLogs::BeginUpload() {
  auto self = std::static_pointer_cast<CmdUploadDeviceLogs>(shared_from_this());
  // The callback goes with its upload: the pooled command may take the next request before this
  // one answers.
  Done done = *mCallback;
  const bool started = mUploadDeviceLogs && mUploadDeviceLogs->StartUpload(
                                                *mData, [self, done](bool uploaded) { self->OnUploadDone(uploaded, done); });
  // A refused upload never reports: the command is told false and released here.
  if (!started) OnUploadDone(false, done);
}

bool CmdUploadDeviceLogs::CanUpload() {
  const std::string& exception = *mException;
  if (exception.empty()) return true;
  const std::string hash = Utilities::MD5Hash(exception);
  if (hash == mLastExceptionHash) {
    engine::Log::Info("Similar exception log, skipping upload");
    return false;
  }
  mLastExceptionHash = hash;
  return true;
}

void CmdUploadDeviceLogs::OnUploadDone(bool uploaded, const Done& done) {
  // A requester that has gone since it asked (a closed form) is not called.
  if (!done.IsEmpty() && (!done.HasTarget() || done.IsTargetAlive())) done(uploaded);
  Release();
}

}  // namespace VantrelGames
