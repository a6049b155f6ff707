// Components that move or change how nodes are drawn, on the manual clock: floating, spinning and
// turning nodes, a drag rotator, flipbooks from a built-in sheet, the marquee, a scrolling texture
// drawn wrapped, the shine sweep, the material swap, the wheel's torque kick and the animator's
// two companions.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/content/BuiltinResources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Material.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/ui/AddTorqueOnTrigger.h"
#include "framework/ui/AnimatorRelays.h"
#include "framework/ui/MotionComponents.h"
#include "framework/ui/SurfaceEffects.h"
#include "framework/ui/UiSpriteAnim.h"
#include "framework/ui/UiTextScroller.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/core/VDebug.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;
using namespace VantrelGames;

class Motion : public uitest::UiFixture {
protected:
  Motion() {
    RegisterUiToolkitContent();  // the marquee copies its label through the registered fields
    VDebug::AddMask(Mask::UI);
    canvas = RectOf(RootCanvas("Canvas"));
  }
  ~Motion() override { VDebug::ClearMask(); }
  static Vector3 Local(const engine::Component* c) { return engine::Transform::Of(c->gameObject())->localPosition(); }
  static Vector3 Euler(const engine::Component* c) { return engine::Transform::Of(c->gameObject())->localEulerAngles(); }
  engine::RectTransform* canvas = nullptr;
};

TEST_F(Motion, AFloaterBobsTenBelowAndAboveItsStartOnTheSceneClock) {
  engine::RectTransform* node = Node("Bubble", canvas, {10, 10});
  node->SetAnchoredPosition({5, 20});
  node->gameObject()->SetActive(false);
  auto* floater = node->gameObject()->AddComponent<ObFloat>();
  floater->_Speed = {0, 1, 0};
  floater->_Distance = {0, 10, 0};
  floater->_Relative = true;
  floater->_Sync = true;
  node->gameObject()->SetActive(true);
  EXPECT_FALSE(floater->enabled()) << "it waits its random delay";
  ASSERT_TRUE(StepUntil([&] { return floater->enabled(); }, 0.25));
  // Where it stands by the phase of the scene clock: 0 s below, a quarter at the start, 0.5 s above.
  struct Row {
    double phase;
    float y;
  };
  const Row rows[] = {{0, 10}, {0.25, 20}, {0.5, 30}, {0.75, 20}};
  int checked = 0;
  for (int frame = 0; frame < 8; ++frame) {
    Step(0.25);
    const double phase = std::fmod(engine::Time::timeSinceSceneLoad(), 1.0);
    for (const Row& row : rows)
      if (std::fabs(phase - row.phase) < 1e-3) {
        EXPECT_NEAR(Local(floater).y, row.y, 1e-3) << "phase " << row.phase;
        ++checked;
      }
    EXPECT_FLOAT_EQ(Local(floater).x, 5) << "x does not move";
  }
  EXPECT_EQ(checked, 8);
  floater->ResetState();
  EXPECT_FLOAT_EQ(Local(floater).y, 20);
  EXPECT_FALSE(floater->enabled());
}

TEST_F(Motion, AFloaterOnItsOwnClockStartsTenBelow) {
  engine::RectTransform* node = Node("Bubble", canvas, {10, 10});
  node->SetAnchoredPosition({0, 50});
  auto* floater = node->gameObject()->AddComponent<ObFloat>();
  floater->_Speed = {0, 1, 0};
  floater->_Distance = {0, 10, 0};
  floater->_Relative = true;
  ASSERT_TRUE(StepUntil([&] { return floater->enabled(); }, 0.25));
  floater->ResetState();
  floater->SetEnabled(true);
  // Its own count starts where it was; each row is one more quarter second.
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    Step(0.25);
    seen.push_back(Local(floater).y);
  }
  // Whatever the count began at, half a second later it stands mirrored about its start.
  EXPECT_NEAR(seen[0] + seen[2], 100, 1e-3);
  EXPECT_NEAR(seen[1] + seen[3], 100, 1e-3);
  for (float y : seen) EXPECT_LE(std::fabs(y - 50), 10.001f);
}

