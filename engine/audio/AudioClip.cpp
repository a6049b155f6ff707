/*
 * Makes audio clips, either from given numbers or from encoded bytes. Load reads a file and passes
 * it to Decode, which checks the format from the leading bytes before the audio device decodes
 * them. Failures are logged and give null. Each finished clip is registered for the memory report.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/LiveObjects.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The memory report lists live clips: their samples count as 32-bit floats when decoded.
void TrackLive(const std::shared_ptr<AudioClip>& clip) {
  LiveObjects::Track<AudioClip>(LiveKind::AudioClip, clip, [](const AudioClip& c) {
    // A clip without sound counts as the object alone. One second of stereo at 44100 Hz adds 44100
    // * 2 * 4 = 352800 bytes.
    const int64_t samples = c.Sound() ? c.samples() * c.channels() * int64_t(sizeof(float)) : 0;
    return LiveObjectInfo{c.name(), "", int64_t(sizeof(AudioClip)) + samples};
  });
}
}  // namespace
namespace {

const char* TypeName(AudioType type) {
  switch (type) {
    case AudioType::WAV: return "WAV";
    case AudioType::MPEG: return "MPEG";
    case AudioType::OGGVORBIS: return "OGGVORBIS";
    case AudioType::Unknown: break;
  }
  return "Unknown";
}

bool StartsWith(std::span<const uint8_t> bytes, const char* magic) {
  const size_t n = std::strlen(magic);
  // The length test comes first, so short or empty input is never read past its end.
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

// Describes a clip without giving it any sound. Zero frames are allowed, zero channels or
// frequency are not.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int64_t lengthSamples, int channels, int frequency) {
  if (lengthSamples < 0 || channels <= 0 || frequency <= 0) {
    Log::Error("Audio clip " + name + " needs a length of zero or more frames, channels and a frequency.");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->mName = std::move(name);
  clip->mSamples = lengthSamples;
  clip->mChannels = channels;
  clip->mFrequency = frequency;
  TrackLive(clip);
  return clip;
}

AudioType AudioClip::Detect(std::span<const uint8_t> bytes) {
  // RIFF is a container for several formats, so the form name at byte 8, after the four-byte size,
  // must match too; that takes 12 bytes.
  if (bytes.size() >= 12 && StartsWith(bytes, "RIFF") && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) return AudioType::WAV;
  if (StartsWith(bytes, "OggS")) return AudioType::OGGVORBIS;
  if (StartsWith(bytes, "ID3")) return AudioType::MPEG;
  // The sync is eleven set bits: all of the first byte and the top three of the second, so FF FB
  // passes.
  if (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) return AudioType::MPEG;  // frame sync
  return AudioType::Unknown;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const uint8_t> bytes, AudioType type) {
  const AudioType found = Detect(bytes);
  // Unknown as the wanted type accepts whichever format was found; a named type must agree with
  // the bytes.
  if (found == AudioType::Unknown || (type != AudioType::Unknown && type != found)) {
    const std::string kind = type == AudioType::Unknown ? "known sound" : TypeName(type);
    Log::Error("Audio clip " + name + " is not a " + kind + " file; it is not loaded.");
    return nullptr;
  }
  std::string error;
  auto decoded = AudioDevice::Instance().Decode(bytes, error);
  if (!decoded) {
    Log::Error("Audio clip " + name + " could not be decoded: " + error);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->mName = std::move(name);
  clip->mSamples = decoded->frames;
  clip->mChannels = decoded->channels;
  clip->mFrequency = decoded->frequency;
  clip->mSound = std::move(decoded->sound);
  TrackLive(clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, AudioType type) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Audio file " + file.string() + " could not be read.");
    return nullptr;
  }
  // Stream buffer iterators copy the raw bytes, white space included. An empty file gives an empty
  // vector, which Decode turns down as Unknown.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The clip is named after the file without folder or extension: sounds/hit.ogg becomes hit.
  return Decode(file.stem().string(), bytes, type);
}

}  // namespace engine
