#pragma once
// Reads the EXIF block of a JPEG file held in memory (libexif). Gives the orientation tag (274),
// 1 to 8, or 9 when the file has none or it is out of range.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class ExifReader {
public:
  static constexpr int kUndefinedOrientation = 9;

  // `name` only names the file in log lines. False (logged) when there is no EXIF block.
  bool ReadJpeg(std::span<const uint8_t> bytes, const std::string& name);
  int orientation() const { return mOrientation; }
  bool hasExif() const { return mHasExif; }

private:
  int mOrientation = kUndefinedOrientation;
  bool mHasExif = false;
};

}  // namespace engine
