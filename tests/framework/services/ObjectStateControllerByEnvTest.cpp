/*
 * Checks that a controller enables, disables or destroys the objects listed for the build's
 * environment, which is live in these tests. Run() builds a controller from an action and a list
 * of entries, and activating its holder is what triggers the work. The objects a and b start
 * active and show the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/services/ObjectStateControllerByEnv.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using VantrelGames::ObjectStateControllerByEnv;
using Action = ObjectStateControllerByEnv::ActionType;
using Mask = VantrelGames::PlatformUtilities::EnvironmentMask;

class ObjectStateControllerByEnvTest : public testsupport::EngineFixture {
protected:
  // The controller is set up on an inactive object, as a template would be, and then activated.
  void Run(Action action, std::vector<ObjectStateControllerByEnv::EnvData> entries) {
    GameObject* holder = GameObject::Create("controller");
    // The holder must be inactive before AddComponent, or the component could wake before its
    // action and entries are set.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<ObjectStateControllerByEnv>();
    controller->_ActionType = action;
    controller->_EnvData = std::move(entries);
    holder->SetActive(true);
  }
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
};

TEST_F(ObjectStateControllerByEnvTest, AppliesTheActionOfTheFirstEntryForTheBuildsEnvironment) {
  b->SetActive(false);
  // The first entry does not include live and is passed over; the second does, so a is disabled. b
  // was inactive beforehand and stays so, which shows that an entry that does not match is not
  // given the opposite action.
  Run(Action::Disable, {{Mask::Dev | Mask::QA, {b}}, {Mask::Stage | Mask::Live, {a}}, {Mask::Live, {b}}});
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  Run(Action::Enable, {{Mask::Live, {a, b}}});
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(ObjectStateControllerByEnvTest, NoEntryForTheEnvironmentOrActionNoneChangesNothing) {
  Run(Action::Disable, {{Mask::Dev, {a}}, {Mask::Stage, {b}}});
  Run(Action::None, {{Mask::Live, {a, b}}});
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(ObjectStateControllerByEnvTest, DestroySkipsObjectsAlreadyGone) {
  engine::Handle<GameObject> handleA = a;
  // The entries are built while b still exists, and b comes before a, so the controller has to get
  // past the destroyed object to reach a.
  std::vector<ObjectStateControllerByEnv::EnvData> entries{{Mask::Live, {b, a}}};
  E().DestroyImmediate(b);
  Run(Action::Destroy, std::move(entries));
  Step();  // destruction takes effect at the end of a frame
  EXPECT_FALSE(handleA);
}

}  // namespace
