#pragma once
// A component that plays one clip, on the game clock. Its state (waiting for a delayed start,
// playing, paused, stopped) and its playing position are worked out from the game time, so they
// are exact on a manual clock and the same whether or not a sound device exists; with one, the
// device is made to follow every frame (see AudioDevice.h).
//
// - Play starts from the position last written with SetTime (0 after a stop or the clip's end); on
//   a source that is playing or waiting it starts over from 0. PlayDelayed waits that many seconds
//   first; the source counts as playing while it waits, and its time reads the starting position.
// - Pause holds the position (and what is left of a delay); UnPause goes on from there.
// - The position moves at `pitch` seconds of clip per second of game time. A clip that does not
//   loop stops at its end and its time reads 0 again; a looping one wraps to its start.
// - Switching the component or its object off stops it; switching it on plays when
//   `playOnAwake` is set.
// The device cannot change a sound's pitch: with a pitch other than 1 the sound keeps its normal
// speed while the state runs at the pitch (and stops the sound at its end). Main thread only.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
  const std::shared_ptr<AudioClip>& clip() const { return mClip; }
  // A new clip stops what plays and starts at 0.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return mVolume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return mPitch; }
  void SetPitch(float pitch);  // clamped to [0, 3]
  bool loop() const { return mLoop; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return mPlayOnAwake; }
  void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return mGroup; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { mGroup = std::move(group); }

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();

  // Playing or waiting for a delayed start (not while paused).
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip.
  float time() const;
  // Moves the position (clamped into the clip); kept for the next Play when stopped.
  void SetTime(float seconds);

  // Whether the sound device is playing it now (paused counts); always false without a device.
  bool isSounding() const;

  // What a listener hears of it: its volume times the gain of its mixer groups; 0 when not
  // playing or not yet started.
  float outputGain() const;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  enum class State { Stopped, Waiting, Playing, Paused };
  // Brings the state up to the game time now: a delay that has run out, an end, a wrap.
  void Settle() const;
  double Position() const;  // after Settle
  void Anchor(double position) const;
  void StartAt(double position, double delay);
  // Makes the device follow the state.
  void FollowOnDevice(bool restart);
  float Length() const { return mClip ? mClip->length() : 0.0f; }

  std::shared_ptr<AudioClip> mClip;
  std::shared_ptr<AudioMixerGroup> mGroup;
  float mVolume = 1;
  float mPitch = 1;
  bool mLoop = false;
  bool mPlayOnAwake = true;

  mutable State mState = State::Stopped;
  mutable double mAnchorTime = 0;      // game time at which the position was mAnchorPosition
  mutable double mAnchorPosition = 0;  // clip seconds
  double mStartAt = 0;                 // game time a waiting source starts
  bool mPausedWhileWaiting = false;
  double mDelayLeft = 0;

  AudioDevice::Voice mVoice;
  bool mVoiceStarted = false;  // the device started this play at least once
};

}  // namespace engine