// A floater on a node with nothing above it is placed by its anchored position; whatever is done
// to the node between frames, it stands where a floater under the canvas, started with it, puts
// its own node (both bob from where they started by the same amount).
TEST_F(Motion, AFloaterWithNothingAboveItKeepsToItsCycleWhateverIsDoneToItsNode) {
  struct Row {
    const char* name;
    std::function<void(engine::RectTransform&)> change;
  };
  const Row rows[] = {
      {"nothing", [](engine::RectTransform&) {}},
      {"anchors and pivot moved",
       [](engine::RectTransform& n) {
         n.SetAnchorMin({0, 0});
         n.SetAnchorMax({1, 1});
         n.SetPivot({0, 1});
       }},
      {"z set", [](engine::RectTransform& n) { n.SetLocalPosition({n.localPosition().x, n.localPosition().y, 7}); }},
      {"moved under a rectangle off the origin",
       [](engine::RectTransform& n) {
         engine::RectTransform* parent = Node("Box", static_cast<engine::GameObject*>(nullptr), {200, 100});
         parent->SetAnchoredPosition({30, 40});
         parent->SetPivot({0, 0});  // its rectangle's centre, where the node's anchors meet, is off its origin
         n.gameObject()->SetParent(parent->gameObject());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto floating = [](engine::RectTransform* node, Vector3 at) {
      node->SetLocalPosition(at);
      auto* floater = node->gameObject()->AddComponent<ObFloat>();
      floater->_Speed = {0, 1, 0};
      floater->_Distance = {0, 10, 0};
      floater->_Relative = true;
      return floater;
    };
    engine::RectTransform* loose = Node("Loose", static_cast<engine::GameObject*>(nullptr), {10, 10});
    engine::RectTransform* held = Node("Held", canvas, {10, 10});
    const Vector3 looseStart{5, 20, 3}, heldStart{-50, 60, 0};
    ObFloat* floater = floating(loose, looseStart);
    floating(held, heldStart);
    ASSERT_TRUE(StepUntil([&] { return floater->enabled(); }, 0.25));
    for (int frame = 0; frame < 6; ++frame) {
      if (frame == 3) row.change(*loose);
      Step(0.1);
      const Vector3 bob = held->localPosition() - heldStart;
      EXPECT_GT(std::fabs(bob.y), 0.5f) << "frame " << frame << ": it moves";
      const Vector3 at = loose->localPosition();
      EXPECT_NEAR(at.x, looseStart.x, 1e-4) << "frame " << frame;
      EXPECT_NEAR(at.y, looseStart.y + bob.y, 1e-4) << "frame " << frame;
      EXPECT_FLOAT_EQ(at.z, looseStart.z) << "frame " << frame;
    }
    GameObject* top = loose->gameObject();
    while (top->GetParent()) top = top->GetParent();
    E().DestroyImmediate(top);
    E().DestroyImmediate(held->gameObject());
  }
}

TEST_F(Motion, SpinnersAndLockedNodesTurnAsTheyShould) {
  engine::RectTransform* wheel = Node("Wheel", canvas, {100, 100});
  auto* spin = wheel->gameObject()->AddComponent<ObRotate>();
  spin->_Speed = {0, 0, 90};
  engine::RectTransform* label = Node("Label", wheel, {20, 20});
  label->gameObject()->AddComponent<ObLockRotation>();
  // The node is placed turned by its angle.
  const auto expectTurned = [wheel](double degrees) {
    const engine::Affine2 m = wheel->LocalToParent();
    const double r = degrees * 3.14159265358979323846 / 180;
    EXPECT_NEAR(m.a, std::cos(r), 1e-5) << degrees;
    EXPECT_NEAR(m.b, std::sin(r), 1e-5) << degrees;
    EXPECT_NEAR(m.c, -std::sin(r), 1e-5) << degrees;
    EXPECT_NEAR(m.d, std::cos(r), 1e-5) << degrees;
  };
  RunFor(0.5, 0.25);
  EXPECT_FLOAT_EQ(Euler(spin).z, 45);
  expectTurned(45);
  EXPECT_FLOAT_EQ(Euler(label->gameObject()->GetComponent<ObLockRotation>()).z, 360 - 45) << "the label stays upright";
  EXPECT_TRUE(spin->CallOperation("OnBecameInvisible"));
  RunFor(0.5, 0.25);
  EXPECT_FLOAT_EQ(Euler(spin).z, 45) << "not spun while unseen";
  spin->OnBecameVisible();
  Step(0.25);
  EXPECT_FLOAT_EQ(Euler(spin).z, 67.5f);
  expectTurned(67.5);
  // Round past a whole turn, into each quarter.
  for (double at = 67.5 + 22.5 * 5; at < 67.5 + 22.5 * 20; at += 22.5 * 5) {
    RunFor(1.25, 0.25);
    expectTurned(at);
  }
}

// The engine tells a spinner when its node leaves the screen and comes back; where it starts is
// no news. A node half over the edge still meets the screen.
TEST_F(Motion, ASpinnerRestsWhileItsNodeIsOffTheScreen) {
  engine::RectTransform* wheel = Node("Wheel", canvas, {100, 100});
  auto* spin = wheel->gameObject()->AddComponent<ObRotate>();
  spin->_Speed = {0, 0, 90};
  RunFor(0.5, 0.25);
  EXPECT_TRUE(spin->IsVisible());
  EXPECT_FLOAT_EQ(Euler(spin).z, 45);

  struct Case {
    engine::Vector2 at;
    bool seen;
  };
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  const Case cases[] = {
      {{w * 2, 0}, false},           // far right
      {{0, 0}, true},                // back in the middle
      {{0, -h}, false},              // below
      {{w / 2 + 40, 0}, true},       // half over the right edge
      {{-(w / 2) - 120, 0}, false},  // off the left edge, however it is turned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    wheel->SetAnchoredPosition(c.at);
    const float before = Euler(spin).z;
    Step(0.25);  // the frame that finds it moved
    Step(0.25);
    EXPECT_EQ(spin->IsVisible(), c.seen);
    EXPECT_EQ(Euler(spin).z != before, c.seen) << "spun only while seen";
  }
  // Disabled, it is no longer watched: moving it back tells nothing.
  spin->SetEnabled(false);
  wheel->SetAnchoredPosition({0, 0});
  Step(0.25);
  EXPECT_FALSE(spin->IsVisible());
}

// A long thin spinner (turned here by the test, its own speed 0) whose ends leave and reach the
// screen as it turns, each row changing its turn alone or its turn and one other value in the same
// frame. The answer is the exact one at every turn: kept only while it holds however the node
// turns (wholly in reach, or out of reach, of the screen), worked out again when the turn takes an
// end over an edge, or when anything else that places it changed with the turn. The last rows
// stand it under a holder turned a quarter and squashed across, so that its reach on the screen
// differs along each axis.
TEST_F(Motion, AThinSpinnerIsSeenExactlyAsItsEndsCrossTheEdgeWhileItTurns) {
  struct Row {
    const char* what;
    engine::Vector2 at;
    float turn;
    bool seen;
    engine::Vector2 size{600, 4};
    engine::Vector3 scale{1, 1, 1};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector3 holderScale{1, 1, 1};
    float holderTurn = 0;
  };
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  const engine::Vector2 right150{w / 2 + 150, 0}, right400{w / 2 + 400, 0};
  const engine::Vector3 squashed{1, 0.25f, 1};
  const Row rows[] = {
      {"along the middle", {0, 0}, 0, true},
      {"turned upright in the middle", {0, 0}, 90, true},
      {"moved 150 past the right edge and turned upright in one frame", right150, 90, false},
      {"turned flat there: an end reaches over the edge", right150, 0, true},
      {"turned to 70 degrees: both ends clear of the screen", right150, 70, false},
      {"turned half round: flat again", right150, 180, true},
      {"400 past the edge: out of reach however it turns", right400, 0, false},
      {"turned there", right400, 45, false},
      {.what = "lengthened and turned in one frame", .at = right400, .turn = 0, .seen = true, .size = {1000, 4}},
      {"shortened and turned away", right400, 30, false},
      {.what = "scaled wider and turned in one frame", .at = right400, .turn = 0, .seen = true, .scale = {2, 1, 1}},
      {"scaled back and turned", right400, 60, false},
      {.what = "its pivot moved past its end and turned in one frame", .at = right400, .turn = 0, .seen = true,
       .pivot = {1.2f, 0.5f}},
      {"its pivot back, turned", right400, 90, false},
      {.what = "anchored on the holder's left edge and turned in one frame", .at = right400, .turn = 0, .seen = true,
       .anchor = {0, 0.5f}},
      {"anchored in the middle again", right400, 0, false},
      // The holder maps its x onto the screen's y at full length and its y onto the screen's x at
      // a quarter.
      {.what = "under the turned holder, 150 past the top edge, flat: reaching over it",
       .at = {h / 2 + 150, 0}, .turn = 0, .seen = true, .holderScale = squashed, .holderTurn = 90},
      {.what = "turned a quarter there", .at = {h / 2 + 150, 0}, .turn = 90, .seen = false,
       .holderScale = squashed, .holderTurn = 90},
      {.what = "turned flat again", .at = {h / 2 + 150, 0}, .turn = 0, .seen = true, .holderScale = squashed,
       .holderTurn = 90},
      {.what = "a tall one 30 past the right edge, reaching 50 across it", .at = {0, -(w / 2 + 30) * 4}, .turn = 0,
       .seen = true, .size = {100, 400}, .holderScale = squashed, .holderTurn = 90},
      {.what = "turned a quarter: 12.5 across, short of the edge", .at = {0, -(w / 2 + 30) * 4}, .turn = 90,
       .seen = false, .size = {100, 400}, .holderScale = squashed, .holderTurn = 90},
  };
  engine::RectTransform* holder = Node("Holder", canvas, {w, h});
  engine::RectTransform* bar = Node("Bar", holder, {600, 4});
  auto* spin = bar->gameObject()->AddComponent<ObRotate>();
  RunFor(0.5, 0.25);
  ASSERT_TRUE(spin->IsVisible());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Only what the row changes is set, so that a row that only turns the bar changes its turn
    // alone (the rectangle's setters ignore equal values; the scales' do not).
    if (holder->localScale() != r.holderScale) holder->SetLocalScale(r.holderScale);
    if (holder->localEulerAngles().z != r.holderTurn) holder->SetLocalEulerAngles({0, 0, r.holderTurn});
    if (bar->localScale() != r.scale) bar->SetLocalScale(r.scale);
    bar->SetSizeDelta(r.size);
    bar->SetPivot(r.pivot);
    bar->SetAnchorMin(r.anchor);
    bar->SetAnchorMax(r.anchor);
    bar->SetAnchoredPosition(r.at);
    bar->SetLocalEulerAngles({0, 0, r.turn});
    Step(0.25);  // the frame that finds it moved
    Step(0.25);  // a frame in which, when seen, it sets its turn again
    EXPECT_EQ(spin->IsVisible(), r.seen);
  }
}

// A spinner at rest off the screen is found again by whatever brings it back: the screen, its
// canvas or a node above it, in a still scene or while another node moves every frame beside it
// (the frames then check the watched nodes, placing again only those that could have moved).
TEST_F(Motion, ASpinnerAtRestOffTheScreenSeesWhatBringsItBack) {
  struct Case {
    const char* what;
    std::function<void(engine::Canvas&, engine::RectTransform& holder)> change;
    bool busy = false;  // a floater beside the holder moves every frame
    int levels = 0;     // nodes between the holder and the wheel, each the size of the holder
  };
  const Case cases[] = {
      {"the screen grew", [](engine::Canvas&, engine::RectTransform&) { engine::Screen::SetResolution(1600, 900); }},
      {"the canvas scaled down", [](engine::Canvas& c, engine::RectTransform&) { c.SetScaleFactor(0.5f); }},
      {"the node above it moved", [](engine::Canvas&, engine::RectTransform& h) { h.SetAnchoredPosition({-500, 0}); }},
      {"the screen grew, beside a floater",
       [](engine::Canvas&, engine::RectTransform&) { engine::Screen::SetResolution(1600, 900); }, true},
      {"the canvas scaled down, beside a floater", [](engine::Canvas& c, engine::RectTransform&) { c.SetScaleFactor(0.5f); },
       true},
      {"the node above it moved, beside a floater",
       [](engine::Canvas&, engine::RectTransform& h) { h.SetAnchoredPosition({-500, 0}); }, true},
      {"the node above it scaled down, beside a floater",
       [](engine::Canvas&, engine::RectTransform& h) { h.SetLocalScale({0.5f, 0.5f, 1}); }, true},
      {"the node twelve levels above it moved, beside a floater",
       [](engine::Canvas&, engine::RectTransform& h) { h.SetAnchoredPosition({-500, 0}); }, true, 12},
  };
  for (const Case& c : cases) {
    engine::Screen::Reset();
    engine::Canvas* own = RootCanvas("Own");
    engine::RectTransform* holder = Placed("Holder", RectOf(own), {0, 0}, {10, 10});
    if (c.busy) {
      auto* floater = Placed("Floater", RectOf(own), {200, 200}, {10, 10})->gameObject()->AddComponent<ObFloat>();
      floater->_Speed = {0, 1, 0};
      floater->_Distance = {0, 10, 0};
    }
    engine::RectTransform* above = holder;
    for (int level = 0; level < c.levels; ++level) above = Node("Level", above, {10, 10});
    // 1,400 from the left edge: off a 1,280-wide screen.
    engine::RectTransform* wheel = Placed("Wheel", above, {1400, 300}, {100, 100});
    auto* spin = wheel->gameObject()->AddComponent<ObRotate>();
    spin->_Speed = {0, 0, 90};
    RunFor(1.0, 0.25);
    ASSERT_FALSE(spin->IsVisible()) << c.what;
    const float rest = Euler(spin).z;
    RunFor(1.0, 0.25);  // still frames
    EXPECT_EQ(Euler(spin).z, rest) << c.what;
    c.change(*own, *holder);
    RunFor(0.75, 0.25);
    EXPECT_TRUE(spin->IsVisible()) << c.what;
    EXPECT_NE(Euler(spin).z, rest) << c.what << ": spinning again";
    E().DestroyImmediate(own->gameObject());
  }
}

TEST_F(Motion, AStepRotatorIsExactAtItsTimeAndRestartsWhenPressedMidTurn) {
  engine::RectTransform* node = Node("Arrow", canvas, {50, 50});
  auto* rotate = node->gameObject()->AddComponent<UiRotate>();
  rotate->_RotationStep = {0, 0, 90};
  RunFor(0.3, 0.05);  // the initial turn to its zero target ends at once
  EXPECT_FALSE(rotate->enabled());
  rotate->OnClickRotateLeft();
  for (int i = 0; i < 5; ++i) Step(0.05);
  EXPECT_FLOAT_EQ(Euler(rotate).z, 90) << "exact after 0.25 s";
  EXPECT_FALSE(rotate->enabled());
  rotate->OnClickRotateRight();
  Step(0.05);
  Step(0.05);
  const float midway = Euler(rotate).z;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 90);
  rotate->OnClickRotateRight();  // a new turn from where it stands
  for (int i = 0; i < 5; ++i) Step(0.05);
  EXPECT_FLOAT_EQ(Euler(rotate).z, midway - 90);
  EXPECT_FALSE(rotate->enabled());
}

