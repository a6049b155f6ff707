/*
 * Fills a pixel buffer with one value and encodes it as PNG through stb_image_write, whose code is
 * compiled in here with internal linkage.
 */
#include "support/TestPictures.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace testsupport {

std::string Png(int width, int height, uint8_t grey) {
  // Four bytes a pixel, alpha included: 2 by 3 takes 24 bytes, and grey 0 is fully transparent.
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, grey);
  std::string out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
      &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

}  // namespace testsupport
