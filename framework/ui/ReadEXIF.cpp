#include "framework/ui/ReadEXIF.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ExifReader.h"
#include "engine/ui/Texture.h"

namespace VantrelGames {

engine::Task ReadEXIF::LoadTexture(std::string imagePath) { co_await LoadByteArrayIntoTexture(std::move(imagePath)); }

engine::Task ReadEXIF::LoadByteArrayIntoTexture(std::string url) {
  auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, url);
  engine::HttpClient::Default().Send(request);
  co_await engine::WaitFor(request);
  if (request->isNetworkError() || request->isHttpError()) {
    engine::Log::Info(request->error().value_or(""));
    co_return;
  }
  const std::vector<uint8_t>& bytes = request->data();
  engine::ExifReader reader;
  reader.ReadJpeg(bytes, "Sample File");
  engine::Log::Info("Finished Getting Image -> SIZE: " + std::to_string(bytes.size()));
  engine::Texture2D texture(2, 2);
  texture.LoadImage(bytes);
}

}  // namespace VantrelGames
