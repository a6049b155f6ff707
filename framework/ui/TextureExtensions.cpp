/*
 * Turns encoded picture bytes into textures, reworks their pixels and writes them back to disk.
 * The creators go through CreateTexture2D, and those with a size pass its result on to
 * ResizeTexture. Resizing and rotating build a new texture, so a flag decides whether the one they
 * read from is destroyed afterwards. Failures reach callers in different ways: a file that cannot
 * be opened or a bad percentage throws, missing asset bytes give null, and Save turns standard
 * exceptions into a log entry and false.
 */
#include "framework/ui/TextureExtensions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/ImageEncoding.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/AsciiText.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames {
namespace {

using TexturePtr = TextureExtensions::TexturePtr;

std::vector<uint8_t> ReadWholeFile(const std::string& filePath) {
  // An empty file opens and yields no bytes; the throw is for a failed opening.
  std::ifstream in(filePath, std::ios::binary);
  if (!in)
    throw std::filesystem::filesystem_error("Could not find file", filePath,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Destroys the picture, not the object behind the pointer: the resizing creators still ask
// destroyed() of it afterwards.
void DestroyIf(const TexturePtr& texture, bool destroy) {
  if (destroy && texture) texture->Destroy();
}

}  // namespace

TexturePtr TextureExtensions::CreateTexture2D(std::span<const uint8_t> data, bool markNonReadable) {
  auto texture = std::make_shared<engine::Texture2D>();
  texture->name += "Dynamically-loaded-bytes";
  texture->LoadImage(data);
  texture->Apply(markNonReadable);
  engine::Log::Info("Dynamically-loaded-bytes");
  return texture;
}

TexturePtr TextureExtensions::CreateTextureFromAssetPath(const std::string& assetPath, bool markNonReadable) {
  const auto bytes = AssetLoading::ResourceManager::GetBytes(assetPath, false);
  if (!bytes) return nullptr;
  return CreateTexture2D(*bytes, markNonReadable);
}

TexturePtr TextureExtensions::CreateTextureFromFilePath(const std::string& filePath, bool markNonReadable) {
  return CreateTexture2D(ReadWholeFile(filePath), markNonReadable);
}

TexturePtr TextureExtensions::CreateTextureFromFilePath(const std::string& filePath, int width, int height,
                                                        bool markNonReadable, bool deleteSourceTexture) {
  TexturePtr decoded = CreateTextureFromFilePath(filePath, markNonReadable);
  // Whole numbers are pixels, while the float overload takes shares of the source: 1 means one
  // pixel, 1.0f the full size.
  TexturePtr resized = ResizeTexture(decoded, width, height, deleteSourceTexture);
  // The decoded picture is an intermediate: it goes once, whatever deleteSourceTexture says.
  if (!decoded->destroyed()) decoded->Destroy();
  return resized;
}

TexturePtr TextureExtensions::CreateTextureFromFilePath(const std::string& filePath, float widthPercentage,
                                                        float heightPercentage, bool markNonReadable,
                                                        bool deleteSourceTexture) {
  // Checked before the file is read, so a bad share costs no decoding. Both ends of the range are
  // allowed.
  if (widthPercentage < 0.0f || widthPercentage > 1.0f)
    throw std::invalid_argument("widthPercentage must be between 0 & 1");
  if (heightPercentage < 0.0f || heightPercentage > 1.0f)
    throw std::invalid_argument("heightPercentage must be between 0 & 1");
  TexturePtr decoded = CreateTextureFromFilePath(filePath, markNonReadable);
  TexturePtr resized = ResizeTexture(decoded, widthPercentage, heightPercentage, deleteSourceTexture);
  if (!decoded->destroyed()) decoded->Destroy();
  return resized;
}

std::shared_ptr<engine::Sprite> TextureExtensions::ToSprite(const TexturePtr& texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture, engine::Rect{0, 0, float(texture->width()), float(texture->height())},
                                {0.5f, 0.5f});
}

engine::Vector2 TextureExtensions::Size(const engine::Texture& texture) {
  return {float(texture.width()), float(texture.height())};
}

TexturePtr TextureExtensions::ResizeTexture(const TexturePtr& source, int targetWidth, int targetHeight,
                                            bool deleteSourceTexture) {
  auto result = std::make_shared<engine::Texture2D>(targetWidth, targetHeight, source->format(), true);
  result->name = "Dynamically-loaded-resized";
  engine::Log::Info("Dynamically-loaded-resized");
  const int w = result->width();
  const int h = result->height();
  const size_t count = size_t(w) * size_t(h);
  std::vector<engine::Color32> samples(count);
  // Pixels run row by row: at width 4, k = 6 is x = 2, y = 1, sampled at 2 / 4 = 0.5 across. A
  // width or height of zero makes count 0, so the divisions are not reached.
  for (size_t k = 0; k < count; ++k) {
    const int x = int(k % size_t(w));
    const int y = int(k / size_t(w));
    samples[k] = source->GetPixelBilinear(float(x) / float(w), float(y) / float(h));
  }
  if (RemoteSettings::GetInt("flip-image", 1) == 1) {
    engine::Log::Info("ResizeTexture 1");
    // Reversing the whole list turns the picture by 180 degrees rather than mirroring it: in a 2
    // by 2 picture, 0 swaps with 3 and 1 with 2.
    std::reverse(samples.begin(), samples.end());  // pixel k takes the sample of count - 1 - k
  } else {
    engine::Log::Info("ResizeTexture 2");
  }
  result->SetPixels32(samples);
  result->Apply();
  // Comes last because the sampling loop reads from the source.
  DestroyIf(source, deleteSourceTexture);
  return result;
}

TexturePtr TextureExtensions::ResizeTexture(const TexturePtr& source, float width, float height,
                                            bool deleteSourceTexture) {
  // The cast drops the fraction: 101 pixels at 0.5 give 50.
  const int targetWidth = int(float(source->width()) * width);
  const int targetHeight = int(float(source->height()) * height);
  engine::Log::Info(fmt::format("Source: W: {0}, H: {1}, Target: W:{2}, H:{3}", source->width(), source->height(),
                                targetWidth, targetHeight));
  // The int arguments select the pixel overload, so this does not call itself.
  return ResizeTexture(source, targetWidth, targetHeight, deleteSourceTexture);
}

TexturePtr TextureExtensions::Rotate(const TexturePtr& originalTexture, bool clockwise, bool deleteSourceTexture) {
  const int w = originalTexture->width();
  const int h = originalTexture->height();
  originalTexture->name += "source for rotation";
  // Width and height change places. In a source 3 wide and 2 high, pixel (0, 0) goes to (0, 2)
  // when clockwise and to (1, 0) otherwise, with rows counted from the bottom.
  auto rotated = std::make_shared<engine::Texture2D>(h, w, engine::TextureFormat::RGBA32, true);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const engine::Color32 c = originalTexture->GetPixel(x, y);
      if (clockwise)
        rotated->SetPixel(y, w - 1 - x, c);
      else
        rotated->SetPixel(h - 1 - y, x, c);
    }
  rotated->Apply();
  DestroyIf(originalTexture, deleteSourceTexture);
  return rotated;
}

