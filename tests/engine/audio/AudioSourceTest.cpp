#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"
#include "WavBytes.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public testsupport::EngineFixture {
protected:
  AudioSourceTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests make no sound, with or without a device
    source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip::Create("second", 48000, 1, 48000));
  }
  // Frames of a quarter second, so that game time adds up exactly.
  void Quarters(int count) {
    for (int i = 0; i < count; ++i) Step(0.25);
  }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, DelayedPlayWaitsThenPlaysToTheEndOfTheClip) {
  source->PlayDelayed(2);
  Quarters(2);
  EXPECT_TRUE(source->isPlaying());  // waiting counts as playing
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(source->outputGain(), 0.0f);
  Quarters(4);  // 1.5 s
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Quarters(4);  // 2.5 s
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  EXPECT_FLOAT_EQ(source->outputGain(), 1.0f);
  Quarters(2);  // 3 s: the clip has ended
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndWhatIsLeftOfADelay) {
  source->Play();
  Quarters(2);
  source->Pause();
  Quarters(4);
  EXPECT_TRUE(source->isPaused());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->UnPause();
  Quarters(1);
  EXPECT_FLOAT_EQ(source->time(), 0.75f);

  source->Stop();
  source->PlayDelayed(1);
  Quarters(2);
  source->Pause();
  Quarters(8);
  source->UnPause();
  Quarters(1);
  EXPECT_EQ(source->time(), 0.0f);  // a quarter second of the delay is still to wait
  Quarters(2);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, WrittenTimeMovesThePlayAndIsKeptForTheNextPlay) {
  source->SetTime(0.5f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->Play();
  Quarters(1);
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  source->SetTime(0.25f);
  Quarters(1);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->Play();  // playing: starts over
  EXPECT_EQ(source->time(), 0.0f);
  source->SetTime(-3);
  EXPECT_EQ(source->time(), 0.0f);
  source->SetTime(5);  // beyond the end: the last moment of the clip
  EXPECT_LT(source->time(), 1.0f);
  Quarters(1);
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchSetsThePace) {
  source->SetLoop(true);
  source->Play();
  Quarters(5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->SetLoop(false);
  source->SetPitch(2);
  Quarters(1);
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  Quarters(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndSwitchingOnPlaysWhenAsked) {
  source->Play();
  Quarters(1);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetPlayOnAwake(true);
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  // No clip: nothing plays.
  auto* empty = engine::GameObject::Create("empty")->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, GameTimeScaleAppliesToSources) {
  source->Play();
  engine::Time::setTimeScale(0.5f);
  Quarters(2);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

// The device path, run on the silent driver: the mixer channel follows the source's state.
TEST_F(AudioSourceTest, DeviceFollowsPlayPauseSeekAndStop) {
  auto& device = engine::AudioDevice::Instance();
  device.SetPlayOnSilentDriver(true);
  auto clip = AudioClip::Decode("tone", audiotest::Wav(8000, 1, 8000), engine::AudioType::WAV);
  ASSERT_NE(clip, nullptr);
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isSounding());
  source->Pause();
  EXPECT_TRUE(source->isSounding());  // paused on the channel, not stopped
  source->UnPause();
  source->SetTime(0.5f);  // starts the channel again from there
  Quarters(1);
  EXPECT_TRUE(source->isSounding());
  source->Stop();
  EXPECT_FALSE(source->isSounding());

  // Samples that go while a channel reads them stop that channel first.
  source->SetClip(nullptr);
  const auto voice = device.Start(clip->Sound(), 0.25, true, 1.0f);
  EXPECT_TRUE(device.IsSounding(voice));
  clip.reset();
  EXPECT_FALSE(device.IsSounding(voice));
  device.SetPlayOnSilentDriver(false);
}

}  // namespace