TEST_F(Motion, ADragOnTheNodeTurnsItsTargetAndRPutsItBack) {
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::RectTransform* model = Placed("Model", canvas, {540, 260}, {200, 200});
  model->gameObject()->AddComponent<engine::Image>();
  auto* rotator = model->gameObject()->AddComponent<ObjectRotator>();
  Input::SetMousePosition({640, 360});
  Step();
  Input::PressMouseButton(0);
  Step();
  EXPECT_TRUE(rotator->IsRotating());
  Input::SetMousePosition({650, 380});
  Step();
  const Vector3 turned = engine::Transform::Of(model->gameObject())->eulerAngles();
  EXPECT_NEAR(turned.x, -20 * 0.4f, 1e-3);
  EXPECT_NEAR(turned.y, -10 * 0.4f, 1e-3);
  Input::ReleaseMouseButton(0);
  Step();
  EXPECT_FALSE(rotator->IsRotating());
  Input::PressKey(engine::KeyCode::R);
  Step();
  EXPECT_EQ(Euler(rotator), Vector3{});
}

TEST_F(Motion, AScrollingTextureMovesOnScreenWrappedRound) {
  // A 100 x 100 picture, red on its left half and blue on its right.
  auto texture = std::make_shared<engine::Texture2D>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, x < 50 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255});
  texture->Apply();
  engine::RectTransform* node = Placed("Belt", canvas, {100, 100}, {100, 100});
  auto* image = node->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::Sprite::Create(texture));
  auto* other = Placed("Other", canvas, {300, 100}, {100, 100})->gameObject()->AddComponent<engine::Image>();
  auto* scroll = node->gameObject()->AddComponent<UiScrollUV>();
  scroll->_Direction = UiScrollUV::ScrollDirection::Horizontal;
  scroll->_Speed = 0.25f;
  engine::UiRenderer renderer;
  const auto colourAt = [&](int x) {
    engine::Canvas::ForceUpdateCanvases();
    renderer.Render();
    return renderer.PixelAt(x, 150);
  };
  EXPECT_GT(colourAt(120).r, 0.9f) << "red on the left before it moves";
  RunFor(2.0, 0.25);  // half a texture along
  EXPECT_NEAR(scroll->TexOffset().x, 0.5f, 1e-5);
  ASSERT_TRUE(image->material());
  EXPECT_EQ(image->material()->GetTextureOffset("_MainTex"), (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(other->material(), nullptr) << "only its own image scrolls";
  const engine::Color left = colourAt(120), right = colourAt(180);
  EXPECT_GT(left.b, 0.9f) << "the blue half has come round to the left";
  EXPECT_GT(right.r, 0.9f) << "and the red one wrapped in on the right";
  // A material put on the image later, with offsets of its own, takes the scroll from then on.
  auto swapped = std::make_shared<engine::Material>("Swapped");
  swapped->SetTextureOffset("_DetailTex", {0.1f, 0.2f});
  image->SetMaterial(swapped);
  Step(0.25);
  EXPECT_NEAR(swapped->GetTextureOffset("_MainTex").x, 0.5625f, 1e-5);
  EXPECT_EQ(swapped->GetTextureOffset("_DetailTex"), (engine::Vector2{0.1f, 0.2f})) << "its other offsets stay";
}

// The scroll reaches the material its image draws with after whatever changed between frames:
// the image's material, another image's, the image it names, or the image's life.
TEST_F(Motion, AScrollFollowsTheImageItNames) {
  enum class Scrolled { Own, Replacement, OtherImage, Nothing };
  struct Case {
    const char* what;
    std::function<void(UiScrollUV&, engine::Image& image, engine::Image& other)> change;
    Scrolled scrolled;
  };
  const auto replacement = std::make_shared<engine::Material>("Replacement");
  const Case cases[] = {
      {"nothing", [](UiScrollUV&, engine::Image&, engine::Image&) {}, Scrolled::Own},
      {"another image's material set",
       [](UiScrollUV&, engine::Image&, engine::Image& other) { other.SetMaterial(std::make_shared<engine::Material>("O")); },
       Scrolled::Own},
      {"its image's material set again",
       [](UiScrollUV&, engine::Image& image, engine::Image&) { image.SetMaterial(image.material()); }, Scrolled::Own},
      {"its image's material replaced",
       [&](UiScrollUV&, engine::Image& image, engine::Image&) { image.SetMaterial(replacement); }, Scrolled::Replacement},
      {"it names another image", [](UiScrollUV& scroll, engine::Image&, engine::Image& other) { scroll._Image = &other; },
       Scrolled::OtherImage},
      {"its image destroyed", [this](UiScrollUV&, engine::Image& image, engine::Image&) { E().DestroyImmediate(&image); },
       Scrolled::Nothing},
  };
  for (const Case& c : cases) {
    engine::RectTransform* node = Placed("Belt", canvas, {100, 100}, {100, 100});
    auto* image = node->gameObject()->AddComponent<engine::Image>();
    auto* other = Placed("Other", canvas, {300, 100}, {100, 100})->gameObject()->AddComponent<engine::Image>();
    other->SetMaterial(std::make_shared<engine::Material>("Other"));
    auto* scroll = node->gameObject()->AddComponent<UiScrollUV>();
    scroll->_Speed = 1;
    Step(0.25);
    ASSERT_TRUE(image->material()) << c.what;
    const std::shared_ptr<engine::Material> own = image->material(), others = other->material();
    replacement->SetTextureOffset("_MainTex", {});
    c.change(*scroll, *image, *other);
    Step(0.25);
    EXPECT_NEAR(scroll->TexOffset().y, 0.5f, 1e-6) << c.what;
    const float expected[] = {c.scrolled == Scrolled::Own ? 0.5f : 0.25f, c.scrolled == Scrolled::Replacement ? 0.5f : 0.0f,
                              c.scrolled == Scrolled::OtherImage ? 0.5f : 0.0f};
    EXPECT_NEAR(own->GetTextureOffset("_MainTex").y, expected[0], 1e-6) << c.what;
    EXPECT_NEAR(replacement->GetTextureOffset("_MainTex").y, expected[1], 1e-6) << c.what;
    EXPECT_NEAR(others->GetTextureOffset("_MainTex").y, expected[2], 1e-6) << c.what;
    E().DestroyImmediate(other->gameObject());
    E().DestroyImmediate(node->gameObject());
  }
}

TEST_F(Motion, TheShineSweepsAndStartsAgain) {
  struct Case {
    UiShinyEffect::ScrollDirection direction;
    Vector3 step;  // after one 0.25 s frame at speed 100
  };
  const Case cases[] = {{UiShinyEffect::ScrollDirection::LeftToRight, {25, 0, 0}},
                        {UiShinyEffect::ScrollDirection::TopLeftToBottomRight, {25, -25, 0}},
                        {UiShinyEffect::ScrollDirection::BottomRightToTopLeft, {-25, 25, 0}}};
  for (const Case& c : cases) {
    engine::RectTransform* container = Placed("Container", canvas, {0, 0}, {100, 100});
    engine::RectTransform* shine = Placed("Shine", container, {50, 50}, {10, 10});
    shine->gameObject()->SetActive(false);
    auto* effect = shine->gameObject()->AddComponent<UiShinyEffect>();
    effect->_Container = container;
    effect->_Speed = 100;
    effect->_ScrollDirection = c.direction;
    shine->gameObject()->SetActive(true);
    const Vector3 start = Local(effect);
    Step(0.25);
    EXPECT_EQ(Local(effect), start + c.step) << int(c.direction);
    bool wrapped = false;
    for (int i = 0; i < 12 && !wrapped; ++i) {
      Step(0.25);
      wrapped = Local(effect) == start;
    }
    EXPECT_TRUE(wrapped) << int(c.direction) << ": back to the start once past the container";
    E().DestroyImmediate(container->gameObject());
  }
}

TEST_F(Motion, TheMaterialSwapPutsTheMaterialOnTheMeshRenderers) {
  struct Case {
    bool material;
    bool recursive;
    int changed;
    const char* log;
  };
  const Case cases[] = {{true, true, 2, "Updated 2 MeshRenderers under : Table"},
                        {true, false, 1, "Updated 1 MeshRenderers under : Table"},
                        {false, true, 0, "Warning! _Material is null."}};
  for (const Case& c : cases) {
    mLogs.Clear();
    GameObject* table = GameObject::Create("Table");
    auto* top = table->AddComponent<engine::MeshRenderer>();
    auto* leg = GameObject::Create("Leg", table)->AddComponent<engine::MeshRenderer>();
    auto* swap = table->AddComponent<ReplaceMaterial>();
    swap->_Delay = 0.5f;
    swap->_Recursive = c.recursive;
    if (c.material) swap->_Material = std::make_shared<engine::Material>("Felt", std::make_shared<engine::Shader>("Unlit/Texture"));
    RunFor(0.25, 0.25);
    EXPECT_EQ(top->sharedMaterial(), nullptr) << "not before its delay";
    RunFor(0.5, 0.25);
    const int changed = int(top->sharedMaterial() != nullptr) + int(leg->sharedMaterial() != nullptr);
    EXPECT_EQ(changed, c.changed) << c.log;
    EXPECT_TRUE(mLogs.Contains(c.log)) << c.log;
    EXPECT_FALSE(swap->enabled());
    if (c.material) {
      EXPECT_EQ(swap->_Material->shader, engine::Shader::Find("Unlit/Texture")) << "the shader found again by name";
    }
    E().DestroyImmediate(table);
  }
}

TEST_F(Motion, TheWheelsTriggerRecordsItsTorqueKick) {
  auto* kick = GameObject::Create("Peg")->AddComponent<SpinWheel::AddTorqueOnTrigger>();
  kick->_Torque = 7;
  kick->OnTriggerExit2D();
  kick->OnTriggerExit2D();
  EXPECT_EQ(kick->Kicks(), 2);
  EXPECT_FLOAT_EQ(kick->AppliedTorque(), 14);
}

// A listener with one registered operation, as a screen's component would register it.
class Listener : public engine::Component {
public:
  void OnCreate() override {
    RegisterOperation("OnDealDone", [this](const std::string& id) { heard.push_back(id); });
  }
  std::vector<std::string> heard;
};

TEST_F(Motion, AnimatorEventsReachOnlyRegisteredOperations) {
  auto* listener = GameObject::Create("Screen")->AddComponent<Listener>();
  GameObject* dealer = GameObject::Create("Dealer");
  auto* animator = dealer->AddComponent<engine::Animator>();
  auto* relay = dealer->AddComponent<TriggerAnimEvent>();
  relay->_EventListeners = {{listener->gameObject(), "OnDealDone", "deal"}, {listener->gameObject(), "DestroyAll", "deal"}};
  relay->OnAnimEvent("shuffle");
  EXPECT_EQ(listener->heard, std::vector<std::string>{"shuffle"});
  EXPECT_TRUE(mLogs.Contains("has no receiver for DestroyAll")) << "an unknown name is logged and calls nothing";
  EXPECT_FALSE(animator->enabled());
  // Time-based: one end event, with each listener's own id, after the wait.
  animator->SetEnabled(true);
  relay->_Mode = TriggerAnimEvent::Mode::TimeBased;
  relay->_WaitTime = 0.5f;
  RunFor(0.25, 0.25);
  EXPECT_EQ(listener->heard.size(), 1u);
  RunFor(0.5, 0.25);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"shuffle", "deal"}));
  EXPECT_FALSE(relay->enabled());
}

