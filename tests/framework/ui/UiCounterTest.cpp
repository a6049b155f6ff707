// Number counters: values frame by frame (whole numbers cut toward zero), the end value written
// after the completion callback, the start read from the label, decimal patterns and zero durations.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiCounter.h"

namespace {

using VantrelGames::UiCounterBase;
using VantrelGames::UiFloatCounter;
using VantrelGames::UiIntCounter;

class Counters : public uitest::UiFixture {
protected:
  template <class C>
  C* Make() {
    engine::RectTransform* node = Node("Counter", RectOf(RootCanvas("Canvas")));
    text = node->gameObject()->AddComponent<engine::Text>();
    auto* counter = node->gameObject()->AddComponent<C>();
    counter->_TextItem = text;
    return counter;
  }
  // The label's text after each frame of a quarter second, until the counter stops.
  template <class C>
  std::vector<std::string> Texts(C* counter) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100 && counter->enabled(); ++i) {
      Step(0.25);
      texts.push_back(text->text());
    }
    return texts;
  }

  engine::Text* text = nullptr;
};

TEST_F(Counters, WholeNumbersAreCutTowardZeroAndEndOnTheEndValue) {
  struct Case {
    int start, end;
    float duration;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {0, 100, 2, {"12", "25", "37", "50", "62", "75", "87", "100"}},
      {3, -3, 1, {"2", "0", "-1", "-3"}},
      {7, 7, 0.5f, {"7", "7"}},
      // A duration of zero or less completes at the first frame.
      {5, 9, 0, {"9"}},
      {5, 9, -1, {"9"}},
  };
  auto* counter = Make<UiIntCounter>();
  EXPECT_FALSE(counter->enabled());  // idle until Init
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    counter->Init(c.start, c.end, c.duration);
    EXPECT_EQ(Texts(counter), c.texts);
    EXPECT_EQ(counter->Value, c.end);
  }
}

TEST_F(Counters, CallbacksComeBeforeTheTextOfTheirFrame) {
  auto* counter = Make<UiIntCounter>();
  text->SetText("40");
  std::vector<std::string> progressSeen;
  std::vector<std::string> completeSeen;
  int completeValue = 0;
  using Callback = UiCounterBase<int>::Callback;
  counter->Init(std::nullopt, 60, 1,
                Callback::Bind(counter, [&](UiCounterBase<int>* c) { progressSeen.push_back(text->text() + "@" + std::to_string(c->Value)); }),
                Callback::Bind(counter, [&](UiCounterBase<int>* c) {
                  completeSeen.push_back(text->text());
                  completeValue = c->Value;
                }));
  EXPECT_EQ(Texts(counter), (std::vector<std::string>{"45", "50", "55", "60"}));
  // Each progress call sees the value of its frame and the text of the frame before.
  EXPECT_EQ(progressSeen, (std::vector<std::string>{"40@45", "45@50", "50@55"}));
  EXPECT_EQ(completeSeen, (std::vector<std::string>{"55"}));
  EXPECT_EQ(completeValue, 60);

  // A label that is not a number starts from 0.
  text->SetText("many");
  counter->Init(std::nullopt, 4, 0.5f);
  EXPECT_EQ(Texts(counter), (std::vector<std::string>{"2", "4"}));
  // Reset empties the label and stops.
  counter->Init(0, 4, 1);
  Step(0.25);
  counter->Reset();
  EXPECT_EQ(text->text(), "");
  EXPECT_FALSE(counter->enabled());
}

TEST_F(Counters, FloatsAreWrittenWithTheirDecimalPattern) {
  auto* counter = Make<UiFloatCounter>();
  counter->SetNoOfDecimalPlace(3);
  counter->Init(0, 1, 2);
  EXPECT_EQ(counter->mPattern, "0.###");
  EXPECT_EQ(Texts(counter), (std::vector<std::string>{"0.125", "0.25", "0.375", "0.5", "0.625", "0.75", "0.875", "1"}));

  // No decimals asked for: the pattern stays as it was.
  counter->SetNoOfDecimalPlace(0);
  text->SetText("2.25");
  counter->Init(std::nullopt, 3.25f, 0.5f);
  EXPECT_EQ(counter->mPattern, "0.###");
  EXPECT_EQ(Texts(counter), (std::vector<std::string>{"2.75", "3.25"}));

  // The float counter's reset writes its value rather than an empty text.
  counter->Reset();
  EXPECT_EQ(text->text(), "3.25");
}

}  // namespace
