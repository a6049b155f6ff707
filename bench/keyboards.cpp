// A key press on each on-screen keyboard, beside a bare insert of one character into an input
// field, with the ratios printed at the end:
//   - the key-map keyboard (60 keys, each told of the press through the broadcast) typing into its
//     bound field;
//   - the signal-driven keyboard's letter key: the widget's click step, the field brought back,
//     the key event typed and the key signal scheduled;
//   - a frame of each shown keyboard with nothing pressed, which must allocate nothing.
// Goal: a press at most 10 µs. Heap allocations are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PGKeyboard.h"
#include "framework/ui/PGKeyboardKeys.h"
#include "framework/ui/VKeyboard.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"

namespace {

using namespace VantrelGames;
// Engine time per step, in seconds: 30 steps make one second, whatever real time they take.
constexpr double kFrame = 1.0 / 30;
// The number of presses between two clearings, so a field never holds more than 32 typed
// characters.
constexpr int kTypedBeforeClearing = 32;

// Makes an object with a RectTransform of the given size; a null parent puts it at the top level.
// It returns the transform rather than the object, so callers reach the object through
// gameObject() to add more components.
engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

engine::GameObject* Canvas(const std::string& name) {
  engine::RectTransform* rect = Node(name, nullptr, {1280, 720});
  rect->gameObject()->AddComponent<engine::Canvas>();
  return rect->gameObject();
}

// Field must be a component with SetTextComponent, as the three input field types used here are.
// The text sits on a child object and is attached before any frame is stepped, so the field has
// somewhere to show what is typed from its first frame.
template <class Field>
Field* MakeField(engine::GameObject* parent) {
  engine::RectTransform* rect = Node("Field", parent, {400, 60});
  rect->gameObject()->AddComponent<engine::Image>();
  auto* field = rect->gameObject()->AddComponent<Field>();
  field->SetTextComponent(Node("Text", rect->gameObject(), {380, 60})->gameObject()->AddComponent<engine::Text>());
  return field;
}

// Keeps the typed text short, so that every press costs the same.
void ClearNow(engine::InputField& field, int64_t& typed) {
  // The count goes up before the test, so clearing falls on presses 32, 64 and so on. Callers run
  // this inside the timed loop, which spreads the cost of one clearing over 32 presses.
  if (++typed % kTypedBeforeClearing == 0) field.SetTextWithoutNotify({});
}

void BM_InputFieldInsert(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-keyboards-field");
  bench.Start();
  auto* field = MakeField<engine::InputField>(Canvas("Form"));
  // One frame runs before the timing, so that the first-frame work of the new components is not
  // charged to the inserts.
  bench.engine->Step(kFrame);
  const engine::KeyEvent key = engine::KeyEvent::FromDescription("a");
  int64_t typed = 0;
  for (auto _ : state) {
    field->ProcessEvent(key);
    ClearNow(*field, typed);
  }
}
BENCHMARK(BM_InputFieldInsert);

// Builds the form with its bound field, then the keyboard with its keys, and leaves the keyboard
// shown, ready for a press or an idle frame. The raw pointers refer to components owned by their
// game objects, so they are good only while `bench` lives.
struct KeyMapKeyboard {
  KeyMapKeyboard() : bench("rummy-bench-keyboards-keymap") {
    bench.Start();
    engine::GameObject* form = Canvas("Form");
    field = MakeField<VInputField>(form);
    auto* binding = field->gameObject()->AddComponent<VKeyboardInputField>();
    engine::GameObject* root = Canvas("VKeybaord");
    root->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* panel = Node("Panel", root, {1280, 300});
    engine::GameObject* letters = Node("Letters", panel->gameObject(), {1280, 300})->gameObject();
    keyboard = root->AddComponent<VKeyboard>();
    keyboard->panel = panel;
    keyboard->canvasGroup = root->GetComponent<engine::CanvasGroup>();
    // The letters repeat after 26 keys: keys 0, 26 and 52 are all "a", and key 59 is "h".
    for (int i = 0; i < 60; ++i) {
      engine::RectTransform* rect = Node("Key", letters, {60, 60});
      auto* key = rect->gameObject()->AddComponent<VKeyboardKey>();
      key->keyButton = rect->gameObject()->AddComponent<engine::Button>();
      const std::string character(1, char('a' + i % 26));
      // The key code is the character's own value, so key 27 gets 98 and the text "b".
      key->keyMap = {engine::KeyCode(int('a' + i % 26)), character};
      key->keyText = Node("Label", rect->gameObject(), {60, 60})->gameObject()->AddComponent<engine::Text>();
      key->keyText->SetText(character);
      // The first key types "a", the same character as the bare insert that this press is compared
      // with.
      if (i == 0) pressed = key;
    }
    // The keyboard is hidden first, so ShowKeyboard takes it through a real opening with the
    // field's binding as its target.
    root->SetActive(false);
    keyboard->ShowKeyboard(binding);
    // One second of engine time for the opening to finish before anything is measured; otherwise
    // idle frames could include its motion.
    for (int i = 0; i < 30; ++i) bench.engine->Step(kFrame);
  }
  // Declared first, so the engine is constructed before the other members and destroyed after
  // them.
  benchsupport::BenchEngine bench;
  VInputField* field = nullptr;
  VKeyboard* keyboard = nullptr;
  VKeyboardKey* pressed = nullptr;
};

// Calls the key's handler directly and steps no frame, so the figure is the press alone, without
// pointer handling or drawing.
void BM_KeyMapKeyPress(benchmark::State& state) {
  KeyMapKeyboard k;
  int64_t typed = 0;
  for (auto _ : state) {
    k.pressed->OnKeyPressed();
    ClearNow(*k.field, typed);
  }
}
BENCHMARK(BM_KeyMapKeyPress);

// Needs more of a scene than the key-map fixture: an event system, made before the field, and a
// key with its image, button and label in place before the Key component is added.
struct SignalKeyboard {
  SignalKeyboard() : bench("rummy-bench-keyboards-signal") {
    bench.Start();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    field = MakeField<PGInputField>(Canvas("Form"));
    engine::GameObject* root = Canvas("Keyboard");
    keyboard = root->AddComponent<PGKeyboard>();
    engine::RectTransform* panel = Node("Standard", root, {1280, 300});
    Node("Keys", panel->gameObject(), {1280, 300});
    keyboard->mKeyboardPanel.emplace_back(panel->gameObject());
    engine::RectTransform* rect = Node("h", panel->gameObject(), {60, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    rect->gameObject()->AddComponent<engine::Button>();
    Node("Label", rect->gameObject(), {60, 60})->gameObject()->AddComponent<engine::Text>()->SetText("h");
    key = rect->gameObject()->AddComponent<Key>();
    // With no delay, the calls that a press schedules are due at the next step, so a single frame
    // is enough to run them.
    key->_InvokeDelay = 0;
    // The components get one frame before ShowKeyboard is called on them.
    bench.engine->Step(kFrame);
    keyboard->ShowKeyboard(field, KeyboardType::Standard, engine::TextAnchor::LowerCenter);
    for (int i = 0; i < 30; ++i) bench.engine->Step(kFrame);
  }
  benchsupport::BenchEngine bench;
  PGInputField* field = nullptr;
  PGKeyboard* keyboard = nullptr;
  Key* key = nullptr;
};

void BM_SignalKeyPress(benchmark::State& state) {
  SignalKeyboard k;
  int64_t typed = 0;
  for (auto _ : state) {
    k.key->OnClicked();
    // ClearNow is not used here because the scheduled calls must be run as well. Without this step
    // they would pile up for the length of the run; with it at most 32 presses' worth wait.
    if (++typed % kTypedBeforeClearing == 0) {
      // The delayed calls each press schedules run in the next frame, outside the timing.
      state.PauseTiming();
      k.field->SetTextWithoutNotify({});
      k.bench.engine->Step(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SignalKeyPress);

// Keyboard must be default-constructible and have a `bench` member. Allocations are counted around
// each step, which leaves out those of the benchmark loop, and the average keeps rare ones
// visible: one in 1000 frames shows as 0.001.
template <class Keyboard>
void IdleFrames(benchmark::State& state) {
  Keyboard k;
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    k.bench.engine->Step(kFrame);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
// Plain functions around the template give each case a simple name in the report.
void BM_KeyMapKeyboardIdleFrame(benchmark::State& state) { IdleFrames<KeyMapKeyboard>(state); }
void BM_SignalKeyboardIdleFrame(benchmark::State& state) { IdleFrames<SignalKeyboard>(state); }
BENCHMARK(BM_KeyMapKeyboardIdleFrame);
BENCHMARK(BM_SignalKeyboardIdleFrame);

}  // namespace

int main(int argc, char** argv) {
  // Each row names the numerator first, then the denominator, by registered function name. The
  // idle frames are left out, since their result is the allocation counter and not a time.
  return benchratio::RunWithRatios(
      argc, argv,
      {{"key-map key press (60 keys told) / bare field insert", "BM_KeyMapKeyPress", "BM_InputFieldInsert",
        "press at most 10 us"},
       {"signal-driven key press / bare field insert", "BM_SignalKeyPress", "BM_InputFieldInsert",
        "press at most 10 us"}});
}
