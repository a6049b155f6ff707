// The keyframe animation engine on the manual clock, in frames of a quarter second (exact in
// binary, so times land exactly on keys).
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"
#include "framework/ui/UiAnim.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;
using VantrelGames::UI::Animations::AnimData;
using VantrelGames::UI::Animations::ColorData;
using VantrelGames::UI::Animations::Mode;
using VantrelGames::UI::Animations::PositionAnimData;
using VantrelGames::UI::Animations::UiAnim;
using VantrelGames::UI::Animations::UiAnimBase;

// Times are summed in these steps and compared with ==, which works because multiples of 0.25 have
// no rounding error.
constexpr double kFrame = 0.25;

// Play itself advances the animation by one frame. An animation of one second therefore ends three
// frames after the call, not four, and the frame counts in these tests follow from that.
class UiAnimEngine : public testsupport::EngineFixture {
protected:
  UiAnimEngine() { Step(kFrame); }  // every later frame, and the step inside Play, is a quarter second

  // Repoints `node` and `anim` to the new object; an earlier node stays in the scene. Its done
  // events go to the shared `done` list, so a test that makes several nodes clears the list in
  // between.
  UiAnim* MakeNode(const std::string& name = "Node", Vector3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    node = go->AddComponent<engine::Transform>();
    node->SetLocalPosition(at);
    anim = go->AddComponent<UiAnim>();
    anim->_OnAnimationDone.Add(engine::Event<UiAnim*, const std::string&>::Handler::Bind(
        this, [this](UiAnim*, const std::string& n) { done.push_back(n); }));
    return anim;
  }

  // The track type is a parameter because position tracks have fields of their own, such as
  // _UsePositionAsOffset, but are filled in the same way.
  template <class T = AnimData>
  static std::shared_ptr<T> Track(std::vector<Vector3> keys, float duration, float delay = 0) {
    auto track = std::make_shared<T>();
    track->_Keys = std::move(keys);
    track->_Duration = duration;
    track->_Delay = delay;
    return track;
  }
  static std::shared_ptr<PositionAnimData> Position(std::vector<Vector3> keys, float duration) {
    return Track<PositionAnimData>(std::move(keys), duration);
  }
  // Adds to the node made last, so MakeNode has to come first. The returned reference is to the
  // animation held by the component and can still be changed before Play.
  UiAnimBase& Add(const std::string& name, Mode mode = Mode::FORWARD_ONESHOT,
                  UiAnimBase::Category category = UiAnimBase::Category::General) {
    auto a = UiAnimBase::Create();
    a->_Name = name;
    a->_Mode = mode;
    a->_Category = category;
    return anim->AddAnim(std::move(a));
  }

  engine::Transform* node = nullptr;
  UiAnim* anim = nullptr;
  std::vector<std::string> done;
};

TEST_F(UiAnimEngine, KeysAreSpreadOverTheDurationAndOffsetFromTheRestingPlace) {
  MakeNode("Node", {5, 5, 0});
  UiAnimBase& a = Add("Move");
  // Three keys over one second make two parts of half a second. At 0.25 the track is halfway to
  // the second key, x = 5, and the resting place adds 5 to give 10. At 0.75 it is halfway between
  // 10 and 30, so x is 20 + 5 = 25.
  a._PositionData = Position({{0, 0, 0}, {10, 0, 0}, {30, 20, 0}}, 1);
  a._ScaleData = Track({{1, 1, 1}, {3, 1, 1}}, 1);
  // Half as long as the other tracks: it reaches 90 at 0.5 and must hold that value until the rest
  // have finished.
  a._RotationData = Track({{0, 0, 0}, {0, 0, 90}}, 0.5f);
  struct Row {
    Vector3 position, scale, rotation;
  };
  // Play runs the first quarter at once; each row is one frame later.
  const Row rows[] = {
      {{10, 5, 0}, {1.5f, 1, 1}, {0, 0, 45}},
      {{15, 5, 0}, {2, 1, 1}, {0, 0, 90}},
      {{25, 15, 0}, {2.5f, 1, 1}, {0, 0, 90}},
      {{35, 25, 0}, {3, 1, 1}, {0, 0, 90}},
  };
  anim->Play("Move");
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) Step(kFrame);
    EXPECT_EQ(node->localPosition(), rows[i].position);
    EXPECT_EQ(node->localScale(), rows[i].scale);
    // The rotation track ends first: its stop request does not complete the animation.
    EXPECT_EQ(node->localEulerAngles(), rows[i].rotation);
    // The done event belongs to the last row, when the longest tracks end.
    EXPECT_EQ(done.empty(), i < 3);
  }
  EXPECT_EQ(done, std::vector<std::string>{"Move"});
  EXPECT_FALSE(anim->IsAnyAnimPlaying());
  Step(kFrame);
  // A frame after the end must not send the event a second time.
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(UiAnimEngine, TheCurveShapesTheBlendBetweenKeys) {
  MakeNode();
  UiAnimBase& a = Add("Ease");
  a._PositionData = Position({{0, 0, 0}, {100, 0, 0}}, 1);
  a._PositionData->_Curve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat at both ends
  anim->Play("Ease");
  Step(kFrame);  // halfway: a symmetric curve gives one half
  EXPECT_NEAR(node->localPosition().x, 50, 1e-3);
  // The expected value comes from the curve itself. For a cubic that is flat at both ends it is 3
  // * 0.0625 - 2 * 0.015625 = 0.15625, which puts x near 15.6 instead of the 25 of a straight
  // line.
  const float quarter = a._PositionData->_Curve.Evaluate(0.25f);
  // Playing again starts over from the original resting place, not from x = 50 where the first
  // play was interrupted.
  anim->Play("Ease");
  EXPECT_NEAR(node->localPosition().x, 100 * quarter, 1e-3);
  EXPECT_LT(quarter, 0.25f);
}

