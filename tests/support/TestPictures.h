#pragma once
// Encoded pictures made on the spot for tests that serve or read them.
#include <cstdint>
#include <string>

namespace testsupport {

// A PNG of the given size, every channel of every pixel the given grey.
std::string Png(int width, int height, uint8_t grey);

}  // namespace testsupport
