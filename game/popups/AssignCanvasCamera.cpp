/*
 * Creation and scene loads both lead through AssignLater to a delayed task that ends in Assign;
 * each trigger starts its own task, so two close together simply assign twice.
 */
#include "game/popups/AssignCanvasCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UiCanvasCamera.h"

namespace PelorinGames::Rummy {

namespace {
using SceneLoaded = engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler;
}

void AssignCanvasCamera::OnCreate() {
  engine::Engine::Current().sceneLoaded.Add(SceneLoaded(this, &AssignCanvasCamera::OnSceneLoaded));
  AssignLater();
}

void AssignCanvasCamera::OnDestroy() {
  // The handler is built from the same object and method as the one added. Left in place, it would
  // be called on a destroyed component at the next scene load.
  engine::Engine::Current().sceneLoaded.Remove(SceneLoaded(this, &AssignCanvasCamera::OnSceneLoaded));
}

void AssignCanvasCamera::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) { AssignLater(); }

void AssignCanvasCamera::AssignLater() { StartTask(AssignAfterDelay()); }

// A task of this component: it stops with the component, so it never assigns to a destroyed canvas.
engine::Task AssignCanvasCamera::AssignAfterDelay() {
  co_await engine::WaitSeconds(kDelaySeconds);
  Assign();
}

void AssignCanvasCamera::Assign() {
  // Runs after the wait, so a canvas added to the object meanwhile is still found.
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) VantrelGames::UiCanvasCamera::UseMainCamera(*canvas);
}

}  // namespace PelorinGames::Rummy
