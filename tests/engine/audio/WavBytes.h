#pragma once
// Sound files written by the audio tests.
#include <cstdint>
#include <vector>

namespace audiotest {

// A 16-bit PCM WAV file of `frames` frames of a quiet ramp.
inline std::vector<uint8_t> Wav(int frequency, int channels, int frames) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(s[i]));
  };
  const uint32_t dataBytes = uint32_t(frames * channels * 2);
  out.reserve(44 + dataBytes);
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(uint16_t(channels));
  u32(uint32_t(frequency));
  u32(uint32_t(frequency * channels * 2));
  u16(uint16_t(channels * 2));
  u16(16);
  text("data");
  u32(dataBytes);
  for (int i = 0; i < frames * channels; ++i) u16(uint16_t(int16_t((i % 200) * 10)));
  return out;
}

}  // namespace audiotest
