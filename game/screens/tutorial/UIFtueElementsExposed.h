#pragma once
// Lifts parts of the tour's table above the tutorial's mask while its object is active: each path of
// `gameObjectsPaths` names a table object under the table's root (the session's table name followed
// by the path). A found object gets a clickable canvas of its own at `sortingOrder`, is switched off
// and on again at the end of the frame (so its layout and animations start afresh) and then plays
// its "PingPong" animation when it is a widget with an animator; SocketDataModel.isFTUEDisplaying is
// set meanwhile, which keeps the table's expert tips away. When this object is switched off every
// lifted object that still exists goes back: its canvas removed (or restored when it had one), its
// animation stopped at the end of "PingPong", and isFTUEDisplaying cleared. Paths that find nothing
// are skipped. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace PelorinGames::Rummy {

class UiFTUE;

class UIFtueElementsExposed : public VantrelGames::BaseBehaviour {
public:
  static constexpr const char* kAnimName = "PingPong";

  int32_t sortingOrder = 15;
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  // Set in the template.
  std::vector<std::string> gameObjectsPaths;
  engine::Handle<UiFTUE> ftueManger;
  // The objects lifted now.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  // What was done to a lifted object, to undo exactly that.
  struct Lifted {
    engine::Handle<engine::GameObject> object;
    engine::Handle<engine::Canvas> addedCanvas;
    engine::Handle<engine::GraphicRaycaster> addedRaycaster;
    bool hadCanvas = false;
    bool wasActive = false;
    bool oldOverride = false;
    int32_t oldOrder = 0;
  };
  engine::Task ReactivateAtFrameEnd(engine::Handle<engine::GameObject> object);
  Networking::SocketModelBase* Session() const;

  std::vector<Lifted> mLifted;
};

}  // namespace PelorinGames::Rummy
