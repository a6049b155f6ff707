#pragma once
// The binding component of the "game" scene. When it is created it binds one instance of every game
// signal and model (SetBindings), takes over the framework's instances (OnBindingsComplete: a class
// bound on both sides stops the set-up), and wires the game's command sequences (SetFlow). It must be
// created before every component of the scene that injects: the scene builder (GameScene.h) creates
// it first. When it is destroyed the game's commands leave the framework's signals, so that a
// framework signal dispatched afterwards runs no game command.
#include "framework/ioc/BindingManager.h"

namespace PelorinGames::Rummy {

class GameBindings : public VantrelGames::IOC::BindingManager {
protected:
  void SetBindings() override;
  void OnBindingsComplete() override;
  void SetFlow() override;
  void OnTeardown() override;
};

}  // namespace PelorinGames::Rummy
