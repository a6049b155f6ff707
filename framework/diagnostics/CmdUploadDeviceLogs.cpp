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
  const bool started =
      mUploadDeviceLogs && mUploadDeviceLogs->StartUpload(*mData, [self](bool uploaded) { self->OnUploadDone(uploaded); });
  // A refused upload never reports: the command is told false and released here.
  if (!started) OnUploadDone(false);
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

void CmdUploadDeviceLogs::OnUploadDone(bool uploaded) {
  if (!mCallback->IsEmpty()) (*mCallback)(uploaded);
  Release();
}

}  // namespace VantrelGames
