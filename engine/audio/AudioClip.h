#pragma once
// A sound: a name, a length, and (when it came from a sound file) its decoded samples. A clip is
// shared by whoever plays it and does not change once made. A clip made from a length alone
// (tests, placeholders) has every property a decoded one has but plays silence. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioType.h"

namespace engine {

struct DecodedSound;

class AudioClip {
public:
  // A silent clip of `lengthSamples` frames at `frequency` frames per second.
  static std::shared_ptr<AudioClip> Create(std::string name, int64_t lengthSamples, int channels, int frequency);
  // Decodes a sound file's bytes. `type` is what the caller expects (Unknown: whatever the bytes
  // hold); bytes of another kind, or that do not decode, are logged and give none.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const uint8_t> bytes, AudioType type);
  // Reads and decodes a file; the clip is named after the file without its extension.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, AudioType type);

  const std::string& name() const { return mName; }
  // Seconds.
  float length() const { return mFrequency > 0 ? float(double(mSamples) / mFrequency) : 0.0f; }
  // Frames (one sample per channel).
  int64_t samples() const { return mSamples; }
  int channels() const { return mChannels; }
  int frequency() const { return mFrequency; }
  // The samples the device plays; null for a silent clip.
  const std::shared_ptr<DecodedSound>& Sound() const { return mSound; }

  // The kind of sound file `bytes` hold, by their first bytes; Unknown when none of ours.
  static AudioType Detect(std::span<const uint8_t> bytes);

private:
  AudioClip() = default;
  std::string mName;
  int64_t mSamples = 0;
  int mChannels = 0;
  int mFrequency = 0;
  std::shared_ptr<DecodedSound> mSound;
};

}  // namespace engine
