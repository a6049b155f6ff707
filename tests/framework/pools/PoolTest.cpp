/*
 * Checks the pool registry, single pools and the timed give-back component on a running engine.
 * Pools are built through PoolManager::CreatePool from a template carrying a Payload, with
 * CopyPayload filling in the copies. The tests then spawn, give back, destroy or release copies
 * and read the outcome from the slot list, the parent links and the captured log. Slot order
 * matters throughout: Spawn takes the first hidden copy, so the expected names and pointers follow
 * from which slots are out at that moment.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/pools/DespawnPooledObject.h"
#include "framework/pools/PoolManager.h"
#include "framework/core/VDebug.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::Pooling::DespawnPooledObject;
using VantrelGames::Pooling::Pool;
using VantrelGames::Pooling::PoolManager;

// The state a copy has to carry over. A test reads value to see that the copy function ran, and
// creates to see that the creation hook ran exactly once.
class Payload : public Component {
public:
  int value = 0;
  int creates = 0;
  void OnCreate() override { ++creates; }
};

// Adds the Payload itself, so the copy must arrive without one. The source must already have one,
// because the lookup is dereferenced directly; templates therefore get their Payload before a pool
// is made from them.
void CopyPayload(const GameObject& source, GameObject& copy) {
  copy.AddComponent<Payload>()->value = source.GetComponent<Payload>()->value;
}

// Lists the names in slot order. A slot whose object was destroyed tests false and is shown as
// "<gone>", so the list keeps its length.
std::vector<std::string> Names(const Pool& pool) {
  std::vector<std::string> out;
  for (const auto& h : pool.PooledObjects()) out.push_back(h ? h->GetName() : "<gone>");
  return out;
}

// Gives the tests an active template whose value 7 differs from the default 0, so a copy that was
// never filled in shows up.
class PoolTest : public testsupport::EngineFixture {
protected:
  PoolTest() {
    tmpl = GameObject::Create("Bullet");
    tmpl->AddComponent<Payload>()->value = 7;
  }
  // The mask and the priority are static VDebug settings that outlive a test. Resetting them here
  // also covers tests that leave early at a failed ASSERT.
  ~PoolTest() override {
    VDebug::RemoveMask(Mask::Resources | Mask::Game);
    VDebug::SetLogPriority(Priority::High);
  }
  // keep decides whether the template survives a scene load; the copies survive either way.
  std::shared_ptr<Pool> Make(const std::string& name, int size, bool keep = true) {
    return PoolManager::CreatePool(name, size, tmpl, keep, CopyPayload);
  }
  void LoadOtherScene() {
    E().RegisterScene("other", [](const engine::Scene&) {});
    E().LoadScene("other");
  }
  GameObject* tmpl = nullptr;
};

TEST_F(PoolTest, CreateMakesHiddenNumberedCopiesUnderItsRootInsideThePoolRoot) {
  auto pool = Make("Bullets", 3);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->Name(), "Bullets");
  EXPECT_EQ(Names(*pool), (std::vector<std::string>{"Bullet-1", "Bullet-2", "Bullet-3"}));
  EXPECT_TRUE(PoolManager::IsPoolCreated("Bullets"));
  EXPECT_EQ(PoolManager::GetPool("Bullets"), pool);
  EXPECT_EQ(PoolManager::GetPool("Shells"), nullptr);

  GameObject* poolRoot = PoolManager::pPoolRoot();
  EXPECT_EQ(poolRoot->GetName(), "PoolRoot");
  EXPECT_FALSE(poolRoot->activeSelf());
  EXPECT_TRUE(poolRoot->IsKeptAcrossLoads());
  EXPECT_EQ(pool->Root()->GetParent(), poolRoot);
  EXPECT_EQ(pool->Root()->GetName(), "Bullets");
  for (const auto& copy : pool->PooledObjects()) {
    EXPECT_EQ(copy->GetParent(), pool->Root());
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_NE(copy->GetComponent<Payload>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Payload>()->value, 7);
    EXPECT_EQ(copy->GetComponent<Payload>()->creates, 1);  // made on an active object, like the template
  }
}

TEST_F(PoolTest, SpawnHandsOutHiddenCopiesInOrderAndGrowsWhenAllAreOut) {
  auto pool = Make("Bullets", 3);
  std::vector<GameObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn());
  EXPECT_EQ(out[0]->GetName(), "Bullet-1");
  EXPECT_EQ(out[2]->GetName(), "Bullet-3");
  EXPECT_TRUE(out[0]->activeSelf());
  // Left under the hidden root, a spawned copy stays inactive in the scene.
  EXPECT_FALSE(out[0]->activeInHierarchy());
  EXPECT_FALSE(mLogs.Contains("We ran out of pooled objects"));

  GameObject* fourth = pool->Spawn();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->GetName(), "Bullet-4");
  EXPECT_TRUE(mLogs.Contains("We ran out of pooled objects for pool Bullets, create & add new one", engine::LogKind::Log));
  EXPECT_EQ(pool->PooledObjects().size(), 4u);

  // Taken back, a copy is the next one handed out again.
  GameObject* scene = GameObject::Create("Level");
  // Under an active parent the copy's own active flag takes effect, so it now counts as active in
  // the scene.
  out[1]->SetParent(scene);
  EXPECT_TRUE(out[1]->activeInHierarchy());
  pool->Despawn(out[1]);
  EXPECT_FALSE(out[1]->activeSelf());
  EXPECT_EQ(out[1]->GetParent(), pool->Root());
  // Slots 1, 3 and 4 are still out, so the copy just given back is the one hidden slot Spawn can
  // find.
  EXPECT_EQ(pool->Spawn(), out[1]);

  pool->DespawnAll();
  for (const auto& copy : pool->PooledObjects()) EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, DestroyedCopyIsReplacedInItsSlotWithAWarningLine) {
  VDebug::SetLogPriority(Priority::Low);
  VDebug::AddMask(Mask::Resources);
  auto pool = Make("Bullets", 3);
  // A handle, unlike a raw pointer, can tell that its object is gone. The copy is destroyed behind
  // the pool's back, which leaves a dead entry in the second slot.
  engine::Handle<GameObject> second = pool->PooledObjects()[1].Get();
  E().DestroyImmediate(second.Get());

  GameObject* first = pool->Spawn();  // the first slot is still a live hidden copy
  EXPECT_EQ(first->GetName(), "Bullet-1");
  // The first slot is out now, so the search meets the dead second slot and fills it in place. The
  // list still holds three entries, hence the number 3 + 1 = 4 in the name and the unchanged size
  // below.
  GameObject* replacement = pool->Spawn();
  EXPECT_TRUE(mLogs.Contains("Error! Pool object is null. Do not destroy pooled objects, Call Despawn instead of "
                             "Destroy. Pool Name : Bullets"));
  ASSERT_NE(replacement, nullptr);
  EXPECT_TRUE(replacement->activeSelf());
  EXPECT_EQ(replacement->GetName(), "Bullet-4");  // named by the list's length, as any new copy
  EXPECT_EQ(pool->PooledObjects().size(), 3u);
  EXPECT_EQ(pool->PooledObjects()[1].Get(), replacement);
}

TEST_F(PoolTest, CreatePoolRefusesBadArguments) {
  auto existing = Make("Bullets", 2);
  struct Case {
    const char* what;
    std::string name;
    int size;
    bool withTemplate;
    bool withCopy;
    const char* log;
    engine::LogKind kind;
    // True where the call returns the pool already registered under that name; the other cases
    // return null and register nothing.
    bool givesExisting;
  };
  const Case cases[] = {
      {"existing name", "Bullets", 9, true, true, "Error! Pool Bullets already exists", engine::LogKind::Warning, true},
      {"empty name", "", 3, true, true, "Error! poolName cannot be empty", engine::LogKind::Error, false},
      {"no template", "A", 3, false, true, "Error! prefab cannot be null", engine::LogKind::Error, false},
      {"no copy function", "B", 3, true, false, "Error! prefab cannot be null", engine::LogKind::Error, false},
      {"size 0", "C", 0, true, true, "Error! poolSize should be greater than zero", engine::LogKind::Error, false},
      {"negative size", "D", -1, true, true, "Error! poolSize should be greater than zero", engine::LogKind::Error, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Some cases expect the same text, such as size 0 and size -1. Clearing the log makes sure the
    // line found comes from the current case.
    mLogs.Clear();
    auto pool = PoolManager::CreatePool(c.name, c.size, c.withTemplate ? tmpl : nullptr, true,
                                        c.withCopy ? Pool::CopyFunction(CopyPayload) : Pool::CopyFunction());
    EXPECT_TRUE(mLogs.Contains(c.log, c.kind));
    if (c.givesExisting) {
      EXPECT_EQ(pool, existing);
      EXPECT_EQ(pool->PooledObjects().size(), 2u);  // the other arguments are ignored
    } else {
      EXPECT_EQ(pool, nullptr);
      EXPECT_FALSE(PoolManager::IsPoolCreated(c.name));
    }
  }
}

TEST_F(PoolTest, ReleaseDestroysCopiesUnderTheRootButNotTheOnesMovedOut) {
  VDebug::AddMask(Mask::Game);
  auto pool = Make("Bullets", 3);
  GameObject* kept = pool->Spawn();
  GameObject* scene = GameObject::Create("Level");
  // Moving the copy out from under the pool's root is what saves it: release destroys the root
  // together with what still hangs below it.
  kept->SetParent(scene);
  engine::Handle<GameObject> left = pool->PooledObjects()[1].Get();
  engine::Handle<GameObject> root = pool->Root();

  EXPECT_TRUE(PoolManager::ReleasePool(pool));
  EXPECT_TRUE(mLogs.Contains("Releasing pool: Bullets", engine::LogKind::Log));
  EXPECT_FALSE(left);
  EXPECT_FALSE(root);
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_FALSE(PoolManager::IsPoolCreated("Bullets"));
  // The shared pointer keeps the released pool object usable: it hands out null and has an empty
  // list.
  EXPECT_EQ(pool->Spawn(), nullptr);
  EXPECT_TRUE(pool->PooledObjects().empty());

  EXPECT_FALSE(PoolManager::ReleasePool(nullptr));
  EXPECT_TRUE(mLogs.Contains("Error! Pool is null", engine::LogKind::Error));
}

TEST_F(PoolTest, ReleasingAnOldPoolLeavesANewerPoolOfTheSameName) {
  auto old = Make("Bullets", 1);
  PoolManager::ReleasePool(old);
  auto fresh = Make("Bullets", 1);
  // A second release still returns true, but the name now belongs to fresh, so the registry entry
  // has to stay. Removing it by name alone would lose the newer pool.
  EXPECT_TRUE(PoolManager::ReleasePool(old));
  EXPECT_EQ(PoolManager::GetPool("Bullets"), fresh);
  EXPECT_NE(fresh->Spawn(), nullptr);
}

TEST_F(PoolTest, CopiesSurviveSceneLoadsAndTheFlagDecidesForTheTemplate) {
  GameObject* other = GameObject::Create("Shell");
  other->AddComponent<Payload>();
  auto kept = Make("Bullets", 1, true);
  // Made with keep false, so the Shell template goes with the old scene while the copy made from
  // it stays.
  auto unkept = PoolManager::CreatePool("Shells", 1, other, false, CopyPayload);
  engine::Handle<GameObject> shellTemplate = other;

  LoadOtherScene();
  EXPECT_TRUE(tmpl->IsAlive());
  EXPECT_FALSE(shellTemplate);
  ASSERT_TRUE(unkept->PooledObjects()[0]);
  // The pool's single copy is still there to hand out. The next Spawn would have to build one from
  // the template.
  EXPECT_NE(unkept->Spawn(), nullptr);

  // With its template gone the pool cannot grow: logged, and no copy.
  EXPECT_EQ(unkept->Spawn(), nullptr);
  EXPECT_TRUE(mLogs.Contains("Pool template is missing", engine::LogKind::Error));
  // One existing copy, then a new one: the second call shows that growing works after the load
  // when the template was kept.
  EXPECT_NE(kept->Spawn(), nullptr);
  EXPECT_NE(kept->Spawn(), nullptr);
}

TEST_F(PoolTest, DespawnOfAMissingObjectIsLoggedAndIgnored) {
  auto pool = Make("Bullets", 1);
  pool->Despawn(nullptr);
  EXPECT_TRUE(mLogs.Contains("Error! object cannot be null", engine::LogKind::Error));
  EXPECT_EQ(pool->Root()->ChildCount(), 1u);
}

TEST_F(PoolTest, RegistryStartsAgainWithANewEngine) {
  auto pool = Make("Bullets", 1);
  Restart();
  EXPECT_FALSE(PoolManager::IsPoolCreated("Bullets"));
  // The fixture's template belongs to the engine that was shut down, so a new one is made. Holding
  // the old pool in a shared pointer also keeps its address taken, so the comparison below really
  // tells two pools apart.
  GameObject* t = GameObject::Create("Bullet");
  t->AddComponent<Payload>();
  auto again = PoolManager::CreatePool("Bullets", 2, t, true, CopyPayload);
  ASSERT_TRUE(again);
  EXPECT_NE(again, pool);
  EXPECT_TRUE(again->Root()->GetParent()->IsAlive());
  EXPECT_EQ(again->PooledObjects().size(), 2u);
}

// Starts with the first of two copies spawned and moved under an active object, where it is active
// in the scene, and with the give-back component attached but not yet started.
class DespawnPooledObjectTest : public PoolTest {
protected:
  DespawnPooledObjectTest() {
    pool = Make("Bullets", 2);
    scene = GameObject::Create("Level");
    spawned = pool->Spawn();
    spawned->SetParent(scene);
    despawner = spawned->AddComponent<DespawnPooledObject>();
  }
  std::shared_ptr<Pool> pool;
  GameObject* scene = nullptr;
  GameObject* spawned = nullptr;
  DespawnPooledObject* despawner = nullptr;
};

TEST_F(DespawnPooledObjectTest, GivesTheSpawnedObjectBackAfterItsTime) {
  despawner->Init(0.5f, pool);
  // Four frames reach 0.4 s, short of the 0.5 s set; two more reach 0.6 s and pass it.
  RunFor(0.4, 0.1);
  EXPECT_EQ(spawned->GetParent(), scene);
  EXPECT_TRUE(spawned->activeSelf());
  RunFor(0.2, 0.1);
  EXPECT_EQ(spawned->GetParent(), pool->Root());
  EXPECT_FALSE(spawned->activeSelf());
  // Both copies are hidden now, and the returned one comes out first because it holds the first
  // slot.
  EXPECT_EQ(pool->Spawn(), spawned);
}

TEST_F(DespawnPooledObjectTest, DefaultTimeZeroTimeAndCancelling) {
  despawner->Init(0.0f, pool);
  // A time of zero schedules nothing, so the object stays out until Despawn is called by hand.
  EXPECT_FALSE(despawner->IsInvoking());
  despawner->Despawn();  // called directly, it still gives the object back
  EXPECT_EQ(spawned->GetParent(), pool->Root());

  // The first slot is free again, so this is the same object as before and despawner still sits on
  // it.
  spawned = pool->Spawn();
  spawned->SetParent(scene);
  despawner->Init(pool);  // the default time, 1 s
  RunFor(0.9, 0.1);
  EXPECT_EQ(spawned->GetParent(), scene);
  despawner->CancelInvoke();
  // 0.9 s and 1.0 s add up to 1.9 s, well past the default 1 s, so the object would be back in the
  // pool had the call not been cancelled.
  RunFor(1.0, 0.1);
  EXPECT_EQ(spawned->GetParent(), scene);
  EXPECT_TRUE(spawned->activeSelf());
}

}  // namespace
