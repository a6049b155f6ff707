// Extension helpers for scene objects, images, text elements and colours, on a running engine.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Transform.h"
#include "framework/services/ColorUtilities.h"
#include "framework/services/ImageExtensions.h"
#include "framework/services/SceneObjectExtensions.h"
#include "framework/services/TextFieldExtensions.h"
#include "framework/services/TransformExtensions.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using VantrelGames::TransformExtensions;

// Counts OnEnable calls into an int owned by the test, so several components can share one total.
// A null pointer means nobody is counting, which also covers a call that comes before the test has
// set the pointer.
struct EnableCounter : engine::Component {
  int* enables = nullptr;
  void OnEnable() override {
    if (enables) ++*enables;
  }
};

// Empties its object's children from inside a frame and notes what it saw right after.
struct ChildClearer : engine::Component {
  // 99 stands for "not run yet". The first update overwrites it with the real count, so the
  // clearing happens once however many frames follow.
  size_t countAfter = 99;
  bool childrenStillThere = false;
  // Handles rather than raw pointers, because they turn false once their object is destroyed and
  // can still be asked afterwards.
  std::vector<engine::Handle<GameObject>> watched;
  void OnUpdate() override {
    if (countAfter != 99) return;
    TransformExtensions::DestroyChildren(gameObject());
    countAfter = gameObject()->ChildCount();
    // all_of is true for an empty list, so the test has to fill watched before the frame or this
    // proves nothing.
    childrenStillThere = std::all_of(watched.begin(), watched.end(), [](const auto& h) { return bool(h); });
  }
};

class SceneExtensionsTest : public testsupport::EngineFixture {
protected:
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return E().CreateObject(name, parent); }
  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->GetName());
    return names;
  }
  // Turns a null object into nullopt, so a missing child can be compared with an expected name
  // without being dereferenced.
  static std::optional<std::string> NameOf(const GameObject* o) {
    return o ? std::optional<std::string>(o->GetName()) : std::nullopt;
  }
  // Reads the names in sibling order, which is what the reorder and move tests compare.
  static std::vector<std::string> ChildNames(const GameObject* parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->GetName());
    return names;
  }
  // Children are created in the order of the list, and that becomes their sibling order: for A, B,
  // C, GetChild(1) is B.
  GameObject* WithChildren(const std::string& name, const std::vector<std::string>& children) {
    GameObject* parent = Make(name);
    for (const std::string& c : children) Make(c, parent);
    return parent;
  }
};

TEST_F(SceneExtensionsTest, DestroyChildrenEmptiesAtOnceAndDestroysAtTheEndOfTheFrame) {
  GameObject* parent = WithChildren("Parent", {"first", "second", "third"});
  auto* clearer = parent->AddComponent<ChildClearer>();
  // The handles must be taken before the frame, since afterwards the parent no longer lists the
  // children.
  for (size_t i = 0; i < parent->ChildCount(); ++i) clearer->watched.emplace_back(parent->GetChild(i));
  Step();
  EXPECT_EQ(clearer->countAfter, 0u);
  EXPECT_TRUE(clearer->childrenStillThere);
  // Inside the update the children were detached but alive; by the end of that same Step they are
  // gone.
  for (const auto& h : clearer->watched) EXPECT_FALSE(h);
}

