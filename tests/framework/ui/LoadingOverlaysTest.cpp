// The loading screen, loading cursor, input blocker and toast made from their shipped templates,
// on the manual clock, drawn by the renderer where their looks matter.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/CircularLoader.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiInputBlocker.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToast.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using contenttest::Bound;
using contenttest::ResourceManager;
using VantrelGames::UiInputBlocker;
using VantrelGames::UiToast;
using VantrelGames::AssetLoading::UiLoadingCursor;
using VantrelGames::AssetLoading::UiLoadingScreen;
using VantrelGames::UI::ToastLength;

class LoadingOverlaysTest : public contenttest::ContentFixture {
protected:
  // The components are registered before a template is instantiated, since a template can only
  // make components whose names are known. The bindings object supplies the toast signals that
  // ToastTest fetches.
  LoadingOverlaysTest() {
    VantrelGames::RegisterOverlayComponents();
    VantrelGames::RegisterUiToolkitContent();
    VantrelGames::UiBase::ResetShared();
    UiInputBlocker::Reset();
    E().CreateObject("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  }
  // The loading function is static and one test sets it to a lambda that points at an object of
  // its own, so it must not stay set for the next test.
  ~LoadingOverlaysTest() override {
    UiInputBlocker::Reset();
    UiLoadingCursor::LoadingFunction = nullptr;
    VantrelGames::UiBase::ResetShared();
  }
  // A copy of a built-in template, and the component of type T on it or under it.
  template <class T>
  T* Make(const std::string& name) {
    // Gives null when the template is missing or holds no T, so callers assert on the result. The
    // search includes inactive objects; without that the toast, which starts hidden, would not be
    // found.
    auto shape = ResourceManager::LoadFromResources<engine::Template>(name);
    EXPECT_TRUE(shape) << name;
    engine::GameObject* made = shape ? shape->Instantiate() : nullptr;
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
  }
  // Reads the text on the named child. A missing child or one without a text gives a marker, so
  // the comparison fails with a readable message.
  static std::string Label(engine::GameObject* root, const char* child) {
    const engine::Text* text = root->FindChild(child) ? root->FindChild(child)->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(LoadingOverlaysTest, TheLoadingScreenCreepsToItsMaximumTakesReportsAndNeverGoesBack) {
  UiLoadingScreen* screen = Make<UiLoadingScreen>("PfUiLoadingScreen");
  ASSERT_TRUE(screen);
  engine::GameObject* root = screen->gameObject();
  // The two runs bracket the first step: nothing at 0.45 s, and one step of 0.01 by 0.55 s.
  RunFor(0.45);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.0f) << "no step before half a second without a report";
  RunFor(0.1);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.01f);
  // At a step of 0.01 every half second, 0.9 is reached after about 45 s, so two minutes leave
  // ample time to overshoot if the limit did not hold.
  RunFor(120.0);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.9f) << "creeping stops at the maximum";
  EXPECT_EQ(Label(root, "Percent"), "90%");

  // The maximum binds only the creeping; a report may go past 0.9.
  screen->SetProgress(0.95f);
  EXPECT_EQ(Label(root, "Percent"), "95%");
  screen->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.95f) << "a lower report is ignored";
  EXPECT_EQ(Label(root, "Percent"), "95%");
  // Another lower report, this one with a part of a percent, must leave the label alone as well.
  screen->SetProgress(0.456f);
  EXPECT_EQ(Label(root, "Percent"), "95%");

  // Drawn: the fill covers 95 % of the bar from its left end; the track shows at its right end.
  engine::UiRenderer renderer;
  renderer.Render();
  // The bar spans x 340..940 and y 328..352 (from the bottom) of the 1280 x 720 screen.
  const engine::Color fill = renderer.PixelAt(345, 340);
  // The fill ends at 340 + 0.95 * 600 = 910, so x 345 lies inside it and x 937 lies beyond it on
  // the bare track.
  const engine::Color track = renderer.PixelAt(937, 340);
  EXPECT_NEAR(fill.r, 0.96f, 0.02f);
  EXPECT_NEAR(track.r, 0.1f, 0.02f);
}

