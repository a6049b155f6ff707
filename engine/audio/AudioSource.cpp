/*
 * Works out a source's state and position from an anchor, a game time paired with a clip position,
 * instead of adding up frames. Settle first applies what has happened since the last call: a delay
 * that ran out, an end or a wrap. FollowOnDevice then brings the voice in line, after a change of
 * state and on every update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == mClip) return;
  Stop();
  mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { mVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  // The time so far has to be counted at the old pitch before it changes. Without a new anchor, a
  // source 10 s in at pitch 1 would jump to 20 s when set to 2.
  Settle();
  Anchor(Position());
  mPitch = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetLoop(bool loop) {
  Settle();
  mLoop = loop;
}

void AudioSource::Anchor(double position) const {
  mAnchorTime = Time::time();
  mAnchorPosition = position;
}

void AudioSource::Settle() const {
  const double now = Time::time();
  if (mState == State::Waiting && now >= mStartAt) {
    mState = State::Playing;
    // Anchored at the planned start and not at now, so a late update loses no time: a start due at
    // 5.0 and noticed at 5.1 is already 0.1 s along at pitch 1.
    mAnchorTime = mStartAt;
  }
  if (mState != State::Playing) return;
  const double length = Length();
  const double position = mAnchorPosition + (now - mAnchorTime) * mPitch;
  // A clip without length ends at once, looping or not, which also keeps a zero divisor out of the
  // fmod below.
  if (!(length > 0)) {
    mState = State::Stopped;
    mAnchorPosition = 0;
  } else if (mLoop) {
    // A 2 s loop found at 4.5 s goes on from 0.5 s, so passing several ends between two calls does
    // no harm.
    if (position >= length) Anchor(std::fmod(position, length));
  } else if (position >= length) {
    mState = State::Stopped;
    mAnchorPosition = 0;
  }
}

double AudioSource::Position() const {
  if (mState == State::Playing) return mAnchorPosition + (Time::time() - mAnchorTime) * mPitch;
  return mAnchorPosition;
}

void AudioSource::StartAt(double position, double delay) {
  if (!mClip) return;
  mAnchorPosition = position;
  // Makes FollowOnDevice start a new voice once a delayed start falls due; until then it only
  // stops the old one.
  mVoiceStarted = false;
  if (delay > 0) {
    mState = State::Waiting;
    mStartAt = Time::time() + delay;
  } else {
    mState = State::Playing;
    mAnchorTime = Time::time();
  }
  FollowOnDevice(true);
}

void AudioSource::Play() {
  Settle();
  // Only a stopped source keeps its stored position; from the other states, paused included, it
  // starts at 0.
  StartAt(mState == State::Stopped ? mAnchorPosition : 0.0, 0.0);
}

void AudioSource::PlayDelayed(float seconds) {
  Settle();
  StartAt(mState == State::Stopped ? mAnchorPosition : 0.0, seconds);
}

void AudioSource::Stop() {
  mState = State::Stopped;
  mAnchorPosition = 0;
  FollowOnDevice(false);
}

void AudioSource::Pause() {
  Settle();
  if (mState == State::Waiting) {
    mPausedWhileWaiting = true;
    // The remainder is kept because mStartAt is a game time, which would go by during the pause.
    mDelayLeft = mStartAt - Time::time();
  } else if (mState == State::Playing) {
    mPausedWhileWaiting = false;
    mAnchorPosition = Position();
  } else {
    return;
  }
  mState = State::Paused;
  FollowOnDevice(false);
}

void AudioSource::UnPause() {
  if (mState != State::Paused) return;
  if (mPausedWhileWaiting) {
    mState = State::Waiting;
    mStartAt = Time::time() + mDelayLeft;
  } else {
    mState = State::Playing;
    mAnchorTime = Time::time();
  }
  FollowOnDevice(false);
}

bool AudioSource::isPlaying() const {
  Settle();
  return mState == State::Playing || mState == State::Waiting;
}

bool AudioSource::isPaused() const { return mState == State::Paused; }

float AudioSource::time() const {
  Settle();
  return static_cast<float>(Position());
}

void AudioSource::SetTime(float seconds) {
  Settle();
  const double length = Length();
  double position = std::max(0.0, double(seconds));
  // Without a loop the position stops at the largest float below the length, since at the length
  // itself Settle would stop the source.
  if (length > 0 && position >= length) position = mLoop ? std::fmod(position, length) : double(std::nextafter(float(length), 0.0f));
  if (mState == State::Playing)
    Anchor(position);
  else
    mAnchorPosition = position;
  FollowOnDevice(true);
}

bool AudioSource::isSounding() const { return AudioDevice::Instance().IsSounding(mVoice); }

float AudioSource::outputGain() const {
  Settle();
  if (mState != State::Playing) return 0;
  return mVolume * (mGroup ? mGroup->Gain() : 1.0f);
}

void AudioSource::OnEnable() {
  if (mPlayOnAwake && mClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnUpdate() { FollowOnDevice(false); }

void AudioSource::FollowOnDevice(bool restart) {
  AudioDevice& device = AudioDevice::Instance();
  if (!device.CanPlay()) return;
  Settle();
  const auto& sound = mClip ? mClip->Sound() : nullptr;
  if (mState == State::Paused) {
    device.Pause(mVoice);
    return;
  }
  if (mState != State::Playing || !sound) {
    device.Stop(mVoice);
    return;
  }
  const float gain = outputGain();
  const bool sounding = device.IsSounding(mVoice);
  // A looping sound that started late in the clip plays to its end once; it starts again here.
  if (restart || !mVoiceStarted || (!sounding && mLoop)) {
    device.Stop(mVoice);
    mVoice = device.Start(sound, Position(), mLoop, gain);
    // Set even when no channel was free, so a sound that does not loop is not tried again on every
    // update.
    mVoiceStarted = true;
    return;
  }
  device.Resume(mVoice);
  device.SetGain(mVoice, gain);
}

}  // namespace engine