TEST_F(SceneExtensionsTest, DestroyChildrenOfAnInactiveObjectWakesNoChild) {
  GameObject* parent = WithChildren("Parent", {"a", "b"});
  int enables = 0;
  for (size_t i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->AddComponent<EnableCounter>()->enables = &enables;
  parent->SetActive(false);
  // Drops whatever was counted while the parent was still active, so only calls made by
  // DestroyChildren can show up below.
  enables = 0;
  // The children's own active flags are still set. Detaching them from the inactive parent could
  // make them active and run OnEnable just before they are destroyed, which is what the zero count
  // rules out.
  TransformExtensions::DestroyChildren(parent);
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_EQ(enables, 0);
}

TEST_F(SceneExtensionsTest, ChildListsAndCountsFollowTheActiveFlags) {
  GameObject* parent = WithChildren("Parent", {"A", "B", "C"});
  GameObject* b = parent->GetChild(1);
  // A grandchild, there to show that only direct children are listed: with inactive ones included,
  // Parent still gives 3 and not 4.
  Make("B1", b);
  b->SetActive(false);
  GameObject* off = WithChildren("Off", {"X"});
  off->SetActive(false);

  // X has its own flag on but sits under the inactive Off, and without includeInactive it is left
  // out, so the parents' state counts too. A null object gives no list at all, while an object
  // with nothing to show gives an empty one; both count as 0.
  struct Case {
    GameObject* t;
    bool includeInactive;
    std::optional<std::vector<std::string>> list;
    int count;
  };
  const Case cases[] = {
      {parent, false, std::vector<std::string>{"A", "C"}, 2},
      {parent, true, std::vector<std::string>{"A", "B", "C"}, 3},
      {off, false, std::vector<std::string>{}, 0},
      {off, true, std::vector<std::string>{"X"}, 1},
      {nullptr, true, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto list = TransformExtensions::GetChildList(c.t, c.includeInactive);
    const std::string what = (c.t ? c.t->GetName() : std::string("none")) + " " + std::to_string(c.includeInactive);
    // An assertion that stops the test, because the comparison below dereferences the expected
    // list whenever a list came back.
    ASSERT_EQ(list.has_value(), c.list.has_value()) << what;
    if (list) {
      EXPECT_EQ(Names(*list), *c.list) << what;
    }
    EXPECT_EQ(TransformExtensions::GetChildCount(c.t, c.includeInactive), c.count) << what;
  }
}

TEST_F(SceneExtensionsTest, SiblingOrderHelpers) {
  struct Case {
    std::vector<std::string> children;
    std::vector<std::string> reversed;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {{"first", "second", "third"}, {"third", "second", "first"}, "first", "third"},
      {{"only"}, {"only"}, "only", "only"},
      {{"a", "b", "c", "d"}, {"d", "c", "b", "a"}, "a", "d"},
      {{}, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    GameObject* parent = WithChildren("P", c.children);
    // First and last are read before the reversal, as the expected names describe the original
    // order. An empty parent gives null for both, and reversing it must do no harm.
    GameObject* first = TransformExtensions::FirstChild(parent);
    GameObject* last = TransformExtensions::LastChild(parent);
    EXPECT_EQ(NameOf(first), c.first ? std::optional<std::string>(c.first) : std::nullopt);
    EXPECT_EQ(NameOf(last), c.last ? std::optional<std::string>(c.last) : std::nullopt);
    TransformExtensions::ReverseOrderOfChildren(parent);
    EXPECT_EQ(ChildNames(parent), c.reversed);
  }
}

TEST_F(SceneExtensionsTest, ShuffleReordersTheSameChildren) {
  // The names are already in sorted order, so sorting a shuffled copy must give this very list
  // again. That catches a lost, added or doubled child.
  const std::vector<std::string> names{"a", "b", "c", "d", "e", "f"};
  GameObject* parent = WithChildren("P", names);
  bool changed = false;
  // A shuffle may by chance return the order it started from, for six children one of 720 possible
  // orders. One changed round out of up to 20 is enough.
  for (int round = 0; round < 20 && !changed; ++round) {
    TransformExtensions::Shuffle(parent);
    std::vector<std::string> now = ChildNames(parent);
    changed = now != names;
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, names);
  }
  EXPECT_TRUE(changed);
  TransformExtensions::Shuffle(nullptr);
}

TEST_F(SceneExtensionsTest, ChangeParentMovesEveryChildInOrderAndRefusesALoop) {
  GameObject* from = WithChildren("From", {"a", "b", "c"});
  GameObject* to = WithChildren("To", {"x"});
  TransformExtensions::ChangeParent(from, to, {1, 2, 3}, {2, 2, 2});
  EXPECT_EQ(from->ChildCount(), 0u);
  EXPECT_EQ(ChildNames(to), (std::vector<std::string>{"x", "a", "b", "c"}));
  // Index 0 is x, which was there before the move, so the check of position and scale starts with
  // the moved a.
  for (size_t i = 1; i < to->ChildCount(); ++i) {
    const engine::Transform* t = engine::Transform::Of(to->GetChild(i));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  }

  GameObject* inner = to->GetChild(1);
  // Both targets would close a loop: an object's children moved under that object itself, and
  // under one of those children. Each attempt must leave all four in place and log an error.
  for (GameObject* target : {to, inner}) {
    // Without this the error of the first pass would also satisfy the second.
    mLogs.Clear();
    TransformExtensions::ChangeParent(to, target, {}, {1, 1, 1});
    EXPECT_EQ(to->ChildCount(), 4u);
    EXPECT_TRUE(mLogs.Contains("nothing moved", engine::LogKind::Error));
  }
}

TEST_F(SceneExtensionsTest, SetParentPlacesThenScalesAndKeepsTheRotation) {
  GameObject* parent = Make("Parent");
  // The parent is away from the origin so that local and world positions differ; the expected (1,
  // 1, 0) is therefore the local one.
  parent->AddComponent<engine::Transform>()->SetLocalPosition({10, 0, 0});
  GameObject* child = Make("Child");
  auto* t = child->AddComponent<engine::Transform>();
  // SetParent is given no rotation, so this angle has to come through unchanged.
  t->SetLocalEulerAngles({0, 0, 30});
  TransformExtensions::SetParent(child, parent, {1, 1, 0}, {3, 3, 3}, true);
  EXPECT_EQ(child->GetParent(), parent);
  EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3}));
  EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 30}));
}

