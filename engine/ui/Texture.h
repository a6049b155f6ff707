#pragma once
// A picture held in memory: width, height and RGBA pixels (8 bits a channel, rows top down).
// The renderer draws from these pixels; they are decoded once, when loaded.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
  Texture2D(int width = 2, int height = 2);

  int width() const { return mWidth; }
  int height() const { return mHeight; }
  const std::vector<uint8_t>& pixels() const { return mPixels; }

  // Takes size and pixels from PNG or JPEG bytes. False, the texture unchanged, for anything else
  // (or for a picture above 8192 pixels on a side).
  bool LoadImage(std::span<const uint8_t> bytes);
  // Every pixel to one colour.
  void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // Goes up with every change of the pixels, so that drawn copies know when to refresh.
  uint64_t revision() const { return mRevision; }

  std::string name;

private:
  int mWidth;
  int mHeight;
  std::vector<uint8_t> mPixels;
  uint64_t mRevision = 0;
};

}  // namespace engine