TEST_F(Motion, TheAnimatorIdlesBetweenRuns) {
  GameObject* node = GameObject::Create("Sparkle");
  node->SetActive(false);
  auto* animator = node->AddComponent<engine::Animator>();
  auto* idle = node->AddComponent<AnimatorController>();
  idle->_TimeRange = {1, 1};
  node->SetActive(true);
  EXPECT_FALSE(animator->enabled()) << "not started enabled: it idles first";
  EXPECT_TRUE(idle->enabled());
  RunFor(0.75, 0.25);
  EXPECT_FALSE(animator->enabled());
  RunFor(0.5, 0.25);
  EXPECT_TRUE(animator->enabled());
  EXPECT_FALSE(idle->enabled());
  EXPECT_TRUE(idle->CallOperation("OnAnimEndEventSndMsg"));
  EXPECT_FALSE(animator->enabled());
  EXPECT_FLOAT_EQ(idle->Timer(), 1);
}

TEST_F(Motion, TheMarqueeStartsWhenItsLabelGrowsPastTheFrame) {
  engine::RectTransform* frame = Placed("Frame", canvas, {100, 100}, {200, 40});
  engine::RectTransform* marquee = Node("Marquee", frame, {200, 40});
  engine::RectTransform* label = Node("Label", marquee, {600, 40});
  auto* text = label->gameObject()->AddComponent<engine::Text>();
  text->SetText("Hi");
  auto* scroller = marquee->gameObject()->AddComponent<UiTextScroller>();
  scroller->_StartDelay = 1;
  RunFor(2, 0.25);
  EXPECT_FALSE(scroller->IsScrolling()) << "a label that fits stays still";
  EXPECT_FALSE(scroller->_TextItemCloned);
  text->SetText("Grand tournament tonight: 10,000 chips for the winner, <b>join now</b>");
  RunFor(0.75, 0.25);
  EXPECT_FALSE(scroller->IsScrolling()) << "not before its delay";
  ASSERT_TRUE(scroller->_TextItemCloned);
  EXPECT_EQ(scroller->_TextItemCloned->gameObject()->GetName(), "Label-Clone");
  EXPECT_EQ(scroller->_TextItemCloned->gameObject()->GetComponent<engine::Text>()->text(), text->text())
      << "the copy shows the label's text as given";
  RunFor(0.5, 0.25);
  EXPECT_TRUE(scroller->IsScrolling());
  const float before = label->localPosition().x;
  Step(0.25);
  EXPECT_FLOAT_EQ(label->localPosition().x, before - 250 * 0.25f);
  // The two copies keep their distance as they go round.
  RunFor(10, 0.25);
  EXPECT_NEAR(std::fabs(scroller->_TextItemCloned->localPosition().x - label->localPosition().x),
              text->preferredWidth() + scroller->_Offset, 1.0f);
}

