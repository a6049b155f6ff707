/*
 * Opens the SDL2_mixer output on the first call that needs it, turns sound files into sample
 * chunks of one fixed format, and plays those chunks on a fixed set of mixer channels. Starting a
 * sound lends a channel a view into the chunk and hands back a voice: a channel number with a
 * ticket. The other voice calls act only while that ticket is still the channel's own. Decoded
 * sound that is destroyed while the device lives first has its channels halted, so the mixer is
 * not left reading freed samples.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Lets decoded sound that outlives the device, as static objects can at exit, be destroyed without
// calling into a destroyed device.
bool gDeviceAlive = false;
constexpr int kChannels = 32;
constexpr int kFrequency = 48000;
constexpr int kOutputChannels = 2;
constexpr int kBytesPerFrame = 2 * kOutputChannels;  // 16-bit samples

// Drivers that accept sound and send it nowhere.
bool IsSilentDriver(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

}  // namespace

struct DecodedSound {
  Mix_Chunk* chunk = nullptr;
  ~DecodedSound() {
    // Forget comes before the free, because a channel may still be reading these samples on the
    // mixer's thread.
    if (gDeviceAlive) AudioDevice::Instance().Forget(this);
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct AudioDevice::State {
  // Set by the first Ready, so a failed opening is remembered and not tried again.
  bool tried = false;
  bool ready = false;
  bool canPlay = false;
  bool playOnSilent = false;
  // Tickets start at 1, which leaves 0 for a channel that no voice owns.
  uint64_t nextTicket = 1;
  // What each channel plays: a view into decoded samples (from an offset), kept here while the
  // mixer reads it.
  struct Channel {
    uint64_t ticket = 0;
    const DecodedSound* sound = nullptr;
    Mix_Chunk view{};
  };
  // Filled once in Ready and not resized after, because the mixer holds a pointer to a channel's
  // view while it plays.
  std::vector<Channel> channels;

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No changes allowed: the output converts as it needs to, and decoded sound is always in this
    // one format.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
      // Undoes the init above, so that a second Open with another driver starts SDL audio afresh.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  }
};

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::AudioDevice() : mState(std::make_unique<State>()) { gDeviceAlive = true; }

AudioDevice::~AudioDevice() {
  gDeviceAlive = false;
  if (mState->ready) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioDevice::Ready() {
  State& s = *mState;
  if (s.tried) return s.ready;
  s.tried = true;
  bool opened = s.Open();
  if (opened) {
    // SDL's environment setting can choose a silent driver, so a successful opening does not prove
    // that anything is heard.
    s.canPlay = !IsSilentDriver(SDL_GetCurrentAudioDriver());
  } else {
    Log::Info(std::string("No audio output (") + SDL_GetError() + "); sounds are decoded but not played.");
    // The hint has to be in place before Open runs again, since SDL chooses its driver while audio
    // starts. canPlay stays false on this path.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    opened = s.Open();
  }
  if (!opened) {
    Log::Error(std::string("Audio could not be opened at all: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  Mix_AllocateChannels(kChannels);
  s.channels.assign(kChannels, State::Channel{});
  s.ready = true;
  return true;
}

bool AudioDevice::CanPlay() { return Ready() && (mState->canPlay || mState->playOnSilent); }

void AudioDevice::SetPlayOnSilentDriver(bool play) { mState->playOnSilent = play; }

std::optional<AudioDevice::Decoded> AudioDevice::Decode(std::span<const uint8_t> bytes, std::string& error) {
  if (!Ready()) {
    error = "audio is not available";
    return std::nullopt;
  }
  if (bytes.empty()) {
    error = "no data";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Despite its name this call also reads OGG and MP3, and it converts to the format the device
  // was opened with. The 1 makes it close rw, whether or not decoding succeeds.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    error = SDL_GetError();
    return std::nullopt;
  }
  auto sound = std::make_shared<DecodedSound>();
  sound->chunk = chunk;
  // At 4 bytes to a frame, a chunk of 192000 bytes is 48000 frames, or one second.
  return Decoded{sound, int64_t(chunk->alen / Uint32(kBytesPerFrame)), kFrequency, kOutputChannels};
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<DecodedSound>& sound, double offsetSeconds, bool loop, float gain) {
  if (!CanPlay() || !sound || !sound->chunk) return {};
  const Uint32 frame = kBytesPerFrame;
  const Uint32 total = sound->chunk->alen / frame;
  // An offset of 0.5 s is frame 24000, which is byte 96000 of the chunk. Cutting at whole frames
  // keeps the left and right samples in step.
  const Uint32 first = std::min<Uint32>(total, Uint32(std::max(0.0, offsetSeconds) * kFrequency));
  if (first >= total) return {};
  // The channel is not known before playing, so the view is made in a spare slot first.
  Mix_Chunk view{};
  // Zero marks the samples as not the mixer's to free; they belong to the DecodedSound.
  view.allocated = 0;
  view.abuf = sound->chunk->abuf + first * frame;
  view.alen = (total - first) * frame;
  view.volume = MIX_MAX_VOLUME;
  const int free = Mix_GroupAvailable(-1);
  if (free < 0 || free >= int(mState->channels.size())) return {};
  State::Channel& slot = mState->channels[free];
  slot.view = view;
  slot.sound = sound.get();
  slot.ticket = mState->nextTicket++;
  Mix_Volume(free, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  // Only a view of the whole sound may repeat. A view cut at an offset would loop back to that
  // offset and not to the start of the sound, so it plays once.
  if (Mix_PlayChannel(free, &slot.view, loop && first == 0 ? -1 : 0) < 0) {
    slot.sound = nullptr;
    return {};
  }
  return Voice{free, slot.ticket};
}

namespace {
// State is private to AudioDevice, so a free function cannot name its Channel type; the container
// type is deduced instead.
template <class Channels>
bool Owns(Channels& channels, const AudioDevice::Voice& v) {
  return v.channel >= 0 && v.channel < int(channels.size()) && channels[v.channel].ticket == v.ticket;
}
}  // namespace

void AudioDevice::Stop(Voice& voice) {
  if (mState->ready && Owns(mState->channels, voice)) {
    Mix_HaltChannel(voice.channel);
    mState->channels[voice.channel].sound = nullptr;
    mState->channels[voice.channel].ticket = 0;
  }
  voice = {};
}

void AudioDevice::Pause(const Voice& voice) {
  if (mState->ready && Owns(mState->channels, voice)) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(const Voice& voice) {
  if (mState->ready && Owns(mState->channels, voice) && Mix_Paused(voice.channel)) Mix_Resume(voice.channel);
}

void AudioDevice::SetGain(const Voice& voice, float gain) {
  if (mState->ready && Owns(mState->channels, voice))
    Mix_Volume(voice.channel, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

bool AudioDevice::IsSounding(const Voice& voice) {
  return mState->ready && Owns(mState->channels, voice) && Mix_Playing(voice.channel) != 0;
}

void AudioDevice::Forget(const DecodedSound* sound) {
  if (!mState->ready) return;
  for (size_t i = 0; i < mState->channels.size(); ++i) {
    State::Channel& c = mState->channels[i];
    // The pointer is only compared, so this works while the sound is being destroyed.
    if (c.sound != sound) continue;
    Mix_HaltChannel(int(i));
    c.sound = nullptr;
    c.ticket = 0;
  }
}

}  // namespace engine