TEST_F(LoadingOverlaysTest, DestroySelfHurriesTheScreenToItsEndAndRunsItsCallbacksOnce) {
  UiLoadingScreen* screen = Make<UiLoadingScreen>("PfUiLoadingScreen");
  ASSERT_TRUE(screen);
  // The screen destroys itself during this test and its pointer is dead afterwards. The handle
  // turns empty at that moment, so it can still be asked.
  engine::Handle<engine::GameObject> root(screen->gameObject());
  int completions = 0;
  screen->_OnLoadingComplete.push_back(engine::Delegate<void()>::Bind(receiver, [&] { ++completions; }));
  // Does not remove the screen at once: the progress first runs to 1 in quick steps, and only then
  // do the callbacks and the destruction follow.
  screen->DestroySelf();
  // Steps of 0.25 every 0.125 s.
  RunFor(0.2, 0.025);
  // Only the step at 0.125 s has passed by 0.2 s. By 0.45 s those at 0.25 and 0.375 have followed,
  // which makes 0.75, and the one at 0.5 s brings it to 1. The short frames keep the checks clear
  // of the step times.
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.25f);
  RunFor(0.25, 0.025);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.75f);
  EXPECT_EQ(completions, 0);
  RunFor(0.2, 0.025);
  EXPECT_FALSE(root) << "destroyed on reaching 1";
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(mLogs.Contains("Destroying Loading Screen"));
}

TEST_F(LoadingOverlaysTest, APausedLoadingScreenDoesNotCreep) {
  UiLoadingScreen* screen = Make<UiLoadingScreen>("PfUiLoadingScreen");
  ASSERT_TRUE(screen);
  screen->PauseAutoUpdate(true);
  // Long enough for several steps if the pause did not hold.
  RunFor(3.0);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.0f);
  screen->PauseAutoUpdate(false);
  // A single step after the pause ends: the time spent paused is not made up for.
  RunFor(0.55);
  EXPECT_FLOAT_EQ(screen->pProgress(), 0.01f);
}

// Several waits that overlap (a bundle load, a socket connect, a result screen) share the cursor: it
// stays up until every show has been matched by a hide, and surplus hides do nothing.
TEST_F(LoadingOverlaysTest, TheCursorStaysUpUntilTheLastOfOverlappingWaitsEnds) {
  struct Step {
    bool show;
    int count;
    bool visible;
  };
  // Shows add one and hides take one off, but never below 0. The two surplus hides in the second
  // row leave the count at 0, so the show after them gives 1 and makes the cursor visible at once.
  const Step steps[] = {
      {true, 1, true},  {true, 2, true},   {false, 1, true}, {true, 2, true},   {false, 1, true},
      {false, 0, false}, {false, 0, false}, {false, 0, false}, {true, 1, true}, {false, 0, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // IsActive and the object's own active state are both compared after each call, so the count
    // and what is on screen cannot drift apart unnoticed.
    UiLoadingCursor::Show(steps[i].show);
    ASSERT_TRUE(UiLoadingCursor::pInstance()) << "made from the built-in template on first use";
    EXPECT_EQ(UiLoadingCursor::ShowCount(), steps[i].count);
    EXPECT_EQ(UiLoadingCursor::IsActive(), steps[i].visible);
    EXPECT_EQ(UiLoadingCursor::pInstance()->gameObject()->activeSelf(), steps[i].visible);
  }
  // A handle would turn empty if the scene load destroyed the cursor, where a plain pointer would
  // tell nothing.
  engine::Handle<engine::GameObject> cursor(UiLoadingCursor::pInstance()->gameObject());
  E().LoadScene("next");
  Step();
  EXPECT_TRUE(cursor) << "kept across scene loads";
}

TEST_F(LoadingOverlaysTest, TheCursorBarShowsItsPercentageOnlyWhenAsked) {
  UiLoadingCursor::Show(true);
  UiLoadingCursor* cursor = UiLoadingCursor::pInstance();
  ASSERT_TRUE(cursor);
  engine::GameObject* bar = cursor->_ProgressBar.Get();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->activeSelf()) << "hidden when the cursor is made";
  UiLoadingCursor::ShowProgress(true);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_EQ(cursor->_ProgressText->text(), "0%");
  UiLoadingCursor::SetProgress(0.456f);
  // The label cuts 45.6 down to 45 and does not round it, while the fill keeps the exact 0.456.
  EXPECT_EQ(cursor->_ProgressText->text(), "45%");
  EXPECT_FLOAT_EQ(cursor->_ProgressFill->fillAmount(), 0.456f);
  // Removes the cursor whatever its count; after the frame there is neither an instance nor an
  // active cursor.
  UiLoadingCursor::Destroy();
  Step();
  EXPECT_FALSE(UiLoadingCursor::pInstance());
  EXPECT_FALSE(UiLoadingCursor::IsActive());
  UiLoadingCursor::SetProgress(0.5f);  // without an instance: nothing
  UiLoadingCursor::ShowProgress(true);

  // A cursor the game makes itself replaces the template.
  UiLoadingCursor::Reset();
  engine::GameObject* own = E().CreateObject("OwnCursor");
  // Has to be set while there is no cursor, since it is consulted when Show needs to make one. The
  // function returns the component it added, and that becomes the instance.
  UiLoadingCursor::LoadingFunction = [own] { return own->AddComponent<UiLoadingCursor>(); };
  UiLoadingCursor::Show(true);
  EXPECT_EQ(UiLoadingCursor::pInstance()->gameObject(), own);
}