TEST_F(SceneExtensionsTest, SavedPlacementComesBackAfterARestart) {
  {
    // The block ends before Restart, so no pointer from the first run can be used in the second.
    GameObject* parent = Make("Parent");
    parent->AddComponent<engine::Transform>()->SetLocalPosition({10, 0, 0});
    GameObject* item = Make("Item", parent);
    auto* t = item->AddComponent<engine::Transform>();
    t->SetLocalPosition({5, 2, 0});
    t->SetLocalEulerAngles({0, 0, 15});
    t->SetLocalScale({2, 3, 1});
    TransformExtensions::SaveState(item, "local", true);
    // Item is at x = 5 under a parent at 10, so its world x is 15. Under the new parent at 20 the
    // local state gives 5 again, while the world state gives 15 - 20 = -5.
    TransformExtensions::SaveState(item, "world", false);
  }
  Restart();

  struct Case {
    const char* key;
    bool local;
    Vector3 position;  // local, under a parent at (20, 0, 0)
  };
  const Case cases[] = {{"local", true, {5, 2, 0}}, {"world", false, {-5, 2, 0}}};
  for (const Case& c : cases) {
    GameObject* parent = Make("Other");
    parent->AddComponent<engine::Transform>()->SetLocalPosition({20, 0, 0});
    GameObject* item = Make("Item", parent);
    auto* t = item->AddComponent<engine::Transform>();
    // The last argument asks for the saved state to be deleted after loading. Passing c.local
    // there removes the local state and keeps the world one, which the key checks below rely on.
    ASSERT_TRUE(TransformExtensions::LoadState(item, c.key, c.local, c.local)) << c.key;
    EXPECT_EQ(t->localPosition(), c.position) << c.key;
    EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 15})) << c.key;
    EXPECT_EQ(t->localScale(), (Vector3{2, 3, 1})) << c.key;
  }
  // The local one was deleted after loading, the world one kept until asked.
  auto& store = E().Settings();
  // One saved state takes three settings, named by the key plus these suffixes.
  for (const char* suffix : {"-pos", "-rot", "-scale"}) {
    EXPECT_FALSE(store.HasKey(std::string("local") + suffix));
    EXPECT_TRUE(store.HasKey(std::string("world") + suffix));
  }
  EXPECT_TRUE(TransformExtensions::DeleteState("world"));
  EXPECT_FALSE(store.HasKey("world-rot"));
  // The result tells whether there was something to delete, so the second call gives false.
  EXPECT_FALSE(TransformExtensions::DeleteState("world"));

  GameObject* item = Make("Untouched");
  auto* t = item->AddComponent<engine::Transform>();
  t->SetLocalPosition({7, 7, 7});
  // A key that was never saved is reported by the result, and the object stays where it was.
  EXPECT_FALSE(TransformExtensions::LoadState(item, "never", true, false));
  EXPECT_EQ(t->localPosition(), (Vector3{7, 7, 7}));
}

