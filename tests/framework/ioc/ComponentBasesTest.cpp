/*
 * Covers the component base classes: injection at creation, release of a content bundle at
 * destruction, the single live instance of a Singleton, and the WaitList flag. Releases go through
 * a static hook on BaseBehaviour, which the fixture points at a recorder for the length of each
 * test. The tests create components on real objects and destroy them, then look at the recorded
 * calls or at the surviving instance.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Signal.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace {

using VantrelGames::BaseBehaviour;
using VantrelGames::Singleton;
using VantrelGames::WaitList;

// Holds the arguments of one release call. The defaulted comparison lets a test compare whole
// lists of calls.
struct Release {
  std::string path;
  bool force, objects, dependencies;
  bool operator==(const Release&) const = default;
};
std::vector<Release>& Released() {
  static std::vector<Release> released;
  return released;
}
// A free function has no object to write to, so it stores its calls in the static list.
void RecordRelease(const std::string& path, bool force, bool objects, bool dependencies) {
  Released().push_back({path, force, objects, dependencies});
}

class Screen : public BaseBehaviour {
public:
  VantrelGames::IOC::InjectSignal<ioctest::SigTwo> mSigTwo{this};
};

class ComponentBasesTest : public testsupport::EngineFixture {
protected:
  ComponentBasesTest() {
    Released().clear();
    BaseBehaviour::SetContentRelease(&RecordRelease);
  }
  // The hook is static, so it is cleared here. Otherwise components destroyed in later tests would
  // still report to this recorder.
  ~ComponentBasesTest() override { BaseBehaviour::SetContentRelease(nullptr); }
};

TEST_F(ComponentBasesTest, ABaseBehaviourIsInjectedWhenCreated) {
  ioctest::StartBindings([](ioctest::TestBindings& b) { b.BindSignal<ioctest::SigTwo>(); });
  auto* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
  EXPECT_TRUE(screen->mSigTwo);
}

// Release needs both the flag and a non-empty path. The one call expected then passes force as
// false and the other two switches as true.
TEST_F(ComponentBasesTest, ItsContentIsReleasedAtDestructionOnlyWhenAskedAndNamed) {
  struct Case {
    bool unload;
    const char* path;
    bool released;
  };
  const Case cases[] = {
      {true, "popups/PfUiPopup", true},
      {true, "", false},
      {false, "popups/PfUiPopup", false},
  };
  for (const Case& c : cases) {
    Released().clear();
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    // Both fields are read at destruction, so setting them after creation is early enough.
    screen->_UnloadContentBundle = c.unload;
    screen->_ContentBundle = c.path;
    E().DestroyImmediate(screen->gameObject());
    if (c.released)
      EXPECT_EQ(Released(), (std::vector<Release>{{c.path, false, true, true}})) << c.path;
    else
      EXPECT_TRUE(Released().empty()) << c.unload << c.path;
  }
}

class Metronome : public Singleton<Metronome> {};

// The first instance keeps the place, and the later one is removed together with its whole object,
// but only at the next Step. Code that has just added a duplicate can therefore still use the
// pointer it got.
TEST_F(ComponentBasesTest, ASingletonKeepsItsFirstLiveInstance) {
  auto* first = engine::GameObject::Create("First")->AddComponent<Metronome>();
  EXPECT_EQ(Metronome::Instance.Get(), first);
  auto* secondObject = engine::GameObject::Create("Second");
  secondObject->AddComponent<Metronome>();
  EXPECT_EQ(Metronome::Instance.Get(), first);
  engine::Handle<engine::GameObject> second(secondObject);
  EXPECT_TRUE(second);  // removed with the next frame, not under the call that adds it
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(E().FindObjectByPath("Second"), nullptr);

  // Destroying the holder frees the place, so the next instance created is accepted.
  E().DestroyImmediate(first->gameObject());
  EXPECT_FALSE(Metronome::HasInstance());
  auto* third = engine::GameObject::Create("Third")->AddComponent<Metronome>();
  EXPECT_EQ(Metronome::Instance.Get(), third);
}

TEST_F(ComponentBasesTest, AWaitListIsReadyWhenItsFlagIsSet) {
  auto* wait = engine::GameObject::Create("Wait")->AddComponent<WaitList>();
  // The flag is set on the component but read through the interface, which is how a caller that
  // knows only IWaitList sees it.
  VantrelGames::IWaitList& list = *wait;
  EXPECT_FALSE(list.IsReady());
  wait->_IsReady = true;
  EXPECT_TRUE(list.IsReady());
}

}  // namespace
