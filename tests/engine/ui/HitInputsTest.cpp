// What a hit test noted it read: each object once, however often the tests go through it, and a
// change to any of them still seen.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitInputs.h"
#include "engine/ui/Image.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::HitInputs;

class HitInputsNotes : public uitest::UiFixture {};

// A plain transform over a group over 150 nodes, each with a rectangle and an image: more objects
// than the first table of those noted holds.
struct NotedScene {
  engine::Transform* plain;
  engine::CanvasGroup* group;
  std::vector<engine::RectTransform*> rects;
  std::vector<engine::Image*> images;

  void NoteAll(HitInputs& inputs) const {
    inputs.Note(*plain);
    inputs.Note(*group);
    for (size_t i = 0; i < rects.size(); ++i) {
      inputs.Note(*rects[i]);
      inputs.Note(*images[i]);
    }
  }
};

TEST_F(HitInputsNotes, EachObjectIsNotedOnceAndItsChangeStillSeen) {
  struct Case {
    const char* what;
    std::function<void(NotedScene&)> change;
  };
  const std::vector<Case> cases = {
      {"a rectangle turned", [](NotedScene& s) { s.rects[149]->SetLocalEulerAngles({0, 0, 30}); }},
      {"a rectangle scaled", [](NotedScene& s) { s.rects[70]->SetLocalScale({2, 1, 1}); }},
      {"the plain transform moved", [](NotedScene& s) { s.plain->SetLocalPosition({5, 0, 0}); }},
      {"an image no longer a target", [](NotedScene& s) { s.images[3]->SetRaycastTarget(false); }},
      {"the group letting hits through", [](NotedScene& s) { s.group->blocksRaycasts = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NotedScene scene{};
    GameObject* top = GameObject::Create("Top");
    scene.plain = top->AddComponent<engine::Transform>();
    engine::RectTransform* holder = Node("Holder", top);
    scene.group = holder->gameObject()->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 150; ++i) {
      scene.rects.push_back(Node("Item", holder));
      scene.images.push_back(scene.rects.back()->gameObject()->AddComponent<engine::Image>());
    }
    const size_t objects = 2 + 2 * scene.rects.size();

    HitInputs inputs;
    for (int pass = 0; pass < 2; ++pass) {
      inputs.Clear();
      // A whole test, then tests of moved subtrees going through the same objects again.
      for (int test = 0; test < 3; ++test) scene.NoteAll(inputs);
      EXPECT_EQ(inputs.size(), objects);
      EXPECT_TRUE(inputs.Unchanged());
    }
    c.change(scene);
    EXPECT_FALSE(inputs.Unchanged());
    // Noted again after the change, the object keeps the value first noted: the test that noted
    // it first read what it then was.
    scene.NoteAll(inputs);
    EXPECT_FALSE(inputs.Unchanged());
    inputs.Clear();
    scene.NoteAll(inputs);
    EXPECT_TRUE(inputs.Unchanged());
    engine::Engine::Current().DestroyImmediate(top);
  }
}

}  // namespace
