#pragma once
// A picture held in memory: width, height and RGBA pixels (8 bits a channel, rows top down).
// Nothing is drawn; the pixels are there to be read.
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

  std::string name;

private:
  int mWidth;
  int mHeight;
  std::vector<uint8_t> mPixels;
};

}  // namespace engine
