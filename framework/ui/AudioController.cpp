/*
 * Plays effects, voice-overs and music on pooled audio sources through a single controller that
 * outlives scene loads. The loader and settings come first, then OnCreate builds the pool, and
 * Init fetches the clip lookup and ends in LoadState; until then nothing plays. A play request
 * passes the mute check of its kind, takes a source from createAudioSource, and records it in
 * musicSources or soundSources and in one category. Stop undoes all of that and returns the node
 * to the pool. Without a controller the static calls do nothing and return null, false or 0.
 */
#include "framework/ui/AudioController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "framework/core/VDebug.h"
#include "framework/pools/DespawnPooledObject.h"
#include "framework/pools/PoolManager.h"

namespace VantrelGames::Audio {

using engine::AudioSource;
using Sources = std::vector<engine::Handle<AudioSource>>;

namespace {
// A function-local static exists from its first use, so the loader can be set before any
// controller is created and survives the controller's destruction.
AudioController::BundleLoader& Loader() {
  static AudioController::BundleLoader loader;
  return loader;
}
constexpr const char* kMusicKey = "MusicMuted";
constexpr const char* kSoundKey = "SoundMuted";
constexpr const char* kVoKey = "VOMuted";
constexpr float kMutedDb = -80;

// A handle to a destroyed source reads as null, so passing null removes the dead entries.
void Erase(Sources& list, const AudioSource* source) {
  std::erase_if(list, [source](const engine::Handle<AudioSource>& s) { return s.Get() == source; });
}
std::string ClipName(const AudioSource* source) {
  return source && source->clip() ? source->clip()->name() : std::string();
}
}  // namespace

void AudioController::SetBundleLoader(BundleLoader loader) { Loader() = std::move(loader); }

// Shared by all callers and changeable through the reference. The pool name and size are read in
// OnCreate and the bundle name in Init, so later changes to them have no effect on a controller
// already set up.
AudioControllerSettings& AudioController::Settings() {
  static AudioControllerSettings settings;
  return settings;
}

void AudioController::OnCreate() {
  // A later controller destroys its own node and leaves before touching the shared state, so the
  // first one keeps its pool and its ready flag.
  if (mInstance) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mInstance = this;
  mIsReady = false;
  const AudioControllerSettings& settings = Settings();
  engine::GameObject* poolTemplate = engine::GameObject::Create("AudioSourceTemplate", gameObject());
  // The template only serves for copying; kept inactive, it never plays itself.
  poolTemplate->SetActive(false);
  poolTemplate->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  mTemplate = poolTemplate;
  mPool = Pooling::PoolManager::CreatePool(settings._PoolName, settings._PoolSize, poolTemplate, true,
                                           [](const engine::GameObject&, engine::GameObject& copy) {
                                             // createAudioSource looks this component up on each
                                             // spawned node and gives up if it is missing.
                                             // Play-on-awake is off so that activating a node
                                             // makes no sound by itself.
                                             copy.AddComponent<AudioSource>()->SetPlayOnAwake(false);
                                           });
  gameObject()->DontDestroyOnLoad();
}

void AudioController::OnDestroy() {
  // A duplicate removed in OnCreate also ends up here; without this test it would clear the live
  // instance.
  if (mInstance.Get() != this) return;
  if (mPool) Pooling::PoolManager::ReleasePool(mPool);
  mInstance.Reset();
  mIsReady = false;
}

void AudioController::Init() {
  // A copy, because the callback below captures the name and may run after this method has
  // returned.
  const std::string bundle = Settings()._SoundAssetBundleName;
  // Without a bundle the controller still becomes ready: clips passed as objects play, while names
  // have no lookup to resolve them.
  if (bundle.empty()) return LoadState(true);
  const BundleLoader& load = Loader();
  if (!load) {
    VDebug::LogError("Failed to load audio bundle :" + bundle, Mask::None, Priority::High);
    return LoadState(false);
  }
  load(bundle, [bundle](ClipLookup clips) {
    // Goes through Instance() instead of a captured pointer, as the controller may be gone by the
    // time the bundle arrives.
    if (AudioController* self = Instance()) self->mAssetBundle = clips;
    if (!clips) VDebug::LogError("Failed to load audio bundle :" + bundle, Mask::None, Priority::High);
    LoadState(static_cast<bool>(clips));
  });
}

// A saved key means muted by its mere presence; its value is not read. The mutes are applied
// before the ready flag is set and OnReady comes last, so a listener can start sounds at once with
// the right mutes. A failed load also ends in the ready state.
void AudioController::LoadState(bool success) {
  SetMusicMuted(engine::Prefs::HasKey(kMusicKey));
  SetSoundMuted(engine::Prefs::HasKey(kSoundKey));
  SetVOMuted(engine::Prefs::HasKey(kVoKey));
  mIsReady = true;
  if (OnReady) OnReady(success);
}

// Takes a node from the pool, clears what its last use left behind, then sets it up and starts it.
// Returns null when the pool is missing or yields no node. The caller must pass a non-null clip
// and enter the source in the lists itself.
AudioSource* AudioController::createAudioSource(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                                                float delay) {
  engine::GameObject* node = mPool ? mPool->Spawn() : nullptr;
  if (!node) return nullptr;
  AudioSource* source = node->GetComponent<AudioSource>();
  if (!source) return nullptr;
  // Handed out again: whatever the lists still hold of its last sound is no longer that sound.
  Forget(source);
  // A despawn still pending from the previous sound would otherwise take the node away in the
  // middle of this one.
  if (auto* despawn = node->GetComponent<Pooling::DespawnPooledObject>()) despawn->CancelInvoke();
  // The increment comes first, so numbers start at 1 and 0 is free to mean "no play". Reusing a
  // source gives it a new number, which lets a holder of the pointer notice that it now carries
  // another sound.
  mPlays[source] = ++mNextPlay;
  node->SetParent(gameObject());
  node->SetName("Audio: " + clip->name());
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(loop);
  source->SetPlayOnAwake(false);
  if (delay > 0)
    source->PlayDelayed(delay);
  else
    source->Play();
  // A one-shot returns to the pool by timer: a 2 s clip with a 0.5 s delay is given 2.5 s. A loop
  // gets no timer and keeps its node until Stop.
  if (!loop) {
    auto* despawn = node->GetComponent<Pooling::DespawnPooledObject>();
    if (!despawn) despawn = node->AddComponent<Pooling::DespawnPooledObject>();
    despawn->Init(clip->length() + delay, mPool);
  }
  return source;
}

// Leaves mPlays alone, since createAudioSource overwrites the number right after.
void AudioController::Forget(AudioSource* source) {
  Erase(musicSources, source);
  Erase(soundSources, source);
  RemoveFromCategoryMapping(source);
}

// The pointer serves only as a map key and is not dereferenced, so a stale one does no harm here.
// Stop removes the entry, after which the result is 0.
uint64_t AudioController::PlayNumber(const AudioSource* source) {
  const AudioController* self = Instance();
  if (!self || !source) return 0;
  const auto it = self->mPlays.find(source);
  return it == self->mPlays.end() ? 0 : it->second;
}

// Resolves the name through the bundle's lookup and hands over to the clip overload. This level
// neither checks mutes nor records the source; the PlaySFX, PlayVO and PlayMusic methods do that.
AudioSource* AudioController::Play(const std::string& name, const std::shared_ptr<engine::AudioMixerGroup>& group,
                                   float volume, bool loop, float pitch, float delay) {
  AudioController* self = Instance();
  if (!self || !mIsReady || name.empty() || !self->mAssetBundle) return nullptr;
  std::shared_ptr<engine::AudioClip> clip = self->mAssetBundle(name);
  if (!clip) return nullptr;
  return Play(clip, group, volume, loop, pitch, delay);
}

AudioSource* AudioController::Play(const std::shared_ptr<engine::AudioClip>& clip,
                                   const std::shared_ptr<engine::AudioMixerGroup>& group, float volume, bool loop,
                                   float pitch, float delay) {
  AudioController* self = Instance();
  if (!self || !mIsReady || !clip) return nullptr;
  AudioSource* source = self->createAudioSource(clip, volume, loop, delay);
  if (!source) return nullptr;
  source->SetPitch(pitch);
  source->SetOutputAudioMixerGroup(group);
  return source;
}

// Any category other than voice-over and music is played as an effect. Music by name takes no
// pitch or delay and plays with 1 and 0.
AudioSource* AudioController::Play(const std::string& name, bool loop, const std::string& category, float volume,
                                   float pitch, float delay) {
  if (category == CategoryVO) return PlayVO(name, loop, category, volume, pitch, delay);
  if (category == CategoryMusic) return PlayMusic(name, category, loop, volume);
  return PlaySFX(name, loop, category, volume, pitch, delay);
}

AudioSource* AudioController::Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                   const std::string& category, float volume, float pitch, float delay) {
  if (category == CategoryVO) return PlayVO(clip, loop, category, volume, pitch, delay);
  if (category == CategoryMusic) return PlayMusic(clip, category, loop, volume, pitch, delay);
  return PlaySFX(clip, loop, category, volume, pitch, delay);
}

