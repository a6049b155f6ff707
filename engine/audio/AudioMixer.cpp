/*
 * Keeps volumes in decibels in a tree of groups and turns them into linear gain on request,
 * walking from a group up to the master. Exposed parameters are found by name. One that is bound
 * to a group reads and writes that group's volume directly, so a change made on the group itself
 * shows through the parameter too.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kSilentDb = -80.0f;
constexpr float kLoudestDb = 20.0f;
}  // namespace

void AudioMixerGroup::SetVolumeDb(float db) { mVolumeDb = std::clamp(db, kSilentDb, kLoudestDb); }

// Gains multiply, so decibels add: a group at -6 dB under a master at -14 dB gives 10^(-20/20), or
// 0.1. A group at the silent limit makes the result exactly 0, where the formula would still give
// 0.0001.
float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->mParent) {
    if (g->mVolumeDb <= kSilentDb) return 0;
    gain *= std::pow(10.0f, g->mVolumeDb / 20.0f);
  }
  return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : mName(std::move(name)) {
  // The master is made first and groups are not removed, so mGroups.front() is valid for the
  // mixer's whole life.
  mGroups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, nullptr, "Master")));
}

// The pointer refers to the group but shares ownership of the mixer, so holding one group keeps
// the whole tree alive, its parents included.
std::shared_ptr<AudioMixerGroup> AudioMixer::master() { return {shared_from_this(), mGroups.front().get()}; }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
  if (!parent || parent->mMixer != this) parent = mGroups.front().get();
  mGroups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, parent, std::move(name))));
  return {shared_from_this(), mGroups.back().get()};
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
  for (const auto& g : mGroups)
    if (g->name() == name) return {shared_from_this(), g.get()};
  return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
  if (!group || group->mMixer != this) {
    Log::Error("Mixer " + mName + " cannot expose " + parameter + ": the group is not one of its own.");
    return;
  }
  // Exposing a name again replaces its binding and also the value that ClearFloat goes back to.
  if (Exposed* e = Find(parameter)) {
    *e = Exposed{std::move(parameter), group, group->volumeDb(), group->volumeDb()};
    return;
  }
  mExposed.push_back(Exposed{std::move(parameter), group, group->volumeDb(), group->volumeDb()});
}

void AudioMixer::ExposeParameter(std::string parameter, float value) {
  if (Exposed* e = Find(parameter)) {
    *e = Exposed{std::move(parameter), nullptr, value, value};
    return;
  }
  mExposed.push_back(Exposed{std::move(parameter), nullptr, value, value});
}

AudioMixer::Exposed* AudioMixer::Find(std::string_view parameter) {
  for (Exposed& e : mExposed)
    if (e.name == parameter) return &e;
  return nullptr;
}

const AudioMixer::Exposed* AudioMixer::Find(std::string_view parameter) const {
  for (const Exposed& e : mExposed)
    if (e.name == parameter) return &e;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  Exposed* e = Find(parameter);
  if (!e) return false;
  // A group's volume is clamped on the way in: after writing 50, GetFloat reads 20. A plain value
  // is kept as given.
  if (e->group)
    e->group->SetVolumeDb(value);
  else
    e->value = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const Exposed* e = Find(parameter);
  if (!e) return false;
  value = e->group ? e->group->volumeDb() : e->value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  const Exposed* e = Find(parameter);
  return e && SetFloat(parameter, e->initial);
}

}  // namespace engine
