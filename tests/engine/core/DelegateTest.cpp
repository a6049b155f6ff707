#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "support/EngineFixture.h"

namespace {

struct Plain {
  int sum = 0;
  void Add(int v) { sum += v; }
  void AddRef(const int& v) { sum += 10 * v; }
};

struct Widget : engine::Component {
  int sum = 0;
  int* raised = nullptr;  // outlives the widget, so a call after its destruction is seen
  void Add(int v) {
    sum += v;
    if (raised != nullptr) *raised += v;
  }
};

using IntDelegate = engine::Delegate<void(int)>;

TEST(DelegateTest, EqualityIsTargetAndFunction) {
  Plain a, b;
  IntDelegate d1(&a, &Plain::Add), d2(&a, &Plain::Add), d3(&b, &Plain::Add), d4(&a, &Plain::AddRef);
  EXPECT_TRUE(d1 == d2);
  EXPECT_FALSE(d1 == d3);
  EXPECT_FALSE(d1 == d4);
  d1(2);
  d4(1);
  EXPECT_EQ(a.sum, 12);
  EXPECT_TRUE(d1.IsTargetAlive());
  auto lambda = [](int) {};
  auto l1 = IntDelegate::Bind(&a, lambda), l2 = IntDelegate::Bind(&a, lambda);
  EXPECT_TRUE(l1 == l2);
  EXPECT_FALSE(IntDelegate::Free(nullptr).HasTarget());
}

class DelegateEngineTest : public testsupport::EngineFixture {};

TEST_F(DelegateEngineTest, DestroyedEngineTargetIsReportedAndSkippedByEvents) {
  int raised = 0;
  auto* w = engine::GameObject::Create("w")->AddComponent<Widget>();
  w->raised = &raised;
  IntDelegate d(w, &Widget::Add, "Add");
  engine::Event<int> event;
  event.Add(d);
  event.Raise(3);
  EXPECT_EQ(w->sum, 3);
  EXPECT_EQ(d.TargetText(), "w (Widget)");
  E().DestroyImmediate(w->gameObject());
  EXPECT_FALSE(d.IsTargetAlive());
  EXPECT_EQ(d.TargetText(), "null");
  event.Raise(5);  // must not touch the destroyed target
  EXPECT_EQ(raised, 3);
}

// Handlers of destroyed targets are skipped but stay in the list: the count and the first handler
// answer the same before, during and after raises, however many raises went by.
TEST_F(DelegateEngineTest, HandlersOfDestroyedTargetsStayCountedAndFirst) {
  struct Case {
    const char* what;
    std::vector<bool> destroyed;  // one handler per target, in the order added
    bool firstAlive;
  };
  const Case cases[] = {
      {"destroyed first target", {true, false}, false},
      {"destroyed later target", {false, true}, true},
      {"destroyed targets around live ones", {true, true, false, true, false, true, true}, false},
      {"every target destroyed", {true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Event<int> event;
    std::vector<Widget*> widgets;
    for (size_t i = 0; i < c.destroyed.size(); ++i) {
      widgets.push_back(engine::GameObject::Create("w")->AddComponent<Widget>());
      event.Add(IntDelegate(widgets.back(), &Widget::Add));
    }
    for (size_t i = 0; i < c.destroyed.size(); ++i)
      if (c.destroyed[i]) E().DestroyImmediate(widgets[i]->gameObject());
    size_t countDuringRaise = 0;
    Plain observer;
    event.Add(IntDelegate::Bind(&observer, [&](int) { countDuringRaise = event.Count(); }));
    const size_t listed = c.destroyed.size() + 1;
    for (int raise = 0; raise < 3; ++raise) {
      event.Raise(1);
      EXPECT_EQ(countDuringRaise, listed) << "raise " << raise;
      EXPECT_EQ(event.Count(), listed) << "after raise " << raise;
      const IntDelegate* first = event.First();
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->HasTarget() && first->TargetText() != "null", c.firstAlive) << "after raise " << raise;
    }
    for (size_t i = 0; i < c.destroyed.size(); ++i) {
      if (!c.destroyed[i]) {
        EXPECT_EQ(widgets[i]->sum, 3);
      }
    }
  }
}

TEST(EventTest, SameHandlerTwiceAndRemovalTakesOne) {
  Plain p;
  engine::Event<int> event;
  IntDelegate d(&p, &Plain::Add);
  event.Add(d);
  event.Add(d);
  event.Raise(1);
  EXPECT_EQ(p.sum, 2);
  event.Remove(d);
  event.Raise(1);
  EXPECT_EQ(p.sum, 3);
}

// A handler subscribed twice that removes one occurrence of itself when it runs (the scene-loaded
// pattern): the raise under way still calls both, as a copy of the list would; a nested raise that
// begins after the removal calls only the one left.
TEST(EventTest, ARemovalDuringARaiseTakesEffectFromTheNextRaise) {
  engine::Event<int> event;
  std::vector<int> calls;
  int depth = 0;
  IntDelegate self;
  Plain owner;
  self = IntDelegate::Bind(&owner, [&](int v) {
    calls.push_back(v);
    event.Remove(self);
    if (v == 1 && depth++ == 0) event.Raise(2);
  });
  event.Add(self);
  event.Add(self);
  event.Raise(1);
  // Outer raise: first occurrence runs, removes the second, starts a nested raise (which sees one
  // occurrence and removes it); the outer raise still calls its second occurrence.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(event.Count(), 0u);
  event.Raise(3);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
