#pragma once
// A running game on the shipped content with one table open on a fake game server, the table
// menus' components registered, an event system for clicks, and the dialogs the menus ask for
// recorded (their callbacks answered with a test dialog box whose buttons the test presses).
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/UILocalize.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/screens/menus/MenuScreens.h"
#include "game/screens/menus/UiSetting.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::menustest {

using testsupport::FakeGameServer;
using tabletest::kLocalPlayer;
namespace Net = PelorinGames::Networking;

constexpr int64_t kTable = 9500000000001;

class MenusFixture : public tabletest::TableScreenFixture {
protected:
  MenusFixture() {
    VantrelGames::Locale::RegisterLocalisationComponents();
    RegisterMenuScreens();
  }
  ~MenusFixture() override {
    engine::Input::Reset();
    VantrelGames::Locale::Localization::ResetState();
  }

  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    TableScreenFixture::SetUp();
    // The shipped English texts.
    VantrelGames::Locale::Localization::Init({});
    ASSERT_TRUE(Await([] { return VantrelGames::Locale::Localization::Get("header_RAP") != "header_RAP"; }));
    table = Open(kTable, server, variant);
    ASSERT_NE(table, nullptr);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                   std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                   engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
    loads = Hear<VantrelGames::SigLoadAssetFromBundle, std::string, engine::Handle<engine::GameObject>, bool, int32_t,
                 engine::Delegate<void(engine::GameObject*)>>();
  }

  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }

  // The start-up loads the menu from content and sets it up.
  UiSetting* LoadMenu() {
    Bound<SigLoadInitUI>()->Dispatch();
    UiSetting* menu = nullptr;
    // It waits inactive, at the top of the scene.
    Await([&] {
      engine::Engine& engine = engine::Engine::Current();
      for (size_t i = 0; i < engine.RootCount() && !menu; ++i)
        if (engine::GameObject* root = engine.GetRoot(i)) menu = root->GetComponentInChildren<UiSetting>(true);
      return menu != nullptr;
    });
    return menu;
  }
  // Opens the menu on the table as the top bar does.
  void OpenMenu(UiSetting* menu, int64_t tableId = kTable) {
    Bound<SigShowSettings>()->Dispatch(tableId);
    // The switches set on opening hold the widgets' click block for a moment, as after any change.
    RunFor(1);
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(menu->gameObject()->activeSelf());
  }

  // Opens a section of the open menu as its arrow does.
  void Expand(UiSetting* menu, bool details) {
    VantrelGames::UiToggleItem* arrow = (details ? menu->mGameDetailsToggle : menu->mGameSettingsToggle).Get();
    arrow->SetIsOn(true);
    if (details) menu->OnGameDetailToggleClick(true);
    else menu->OnGameSettingToggleClick(true);
    RunFor(1);
    ASSERT_TRUE((details ? menu->mGameDetailsContainer : menu->mGameSettingsContainer)->activeSelf());
  }
  // A tap on the widget through the event system: press and release at its centre.
  void Tap(engine::Component* widget) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::RectTransform::Of(widget->gameObject())->position();
    engine::Input::SetMousePosition({p.x, p.y});
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    RunFor(0.5);  // the widgets' click delay
  }

  // The record texts the table sent with this id.
  std::vector<std::string> Sent(const std::string& id) {
    std::vector<std::string> out;
    for (const std::string& text : server.Texts(0))
      if (text.find("\"_id\":\"" + id + "\"") != std::string::npos) out.push_back(text);
    return out;
  }
  // Waits until the table has sent `count` records with this id.
  bool AwaitSent(const std::string& id, size_t count) {
    return server.WaitForText(0, id, count, std::chrono::seconds(30));
  }
  // Answers the last dialog asked for with a test dialog box and returns it.
  UiRummyDialogBox* AnswerDialog() {
    if (dialogs->empty()) return nullptr;
    auto* box = engine::GameObject::Create("TestDialog")->AddComponent<UiRummyDialogBox>();
    std::get<3>(dialogs->back())(engine::Handle<UiRummyDialogBox>(box));
    return box;
  }

  int variant = 0;
  FakeGameServer server;
  UiTable* table = nullptr;
  std::shared_ptr<std::vector<std::tuple<int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                                         std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                                         engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>>>
      dialogs;
  std::shared_ptr<std::vector<std::tuple<std::string, engine::Handle<engine::GameObject>, bool, int32_t,
                                         engine::Delegate<void(engine::GameObject*)>>>>
      loads;
};

}  // namespace PelorinGames::Rummy::menustest