AudioSource* AudioController::PlaySFX(const std::string& name, bool loop, const std::string& category, float volume,
                                      float pitch, float delay) {
  AudioController* self = Instance();
  // While muted, an effect is not started at all, so unmuting does not bring it in halfway.
  // Callers must expect null.
  if (!self || self->_soundMuted) return nullptr;
  AudioSource* source = Play(name, self->sounds, volume, loop, pitch, delay);
  VDebug::Log("Playing SFX : " + name, Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->soundSources.emplace_back(source);
  }
  return source;
}

AudioSource* AudioController::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                      const std::string& category, float volume, float pitch, float delay) {
  AudioController* self = Instance();
  if (!self || self->_soundMuted) return nullptr;
  AudioSource* source = Play(clip, self->sounds, volume, loop, pitch, delay);
  VDebug::Log("Playing SFX : " + (clip ? clip->name() : std::string()), Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->soundSources.emplace_back(source);
  }
  return source;
}

// An empty list gives null from the draw, and so no sound.
AudioSource* AudioController::PlaySFX(const std::vector<AudioItem>& items, const std::string& category) {
  const AudioItem* item = GetRandomAudioItem(items);
  return item ? PlaySFX(item->Name, item->Loop, category, item->Volume, item->Pitch, item->Delay) : nullptr;
}

