#pragma once
// The single audio player: named sounds from the sound bundle, or clips handed to it, played on
// pooled audio-source nodes routed to the music, sound-effect and voice groups of the mixer. It
// keeps the sources per category name, stops them singly, by category or all music at once, and
// mutes each group through its exposed volume ("MusicVolume", "SFXVolume", "VOVolume": -80 dB
// muted, 0 dB not), remembering the switches in the settings store ("MusicMuted", "SoundMuted",
// "VOMuted": present means muted).
//
// A non-looping source goes back to the pool after its clip's length plus its delay; stopping it
// first cancels that return. A source handed out again leaves every list first, so stopping or
// asking by name acts only on the sound that is playing now. Plays return null (and never throw)
// without an instance, before the controller is ready, with a muted sound-effect or voice group,
// an empty name, no bundle or a missing clip. Static operations, main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "framework/pools/Pool.h"
#include "framework/ui/AudioVars.h"

namespace VantrelGames::Audio {

enum class SoundEvent : int32_t { Start = 0, End = 1, None = 2 };

// Names and sizes of the controller's settings asset.
struct AudioControllerSettings {
  std::string _SoundAssetBundleName = "sounds";
  std::string _PoolName = "AudioPool";
  int32_t _PoolSize = 50;
};

class AudioController : public engine::Component {
public:
  static constexpr const char* CategoryMusic = "Music";
  static constexpr const char* CategoryVO = "VO";
  static constexpr const char* CategorySFX = "SFX";

  // The clips of a loaded sound bundle by name (null for a name the bundle lacks).
  using ClipLookup = std::function<std::shared_ptr<engine::AudioClip>(const std::string& name)>;
  // Loads a sound bundle and answers with its clips, or with null when it failed; the content
  // layer provides it.
  using BundleLoader = std::function<void(const std::string& bundle, std::function<void(ClipLookup)> done)>;
  static void SetBundleLoader(BundleLoader loader);
  // The settings the next controller is created with.
  static AudioControllerSettings& Settings();

  std::shared_ptr<engine::AudioMixerGroup> musics;
  std::shared_ptr<engine::AudioMixerGroup> sounds;
  std::shared_ptr<engine::AudioMixerGroup> vo;

  static AudioController* Instance() { return mInstance.Get(); }
  static bool pIsReady() { return mIsReady; }
  static inline std::function<void(bool)> OnReady;
  static inline std::function<void(const std::shared_ptr<engine::AudioClip>&, SoundEvent)> OnAudioClipSoundEvent;

  static void Init();
  static void LoadState(bool success);

  static engine::AudioSource* Play(const std::string& name, const std::shared_ptr<engine::AudioMixerGroup>& group,
                                   float volume, bool loop, float pitch, float delay);
  static engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip,
                                   const std::shared_ptr<engine::AudioMixerGroup>& group, float volume, bool loop,
                                   float pitch, float delay);
  // Routes by category text: "VO" -> PlayVO, "Music" -> PlayMusic, anything else -> PlaySFX.
  static engine::AudioSource* Play(const std::string& name, bool loop, const std::string& category, float volume = 1,
                                   float pitch = 1, float delay = 0);
  static engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                   const std::string& category, float volume = 1, float pitch = 1, float delay = 0);
  static engine::AudioSource* PlaySFX(const std::string& name, bool loop = false,
                                      const std::string& category = CategorySFX, float volume = 1, float pitch = 1,
                                      float delay = 0);
  static engine::AudioSource* PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false,
                                      const std::string& category = CategorySFX, float volume = 1, float pitch = 1,
                                      float delay = 0);
  static engine::AudioSource* PlaySFX(const std::vector<AudioItem>& items, const std::string& category);
  static engine::AudioSource* PlayVO(const std::string& name, bool loop = false, const std::string& category = CategoryVO,
                                     float volume = 1, float pitch = 1, float delay = 0);
  static engine::AudioSource* PlayVO(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false,
                                     const std::string& category = CategoryVO, float volume = 1, float pitch = 1,
                                     float delay = 0);
  static engine::AudioSource* PlayMusic(const std::string& name, const std::string& category = CategoryMusic,
                                        bool loop = true, float volume = 1);
  static engine::AudioSource* PlayMusic(const std::shared_ptr<engine::AudioClip>& clip,
                                        const std::string& category = CategoryMusic, bool loop = true,
                                        float volume = 1, float pitch = 1, float delay = 0);

  static void Stop(engine::AudioSource* source);
  static void Stop(const std::string& name);
  static void Stop(const std::shared_ptr<engine::AudioClip>& clip);
  static void StopMusic(const std::string& name) { Stop(name); }
  static void StopMusic(engine::AudioSource* source) {
    if (source) Stop(source);
  }
  static void StopAllMusic();
  static void StopCategory(const std::string& category);
  static bool IsPlayingMusic(const std::shared_ptr<engine::AudioClip>& clip);
  static bool IsPlayingSound(const std::string& name);
  static bool IsPlayingSound(const std::shared_ptr<engine::AudioClip>& clip);
  static bool IsPlayingCategory(const std::string& category);
  static const std::vector<engine::Handle<engine::AudioSource>>* GetAudioSourceByCategory(const std::string& category);
  static void AddToCategory(const std::string& category, engine::AudioSource* source);
  static void RemoveFromCategory(const std::string& category, engine::AudioSource* source);
  static void RemoveFromCategoryMapping(engine::AudioSource* source);
  // Weighted choice; `draw` in [0, total of the weights). The first item for total 0.
  static const AudioItem* GetRandomAudioItem(const std::vector<AudioItem>& items);
  static const AudioItem* GetRandomAudioItem(const std::vector<AudioItem>& items, int32_t draw);

  static bool SoundMuted();
  static bool MusicMuted();
  static bool VOMuted();
  static void SoundMute(bool mute);
  static void MusicMute(bool mute);
  static void VOMute(bool mute);
  static void PushState();
  static void PopState();
  static float MusicVolume();

  // The number of the play a source is on now (0 for none); AudioVars compares it.
  static uint64_t PlayNumber(const engine::AudioSource* source);
  static const std::shared_ptr<Pooling::Pool>& PoolOf() { return Instance()->mPool; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  static void SetSoundMuted(bool muted);
  static void SetMusicMuted(bool muted);
  static void SetVOMuted(bool muted);
  static void SetMixer(const std::shared_ptr<engine::AudioMixerGroup>& group, const char* parameter, bool muted);
  engine::AudioSource* createAudioSource(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                                         float delay);
  void Forget(engine::AudioSource* source);
  static engine::AudioSource* FindByName(std::vector<engine::Handle<engine::AudioSource>>& list,
                                         const std::string& name);

  bool _soundMuted = false, _musicMuted = false, _voMuted = false;
  bool mIsSoundMuted = false, mIsMusicMuted = false, mIsVoMuted = false;
  std::vector<engine::Handle<engine::AudioSource>> musicSources;
  std::vector<engine::Handle<engine::AudioSource>> soundSources;
  std::map<std::string, std::vector<engine::Handle<engine::AudioSource>>> mCategoryMap;
  std::shared_ptr<Pooling::Pool> mPool;
  ClipLookup mAssetBundle;
  std::unordered_map<const engine::AudioSource*, uint64_t> mPlays;
  uint64_t mNextPlay = 0;
  engine::Handle<engine::GameObject> mTemplate;

  static inline engine::Handle<AudioController> mInstance;
  static inline bool mIsReady = false;
};

}  // namespace VantrelGames::Audio
