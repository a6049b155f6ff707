// The drawer: the arrow's angles per direction, a move by the arrow button over its time, and a
// drag part-way that opens the rest of the way from the fraction already dragged.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiSlidingController.h"

namespace {

using engine::GameObject;
using engine::Input;
using VantrelGames::SlideDirection;
using VantrelGames::UiSlidingController;

class Drawer : public uitest::UiFixture {
protected:
  Drawer() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = RectOf(RootCanvas("Canvas"));
  }

  // A 200 x 400 panel at the left edge of the screen with the controller on it, and an arrow.
  UiSlidingController* Make(SlideDirection direction) {
    engine::RectTransform* panel = Placed("Panel", canvas, {0, 100}, {200, 400});
    panel->gameObject()->AddComponent<engine::Image>();
    arrow = Node("Arrow", canvas, {40, 40})->gameObject();
    auto* drawer = panel->gameObject()->AddComponent<UiSlidingController>();
    drawer->mSlidingUi = panel->gameObject();
    drawer->mSlideDirection = direction;
    drawer->mButtonToRotate = arrow;
    drawer->OnOpenEvent.Add(engine::Event<>::Handler::Bind(this, [this] { journal.push_back("open"); }));
    drawer->OnOpenedEvent.Add(engine::Event<>::Handler::Bind(this, [this] { journal.push_back("opened"); }));
    drawer->OnCloseEvent.Add(engine::Event<>::Handler::Bind(this, [this] { journal.push_back("close"); }));
    drawer->OnClosedEvent.Add(engine::Event<>::Handler::Bind(this, [this] { journal.push_back("closed"); }));
    Step(0.1);
    return drawer;
  }
  float ArrowAngle() const { return engine::Transform::Of(arrow)->localEulerAngles().z; }
  static float X(UiSlidingController* d) { return RectOf(d)->anchoredPosition().x; }

  engine::RectTransform* canvas = nullptr;
  GameObject* arrow = nullptr;
  std::vector<std::string> journal;
};

TEST_F(Drawer, TheArrowShowsTheWayForEachDirection) {
  struct Case {
    SlideDirection direction;
    float closed, open;
    engine::Vector2 end;
  };
  const Case cases[] = {{SlideDirection::LeftToRight, 180, 0, {400, 100}},
                        {SlideDirection::RightToLeft, 0, 180, {-400, 100}},
                        {SlideDirection::TopToBottom, 270, 90, {0, -300}},
                        {SlideDirection::BottomToTop, 90, 270, {0, 500}}};
  for (const Case& c : cases) {
    UiSlidingController* drawer = Make(c.direction);
    EXPECT_FLOAT_EQ(ArrowAngle(), c.closed);
    EXPECT_EQ(drawer->EndPos(), c.end);
    drawer->mTimeToLerp = 0.5f;
    drawer->OnArrowButtonClicked();
    RunFor(0.6, 0.1);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_EQ(RectOf(drawer)->anchoredPosition(), c.end);
    EXPECT_FLOAT_EQ(ArrowAngle(), c.open);
    drawer->OnArrowButtonClicked();
    RunFor(0.6, 0.1);
    EXPECT_FALSE(drawer->IsOpen());
    EXPECT_FLOAT_EQ(ArrowAngle(), c.closed);
    E().DestroyImmediate(drawer->gameObject());
    E().DestroyImmediate(arrow);
  }
  EXPECT_EQ(journal.size(), 16u);
}

TEST_F(Drawer, ADragPartWayOpensTheRestFromThatFraction) {
  UiSlidingController* drawer = Make(SlideDirection::LeftToRight);
  // Drag the panel 100 to the right (a quarter of the 400) and let go; the drag begins past the
  // event system's threshold, at 120.
  Input::SetMousePosition({100, 300});
  Step(0.1);
  Input::PressMouseButton(0);
  Step(0.1);
  for (float x : {120.0f, 160.0f, 220.0f}) {
    Input::SetMousePosition({x, 300});
    Step(0.1);
  }
  EXPECT_FLOAT_EQ(X(drawer), 100) << "the panel follows the drag";
  EXPECT_TRUE(journal.empty());
  Input::ReleaseMouseButton(0);
  Step(0.1);  // the release: the move starts at 0.25 of its second, then one frame step at the frame's end
  EXPECT_EQ(journal, std::vector<std::string>{"open"});
  EXPECT_TRUE(drawer->IsMoving());
  EXPECT_NEAR(X(drawer), 400 * 0.35f, 1e-3) << "a quarter, and one frame's tenth";
  RunFor(0.8, 0.1);
  EXPECT_FLOAT_EQ(X(drawer), 400);
  EXPECT_EQ(journal, (std::vector<std::string>{"open", "opened"}));
  EXPECT_FLOAT_EQ(ArrowAngle(), 0);
  // While it moves it takes no click.
  drawer->OnArrowButtonClicked();
  drawer->OnArrowButtonClicked();
  Step(0.1);
  EXPECT_TRUE(drawer->IsMoving());
  RunFor(1.1, 0.1);
  EXPECT_FALSE(drawer->IsOpen());
  EXPECT_EQ(journal, (std::vector<std::string>{"open", "opened", "close", "closed"}));
}

}  // namespace