TEST_F(SceneExtensionsTest, LayersAndObjectPaths) {
  using VantrelGames::SceneObjectExtensions;
  GameObject* board = Make("Board");
  GameObject* panel = Make("Panel", board);
  GameObject* deep = Make("Deep", Make("Row", panel));
  auto* component = deep->AddComponent<EnableCounter>();

  // The layer goes to the panel and everything below it, never up: Board keeps 0.
  SceneObjectExtensions::SetLayerRecursively(panel, 5);
  EXPECT_EQ(board->layer(), 0);
  for (const GameObject* o : {panel, panel->GetChild(0), deep}) EXPECT_EQ(o->layer(), 5) << o->GetName();

  struct Case {
    const GameObject* object;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {board, "Board"}, {panel, "Board/Panel"}, {deep, "Board/Panel/Row/Deep"}, {nullptr, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(SceneObjectExtensions::GetObjectPath(c.object), c.path);
  EXPECT_EQ(SceneObjectExtensions::GetObjectPath(component), "Board/Panel/Row/Deep");
  // The cast picks the component overload; a bare nullptr would fit the object overload just as
  // well and not compile.
  EXPECT_EQ(SceneObjectExtensions::GetObjectPath(static_cast<const engine::Component*>(nullptr)), std::nullopt);
}

TEST_F(SceneExtensionsTest, ScaleToDimensionFitsTheTextureKeepingItsProportions) {
  struct Case {
    int width, height;
    engine::Vector2 target;
    bool centerAlign;
    engine::Vector2 size, anchored;
  };
  // The smaller of the two ratios sets the size. 200x100 into 100x100 has ratios 0.5 and 1, giving
  // 100x50; 50x50 into 300x200 has 6 and 4, giving 200x200, so small textures are enlarged.
  // Centring puts the anchored position at x = 0 and y = minus half the new height, here -25 for a
  // height of 50.
  const Case cases[] = {
      {200, 100, {100, 100}, false, {100, 50}, {7, 7}},
      {200, 100, {100, 100}, true, {100, 50}, {0, -25}},
      {100, 400, {100, 100}, true, {25, 100}, {0, -50}},
      {50, 50, {300, 200}, false, {200, 200}, {7, 7}},
  };
  for (const Case& c : cases) {
    GameObject* object = Make("Picture");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1, 1});
    // A recognisable position: without centring it must still be (7, 7) afterwards.
    rect->SetAnchoredPosition({7, 7});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(c.width, c.height)));
    VantrelGames::ImageExtensions::ScaleToDimension(image, c.target, c.centerAlign);
    EXPECT_EQ(rect->sizeDelta(), c.size) << c.width << "x" << c.height;
    EXPECT_EQ(rect->anchoredPosition(), c.anchored) << c.width << "x" << c.height;
  }

  // An image without a sprite has no proportions to keep, so the size stays (3, 4) even though
  // centring is asked for.
  GameObject* bare = Make("Bare");
  auto* rect = bare->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({3, 4});
  auto* image = bare->AddComponent<engine::Image>();
  VantrelGames::ImageExtensions::ScaleToDimension(image, {100, 100}, true);
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{3, 4}));
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  VantrelGames::ImageExtensions::SetAlpha(image, 0.5f);
  EXPECT_EQ(image->color().r, 0.2f);
  EXPECT_EQ(image->color().b, 0.6f);
  EXPECT_EQ(image->color().a, 0.5f);
}