// Flipbooks play the sprites of the shipped sample sheet (ten frames).
class Flipbooks : public contenttest::ContentFixture {
protected:
  UiSpriteAnim* Make(bool loop, bool playOnAwake, const std::string& sheet = "SampleFlipbook") {
    GameObject* node = GameObject::Create("Coin");
    node->SetActive(false);
    node->AddComponent<engine::Image>();
    auto* anim = node->AddComponent<UiSpriteAnim>();
    anim->_SpriteSheetName = sheet;
    anim->_StartFrame = 3;
    anim->_FrameRate = 10;
    anim->_Loop = loop;
    anim->_PlayOnAwake = playOnAwake;
    anim->OnComplete = engine::Delegate<void(UiSpriteAnim*)>::Bind(receiver, [this](UiSpriteAnim*) { ++completed; });
    node->SetActive(true);
    return anim;
  }
  static std::string Shown(const UiSpriteAnim* anim) {
    const auto& sprite = anim->gameObject()->GetComponent<engine::Image>()->sprite();
    return sprite ? sprite->name : "";
  }
  int completed = 0;
};

TEST_F(Flipbooks, ALoopGoesBackToItsStartFrameAndAOneShotCompletesOnce) {
  ASSERT_EQ(engine::BuiltinResources::LoadAllSprites("SampleFlipbook").size(), 10u);
  struct Case {
    bool loop;
    std::vector<std::string> frames;  // shown after each 0.1 s
    UiSpriteAnim::State end;
    int completed;
  };
  const Case cases[] = {
      {true, {"frame_4", "frame_5", "frame_6", "frame_7", "frame_8", "frame_9", "frame_3", "frame_4"}, UiSpriteAnim::State::Playing, 0},
      {false, {"frame_4", "frame_5", "frame_6", "frame_7", "frame_8", "frame_9", "frame_9", "frame_9"}, UiSpriteAnim::State::Complete, 1}};
  for (const Case& c : cases) {
    completed = 0;
    UiSpriteAnim* anim = Make(c.loop, true);
    EXPECT_EQ(Shown(anim), "frame_3");
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      Step(0.1);
      seen.push_back(Shown(anim));
    }
    EXPECT_EQ(seen, c.frames) << "loop " << c.loop;
    EXPECT_EQ(anim->state(), c.end);
    EXPECT_EQ(completed, c.completed);
    if (!c.loop) {
      EXPECT_EQ(anim->CurrentIndex(), 10);
    }
    E().DestroyImmediate(anim->gameObject());
  }
}

