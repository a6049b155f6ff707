#pragma once
// Flipbooks on an image:
//   UiSpriteAnim      plays the sprites of a built-in sprite sheet at `_FrameRate` frames a second
//                     from `_StartFrame`, looping back to `_StartFrame` or completing once
//                     (`OnComplete`). The frame time is taken at every sheet load, so a later `Play`
//                     keeps the rate whether or not the sheet started playing by itself;
//   UiSpriteSwitcher  cycles a list of sprites, optionally shuffled once when it is made.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace VantrelGames {

class UiSpriteAnim : public engine::Component {
public:
  enum class State : int32_t { None = 0, Playing = 1, Paused = 2, Complete = 3 };

  std::string _SpriteSheetName;
  int32_t _StartFrame = 0;
  int32_t _FrameRate = 30;
  bool _Loop = false;
  bool _PlayOnAwake = false;
  bool _IgnoreTimeScale = false;
  float _Speed = 1;
  engine::Delegate<void(UiSpriteAnim*)> OnComplete;

  void OnCreate() override;
  void OnUpdate() override;
  void LoadSpriteSheet();
  void Play();

  State state() const { return mState; }
  int CurrentIndex() const { return mCurrentIndex; }
  int SpriteCount() const { return int(mSprites.size()); }

private:
  void ShowSprite();

  int mCurrentIndex = 0;
  State mState = State::None;
  float mElapsedTime = 0;
  float mTimePerFrame = 0;
  engine::Handle<engine::Image> mImage;
  std::vector<std::shared_ptr<engine::Sprite>> mSprites;
};

class UiSpriteSwitcher : public engine::Component {
public:
  engine::Handle<engine::Image> _TargetImage;
  std::vector<std::shared_ptr<engine::Sprite>> _Sprites;
  bool _CanShuffle = false;
  int32_t _FrameRate = 1;
  bool _PlayonAwake = false;
  bool _IgnoreTimeScale = false;

  void OnCreate() override;
  void OnUpdate() override;
  // Takes the node's image when none is set (the editor's check of the references).
  virtual void GetReferences();
  virtual void Play();
  virtual void Stop();

  int CurrentIndex() const { return mCurrentIndex; }

private:
  void Init();

  float mElapsedTime = 0;
  float mTimePerFrame = 0;
  int mCurrentIndex = -1;
};

}  // namespace VantrelGames
