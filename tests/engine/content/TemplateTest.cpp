#include "engine/content/Template.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;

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
  void OnCreate() override { textAtCreate = text; }
};

class Button : public Component {
public:
  Handle<Label> label;
  Handle<GameObject> owner;
};

class TemplateTest : public testsupport::EngineFixture {
protected:
  TemplateTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<Label>("Label", {engine::Field("text", &Label::text), engine::Field("size", &Label::size),
                                       engine::Field("alpha", &Label::alpha), engine::Field("bold", &Label::bold),
                                       engine::Field("tags", &Label::tags), engine::Field("target", &Label::target)});
    registry.Register<Button>("Button", {engine::Field("label", &Button::label), engine::Field("owner", &Button::owner)});
  }
  ~TemplateTest() override {
    engine::ComponentRegistry::Instance().Unregister("Label");
    engine::ComponentRegistry::Instance().Unregister("Button");
  }
  std::shared_ptr<engine::Template> Parse(const std::string& json) {
    std::string error;
    auto result = engine::Template::Parse("PfUiRow", json, error);
    EXPECT_TRUE(result) << error;
    return result;
  }
};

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
  GameObject* b = row->Instantiate();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(row->ObjectCount(), 3u);
  ASSERT_EQ(a->ChildCount(), 2u);
  EXPECT_EQ(a->GetChild(0)->GetName(), "Caption");
  EXPECT_FALSE(a->GetChild(1)->activeSelf());
  auto* label = a->GetChild(0)->GetComponent<Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "Play");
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
  EXPECT_FALSE(engine::ComponentRegistry::Instance().Register<Label>("Label", {}));
  EXPECT_TRUE(mLogs.Contains("registered twice"));
}

TEST_F(TemplateTest, HostileTemplatesLoadWhatIsSoundAndLogTheRestWithTheTemplatesName) {
  struct Case {
    const char* what;
    std::string json;
    const char* logged;
  };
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
    mLogs.Clear();
    GameObject* root = Parse(c.json)->Instantiate();
    ASSERT_TRUE(root) << c.what;
    auto* label = root->GetComponent<Label>();
    ASSERT_TRUE(label) << c.what;
    EXPECT_EQ(label->text, "ok") << c.what;
    EXPECT_EQ(label->size, 0) << c.what;
    EXPECT_TRUE(mLogs.Contains(std::string("Template \"PfUiRow\": ") + c.logged)) << c.what;
  }
  std::string error;
  EXPECT_FALSE(engine::Template::Parse("PfBroken", "{\"name\": ", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(TemplateTest, TenThousandNestedObjectsLoadWithoutExhaustingTheStack) {
  std::string json;
  for (int i = 0; i < 10000; ++i) json += R"({"name": "n", "children": [)";
  json += "{}";
  for (int i = 0; i < 10000; ++i) json += "]}";
  auto deep = Parse(json);
  EXPECT_EQ(deep->ObjectCount(), size_t(engine::Template::kMaxDepth) + 1);
  EXPECT_TRUE(mLogs.Contains("nested deeper than"));
  GameObject* root = deep->Instantiate();
  ASSERT_TRUE(root);
  GameObject* copy = engine::CopyObject(*root);
  EXPECT_TRUE(copy);
}

}  // namespace
