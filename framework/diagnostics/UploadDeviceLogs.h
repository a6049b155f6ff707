#pragma once
// The device-log uploader: one per upload, on a scene object of its own. StartUpload checks the
// form data (it must hold "UserId", "Game", "FileName" and "Version"), then posts the device log
// (LogConsole::GetLogs) as a multipart form, the file section "file" named "DeviceLogs.json" of type
// "text/plain" and then one text section per data pair, to the upload address of the product
// settings. The answer is read as {"success": bool, "error": text}. The callback is told the result
// exactly once, and the uploader then destroys its own object.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "framework/ioc/FrameworkSignals.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames {

class UploadDeviceLogs : public engine::Component {
public:
  using Callback = std::function<void(bool uploaded)>;

  // False, logged, without calling the callback, when a required key is missing; true once the
  // upload has started.
  bool StartUpload(const TextTable& data, Callback callback = {});

  void OnDestroy() override;

private:
  engine::Task Upload(TextTable data);
  void Finish(bool uploaded);

  Callback mCallback;
  std::shared_ptr<engine::HttpRequest> mRequest;
};

}  // namespace VantrelGames
