#pragma once
// A sound description that screens, widgets and animations play, and the weighted entry of a
// random choice. `Play` keeps the play it started; `Stop` and `Pause` act on that play only, never
// on a pooled source that has since been handed to another sound. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace VantrelGames::Audio {

enum class Category : int32_t { Music = 0, VO = 1, SFX = 2 };

class AudioVars {
public:
  std::shared_ptr<engine::AudioClip> _SoundClip;
  std::string _SoundName;
  Category _Category = Category::SFX;
  float _Delay = 0;
  float _Volume = 1;
  float _Pitch = 1;
  bool _Loop = false;

  // The clip when set, else the name; nothing at all (the last play kept) when both are empty.
  void Play();
  void Stop();
  void Pause();
  // The source of the last play while it still plays that sound; null otherwise.
  engine::AudioSource* Source() const;

private:
  engine::Handle<engine::AudioSource> mAudioSource;
  uint64_t mPlay = 0;  // the controller's number of that play
};

struct AudioItem {
  std::string Name;
  int32_t Probability = 100;
  float Delay = 0;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;
};

}  // namespace VantrelGames::Audio