TEST_F(Flipbooks, PlayKeepsTheFrameRateWithoutPlayOnAwake) {
  UiSpriteAnim* anim = Make(true, false);
  EXPECT_EQ(anim->state(), UiSpriteAnim::State::None);
  EXPECT_EQ(Shown(anim), "");
  anim->Play();
  EXPECT_EQ(Shown(anim), "frame_0");
  Step(0.05);
  EXPECT_EQ(Shown(anim), "frame_0") << "half a frame at ten a second";
  Step(0.05);
  EXPECT_EQ(Shown(anim), "frame_1");
}

TEST_F(Flipbooks, SheetsThatDoNotLoadAreLogged) {
  struct Case {
    std::string sheet;
    bool image;
    std::string log;
  };
  const Case cases[] = {{"", true, "_SpriteSheetName cannot be empty"},
                        {"NoSuchSheet", true, "Error! Failed to load NoSuchSheet"},
                        {"SampleFlipbook", false, "Image component not found, No anim will be played"}};
  for (const Case& c : cases) {
    mLogs.Clear();
    GameObject* node = GameObject::Create("Coin");
    node->SetActive(false);
    if (c.image) node->AddComponent<engine::Image>();
    auto* anim = node->AddComponent<UiSpriteAnim>();
    anim->_SpriteSheetName = c.sheet;
    anim->_PlayOnAwake = true;
    node->SetActive(true);
    EXPECT_TRUE(mLogs.Contains(c.log)) << c.log;
    EXPECT_EQ(anim->state(), UiSpriteAnim::State::None) << c.log;
    Step(0.1);
    E().DestroyImmediate(node);
  }
}

