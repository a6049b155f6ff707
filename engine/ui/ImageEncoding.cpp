/*
 * Turns a texture's pixels, four bytes each, into the bytes of an image file held in memory. PNG,
 * JPG and TGA go through stb_image_write, which hands its output to Append; EXR is put together
 * here, the Put functions and Attribute building the header and Half converting the values. A
 * texture without size or pixels gives an empty vector in every format. The stb code is compiled
 * in as static functions, without its file output.
 */
#include "engine/ui/ImageEncoding.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine::ImageEncoding {
namespace {

void Append(void* context, void* data, int size) {
  // stb may call this many times for one image, so each piece goes after the last; `context` is
  // the vector the encoder passed in.
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool Empty(const Texture2D& t) { return t.width() <= 0 || t.height() <= 0 || t.pixels().empty(); }

// Little-endian writers for the EXR layout.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutText(std::vector<uint8_t>& out, std::string_view s) {
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}
void Attribute(std::vector<uint8_t>& out, std::string_view name, std::string_view type, const std::vector<uint8_t>& value) {
  PutText(out, name);
  PutText(out, type);
  Put32(out, uint32_t(value.size()));
  out.insert(out.end(), value.begin(), value.end());
}

// A channel value 0..1 as a half float (values this small need no denormals or infinities).
uint16_t Half(float f) {
  if (f <= 0.0f) return 0;
  const uint32_t bits = std::bit_cast<uint32_t>(f);
  // Rebiases the exponent from 127 to 15: for 1.0 it is 15 with mantissa 0, giving 0x3C00. The
  // smallest nonzero byte, 1/255, gives 7, so only a byte of 0 becomes zero.
  const int exponent = int((bits >> 23) & 0xff) - 127 + 15;
  if (exponent <= 0) return 0;
  const uint32_t mantissa = (bits >> 13) & 0x3ff;
  return uint16_t((uint32_t(exponent) << 10) | mantissa);
}

}  // namespace

std::vector<uint8_t> EncodeToPNG(const Texture2D& t) {
  std::vector<uint8_t> out;
  if (Empty(t)) return out;
  stbi_write_png_to_func(&Append, &out, t.width(), t.height(), 4, t.pixels().data(), t.width() * 4);
  return out;
}

std::vector<uint8_t> EncodeToJPG(const Texture2D& t, int quality) {
  std::vector<uint8_t> out;
  if (Empty(t)) return out;
  // stb takes a quality of 0 as its default, so the lower bound is 1.
  stbi_write_jpg_to_func(&Append, &out, t.width(), t.height(), 4, t.pixels().data(), std::clamp(quality, 1, 100));
  return out;
}

std::vector<uint8_t> EncodeToTGA(const Texture2D& t) {
  std::vector<uint8_t> out;
  if (Empty(t)) return out;
  stbi_write_tga_to_func(&Append, &out, t.width(), t.height(), 4, t.pixels().data());
  return out;
}

std::vector<uint8_t> EncodeToEXR(const Texture2D& t) {
  std::vector<uint8_t> out;
  if (Empty(t)) return out;
  const int w = t.width();
  const int h = t.height();
  Put32(out, 20000630u);  // magic
  Put32(out, 2u);         // version 2, single-part scan lines
  std::vector<uint8_t> channels;
  // EXR lists channels sorted by name, and the pixel data below has to follow the same order.
  for (std::string_view name : {"A", "B", "G", "R"}) {
    PutText(channels, name);
    Put32(channels, 1u);  // HALF
    Put32(channels, 0u);  // pLinear and reserved
    Put32(channels, 1u);  // x sampling
    Put32(channels, 1u);  // y sampling
  }
  channels.push_back(0);
  Attribute(out, "channels", "chlist", channels);
  Attribute(out, "compression", "compression", {0});
  std::vector<uint8_t> window;
  // The corners are inclusive, hence the last column and row rather than the width and height.
  for (uint32_t v : {0u, 0u, uint32_t(w - 1), uint32_t(h - 1)}) Put32(window, v);
  Attribute(out, "dataWindow", "box2i", window);
  Attribute(out, "displayWindow", "box2i", window);
  Attribute(out, "lineOrder", "lineOrder", {0});
  std::vector<uint8_t> one;
  Put32(one, std::bit_cast<uint32_t>(1.0f));
  Attribute(out, "pixelAspectRatio", "float", one);
  std::vector<uint8_t> centre;
  Put64(centre, 0);
  Attribute(out, "screenWindowCenter", "v2f", centre);
  Attribute(out, "screenWindowWidth", "float", one);
  // An empty name ends the header.
  out.push_back(0);

  const uint64_t lineBytes = uint64_t(w) * 4 * 2;
  // Offsets count from the start of the file, and the first line follows the table itself. Each
  // line takes 8 bytes for its number and size, then its data: at 2 by 3 pixels lineBytes is 16,
  // so lines start at tableEnd, + 24 and + 48.
  const uint64_t tableEnd = out.size() + uint64_t(h) * 8;
  for (int y = 0; y < h; ++y) Put64(out, tableEnd + uint64_t(y) * (8 + lineBytes));
  // Lines from the top down, as the pixels are held; each channel's values in a run.
  const std::vector<uint8_t>& px = t.pixels();
  for (int y = 0; y < h; ++y) {
    Put32(out, uint32_t(y));
    Put32(out, uint32_t(lineBytes));
    // The places of A, B, G and R within a pixel's four bytes, in the order of the channel list.
    for (int channel : {3, 2, 1, 0})
      for (int x = 0; x < w; ++x) Put16(out, Half(float(px[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(channel)]) / 255.0f));
  }
  return out;
}

}  // namespace engine::ImageEncoding
