/*
 * Drives an Animator frame by frame with the fixture's Step and checks its parameters,
 * transitions, clip events and warnings. The fixture's constructor gives one object a Receiver and
 * an Animator running Machine(); some tests then swap in a one-state machine of their own. Clip
 * events arrive as named operations that the Receiver writes down, so its journal shows which
 * fired and in what order. The steps are binary fractions, so sums such as 6 * 0.125 = 0.75 are
 * exact and a frame can land right on an event.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorStateMachine;
using engine::LogKind;

// Receives animation events as operations and writes them to a journal.
struct Receiver : engine::Component {
  std::vector<std::string> journal;
  std::function<void()> onHit;
  void OnCreate() override {
    RegisterOperation("OnAnimEvent", [this](const std::string& id) { journal.push_back("event:" + id); });
    RegisterOperation("OnAnimEndEvent", [this] {
      journal.push_back("end");
      // Runs while the event is still being delivered, so a test can change the animator in the
      // middle of a frame.
      if (onHit) onHit();
    });
  }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop, std::vector<engine::AnimationEvent> events) {
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loop, std::move(events)});
}

// Idle loops; a "Jump" trigger leaves any state for Jump, which plays once and goes back to Idle
// when it has ended and "Grounded" is true; a "Speed" above 0.5 moves from Idle to Run.
std::shared_ptr<AnimatorStateMachine> Machine() {
  auto m = std::make_shared<AnimatorStateMachine>();
  // Each type has its own default field after the type: first the float, then the int, then the
  // bool. That is why Lives and Grounded carry zeros before their values.
  m->parameters = {{"Speed", AnimatorParameterType::Float, 0.25f},
                   {"Lives", AnimatorParameterType::Int, 0, 3},
                   {"Grounded", AnimatorParameterType::Bool, 0, 0, true},
                   {"Jump", AnimatorParameterType::Trigger}};
  m->states = {{"Idle", Clip("idle", 1, true, {{0, "OnAnimEvent", "idle-start"}, {0.5f, "OnAnimEvent", "idle-mid"}})},
               {"Jump", Clip("jump", 0.5f, false, {{0.5f, "OnAnimEndEvent", ""}})},
               {"Run", Clip("run", 1, true, {})}};
  m->defaultState = "Idle";
  // The true and 1.0f on the way back from Jump make it wait for the clip's end as well as for
  // Grounded, 1.0 being one full clip length. The other two transitions look at their conditions
  // alone.
  m->transitions = {
      {"", "Jump", {{AnimatorConditionMode::If, "Jump"}}},
      {"Jump", "Idle", {{AnimatorConditionMode::If, "Grounded"}}, true, 1.0f},
      {"Idle", "Run", {{AnimatorConditionMode::Greater, "Speed", 0.5f}}},
  };
  return m;
}

class AnimatorTest : public testsupport::EngineFixture {
protected:
  AnimatorTest() {
    auto* object = engine::GameObject::Create("hero");
    receiver = object->AddComponent<Receiver>();
    animator = object->AddComponent<Animator>();
    // The default state starts here, so the first Step of a test already plays Idle from time 0.
    animator->SetStateMachine(Machine());
  }
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepTheirTypes) {
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
  EXPECT_EQ(animator->GetInteger("Lives"), 3);
  EXPECT_TRUE(animator->GetBool("Grounded"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  animator->SetFloat("Speed", 0.4f);
  animator->SetInteger("Lives", 2);
  animator->SetBool("Grounded", false);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);
  EXPECT_EQ(animator->GetInteger("Lives"), 2);
  EXPECT_FALSE(animator->GetBool("Grounded"));

  // Unknown names and wrong types are refused with a warning and change nothing.
  animator->SetFloat("Lives", 9);
  animator->SetBool("Speed", true);
  animator->SetTrigger("Missing");
  EXPECT_EQ(animator->GetInteger("Lives"), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);
  EXPECT_EQ(animator->GetInteger("Speed"), 0);
  EXPECT_TRUE(mLogs.Contains("Animator parameter Lives on hero is a int, not a float.", LogKind::Warning));
  EXPECT_TRUE(mLogs.Contains("Animator on hero has no parameter Missing.", LogKind::Warning));
  // The refused SetTrigger above must not have created the parameter.
  EXPECT_FALSE(animator->HasParameter("Missing"));
  EXPECT_TRUE(animator->HasParameter("Jump"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesItOrItIsReset) {
  // Set and reset with no frame in between, so no transition check ever sees the trigger.
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  Step(0.125);
  EXPECT_TRUE(animator->IsInState("Idle"));

  animator->SetEnabled(false);
  animator->SetTrigger("Jump");
  Step(0.125);
  EXPECT_TRUE(animator->GetBool("Jump"));  // a switched-off animator takes no transition
  animator->SetEnabled(true);
  Step(0.125);
  EXPECT_TRUE(animator->IsInState("Jump"));
  // Taking the transition clears the trigger; if it stayed set, the next frame would enter Jump
  // again from Jump.
  EXPECT_FALSE(animator->GetBool("Jump"));
  Step(0.125);
  EXPECT_TRUE(animator->IsInState("Jump"));  // used up: the from-any transition does not fire again
}

TEST_F(AnimatorTest, ExitTimeAndConditionsTogetherDecideTheWayBack) {
  animator->SetBool("Grounded", false);
  animator->Play("Jump");
  for (int i = 0; i < 6; ++i) Step(0.125);  // 0.75 s: the clip has ended, but not grounded
  EXPECT_TRUE(animator->IsInState("Jump"));
  // The clip lasts 0.5 s, so 0.75 / 0.5 = 1.5: a clip that does not loop still counts time past
  // its end.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
  animator->SetBool("Grounded", true);
  Step(0.125);
  EXPECT_TRUE(animator->IsInState("Idle"));
  // The new state starts at zero; the time Jump ran past its end is not carried over.
  EXPECT_EQ(animator->StateTime(), 0.0f);

  animator->SetFloat("Speed", 0.75f);
  Step(0.125);
  EXPECT_TRUE(animator->IsInState("Run"));
  // Play with an unknown state returns false and leaves the current state running.
  EXPECT_FALSE(animator->Play("Fly"));
  EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, EventsReachTheObjectAtTheirTimesAndAgainOnEveryLoop) {
  Step(0.25);
  // An event at time 0 fires in the first frame, although that frame ends at 0.25.
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"event:idle-start"}));
  Step(0.25);  // 0.5: exactly on the event
  Step(0.25);
  // The frame from 0.5 to 0.75 must not fire the event at 0.5 again: a frame that ends on an event
  // owns it.
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"event:idle-start", "event:idle-mid"}));
  Step(0.25);  // 1.0: the loop wraps to its start
  Step(0.25);
  Step(0.25);  // 1.5
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"event:idle-start", "event:idle-mid", "event:idle-start",
                                                         "event:idle-mid"}));
  animator->SetEnabled(false);
  for (int i = 0; i < 8; ++i) Step(0.25);
  EXPECT_EQ(receiver->journal.size(), 4u);
  // State time runs on over the loops, 1.5 and not 0.5, and stands still while the animator is
  // off.
  EXPECT_FLOAT_EQ(animator->StateTime(), 1.5f);
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheAnimatorOffHoldsItThere) {
  auto m = std::make_shared<AnimatorStateMachine>();
  m->states = {{"Toss", Clip("toss", 1, false, {{0.6f, "OnAnimEndEvent", ""}, {0.7f, "OnAnimEvent", "late"}})}};
  animator->SetStateMachine(m);
  receiver->onHit = [this] { animator->SetEnabled(false); };
  Step(0.25);
  Step(0.25);
  // The frame runs from 0.5 to 0.75 and so covers 0.6 and 0.7.
  Step(0.25);  // both events lie in this frame; the first one switches the animator off
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"end"}));
  // The clock stops at the event, not at the frame's end of 0.75. Otherwise the event at 0.7 would
  // count as passed and be lost.
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.6f);
  receiver->onHit = nullptr;
  animator->SetEnabled(true);
  // From 0.6 this step reaches 0.85 and fires the event at 0.7; the next two reach 1.1 and 1.35,
  // past the end of the clip.
  Step(0.25);
  Step(0.25);
  Step(0.25);  // the clip has ended; nothing more fires
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"end", "event:late"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedAndPlayGoesOn) {
  auto m = std::make_shared<AnimatorStateMachine>();
  m->states = {{"Spin", Clip("spin", 1, false, {{0.25f, "OnGroupAnimaDone", ""}, {0.5f, "OnAnimEvent", "after"}})}};
  animator->SetStateMachine(m);
  for (int i = 0; i < 3; ++i) Step(0.25);
  EXPECT_TRUE(mLogs.Contains("Animation event OnGroupAnimaDone of clip spin on hero has no receiver.", LogKind::Error));
  // The failed event at 0.25 is logged as an error but does not keep the one at 0.5 from firing.
  EXPECT_EQ(receiver->journal, (std::vector<std::string>{"event:after"}));
}

TEST_F(AnimatorTest, WithoutAStateMachineItOnlyHoldsItsFlag) {
  auto* bare = engine::GameObject::Create("bare")->AddComponent<Animator>();
  Step(0.25);
  EXPECT_EQ(bare->CurrentStateName(), "");
  // Without a state machine a read gives the type's zero value and a warning.
  EXPECT_FALSE(bare->GetBool("Any"));
  EXPECT_TRUE(mLogs.Contains("Animator on bare has no state machine; parameter Any is ignored.", LogKind::Warning));
  bare->SetEnabled(false);
  EXPECT_FALSE(bare->enabled());
}

}  // namespace
