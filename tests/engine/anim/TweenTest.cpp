/*
 * Checks Tween and its sequences by moving values of a Panel component and reading them back after
 * counted frames. Move and Fade wrap the getter and setter pairs, Note makes completion callbacks
 * that write to the journal, and Frames advances the engine. The journal therefore shows which
 * callbacks ran and in what order. Most steps are 0.25 or 0.125 s, which add up exactly, so
 * expected values can be worked out as start + (end - start) * time / duration.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Delegate;
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

// What a tween moves: a node's position, anchored position, group alpha, colour and scale.
struct Panel : engine::Component {
  Vector3 position;
  Vector2 anchored;
  float alpha = 1;
  Color color = Color::White();
  Vector3 scale{1, 1, 1};
  Vector3 GetPosition() const { return position; }
  void SetPosition(Vector3 p) { position = p; }
  Vector2 GetAnchored() const { return anchored; }
  // Takes a reference while the delegate used below is void(Vector2), so binding must accept a
  // setter whose parameter type differs in this way.
  void SetAnchored(const Vector2& p) { anchored = p; }
  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  Vector3 GetScale() const { return scale; }
  void SetScale(Vector3 s) { scale = s; }
};

// Binding both delegates to the panel also ties the tween to it: that is how KillTarget(panel)
// finds the tween and how it stops when the panel is destroyed.
Tween Move(Panel* p, Vector3 to, float seconds) {
  return Tween::Move(Delegate<Vector3()>(p, &Panel::GetPosition), Delegate<void(Vector3)>(p, &Panel::SetPosition), to,
                     seconds);
}
Tween Fade(Panel* p, float to, float seconds) {
  return Tween::Fade(Delegate<float()>(p, &Panel::GetAlpha), Delegate<void(float)>(p, &Panel::SetAlpha), to, seconds);
}

class TweenTest : public testsupport::EngineFixture {
protected:
  TweenTest() { panel = engine::GameObject::Create("panel")->AddComponent<Panel>(); }
  // A completion callback that writes `name` to the journal; bound to the panel's owner.
  Delegate<void()> Note(std::string name) {
    // The bound object is the test fixture, which outlives the panel, so destroying the panel does
    // not by itself silence this callback.
    return Delegate<void()>::Bind(this, [this, name] { journal.push_back(name); });
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }
  Panel* panel = nullptr;
  std::vector<std::string> journal;
};

TEST_F(TweenTest, EasedValueAtChosenTimes) {
  struct Case {
    Ease ease;
    int frames;  // of 0.125 s, on a 1 s tween from 0 to 8
    float expected;
  };
  // Four frames are 0.5 s, so OutQuad gives 8 * 0.75 = 6 and InBack 8 * -0.0877 = -0.7016, below
  // the start. Nine and twenty frames run past the end and must stay on 8.
  const Case cases[] = {
      {Ease::Linear, 2, 2.0f},     {Ease::Linear, 6, 6.0f},     {Ease::InQuad, 4, 2.0f},  {Ease::OutQuad, 4, 6.0f},
      {Ease::InOutSine, 2, 1.1716f}, {Ease::InOutSine, 4, 4.0f}, {Ease::InCubic, 4, 1.0f}, {Ease::OutBounce, 4, 6.125f},
      {Ease::InBack, 4, -0.7016f},  {Ease::Linear, 9, 8.0f},     {Ease::OutQuad, 20, 8.0f},
  };
  for (const Case& c : cases) {
    // The tween takes its start from the current position, so each case must begin at zero again.
    panel->position = {};
    Move(panel, {8, 0, 0}, 1.0f).SetEase(c.ease);
    Frames(c.frames, 0.125);
    EXPECT_NEAR(panel->position.x, c.expected, 1e-3) << engine::ToString(c.ease) << " after " << c.frames;
    // Most cases stop before the tween ends; one left over would go on writing the position in the
    // next case.
    Tween::KillAll();
  }
}

TEST_F(TweenTest, EveryKindStartsFromTheCurrentValueAndEndsExactlyOnTheTarget) {
  panel->position = {2, 2, 2};
  panel->anchored = {10, -10};
  panel->alpha = 1;
  panel->color = {1, 0, 0, 1};
  panel->scale = {1, 1, 1};
  Move(panel, {4, 6, 2}, 1).SetEase(Ease::Linear);
  Tween::AnchorMove(Delegate<Vector2()>(panel, &Panel::GetAnchored), Delegate<void(Vector2)>(panel, &Panel::SetAnchored),
                    {0, 0}, 1)
      .SetEase(Ease::Linear);
  Fade(panel, 0, 1).SetEase(Ease::Linear);
  Tween::Colour(Delegate<Color()>(panel, &Panel::GetColor), Delegate<void(Color)>(panel, &Panel::SetColor), {0, 0, 1, 0.5f},
                1)
      .SetEase(Ease::Linear);
  Tween::Scale(Delegate<Vector3()>(panel, &Panel::GetScale), Delegate<void(Vector3)>(panel, &Panel::SetScale), {3, 3, 1}, 1)
      .SetEase(Ease::Linear);
  // Half of the 1 s duration: every value lies midway, such as x = 2 + (4 - 2) * 0.5 = 3.
  Frames(2, 0.25);
  EXPECT_EQ(panel->position, (Vector3{3, 4, 2}));
  EXPECT_EQ(panel->anchored, (Vector2{5, -5}));
  EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
  EXPECT_EQ(panel->color, (Color{0.5f, 0, 0.5f, 0.75f}));
  EXPECT_EQ(panel->scale, (Vector3{2, 2, 1}));
  // Runs to 1.25 s, past the end. The targets are compared exactly because the last step must land
  // on them without rounding or overshoot.
  Frames(3, 0.25);
  EXPECT_EQ(panel->position, (Vector3{4, 6, 2}));
  EXPECT_EQ(panel->anchored, (Vector2{0, 0}));
  EXPECT_EQ(panel->alpha, 0.0f);
  EXPECT_EQ(panel->color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(panel->scale, (Vector3{3, 3, 1}));
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, RunsOnGameTime) {
  Move(panel, {8, 0, 0}, 1).SetEase(Ease::Linear);
  engine::Time::setTimeScale(0.5f);
  Frames(2, 0.25);
  // Two frames of 0.25 s at half speed are 0.25 s of game time: 8 * 0.25 = 2.
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
  engine::Time::setTimeScale(0);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
}

TEST_F(TweenTest, DelayLeavesTheValueAloneAndTheStartIsReadWhenItEnds) {
  Tween t = Move(panel, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(Note("done"));
  Step(0.25);
  EXPECT_EQ(panel->position.x, 0.0f);
  panel->position.x = 6;  // moved by someone else while the tween waits
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 8.0f);  // half way from 6 to 10
  EXPECT_TRUE(t.IsActive());
  // Elapsed counts the delay as well: 0.5 s of waiting and 0.5 s of movement.
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.0f);
  Frames(2, 0.25);
  EXPECT_EQ(panel->position.x, 10.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(t.IsActive());
  // Further frames must not run the callback a second time.
  Frames(2, 0.25);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesWhenAsked) {
  Tween left = Move(panel, {8, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("move"));
  Tween faded = Fade(panel, 0, 1).SetEase(Ease::Linear).OnComplete(Note("fade"));
  Step(0.25);
  // A plain Kill leaves the value where it is, 8 * 0.25 = 2, and skips the callback. Kill(true)
  // jumps to the target and runs the callback at once, before the next Step.
  left.Kill();
  faded.Kill(true);
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
  EXPECT_EQ(panel->alpha, 0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"fade"}));
  Step(0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
  EXPECT_FALSE(left.IsActive());
  // A stale handle does nothing, even once its slot serves another tween.
  Tween next = Fade(panel, 0.5f, 1);
  left.Kill(true);
  faded.SetDelay(3);
  EXPECT_TRUE(next.IsActive());
  EXPECT_EQ(journal.size(), 1u);
  // Returns the number of tweens it ended: only the new fade, as the two older ones are gone.
  EXPECT_EQ(Tween::KillTarget(panel), 1);
  EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
  Tween t = Move(panel, {8, 0, 0}, 1).OnComplete(Note("done"));
  Step(0.25);
  E().DestroyImmediate(panel->gameObject());
  Step(0.25);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  // Completing a tween whose target is gone must neither call the setter nor run the callback.
  t.Kill(true);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, CompletionCallbackBoundToADestroyedObjectIsSkipped) {
  auto* listener = engine::GameObject::Create("listener")->AddComponent<Panel>();
  bool called = false;
  Fade(panel, 0, 0.25f).OnComplete(Delegate<void()>::Bind(listener, [&called] { called = true; }));
  // Only the listener dies. The fade's own target is still there, so the fade runs to its end and
  // just the callback is left out.
  E().DestroyImmediate(listener->gameObject());
  Frames(2, 0.25);
  EXPECT_EQ(panel->alpha, 0.0f);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
  Tween restart = Move(panel, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete(Note("restart"));
  Tween yoyo = Fade(panel, 0, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete(Note("yoyo"));
  Frames(6, 0.25);  // 1.5 s: second loop of each, half way
  // Restart begins the second loop at 0 again, so half way is 2. The yoyo fade is on its way back
  // from 0 to 1, at 0.5.
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
  EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(panel->alpha, 0.75f);  // the second loop runs backwards, towards the start
  Frames(1, 0.25);
  EXPECT_EQ(journal, (std::vector<std::string>{"restart"}));
  // The last loop leaves the value on the target instead of putting it back to the start.
  EXPECT_EQ(panel->position.x, 4.0f);
  EXPECT_FALSE(restart.IsActive());
  Frames(4, 0.25);
  EXPECT_EQ(panel->alpha, 0.0f);  // three loops end at the far end
  EXPECT_EQ(journal, (std::vector<std::string>{"restart", "yoyo"}));
  EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, EndlessYoyoPulsesUntilKilled) {
  panel->alpha = 1;
  Tween pulse = Fade(panel, 0.5f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("pulse"));
  // Four frames a loop: down to 0.5, back up to 1, and the ninth value shows the third loop going
  // down again.
  const float expected[] = {0.875f, 0.75f, 0.625f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 0.875f};
  for (float e : expected) {
    Step(0.25);
    EXPECT_FLOAT_EQ(panel->alpha, e);
  }
  EXPECT_TRUE(pulse.IsActive());
  pulse.Kill();
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, SequencePlacesTweensOnOneTimeline) {
  // The timeline: first move 0 to 1 s, second move 1 to 2 s, the fade joined to it from 1 to 1.5
  // s, the colour inserted from 0.25 to 0.5 s, and the interval from 2 to 2.5 s. Join shares the
  // start of the tween appended before it, and neither Join nor Insert shifts what is appended
  // later here.
  auto seq = Tween::NewSequence();
  seq.Append(Move(panel, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("first move")))
      .Append(Move(panel, {3, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("second move")))
      .Join(Fade(panel, 0, 0.5f).SetEase(Ease::Linear).OnComplete(Note("fade")))
      .Insert(0.25f, Tween::To(Delegate<Color()>(panel, &Panel::GetColor), Delegate<void(Color)>(panel, &Panel::SetColor),
                               Color{0, 0, 0, 1}, 0.25f)
                         .SetEase(Ease::Linear)
                         .OnComplete(Note("colour")))
      .AppendInterval(0.5f)
      .OnComplete(Note("sequence"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  EXPECT_EQ(Tween::ActiveCount(), 1u);  // the children run inside the sequence
  Step(0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 0.25f);
  EXPECT_EQ(panel->color, Color::White());  // not yet started
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 0.75f);
  EXPECT_EQ(panel->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(panel->alpha, 1.0f);
  Frames(2, 0.25);  // 1.25 s: the second move and the fade run together
  // The second move starts from where the first one ended, not from the position when it was made:
  // 1 + (3 - 1) * 0.25 = 1.5.
  EXPECT_FLOAT_EQ(panel->position.x, 1.5f);
  EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
  Frames(3, 0.25);  // 2 s
  EXPECT_EQ(panel->position.x, 3.0f);
  // Callbacks come in order of end time, 0.5, 1, 1.5 and 2 s, not in the order the tweens were
  // added.
  EXPECT_EQ(journal, (std::vector<std::string>{"colour", "first move", "fade", "second move"}));
  EXPECT_TRUE(seq.IsActive());  // the interval at the end
  Frames(2, 0.25);
  EXPECT_EQ(journal.back(), "sequence");
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceFrameLongerThanAChildStillRunsItToItsEndInOrder) {
  // With 0 the frame time is not capped, so the 0.7 s step reaches the sequence whole.
  engine::Time::setMaximumDeltaTime(0);
  auto seq = Tween::NewSequence();
  seq.Append(Move(panel, {1, 0, 0}, 0.1f).OnComplete(Note("a")))
      .Append(Move(panel, {5, 0, 0}, 0.1f).OnComplete(Note("b")))
      .Append(Move(panel, {2, 0, 0}, 1.0f).SetEase(Ease::Linear));
  Step(0.7);  // past both short moves at once: the last one starts from where "b" ended
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  // The short moves use up 0.2 s, which leaves 0.5 s of the last one: 5 - 3 * 0.5 = 3.5.
  EXPECT_FLOAT_EQ(panel->position.x, 5 + (2 - 5) * 0.5f);
}

TEST_F(TweenTest, RestartingSequencePutsItsTweensBackToTheirStart) {
  auto seq = Tween::NewSequence();
  seq.Append(Move(panel, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("move")))
      .Append(Fade(panel, 0, 1).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete(Note("sequence"));
  Frames(7, 0.25);  // 1.75 s
  EXPECT_EQ(panel->position.x, 4.0f);
  EXPECT_FLOAT_EQ(panel->alpha, 0.25f);
  // One loop lasts 2 s, so this is 0.25 s into the second: x = 4 * 0.25 = 1. Alpha is back at 1
  // although the fade's turn has not come, because the restart resets all the children first.
  Frames(2, 0.25);  // 2.25 s: second loop
  EXPECT_FLOAT_EQ(panel->position.x, 1.0f);
  EXPECT_EQ(panel->alpha, 1.0f);
  Frames(7, 0.25);
  EXPECT_EQ(panel->alpha, 0.0f);
  // A child's callback runs in each loop, the sequence's own only once, after the last.
  EXPECT_EQ(journal, (std::vector<std::string>{"move", "move", "sequence"}));
}

TEST_F(TweenTest, KillingASequenceKillsItsTweens) {
  Tween child = Move(panel, {4, 0, 0}, 1);
  auto seq = Tween::NewSequence();
  seq.Append(child);
  seq.Append(child);  // placed once only
  // Counting the child twice would give 2 s.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  Step(0.25);
  seq.Kill();
  // The child's own handle goes dead with the sequence that took it over.
  EXPECT_FALSE(child.IsActive());
  const float x = panel->position.x;
  Step(0.25);
  EXPECT_EQ(panel->position.x, x);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  Tween other = Fade(panel, 0, 1).SetEase(Ease::Linear);
  Tween follow;
  // Captures by reference are fine here because the callback runs inside this test's own Step,
  // while the locals still exist.
  Move(panel, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete(Delegate<void()>::Bind(this, [&] {
    other.Kill();
    follow = Move(panel, {3, 0, 0}, 0.5f).SetEase(Ease::Linear);
  }));
  Step(0.25);
  EXPECT_EQ(panel->position.x, 1.0f);
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(follow.IsActive());
  // Read after the kill: the test does not fix how far the fade got in that frame, only that it
  // moves no further.
  const float alpha = panel->alpha;
  Step(0.25);  // the new tween's first step comes with the next frame
  // One frame into a 0.5 s move from 1 to 3: 1 + 2 * 0.5 = 2.
  EXPECT_FLOAT_EQ(panel->position.x, 2.0f);
  EXPECT_EQ(panel->alpha, alpha);
}

TEST_F(TweenTest, TweensEndWithTheirEngine) {
  Tween t = Move(panel, {8, 0, 0}, 1).OnComplete(Note("done"));
  Step(0.25);
  Restart();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  // The old panel went with its engine, so the pointer must be replaced before it is used again.
  panel = engine::GameObject::Create("panel")->AddComponent<Panel>();
  Move(panel, {8, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(panel->position.x, 4.0f);
  // Ending the engine drops its tweens without completing them, so their callbacks do not run.
  EXPECT_TRUE(journal.empty());
}

}  // namespace
