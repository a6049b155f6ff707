/*
 * Both indicators add up frame time and start again from zero at their limit: one turns the
 * elapsed share into an image's fill, the other lengthens or clears a text.
 */
#include "framework/ui/CircularLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace VantrelGames {

void CircularLoader::OnCreate() {
  if (!_Image) _Image = gameObject()->GetComponent<engine::Image>();
  if (engine::Image* image = _Image.Get()) {
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
  }
}

void CircularLoader::OnUpdate() {
  mElapsedTime += engine::Time::deltaTime();
  if (mElapsedTime > _Time) {
    mElapsedTime = 0.0f;  // the fill keeps its last value for this frame
    return;
  }
  // With _Time 2 and 0.5 seconds elapsed the fill is 0.25.
  if (engine::Image* image = _Image.Get()) image->SetFillAmount(mElapsedTime / _Time);
}

void LoadingTextAnim::Update(float deltaTime) {
  mElapsedTime += deltaTime;
  if (mElapsedTime < _AmimSpeed) return;
  // Time beyond the step is dropped, so one long frame adds one _Text at most.
  mElapsedTime = 0.0f;
  mText += _Text;
  if (int64_t(mText.size()) > _MaxLength) mText.clear();
  if (OnUpdate) OnUpdate(mText);
}

}  // namespace VantrelGames
