/*
 * Parses JSON templates into object trees, instantiates them and copies live objects, checking
 * fields, references and logged faults on the way. The component classes and records declared
 * first cover the kinds of field a template can fill. The fixture registers them by name before a
 * test parses anything and removes them afterwards, since the registry is shared between tests.
 * Faults in a template do not stop it from loading: they show up in the fixture's log capture,
 * which the table-driven tests clear before each case.
 */
#include "engine/content/Template.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;

// Carries one field of each simple kind, a list of strings and a reference to an object. The
// initial values matter, because a rejected or absent entry leaves them in place.
class Label : public Component {
public:
  std::string text;
  int32_t size = 0;
  float alpha = 1.0f;
  bool bold = false;
  std::vector<std::string> tags;
  Handle<GameObject> target;
  // What the creation hook saw: fields must be in place before it runs.
  std::string textAtCreate;
  // Keeps what the text was at this moment; if fields were filled in after the hook, the copy
  // would stay empty.
  void OnCreate() override { textAtCreate = text; }
};

// Has one reference to a component and one to an object. In the JSON both are written as the id of
// an object; for the first, the component is then looked up on that object.
class Button : public Component {
public:
  Handle<Label> label;
  Handle<GameObject> owner;
};

// A component whose fields are records: bound slots (with a reference each) and owned steps whose
// optional track holds a list of keys.
enum class SlotKind : int32_t { Plain = 0, Bold = 1 };
struct Slot {
  std::string name;
  SlotKind kind = SlotKind::Plain;
  Handle<Label> label;
  // Three different values, none of them zero, so a record that gives only x shows whether y was
  // kept or reset.
  engine::Vector3 at{1, 2, 3};
};
struct Track {
  float duration = 0;
  std::vector<engine::Vector3> keys;
};
struct Step {
  std::string name;
  // May be null, which has to survive both loading and copying.
  std::shared_ptr<Track> track;
};

class Board : public Component {
public:
  std::vector<Slot> slots;
  // The steps belong to the board alone and cannot be copied as pointers, so a copied board needs
  // new steps built from their fields.
  std::vector<std::unique_ptr<Step>> steps;
  engine::Color tint{1, 1, 1, 1};
  std::vector<Handle<Label>> watched;
};

}  // namespace

// The unnamed namespace is closed around these specialisations because a template of engine can
// only be specialised in a namespace that encloses it. They also have to stand before the fixture,
// whose field declarations use them.
template <>
struct engine::RecordType<Slot> {
  static std::vector<FieldInfo> Fields() {
    return {Field<Slot>("name", &Slot::name), Field<Slot>("kind", &Slot::kind), Field<Slot>("label", &Slot::label),
            Field<Slot>("at", &Slot::at)};
  }
};
template <>
struct engine::RecordType<Track> {
  static std::vector<FieldInfo> Fields() {
    return {Field<Track>("duration", &Track::duration), Field<Track>("keys", &Track::keys)};
  }
};
template <>
struct engine::RecordType<Step> {
  static std::vector<FieldInfo> Fields() { return {Field<Step>("name", &Step::name), Field<Step>("track", &Step::track)}; }
};

namespace {

class TemplateTest : public testsupport::EngineFixture {
protected:
  // Has to run before a template is parsed or instantiated, as component types are looked up by
  // these names. The order of the fields is kept and can be listed again.
  TemplateTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<Label>("Label", {engine::Field("text", &Label::text), engine::Field("size", &Label::size),
                                       engine::Field("alpha", &Label::alpha), engine::Field("bold", &Label::bold),
                                       engine::Field("tags", &Label::tags), engine::Field("target", &Label::target)});
    registry.Register<Button>("Button", {engine::Field("label", &Button::label), engine::Field("owner", &Button::owner)});
    registry.Register<Board>("Board", {engine::Field("slots", &Board::slots), engine::Field("steps", &Board::steps),
                                       engine::Field("tint", &Board::tint),
                                       engine::Field("watched", &Board::watched)});
  }
  ~TemplateTest() override {
    engine::ComponentRegistry::Instance().Unregister("Label");
    engine::ComponentRegistry::Instance().Unregister("Button");
    engine::ComponentRegistry::Instance().Unregister("Board");
  }
  // The name passed here is "PfUiRow" whatever name the JSON gives its root, and log messages
  // carry this one. A failed parse is recorded but still returns null, which most callers use at
  // once, so this is only for JSON that must parse.
  std::shared_ptr<engine::Template> Parse(const std::string& json) {
    std::string error;
    auto result = engine::Template::Parse("PfUiRow", json, error);
    EXPECT_TRUE(result) << error;
    return result;
  }
};

