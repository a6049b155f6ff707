// The audio controller on the manual clock: the pool of sources and their return, stopping, music
// restarts, categories, the weighted choice, and the mute switches with their stored settings.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "framework/core/VDebug.h"
#include "framework/pools/PoolManager.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/PlayAudio.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using VantrelGames::Audio::AudioController;
using VantrelGames::Audio::AudioItem;
using VantrelGames::Audio::AudioVars;

// The bundle loader installed here answers within the call and looks names up in clips, so a test
// finds the controller ready as soon as Start returns. Start is kept apart from the constructor so
// that a test can first change stored settings, the loader or OnReady.
class Audio : public testsupport::EngineFixture {
protected:
  Audio() {
    // 44100 samples at 44100 Hz make one second; "Long" below has five times as many and lasts 5
    // s. The timings in the tests rest on these lengths.
    for (const char* name : {"ButtonTap", "Theme", "Deal"}) clips[name] = AudioClip::Create(name, 44100, 1, 44100);
    clips["Long"] = AudioClip::Create("Long", 44100 * 5, 1, 44100);
    AudioController::SetBundleLoader([this](const std::string& bundle, std::function<void(AudioController::ClipLookup)> done) {
      bundles.push_back(bundle);
      // The count check keeps operator[] from inserting an empty entry for an unknown name; such a
      // name gives a null clip.
      done([this](const std::string& name) { return clips.count(name) ? clips[name] : nullptr; });
    });
    mixer = engine::AudioMixer::Create("Main");
    for (const char* group : {"Music", "SFX", "VO"}) {
      auto g = mixer->AddGroup(group);
      // The exposed names are the group names plus "Volume", such as "MusicVolume"; Param must be
      // asked for exactly these.
      mixer->ExposeVolume(std::string(group == std::string("SFX") ? "SFX" : group) + "Volume", g.get());
    }
  }
  // The loader is held statically and captures this fixture, so it has to go before the fixture
  // does.
  ~Audio() override { AudioController::SetBundleLoader(nullptr); }

  // The mixer groups are assigned before Init, because a stored mute switch must already show at
  // the mixer when this returns.
  void Start() {
    controller = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    controller->musics = mixer->FindGroup("Music");
    controller->sounds = mixer->FindGroup("SFX");
    controller->vo = mixer->FindGroup("VO");
    AudioController::Init();
  }
  float Param(const char* name) const {
    // Starts at 1, a level that no test expects, so a parameter that is not found and leaves v
    // alone cannot pass for 0 or -80.
    float v = 1;
    mixer->GetFloat(name, v);
    return v;
  }
  // Counts the pooled nodes that are free: an inactive node waits for its next sound, an active
  // one is in use. Empty entries are skipped.
  size_t InPool() const {
    size_t hidden = 0;
    for (const auto& copy : AudioController::PoolOf()->PooledObjects())
      if (copy && !copy->activeSelf()) ++hidden;
    return hidden;
  }

  std::map<std::string, std::shared_ptr<AudioClip>> clips;
  std::vector<std::string> bundles;
  std::shared_ptr<engine::AudioMixer> mixer;
  AudioController* controller = nullptr;
};

TEST_F(Audio, FiftyPooledSourcesThatGrowAndComeBackAfterTheClipAndItsDelay) {
  Start();
  EXPECT_EQ(bundles, std::vector<std::string>{"sounds"});
  ASSERT_TRUE(AudioController::pIsReady());
  EXPECT_EQ(AudioController::PoolOf()->PooledObjects().size(), 50u);

  // The clip lasts 1 s and the final argument delays it by 2 s, so the source is due back after 3
  // s. The runs below stop at 1.9 s, before the start, at 2.9 s, still in use, and at 3.1 s,
  // returned.
  AudioSource* tap = AudioController::PlaySFX("ButtonTap", false, "SFX", 1, 1, 2);
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->gameObject()->GetName(), "Audio: ButtonTap");
  EXPECT_EQ(tap->gameObject()->GetParent(), controller->gameObject());
  EXPECT_EQ(tap->outputAudioMixerGroup(), controller->sounds);
  RunFor(1.9, 0.1);
  EXPECT_EQ(tap->time(), 0);  // still waiting for its start
  RunFor(1.0, 0.1);
  EXPECT_TRUE(tap->gameObject()->activeSelf());
  RunFor(0.2, 0.1);  // 3 s: length plus delay
  EXPECT_FALSE(tap->gameObject()->activeSelf());
  EXPECT_EQ(InPool(), 50u);

  std::vector<AudioSource*> many;
  // No time passes between these plays, so none of the 5 s clips can end and free its node. The
  // 51st finds all fifty in use and the pool grows by one instead of refusing.
  for (int i = 0; i < 51; ++i) many.push_back(AudioController::PlaySFX("Long"));
  EXPECT_NE(many.back(), nullptr);
  EXPECT_EQ(AudioController::PoolOf()->PooledObjects().size(), 51u);
}