TEST_F(LoadingOverlaysTest, TheInputBlockerSwallowsTouchesWhileCountedOrTimed) {
  // A button under the blocker, in the middle of the screen.
  engine::GameObject* canvas = E().CreateObject("Screen");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* buttonObject = E().CreateObject("Button", canvas);
  buttonObject->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
  auto* buttonImage = buttonObject->AddComponent<engine::Image>();
  buttonObject->AddComponent<engine::Button>();
  const engine::Vector2 middle{640, 360};
  // Checks the setup before the blocker exists: the button, 200 by 100 in the centre, is hit at
  // (640, 360). Without this the later checks that the touch is taken would prove little.
  EXPECT_EQ(engine::EventSystem::RaycastAll(middle), buttonImage);

  // Two shows and one hide leave a count of 1, so the blocker is still up.
  UiInputBlocker::Show(true);
  UiInputBlocker::Show(true);
  UiInputBlocker::Show(false);
  EXPECT_TRUE(UiInputBlocker::IsVisible());
  EXPECT_NE(engine::EventSystem::RaycastAll(middle), buttonImage) << "the blocker takes the touch";
  // One hide too many: the count stops at 0, and the touch reaches the button again.
  UiInputBlocker::Show(false);
  UiInputBlocker::Show(false);
  EXPECT_FALSE(UiInputBlocker::IsVisible());
  EXPECT_EQ(UiInputBlocker::pInstance()->pRefCount(), 0);
  EXPECT_EQ(engine::EventSystem::RaycastAll(middle), buttonImage);

  // Looked at 0.1 s before and 0.1 s after the end of the one second block.
  UiInputBlocker::BlockInput(1.0f);
  RunFor(0.9);
  EXPECT_TRUE(UiInputBlocker::IsVisible());
  RunFor(0.2);
  EXPECT_FALSE(UiInputBlocker::IsVisible()) << "the timed block ends by itself";

  // A second timed block before the first ends: the time is replaced, the second show stays.
  UiInputBlocker::BlockInput(1.0f);
  RunFor(0.5);
  // Comes half way through the first block and starts the time again. At 1.3 s the timer still
  // runs, although the first block would have ended at 1 s; by 1.6 s it has stopped. Two shows
  // were counted and the timer took back one, so a count of 1 keeps the blocker visible.
  UiInputBlocker::BlockInput(1.0f);
  RunFor(0.8);
  EXPECT_TRUE(UiInputBlocker::pInstance()->pTimerRunning());
  RunFor(0.3);
  EXPECT_FALSE(UiInputBlocker::pInstance()->pTimerRunning());
  EXPECT_TRUE(UiInputBlocker::IsVisible());
  EXPECT_EQ(UiInputBlocker::pInstance()->pRefCount(), 1);
}

class ToastTest : public LoadingOverlaysTest {
protected:
  // The base constructor has already made the bindings, so the signals can be fetched here. The
  // toast is made without an assertion, which a constructor cannot use, so the tests assert on it
  // first.
  ToastTest() {
    toast = Make<UiToast>("PfUiToast");
    show = Bound<VantrelGames::UI::SigShowToast>();
    hide = Bound<VantrelGames::UI::SigHideToast>();
  }
  // The toast shows and hides by switching its own object on and off, so the active state is what
  // a player sees.
  bool Visible() const { return toast->gameObject()->activeSelf(); }
  std::string Text() const { return toast->_Text->_TextItem->text(); }

  UiToast* toast = nullptr;
  std::shared_ptr<VantrelGames::UI::SigShowToast> show;
  std::shared_ptr<VantrelGames::UI::SigHideToast> hide;
};

