// Screens shown and hidden with and without animations, the exclusive stack, the back button and
// the drawing order, on the manual clock in frames of a quarter second.
#include <climits>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/services/Utilities.h"

namespace {

using VantrelGames::GuiManager;
using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::UI::Animations::AnimData;
using VantrelGames::UI::Animations::UiAnim;
using VantrelGames::UI::Animations::UiAnimBase;

constexpr double kFrame = 0.25;

class Screens : public uitest::UiFixture {
protected:
  Screens() {
    UiBase::ResetShared();
    Step(kFrame);
  }
  ~Screens() override { UiBase::ResetShared(); }

  static void AddAnim(UiAnim* anim, const std::string& name, UiAnimBase::Category category, float duration = 0.5f) {
    auto a = UiAnimBase::Create();
    a->_Name = name;
    a->_Category = category;
    a->_ScaleData = std::make_shared<AnimData>();
    a->_ScaleData->_Keys = {{1, 1, 1}, {2, 2, 2}};
    a->_ScaleData->_Duration = duration;
    anim->AddAnim(std::move(a));
  }

  struct Built {
    UiBase* screen;
    UiAnim* panelAnim;
    UiItem* back;
  };
  // A screen on a canvas of its own, with a "Panel" child (animated when asked) and a back button.
  Built MakeScreen(const std::string& name, bool animated, int order = 0) {
    engine::Canvas* canvas = RootCanvas(name, order);
    engine::GameObject* root = canvas->gameObject();
    engine::RectTransform* panel = Node("Panel", root);
    UiAnim* panelAnim = nullptr;
    if (animated) {
      panelAnim = panel->gameObject()->AddComponent<UiAnim>();
      AddAnim(panelAnim, "In", UiAnimBase::Category::In);
      AddAnim(panelAnim, "Out", UiAnimBase::Category::Out);
    }
    engine::RectTransform* backNode = Node("Back", panel);
    backNode->gameObject()->AddComponent<engine::Image>();
    backNode->gameObject()->AddComponent<engine::Button>();
    auto* back = backNode->gameObject()->AddComponent<UiItem>();
    back->_OnClick.Add(VantrelGames::CGClickEvent::Handler::Bind(this, [this, name](UiItem*) { backClicks.push_back(name); }));
    auto* screen = root->AddComponent<UiBase>();
    screen->_BackBtn = back;
    screen->OnShown = [this, name](UiBase*) { events.push_back(name + " shown"); };
    screen->OnHidden = [this, name](UiBase*) { events.push_back(name + " hidden"); };
    return {screen, panelAnim, back};
  }

