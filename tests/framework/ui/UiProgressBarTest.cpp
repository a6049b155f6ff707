// Progress bars: a bar that drains over real time (through frame drops and the background), the
// full and empty ends, animations of zero length, set values, and the slider's labels.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiSliderItem.h"

namespace {

using VantrelGames::UiProgressBar;
using VantrelGames::UiProgressBarBase;
using VantrelGames::UiSliderItem;

// Drives progress bars and a labelled slider with a clock the tests move themselves, and checks
// fill, text and callbacks. Make hooks a bar's three callbacks to one shared list, so a test sees
// both which were raised and in what order. Tests that reuse a bar or make several have to clear
// that list between cases.
class Bars : public uitest::UiFixture {
protected:
  Bars() { canvas = RectOf(RootCanvas("Canvas")); }

  template <class B>
  B* Make() {
    engine::RectTransform* node = Node("Bar", canvas);
    node->gameObject()->AddComponent<engine::Text>();
    auto* bar = node->gameObject()->AddComponent<B>();
    bar->OnAnimComplete = Record(bar, "complete");
    bar->OnFull = Record(bar, "full");
    bar->OnEmpty = Record(bar, "empty");
    // Only UiProgressBar gets a fill image. For the base class this branch is discarded at compile
    // time, so the base needs no _Bar member, and its tests read _Progress instead.
    if constexpr (std::is_same_v<B, UiProgressBar>) {
      bar->_Bar = Node("Fill", node)->gameObject()->AddComponent<engine::Image>();
      bar->_Bar->SetFillAmount(0);
    }
    return bar;
  }
  // The callback keeps only the pointer to the name, which is fine for the string literals passed
  // in Make.
  UiProgressBarBase::Callback Record(UiProgressBarBase* bar, const char* what) {
    return UiProgressBarBase::Callback::Bind(bar, [this, what](UiProgressBarBase*) { calls.emplace_back(what); });
  }

  engine::RectTransform* canvas = nullptr;
  std::vector<std::string> calls;
};

TEST_F(Bars, ADrainingBarFollowsRealTimeThenReportsEmpty) {
  auto* bar = Make<UiProgressBar>();
  // A bar is enabled only while an animation runs.
  EXPECT_FALSE(bar->enabled());

  // Full to empty in 4 seconds, so the fill is 1 - elapsed / 4: 0.875 after 0.5 s and 0.625 after
  // 1.5 s.
  bar->SetProgress(1, 0, 4);
  EXPECT_FLOAT_EQ(bar->GetRemainingSeconds(), 4);
  Step(0.5);
  EXPECT_NEAR(bar->_Bar->fillAmount(), 0.875f, 1e-4);
  // A frame of one second counts whole, though the game's frame time is cut shorter.
  Step(1.0);
  EXPECT_NEAR(bar->_Bar->fillAmount(), 0.625f, 1e-4);
  EXPECT_NEAR(bar->GetElapsedSeconds(), 1.5f, 1e-4);
  // So does time in the background.
  E().NotifyPause(true);
  // The clock moves on without a frame being stepped. The next step brings the total to 0.5 + 1 +
  // 1.5 + 0.5 = 3.5 s, which leaves 0.125.
  Clock().Advance(1.5);
  E().NotifyPause(false);
  Step(0.5);
  EXPECT_NEAR(bar->_Bar->fillAmount(), 0.125f, 1e-4);
  EXPECT_TRUE(calls.empty());

  // This passes the end at about 4.1 s; the completion is reported before the empty end.
  Step(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "empty"}));
  EXPECT_FLOAT_EQ(bar->_Progress, 0);
  EXPECT_FALSE(bar->enabled());
  // The overrun shows as a small negative remainder. It has to stay exactly the same afterwards,
  // since a finished bar no longer counts time.
  const float remaining = bar->GetRemainingSeconds();
  EXPECT_LT(remaining, 0);
  EXPECT_GT(remaining, -1);
  RunFor(2);
  EXPECT_EQ(bar->GetRemainingSeconds(), remaining);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Bars, AddedElapsedTimeGivesTheBarMoreTime) {
  auto* bar = Make<UiProgressBar>();
  bar->SetProgress(1, 0, 4);
  Step(2);
  // The call takes a second off the elapsed time: 2 - 1 + 0.5 = 1.5 s, so the progress is 1 - 1.5
  // / 4 = 0.625.
  bar->AddElapsedTime(1);
  Step(0.5);
  EXPECT_NEAR(bar->GetElapsedSeconds(), 1.5f, 1e-4);
  EXPECT_NEAR(bar->_Progress, 0.625f, 1e-4);
}

TEST_F(Bars, AnimationEndsReportFullOrEmpty) {
  struct Case {
    float start, end;
    std::vector<std::string> calls;
  };
  // Full is reported from an end of 0.98 but not 0.97. Empty needs a fall that reaches 0, so
  // stopping at 0.1 raises completion alone.
  const Case cases[] = {
      {0, 0.98f, {"complete", "full"}},
      {0, 0.97f, {"complete"}},
      {0.5f, 1, {"complete", "full"}},
      {1, 0, {"complete", "empty"}},
      {1, 0.1f, {"complete"}},
      {0, 0, {"complete"}},  // not draining: never empty
      {-3, 7, {"complete", "full"}},  // both ends clamped
  };
  auto* bar = Make<UiProgressBarBase>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end);
    calls.clear();
    bar->SetProgress(c.start, c.end, 1);
    // Half of the one-second animation, so the progress is midway between the clamped ends: 0 to
    // 0.98 gives 0.49, and -3 to 7 gives 0.5.
    RunFor(0.5, 0.1);
    EXPECT_NEAR(bar->_Progress, (std::clamp(c.start, 0.f, 1.f) + std::clamp(c.end, 0.f, 1.f)) / 2, 1e-4);
    RunFor(0.6, 0.1);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FLOAT_EQ(bar->_Progress, std::clamp(c.end, 0.f, 1.f));
  }
  // The two-value form starts from the current progress.
  bar->SetProgress(0.5f);
  // From 0.5 to 1 over 2 seconds, so one second in it stands at 0.75.
  bar->SetProgress(1.0f, 2.0f);
  RunFor(1, 0.1);
  EXPECT_NEAR(bar->_Progress, 0.75f, 1e-4);
}

