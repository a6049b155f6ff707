// The carousel: the timed advance that wraps round, a fling that hands the focus to the nearest
// child (the later of two at the same distance), a drag through the event system, and the lists it
// refuses to work on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiScrollSnap.h"

namespace {

using engine::GameObject;
using engine::Input;
using VantrelGames::UiScrollSnap;

class Carousel : public uitest::UiFixture {
protected:
  Carousel() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = RectOf(RootCanvas("Canvas"));
  }

  enum class Layout { Row, Column, None };
  // A 200 x 200 scroll view in the middle of the screen whose content holds `children` cells of
  // 200 x 200, 20 apart; cell 0 sits at the centre while the content stands at 0.
  UiScrollSnap* Make(int children, bool autoScroll, Layout layout = Layout::Row) {
    engine::RectTransform* view = Placed("Carousel", canvas, {640, 360}, {200, 200});
    view->SetPivot({0.5f, 0.5f});  // the snap centre is the view's own position
    view->gameObject()->AddComponent<engine::Image>();
    const bool row = layout != Layout::Column;
    engine::RectTransform* content = Node("Content", view, row ? engine::Vector2{860, 200} : engine::Vector2{200, 860});
    content->SetAnchorMin(row ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1});
    content->SetAnchorMax(content->anchorMin());
    content->SetPivot(content->anchorMin());
    if (layout != Layout::None) {
      engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
      if (row)
        group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
      else
        group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
      group->SetSpacing(20);
      group->SetChildControlWidth(false);
      group->SetChildControlHeight(false);
      group->SetChildForceExpandWidth(false);
      group->SetChildForceExpandHeight(false);
    }
    for (int i = 0; i < children; ++i) Node("Cell" + std::to_string(i), content, {200, 200})->gameObject()->AddComponent<engine::Image>();
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = row;
    scroll->vertical = !row;
    auto* snap = view->gameObject()->AddComponent<UiScrollSnap>();
    snap->_AutoScroll = autoScroll;
    Step(0.1);
    engine::Canvas::ForceUpdateCanvases();
    snap->Init();
    return snap;
  }
  float ContentX() const { return scroll->content()->anchoredPosition().x; }

  engine::RectTransform* canvas = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(Carousel, AdvancesEveryIntervalAndWrapsToTheFirst) {
  UiScrollSnap* snap = Make(4, true);
  ASSERT_TRUE(snap->IsInitialized());
  std::vector<int> shown{snap->IndexOfChildAtFocus()};
  std::vector<double> at{0};
  for (int frame = 1; frame <= 85; ++frame) {
    Step(0.1);
    if (snap->IndexOfChildAtFocus() != shown.back()) {
      shown.push_back(snap->IndexOfChildAtFocus());
      at.push_back(frame * 0.1);
    }
    // Just before each advance the content has eased onto the focused cell.
    if (frame % 20 == 19) {
      EXPECT_NEAR(ContentX(), -220.0f * float(snap->IndexOfChildAtFocus()), 5.0f) << "frame " << frame;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 2.0, 0.15) << "advance " << i;
  EXPECT_EQ(scroll->velocity(), engine::Vector2{});
  RunFor(1.5, 0.1);
  EXPECT_NEAR(ContentX(), 0.0f, 1.0f) << "back on the first cell";
}

TEST_F(Carousel, ListsItDoesNotWorkOnOrDoesNotAdvance) {
  struct Case {
    const char* name;
    int children;
    bool autoScroll;
    Layout layout;
    bool initialised;
  };
  const Case cases[] = {{"one child", 1, true, Layout::Row, false},
                        {"no layout group", 4, true, Layout::None, false},
                        {"without auto scroll", 4, false, Layout::Row, true},
                        {"a column without auto scroll", 3, false, Layout::Column, true}};
  for (const Case& c : cases) {
    UiScrollSnap* snap = Make(c.children, c.autoScroll, c.layout);
    EXPECT_EQ(snap->IsInitialized(), c.initialised) << c.name;
    EXPECT_EQ(snap->enabled(), c.initialised) << c.name;
    RunFor(10, 0.1);
    EXPECT_EQ(snap->IndexOfChildAtFocus(), 0) << c.name;
    E().DestroyImmediate(snap->gameObject());
  }
}

TEST_F(Carousel, AFlingFocusesTheNearestCellTheLaterOfTwoEqual) {
  struct Case {
    const char* name;
    Layout layout;
    float at;  // where the content stands when the fling starts
    int focus;
    float destination;
  };
  const Case cases[] = {{"between cells 0 and 1", Layout::Row, -110, 1, -220},
                        {"nearer cell 2", Layout::Row, -400, 2, -440},
                        {"a column, between 1 and 2", Layout::Column, 330, 2, 440}};
  for (const Case& c : cases) {
    UiScrollSnap* snap = Make(4, false, c.layout);
    engine::RectTransform* content = scroll->content();
    content->SetAnchoredPosition(c.layout == Layout::Column ? engine::Vector2{0, c.at} : engine::Vector2{c.at, 0});
    scroll->SetVelocity(c.layout == Layout::Column ? engine::Vector2{0, 5} : engine::Vector2{5, 0});
    Step(0.1);
    EXPECT_EQ(snap->IndexOfChildAtFocus(), c.focus) << c.name;
    EXPECT_FLOAT_EQ(snap->DestinationPos(), c.destination) << c.name;
    E().DestroyImmediate(snap->gameObject());
  }
}

TEST_F(Carousel, ADraggedAndReleasedRowSettlesOnACellAndTheIntervalCountsAgain) {
  UiScrollSnap* snap = Make(4, true);
  Input::SetMousePosition({640, 360});
  Step(0.1);
  Input::PressMouseButton(0);
  Step(0.1);
  for (float x : {620.0f, 560.0f, 480.0f, 420.0f}) {
    Input::SetMousePosition({x, 360});
    Step(0.1);
  }
  EXPECT_LT(ContentX(), -150.0f) << "the content follows the drag";
  Input::ReleaseMouseButton(0);
  Step(0.1);
  EXPECT_NE(scroll->velocity(), engine::Vector2{}) << "released, it keeps moving";
  // It flies on, then eases onto the cell it slowed down nearest; the advance waits its interval
  // from that last focus, so nothing moves on while the row settles.
  ASSERT_TRUE(StepUntil([&] { return scroll->velocity() == engine::Vector2{}; }, 0.05));
  const int settled = snap->IndexOfChildAtFocus();
  EXPECT_GE(settled, 1);
  RunFor(1.5, 0.05);
  EXPECT_EQ(snap->IndexOfChildAtFocus(), settled);
  EXPECT_NEAR(ContentX(), -220.0f * float(settled), 2.0f);
  RunFor(1.0, 0.05);
  EXPECT_EQ(snap->IndexOfChildAtFocus(), (settled + 1) % 4) << "then the carousel goes on";
}

}  // namespace
