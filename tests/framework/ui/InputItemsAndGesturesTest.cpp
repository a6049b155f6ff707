// Input items and gestures on the manual clock, driven through the event system: field checks and
// the linked button, double clicks, the density-scaled drag threshold, drag forwarding, Enter on a
// field, pinch zoom on both camera modes, a node kept beside another, and the picture viewer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/GestureComponents.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiFollow.h"
#include "framework/ui/UiInputItem.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiZoomAndPan.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using namespace VantrelGames;
using ContentType = engine::InputField::ContentType;

class InputItemsAndGestures : public uitest::UiFixture {
protected:
  InputItemsAndGestures() {
    UiBase::ResetShared();
    events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = RootCanvas("Screen");
  }
  ~InputItemsAndGestures() override {
    UiBase::ResetShared();
    UiDragEvents::IsDragging = false;
  }

  engine::InputField* Field(const std::string& name, Vector2 at) {
    engine::RectTransform* rect = Placed(name, RectOf(canvas), at, {300, 40});
    rect->gameObject()->AddComponent<engine::Image>();
    return rect->gameObject()->AddComponent<engine::InputField>();
  }
  void Click(Vector2 at) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }

  engine::EventSystem* events = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(InputItemsAndGestures, FieldChecksShowTheErrorLabelWhileInvalid) {
  struct Case {
    ContentType type;
    int minLength;
    bool required;
    const char* text;
    bool valid;
  } cases[] = {
      {ContentType::Standard, -1, true, "x", true},          {ContentType::Standard, -1, true, "", false},
      {ContentType::Standard, 5, true, "abcd", false},       {ContentType::Standard, 5, true, "abcde", true},
      {ContentType::Standard, 3, true, "ಕನ್", true},         {ContentType::Standard, 5, false, "", true},
      {ContentType::EmailAddress, -1, true, "a.b@x.co", true}, {ContentType::EmailAddress, -1, true, "a@1.2.3.4", true},
      {ContentType::EmailAddress, -1, true, "a@localhost", false}, {ContentType::EmailAddress, -1, true, "a@1.2.3", false},
  };
  engine::InputField* field = Field("Field", {100, 100});
  engine::Text* error = Placed("Error", RectOf(canvas), {100, 50}, {300, 40})->gameObject()->AddComponent<engine::Text>();
  field->gameObject()->SetActive(false);
  auto* item = field->gameObject()->AddComponent<UiInputItem>();
  item->_ErrorText = error;
  field->gameObject()->SetActive(true);
  EXPECT_FALSE(error->gameObject()->activeSelf()) << "hidden at first";
  for (const Case& c : cases) {
    field->contentType = c.type;
    item->_MinLength = c.minLength;
    item->_IsRequiredField = c.required;
    item->SetText(c.text);
    EXPECT_EQ(item->IsValid(), c.valid) << c.text;
    EXPECT_EQ(error->gameObject()->activeSelf(), !c.valid) << c.text;
  }
}

TEST_F(InputItemsAndGestures, TheLinkedButtonIsOffWhileTheFieldIsEmpty) {
  engine::InputField* field = Field("Field", {100, 100});
  engine::RectTransform* buttonRect = Placed("Send", RectOf(canvas), {500, 100}, {100, 40});
  buttonRect->gameObject()->AddComponent<engine::Image>();
  buttonRect->gameObject()->AddComponent<engine::Button>();
  auto* button = buttonRect->gameObject()->AddComponent<UiItem>();
  field->gameObject()->SetActive(false);
  auto* item = field->gameObject()->AddComponent<UiInputItem>();
  item->_LinkedButton = button;
  std::vector<std::string> ended;
  item->OnEndEdit.Add(engine::Event<UiInputItem*>::Handler::Bind(item, [&ended](UiInputItem* i) { ended.push_back(i->text()); }));
  field->gameObject()->SetActive(true);
  EXPECT_FALSE(button->IsInteractive()) << "off right after creation";
  Click({200, 120});
  Input::TypeText("hi");
  Step();
  EXPECT_TRUE(button->IsInteractive());
  Input::PressKey(KeyCode::Backspace);
  Step();
  Input::ReleaseKey(KeyCode::Backspace);
  Input::PressKey(KeyCode::Backspace);
  Step();
  Input::ReleaseKey(KeyCode::Backspace);
  EXPECT_FALSE(button->IsInteractive());
  Click({700, 500});
  EXPECT_TRUE(ended.empty()) << "an edit that ends empty raises nothing";
  item->SetText("x");
  EXPECT_TRUE(button->IsInteractive());
  item->SetSelectedIfEmpty();
  Step();
  EXPECT_FALSE(field->isFocused());
  item->SetSelected();
  Step();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
  Click({700, 500});
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputItemsAndGestures, ThreeQuickClicksGiveTwoDoubleClicks) {
  engine::RectTransform* rect = Placed("Picture", RectOf(canvas), {100, 100}, {100, 100});
  rect->gameObject()->AddComponent<engine::Image>();
  auto* clicks = rect->gameObject()->AddComponent<DoubleClickEvent>();
  int doubles = 0;
  clicks->OnDoubleClick.Add(engine::Event<>::Handler::Bind(clicks, [&doubles] { ++doubles; }));
  RunFor(1);
  for (int i = 0; i < 3; ++i) {
    Click({150, 150});
    RunFor(0.1 - 2.0 / 30.0);
  }
  EXPECT_EQ(doubles, 2);
  RunFor(1);
  Click({150, 150});
  EXPECT_EQ(doubles, 2) << "a click after a pause starts again";
}