TEST_F(SceneExtensionsTest, NumbersGoIntoInputFieldsAndLabels) {
  using VantrelGames::InputExtensions;
  using VantrelGames::TextLabelExtensions;
  GameObject* object = Make("Form");
  object->AddComponent<engine::RectTransform>();
  auto* field = object->AddComponent<engine::InputField>();
  auto* label = Make("Label")->AddComponent<engine::Text>();

  // Each case wraps its calls in functions because the overloads differ by argument type. An empty
  // optional must leave the field as it was, hence the expected "before". A null labelSet means
  // the case is tried on the input field alone.
  struct Case {
    const char* what;
    std::function<void()> input;
    std::function<void()> labelSet;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"optional int", [&] { InputExtensions::SetText(field, std::optional<int>(42)); },
       [&] { TextLabelExtensions::SetText(label, std::optional<int>(42)); }, "42"},
      {"optional float", [&] { InputExtensions::SetText(field, std::optional<float>(2.5f)); },
       [&] { TextLabelExtensions::SetText(label, std::optional<float>(2.5f)); }, "2.5"},
      {"int", [&] { InputExtensions::SetText(field, -3); }, nullptr, "-3"},
      {"empty int", [&] { InputExtensions::SetText(field, std::optional<int>()); },
       [&] { TextLabelExtensions::SetText(label, std::optional<int>()); }, "before"},
      {"empty float", [&] { InputExtensions::SetText(field, std::optional<float>()); },
       [&] { TextLabelExtensions::SetText(label, std::optional<float>()); }, "before"},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so that text left by the previous one cannot pass for a result.
    field->SetText("before");
    c.input();
    EXPECT_EQ(field->text(), c.expected) << c.what;
    if (!c.labelSet) continue;
    label->SetText("before");
    c.labelSet();
    EXPECT_EQ(label->text(), c.expected) << c.what;
  }
}

TEST_F(SceneExtensionsTest, ColourFromHexText) {
  using VantrelGames::ColorUtilities;
  auto* graphic = Make("Swatch")->AddComponent<engine::Image>();
  // All four channels differ from every expected colour, so a rejected text that still changed one
  // of them would be noticed.
  const engine::Color unchanged{0.1f, 0.2f, 0.3f, 0.4f};

  struct Case {
    const char* text;
    std::optional<float> alpha;
    std::optional<engine::Color> expected;
  };
  // The hex pair 80 is 128, and a channel is its value divided by 255.
  const float half = 128.0f / 255.0f;
  // In the short forms each digit counts twice, so the 8 in #0F08 is read as 88, which is 136. An
  // alpha passed as an argument wins over the one in the text. Text without the hash, with five
  // digits, with a non-hex letter or with no digits is refused.
  const Case cases[] = {
      {"#FF000080", std::nullopt, engine::Color{1, 0, 0, half}},
      {"#00ff00", std::nullopt, engine::Color{0, 1, 0, 1}},
      {"#F00", std::nullopt, engine::Color{1, 0, 0, 1}},
      {"#0F08", std::nullopt, engine::Color{0, 1, 0, 136.0f / 255.0f}},
      {"#00FF00", 0.25f, engine::Color{0, 1, 0, 0.25f}},
      {"#00FF0080", 0.25f, engine::Color{0, 1, 0, 0.25f}},
      {"red", std::nullopt, std::nullopt},
      {"FF0000", std::nullopt, std::nullopt},
      {"#12345", std::nullopt, std::nullopt},
      {"#GG0000", std::nullopt, std::nullopt},
      {"#", std::nullopt, std::nullopt},
      {"", 0.5f, std::nullopt},
  };
  for (const Case& c : cases) {
    graphic->SetColor(unchanged);
    // Without an alpha argument the text decides, and text that carries no alpha gives 1.
    const bool ok = c.alpha ? ColorUtilities::Color(graphic, c.text, *c.alpha) : ColorUtilities::Color(graphic, c.text);
    EXPECT_EQ(ok, c.expected.has_value()) << c.text;
    const engine::Color want = c.expected.value_or(unchanged);
    const engine::Color got = graphic->color();
    EXPECT_FLOAT_EQ(got.r, want.r) << c.text;
    EXPECT_FLOAT_EQ(got.g, want.g) << c.text;
    EXPECT_FLOAT_EQ(got.b, want.b) << c.text;
    EXPECT_FLOAT_EQ(got.a, want.a) << c.text;
  }
}

}  // namespace
