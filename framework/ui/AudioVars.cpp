/*
 * Play hands the clip or name to the audio controller and keeps the returned source with its play
 * number, and Stop and Pause reach the source only while that number still matches.
 */
#include "framework/ui/AudioVars.h"

#include "framework/ui/AudioController.h"

namespace VantrelGames::Audio {

using engine::AudioSource;

void AudioVars::Play() {
  AudioSource* source = nullptr;
  // Indexed by the Category value, so the order must follow the enum.
  static constexpr const char* kNames[] = {"Music", "VO", "SFX"};
  const char* category = kNames[static_cast<int>(_Category)];
  if (_SoundClip)
    source = AudioController::Play(_SoundClip, _Loop, category, _Volume, _Pitch, _Delay);
  else if (!_SoundName.empty())
    source = AudioController::Play(_SoundName, _Loop, category, _Volume, _Pitch, _Delay);
  else
    return;
  mAudioSource = source;
  mPlay = AudioController::PlayNumber(source);
}

AudioSource* AudioVars::Source() const {
  AudioSource* source = mAudioSource.Get();
  // Two zeros would compare equal, so a stored number of 0 is ruled out first.
  return source && mPlay != 0 && AudioController::PlayNumber(source) == mPlay ? source : nullptr;
}

void AudioVars::Stop() {
  if (AudioSource* source = Source()) source->Stop();
}

void AudioVars::Pause() {
  if (AudioSource* source = Source()) source->Pause();
}

}  // namespace VantrelGames::Audio
