#pragma once
// The base command of SigUploadDeviceLogs (form data, exception text, callback): uploads the device
// log through an UploadDeviceLogs of its own, unless its exception text is the same as that of the
// last upload allowed in this run ("Similar exception log, skipping upload"; released without the
// callback). An upload on request (empty exception text) always goes. The game's subclass fills in
// the form data before BeginUpload. When the uploader refuses the form data, the callback is told
// false and the command releases. Each upload answers the callback it was asked with, also when the
// pooled command takes another request meanwhile; a callback whose target has gone is not called.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames {

class UploadDeviceLogs;

class CmdUploadDeviceLogs : public IOC::Command {
public:
  void Execute() override;

  // For tests and a new run: forgets the last exception's digest.
  static void ResetLastException() { mLastExceptionHash.clear(); }

protected:
  virtual void Init();
  virtual void BeginUpload();
  virtual bool CanUpload();

  IOC::InjectParameter<TextTable> mData{this};
  IOC::InjectParameterOptional<engine::Delegate<void(bool)>> mCallback{this};
  IOC::InjectParameterOptional<std::string> mException{this};
  engine::Handle<UploadDeviceLogs> mUploadDeviceLogs;

private:
  using Done = engine::Delegate<void(bool)>;
  void OnUploadDone(bool uploaded, const Done& done);

  static std::string mLastExceptionHash;
};

}  // namespace VantrelGames
