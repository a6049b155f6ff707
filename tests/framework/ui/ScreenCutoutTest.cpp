// Screen cut-outs and orientation: the orientation watcher's notices, the marker over the first
// cut-out, the element moved off it per orientation, and the forced orientation of a scene.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/AvoidNotch.h"
#include "framework/ui/NotchController.h"
#include "framework/ui/Orientation.h"
#include "framework/ui/SetOrientation.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using VantrelGames::AvoidNotch;
using VantrelGames::NotchController;
using VantrelGames::Orientation;
using VantrelGames::SetOrientation;

class ScreenCutouts : public uitest::UiFixture {
protected:
  ~ScreenCutouts() override { Orientation::OnOrientationChange().Clear(); }

  // The screen as a phone in that orientation with its cut-out `margin` pixels deep at the edge
  // the orientation puts the camera on.
  static void Phone(ScreenOrientation orientation, float margin) {
    const bool portrait = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const float w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
    Screen::SetResolution(int(w), int(h));
    Screen::SetOrientation(orientation);
    switch (orientation) {
      case ScreenOrientation::Portrait: Screen::SetSafeArea({0, 0, w, h - margin}); break;
      case ScreenOrientation::PortraitUpsideDown: Screen::SetSafeArea({0, margin, w, h - margin}); break;
      case ScreenOrientation::LandscapeLeft: Screen::SetSafeArea({margin, 0, w - margin, h}); break;
      case ScreenOrientation::LandscapeRight: Screen::SetSafeArea({0, 0, w - margin, h}); break;
      case ScreenOrientation::Unknown: break;
    }
  }

  // The watcher, an overlay canvas with the marker anchored at its bottom-left corner, and one
  // element at `at` (screen pixels) with its avoider.
  void Build(Vector2 at, Vector2 offset = {}) {
    engine::GameObject::Create("Orientation")->AddComponent<Orientation>();
    canvas = RectOf(RootCanvas("Canvas"));
    marker = Placed("Notch", canvas, {0, 0}, {0, 0});
    notch = marker->gameObject()->AddComponent<NotchController>();
    element = Placed("Chat", canvas, at, {100, 100});
    avoid = element->gameObject()->AddComponent<AvoidNotch>();
    avoid->Offset = offset;
  }
  Vector2 Where() const { return {element->position().x, element->position().y}; }

  engine::RectTransform* canvas = nullptr;
  engine::RectTransform* marker = nullptr;
  engine::RectTransform* element = nullptr;
  NotchController* notch = nullptr;
  AvoidNotch* avoid = nullptr;
};

TEST_F(ScreenCutouts, AnElementOverTheCutoutMovesAwayFromItPerOrientation) {
  const struct {
    ScreenOrientation orientation;
    Vector2 at;     // the element's bottom-left corner, over the cut-out
    Vector2 moved;  // where it goes: the cut-out's depth away from its edge, plus the offset (5, 7)
  } cases[] = {
      {ScreenOrientation::Portrait, {300, 1200}, {305, 1147}},
      {ScreenOrientation::PortraitUpsideDown, {300, 0}, {305, 67}},
      {ScreenOrientation::LandscapeLeft, {0, 300}, {85, 307}},
      {ScreenOrientation::LandscapeRight, {1200, 300}, {1125, 307}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToString(c.orientation));
    Phone(c.orientation, c.orientation == ScreenOrientation::Portrait || c.orientation == ScreenOrientation::PortraitUpsideDown ? 60 : 80);
    Build(c.at, {5, 7});
    Step();
    EXPECT_EQ(Where(), c.at) << "one frame end: not yet";
    Step();
    EXPECT_EQ(Where(), c.moved);
    const Rect cut = Screen::cutouts().front();
    EXPECT_EQ(notch->NotchSize(), cut.size());
    EXPECT_EQ(notch->NotchPosition(), cut.position());
    EXPECT_EQ(marker->sizeDelta(), cut.size());
    // An element clear of the cut-out stays.
    engine::RectTransform* clear = Placed("Clear", canvas, {400, 400}, {100, 100});
    clear->gameObject()->AddComponent<AvoidNotch>();
    RunFor(0.2);
    EXPECT_EQ(clear->position().x, 400);
    EXPECT_EQ(clear->position().y, 400);
    for (size_t i = E().RootCount(); i-- > 0;) E().Destroy(E().GetRoot(i));
    Step();
    Orientation::OnOrientationChange().Clear();
  }
}

