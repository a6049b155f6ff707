/*
 * Shows a marker for a limited time by a delayed call to the operation registered as "Hide".
 */
#include "framework/diagnostics/ShowTouches.h"

#include "engine/core/Engine.h"

namespace VantrelGames {

void TouchItem::OnCreate() { RegisterOperation("Hide", [this] { Hide(); }); }

void TouchItem::Show() {
  gameObject()->SetActive(true);
  // A hide still pending from an earlier call would end this showing early.
  CancelInvoke();
  Invoke("Hide", _HoldTime);
}

void TouchItem::Hide() { gameObject()->SetActive(false); }

bool TouchItem::IsShown() const { return gameObject()->activeSelf(); }

void ShowTouches::OnStart() { engine::Engine::Current().Destroy(gameObject()); }

}  // namespace VantrelGames