// The root's button refers to an object that comes later in the text, the caption refers to its
// sibling, and the button's owner is the root itself. References thus point forward, sideways and
// in a circle.
constexpr const char* kRow = R"({"name": "PfUiRow", "id": "root",
  "components": [{"type": "Button", "fields": {"label": {"ref": "caption"}, "owner": {"ref": "root"}}}],
  "children": [
    {"name": "Caption", "id": "caption", "components": [{"type": "Label",
      "fields": {"text": "Play", "size": 24, "alpha": 0.5, "bold": true, "tags": ["a", "b"], "target": {"ref": "icon"}}}]},
    {"name": "Icon", "id": "icon", "active": false}
  ]})";

TEST_F(TemplateTest, AnInstanceHasTheTemplatesObjectsFieldsAndInternalReferences) {
  auto row = Parse(kRow);
  GameObject* a = row->Instantiate();
  // The second instance is there to show that its references lead to its own objects and not to
  // those of the first.
  GameObject* b = row->Instantiate();
  ASSERT_TRUE(a && b);
  // The root, the caption and the icon; inactive objects count too.
  EXPECT_EQ(row->ObjectCount(), 3u);
  ASSERT_EQ(a->ChildCount(), 2u);
  EXPECT_EQ(a->GetChild(0)->GetName(), "Caption");
  EXPECT_FALSE(a->GetChild(1)->activeSelf());
  auto* label = a->GetChild(0)->GetComponent<Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "Play");
  // Shows that the field was filled in before the creation hook ran.
  EXPECT_EQ(label->textAtCreate, "Play");
  EXPECT_EQ(label->size, 24);
  EXPECT_FLOAT_EQ(label->alpha, 0.5f);
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(label->tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(label->target.Get(), a->GetChild(1));
  auto* button = a->GetComponent<Button>();
  EXPECT_EQ(button->label.Get(), label);
  EXPECT_EQ(button->owner.Get(), a);  // a reference to itself: a cycle through the root
  EXPECT_EQ(b->GetComponent<Button>()->label.Get(), b->GetChild(0)->GetComponent<Label>());
}

// The original is changed after it was made, so the copy must come from the live object and not
// from the template. A reference to something within the copied tree is moved to its counterpart,
// and one that leads out of the tree stays as it is.
TEST_F(TemplateTest, ACopyOfALiveObjectPointsIntoTheCopyAndKeepsOutsideReferences) {
  GameObject* outside = E().CreateObject("Outside");
  GameObject* original = Parse(kRow)->Instantiate();
  original->GetChild(0)->GetComponent<Label>()->text = "Changed";
  original->GetChild(0)->GetComponent<Label>()->target = outside;
  GameObject* copy = engine::CopyObject(*original);
  ASSERT_NE(copy, original);
  auto* label = copy->GetChild(0)->GetComponent<Label>();
  EXPECT_EQ(label->text, "Changed");
  EXPECT_EQ(label->target.Get(), outside);
  EXPECT_EQ(copy->GetComponent<Button>()->label.Get(), label);
  EXPECT_EQ(copy->GetComponent<Button>()->owner.Get(), copy);
  EXPECT_FALSE(copy->GetChild(1)->activeSelf());
}

TEST_F(TemplateTest, AFieldListingComesFromTheOneDeclaration) {
  const auto* type = engine::ComponentRegistry::Instance().Find("Label");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->FieldNames(), (std::vector<std::string>{"text", "size", "alpha", "bold", "tags", "target"}));
  EXPECT_EQ(type->FindField("target")->kind, engine::FieldKind::ObjectRef);
  // A name already taken is refused with false and a log line.
  EXPECT_FALSE(engine::ComponentRegistry::Instance().Register<Label>("Label", {}));
  EXPECT_TRUE(mLogs.Contains("registered twice"));
}

