/*
 * Steps images through lists of sprites: one component plays a loaded sheet, the other cycles a
 * list it is given. Both add up frame time in their update, and once it reaches the time of one
 * frame they clear it and move on by one sprite. The first keeps its progress in a state value and
 * can complete, while the second is started and stopped through its enabled flag and wraps round
 * at the end of its list.
 */
#include "framework/ui/UiSpriteAnim.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/content/BuiltinResources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

namespace {
float FrameTime(bool unscaled) { return unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }
// A rate of 30 gives about 0.033 s. Zero or less gives 0 instead of dividing by it, and the sprite
// then moves on at each update whose elapsed time is not negative.
float TimePerFrame(int32_t rate) { return rate > 0 ? 1.0f / float(rate) : 0.0f; }
}  // namespace

// ---- UiSpriteAnim ----

void UiSpriteAnim::OnCreate() {
  RegisterOperation("Play", [this] { Play(); });
  mImage = gameObject()->GetComponent<engine::Image>();
  if (!mImage) {
    VDebug::LogError("Image component not found, No anim will be played", Mask::UI, Priority::High);
    return;
  }
  LoadSpriteSheet();
}

void UiSpriteAnim::LoadSpriteSheet() {
  if (_SpriteSheetName.empty()) {
    VDebug::LogError("_SpriteSheetName cannot be empty", Mask::UI, Priority::High);
    return;
  }
  mSprites = engine::BuiltinResources::LoadAllSprites(_SpriteSheetName);
  if (mSprites.empty()) {
    VDebug::LogError("Error! Failed to load " + _SpriteSheetName, Mask::UI, Priority::High);
    return;
  }
  mTimePerFrame = TimePerFrame(_FrameRate);
  if (!_PlayOnAwake) return;
  _StartFrame = std::clamp(_StartFrame, 0, int32_t(mSprites.size()));
  mCurrentIndex = _StartFrame;
  mState = State::Playing;
  mElapsedTime = 0;
  ShowSprite();
}

void UiSpriteAnim::Play() {
  mState = State::Playing;
  mElapsedTime = 0;
  ShowSprite();
}

void UiSpriteAnim::OnUpdate() {
  if (mState != State::Playing) return;
  mElapsedTime += FrameTime(_IgnoreTimeScale) * _Speed;
  if (mElapsedTime < mTimePerFrame) return;
  // The excess is dropped, so one update moves on by one sprite at most: at 30 a second, an update
  // of 0.1 s still gives a single step.
  mElapsedTime = 0;
  ++mCurrentIndex;
  if (mCurrentIndex >= int(mSprites.size())) {
    if (_Loop) {
      mCurrentIndex = _StartFrame;
    } else {
      mState = State::Complete;
      if (OnComplete) OnComplete(this);
    }
  }
  ShowSprite();
}

void UiSpriteAnim::ShowSprite() {
  engine::Image* image = mImage.Get();
  // After a completion the index is one past the last sprite, so this check leaves the last sprite
  // on the image.
  if (!image || mCurrentIndex < 0 || mCurrentIndex >= int(mSprites.size())) return;
  image->SetSprite(mSprites[size_t(mCurrentIndex)]);
}

// ---- UiSpriteSwitcher ----

void UiSpriteSwitcher::OnCreate() {
  RegisterOperation("Play", [this] { Play(); });
  RegisterOperation("Stop", [this] { Stop(); });
  Init();
}

void UiSpriteSwitcher::Init() {
  mTimePerFrame = TimePerFrame(_FrameRate);
  if (_CanShuffle) {
    for (int i = int(_Sprites.size()) - 1; i >= 0; --i) {
      const int j = i > 0 ? engine::Random::Range(0, i) : 0;
      std::swap(_Sprites[size_t(i)], _Sprites[size_t(j)]);
    }
  }
  mCurrentIndex = 0;
  if (engine::Image* image = _TargetImage.Get(); image && !_Sprites.empty()) image->SetSprite(_Sprites[0]);
  SetEnabled(_PlayonAwake);
}

void UiSpriteSwitcher::OnUpdate() {
  // Also keeps the modulo below from dividing by zero.
  if (_Sprites.empty()) return;
  mElapsedTime += FrameTime(_IgnoreTimeScale);
  if (mElapsedTime < mTimePerFrame) return;
  mElapsedTime = 0;
  mCurrentIndex = (mCurrentIndex + 1) % int(_Sprites.size());
  if (engine::Image* image = _TargetImage.Get()) image->SetSprite(_Sprites[size_t(mCurrentIndex)]);
}

// Stop leaves the index alone, so Play goes on from the sprite last shown and gives it a full
// frame time again.
void UiSpriteSwitcher::Play() {
  if (!_Sprites.empty() && _TargetImage) {
    SetEnabled(true);
    mElapsedTime = 0;
    return;
  }
  VDebug::LogError(fmt::format("UiSpriteSwitcher::{0}() _Sprites is null? {1}  & _TargetImage is null? {2}", "Play",
                               _Sprites.empty() ? "True" : "False", _TargetImage ? "False" : "True"),
                   Mask::UI, Priority::High);
}

void UiSpriteSwitcher::Stop() { SetEnabled(false); }

void UiSpriteSwitcher::GetReferences() {
  if (!_TargetImage) _TargetImage = gameObject()->GetComponent<engine::Image>();
  if (!_TargetImage) VDebug::LogError("UiSpriteSwitcher:: Image component not found, No anim will be played", Mask::UI);
}

}  // namespace VantrelGames