AudioSource* AudioController::PlayVO(const std::string& name, bool loop, const std::string& category, float volume,
                                     float pitch, float delay) {
  AudioController* self = Instance();
  // Voice-overs have their own mute flag and mixer group but share soundSources with the effects,
  // so Stop and IsPlayingSound find them by name as well.
  if (!self || self->_voMuted) return nullptr;
  AudioSource* source = Play(name, self->vo, volume, loop, pitch, delay);
  VDebug::Log("Playing VO : " + name, Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->soundSources.emplace_back(source);
  }
  return source;
}

AudioSource* AudioController::PlayVO(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                     const std::string& category, float volume, float pitch, float delay) {
  AudioController* self = Instance();
  if (!self || self->_voMuted) return nullptr;
  AudioSource* source = Play(clip, self->vo, volume, loop, pitch, delay);
  VDebug::Log("Playing VO : " + (clip ? clip->name() : std::string()), Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->soundSources.emplace_back(source);
  }
  return source;
}

// Returns the first live match; when several sources play the same clip, the rest are not reached.
AudioSource* AudioController::FindByName(Sources& list, const std::string& name) {
  for (const auto& entry : list)
    if (AudioSource* s = entry.Get(); s && ClipName(s) == name) return s;
  return nullptr;
}

// Has no mute check, unlike effects: muted music runs on silently through its mixer group and is
// heard again when unmuted. A name already listed is restarted on its own source instead of being
// layered on top.
AudioSource* AudioController::PlayMusic(const std::string& name, const std::string& category, bool loop, float volume) {
  AudioController* self = Instance();
  // An empty name would match a listed source without a clip, since ClipName returns an empty
  // string for it.
  if (!self || name.empty()) return nullptr;
  AudioSource* existing = FindByName(self->musicSources, name);
  if (!existing) existing = FindByName(self->soundSources, name);
  if (existing) {
    // The restart keeps the source's volume, category, list and play number; only the loop flag is
    // taken from this call.
    existing->gameObject()->SetActive(true);
    existing->SetLoop(loop);
    existing->Stop();
    existing->Play();
    return existing;
  }
  AudioSource* source = Play(name, self->musics, volume, loop, 1, 0);
  VDebug::Log("Playing Music : " + name, Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->musicSources.emplace_back(source);
  }
  return source;
}

