#pragma once
// An audio mixer: a tree of groups under "Master", each with a volume in decibels, and exposed
// parameters: named floats that the program reads and writes. An exposed parameter either drives
// a group's volume or is a plain value. A source routed to a group sounds at its own volume times
// the gain of that group and of every group above it; -80 dB and below is silence. Mixers are
// shared objects; a group keeps its mixer alive. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
  const std::string& name() const { return mName; }
  AudioMixer* audioMixer() const { return mMixer; }
  AudioMixerGroup* parent() const { return mParent; }
  float volumeDb() const { return mVolumeDb; }
  // Clamped to [-80, 20] dB.
  void SetVolumeDb(float db);
  // Linear gain of this group and all above it.
  float Gain() const;

private:
  friend class AudioMixer;
  AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name)
      : mName(std::move(name)), mMixer(mixer), mParent(parent) {}
  std::string mName;
  AudioMixer* mMixer;
  AudioMixerGroup* mParent;
  float mVolumeDb = 0;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
  static std::shared_ptr<AudioMixer> Create(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return mName; }
  std::shared_ptr<AudioMixerGroup> master();
  // A new group under `parent` (the master group when null or of another mixer).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  // The first group of that name; null when none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

  // Exposes `parameter` as the volume of `group` (a group of this mixer).
  void ExposeVolume(std::string parameter, AudioMixerGroup* group);
  // Exposes a plain value.
  void ExposeParameter(std::string parameter, float value);
  // False (and nothing changes) for a name that is not exposed.
  bool SetFloat(std::string_view parameter, float value);
  bool GetFloat(std::string_view parameter, float& value) const;
  // Puts an exposed parameter back to the value it was exposed with.
  bool ClearFloat(std::string_view parameter);

private:
  explicit AudioMixer(std::string name);
  struct Exposed {
    std::string name;
    AudioMixerGroup* group;  // null: a plain value
    float value;
    float initial;
  };
  Exposed* Find(std::string_view parameter);
  const Exposed* Find(std::string_view parameter) const;

  std::string mName;
  std::vector<std::unique_ptr<AudioMixerGroup>> mGroups;  // [0] is the master group
  std::vector<Exposed> mExposed;
};

}  // namespace engine
