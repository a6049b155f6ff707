// Utilities on the scene tree, on a running engine with a manual clock.
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/services/IUiBase.h"
#include "framework/services/Utilities.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using VantrelGames::SendMessageOptions;
using VantrelGames::Utilities;

// A copied component with one field, so copies can be told from their template.
struct Marker : engine::Component {
  // Tests set this on a template and read it from the copy.
  int32_t value = 0;
  // Has the signature of an Event<int> listener, which the IsCallerAlive test needs.
  void OnValue(int v) { value = v; }
};

// A component that also carries the interface, so that a walk up the tree can find it by IUiBase.
struct Screen : engine::Component, VantrelGames::IUiBase {};

class SceneUtilitiesTest : public testsupport::EngineFixture {
protected:
  SceneUtilitiesTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The registry is shared by the whole process while this constructor runs for every test, so
    // the type is registered just the first time.
    if (!registry.Find("SceneUtilitiesMarker"))
      (void)registry.Register<Marker>("SceneUtilitiesMarker", {engine::Field("value", &Marker::value)});
  }
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return E().CreateObject(name, parent); }
  static std::string PathOf(const GameObject* o) { return o ? o->Path() : std::string("(none)"); }
  // Warnings do not count as faults; only errors and exceptions do.
  bool LoggedFault() const {
    for (const auto& e : mLogs.Entries())
      if (e.kind == engine::LogKind::Error || e.kind == engine::LogKind::Exception) return true;
    return false;
  }
};

