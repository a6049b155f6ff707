/*
 * Works out texture sizes in two separate ways. CalculateTextureSizeBytes uses whole bits per
 * pixel and the texture's kind and levels, while GetTextureMemory uses the GetBpp factors on the
 * top level alone and returns text. The two tables are independent, so a new format needs an entry
 * in both.
 */
#include "framework/ui/AssetUtilities.h"

#include "framework/services/Utilities.h"

namespace VantrelGames {

using engine::TextureFormat;

int32_t AssetUtilities::GetBitsPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8: return 8;
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
    case TextureFormat::RGB565: return 16;
    case TextureFormat::RGB24: return 24;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32: return 32;
    case TextureFormat::DXT1: return 4;
    case TextureFormat::DXT5: return 8;
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGBA2: return 2;
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::PVRTC_RGBA4: return 4;
    case TextureFormat::ETC_RGB4: return 4;
    case TextureFormat::ETC2_RGBA8: return 8;
    // A result of 0 makes CalculateTextureSizeBytes return 0 for such a format.
    default: return 0;
  }
}

float AssetUtilities::GetBpp(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
    case TextureFormat::RGB565: return 1.0f;
    case TextureFormat::RGB24: return 3.0f;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32: return 4.0f;
    case TextureFormat::BGRA32: return 1.0f;
    case TextureFormat::DXT1: return 0.5f;
    case TextureFormat::DXT5: return 1.0f;
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGBA2: return 0.25f;
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::PVRTC_RGBA4: return 0.5f;
    case TextureFormat::ETC_RGB4: return 4.0f;
    case TextureFormat::ETC2_RGBA8: return 8.0f;
    default: return 1.0f;
  }
}

int32_t AssetUtilities::CalculateTextureSizeBytes(const engine::Texture& texture) {
  const int32_t b = GetBitsPerPixel(texture.format());
  int32_t w = texture.width();
  int32_t h = texture.height();
  // Works on w and h by reference and leaves them halved, so it can be used once per call.
  // Example: RGBA32 at 4x4 with 3 levels adds 64 + 16 + 4 = 84 bytes.
  auto levels = [&](int count) {
    int32_t total = 0;
    for (int i = 0; i < count; ++i) {
      // Multiplied in bits before dividing, so formats under one byte per pixel still count: DXT1
      // at 4x4 is 4 * 4 * 4 / 8 = 8 bytes.
      total += b * h * w / 8;
      w /= 2;
      h /= 2;
    }
    return total;
  };
  switch (texture.dimension()) {
    case engine::TextureDimension::Tex2D: return levels(texture.mipmapCount());
    case engine::TextureDimension::Tex2DArray:
      // The level count is fixed here, whatever mipmapCount says; once a side has halved to 0,
      // further levels add nothing. The cast relies on dimension() matching the object's real
      // type.
      return levels(10) * static_cast<const engine::Texture2DArray&>(texture).depth();
    case engine::TextureDimension::Cube: return w * h * b * 6 / 8;
    default: return 0;
  }
}

std::string AssetUtilities::GetTextureMemory(const engine::Texture* texture) {
  if (!texture) return "NA";
  // The sides are multiplied in 64 bits so that the product cannot overflow an int32_t. Example:
  // DXT1 at 256x256 gives 0.5 * 65536 = 32768 bytes.
  const float bytes = GetBpp(texture->format()) * float(int64_t(texture->width()) * int64_t(texture->height()));
  return Utilities::FormatBytes(int64_t(bytes));
}

int64_t AssetUtilities::GetTextureMemoryInt(const engine::Texture* texture) {
  if (!texture) return -1;
  return texture->MemorySize();
}

}  // namespace VantrelGames