TEST_F(InputItemsAndGestures, TheDragThresholdFollowsTheDensityAndComesBack) {
  struct Case {
    float dpi;
    int threshold;
  } cases[] = {{480, 30}, {120, 10}, {160, 10}, {320, 20}};
  for (const Case& c : cases) {
    engine::Screen::SetDpi(c.dpi);
    events->pixelDragThreshold = 10;
    GameObject* node = GameObject::Create("Threshold");
    node->AddComponent<DragThresholdUtil>();
    Step();
    EXPECT_EQ(events->pixelDragThreshold, c.threshold) << c.dpi;
    E().DestroyImmediate(node);
    EXPECT_EQ(events->pixelDragThreshold, 10);
  }
}

struct DragListener : IDragEvents {
  std::vector<std::string> seen;
  void OnPointerEntered(engine::PointerEventData&, bool dragging) override {
    seen.push_back(dragging ? "enter dragging" : "enter");
  }
  void OnBeginDrag(engine::PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(engine::PointerEventData&) override { seen.push_back("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { seen.push_back("end"); }
};

TEST_F(InputItemsAndGestures, DragsAreForwardedAndTheFlagIsShared) {
  struct Case {
    Vector2 from, to;
    std::vector<std::string> seen;
  } cases[] = {
      {{150, 150}, {400, 150}, {"enter", "begin", "drag", "end"}},
      {{150, 150}, {153, 150}, {"enter"}},  // within the threshold: no drag
  };
  for (const Case& c : cases) {
    engine::RectTransform* rect = Placed("Row", RectOf(canvas), {100, 100}, {100, 100});
    rect->gameObject()->AddComponent<engine::Image>();
    DragListener listener;
    rect->gameObject()->AddComponent<UiDragEvents>()->Init(&listener);
    Input::SetMousePosition({700, 700});
    Step();
    Input::SetMousePosition(c.from);
    Step();
    Input::PressMouseButton(0);
    Step();
    bool draggingSeen = false;
    for (int i = 1; i <= 4; ++i) {
      Input::SetMousePosition(c.from + (c.to - c.from) * (float(i) / 4));
      Step();
      draggingSeen = draggingSeen || UiDragEvents::IsDragging;
    }
    Input::ReleaseMouseButton(0);
    Step();
    std::erase(listener.seen, std::string("drag"));
    std::vector<std::string> expected = c.seen;
    std::erase(expected, std::string("drag"));
    EXPECT_EQ(listener.seen, expected);
    EXPECT_EQ(draggingSeen, c.seen.size() > 1);
    EXPECT_FALSE(UiDragEvents::IsDragging);
    E().DestroyImmediate(rect->gameObject());
  }
}

TEST_F(InputItemsAndGestures, EnterRaisesOnlyWhenReturnOrTheKeypadEnterEndsTheEdit) {
  struct Case {
    KeyCode key;
    int enters;
  } cases[] = {{KeyCode::Return, 1}, {KeyCode::KeypadEnter, 1}, {KeyCode::Escape, 0}};
  engine::InputField* field = Field("Field", {100, 100});
  auto* enter = field->gameObject()->AddComponent<EnterKeyEvent>();
  int enters = 0;
  enter->OnEnter.Add(engine::Event<>::Handler::Bind(enter, [&enters] { ++enters; }));
  for (const Case& c : cases) {
    enters = 0;
    Click({200, 120});
    ASSERT_TRUE(field->isFocused());
    Input::PressKey(c.key);
    Step();
    Input::ReleaseKey(c.key);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(enters, c.enters) << int(c.key);
  }
  GameObject* bare = GameObject::Create("Bare");
  auto* lonely = bare->AddComponent<EnterKeyEvent>();
  EXPECT_FALSE(lonely->enabled());
  EXPECT_TRUE(mLogs.Contains(
      "Could not find InputField component on Bare, EnterKeyEvent & InputField should be on the same object."));
}

TEST_F(InputItemsAndGestures, PinchZoomClampsOnBothCameraModes) {
  struct Case {
    bool orthographic;
    float start;
    Vector2 delta;  // each finger's move per frame, outward positive
    float end;
  } cases[] = {
      {true, 5, {-20, 0}, 0},     // fingers closing grow the orthographic size
      {true, 5, {20, 0}, 0.1f},   // opening shrinks it down to its floor
      {false, 120, {-20, 0}, 150},
      {false, 30, {20, 0}, 5},
  };
  for (const Case& c : cases) {
    GameObject* node = GameObject::Create("Camera");
    node->AddComponent<engine::RectTransform>();
    auto* camera = node->AddComponent<engine::Camera>();
    camera->SetOrthographic(c.orthographic);
    camera->SetOrthographicSize(c.start);
    camera->SetFieldOfView(c.start);
    node->AddComponent<PinchZoom>()->_Camera = camera;
    Vector2 a{100, 300}, b{1100, 300};
    float last = c.start;
    for (int i = 0; i < 40; ++i) {
      a.x -= c.delta.x / 2;
      b.x += c.delta.x / 2;
      Input::SetTouches({{0, a, {-c.delta.x / 2, 0}, TouchPhase::Moved}, {1, b, {c.delta.x / 2, 0}, TouchPhase::Moved}});
      Step();
      const float now = c.orthographic ? camera->orthographicSize() : camera->fieldOfView();
      if (c.delta.x > 0) {
        EXPECT_LE(now, last);
      } else {
        EXPECT_GE(now, last);
      }
      last = now;
    }
    if (c.orthographic && c.delta.x < 0) {
      EXPECT_GT(last, c.start) << "closing fingers grow the orthographic size";
    } else {
      EXPECT_FLOAT_EQ(last, c.end) << c.orthographic << " " << c.delta.x;
    }
    Input::SetTouches({});
    E().DestroyImmediate(node);
  }
}

TEST_F(InputItemsAndGestures, PerspectiveCamerasShowFartherThingsSmaller) {
  GameObject* node = GameObject::Create("Camera");
  node->AddComponent<engine::RectTransform>();
  auto* camera = node->AddComponent<engine::Camera>();
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  const float nearX = camera->WorldToScreenPoint({1, 0, 10}).x - 640;
  const float farX = camera->WorldToScreenPoint({1, 0, 20}).x - 640;
  EXPECT_NEAR(nearX, 36, 0.01) << "720 pixels span 20 units at depth 10 with 90 degrees";
  EXPECT_NEAR(farX, 18, 0.01);
  const engine::Vector3 back = camera->ScreenToWorldPoint({640 + 36, 360, 10});
  EXPECT_NEAR(back.x, 1, 1e-4);
  camera->SetOrthographic(true);
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({1, 0, 10}).x - 640, 72) << "orthographic ignores depth";
}

TEST_F(InputItemsAndGestures, AFollowerSitsBesideItsTarget) {
  engine::RectTransform* target = Placed("Target", RectOf(canvas), {200, 200}, {100, 50});
  target->SetPivot({0.5f, 0.5f});
  engine::RectTransform* badge = Node("Badge", RectOf(canvas), {20, 10});
  auto* follow = badge->gameObject()->AddComponent<UiFollow>();
  follow->_Target = target;
  follow->_Offset = {5, 2, 0};
  Step();
  const engine::Vector3 t = target->position();
  EXPECT_FLOAT_EQ(badge->position().x, t.x + 50 + 5 + 20);
  EXPECT_FLOAT_EQ(badge->position().y, t.y + 25 + 2 + 10);
  target->SetAnchoredPosition({400, 300});
  Step();
  EXPECT_FLOAT_EQ(badge->position().x, target->position().x + 75);
  E().DestroyImmediate(target->gameObject());
  Step();
  EXPECT_FLOAT_EQ(badge->position().x, 400 + 75) << "a target that goes leaves the follower where it was";
}

TEST_F(InputItemsAndGestures, TheViewerTurnsAQuarterPerPress) {
  GameObject* root = RootCanvas("Viewer", 5)->gameObject();
  engine::RectTransform* frame = Node("Frame", root, {400, 400});
  engine::RectTransform* picture = Node("Picture", frame, {800, 400});
  picture->gameObject()->AddComponent<engine::RawImage>();
  auto* image = picture->gameObject()->AddComponent<UiItem>();
  auto* viewer = root->AddComponent<UiZoomAndPan>();
  viewer->_Image = image;
  Step();
  for (float expected : {90.0f, 180.0f, 270.0f}) {
    viewer->OnClickRotate();
    EXPECT_FLOAT_EQ(picture->localEulerAngles().z, expected);
  }
  viewer->OnClickDownload();  // no address: nothing to save, and no signal needed
}

}  // namespace