// Callers must go on with the result alone: 3, 6 and 8 destroy the texture passed in and return a
// new one, while 1 and unknown values hand back the same texture untouched.
TexturePtr TextureExtensions::CorrectRotation(const TexturePtr& texture, int orientation) {
  switch (orientation) {
    case 1: return texture;
    // Two quarter turns make the half turn; the outer call destroys the intermediate texture, so
    // one texture is left.
    case 3: return Rotate(Rotate(texture, true, true), true, true);
    case 6: return Rotate(texture, true, true);
    case 8: return Rotate(texture, false, true);
    default:
      engine::Log::Error(fmt::format("error in CorrectRotation, unknown orientation: {0}", orientation));
      return texture;
  }
}

std::optional<std::vector<uint8_t>> TextureExtensions::GetBytes(const engine::Texture2D& texture,
                                                               const std::string& fileName) {
  // Lower case lets Photo.JPG count as .jpg. The name only selects the encoder; no file is opened
  // here.
  const std::string extension = AsciiText::ToLower(std::filesystem::path(fileName).extension().string());
  if (extension == ".png") return engine::ImageEncoding::EncodeToPNG(texture);
  if (extension == ".exr") return engine::ImageEncoding::EncodeToEXR(texture);
  if (extension == ".tga") return engine::ImageEncoding::EncodeToTGA(texture);
  if (extension == ".jpg" || extension == ".jpeg") return engine::ImageEncoding::EncodeToJPG(texture);
  engine::Log::Error("Could not identify file extension for : " + fileName);
  return std::nullopt;
}

bool TextureExtensions::Save(const engine::Texture2D& texture, const std::string& fullPath) {
  try {
    const std::filesystem::path path(fullPath);
    // A bare name such as a.png has no parent folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const auto bytes = GetBytes(texture, fullPath);
    // Thrown to reach the handler below, so that an unknown extension also ends as false. The
    // folders have been created by then.
    if (!bytes) throw std::runtime_error("No bytes to write for " + fullPath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    // Streams record failure in their state and by default do not throw, so this one test covers
    // both the opening and the write.
    if (!out) throw std::runtime_error("Could not write " + fullPath);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Exception(e.what());
    return false;
  }
}

}  // namespace VantrelGames
