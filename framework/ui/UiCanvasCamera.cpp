/*
 * Sets the world camera of a canvas when the component is created and, for UiCanvasCamera, again
 * on each scene load, through a handler added in OnCreate and removed in OnDestroy.
 */
#include "framework/ui/UiCanvasCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace VantrelGames {

namespace {
using SceneLoaded = engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler;
}

void UiCanvasCamera::UseMainCamera(engine::Canvas& canvas) { canvas.SetWorldCamera(engine::Camera::main()); }

void UiCanvasCamera::OnCreate() {
  mCanvas = gameObject()->GetComponent<engine::Canvas>();
  engine::Engine::Current().sceneLoaded.Add(SceneLoaded(this, &UiCanvasCamera::OnSceneLoaded));
  if (engine::Canvas* canvas = mCanvas.Get()) UseMainCamera(*canvas);
}

void UiCanvasCamera::OnDestroy() {
  // A handler built from the same object and method as in OnCreate identifies the subscription to
  // drop.
  engine::Engine::Current().sceneLoaded.Remove(SceneLoaded(this, &UiCanvasCamera::OnSceneLoaded));
}

void UiCanvasCamera::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) {
  // The canvas is looked up through its handle on each load, since it may have been destroyed
  // since creation.
  if (engine::Canvas* canvas = mCanvas.Get()) UseMainCamera(*canvas);
}

void UiAttachCamera::OnCreate() {
  engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) return;
  if (engine::Camera* camera = _Camera.Get())
    canvas->SetWorldCamera(camera);
  else
    UiCanvasCamera::UseMainCamera(*canvas);
}

}  // namespace VantrelGames
