/*
 * Checks how decibel values set on a mixer become linear gains, and how those reach a source. An
 * exposed name links SetFloat and GetFloat to one group's volume, a group's gain includes its
 * parents' gains, and a source multiplies its own volume by its group's gain.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, ExposedVolumesDriveTheirGroups) {
  auto mixer = AudioMixer::Create("Main");
  auto music = mixer->AddGroup("Music");
  auto sfx = mixer->AddGroup("SFX");
  mixer->ExposeVolume("MusicVolume", music.get());
  mixer->ExposeVolume("SFXVolume", sfx.get());
  mixer->ExposeParameter("Reverb", 0.3f);

  float value = 1;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
  EXPECT_EQ(value, 0.0f);
  // -80 dB counts as silence: the gain is exactly 0, not the 0.0001 that 10^(dB/20) would give.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
  EXPECT_EQ(music->Gain(), 0.0f);
  EXPECT_FLOAT_EQ(sfx->Gain(), 1.0f);
  // 10^(-6.0206 / 20) is about 0.5, so this halves the gain.
  EXPECT_TRUE(mixer->SetFloat("SFXVolume", -6.0206f));
  EXPECT_NEAR(sfx->Gain(), 0.5f, 1e-4);
  EXPECT_TRUE(mixer->SetFloat("SFXVolume", -200));  // below the floor
  EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
  EXPECT_EQ(value, -80.0f);
  // Clearing drops the written value, and the group is back at 0 dB, which is a gain of 1.
  EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
  EXPECT_FLOAT_EQ(sfx->Gain(), 1.0f);

  EXPECT_TRUE(mixer->SetFloat("Reverb", 0.8f));
  EXPECT_TRUE(mixer->GetFloat("Reverb", value));
  EXPECT_FLOAT_EQ(value, 0.8f);
  // A name that was not exposed is refused with false; no parameter is made for it.
  EXPECT_FALSE(mixer->SetFloat("VOVolume", 0));
  EXPECT_FALSE(mixer->GetFloat("VOVolume", value));
  EXPECT_EQ(mixer->FindGroup("SFX"), sfx);
  EXPECT_EQ(sfx->audioMixer(), mixer.get());
}

TEST(AudioMixerTest, GroupGainMultipliesDownTheTree) {
  auto mixer = AudioMixer::Create("Main");
  auto effects = mixer->AddGroup("Effects");
  auto ui = mixer->AddGroup("UI", effects.get());
  // Master and Effects each halve the gain and UI keeps its own 0 dB, so UI ends at 0.5 * 0.5 * 1
  // = 0.25.
  mixer->master()->SetVolumeDb(-6.0206f);
  effects->SetVolumeDb(-6.0206f);
  EXPECT_NEAR(ui->Gain(), 0.25f, 1e-4);
  EXPECT_EQ(ui->parent(), effects.get());
  // A group keeps its mixer alive.
  std::weak_ptr<AudioMixer> weak = mixer;
  mixer.reset();
  EXPECT_FALSE(weak.expired());
  EXPECT_NEAR(ui->Gain(), 0.25f, 1e-4);
}

class AudioRoutingTest : public testsupport::EngineFixture {};

TEST_F(AudioRoutingTest, SourceSoundsAtItsVolumeTimesItsGroups) {
  auto mixer = AudioMixer::Create("Main");
  auto music = mixer->AddGroup("Music");
  mixer->ExposeVolume("MusicVolume", music.get());
  auto* source = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Create("theme", 96000, 2, 48000));
  source->SetOutputAudioMixerGroup(music);
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_FLOAT_EQ(source->outputGain(), 0.5f);
  // No frame is stepped before the next check, so outputGain has to follow the group's volume at
  // once.
  mixer->SetFloat("MusicVolume", -80);
  EXPECT_EQ(source->outputGain(), 0.0f);
  EXPECT_TRUE(source->isPlaying());  // muted music still plays
}

}  // namespace
