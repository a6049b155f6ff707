#pragma once
// The device-log uploader: one per upload, on a scene object of its own. StartUpload checks the
// form data (it must hold "UserId", "Game", "FileName" and "Version"), then posts the device log
// (LogConsole::GetLogs) as a multipart form, the file section "file" named "DeviceLogs.json" of type
// "text/plain" and then one text section per data pair, to the upload address of the product
// settings (or SetUrl). The answer is read as {"success": bool, "error": text}. The callback is told
// the result exactly once, and the uploader then destroys its own object.
//
// Reading the device log empties it. So that a failed upload loses nothing, the text taken is kept
// in "DeviceLogs.pending" (persistent data folder, beside the device log) until an upload succeeds:
// each upload sends what is pending followed by the newly read log, capped to the newest
// kMaxPendingBytes, and deletes the file only on success.
//
// The address must be https (http only to 127.0.0.1 in a development build); otherwise nothing is
// read or sent. Log lines show the form data and answers in their redacted form only.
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
  static constexpr const char* kPendingFile = "DeviceLogs.pending";
  static constexpr size_t kMaxPendingBytes = 4u * 1024u * 1024u;

  // Replaces the address of this upload; an empty one is refused (logged) and the address kept.
  void SetUrl(const std::string& url);
  const std::string& Url() const { return _URL; }

  // False, logged, without calling the callback, when a required key is missing; true once the
  // upload has started.
  bool StartUpload(const TextTable& data, Callback callback = {});

  void OnDestroy() override;

private:
  engine::Task Upload(TextTable data);
  void Finish(bool uploaded);

  // The upload address; the product settings' one unless SetUrl gave another.
  std::string _URL;
  bool mUrlSet = false;
  Callback mCallback;
  std::shared_ptr<engine::HttpRequest> mRequest;
};

}  // namespace VantrelGames