TEST_F(Flipbooks, TheSwitcherShowsEverySpriteOncePerCycleShuffledOrNot) {
  const auto sprites = engine::BuiltinResources::LoadAllSprites("SampleFlipbook");
  struct Case {
    size_t count;
    bool shuffle;
  };
  for (const Case& c : {Case{1, false}, Case{10, false}, Case{10, true}}) {
    GameObject* node = GameObject::Create("Badge");
    node->SetActive(false);
    auto* image = node->AddComponent<engine::Image>();
    auto* switcher = node->AddComponent<UiSpriteSwitcher>();
    switcher->_TargetImage = image;
    switcher->_Sprites.assign(sprites.begin(), sprites.begin() + std::ptrdiff_t(c.count));
    switcher->_CanShuffle = c.shuffle;
    switcher->_FrameRate = 10;
    switcher->_PlayonAwake = true;
    node->SetActive(true);
    std::multiset<std::string> shown{image->sprite()->name};
    for (size_t i = 1; i < c.count; ++i) {
      Step(0.1);
      shown.insert(image->sprite()->name);
    }
    std::multiset<std::string> expected;
    for (size_t i = 0; i < c.count; ++i) expected.insert(sprites[i]->name);
    EXPECT_EQ(shown, expected) << c.count << " shuffled " << c.shuffle;
    E().DestroyImmediate(node);
  }
  // Without sprites Play refuses and says why.
  auto* empty = GameObject::Create("Empty")->AddComponent<UiSpriteSwitcher>();
  empty->Play();
  EXPECT_TRUE(mLogs.Contains("UiSpriteSwitcher::Play() _Sprites is null? True  & _TargetImage is null? True"));
  EXPECT_FALSE(empty->enabled());
}

}  // namespace
