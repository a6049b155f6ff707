#pragma once
// Pictures held in memory. Every texture has a width, a height, a pixel format, a count of mip
// levels (the smaller copies the drawing would use) and a kind (2D, 2D array, cube map).
//
// A Texture2D holds its pixels as RGBA, 8 bits a channel, rows top down, whatever its nominal
// format: the format and the mip count say what the picture would take on a device (memory
// figures), the renderer draws from the RGBA rows. The pixel accessors count y from the bottom
// row up, as pictures are addressed on a device. Array and cube textures are descriptions only
// (size, format, depth); nothing draws them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat : int32_t {
  Alpha8,
  ARGB4444,
  RGBA4444,
  RGB565,
  RGB24,
  RGBA32,
  ARGB32,
  BGRA32,
  RHalf,
  RGBAHalf,
  DXT1,
  DXT5,
  PVRTC_RGB2,
  PVRTC_RGBA2,
  PVRTC_RGB4,
  PVRTC_RGBA4,
  ETC_RGB4,
  ETC2_RGBA8,
};

enum class TextureDimension : int32_t { Tex2D, Tex3D, Cube, Tex2DArray };

// One pixel, 8 bits a channel.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

class Texture {
public:
  virtual ~Texture() = default;
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  TextureFormat format() const { return mFormat; }
  int mipmapCount() const { return mMipCount; }
  virtual TextureDimension dimension() const = 0;
  // Bytes the object holds in memory (its pixels and itself).
  virtual int64_t MemorySize() const { return int64_t(sizeof(*this)); }

  std::string name;

protected:
  Texture(int width, int height, TextureFormat format, int mipCount);
  // The number of levels of a full chain down to 1 x 1 for the size.
  static int FullMipChain(int width, int height);

  int mWidth;
  int mHeight;
  TextureFormat mFormat;
  int mMipCount;
};

class Texture2D : public Texture {
public:
  Texture2D(int width = 2, int height = 2);
  // With `mipChain`, the texture counts the full chain of levels down to 1 x 1.
  Texture2D(int width, int height, TextureFormat format, bool mipChain);

  TextureDimension dimension() const override { return TextureDimension::Tex2D; }
  int64_t MemorySize() const override { return int64_t(sizeof(*this) + mPixels.size()); }
  const std::vector<uint8_t>& pixels() const { return mPixels; }

  // Takes size and pixels from PNG or JPEG bytes (the format becomes RGB24 or RGBA32, by whether
  // the picture has alpha; the mip count is kept). False, the texture unchanged, for anything else
  // (or for a picture above 8192 pixels on a side).
  bool LoadImage(std::span<const uint8_t> bytes);
  // Every pixel to one colour.
  void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  // (x, y) with y counted from the bottom row; outside the picture: clamped to its edge.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 colour);
  // The four nearest pixels blended, u and v from 0 to 1 (v from the bottom), edges clamped.
  Color32 GetPixelBilinear(float u, float v) const;
  // All pixels, row by row from the bottom row up; SetPixels32 needs width x height of them.
  std::vector<Color32> GetPixels32() const;
  bool SetPixels32(std::span<const Color32> colours);
  // Marks the pixels changed (the drawn copies refresh). With `makeNoLongerReadable` the texture is
  // flagged as holding no copy for reading back; the renderer still draws it.
  void Apply(bool makeNoLongerReadable = false);
  bool isReadable() const { return mReadable; }
  // Frees the pixels at once: the texture is then 0 x 0 and draws nothing.
  void Destroy();
  bool destroyed() const { return mDestroyed; }

  // Goes up with every change of the pixels, so that drawn copies know when to refresh.
  uint64_t revision() const { return mRevision; }

private:
  size_t Offset(int x, int y) const;

  std::vector<uint8_t> mPixels;
  uint64_t mRevision = 0;
  bool mReadable = true;
  bool mDestroyed = false;
};

class Texture2DArray : public Texture {
public:
  Texture2DArray(int width, int height, int depth, TextureFormat format, bool mipChain);
  TextureDimension dimension() const override { return TextureDimension::Tex2DArray; }
  int depth() const { return mDepth; }

private:
  int mDepth;
};

class Cubemap : public Texture {
public:
  Cubemap(int size, TextureFormat format, bool mipChain);
  TextureDimension dimension() const override { return TextureDimension::Cube; }
};

}  // namespace engine
