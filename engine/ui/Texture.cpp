/*
 * Keeps RGBA pixels in memory and gives addressed, blended and bulk access to them. Callers count
 * rows from the bottom while storage runs from the top; Offset is the one place that converts.
 * LoadImage, Fill, Apply and Destroy raise the revision and note a changed look, but SetPixel and
 * SetPixels32 do not, so a run of writes must end with Apply for drawn copies to refresh.
 */
#include "engine/ui/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneChanges.h"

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
// At this limit a picture takes 8192 * 8192 * 4 = 268435456 bytes, which still fits an int.
constexpr int kMaxSide = 8192;
}

Texture::Texture(int width, int height, TextureFormat format, int mipCount)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mFormat(format), mMipCount(std::max(mipCount, 1)) {}

// The longer side decides, halved with rounding down: 256 x 64 gives 9 levels, and 5 x 3 goes 5,
// 2, 1 for 3 levels.
int Texture::FullMipChain(int width, int height) {
  int side = std::max({width, height, 1});
  int levels = 1;
  while (side > 1) {
    side /= 2;
    ++levels;
  }
  return levels;
}

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, false) {}

// The base is built first, so the pixel count uses its clamped sizes and a negative width yields
// no pixels. Bytes start at 0, which is transparent black.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height, format, mipChain ? FullMipChain(width, height) : 1),
      mPixels(size_t(mWidth) * size_t(mHeight) * 4, 0) {}

// No member is touched until decoding has succeeded, which is what leaves the texture unchanged on
// failure.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  // The decoder takes its length as an int, so longer input is refused before the cast.
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return false;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = int(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Size first: a small file must not make a huge picture.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    return false;
  // Asks for 4 channels of output, yet `channels` still receives the count in the file. The format
  // choice below relies on that: 2 is grey with alpha, 4 is colour with alpha.
  stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (decoded == nullptr) return false;
  mWidth = w;
  mHeight = h;
  mFormat = (channels == 2 || channels == 4) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  mPixels.assign(decoded, decoded + size_t(w) * size_t(h) * 4);
  stbi_image_free(decoded);
  ++mRevision;
  SceneChanges::NoteLookAnyThread();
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
  SceneChanges::NoteLookAnyThread();
}

// Needs a non-empty picture, as clamp has no valid range for a side of 0; callers check mPixels
// first. In a picture 4 wide and 3 high, (1, 0) is in stored row 2, so the offset is (2 * 4 + 1) *
// 4 = 36.
size_t Texture2D::Offset(int x, int y) const {
  x = std::clamp(x, 0, mWidth - 1);
  y = std::clamp(y, 0, mHeight - 1);
  return (size_t(mHeight - 1 - y) * size_t(mWidth) + size_t(x)) * 4;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (mPixels.empty()) return {};
  const size_t i = Offset(x, y);
  return {mPixels[i], mPixels[i + 1], mPixels[i + 2], mPixels[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  // Dropped here because Offset would clamp an outside position and overwrite an edge pixel.
  if (mPixels.empty() || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  const size_t i = Offset(x, y);
  mPixels[i] = c.r;
  mPixels[i + 1] = c.g;
  mPixels[i + 2] = c.b;
  mPixels[i + 3] = c.a;
}

Color32 Texture2D::GetPixelBilinear(float u, float v) const {
  if (mPixels.empty()) return {};
  // Pixel centres sit at half steps.
  const float fx = u * float(mWidth) - 0.5f;
  const float fy = v * float(mHeight) - 0.5f;
  // Floor, not a plain cast: at u = 0, fx is -0.5 and must give column -1 with tx 0.5. Columns -1
  // and 0 both clamp to 0, so the edge colour comes out pure. At width 4, u = 0.5 gives fx 1.5, an
  // even blend of columns 1 and 2.
  const int x0 = int(std::floor(fx));
  const int y0 = int(std::floor(fy));
  const float tx = fx - float(x0);
  const float ty = fy - float(y0);
  const Color32 p00 = GetPixel(x0, y0), p10 = GetPixel(x0 + 1, y0);
  const Color32 p01 = GetPixel(x0, y0 + 1), p11 = GetPixel(x0 + 1, y0 + 1);
  auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const float bottom = float(a) + (float(b) - float(a)) * tx;
    const float top = float(c) + (float(d) - float(c)) * tx;
    // Rounds to nearest, since a cast alone would cut 127.9 down to 127.
    return uint8_t(std::lround(std::clamp(bottom + (top - bottom) * ty, 0.0f, 255.0f)));
  };
  return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
          mix(p00.a, p10.a, p01.a, p11.a)};
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> out;
  out.reserve(size_t(mWidth) * size_t(mHeight));
  for (int y = 0; y < mHeight; ++y)
    for (int x = 0; x < mWidth; ++x) out.push_back(GetPixel(x, y));
  return out;
}

// Takes the order GetPixels32 returns. The size is checked before any write, so a mismatch changes
// nothing.
bool Texture2D::SetPixels32(std::span<const Color32> colours) {
  if (colours.size() != size_t(mWidth) * size_t(mHeight)) return false;
  size_t k = 0;
  for (int y = 0; y < mHeight; ++y)
    for (int x = 0; x < mWidth; ++x) SetPixel(x, y, colours[k++]);
  return true;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
  // Only the flag changes: the pixels stay, and the accessors here do not consult it.
  if (makeNoLongerReadable) mReadable = false;
  ++mRevision;
  SceneChanges::NoteLookAnyThread();
}

// With no pixels and zero sides, GetPixel returns an all-zero colour and SetPixel does nothing.
// Format and mip count keep their values.
void Texture2D::Destroy() {
  mPixels = {};
  mWidth = 0;
  mHeight = 0;
  mDestroyed = true;
  ++mRevision;
  SceneChanges::NoteLookAnyThread();
}

Texture2DArray::Texture2DArray(int width, int height, int depth, TextureFormat format, bool mipChain)
    : Texture(width, height, format, mipChain ? FullMipChain(width, height) : 1), mDepth(std::max(depth, 0)) {}

Cubemap::Cubemap(int size, TextureFormat format, bool mipChain)
    : Texture(size, size, format, mipChain ? FullMipChain(size, size) : 1) {}

}  // namespace engine