TEST_F(TemplateTest, HostileTemplatesLoadWhatIsSoundAndLogTheRestWithTheTemplatesName) {
  struct Case {
    const char* what;
    std::string json;
    const char* logged;
  };
  // In each case something faulty comes before a good text field, so "ok" shows that loading went
  // on past the fault. 9999999999 is above 2147483647, the largest 32-bit value, and must be
  // refused rather than cut down to fit.
  const Case cases[] = {
      {"unknown component", R"({"name": "R", "components": [{"type": "Nope"}, {"type": "Label", "fields": {"text": "ok"}}]})",
       "unknown component \"Nope\""},
      {"unknown field", R"({"name": "R", "components": [{"type": "Label", "fields": {"colour": 1, "text": "ok"}}]})",
       "unknown field Label.colour"},
      {"wrong type", R"({"name": "R", "components": [{"type": "Label", "fields": {"size": "big", "text": "ok"}}]})",
       "field Label.size is not a int"},
      {"integer out of range",
       R"({"name": "R", "components": [{"type": "Label", "fields": {"size": 9999999999, "text": "ok"}}]})",
       "field Label.size is not a int"},
      {"dangling reference",
       R"({"name": "R", "components": [{"type": "Label", "fields": {"target": {"ref": "gone"}, "text": "ok"}}]})",
       "field Label.target names no object of the template"},
  };
  for (const Case& c : cases) {
    // Two cases expect the same message, so without this the second would pass on the line logged
    // by the first.
    mLogs.Clear();
    GameObject* root = Parse(c.json)->Instantiate();
    ASSERT_TRUE(root) << c.what;
    auto* label = root->GetComponent<Label>();
    ASSERT_TRUE(label) << c.what;
    EXPECT_EQ(label->text, "ok") << c.what;
    // The rejected values leave the field's initial value untouched.
    EXPECT_EQ(label->size, 0) << c.what;
    EXPECT_TRUE(mLogs.Contains(std::string("Template \"PfUiRow\": ") + c.logged)) << c.what;
  }
  // Text that is not complete JSON gives no template at all. Parsed directly, since the fixture's
  // helper would record a failure here.
  std::string error;
  EXPECT_FALSE(engine::Template::Parse("PfBroken", "{\"name\": ", error));
  EXPECT_FALSE(error.empty());
}

// Deliberately incomplete: the tint lacks two channels, the second slot has only a name, and one
// track is null. The watched list mixes a good reference, a null, an id that does not exist and a
// number.
constexpr const char* kBoard = R"({"name": "PfBoard", "id": "root",
  "components": [{"type": "Board", "fields": {
    "tint": {"r": 0.5, "b": 0.25},
    "watched": [{"ref": "caption"}, null, {"ref": "gone"}, 7],
    "slots": [{"name": "score", "kind": 1, "label": {"ref": "caption"}, "at": {"x": 4}},
              {"name": "bare"}],
    "steps": [{"name": "In", "track": {"duration": 0.5, "keys": [{"x": 1}, {"y": 2}]}},
              {"name": "Out", "track": null}]}}],
  "children": [{"name": "Caption", "id": "caption", "components": [{"type": "Label"}]}]})";

TEST_F(TemplateTest, RecordsAndRecordListsLoadWithTheirReferencesAndCopyIntoTheCopy) {
  GameObject* original = Parse(kBoard)->Instantiate();
  ASSERT_TRUE(original);
  auto* caption = original->GetChild(0)->GetComponent<Label>();
  auto* board = original->GetComponent<Board>();
  ASSERT_TRUE(board && caption);
  EXPECT_EQ(board->tint, (engine::Color{0.5f, 1, 0.25f, 1}));  // keys left out keep their values
  ASSERT_EQ(board->slots.size(), 2u);
  EXPECT_EQ(board->slots[0].name, "score");
  EXPECT_EQ(board->slots[0].kind, SlotKind::Bold);
  EXPECT_EQ(board->slots[0].label.Get(), caption);
  EXPECT_EQ(board->slots[0].at.x, 4);
  // Only x is given, so y is still the 2 that a slot starts with.
  EXPECT_EQ(board->slots[0].at.y, 2);
  EXPECT_EQ(board->slots[1].label.Get(), nullptr);
  ASSERT_EQ(board->steps.size(), 2u);
  ASSERT_TRUE(board->steps[0]->track);
  EXPECT_FLOAT_EQ(board->steps[0]->track->duration, 0.5f);
  ASSERT_EQ(board->steps[0]->track->keys.size(), 2u);
  EXPECT_EQ(board->steps[0]->track->keys[1].y, 2);
  // A new element of the key list starts at zero, so the axis that is not given is 0.
  EXPECT_EQ(board->steps[0]->track->keys[1].x, 0);
  EXPECT_EQ(board->steps[1]->track, nullptr);
  // A reference list keeps its sound elements; the others are logged.
  EXPECT_EQ(board->watched, (std::vector<Handle<Label>>{caption, nullptr}));
  // Positions in messages count the elements as written in the JSON, although the list that is
  // kept has only two.
  EXPECT_TRUE(mLogs.Contains("field Board.watched[2] names no object of the template"));
  EXPECT_TRUE(mLogs.Contains("element Board.watched[3] that is not a reference"));

  GameObject* copy = engine::CopyObject(*original);
  auto* copied = copy->GetComponent<Board>();
  ASSERT_EQ(copied->slots.size(), 2u);
  // The copy's slot must point to the copied caption, not to the original one.
  EXPECT_EQ(copied->slots[0].label.Get(), copy->GetChild(0)->GetComponent<Label>());
  EXPECT_EQ(copied->slots[0].kind, SlotKind::Bold);
  ASSERT_EQ(copied->steps.size(), 2u);
  ASSERT_TRUE(copied->steps[0]->track);
  EXPECT_NE(copied->steps[0]->track, board->steps[0]->track);  // owned: copied, not shared
  EXPECT_EQ(copied->steps[0]->track->keys.size(), 2u);
  EXPECT_EQ(copied->tint, board->tint);
  // The null element is copied along, so the list keeps its length.
  ASSERT_EQ(copied->watched.size(), 2u);
  EXPECT_EQ(copied->watched[0].Get(), copy->GetChild(0)->GetComponent<Label>());

  const auto* type = engine::ComponentRegistry::Instance().Find("Board");
  EXPECT_EQ(type->FindField("slots")->kind, engine::FieldKind::RecordList);
  EXPECT_EQ(type->FindField("steps")->kind, engine::FieldKind::OwnedRecordList);
  EXPECT_EQ(type->FindField("tint")->kind, engine::FieldKind::Record);
  EXPECT_EQ(type->FindField("watched")->kind, engine::FieldKind::ReferenceList);
  // The fields of a record can be looked up through the list that holds it, with their own kinds.
  ASSERT_TRUE(type->FindField("slots")->FindRecordField("label"));
  EXPECT_TRUE(type->FindField("slots")->FindRecordField("label")->IsReference());
}

