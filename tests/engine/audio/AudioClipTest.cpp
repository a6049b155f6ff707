/*
 * Turns WAV bytes into clips, from a file or from memory, and checks name, length and samples.
 * Bytes that don't fit the asked type give a null clip and a logged message. A clip can also be
 * made from a frame count alone, with timing but no sound.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "WavBytes.h"

namespace {

using engine::AudioClip;
using engine::AudioType;
using audiotest::Wav;

class AudioClipTest : public ::testing::Test {
protected:
  // SDL reads this variable when it opens audio, so it is set before a test body can reach the
  // device.
  AudioClipTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  testsupport::LogCapture logs;
  testsupport::TempDir dir;
};

TEST_F(AudioClipTest, WavFileDecodesToItsLength) {
  struct Case {
    int frequency, channels, frames;
    float seconds;
  };
  // Length is frames over frequency, whatever the channel count: the stereo case gives 22050 /
  // 44100 = 0.5 s.
  const Case cases[] = {{8000, 1, 12000, 1.5f}, {44100, 2, 22050, 0.5f}, {22050, 1, 66150, 3.0f}};
  for (const Case& c : cases) {
    const auto file = dir.Path() / ("tone" + std::to_string(c.frequency) + ".wav");
    const auto bytes = Wav(c.frequency, c.channels, c.frames);
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // Load reads the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    auto clip = AudioClip::Load(file, AudioType::WAV);
    ASSERT_NE(clip, nullptr) << file;
    EXPECT_EQ(clip->name(), "tone" + std::to_string(c.frequency));
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3) << file;
    EXPECT_NE(clip->Sound(), nullptr);
  }
  EXPECT_TRUE(engine::AudioDevice::Instance().Ready());
  EXPECT_FALSE(engine::AudioDevice::Instance().CanPlay());  // the silent driver plays nothing
}

TEST_F(AudioClipTest, BytesThatAreNotTheExpectedSoundAreRefused) {
  const auto wav = Wav(8000, 1, 800);
  EXPECT_EQ(AudioClip::Decode("as mp3", wav, AudioType::MPEG), nullptr);
  EXPECT_TRUE(logs.Contains("Audio clip as mp3 is not a MPEG file; it is not loaded.", engine::LogKind::Error));
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
  EXPECT_EQ(AudioClip::Decode("text", text, AudioType::Unknown), nullptr);
  EXPECT_TRUE(logs.Contains("Audio clip text is not a known sound file; it is not loaded."));
  // Wav writes a 44-byte header, so 30 bytes keep the RIFF and WAVE marks but stop inside the fmt
  // chunk; the log then speaks of decoding, not of a wrong type.
  std::vector<uint8_t> cut(wav.begin(), wav.begin() + 30);  // a header cut short
  EXPECT_EQ(AudioClip::Decode("cut", cut, AudioType::WAV), nullptr);
  EXPECT_TRUE(logs.Contains("Audio clip cut could not be decoded"));
  EXPECT_EQ(AudioClip::Load(dir.Path() / "missing.wav", AudioType::WAV), nullptr);
  EXPECT_NE(AudioClip::Decode("any", wav, AudioType::Unknown), nullptr);
}

TEST_F(AudioClipTest, ClipMadeFromALengthIsSilentButTimed) {
  auto clip = AudioClip::Create("beep", 24000, 2, 48000);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->Sound(), nullptr);
  EXPECT_EQ(AudioClip::Create("bad", 10, 0, 48000), nullptr);
}

}  // namespace
