// The animator parameter setters: the moment each acts at, the delay through a delayed call, and the
// count limit over the component's life.
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "framework/ui/SetAnimatorParams.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::AnimatorUtils::EventType;
using VantrelGames::AnimatorUtils::SetAnimatorBoolValue;
using VantrelGames::AnimatorUtils::SetAnimatorParamsBase;
using VantrelGames::AnimatorUtils::SetAnimatorTrigger;

std::shared_ptr<engine::AnimatorStateMachine> Machine() {
  auto machine = std::make_shared<engine::AnimatorStateMachine>();
  engine::AnimatorParameter open{"Open", engine::AnimatorParameterType::Bool};
  open.defaultBool = true;
  machine->parameters = {open, {"Shake", engine::AnimatorParameterType::Trigger}};
  machine->states = {{"Idle", std::make_shared<engine::AnimationClip>(), 1}};
  return machine;
}

class AnimatorSetters : public testsupport::EngineFixture {
protected:
  // A setter on an inactive object with an animator, set up as the editor would, then activated.
  template <class T>
  T* Make(EventType moment, float delay, int32_t maxCount) {
    object = engine::GameObject::Create("Door");
    object->SetActive(false);
    animator = object->AddComponent<engine::Animator>();
    animator->SetStateMachine(Machine());
    T* setter = object->AddComponent<T>();
    setter->_Name = std::is_same_v<T, SetAnimatorTrigger> ? "Shake" : "Open";
    setter->_EventType = moment;
    setter->_Delay = delay;
    setter->_MaxCount = maxCount;
    object->SetActive(true);
    return setter;
  }
  // Whether the trigger fired since the last look (a fired trigger is taken back for the next).
  bool Fired() {
    const bool set = animator->GetBool("Shake");
    animator->ResetTrigger("Shake");
    return set;
  }
  void Reactivate() {
    object->SetActive(false);
    object->SetActive(true);
  }

  engine::GameObject* object = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorSetters, OnActivateActsOncePerActivationUpToItsCount) {
  SetAnimatorTrigger* setter = Make<SetAnimatorTrigger>(EventType::OnActivate, 0.5f, 2);
  std::vector<bool> fired;
  for (int activation = 0; activation < 3; ++activation) {
    if (activation > 0) Reactivate();
    Step(0.25);
    EXPECT_FALSE(Fired()) << "before the delay, activation " << activation;
    Step(0.3);
    fired.push_back(Fired());
  }
  EXPECT_EQ(fired, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(setter->CurrentCount(), 2);
  // The limit holds for direct calls too.
  setter->Process();
  EXPECT_FALSE(Fired());
}

TEST_F(AnimatorSetters, EachMomentActsThroughADelayedCallOnly) {
  const struct {
    EventType moment;
    float delay;
  } cases[] = {{EventType::OnCreate, 0}, {EventType::OnCreate, 1}, {EventType::OnBegin, 0}, {EventType::OnBegin, 1},
               {EventType::OnActivate, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "moment " << int(c.moment) << ", delay " << c.delay);
    SetAnimatorBoolValue* setter = Make<SetAnimatorBoolValue>(c.moment, c.delay, -1);
    // Even without a delay the hook itself changes nothing.
    EXPECT_TRUE(animator->GetBool("Open")) << int(c.moment) << " / " << c.delay;
    Step(0.5);
    EXPECT_EQ(animator->GetBool("Open"), c.delay > 0.5f) << int(c.moment) << " / " << c.delay;
    // OnBegin counts from the first frame, which runs at the end of that first step.
    RunFor(1.2);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_EQ(setter->CurrentCount(), 1) << int(c.moment) << " / " << c.delay;
    // Only OnActivate acts again on a later activation.
    Reactivate();
    RunFor(1.5);
    EXPECT_EQ(setter->CurrentCount(), c.moment == EventType::OnActivate ? 2 : 1);
    engine::Engine::Current().Destroy(object);
    Step();
  }
}

TEST_F(AnimatorSetters, CountsOfZeroOrBelowMinusOneNeverActAndQuickActivationsEachAct) {
  for (int32_t count : {0, -2}) {
    SetAnimatorTrigger* setter = Make<SetAnimatorTrigger>(EventType::OnCreate, 0, count);
    setter->Process();
    Step();
    EXPECT_FALSE(Fired()) << count;
    EXPECT_EQ(setter->CurrentCount(), 0);
    engine::Engine::Current().Destroy(object);
    Step();
  }
  // Two activations within the delay: two actions.
  SetAnimatorTrigger* setter = Make<SetAnimatorTrigger>(EventType::OnActivate, 1, -1);
  Step(0.2);
  Reactivate();
  RunFor(1.5);
  EXPECT_EQ(setter->CurrentCount(), 2);
}

TEST_F(AnimatorSetters, WithoutAnAnimatorOnlyTheErrorIsLeft) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->SetActive(false);
  auto* setter = bare->AddComponent<SetAnimatorBoolValue>();
  setter->_Name = "Open";
  bare->SetActive(true);
  Step();
  EXPECT_EQ(setter->CurrentCount(), 1);
  EXPECT_TRUE(mLogs.Contains("an animator setter needs an animator"));
}

}  // namespace