struct LoopCase {
  const char* what;
  Mode mode;
  int loopCount;
  std::vector<float> durations;
  // For example, two loops of one second end at 2.0, which is eight frames; one of them runs
  // inside Play, leaving 7.
  int framesToComplete;  // frames after the one inside Play
};

TEST_F(UiAnimEngine, LoopsCountEveryWrapOrTurnOfAnyTrack) {
  const LoopCase cases[] = {
      // Wraps at 0.5 (short track), then at 1.0 both tracks: three in total.
      {"forward infinite, two tracks", Mode::FORWARD_INFINITE, 3, {0.5f, 1}, 3},
      {"forward infinite, one track", Mode::FORWARD_INFINITE, 2, {1}, 7},
      // One loop at the far end, one back at the start.
      {"ping-pong", Mode::PINGPONG, 2, {1}, 7},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.what);
    done.clear();
    MakeNode();
    UiAnimBase& a = Add("Loop", c.mode);
    a._LoopCount = c.loopCount;
    a._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, c.durations[0]);
    if (c.durations.size() > 1) a._ScaleData = Track({{1, 1, 1}, {2, 2, 2}}, c.durations[1]);
    anim->Play("Loop");
    int frames = 0;
    // The limit of 40 frames turns an animation that doesn't finish into a failed check instead of
    // an endless loop.
    while (done.empty() && frames < 40) {
      Step(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToComplete);
    EXPECT_TRUE(a.pDone());
    // The multiplier must be back at 1 after the last loop, including for ping-pong, which runs in
    // both directions.
    EXPECT_EQ(a._TimeMultiplier, 1);
    if (c.mode == Mode::PINGPONG) {
      EXPECT_EQ(node->localPosition(), (Vector3{0, 0, 0}));
    }
  }
}

TEST_F(UiAnimEngine, EndlessPlaysRunUntilStopped) {
  MakeNode();
  // No loop count is set here, and that makes the ping-pong endless.
  UiAnimBase& a = Add("Spin", Mode::PINGPONG);
  a._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, 0.5f);
  anim->Play("Spin");
  // Play has already moved the node to 20, halfway through the half-second track. The next frame
  // reaches the far end at 40, and the direction turns at 40 and at 0.
  const float expected[] = {40, 20, 0, 20, 40, 20, 0};
  for (float x : expected) {
    Step(kFrame);
    EXPECT_EQ(node->localPosition().x, x);
  }
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(anim->IsPlaying("spin"));
}

TEST_F(UiAnimEngine, APlayInReverseRunsFromTheLastKeyAndCompletes) {
  MakeNode();
  UiAnimBase& a = Add("Slide");
  a._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, 1);
  anim->PlayReverse("Slide");
  // PlayReverse changes the mode of the animation itself, not just of this play.
  EXPECT_EQ(a.pMode(), Mode::REVERSE_ONESHOT);
  // The track starts at 40 and the quarter second inside Play takes it back to 30; the following
  // frames give 20, 10 and 0.
  EXPECT_EQ(node->localPosition().x, 30);
  Step(kFrame);
  Step(kFrame);
  EXPECT_EQ(node->localPosition().x, 10);
  EXPECT_TRUE(done.empty());
  Step(kFrame);
  EXPECT_EQ(node->localPosition().x, 0);
  EXPECT_EQ(done, std::vector<std::string>{"Slide"});
}