TEST_F(Bars, AnAnimationOfNoTimeCompletesAtOnce) {
  for (float time : {0.0f, -2.0f}) {
    auto* bar = Make<UiProgressBar>();
    calls.clear();
    // With no time to run, both callbacks come from inside this call, before any frame. The step
    // below must not raise them again.
    bar->SetProgress(0, 1, time);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "full"}));
    EXPECT_FLOAT_EQ(bar->_Bar->fillAmount(), 1);
    EXPECT_FALSE(bar->enabled());
    Step();
    EXPECT_EQ(calls.size(), 2u);
    // Dividing an elapsed time of 0 by a length of 0 would give NaN.
    EXPECT_FALSE(std::isnan(bar->_Progress));
  }
}

TEST_F(Bars, SetValuesAreClampedAndWrittenAsAFraction) {
  auto* bar = Make<UiProgressBar>();
  struct Case {
    float value, max, progress;
    const char* text;
  };
  // The progress is value / max held to 0..1, while the text keeps the numbers as given: 12 / 4 is
  // 3, shown as a full bar reading "12/4".
  const Case cases[] = {
      {3, 4, 0.75f, "3/4"},
      {2.5f, 10, 0.25f, "2.5/10"},
      {12, 4, 1, "12/4"},
      {-1, 4, 0, "-1/4"},
      {5, 0, 1, "5/0"},  // no maximum: full when there is something
      {0, 0, 0, "0/0"},
  };
  for (const Case& c : cases) {
    bar->SetProgressAndtext(c.value, c.max);
    EXPECT_FLOAT_EQ(bar->_Progress, c.progress) << c.text;
    EXPECT_FLOAT_EQ(bar->_Bar->fillAmount(), c.progress) << c.text;
    EXPECT_EQ(bar->GetText(), c.text);
  }
  // NaN compares false with both bounds, so a plain clamp would let it through.
  bar->SetProgress(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(bar->_Progress, 0);
}

TEST_F(Bars, SliderLabelsFollowTheValue) {
  engine::RectTransform* node = Node("Slider", canvas, {200, 20});
  auto* slider = node->gameObject()->AddComponent<engine::Slider>();
  slider->SetMinValue(10);
  slider->SetMaxValue(50);
  slider->SetValue(20);
  auto label = [&](const char* name) { return Node(name, node)->gameObject()->AddComponent<engine::Text>(); };
  engine::Text* minText = label("Min");
  engine::Text* maxText = label("Max");
  engine::Text* valueText = label("Value");
  // The height of 30 is set beforehand to show that the widget moves the label only sideways.
  engine::Transform::Of(valueText->gameObject())->SetLocalPosition({0, 30, 0});
  // The widget goes on an object of its own, so it takes the labels it is given.
  engine::GameObject* holder = engine::GameObject::Create("Holder", canvas->gameObject());
  holder->SetActive(false);
  auto* item = holder->AddComponent<UiSliderItem>();
  item->_Slider = slider;
  item->_MinText = minText;
  item->_MaxText = maxText;
  item->_ValueText = valueText;
  // Activation alone fills the three labels and places the value label; no frame or SetValue is
  // needed.
  holder->SetActive(true);

  EXPECT_EQ(minText->text(), "10");
  EXPECT_EQ(maxText->text(), "50");
  EXPECT_EQ(valueText->text(), "20");
  const engine::Vector3 at = engine::Transform::Of(valueText->gameObject())->localPosition();
  // The position is the value's share of the maximum, not of the range: 20 / 50 * 200 = 80. In the
  // same way 37.5 gives 150 below.
  EXPECT_FLOAT_EQ(at.x, 80);
  EXPECT_FLOAT_EQ(at.y, 30);

  item->SetValue(37.5f);
  EXPECT_FLOAT_EQ(item->Value(), 37.5f);
  EXPECT_EQ(valueText->text(), "37.5");
  EXPECT_FLOAT_EQ(engine::Transform::Of(valueText->gameObject())->localPosition().x, 150);

  // With the flag off the text still follows the value, but the label stays at 150 instead of
  // moving to 200.
  item->_NeedToUpdateValueTextPosition = false;
  item->SetValue(50);
  EXPECT_EQ(valueText->text(), "50");
  EXPECT_FLOAT_EQ(engine::Transform::Of(valueText->gameObject())->localPosition().x, 150);

  // Once the widget is gone the slider no longer writes the label.
  engine::Engine::Current().DestroyImmediate(holder);
  // The slider and the label sit on other objects and outlive the holder, so this change would
  // still reach a listener the widget had left behind.
  slider->SetValue(15);
  EXPECT_EQ(valueText->text(), "50");
}

}  // namespace