TEST_F(Audio, StoppingReturnsTheSourceAndCancelsItsTimedReturn) {
  Start();
  AudioSource* first = AudioController::PlaySFX("Long");
  Step(1);
  AudioController::Stop("Long");
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->clip(), nullptr);
  // The same node goes to the next sound; the first play's timer must not take it back.
  AudioSource* next = AudioController::PlaySFX("Deal", true);
  ASSERT_EQ(next, first);
  // The stopped play began 1 s ago, so its 5 s return would have fallen 4 s from here; six seconds
  // run past that moment. "Deal" loops, so its own length does not end it.
  RunFor(6, 0.5);
  EXPECT_TRUE(next->gameObject()->activeSelf());
  EXPECT_TRUE(next->isPlaying());
}

TEST_F(Audio, AskingByNameActsOnlyOnTheSoundPlayingNow) {
  Start();
  AudioVars tap;
  tap._SoundName = "ButtonTap";
  tap.Play();
  // The description remembers the source of its last play. Once that node carries another sound,
  // Source gives null and Stop leaves the node alone, as the end of this part checks.
  AudioSource* source = tap.Source();
  ASSERT_NE(source, nullptr);
  RunFor(1.2, 0.1);  // back in the pool by itself
  EXPECT_FALSE(AudioController::IsPlayingSound("ButtonTap"));
  AudioSource* deal = AudioController::PlaySFX("Deal", true);
  ASSERT_EQ(deal, source);  // the pooled node was handed to another sound
  AudioController::Stop("ButtonTap");
  tap.Stop();
  EXPECT_TRUE(deal->isPlaying());
  EXPECT_EQ(tap.Source(), nullptr);

  // A description with neither clip nor name plays nothing and keeps its last play.
  AudioVars none;
  none.Play();
  EXPECT_EQ(none.Source(), nullptr);
}

TEST_F(Audio, MusicRestartsItsOwnSourceByExactName) {
  Start();
  AudioSource* theme = AudioController::PlayMusic("Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->outputAudioMixerGroup(), controller->musics);
  // Half a second of playback moves time() off zero, so the zero below proves a restart and not a
  // source that never ran.
  Step(0.5);
  EXPECT_EQ(AudioController::PlayMusic("Theme"), theme);
  EXPECT_EQ(theme->time(), 0);
  EXPECT_EQ(AudioController::PlayMusic("theme"), nullptr);  // no clip of that name in the bundle
  AudioController::StopAllMusic();
  EXPECT_FALSE(theme->gameObject()->activeSelf());

  // Music that ends by itself is stopped and reported.
  std::vector<std::string> ended;
  // The callback is static and captures the local list by reference, so it is cleared again before
  // the list goes out of scope.
  AudioController::OnAudioClipSoundEvent = [&](const std::shared_ptr<AudioClip>& clip,
                                               VantrelGames::Audio::SoundEvent) { ended.push_back(clip->name()); };
  // With false the one-second theme does not repeat and ends inside the 1.5 s run.
  AudioController::PlayMusic("Theme", "Music", false);
  RunFor(1.5, 0.25);
  AudioController::OnAudioClipSoundEvent = nullptr;
  EXPECT_EQ(ended, std::vector<std::string>{"Theme"});
}

TEST_F(Audio, CategoriesStopTogether) {
  Start();
  AudioSource* a = AudioController::PlaySFX("Long", false, "Table");
  AudioSource* b = AudioController::PlaySFX("Deal", true, "Table");
  EXPECT_TRUE(AudioController::IsPlayingCategory("Table"));
  AudioController::StopCategory("Table");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // A category that has been played keeps its list, now empty, so the pointer may be followed.
  // "Lobby" was never played, and stopping it gives the warning checked below.
  EXPECT_TRUE(AudioController::GetAudioSourceByCategory("Table")->empty());
  mLogs.Clear();
  // The log priority is static and would outlast this test, so it is changed for the one call and
  // set to High straight after.
  VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::Mid);
  AudioController::StopCategory("Lobby");
  VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::High);
  EXPECT_TRUE(mLogs.Contains("Warning! StopCategory Category Lobby not found"));
}

TEST_F(Audio, TheWeightedChoiceFollowsTheRunningSum) {
  // The running sums are 100 and 200, and the first item whose sum is not below the draw wins. A
  // draw of 100 still gives A, since 100 reaches 100, while 101 passes it and gives B.
  const std::vector<AudioItem> items = {{"A", 100}, {"B", 100}};
  const std::pair<int, const char*> draws[] = {{0, "A"}, {100, "A"}, {101, "B"}, {199, "B"}};
  for (const auto& [draw, name] : draws) EXPECT_EQ(AudioController::GetRandomAudioItem(items, draw)->Name, name);
  // With a total weight of zero the first item in list order is taken, here "Z".
  EXPECT_EQ(AudioController::GetRandomAudioItem({{"Z", 0}, {"Y", 0}})->Name, "Z");
}