  std::vector<std::string> events;
  std::vector<std::string> backClicks;
};

TEST_F(Screens, WithoutAnimationsShowingAndHidingCompleteAtOnce) {
  Built s = MakeScreen("Plain", false);
  EXPECT_EQ(s.screen->TotalAnimInCount(), -1);
  Step(kFrame);  // the first frame shows it
  EXPECT_EQ(events, std::vector<std::string>{"Plain shown"});
  s.screen->Hide();
  EXPECT_EQ(events.back(), "Plain hidden");
  EXPECT_FALSE(s.screen->gameObject()->activeSelf());

  s.screen->_DestroyOnHide = true;
  s.screen->Show();
  engine::Handle<engine::GameObject> node(s.screen->gameObject());
  s.screen->Hide();
  Step(kFrame);
  EXPECT_FALSE(node);
}

TEST_F(Screens, AnimatedScreensCompleteWhenTheirAnimationsEnd) {
  Built s = MakeScreen("Menu", true);
  EXPECT_EQ(s.screen->TotalAnimInCount(), 1);
  engine::GameObject* panel = s.panelAnim->gameObject();
  // The first frame shows it: the half-second In animation runs a quarter inside Play and a
  // quarter in the same frame's update.
  Step(kFrame);
  EXPECT_EQ(events, std::vector<std::string>{"Menu shown"});
  EXPECT_EQ(engine::Transform::Of(panel)->localScale(), (engine::Vector3{2, 2, 2}));
  s.screen->Hide();  // the Out animation runs its first quarter at once
  EXPECT_TRUE(s.screen->gameObject()->activeSelf());
  EXPECT_EQ(events.size(), 1u);
  Step(kFrame);
  EXPECT_EQ(events.back(), "Menu hidden");
  EXPECT_FALSE(s.screen->gameObject()->activeSelf());
}

TEST_F(Screens, AScreenShownDuringItsHideEndsShown) {
  Built s = MakeScreen("Menu", true);
  RunFor(0.5, kFrame);
  events.clear();
  s.screen->Hide();
  s.screen->Show();
  RunFor(2, kFrame);
  EXPECT_EQ(events, std::vector<std::string>{"Menu shown"});
  EXPECT_TRUE(s.screen->IsVisible());
}

TEST_F(Screens, CountingIncludesAnimationsThatNeverReport) {
  // An inactive child with an In animation counts, though it never plays: showing never completes.
  Built s = [this] {
    engine::Canvas* canvas = RootCanvas("Odd");
    engine::RectTransform* panel = Node("Panel", canvas->gameObject());
    auto* panelAnim = panel->gameObject()->AddComponent<UiAnim>();
    AddAnim(panelAnim, "In", UiAnimBase::Category::In);
    AddAnim(panelAnim, "Out", UiAnimBase::Category::Out);
    AddAnim(panelAnim, "Out2", UiAnimBase::Category::Out);
    engine::RectTransform* hidden = Node("Hidden", panel);
    AddAnim(hidden->gameObject()->AddComponent<UiAnim>(), "In", UiAnimBase::Category::In);
    hidden->gameObject()->SetActive(false);
    auto* screen = canvas->gameObject()->AddComponent<UiBase>();
    screen->OnShown = [this](UiBase*) { events.push_back("shown"); };
    screen->OnHidden = [this](UiBase*) { events.push_back("hidden"); };
    return Built{screen, panelAnim, nullptr};
  }();
  EXPECT_EQ(s.screen->TotalAnimInCount(), 2);
  EXPECT_EQ(s.screen->TotalAnimOutCount(), 2);
  RunFor(2, kFrame);
  EXPECT_TRUE(events.empty());
  // Two Out animations, of which the panel plays and reports only the first: the screen goes
  // inactive when that one ends, but the hide is not reported.
  s.screen->Hide();
  RunFor(2, kFrame);
  EXPECT_FALSE(s.screen->gameObject()->activeSelf());
  EXPECT_TRUE(events.empty());
}

TEST_F(Screens, TheBackPressGoesToTheTopOfTheExclusiveStackOncePerFrame) {
  Built a = MakeScreen("A", false);
  Built b = MakeScreen("B", false);
  a.screen->_CanSetExclusive = true;
  b.screen->_CanSetExclusive = true;
  Step(kFrame);
  ASSERT_EQ(UiBase::ExclusiveList(), (std::vector<UiBase*>{a.screen, b.screen}));
  // Showing a screen already on the stack leaves it where it is.
  a.screen->Show();
  EXPECT_EQ(UiBase::pExclusiveItem(), b.screen);

  engine::Input::PressKey(engine::KeyCode::Escape);
  Step(kFrame);
  engine::Input::ReleaseKey(engine::KeyCode::Escape);
  // B took the press and the stack was popped; A, now on top, did nothing in that frame.
  EXPECT_EQ(UiBase::ExclusiveList(), (std::vector<UiBase*>{a.screen}));
  RunFor(1, kFrame);
  EXPECT_EQ(backClicks, std::vector<std::string>{"B"});
}

TEST_F(Screens, ABackPressWhileClicksAreBlockedPopsTheStackButDeliversNoClick) {
  Built a = MakeScreen("A", false);
  a.screen->_CanSetExclusive = true;
  Step(kFrame);
  GuiManager::pBlockClickEvents();
  GuiManager::SetBlockClickEvents(true);
  UiBase::BackButtonPressed = true;
  Step(kFrame);
  UiBase::BackButtonPressed = false;
  EXPECT_TRUE(UiBase::ExclusiveList().empty());
  RunFor(1, kFrame);
  EXPECT_TRUE(backClicks.empty());
}

TEST_F(Screens, DestroyedScreensAreDroppedFromTheStack) {
  Built a = MakeScreen("A", false);
  Built b = MakeScreen("B", false);
  a.screen->_CanSetExclusive = true;
  b.screen->_CanSetExclusive = true;
  Step(kFrame);
  E().DestroyImmediate(a.screen->gameObject());
  EXPECT_EQ(UiBase::ExclusiveList(), (std::vector<UiBase*>{b.screen}));
  b.screen->Hide();
  EXPECT_TRUE(UiBase::ExclusiveList().empty());
  EXPECT_EQ(UiBase::pExclusiveItem(), nullptr);

  mLogs.Clear();
  UiBase::SetExclusive(nullptr);
  UiBase::RemoveExclusive(nullptr);
  EXPECT_TRUE(mLogs.Contains("RemoveExclusive:Interface reference is not valid"));
}

TEST_F(Screens, ScreensPushedOnTopInOneFrameShareTheOrderAppliedAFrameLater) {
  Built low = MakeScreen("Low", false, 10);
  Built high = MakeScreen("High", false, 30);
  Built one = MakeScreen("One", false, 0);
  Built two = MakeScreen("Two", false, 0);
  one.screen->_PushOnTop = true;
  two.screen->_PushOnTop = true;
  Step(kFrame);  // all four show in this frame; the orders change in the next one
  EXPECT_EQ(one.screen->GetComponent<engine::Canvas>()->sortingOrder(), 0);
  Step(kFrame);
  EXPECT_EQ(one.screen->GetComponent<engine::Canvas>()->sortingOrder(), 32);
  EXPECT_EQ(two.screen->GetComponent<engine::Canvas>()->sortingOrder(), 32);
  EXPECT_EQ(UiBase::SortOrderOf(two.screen), 32);
  EXPECT_EQ(UiBase::SortOrderOf(low.screen), 10);
  E().DestroyImmediate(high.screen->gameObject());
  EXPECT_EQ(UiBase::SortOrderOf(high.screen), INT_MIN);
}

TEST_F(Screens, FindLogsMissingWidgets) {
  Built s = MakeScreen("Menu", false);
  EXPECT_EQ(s.screen->Find("Back"), s.back);
  mLogs.Clear();
  EXPECT_EQ(s.screen->Find("Nope"), nullptr);
  EXPECT_TRUE(mLogs.Contains("Could not find : Nope under : Menu"));
}

}  // namespace

namespace {

// The scene helpers below the toolkit find the enclosing screen through its marker base.
TEST_F(Screens, SceneHelpersFindTheEnclosingScreen) {
  Built built = MakeScreen("Lobby", false);
  engine::GameObject* deep = built.back->gameObject();
  EXPECT_EQ(VantrelGames::Utilities::GetUiBase(deep), static_cast<VantrelGames::IUiBase*>(built.screen));
  EXPECT_EQ(VantrelGames::Utilities::GetUiBase(engine::GameObject::Create("Loose")), nullptr);
}

}  // namespace