TEST_F(ScreenCutouts, TurningThePhoneNotifiesOnceFollowsForThreeSecondsAndMovesAgain) {
  Phone(ScreenOrientation::Portrait, 60);
  Build({300, 1200});
  std::vector<ScreenOrientation> heard;
  Orientation::OnOrientationChange().Add(engine::Delegate<void(ScreenOrientation)>::Bind(
      &heard, [&heard](ScreenOrientation o) { heard.push_back(o); }));
  RunFor(0.2);
  EXPECT_EQ(Where(), (Vector2{300, 1140}));
  EXPECT_EQ(Orientation::Width(), 720);
  EXPECT_EQ(Orientation::Height(), 1280);
  RunFor(3.5);
  EXPECT_FALSE(notch->IsFollowing());

  // Landscape left, with the element now over the cut-out on the left.
  Phone(ScreenOrientation::LandscapeLeft, 80);
  element->SetAnchoredPosition({0, 300});
  avoid->SetDirty();  // its remembered place is the one it had when enabled
  Step();
  EXPECT_EQ(heard, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
  EXPECT_TRUE(mLogs.Contains("Orientation changed to : LandscapeLeft, Previous : Portrait\nRes: 720x1280, Scree Res: 1280x720"));
  EXPECT_TRUE(notch->IsFollowing());
  // Back at its remembered place (300, 1200): off the left cut-out, so it stays there.
  Step();
  EXPECT_EQ(Where(), (Vector2{300, 1200}));
  EXPECT_EQ(notch->NotchSize(), (Vector2{80, 720}));
  RunFor(2.8);
  EXPECT_TRUE(notch->IsFollowing());
  RunFor(0.3);
  EXPECT_FALSE(notch->IsFollowing());

  // Portrait again: back to the remembered place, which overlaps the top cut-out: down 60.
  Phone(ScreenOrientation::Portrait, 60);
  RunFor(0.2);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Where(), (Vector2{300, 1140}));
}

TEST_F(ScreenCutouts, WithoutACutoutTheMarkerRemovesItselfAndElementsStay) {
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Build({0, 300});
  engine::Handle<engine::GameObject> markerObject = marker->gameObject();
  RunFor(0.2);
  EXPECT_FALSE(markerObject);
  EXPECT_EQ(NotchController::Instance(), nullptr);
  EXPECT_EQ(Where(), (Vector2{0, 300}));
}

TEST_F(ScreenCutouts, SetOrientationForcesTheFirstAllowedOneOnlyWhenNeeded) {
  using O = ScreenOrientation;
  const struct {
    std::vector<O> allowed;
    O after;
    bool active;
    const char* line;
  } cases[] = {
      {{}, O::LandscapeLeft, true, "Already in the expected orientation of LandscapeLeft"},
      {{O::LandscapeRight, O::LandscapeLeft}, O::LandscapeLeft, true, "Already in the expected orientation of LandscapeLeft"},
      {{O::Portrait, O::PortraitUpsideDown}, O::Portrait, false, "Changing orientation from: LandscapeLeft to: Portrait"},
  };
  for (const auto& c : cases) {
    Screen::SetOrientation(O::LandscapeLeft);
    mLogs.Clear();
    engine::GameObject* object = engine::GameObject::Create("Orient");
    object->SetActive(false);
    object->AddComponent<SetOrientation>()->_AllowedOrientations = c.allowed;
    object->SetActive(true);
    EXPECT_EQ(Screen::orientation(), c.after) << c.line;
    EXPECT_EQ(object->activeSelf(), c.active) << c.line;
    EXPECT_TRUE(mLogs.Contains(c.line)) << c.line;
  }

  // Off mobile platforms the component's object goes, and nothing is forced.
  Screen::SetOrientation(O::LandscapeLeft);
  engine::Application::Facts facts;
  facts.persistentDataPath = engine::Application::PersistentDataPath();
  facts.contentPath = engine::Application::ContentPath();
  facts.platform = "Windows";
  engine::Application::Configure(facts);
  engine::GameObject* desk = engine::GameObject::Create("Orient");
  desk->SetActive(false);
  desk->AddComponent<SetOrientation>()->_AllowedOrientations = {O::Portrait};
  engine::Handle<engine::GameObject> deskObject = desk;
  desk->SetActive(true);
  Step();
  EXPECT_FALSE(deskObject);
  EXPECT_EQ(Screen::orientation(), O::LandscapeLeft);
  facts.platform = "Android";
  engine::Application::Configure(facts);
}

}  // namespace
