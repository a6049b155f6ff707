// The game's developer overlay while it exists (it removes itself as it starts): the design-variant
// switch and its stored setting, the player's id from the host's "Init", the ping as "{0} ms", and
// the server clock as local time; its listeners go with it.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "framework/time/ServerTime.h"
#include "framework/ui/UiItem.h"
#include "game/screens/menus/UiRummyDebugInfo.h"
#include "support/ScopedTimeZone.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

using VantrelGames::UiItem;
using VantrelGames::Debugging::UiRummyDebugInfo;

class DebugInfoTest : public tabletest::TableScreenFixture {
protected:
  // The overlay with its labels, made in code (it never ships on screen) and not yet started.
  UiRummyDebugInfo* MakeOverlay() {
    engine::GameObject* root = engine::GameObject::Create("DebugInfo");
    root->SetActive(false);
    auto* overlay = root->AddComponent<UiRummyDebugInfo>();
    overlay->_UserId = Label("UserId", root);
    overlay->_GameTime = Label("GameTime", root);
    overlay->_Ping = Label("Ping", root);
    overlay->variantText = Label("Variant", root);
    root->SetActive(true);
    return overlay;
  }
  static UiItem* Label(const char* name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto* text = node->AddComponent<engine::Text>();
    auto* label = node->AddComponent<UiItem>();
    label->_TextItem = text;
    return label;
  }
};

TEST_F(DebugInfoTest, TheDesignSwitchNamesTheStoredVariant) {
  struct Case {
    const char* what;
    const char* stored;  // null: none
    const char* shown;
    const char* afterClick;  // the stored value after a click
    const char* shownAfter;
  };
  const Case cases[] = {
      {"nothing stored", nullptr, "New Design", "rod", "Old Design"},
      {"the old design", "rod", "Old Design", "rnd", "New Design"},
      {"the rich design", "rnd", "New Design", "rod", "Old Design"},
      {"another value", "xyz", "", "xyz", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteKey(UiRummyDebugInfo::kVariantKey);
    if (c.stored) engine::Prefs::SetString(UiRummyDebugInfo::kVariantKey, c.stored);
    UiRummyDebugInfo* overlay = MakeOverlay();
    EXPECT_EQ(overlay->variantText->GetText(), c.shown);
    overlay->OnClickDesign();
    EXPECT_EQ(engine::Prefs::GetString(UiRummyDebugInfo::kVariantKey, "none"), c.afterClick);
    EXPECT_EQ(overlay->variantText->GetText(), c.shownAfter);
    engine::Engine::Current().DestroyImmediate(overlay->gameObject());
  }
}

TEST_F(DebugInfoTest, ThePlayerThePingAndTheServerClock) {
  testsupport::ScopedTimeZone zone("IST-5:30");
  UiRummyDebugInfo* overlay = MakeOverlay();
  const engine::Handle<UiRummyDebugInfo> held(overlay);
  InitData init;
  init.playerId = 8000000000042;
  overlay->OnInitDone(init);
  EXPECT_EQ(overlay->_UserId->GetText(), "8000000000042");
  overlay->OnPingRoundTime(120);
  EXPECT_EQ(overlay->_Ping->GetText(), "120 ms");
  VantrelGames::Timer::ServerTime::Init(1767225600);  // 2026-01-01 00:00:00 UTC
  overlay->OnUpdate();
  EXPECT_EQ(overlay->_GameTime->GetText(), "05:30:00 AM");
  overlay->OnStart();  // listens, and removes itself
  Step();
  EXPECT_FALSE(held) << "the overlay removes itself as it starts";
  // Its listeners went with it.
  Bound<PelorinGames::Networking::SigPingRoundTripTime>()->Dispatch(80);
  Bound<SigInitDone>()->Dispatch(init);
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest
