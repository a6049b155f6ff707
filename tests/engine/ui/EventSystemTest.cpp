// Pointer input through the event system: what is hit, and the order of the events delivered.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;

// Points at the running fixture's journal and owns nothing. Recorders are created by AddComponent
// without arguments, so they reach the journal through this global. It has to be set whenever a
// recorder receives an event, because Note uses it unchecked.
std::vector<std::string>* gJournal = nullptr;

// Writes every event it receives as "<node>.<event>".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::ISelectHandler,
                 public engine::IDeselectHandler {
public:
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  // Only the horizontal movement since the last frame is written, cut to a whole number: going
  // from {155, 152} to {170, 150} gives "drag 15", and the -2 in y does not show.
  void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(int(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
  void OnSelect() override { Note("select"); }
  void OnDeselect() override { Note("deselect"); }

private:
  // The name is read when the event arrives, so entries from several recorders share one list in
  // the order of delivery.
  void Note(const std::string& what) { gJournal->push_back(gameObject()->GetName() + "." + what); }
};

// Fixture that ties the recorders to a journal of its own for the length of one test. Input is
// injected, Step runs a frame, and the test then compares the journal with the exact sequence it
// expects.
class Events : public uitest::UiFixture {
protected:
  Events() {
    gJournal = &mJournal;
    mSystem = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // Unhooks the global before mJournal is destroyed, so it does not keep the address of a dead
  // vector.
  ~Events() override { gJournal = nullptr; }

  engine::Image* Box(const std::string& name, engine::Canvas* canvas, Vector2 at, Vector2 size) {
    return Placed(name, RectOf(canvas), at, size)->gameObject()->AddComponent<engine::Image>();
  }
  // One call is one frame. Calling it again with the same point runs another frame with the
  // pointer still, which is how the tests let a press or release injected just before take effect.
  void MoveTo(Vector2 p) {
    Input::SetMousePosition(p);
    Step();
  }
  // Asks the raycaster directly, with no frame run and no event delivered. The canvases are
  // updated first so that changes made just before the call count. A null result, meaning no
  // graphic was hit, becomes "nothing".
  std::string HitAt(Vector2 p) {
    Canvas::ForceUpdateCanvases();
    engine::Graphic* g = engine::EventSystem::RaycastAll(p);
    return g ? g->gameObject()->GetName() : "nothing";
  }
  using Canvas = engine::Canvas;

  std::vector<std::string> mJournal;
  engine::EventSystem* mSystem;
};

TEST_F(Events, TheTopmostCanvasAndTheLastDrawnGraphicTakeTheHit) {
  Canvas* low = RootCanvas("Low", 0);
  Canvas* high = RootCanvas("High", 5);
  Box("LowBack", low, {0, 0}, {300, 300});
  Box("LowFront", low, {50, 50}, {100, 100});
  engine::Image* highBox = Box("HighBox", high, {100, 100}, {100, 100});

  // In Low only, both boxes lie under {60, 60} and the later sibling wins. At {120, 120} all three
  // overlap and the canvas with sorting order 5 wins, while {250, 250} is inside LowBack alone.
  EXPECT_EQ(HitAt({60, 60}), "LowFront");
  EXPECT_EQ(HitAt({120, 120}), "HighBox");
  EXPECT_EQ(HitAt({250, 250}), "LowBack");
  EXPECT_EQ(HitAt({400, 400}), "nothing");

  // Below Low's order of 0, HighBox loses the point it had just won, although nothing has moved.
  high->SetSortingOrder(-1);
  EXPECT_EQ(HitAt({120, 120}), "LowFront");
  high->SetSortingOrder(5);

  highBox->SetRaycastTarget(false);
  EXPECT_EQ(HitAt({120, 120}), "LowFront");
  highBox->SetRaycastTarget(true);
  // The box is a raycast target again at this point, so it is the group alone that lets the hit
  // through to Low.
  highBox->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(HitAt({120, 120}), "LowFront");

  // A child outside its parent's mask is not hit there, and a canvas without a raycaster is not hit.
  engine::Image* frame = Box("Frame", high, {500, 500}, {50, 50});
  // The frame ends at 550 while Spill reaches 700. {520, 520} is inside both and goes to the child
  // drawn on top; {600, 600} is inside Spill but outside the mask, and LowBack ends at 300.
  frame->gameObject()->AddComponent<engine::RectMask2D>();
  Placed("Spill", frame->rectTransform(), {0, 0}, {200, 200})->gameObject()->AddComponent<engine::Image>();
  EXPECT_EQ(HitAt({520, 520}), "Spill");
  EXPECT_EQ(HitAt({600, 600}), "nothing");
  high->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(HitAt({520, 520}), "nothing");
}

TEST_F(Events, PointerEventsArriveInOrderWithADragThreshold) {
  Canvas* canvas = RootCanvas("Canvas");
  engine::Image* target = Box("Target", canvas, {100, 100}, {200, 200});
  target->gameObject()->AddComponent<Recorder>();
  Box("Elsewhere", canvas, {400, 100}, {100, 100})->gameObject()->AddComponent<Recorder>();

  MoveTo({150, 150});
  Input::PressMouseButton(0);
  // Same point as before: this frame only delivers the press, which also selects the target.
  MoveTo({150, 150});
  MoveTo({155, 152});  // within the 10-pixel threshold: no drag yet
  // The threshold is measured from the press point: {155, 152} is about 5.4 away and {170, 150} is
  // 20 away. The drag's delta is measured from the last frame, so the first one is 15 and not 20.
  MoveTo({170, 150});
  MoveTo({180, 150});
  // The pointer is still over the target, but no click is expected: a press that became a drag
  // ends with up and end-drag.
  Input::ReleaseMouseButton(0);
  MoveTo({180, 150});
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Target.enter", "Target.down", "Target.select", "Target.begin-drag",
                                               "Target.drag 15", "Target.drag 10", "Target.up", "Target.end-drag"}));

  // A press and release without moving is a click; moving over to the other box exits and enters.
  mJournal.clear();
  // The target is still selected from the first part, so this press brings no second select event.
  Input::PressMouseButton(0);
  Step();
  Input::ReleaseMouseButton(0);
  Step();
  MoveTo({450, 150});
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Target.down", "Target.up", "Target.click", "Target.exit",
                                               "Elsewhere.enter"}));

  // Pressing on the other box moves the selection there; releasing elsewhere is no click.
  mJournal.clear();
  Input::PressMouseButton(0);
  Step();
  // A single jump of 450 pixels both begins the drag and delivers its first movement. The pointer
  // has left the box, yet the exit is expected only in the release frame, after the drag's end.
  MoveTo({900, 600});
  Input::ReleaseMouseButton(0);
  Step();
  // Releasing over empty space does not clear the selection made by the press.
  EXPECT_EQ(mSystem->currentSelectedGameObject(), canvas->gameObject()->FindChild("Elsewhere"));
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Elsewhere.down", "Target.deselect", "Elsewhere.select",
                                               "Elsewhere.begin-drag", "Elsewhere.drag 450", "Elsewhere.up",
                                               "Elsewhere.end-drag", "Elsewhere.exit"}));
}

// The pointer stays still over Front (inside Holder, over Back) while the scene changes under it:
// the next frames find what lies there now, whatever kind of change it was.
// Far, a graphic drawn over Holder that masks its child Inner (which reaches out to its right), and
// Under and Over, graphics of canvases below and above, start away from the pointer.
struct StillPointerScene {
  engine::Canvas* canvas;
  engine::Image* back;
  engine::RectTransform* holder;
  engine::Image* front;
  engine::RectTransform* badge;     // a graphic inside the front one, away from the pointer
  engine::RectTransform* backChip;  // one inside the back one, drawn under the front one
  engine::RectTransform* topChip;   // one in a plain node drawn after everything else of the canvas
  // Sits on the holder, so turning off its raycast blocking affects the front graphic and its
  // badge but not the back one.
  engine::CanvasGroup* group;
  engine::RectTransform* far;
  engine::RectTransform* under;
  engine::RectTransform* over;
};

// One change to the scene and the graphic expected under the pointer after it. The name also
// becomes the last part of the test's name, so it has to be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct StillPointerCase {
  const char* name;
  // Runs once, after the pointer has entered Front and before the frames that must notice the
  // change.
  std::function<void(StillPointerScene&)> change;
  // Name of the node whose enter event must be the last one in the journal.
  const char* hitAfter;
};

class StillPointer : public Events, public ::testing::WithParamInterface<StillPointerCase> {};

TEST_P(StillPointer, TheHitFollowsAChangeUnderIt) {
  StillPointerScene scene{};
  scene.canvas = RootCanvas("Canvas");
  scene.back = Box("Back", scene.canvas, {0, 0}, {400, 400});
  scene.holder = Placed("Holder", RectOf(scene.canvas), {100, 100}, {200, 200});
  scene.group = scene.holder->gameObject()->AddComponent<engine::CanvasGroup>();
  // Covers 100 to 200 both ways in the canvas, as the holder starts at 100, so the pointer at
  // {150, 150} is in its middle. The badge takes up 180 to 190 and stays clear of it.
  scene.front = Placed("Front", scene.holder, {0, 0}, {100, 100})->gameObject()->AddComponent<engine::Image>();
  scene.badge = Placed("Badge", scene.front->rectTransform(), {80, 80}, {10, 10});
  scene.badge->gameObject()->AddComponent<engine::Image>();
  scene.far = Box("Far", scene.canvas, {600, 0}, {100, 100})->rectTransform();
  scene.far->gameObject()->AddComponent<engine::RectMask2D>();
  // Starts where Far's mask ends, so none of it can be hit until it moves inside.
  engine::RectTransform* inner = Placed("Inner", scene.far, {100, 0}, {300, 100});
  inner->gameObject()->AddComponent<engine::Image>();
  scene.backChip = Placed("BackChip", RectOf(scene.back), {350, 350}, {10, 10});
  scene.backChip->gameObject()->AddComponent<engine::Image>();
  // The Top node has no graphic and comes last in the canvas, so its chip is drawn after Back,
  // Holder and Far.
  scene.topChip = Placed("TopChip", Placed("Top", RectOf(scene.canvas), {0, 500}, {50, 50}), {0, 0}, {10, 10});
  scene.topChip->gameObject()->AddComponent<engine::Image>();
  scene.under = Box("Under", RootCanvas("Below", -1), {600, 300}, {100, 100})->rectTransform();
  scene.over = Box("Over", RootCanvas("Above", 1), {800, 300}, {100, 100})->rectTransform();
  for (engine::RectTransform* box :
       {RectOf(scene.back), RectOf(scene.front), scene.badge, scene.backChip, scene.topChip, scene.far, inner,
        scene.under, scene.over})
    box->gameObject()->AddComponent<Recorder>();
  MoveTo({150, 150});
  // A second frame with nothing changed, so the change below meets a hover that has already
  // settled.
  MoveTo({150, 150});
  ASSERT_EQ(mJournal, std::vector<std::string>{"Front.enter"});

  GetParam().change(scene);
  Step();
  Step();
  ASSERT_FALSE(mJournal.empty());
  // The journal is not cleared before the change. In the cases that expect Front, its first enter
  // must still be the last entry, so any further event, even an exit, fails the test.
  EXPECT_EQ(mJournal.back(), std::string(GetParam().hitAfter) + ".enter");
}

// The numbers decide each case around {150, 150}. Scaled by 0.2, Front covers 100 to 120; turned
// by 90 degrees about its corner, it spans 0 to 100 across; with the canvas at half scale it ends
// at 100 while Back still reaches 200. TopChip's {145, -355} counts from Top at {0, 500}, which
// puts it at {145, 145}. In the last case Far covers 0 to 100 across, and Inner, from 100 to 400,
// lies over the pointer but outside the mask.
INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointer,
    ::testing::Values(
        StillPointerCase{"Moved", [](StillPointerScene& s) { s.front->rectTransform()->SetAnchoredPosition({300, 0}); },
                         "Back"},
        StillPointerCase{"ParentMoved", [](StillPointerScene& s) { s.holder->SetAnchoredPosition({250, 250}); }, "Back"},
        StillPointerCase{"Resized", [](StillPointerScene& s) { s.front->rectTransform()->SetSizeDelta({10, 10}); },
                         "Back"},
        StillPointerCase{"Scaled", [](StillPointerScene& s) { s.front->rectTransform()->SetLocalScale({0.2f, 0.2f, 1}); },
                         "Back"},
        StillPointerCase{"Turned",
                         [](StillPointerScene& s) { s.front->rectTransform()->SetLocalEulerAngles({0, 0, 90}); }, "Back"},
        StillPointerCase{"NoLongerATarget", [](StillPointerScene& s) { s.front->SetRaycastTarget(false); }, "Back"},
        StillPointerCase{"GroupLetsHitsThrough", [](StillPointerScene& s) { s.group->blocksRaycasts = false; }, "Back"},
        StillPointerCase{"Deactivated", [](StillPointerScene& s) { s.front->gameObject()->SetActive(false); }, "Back"},
        StillPointerCase{"GraphicDisabled", [](StillPointerScene& s) { s.front->SetEnabled(false); }, "Back"},
        StillPointerCase{"PutBelowItsParentsSibling",
                         [](StillPointerScene& s) { s.holder->gameObject()->SetSiblingIndex(0); }, "Back"},
        StillPointerCase{"MovedToAnotherParent",
                         [](StillPointerScene& s) { s.front->gameObject()->SetParent(s.far->gameObject()); }, "Back"},
        StillPointerCase{"Destroyed",
                         [](StillPointerScene& s) { engine::Engine::Current().Destroy(s.front->gameObject()); }, "Back"},
        StillPointerCase{"CanvasScaled", [](StillPointerScene& s) { s.canvas->SetScaleFactor(0.5f); }, "Back"},
        StillPointerCase{"CoveredByANewGraphic",
                         [](StillPointerScene& s) {
                           GameObject* cover = GameObject::Create("Cover", s.canvas->gameObject());
                           auto* rect = cover->AddComponent<engine::RectTransform>();
                           // With anchors and pivot at zero the position is the lower-left corner,
                           // so the cover spans 140 to 160 and lies over the pointer.
                           rect->SetAnchorMin({0, 0});
                           rect->SetAnchorMax({0, 0});
                           rect->SetPivot({0, 0});
                           rect->SetAnchoredPosition({140, 140});
                           rect->SetSizeDelta({20, 20});
                           cover->AddComponent<engine::Image>();
                           cover->AddComponent<Recorder>();
                         },
                         "Cover"},
        StillPointerCase{"AGraphicDrawnOverItMovedOverIt",
                         [](StillPointerScene& s) { s.far->SetAnchoredPosition({120, 120}); }, "Far"},
        // The child's change comes first: its subtree test does not stand for its parent's.
        StillPointerCase{"AGraphicDrawnOverItMovedOverItAfterItsChildMoved",
                         [](StillPointerScene& s) {
                           // Inner stays off the pointer throughout: once Far is at 120 it starts
                           // at 270. Far itself then covers 120 to 220 and has to be found by its
                           // own move.
                           engine::RectTransform::Of(s.far->gameObject()->GetChild(0))->SetAnchoredPosition({150, 0});
                           s.far->SetAnchoredPosition({120, 120});
                         },
                         "Far"},
        StillPointerCase{"AGraphicDrawnBelowItGrewUnderIt",
                         [](StillPointerScene& s) { s.back->rectTransform()->SetSizeDelta({500, 500}); }, "Front"},
        // A moved graphic inside it, or in a node drawn after it, comes over it; one inside a graphic
        // drawn under it stays under it.
        StillPointerCase{"AGraphicInsideItMovedOverIt",
                         [](StillPointerScene& s) { s.badge->SetAnchoredPosition({45, 45}); }, "Badge"},
        StillPointerCase{"AGraphicInANodeDrawnAfterItMovedOverIt",
                         [](StillPointerScene& s) { s.topChip->SetAnchoredPosition({145, -355}); }, "TopChip"},
        StillPointerCase{"AGraphicInsideOneDrawnBelowItMovedUnderIt",
                         [](StillPointerScene& s) { s.backChip->SetAnchoredPosition({145, 145}); }, "Front"},
        StillPointerCase{"AGraphicOfACanvasBelowMovedUnderIt",
                         [](StillPointerScene& s) { s.under->SetAnchoredPosition({120, 120}); }, "Front"},
        StillPointerCase{"AGraphicOfACanvasAboveMovedOverIt",
                         [](StillPointerScene& s) { s.over->SetAnchoredPosition({120, 120}); }, "Over"},
        StillPointerCase{"AGraphicMovedOverItOutsideItsMask",
                         [](StillPointerScene& s) { s.far->SetAnchoredPosition({0, 120}); }, "Front"}),
    [](const ::testing::TestParamInfo<StillPointerCase>& c) { return std::string(c.param.name); });

TEST_F(Events, FramesWithNothingChangedDeliverNothingNew) {
  Canvas* canvas = RootCanvas("Canvas");
  Box("Target", canvas, {100, 100}, {200, 200})->gameObject()->AddComponent<Recorder>();
  MoveTo({150, 150});
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(mJournal, std::vector<std::string>{"Target.enter"});
  // The pointer moving off is still seen after the quiet frames.
  MoveTo({900, 600});
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Target.enter", "Target.exit"}));
}

// A label growing in a row pushes the next graphic of the row under a still pointer, and shrinking
// takes it away: the layout moves only some rectangles, and the hover follows them.
TEST_F(Events, HoverFollowsWhatALabelsLayoutMovesUnderAStillPointer) {
  Canvas* canvas = RootCanvas("Canvas");
  engine::RectTransform* row = Placed("Row", RectOf(canvas), {0, 0}, {800, 40});
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // Spare width in the row is not shared out, so where the chip starts depends on how wide the
  // label's text is.
  group->SetChildForceExpandWidth(false);
  auto* label = Node("Label", row)->gameObject()->AddComponent<engine::Text>();
  // Leaves the chip as the row's only target; the label itself can never take the hover.
  label->SetRaycastTarget(false);
  engine::RectTransform* chip = Node("Chip", row);
  chip->gameObject()->AddComponent<engine::Image>();
  chip->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(40);
  chip->gameObject()->AddComponent<Recorder>();
  const std::string longText = "Waiting for the other players to join";
  label->SetText(longText);
  Step();
  // Where the chip stands beside the long text. Its centre is the spot at which the pointer waits
  // for the rest of the test.
  const Rect pushed = WorldRect(*chip);
  label->SetText("Hi");
  MoveTo(pushed.center());
  // Guards the setup: if the chip still lay under that point with the short text, the enter event
  // below would prove nothing.
  ASSERT_FALSE(WorldRect(*chip).Contains(pushed.center()));
  MoveTo(pushed.center());
  EXPECT_TRUE(mJournal.empty());

  label->SetText(longText);
  // A single frame has to lay the row out again and find the chip under the pointer.
  Step();
  EXPECT_EQ(mJournal, std::vector<std::string>{"Chip.enter"});
  label->SetText("Hi");
  Step();
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Chip.enter", "Chip.exit"}));
}

TEST_F(Events, ASecondEventSystemDoesNotDeliverEventsTwice) {
  Canvas* canvas = RootCanvas("Canvas");
  Box("Target", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  auto* second = GameObject::Create("SecondEventSystem")->AddComponent<engine::EventSystem>();
  // The system created last becomes the current one, and the checks below show that it alone
  // handles the input: each event comes once, and the selection is kept in the second system while
  // the first has none.
  EXPECT_EQ(engine::EventSystem::current(), second);
  Input::SetMousePosition({50, 50});
  Input::PressMouseButton(0);
  Step();
  Input::ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Target.enter", "Target.down", "Target.select", "Target.up",
                                               "Target.click"}));
  EXPECT_EQ(second->currentSelectedGameObject(), canvas->gameObject()->FindChild("Target"));
  EXPECT_EQ(mSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(Events, TouchesAreSeparatePointers) {
  Canvas* canvas = RootCanvas("Canvas");
  Box("Left", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  Box("Right", canvas, {200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  using engine::TouchPhase;
  // Both fingers go down in one frame and are handled in list order, each with its own enter and
  // down. The selection is shared, so the second finger's press takes it from Left.
  Input::SetTouches({{0, {50, 50}, {}, TouchPhase::Began}, {1, {250, 50}, {}, TouchPhase::Began}});
  Step();
  // Only the first finger ends here. The stationary one delivers nothing, and Right gets its up
  // and click a frame later.
  Input::SetTouches({{0, {50, 50}, {}, TouchPhase::Ended}, {1, {250, 50}, {}, TouchPhase::Stationary}});
  Step();
  Input::SetTouches({{1, {250, 50}, {}, TouchPhase::Ended}});
  Step();
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Left.enter", "Left.down", "Left.select", "Right.enter",
                                               "Right.down", "Left.deselect", "Right.select", "Left.up", "Left.click",
                                               "Left.exit", "Right.up", "Right.click", "Right.exit"}));

  // With multi-touch off only the first finger counts.
  mJournal.clear();
  engine::Application::SetMultiTouchEnabled(false);
  Input::SetTouches({{0, {50, 50}, {}, TouchPhase::Began}, {1, {250, 50}, {}, TouchPhase::Began}});
  Step();
  // The setting is changed through a static call and not through the fixture, so it is put back as
  // soon as the frame has run.
  engine::Application::SetMultiTouchEnabled(true);
  // Right still hears a deselect, because it was selected in the first part; the ignored second
  // finger causes no event.
  EXPECT_EQ(mJournal, (std::vector<std::string>{"Left.enter", "Left.down", "Right.deselect", "Left.select"}));
}

TEST_F(Events, KeysAreDownInTheFrameTheyBelongToAndHeldUntilReleased) {
  std::vector<std::string> seen;
  class Probe : public engine::Component {
  public:
    // A class local to a function cannot use that function's variables, so the probe gets a
    // pointer to the list. It has to be set before the first frame, as OnUpdate uses it unchecked.
    std::vector<std::string>* seen = nullptr;
    void OnUpdate() override {
      // Adds one line per frame from the three key queries and the typed text. The std::string
      // around the first part makes the rest join as text.
      seen->push_back(std::string(Input::GetKeyDown(engine::KeyCode::A) ? "down" : "-") +
                      (Input::GetKey(engine::KeyCode::A) ? " held" : "") +
                      (Input::GetKeyUp(engine::KeyCode::A) ? " up" : "") + " '" + Input::inputString() + "'");
    }
  };
  GameObject::Create("Probe")->AddComponent<Probe>()->seen = &seen;
  Input::PressKey(engine::KeyCode::A);
  Input::TypeText("a");
  Step();
  Step();
  Input::ReleaseKey(engine::KeyCode::A);
  Step();
  Step();
  // The press shows as down only in its first frame, together with the typed "a", and as held
  // until the release. The release frame reports up and no longer held, and the frame after it is
  // empty.
  EXPECT_EQ(seen, (std::vector<std::string>{"down held 'a'", "- held ''", "- up ''", "- ''"}));
}

}  // namespace