TEST_F(UiAnimEngine, DelaysHoldTheStartEventAndTheTracks) {
  MakeNode();
  UiAnimBase& a = Add("Late");
  a._Delay = 0.5f;
  a._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, 0.5f);
  int starts = 0;
  a._OnAnimationStart->Add(engine::Event<UiAnim*, const std::string&>::Handler::Bind(
      this, [&starts](UiAnim*, const std::string&) { ++starts; }));
  anim->Play("Late");  // 0.25 of the delay left
  Step(kFrame);        // delay over (0)
  EXPECT_EQ(starts, 0);
  // The frame that uses up the delay doesn't move the track. This one sends the start event and
  // shows 0.25 of 0.5 seconds, so x is 20.
  Step(kFrame);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(node->localPosition().x, 20);
  Step(kFrame);
  EXPECT_EQ(done, std::vector<std::string>{"Late"});

  // A silent play sends no events unless the animation overrides that.
  starts = 0;
  anim->SilentPlay("Late");
  // One second is enough for the 0.5 delay and the 0.5 track, so a start event would have been
  // counted by now.
  RunFor(1, kFrame);
  EXPECT_EQ(starts, 0);
  a._TriggerEventOverride = true;
  anim->SilentPlay("Late");
  RunFor(1, kFrame);
  EXPECT_EQ(starts, 1);
}

TEST_F(UiAnimEngine, ADelayedColourTrackShowsTheAnimationsOwnTimeWhenItStarts) {
  MakeNode();
  auto* image = node->gameObject()->AddComponent<engine::Image>();
  auto* group = node->gameObject()->AddComponent<engine::CanvasGroup>();
  image->SetColor({1, 1, 1, 1});
  auto a = UiAnimBase::Create();
  a->_Name = "Fade";
  a->_ColorData = std::make_shared<ColorData>();
  // The red channel differs from the image's white and alpha runs from 0 to 1, so the alpha seen
  // later reads directly as the time used for the blend.
  a->_ColorData->_Keys = {{1, 0, 0, 0}, {1, 0, 0, 1}};
  a->_ColorData->_Duration = 1;
  a->_ColorData->_Delay = 0.5f;
  anim->AddAnim(std::move(a));
  anim->Play("Fade");
  Step(kFrame);
  // The colour must stay untouched while the track is delayed; showing the first key early would
  // make the image transparent.
  EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
  // The delay ran out in that frame; in the next one the track's own time is 0.25, but the
  // colour shown is that of the animation's time, 0.75.
  Step(kFrame);
  EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.75f}));
  // The canvas group gets the same alpha as the image.
  EXPECT_EQ(group->alpha(), 0.75f);
}

TEST_F(UiAnimEngine, PlayingAnotherAnimationSnapsTheCurrentOneToItsEnd) {
  MakeNode();
  UiAnimBase& first = Add("First");
  first._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, 1);
  UiAnimBase& second = Add("Second");
  second._ScaleData = Track({{1, 1, 1}, {2, 2, 2}}, 1);
  anim->Play("First");
  anim->Play("second");  // any letter case
  // Only a quarter of the first animation had run, at x = 10, and switching moves the node
  // straight to its last key.
  EXPECT_EQ(node->localPosition().x, 40);
  EXPECT_TRUE(done.empty());  // its time had not reached its length
  EXPECT_EQ(anim->CurrentAnim(), &second);
  // Play ignores letter case, but this lookup does not, so a name that plays may still give null
  // here.
  EXPECT_EQ(anim->GetAnim("second"), nullptr);  // exact names only
  EXPECT_EQ(anim->GetAnim("Second"), &second);

  // Reached its length: the snap completes it.
  anim->Play("First");
  // Three frames plus the one inside Play make the full second.
  RunFor(0.75, kFrame);
  EXPECT_TRUE(first.pDone());
  done.clear();
  anim->Play("Second");
  anim->Play("First", 0.5f);  // the previous one is neither reset nor stopped
  EXPECT_TRUE(done.empty());
  // The delay passed to Play is written into the animation and replaces its own setting.
  EXPECT_EQ(first._Delay, 0.5f);
}

