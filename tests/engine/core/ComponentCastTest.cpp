// Finding components by class or interface: what dynamic_cast would give, for classes reached at an
// offset (a second interface), for classes that are not there, and for destroyed components.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::ComponentCast;
using engine::GameObject;

struct IFirst {
  virtual ~IFirst() = default;
  virtual int First() const { return 1; }
  int padding[3] = {};
};
struct ISecond {
  virtual ~ISecond() = default;
  virtual int Second() const { return 2; }
};
struct Plain : Component {};
// The interfaces sit after the component part, so a cast to them moves the pointer.
struct Both : Component, IFirst, ISecond {};
struct OnlySecond : Component, ISecond {};
struct DerivedBoth : Both {};

class ComponentCastTest : public testsupport::EngineFixture {};

TEST_F(ComponentCastTest, CastsGiveWhatDynamicCastGives) {
  GameObject* node = GameObject::Create("n");
  std::vector<Component*> made = {node->AddComponent<Plain>(), node->AddComponent<Both>(),
                                  node->AddComponent<OnlySecond>(), node->AddComponent<DerivedBoth>()};
  // Twice: the first cast of each class works the answer out, the second reads it.
  for (int round = 0; round < 2; ++round) {
    for (Component* c : made) {
      SCOPED_TRACE(c->TypeName());
      EXPECT_EQ(ComponentCast<IFirst>(c), dynamic_cast<IFirst*>(c));
      EXPECT_EQ(ComponentCast<ISecond>(c), dynamic_cast<ISecond*>(c));
      EXPECT_EQ(ComponentCast<Both>(c), dynamic_cast<Both*>(c));
      EXPECT_EQ(ComponentCast<const ISecond>(static_cast<const Component*>(c)), dynamic_cast<const ISecond*>(c));
    }
  }
  EXPECT_EQ(ComponentCast<ISecond>(static_cast<Component*>(nullptr)), nullptr);
  EXPECT_EQ(node->GetComponent<ISecond>()->Second(), 2);
  EXPECT_EQ(node->GetComponent<IFirst>(), dynamic_cast<IFirst*>(made[1]));
  EXPECT_EQ(node->GetComponents<ISecond>().size(), 3u);
  EXPECT_EQ(node->GetComponents<Both>().size(), 2u);
}

TEST_F(ComponentCastTest, ADestroyedComponentIsNotFound) {
  GameObject* node = GameObject::Create("n");
  auto* first = node->AddComponent<Both>();
  auto* second = node->AddComponent<OnlySecond>();
  engine::Engine::Current().DestroyImmediate(first);
  EXPECT_EQ(node->GetComponent<ISecond>(), static_cast<ISecond*>(second));
  EXPECT_EQ(node->GetComponent<IFirst>(), nullptr);
}

}  // namespace