TEST_F(ToastTest, EachLengthHoldsItsTimeAndThenHides) {
  ASSERT_TRUE(toast);
  EXPECT_FALSE(Visible()) << "starts hidden";
  // INT_MIN is what the lookup gives for a type that the table does not list.
  EXPECT_EQ(VantrelGames::UiBase::SortOrderOf(toast), INT_MIN) << "not in the sort-order table";
  struct Case {
    ToastLength length;
    double hold;
    const char* name;
  };
  // The last case is a value with no named length: it is held for 5 s and logged as Long.
  for (const Case& c : {Case{ToastLength::Short, 2, "Short"}, Case{ToastLength::Medium, 3, "Medium"},
                        Case{ToastLength::Long, 5, "Long"}, Case{ToastLength(7), 5, "Long"}}) {
    SCOPED_TRACE(c.hold);
    show->Dispatch("Saved", false, c.length);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Saved");
    // Brackets the end of the hold: still up 0.1 s before it and gone 0.1 s after it.
    RunFor(c.hold - 0.1);
    EXPECT_TRUE(Visible());
    RunFor(0.2);
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(mLogs.Contains(std::string("Showing Toast: Saved, length: ") + c.name));
  }
}

TEST_F(ToastTest, ANewToastReplacesTheShownOneAndHideEndsItAtOnce) {
  ASSERT_TRUE(toast);
  show->Dispatch("first", false, ToastLength::Short);
  // The first toast has half a second left when the second one comes. At 3 s the first one's time
  // is long over, yet the toast is up; the second ends 2 s after its own start, at 3.5 s.
  RunFor(1.5);
  show->Dispatch("second", false, ToastLength::Short);
  EXPECT_EQ(Text(), "second");
  RunFor(1.5);
  EXPECT_TRUE(Visible()) << "its time started again";
  RunFor(0.6);
  EXPECT_FALSE(Visible());

  show->Dispatch("long one", false, ToastLength::Long);
  RunFor(1.0);
  hide->Dispatch();
  EXPECT_FALSE(Visible());
  // Runs past the time at which the long toast would have ended by itself, so a timer left over
  // from it would show up here.
  RunFor(5.0);
  EXPECT_FALSE(Visible());
}

TEST_F(ToastTest, ALocalisedToastShowsTheCurrentLanguagesText) {
  ASSERT_TRUE(toast);
  // Clears texts an earlier test may have loaded, so that Init really loads them. The content has
  // to be ready before that, which the other toast tests do not need.
  VantrelGames::Locale::Localization::ResetState();
  StartReady();
  bool loaded = false;
  VantrelGames::Locale::Localization::Init(
      VantrelGames::Locale::Localization::ReadyCallback::Bind(receiver, [&](bool ok) { loaded = ok; }));
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  // The flag decides how the text is taken: with true it is a key to look up, and with false the
  // same string is shown as it stands.
  show->Dispatch("confirm_bttn", true, ToastLength::Short);
  EXPECT_EQ(Text(), "Confirm");
  show->Dispatch("confirm_bttn", false, ToastLength::Short);
  EXPECT_EQ(Text(), "confirm_bttn");
  VantrelGames::Locale::Localization::ResetState();
}

// Needs no engine or fixture, because the animator is driven by calling Update with a time by
// hand.
TEST(LoadingAnimators, TheDotsGrowToTheirMaximumAndStartAgain) {
  VantrelGames::LoadingTextAnim dots;
  std::vector<size_t> seen;
  dots.OnUpdate = [&](const std::string& text) { seen.push_back(text.size()); };
  // The 14 updates give 7 reports, one for every two updates, or 0.2 s. After three dots the text
  // goes to none and then grows again.
  for (int i = 0; i < 14; ++i) dots.Update(0.1f);
  EXPECT_EQ(seen, (std::vector<size_t>{2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(LoadingOverlaysTest, TheCircularLoaderFillsOverItsTimeAndLoops) {
  engine::GameObject* ring = E().CreateObject("Ring");
  // The image is added before the loader, which turns it into a filled image as it is added; a
  // plain image would not show a fill amount.
  auto* image = ring->AddComponent<engine::Image>();
  ring->AddComponent<VantrelGames::CircularLoader>()->_Time = 1.0f;
  EXPECT_EQ(image->type(), engine::Image::Type::Filled);
  std::vector<float> fills;
  for (int i = 0; i < 6; ++i) {
    // Quarters are exact in floating point, so the fills can be compared for equality with no
    // tolerance.
    Step(0.25);
    fills.push_back(image->fillAmount());
  }
  // 0.25, 0.5, 0.75, 1; past the time the fill keeps its value for a frame, then starts again.
  EXPECT_EQ(fills, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.25f}));
}

}  // namespace