TEST_F(UiAnimEngine, InAndOutAnimationsByMessage) {
  MakeNode();
  UiAnimBase& in = Add("Show", Mode::FORWARD_ONESHOT, UiAnimBase::Category::In);
  in._ScaleData = Track({{0, 0, 0}, {1, 1, 1}}, 1);
  UiAnimBase& out = Add("Hide", Mode::FORWARD_ONESHOT, UiAnimBase::Category::Out);
  out._ScaleData = Track({{1, 1, 1}, {0, 0, 0}}, 1);
  UiAnimBase& other = Add("Other");
  other._ScaleData = Track({{1, 1, 1}, {2, 2, 2}}, 1);

  anim->Play("Other");
  // An In animation doesn't interrupt one that is playing, whereas the Out animation below takes
  // over at once. After Stop, the In animation can start.
  anim->CallOperation("PlayInAnimation");
  EXPECT_EQ(anim->CurrentAnim(), &other);
  anim->CallOperation("PlayOutAnimation");
  EXPECT_EQ(anim->CurrentAnim(), &out);
  // Being replaced partway does not count as completing.
  EXPECT_FALSE(other.pDone());
  anim->Stop();
  anim->CallOperation("PlayInAnimation");
  EXPECT_EQ(anim->CurrentAnim(), &in);
  anim->CallOperation("Play", "Other");
  EXPECT_EQ(anim->CurrentAnim(), &other);

  // With the node inactive, the category lookup finds nothing, although "Show" is an In animation.
  node->gameObject()->SetActive(false);
  mLogs.Clear();
  EXPECT_EQ(anim->GetAnim(UiAnimBase::Category::In), nullptr);
  EXPECT_TRUE(mLogs.Contains("Could not find any anim for Category : In"));
}

TEST_F(UiAnimEngine, UnknownNamesAreLoggedAndChangeNothing) {
  MakeNode("Card");
  UiAnimBase& a = Add("Move");
  a._PositionData = Position({{0, 0, 0}, {40, 0, 0}}, 1);
  mLogs.Clear();
  anim->Play("Jump");
  EXPECT_FALSE(anim->SilentPlay("Jump"));
  anim->StopAndReset("Jump", true);
  // The count matches part of a message, so the StopAndReset line with its prefix is included in
  // the three.
  EXPECT_EQ(mLogs.Count("Could not find anim : Jump under Card"), 3u);
  EXPECT_TRUE(mLogs.Contains("StopAndReset::Could not find anim : Jump under Card"));
  EXPECT_FALSE(anim->IsAnyAnimPlaying());
}

TEST_F(UiAnimEngine, StartFromCurrentPositionFollowsTheNodeBetweenPlays) {
  MakeNode();
  UiAnimBase& a = Add("Fly");
  a._PositionData = Position({{0, 0, 0}, {100, 0, 0}}, 1);
  a._PositionData->_UsePositionAsOffset = false;
  a._PositionData->_StartFromCurrentPos = true;
  // With the offset off and the start taken from the node, the track runs from 20 to 100: 20 + 80
  // * 0.25 = 40 after Play.
  node->SetLocalPosition({20, 0, 0});
  anim->Play("Fly");
  EXPECT_EQ(node->localPosition().x, 40);
  RunFor(1, kFrame);
  // Moved between plays to show that the start is read again on the next Play: 60 + 40 * 0.25 =
  // 70, not 40 as before.
  node->SetLocalPosition({60, 0, 0});
  anim->Play("Fly");
  EXPECT_EQ(node->localPosition().x, 70);
}

TEST_F(UiAnimEngine, DestroyOnCompleteRemovesTheNodeAfterAOneShot) {
  MakeNode("Prize");
  UiAnimBase& a = Add("Fly");
  a._DestroyOnComplete = true;
  a._PositionData = Position({{0, 0, 0}, {100, 0, 0}}, 0.5f);
  // The handle turns false once the object is destroyed. `node` and `anim` are plain pointers and
  // must not be used after the step below.
  engine::Handle<engine::GameObject> handle(node->gameObject());
  anim->Play("Fly");
  Step(kFrame);
  EXPECT_FALSE(handle);
  // The done event is still delivered although the node is removed in the same frame.
  EXPECT_EQ(done, std::vector<std::string>{"Fly"});
}

}  // namespace
