#pragma once
// On a canvas drawn by a camera: gives the canvas the scene's main camera 0.3 s after it is created,
// and again after every scene load while it exists (the main camera is the new scene's). Main thread
// only.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace PelorinGames::Rummy {

class AssignCanvasCamera : public engine::Component {
public:
  static constexpr float kDelaySeconds = 0.3f;

  void OnCreate() override;
  void OnDestroy() override;

private:
  void AssignLater();
  engine::Task AssignAfterDelay();
  void Assign();
  void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
};

}  // namespace PelorinGames::Rummy
