#pragma once
// Memory estimates of textures from their size, pixel format, mip levels and kind, for the
// developer memory dump.
#include <cstdint>
#include <string>

#include "engine/ui/Texture.h"

namespace VantrelGames {

class AssetUtilities {
public:
  // 32-bit arithmetic (estimates beyond its range are out of scope): a 2D texture sums its mip
  // levels, a 2D array sums 10 levels times its depth, a cube map counts six faces, others 0.
  static int32_t CalculateTextureSizeBytes(const engine::Texture& texture);
  // 0 for a format not in the table.
  static int32_t GetBitsPerPixel(engine::TextureFormat format);
  // 1 for a format not in the table.
  static float GetBpp(engine::TextureFormat format);
  // "NA" without a texture; otherwise bytes-per-pixel x width x height as a size text.
  static std::string GetTextureMemory(const engine::Texture* texture);
  // -1 without a texture; otherwise the engine's measured size of the object.
  static int64_t GetTextureMemoryInt(const engine::Texture* texture);
};

}  // namespace VantrelGames