// Root
//   A
//     Target        (met first, depth first)
//   Target
//   Hidden          (inactive)
//     Secret
TEST_F(SceneUtilitiesTest, FindChildTransformSearchesDepthFirstAndSkipsInactiveSubtrees) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  Make("Target", a);
  // Nearer to the root than the one under A, yet met later, because A's whole subtree is searched
  // before the next child of Root.
  Make("Target", root);
  GameObject* hidden = Make("Hidden", root);
  Make("Secret", hidden);
  hidden->SetActive(false);

  struct Case {
    GameObject* from;
    const char* name;
    bool inactive;
    const char* expected;
  };
  // From Root, Secret is found only when inactive objects are included, because the walk does not
  // enter Hidden. Starting at Hidden it is found either way: its own flag is on, and it is that
  // flag, not the state of its parents, that is tested.
  const Case cases[] = {
      {root, "Root", false, "Root"},
      {root, "Target", false, "Root/A/Target"},
      {root, "Secret", false, "(none)"},
      {root, "Secret", true, "Root/Hidden/Secret"},
      {root, "Hidden", false, "(none)"},
      {root, "Hidden", true, "Root/Hidden"},
      {hidden, "Hidden", false, "Root/Hidden"},  // the start is tested whatever its flag
      {hidden, "Secret", false, "Root/Hidden/Secret"},
      {root, "target", true, "(none)"},  // names compare exactly
      {nullptr, "Root", true, "(none)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathOf(Utilities::FindChildTransform(c.from, c.name, c.inactive)), c.expected)
        << c.name << " inactive=" << c.inactive;
}

TEST_F(SceneUtilitiesTest, AddChildPlacesTheCopyAtTheParentsOrigin) {
  GameObject* parent = Make("Parent");
  GameObject* original = Make("Original");
  auto* t = original->AddComponent<engine::Transform>();
  // Position, rotation and scale all differ from the neutral values, so each reset on the copy can
  // be seen.
  t->SetLocalPosition({5, 6, 7});
  t->SetLocalEulerAngles({0, 0, 45});
  t->SetLocalScale({2, 2, 2});
  original->AddComponent<Marker>()->value = 9;

  GameObject* copy = Utilities::AddChild(parent, original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), parent);
  auto* placed = engine::Transform::Of(copy);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(placed->localEulerAngles(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(placed->localScale(), engine::Vector3(1, 1, 1));
  // Only the placement is reset; the component's data comes along.
  EXPECT_EQ(copy->GetComponent<Marker>()->value, 9);
  EXPECT_EQ(t->localPosition(), engine::Vector3(5, 6, 7));  // the template keeps its own

  // A null parent is allowed and gives a copy at the top of the tree.
  GameObject* loose = Utilities::AddChild(nullptr, original);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->GetParent(), nullptr);
  EXPECT_NE(loose, original);
}

TEST_F(SceneUtilitiesTest, InstantiateNamesTheCopyAndGivesItsComponent) {
  GameObject* list = Make("List");
  GameObject* row = Make("PfRow");
  row->AddComponent<Marker>()->value = 4;

  Marker* made = Utilities::Instantiate<Marker>(row, "Row1", list);
  ASSERT_NE(made, nullptr);
  // The component returned has to belong to the copy; handing back the template's own would also
  // give the value 4.
  EXPECT_NE(made, row->GetComponent<Marker>());
  EXPECT_EQ(PathOf(made->gameObject()), "List/Row1");
  EXPECT_EQ(made->value, 4);
  EXPECT_EQ(row->GetName(), "PfRow");

  // A copy without the asked-for component is made all the same, and gives null without a log.
  EXPECT_EQ(Utilities::Instantiate<engine::Canvas>(row, "Row2", list), nullptr);
  EXPECT_NE(list->FindChild("Row2"), nullptr);
  EXPECT_FALSE(LoggedFault());
}

TEST_F(SceneUtilitiesTest, InstantiateOfABadTemplateLogsOnceAndGivesNull) {
  GameObject* notAnObject = Make("Holder");
  engine::Component* component = notAnObject->AddComponent<Marker>();

  struct Case {
    const char* what;
    const engine::Object* source;
  };
  // The source is a plain Object pointer, so it can be null or a component rather than a scene
  // object. Both are refused.
  const Case cases[] = {{"missing", nullptr}, {"a component", component}};
  for (const Case& c : cases) {
    mLogs.Clear();
    // The name differs per case, so the end of the logged line shows which request it belongs to,
    // for example ", Name: Row-missing".
    const std::string name = std::string("Row-") + c.what;
    EXPECT_EQ(Utilities::Instantiate<Marker>(c.source, name, notAnObject), nullptr) << c.what;
    std::vector<std::string> lines;
    for (const auto& e : mLogs.Entries())
      if (e.kind == engine::LogKind::Exception) lines.push_back(e.text);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    const std::string tail = ", Name: " + name;
    EXPECT_TRUE(lines[0].ends_with(tail)) << lines[0];
  }
  // A refused template must not leave an empty or half-made child under the parent.
  EXPECT_EQ(notAnObject->ChildCount(), 0u);
}

TEST_F(SceneUtilitiesTest, GetUiBaseFindsTheNearestScreenUpwards) {
  GameObject* outer = Make("Outer");
  auto* outerScreen = outer->AddComponent<Screen>();
  GameObject* panel = Make("Panel", outer);
  GameObject* inner = Make("Inner", panel);
  auto* innerScreen = inner->AddComponent<Screen>();
  GameObject* button = Make("Button", inner);
  GameObject* loose = Make("Loose");

  struct Case {
    GameObject* from;
    VantrelGames::IUiBase* expected;
  };
  // The search starts at the object itself, so Inner finds its own screen. Panel gets the outer
  // one, although Inner below it has a screen too, because the walk goes upwards only.
  const Case cases[] = {{button, innerScreen}, {inner, innerScreen}, {panel, outerScreen},
                        {outer, outerScreen},  {loose, nullptr},     {nullptr, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(Utilities::GetUiBase(c.from), c.expected) << PathOf(c.from);
}

TEST_F(SceneUtilitiesTest, FindsAndDestroysComponentsOfATypeAcrossTheTree) {
  EXPECT_EQ(Utilities::FindObjectOfType<Marker>(), nullptr);
  GameObject* root = Make("Root");
  GameObject* off = Make("Off", root);
  off->SetActive(false);
  // Deep's own flag is on but its parent is off, so finding this marker shows that inactive
  // branches are searched as well.
  auto* hiddenMarker = Make("Deep", off)->AddComponent<Marker>();
  EXPECT_EQ(Utilities::FindObjectOfType<Marker>(), hiddenMarker);
  // A second marker outside Root, so that destroying just the first match would not be enough.
  Make("Other")->AddComponent<Marker>();

  Utilities::DestroyComponents<Marker>();
  // No frame is run in between: the components must be gone as soon as the call returns.
  EXPECT_EQ(Utilities::FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(root->FindChild("Off/Deep"), nullptr);  // only the components go
}

TEST_F(SceneUtilitiesTest, CastGivesTheTypeOrRefuses) {
  GameObject* object = Make("O");
  engine::Component* marker = object->AddComponent<Marker>();
  EXPECT_EQ(Utilities::Cast<Marker>(nullptr), nullptr);
  EXPECT_EQ(Utilities::Cast<Marker>(marker), marker);
  // Null passes through as null, but an object of another type throws instead of turning into
  // null.
  EXPECT_THROW(Utilities::Cast<Marker>(object), std::bad_cast);
}

TEST_F(SceneUtilitiesTest, IsCallerAliveLooksAtTheFirstListenerOnly) {
  auto* alive = Make("Alive")->AddComponent<Marker>();
  auto* doomed = Make("Doomed")->AddComponent<Marker>();
  using Handler = engine::Event<int>::Handler;
  const Handler onAlive(alive, &Marker::OnValue);
  const Handler onDoomed(doomed, &Marker::OnValue);
  // The plus sign turns the lambda into a plain function pointer. Such a listener has no object
  // behind it.
  const Handler freeFunction = Handler::Free(+[](int) {});
  // Both handlers are built first, while their targets still exist; onDoomed then refers to a
  // destroyed component.
  E().DestroyImmediate(doomed->gameObject());

  struct Case {
    const char* what;
    std::vector<Handler> listeners;
    bool expected;
  };
  // The first listener decides alone. A free function in front gives false although a live object
  // follows, and a destroyed object in second place does not spoil a live first one.
  const Case cases[] = {
      {"empty", {}, false},
      {"alive", {onAlive}, true},
      {"free function", {freeFunction, onAlive}, false},
      {"destroyed first", {onDoomed, onAlive}, false},
      {"destroyed later", {onAlive, onDoomed}, true},
  };
  for (const Case& c : cases) {
    engine::Event<int> action;
    for (const Handler& h : c.listeners) action.Add(h);
    EXPECT_EQ(Utilities::IsCallerAlive(action), c.expected) << c.what;
    action.Raise(1);  // a raise skips the destroyed listener and leaves the answer as it was
    EXPECT_EQ(Utilities::IsCallerAlive(action), c.expected) << c.what << ", after a raise";
  }
}

TEST_F(SceneUtilitiesTest, GetQualityIndexByNameIgnoresLetterCase) {
  // The list of names is static, so it is put back at the end for the tests that run later.
  const std::vector<std::string> saved = engine::QualitySettings::names();
  engine::QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
  struct Case {
    const char* name;
    int expected;
  };
  // The result is the position in the list, or -1. Apart from letter case the whole name must
  // match, so a trailing space or a mere beginning such as "Med" finds nothing.
  const Case cases[] = {{"hIGH", 2}, {"low", 0}, {"Ultra", 3}, {"Ultra ", -1}, {"Med", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(Utilities::GetQualityIndexByName(c.name), c.expected) << c.name;
  engine::QualitySettings::SetNames(saved);
}

TEST_F(SceneUtilitiesTest, SendMessageUpwardsReachesTheFirstAncestorsParentFirst) {
  std::vector<std::string> reached;
  GameObject* root = Make("Root");
  GameObject* mid = Make("Mid", root);
  GameObject* leaf = Make("Leaf", mid);
  GameObject* start = Make("Start", leaf);
  // Start registers the operation too, so its absence from every expected list shows that the
  // sender itself is skipped. The lambda takes o by value, because the loop variable is gone by
  // the time the message is sent.
  for (GameObject* o : {root, mid, leaf, start})
    o->AddComponent<Marker>()->RegisterOperation("Ping", std::function<void()>([&reached, o] {
      reached.push_back(o->GetName());
    }));

  struct Case {
    int depth;
    std::vector<std::string> expected;
  };
  // The depth is the number of ancestors to reach. Zero or less sends nothing, and 9 simply ends
  // at Root after three.
  const Case cases[] = {{-1, {}}, {0, {}}, {1, {"Leaf"}}, {2, {"Leaf", "Mid"}}, {9, {"Leaf", "Mid", "Root"}}};
  for (const Case& c : cases) {
    reached.clear();
    Utilities::SendMessageUpwards(start, "Ping", c.depth);
    EXPECT_EQ(reached, c.expected) << c.depth;
  }

  mLogs.Clear();
  Utilities::SendMessageUpwards(start, "Nobody", 1);
  // By default a message that nobody handles is silent; it becomes an error only with
  // RequireReceiver.
  EXPECT_FALSE(LoggedFault());
  Utilities::SendMessageUpwards(start, "Nobody", 1, SendMessageOptions::RequireReceiver);
  EXPECT_TRUE(mLogs.Contains("Nobody", engine::LogKind::Error));
}

TEST_F(SceneUtilitiesTest, AddCanvasLiftsAnObjectAndRemoveCanvasPutsItBack) {
  struct Case {
    const char* what;
    bool hadCanvas;
    bool hadRaycaster;
    bool clickable;
  };
  const Case cases[] = {
      {"plain, not clickable", false, false, false},
      {"plain, clickable", false, false, true},
      {"own canvas", true, false, false},
      {"own canvas and raycaster, clickable", true, true, true},
  };
  GameObject* screen = Make("Screen");
  screen->AddComponent<engine::RectTransform>();
  // The surrounding canvas has its own order, so the card needs one that overrides sorting to be
  // lifted to 12.
  screen->AddComponent<engine::Canvas>()->SetSortingOrder(1);
  for (const Case& c : cases) {
    GameObject* card = Make(c.what, screen);
    card->AddComponent<engine::RectTransform>();
    engine::Canvas* own = c.hadCanvas ? card->AddComponent<engine::Canvas>() : nullptr;
    if (own) own->SetSortingOrder(3);
    if (c.hadRaycaster) card->AddComponent<engine::GraphicRaycaster>();

    Utilities::AddCanvas(card, c.clickable, 12);
    const auto canvases = card->GetComponents<engine::Canvas>();
    // A canvas already on the card is reused, not joined by a second one.
    ASSERT_EQ(canvases.size(), 1u) << c.what;
    if (own) {
      EXPECT_EQ(canvases[0], own) << c.what;
    }
    EXPECT_TRUE(canvases[0]->overrideSorting()) << c.what;
    EXPECT_EQ(canvases[0]->sortingOrder(), 12) << c.what;
    // One raycaster if the card was made clickable or had one already, and still one when both
    // hold.
    EXPECT_EQ(card->GetComponents<engine::GraphicRaycaster>().size(), c.clickable || c.hadRaycaster ? 1u : 0u)
        << c.what;

    Utilities::RemoveCanvas(card);
    // Both components are removed, including those the card had before AddCanvas.
    EXPECT_EQ(card->GetComponent<engine::Canvas>(), nullptr) << c.what;
    EXPECT_EQ(card->GetComponent<engine::GraphicRaycaster>(), nullptr) << c.what;
    Utilities::RemoveCanvas(card);  // nothing left to remove
  }
  EXPECT_FALSE(LoggedFault());
}

TEST_F(SceneUtilitiesTest, DelayedTasksActOnceTheirTimeHasCome) {
  // Tasks are started on a component, and a plain one is enough here.
  auto* runner = Make("Runner")->AddComponent<engine::Component>();
  GameObject* doomed = Make("Doomed");
  GameObject* shown = Make("Shown");
  shown->SetActive(false);
  // The raw pointer cannot be used once the object is deleted, but the handle can still be asked.
  const engine::Handle<GameObject> doomedHandle(doomed);

  runner->StartTask(Utilities::WaitAndDelete(1.0f, doomed));
  runner->StartTask(Utilities::WaitAndActivate(1.0f, shown, true));
  RunFor(0.5);
  EXPECT_TRUE(doomedHandle);
  EXPECT_FALSE(shown->activeSelf());
  // Brings the total to 1.1 seconds, clearly past the delay of 1 and not exactly on it.
  RunFor(0.6);
  EXPECT_FALSE(doomedHandle);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(LoggedFault());
}

TEST_F(SceneUtilitiesTest, WaitAndDeleteOfAnObjectDestroyedMeanwhileEndsQuietly) {
  auto* runner = Make("Runner")->AddComponent<engine::Component>();
  GameObject* doomed = Make("Doomed");
  const engine::TaskHandle task = runner->StartTask(Utilities::WaitAndDelete(1.0f, doomed));
  // The object goes while the task is still waiting. When its time comes the task must finish
  // without touching or reporting it.
  E().DestroyImmediate(doomed);
  RunFor(1.5);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(LoggedFault());
}

TEST_F(SceneUtilitiesTest, FrameEndActivationWaitsForTheEndOfTheFrame) {
  auto* runner = Make("Runner")->AddComponent<engine::Component>();
  struct Case {
    bool active;
    bool withCallback;
  };
  const Case cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    GameObject* item = Make("Item");
    // Starts in the opposite state, so the change can be seen in both directions.
    item->SetActive(!c.active);
    int calls = 0;
    // Stays empty in the case without a callback. Calling an empty std::function throws, so the
    // task has to test it first.
    std::function<void()> callback;
    if (c.withCallback) callback = [&calls] { ++calls; };
    runner->StartTask(Utilities::WaitAndActivateAfterFrameEnd(item, c.active, callback));
    // Starting the task must not apply the change yet; that happens within the Step that follows,
    // while calls is still in scope for the callback.
    EXPECT_EQ(item->activeSelf(), !c.active);
    Step();
    EXPECT_EQ(item->activeSelf(), c.active);
    EXPECT_EQ(calls, c.withCallback ? 1 : 0);
  }
}

TEST_F(SceneUtilitiesTest, ActivationOfAnObjectDestroyedDuringTheWaitIsLoggedNotApplied) {
  auto* runner = Make("Runner")->AddComponent<engine::Component>();
  GameObject* item = Make("Item");
  runner->StartTask(Utilities::WaitAndActivate(0.5f, item, false));
  E().DestroyImmediate(item);
  RunFor(1.0);
  // Unlike WaitAndDelete, for which a vanished object is no fault, a lost activation is reported
  // as an error.
  EXPECT_TRUE(mLogs.Contains("destroyed during the wait", engine::LogKind::Error));
}

}  // namespace
