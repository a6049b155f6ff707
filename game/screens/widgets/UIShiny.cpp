/*
 * Drives the band from an elapsed-time clock: Play rewinds it and shows the band, OnUpdate
 * advances it and Place turns the fraction done into a position, until the time runs out or Stop
 * hides the band.
 */
#include "game/screens/widgets/UIShiny.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace PelorinGames::Rummy {

void UIShiny::OnCreate() {
  if (engine::RectTransform* sweep = _Sweep.Get()) sweep->gameObject()->SetActive(false);
}

void UIShiny::Play() {
  ++mPlays;
  mPlaying = true;
  mElapsed = 0;
  if (engine::RectTransform* sweep = _Sweep.Get()) sweep->gameObject()->SetActive(true);
  Place(0);
}

void UIShiny::Stop() {
  ++mStops;
  mPlaying = false;
  if (engine::RectTransform* sweep = _Sweep.Get()) sweep->gameObject()->SetActive(false);
}

void UIShiny::OnUpdate() {
  if (!mPlaying) return;
  mElapsed += engine::Time::deltaTime();
  // A duration of zero or less ends here, before the division below.
  if (_Duration <= 0 || mElapsed >= _Duration) {
    mPlaying = false;
    if (engine::RectTransform* sweep = _Sweep.Get()) sweep->gameObject()->SetActive(false);
    return;
  }
  Place(mElapsed / _Duration);
}

// The band runs from the picture's left edge to its right edge.
void UIShiny::Place(float progress) {
  engine::RectTransform* sweep = _Sweep.Get();
  auto* own = gameObject()->GetComponent<engine::RectTransform>();
  if (sweep == nullptr || own == nullptr) return;
  const float width = own->sizeDelta().x;
  engine::Vector2 at = sweep->anchoredPosition();
  // At a width of 200, progress 0, 0.5 and 1 give x of -100, 0 and 100.
  at.x = -width / 2 + width * progress;
  sweep->SetAnchoredPosition(at);
}

}  // namespace PelorinGames::Rummy