AudioSource* AudioController::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, const std::string& category,
                                        bool loop, float volume, float pitch, float delay) {
  AudioController* self = Instance();
  if (!self || !mIsReady || !clip) return nullptr;
  // Compares the clip object, not its name, so two clips with equal names count as different music
  // here.
  for (Sources* list : {&self->musicSources, &self->soundSources})
    for (const auto& entry : *list)
      if (AudioSource* s = entry.Get(); s && s->clip() == clip) {
        s->gameObject()->SetActive(true);
        s->SetLoop(loop);
        s->Stop();
        s->Play();
        return s;
      }
  AudioSource* source = Play(clip, self->musics, volume, loop, pitch, delay);
  VDebug::Log("Playing Music : " + clip->name(), Mask::Sound);
  if (source) {
    AddToCategory(category, source);
    self->musicSources.emplace_back(source);
  }
  return source;
}

void AudioController::Stop(AudioSource* source) {
  AudioController* self = Instance();
  // A source without a clip counts as already stopped. As the clip is cleared below, a second call
  // returns here and the node is not handed to the pool twice.
  if (!self || !source || !source->IsAlive() || !source->clip()) return;
  VDebug::Log("Stopping : " + ClipName(source), Mask::Sound);
  source->Stop();
  source->SetClip(nullptr);
  source->SetVolume(0);
  // The node goes back now; a timer left running could despawn it again while it plays its next
  // sound.
  if (auto* despawn = source->GetComponent<Pooling::DespawnPooledObject>()) despawn->CancelInvoke();
  Erase(self->musicSources, source);
  Erase(self->soundSources, source);
  // Also sweeps out entries whose source is destroyed or has lost its clip.
  std::erase_if(self->soundSources, [](const engine::Handle<AudioSource>& s) { return !s || !s->clip(); });
  RemoveFromCategoryMapping(source);
  self->mPlays.erase(source);
  // Comes last, once no list, category or play number refers to the source, because the pool may
  // hand the node out again from here on.
  if (self->mPool) self->mPool->Despawn(source->gameObject());
}

void AudioController::Stop(const std::string& name) {
  AudioController* self = Instance();
  if (!self) return;
  AudioSource* source = FindByName(self->musicSources, name);
  if (!source) source = FindByName(self->soundSources, name);
  if (source) Stop(source);
}

void AudioController::Stop(const std::shared_ptr<engine::AudioClip>& clip) {
  AudioController* self = Instance();
  if (!self || !clip) return;
  // Returns straight after the one Stop, which erases from the very list being walked and so
  // invalidates the loop's iterators.
  for (Sources* list : {&self->musicSources, &self->soundSources})
    for (const auto& entry : *list)
      if (AudioSource* s = entry.Get(); s && s->clip() == clip) return Stop(s);
}

void AudioController::StopAllMusic() {
  AudioController* self = Instance();
  if (!self) return;
  VDebug::Log("Stopping all music", Mask::Sound);
  while (!self->musicSources.empty()) {
    AudioSource* first = self->musicSources.front().Get();
    // Stop ignores such a source and would leave it in the list, so it is erased here; otherwise
    // the loop would never end.
    if (!first || !first->clip()) {
      self->musicSources.erase(self->musicSources.begin());
      continue;
    }
    Stop(first);
  }
}

void AudioController::StopCategory(const std::string& category) {
  AudioController* self = Instance();
  if (!self) return;
  const auto it = self->mCategoryMap.find(category);
  if (it == self->mCategoryMap.end()) {
    VDebug::LogWarning("Warning! StopCategory Category " + category + " not found", Mask::Sound, Priority::Mid);
    return;
  }
  VDebug::Log("Stoping all sounds in Category " + category, Mask::Sound);
  while (true) {
    // Looked up afresh on each pass because Stop edits the category lists as well.
    auto found = self->mCategoryMap.find(category);
    if (found == self->mCategoryMap.end() || found->second.empty()) break;
    AudioSource* first = found->second.front().Get();
    // Removed before the call, since Stop returns early for a dead or already stopped source and
    // the loop must still shrink the list.
    found->second.erase(found->second.begin());
    Stop(first);
  }
  if (auto found = self->mCategoryMap.find(category); found != self->mCategoryMap.end()) found->second.clear();
}

