#pragma once
// Textures from encoded pictures (PNG or JPEG bytes, files, loaded content), resized, turned and
// orientation-corrected copies of them, and their encoding back to files by extension.
//
// Pixel positions count columns from the left and rows from the bottom; "clockwise" is as the
// picture is seen. "Destroying" a texture frees its pixels at once (engine::Texture2D::Destroy).
// Main thread only; meant for single pictures (avatars, photos), not for per-frame use.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace VantrelGames {

class TextureExtensions {
public:
  using TexturePtr = std::shared_ptr<engine::Texture2D>;

  // A texture named "Dynamically-loaded-bytes" holding the decoded picture; bytes that are no
  // picture leave it at its 2 x 2 start, unreported. With `markNonReadable` the texture is flagged
  // as keeping no copy for reading back.
  static TexturePtr CreateTexture2D(std::span<const uint8_t> data, bool markNonReadable);
  // The loaded content's bytes (ResourceManager::GetBytes, a content name); null without bytes.
  static TexturePtr CreateTextureFromAssetPath(const std::string& assetPath, bool markNonReadable);
  // The whole file decoded; a missing file throws std::filesystem::filesystem_error.
  static TexturePtr CreateTextureFromFilePath(const std::string& filePath, bool markNonReadable);
  // The file decoded and resized to width x height; the decoded picture is destroyed afterwards.
  static TexturePtr CreateTextureFromFilePath(const std::string& filePath, int width, int height,
                                              bool markNonReadable, bool deleteSourceTexture);
  // Fractions 0 to 1 of the decoded size; outside it: std::invalid_argument.
  static TexturePtr CreateTextureFromFilePath(const std::string& filePath, float widthPercentage,
                                              float heightPercentage, bool markNonReadable, bool deleteSourceTexture);

  static std::shared_ptr<engine::Sprite> ToSprite(const TexturePtr& texture);
  static engine::Vector2 Size(const engine::Texture& texture);

  // A new texture of the target size in the source's format, with mip levels, sampled bilinearly.
  // With the remote setting "flip-image" at 1 (its default) the result is turned by half a turn.
  static TexturePtr ResizeTexture(const TexturePtr& source, int targetWidth, int targetHeight,
                                  bool deleteSourceTexture);
  // Target size = source size times the fractions, cut to whole numbers.
  static TexturePtr ResizeTexture(const TexturePtr& source, float width, float height, bool deleteSourceTexture);
  // A new RGBA32 texture turned by a quarter turn (H x W from W x H).
  static TexturePtr Rotate(const TexturePtr& originalTexture, bool clockwise, bool deleteSourceTexture);
  // Upright for the EXIF orientation: 1 the same texture; 3, 6 and 8 turned (the given texture
  // destroyed); any other value logged, the same texture.
  static TexturePtr CorrectRotation(const TexturePtr& texture, int orientation);

  // Encoded by the lower-cased extension: .png, .exr, .tga, .jpg/.jpeg; none (logged) otherwise.
  static std::optional<std::vector<uint8_t>> GetBytes(const engine::Texture2D& texture, const std::string& fileName);
  // Writes GetBytes to the file, making its folder; false (logged) on any failure.
  static bool Save(const engine::Texture2D& texture, const std::string& fullPath);
};

}  // namespace VantrelGames
