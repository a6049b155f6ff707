#pragma once
// Encodes a texture's pixels as a picture file: PNG, JPEG, TGA (through stb image-write) or
// OpenEXR (uncompressed scan lines of half floats, channels A, B, G, R). An empty texture gives
// no bytes.
#include <cstdint>
#include <vector>

#include "engine/ui/Texture.h"

namespace engine::ImageEncoding {

std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
// `quality` 1 to 100.
std::vector<uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);
std::vector<uint8_t> EncodeToTGA(const Texture2D& texture);
std::vector<uint8_t> EncodeToEXR(const Texture2D& texture);

}  // namespace engine::ImageEncoding
