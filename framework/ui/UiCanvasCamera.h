#pragma once
// Components that give a canvas its rendering camera:
//   UiCanvasCamera  the scene's main camera, at once and again after every scene load (the main
//                   camera is then the new scene's);
//   UiAttachCamera  `_Camera`, or the scene's main camera when `_Camera` is not set, once when made.
// `UseMainCamera` is the one way the toolkit and the game hand a canvas the main camera.
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace VantrelGames {

class UiCanvasCamera : public engine::Component {
public:
  // The canvas renders through the scene's main camera (none: it draws as an overlay).
  static void UseMainCamera(engine::Canvas& canvas);

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);

  engine::Handle<engine::Canvas> mCanvas;
};

class UiAttachCamera : public engine::Component {
public:
  engine::Handle<engine::Camera> _Camera;

  void OnCreate() override;
};

}  // namespace VantrelGames