bool AudioController::IsPlayingMusic(const std::shared_ptr<engine::AudioClip>& clip) {
  AudioController* self = Instance();
  if (!self || !clip) return false;
  // Matches by clip name, and only the first match decides. Dead entries are cleared out only when
  // nothing matches.
  if (AudioSource* s = FindByName(self->musicSources, clip->name())) return s->isPlaying();
  std::erase_if(self->musicSources, [](const engine::Handle<AudioSource>& s) { return !s; });
  return false;
}

bool AudioController::IsPlayingSound(const std::string& name) {
  AudioController* self = Instance();
  if (!self) return false;
  if (AudioSource* s = FindByName(self->soundSources, name)) return s->isPlaying();
  std::erase_if(self->soundSources, [](const engine::Handle<AudioSource>& s) { return !s; });
  return false;
}

bool AudioController::IsPlayingSound(const std::shared_ptr<engine::AudioClip>& clip) {
  return clip && IsPlayingSound(clip->name());
}

bool AudioController::IsPlayingCategory(const std::string& category) {
  const AudioController* self = Instance();
  if (!self) return false;
  const auto it = self->mCategoryMap.find(category);
  if (it == self->mCategoryMap.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [](const engine::Handle<AudioSource>& s) { return s && s->isPlaying(); });
}

// Points into the live map, so the list changes as sounds start and stop. Null means the category
// has no entry; one whose sounds have all stopped gives an empty list.
const Sources* AudioController::GetAudioSourceByCategory(const std::string& category) {
  const AudioController* self = Instance();
  if (!self) return nullptr;
  const auto it = self->mCategoryMap.find(category);
  return it == self->mCategoryMap.end() ? nullptr : &it->second;
}

void AudioController::AddToCategory(const std::string& category, AudioSource* source) {
  AudioController* self = Instance();
  if (!self || !source) return;
  // Keeps a source in one category at a time: adding it elsewhere moves it.
  RemoveFromCategoryMapping(source);
  VDebug::Log("Adding " + ClipName(source) + " + to category " + category, Mask::Sound);
  self->mCategoryMap[category].emplace_back(source);
}

void AudioController::RemoveFromCategory(const std::string& category, AudioSource* source) {
  AudioController* self = Instance();
  if (!self) return;
  if (auto it = self->mCategoryMap.find(category); it != self->mCategoryMap.end()) Erase(it->second, source);
}

void AudioController::RemoveFromCategoryMapping(AudioSource* source) {
  AudioController* self = Instance();
  if (!self) return;
  for (auto& [name, list] : self->mCategoryMap) Erase(list, source);
}

// The weights need not add up to 100, as the draw is made against their sum. With a sum of 0 or
// less the draw is 0.
const AudioItem* AudioController::GetRandomAudioItem(const std::vector<AudioItem>& items) {
  int32_t total = 0;
  for (const AudioItem& item : items) total += item.Probability;
  return GetRandomAudioItem(items, total > 0 ? engine::Random::Range(0, total) : 0);
}

// Walks the running sum until it reaches the draw. With weights 10, 30 and 60, a draw of 10 picks
// the first item (10 >= 10) and 11 the second (40 >= 11). A draw above the total falls back to the
// first. The result points into the caller's vector and is valid only as long as that is.
const AudioItem* AudioController::GetRandomAudioItem(const std::vector<AudioItem>& items, int32_t draw) {
  if (items.empty()) return nullptr;
  int32_t sum = 0;
  for (const AudioItem& item : items) {
    sum += item.Probability;
    if (sum >= draw) return &item;
  }
  return &items.front();
}

bool AudioController::SoundMuted() { return Instance() && Instance()->_soundMuted; }
bool AudioController::MusicMuted() { return Instance() && Instance()->_musicMuted; }
bool AudioController::VOMuted() { return Instance() && Instance()->_voMuted; }

void AudioController::SetMixer(const std::shared_ptr<engine::AudioMixerGroup>& group, const char* parameter,
                               bool muted) {
  // Unmuting sets the parameter to 0, whatever it held before. A group without a mixer is skipped,
  // but the caller's flag is still set.
  if (group && group->audioMixer()) group->audioMixer()->SetFloat(parameter, muted ? kMutedDb : 0);
}