// A fault in a record costs only the inner field. An element that is no record at all is dropped,
// so [7, {"name": "a"}] gives one slot, and "a" moves to position 0 while the message still names
// slot 0 for the number.
TEST_F(TemplateTest, FaultsInsideRecordsAreLoggedByPathAndTheRestLoads) {
  struct Case {
    const char* what;
    const char* slots;
    const char* logged;
  };
  const Case cases[] = {
      {"unknown inner field", R"([{"name": "a", "colour": 1}])", "unknown field Board.slots[0].colour"},
      {"inner wrong type", R"([{"name": "a", "kind": "bold"}])", "field Board.slots[0].kind is not a int"},
      {"inner dangling reference", R"([{"name": "a", "label": {"ref": "gone"}}])",
       "field Board.slots[0].label names no object of the template"},
      {"element not a record", R"([7, {"name": "a"}])", "element Board.slots[0] that is not a record"},
  };
  for (const Case& c : cases) {
    mLogs.Clear();
    const std::string json =
        std::string(R"({"name": "R", "components": [{"type": "Board", "fields": {"slots": )") + c.slots + "}}]}";
    GameObject* root = Parse(json)->Instantiate();
    ASSERT_TRUE(root) << c.what;
    auto* board = root->GetComponent<Board>();
    ASSERT_TRUE(board) << c.what;
    ASSERT_EQ(board->slots.size(), 1u) << c.what;
    EXPECT_EQ(board->slots[0].name, "a") << c.what;
    EXPECT_EQ(board->slots[0].kind, SlotKind::Plain) << c.what;
    EXPECT_EQ(board->slots[0].label.Get(), nullptr) << c.what;
    EXPECT_TRUE(mLogs.Contains(std::string("Template \"PfUiRow\": ") + c.logged)) << c.what;
  }
  mLogs.Clear();
  // One record where a list is expected is refused as a whole; it does not become a list of one.
  GameObject* root = Parse(R"({"name": "R", "components": [{"type": "Board", "fields": {"slots": {"name": "a"}}}]})")->Instantiate();
  EXPECT_TRUE(root->GetComponent<Board>()->slots.empty());
  EXPECT_TRUE(mLogs.Contains("field Board.slots is not a record list"));
}

TEST_F(TemplateTest, TenThousandNestedObjectsLoadWithoutExhaustingTheStack) {
  std::string json;
  for (int i = 0; i < 10000; ++i) json += R"({"name": "n", "children": [)";
  // The innermost object is empty, and the second loop closes the levels opened by the first.
  json += "{}";
  for (int i = 0; i < 10000; ++i) json += "]}";
  auto deep = Parse(json);
  // Levels count from 0 at the root, so a chain that reaches level kMaxDepth has kMaxDepth + 1
  // objects. Whatever lies deeper is left out with a log line.
  EXPECT_EQ(deep->ObjectCount(), size_t(engine::Template::kMaxDepth) + 1);
  EXPECT_TRUE(mLogs.Contains("nested deeper than"));
  GameObject* root = deep->Instantiate();
  ASSERT_TRUE(root);
  // Instantiating and copying have to cope with the deepest tree that loading lets through.
  GameObject* copy = engine::CopyObject(*root);
  EXPECT_TRUE(copy);
}

}  // namespace