TEST_F(Audio, MuteSwitchesDriveTheMixerAndAreStored) {
  // The presence of the key is what mutes, not its value: with 0 stored the sound still starts
  // muted. Muting writes the key and unmuting deletes it, so later checks ask HasKey instead of
  // reading a number.
  engine::Prefs::SetInt("SoundMuted", 0);
  Start();
  EXPECT_TRUE(AudioController::SoundMuted());
  EXPECT_EQ(Param("SFXVolume"), -80);
  EXPECT_EQ(Param("MusicVolume"), 0);
  mLogs.Clear();
  // A muted effect or voice is not started and gives null, so callers must expect a null source.
  // Music behaves differently, as the next line shows.
  EXPECT_EQ(AudioController::PlaySFX("ButtonTap"), nullptr);
  EXPECT_NE(AudioController::PlayMusic("Theme"), nullptr);  // music plays, inaudibly when muted

  AudioController::MusicMute(true);
  AudioController::VOMute(true);
  EXPECT_EQ(Param("MusicVolume"), -80);
  EXPECT_EQ(Param("VOVolume"), -80);
  EXPECT_TRUE(engine::Prefs::HasKey("MusicMuted"));
  EXPECT_EQ(AudioController::PlayVO("Deal"), nullptr);
  AudioController::MusicMute(false);
  AudioController::VOMute(false);
  EXPECT_FALSE(engine::Prefs::HasKey("MusicMuted"));

  // Push mutes everything at the mixer only; pop restores the saved switches, not the store.
  AudioController::PushState();
  EXPECT_EQ(Param("MusicVolume"), -80);
  // This clears the switch and deletes the stored key while the pushed state still holds "muted".
  // PopState then brings the mute back in memory and at the mixer, but does not write the key
  // again.
  AudioController::SoundMute(false);
  AudioController::PopState();
  EXPECT_TRUE(AudioController::SoundMuted());
  EXPECT_EQ(Param("SFXVolume"), -80);
  EXPECT_EQ(Param("MusicVolume"), 0);
  EXPECT_FALSE(engine::Prefs::HasKey("SoundMuted"));  // the next run starts unmuted
}

TEST_F(Audio, AFailedBundleLeavesTheControllerReadyWithoutNamedSounds) {
  // Replaces the fixture's loader before Start asks for the bundle. An empty lookup passed to done
  // is how a loader reports failure.
  AudioController::SetBundleLoader(
      [](const std::string&, std::function<void(AudioController::ClipLookup)> done) { done(nullptr); });
  // Starts as true, so finding false afterwards proves that OnReady was called and with a failure.
  bool answered = true;
  AudioController::OnReady = [&](bool success) { answered = success; };
  Start();
  AudioController::OnReady = nullptr;
  EXPECT_FALSE(answered);
  EXPECT_TRUE(AudioController::pIsReady());
  EXPECT_TRUE(mLogs.Contains("Failed to load audio bundle :sounds"));
  EXPECT_EQ(AudioController::PlaySFX("ButtonTap"), nullptr);
  // A clip handed over directly needs no lookup by name, so it plays without the bundle.
  EXPECT_NE(AudioController::PlaySFX(clips["Deal"]), nullptr);
}

TEST_F(Audio, ScreensWidgetsAndAnimationsPlayTheirSounds) {
  Start();
  engine::GameObject* root = engine::GameObject::Create("Screen");
  // The node stays inactive while the sounds are filled in, so the screen opens with its settings
  // complete. Activating it is what plays the opening sound.
  root->SetActive(false);
  auto* screen = root->AddComponent<VantrelGames::UiBase>();
  screen->_OpenSFX._SoundName = "Theme";
  screen->_OpenSFX._Category = VantrelGames::Audio::Category::Music;
  screen->_CloseSFX._SoundName = "Deal";
  auto* item = engine::GameObject::Create("Button", root)->AddComponent<VantrelGames::UiItem>();
  item->_ClickSound._SoundName = "ButtonTap";
  root->SetActive(true);
  Step();
  EXPECT_TRUE(AudioController::IsPlayingMusic(clips["Theme"]));
  item->OnClicked();
  EXPECT_TRUE(AudioController::IsPlayingSound("ButtonTap"));
  screen->Hide();
  EXPECT_TRUE(AudioController::IsPlayingSound("Deal"));
  // Drops the state that screens share statically, so that this screen does not reach into the
  // next test.
  VantrelGames::UiBase::ResetShared();
}

TEST_F(Audio, PlayAudioPlaysAtItsTriggers) {
  Start();
  engine::GameObject* node = engine::GameObject::Create("Chime");
  node->SetActive(false);
  auto* play = node->AddComponent<VantrelGames::Audio::PlayAudio>();
  play->_Audio._SoundName = "Deal";
  // _Trigger holds a plain int32_t, hence the cast from the enum.
  play->_Trigger = static_cast<int32_t>(VantrelGames::Audio::PlayAudio::Trigger::OnDisable);
  node->SetActive(true);
  EXPECT_FALSE(AudioController::IsPlayingSound("Deal"));
  node->SetActive(false);
  // The sound outlives the node that asked for it, because the playing source sits under the
  // controller and not under "Chime".
  EXPECT_TRUE(AudioController::IsPlayingSound("Deal"));
}

}  // namespace
