#pragma once
// A game at a table on the shipped content, as the table fixture runs it, with the local player of
// the scripted games (id 42, "Asha") signed in, a 1280 x 720 screen, the UI event system and the
// timer service in place, and the mouse at rest before and after each test.
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "framework/time/TimerService.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {

class TableGameFixture : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    TableScreenFixture::SetUp();
    Host("Init", R"({"playerId":42,"userName":"Asha","isMultiTableEnabled":true,"maxTableLimit":6})");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
  }
  ~TableGameFixture() override { engine::Input::Reset(); }
};

}  // namespace PelorinGames::Rummy::tabletest
