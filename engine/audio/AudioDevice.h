#pragma once
// The sound output of the process, through SDL2_mixer; opened on first use. When no output
// device can be opened (a server, CI), a silent stand-in driver is opened instead, so that sound
// files still decode and every clip keeps its true length, but nothing is played: `CanPlay` is
// false and the voice operations do nothing. Sources keep their own state on the game clock and
// only ask the device to follow it, so state and timing are the same with and without sound.
// Main thread only (the mixer's own thread only reads what is handed to it).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Decoded samples in the device's format (opaque here; it lives in the device's source file).
struct DecodedSound;

class AudioDevice {
public:
  static AudioDevice& Instance();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Whether sound files can be decoded (the device or the silent stand-in is open).
  bool Ready();
  // Whether sound reaches a real output.
  bool CanPlay();
  // Tests: drive mixer channels on the silent stand-in too, so that the playback path runs
  // without making a sound.
  void SetPlayOnSilentDriver(bool play);

  struct Decoded {
    std::shared_ptr<DecodedSound> sound;
    int64_t frames = 0;
    int frequency = 0;
    int channels = 0;
  };
  // Decodes a WAV, OGG or MP3 file held in memory; none, with `error` set, when it cannot.
  std::optional<Decoded> Decode(std::span<const uint8_t> bytes, std::string& error);

  // One sound playing on one mixer channel. A channel that finished and went to another sound
  // no longer answers to the old voice.
  struct Voice {
    int channel = -1;
    uint64_t ticket = 0;
  };
  // Starts `sound` at `offsetSeconds`; a looping voice that starts at 0 loops on its own.
  Voice Start(const std::shared_ptr<DecodedSound>& sound, double offsetSeconds, bool loop, float gain);
  void Stop(Voice& voice);
  void Pause(const Voice& voice);
  void Resume(const Voice& voice);
  void SetGain(const Voice& voice, float gain);
  // Whether the voice still sounds (paused counts).
  bool IsSounding(const Voice& voice);

  // Called when decoded samples go: channels still reading them are stopped first.
  void Forget(const DecodedSound* sound);

private:
  AudioDevice();
  struct State;
  std::unique_ptr<State> mState;
};

}  // namespace engine
