#include "engine/ui/Texture.h"

#include <algorithm>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {
constexpr int kMaxSide = 8192;
}

Texture2D::Texture2D(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mPixels(size_t(mWidth) * size_t(mHeight) * 4, 0) {}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return false;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = int(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Size first: a small file must not make a huge picture.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    return false;
  stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (decoded == nullptr) return false;
  mWidth = w;
  mHeight = h;
  mPixels.assign(decoded, decoded + size_t(w) * size_t(h) * 4);
  stbi_image_free(decoded);
  ++mRevision;
  return true;
}

void Texture2D::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  for (size_t i = 0; i + 3 < mPixels.size(); i += 4) {
    mPixels[i] = r;
    mPixels[i + 1] = g;
    mPixels[i + 2] = b;
    mPixels[i + 3] = a;
  }
  ++mRevision;
}

}  // namespace engine