// Changes the flag and the mixer but not the saved preference; SoundMute does both. PushState
// relies on this for a mute that is not remembered.
void AudioController::SetSoundMuted(bool muted) {
  if (AudioController* self = Instance()) {
    self->_soundMuted = muted;
    SetMixer(self->sounds, "SFXVolume", muted);
  }
}

void AudioController::SetMusicMuted(bool muted) {
  if (AudioController* self = Instance()) {
    self->_musicMuted = muted;
    SetMixer(self->musics, "MusicVolume", muted);
  }
}

void AudioController::SetVOMuted(bool muted) {
  if (AudioController* self = Instance()) {
    self->_voMuted = muted;
    SetMixer(self->vo, "VOVolume", muted);
  }
}

namespace {
// Writes the form LoadState reads: the key exists while muted and is deleted otherwise, so the
// stored 0 does not mean "off".
void Store(const char* key, bool muted) {
  if (muted)
    engine::Prefs::SetInt(key, 0);
  else
    engine::Prefs::DeleteKey(key);
}
}  // namespace

void AudioController::SoundMute(bool mute) {
  SetSoundMuted(mute);
  Store(kSoundKey, mute);
}

void AudioController::MusicMute(bool mute) {
  SetMusicMuted(mute);
  Store(kMusicKey, mute);
}

void AudioController::VOMute(bool mute) {
  SetVOMuted(mute);
  Store(kVoKey, mute);
}

// There is a single saved state, so pushes must not be nested: a second one before PopState would
// save all three as muted and lose the real settings.
void AudioController::PushState() {
  AudioController* self = Instance();
  if (!self) return;
  self->mIsSoundMuted = self->_soundMuted;
  self->mIsMusicMuted = self->_musicMuted;
  self->mIsVoMuted = self->_voMuted;
  // Asked first so that the text is not formatted when sound logging is off.
  if (VDebug::CanLog(Mask::Sound))
    VDebug::Log(fmt::format("Pushing state SoundMuted : {0}, MusicMuted : {1}, VOMuted : {2}", self->mIsSoundMuted,
                            self->mIsMusicMuted, self->mIsVoMuted),
                Mask::Sound);
  SetVOMuted(true);
  SetMusicMuted(true);
  SetSoundMuted(true);
}

void AudioController::PopState() {
  AudioController* self = Instance();
  if (!self) return;
  if (VDebug::CanLog(Mask::Sound))
    VDebug::Log(fmt::format("Pop state SoundMuted : {0}, MusicMuted : {1}, VOMuted : {2}", self->mIsSoundMuted,
                            self->mIsMusicMuted, self->mIsVoMuted),
                Mask::Sound);
  // Goes through the setters so that the mixers follow the flags; the preferences are left as they
  // were.
  SetSoundMuted(self->mIsSoundMuted);
  SetMusicMuted(self->mIsMusicMuted);
  SetVOMuted(self->mIsVoMuted);
}

// Reads the mixer parameter itself, so muted music gives kMutedDb; 0 is also the answer when there
// is no mixer to ask.
float AudioController::MusicVolume() {
  float value = 0;
  if (AudioController* self = Instance(); self && self->musics && self->musics->audioMixer())
    self->musics->audioMixer()->GetFloat("MusicVolume", value);
  return value;
}

void AudioController::OnUpdate() {
  // Music that ran out: one walk a frame; an entry after a removed one waits for the next frame.
  for (size_t i = 0; i < musicSources.size(); ++i) {
    // Indexed access is needed here: Stop erases from this list and the event's listener may add
    // to it, either of which would break an iterator.
    AudioSource* source = musicSources[i].Get();
    if (!source || source->loop() || source->isPlaying()) continue;
    // Taken before Stop, which clears the source's clip; the copy also keeps the clip alive for
    // the listener.
    std::shared_ptr<engine::AudioClip> clip = source->clip();
    Stop(source);
    // Raised after Stop, so a listener that plays the same clip again gets a fresh start instead
    // of finding the finished source in the list.
    if (OnAudioClipSoundEvent) {
      VDebug::Log("Sending End event for " + (clip ? clip->name() : std::string()), Mask::Sound);
      OnAudioClipSoundEvent(clip, SoundEvent::End);
    }
  }
}

}  // namespace VantrelGames::Audio
