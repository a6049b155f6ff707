// Cost of the UI toolkit's screen work, with the heap allocations it makes: showing and hiding a
// screen of 200 widgets that each play an In and an Out animation, and a list screen of 1,000 rows
// built from its row template and then bound to 1,000 records.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/data/JsonRecord.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"

namespace {

using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::UiMenu;
using VantrelGames::UI::Animations::AnimData;
using VantrelGames::UI::Animations::UiAnim;
using VantrelGames::UI::Animations::UiAnimBase;

// Every step advances the engine by this fixed time, so a 0.2 s animation spans about 0.2 * 30 = 6
// frames however fast the machine runs them.
constexpr double kFrame = 1.0 / 30;

engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// Makes two objects per widget: the node with its picture, button and fixed preferred height, and
// a child that holds the text. The list screen uses it for its row template, its copied rows and
// its bound widgets, so a change here shifts the figures of all three benchmarks.
UiItem* Widget(const std::string& name, engine::GameObject* parent) {
  engine::RectTransform* node = Node(name, parent, {300, 40});
  node->gameObject()->AddComponent<engine::Image>();
  node->gameObject()->AddComponent<engine::Button>();
  node->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(40);
  Node("Label", node->gameObject(), {280, 40})->gameObject()->AddComponent<engine::Text>();
  return node->gameObject()->AddComponent<UiItem>();
}

// Adds one animation with only scale data, running between two keys. The name and the category are
// set apart: AnimatedScreen varies the case of the name while the category stays In or Out.
void AddScaleAnim(UiAnim* anim, const char* name, UiAnimBase::Category category, engine::Vector3 from,
                  engine::Vector3 to, float seconds) {
  auto a = UiAnimBase::Create();
  a->_Name = name;
  a->_Category = category;
  a->_ScaleData = std::make_shared<AnimData>();
  a->_ScaleData->_Keys = {from, to};
  a->_ScaleData->_Duration = seconds;
  // Ownership goes to the UiAnim here; `a` must not be used afterwards.
  anim->AddAnim(std::move(a));
}

// A screen whose panel and every widget play In and Out animations, every end wired to the screen
// as a template wires them. The widgets' animations are shorter than the panel's, so the panel's
// "Out" end, which deactivates the screen, comes last.
UiBase* AnimatedScreen(int widgets) {
  engine::GameObject* root = Node("Screen", nullptr, {1280, 720})->gameObject();
  root->AddComponent<engine::Canvas>();
  engine::GameObject* panel = Node("Panel", root, {1280, 720})->gameObject();
  for (int i = 0; i < widgets; ++i) {
    UiItem* item = Widget("Item", panel);
    auto* anim = item->gameObject()->AddComponent<UiAnim>();
    // Lower-case names count toward completion, but their ends do not deactivate the screen.
    AddScaleAnim(anim, "in", UiAnimBase::Category::In, {0, 0, 1}, {1, 1, 1}, 0.1f);
    AddScaleAnim(anim, "out", UiAnimBase::Category::Out, {1, 1, 1}, {0, 0, 1}, 0.1f);
  }
  auto* panelAnim = panel->AddComponent<UiAnim>();
  // Twice the widgets' 0.1 s: at 30 frames a second they end after about 3 frames and the panel
  // after about 6. Making the widgets' animations as long as these would lose the order the screen
  // relies on.
  AddScaleAnim(panelAnim, "In", UiAnimBase::Category::In, {0.9f, 0.9f, 1}, {1, 1, 1}, 0.2f);
  AddScaleAnim(panelAnim, "Out", UiAnimBase::Category::Out, {1, 1, 1}, {0.9f, 0.9f, 1}, 0.2f);
  auto* screen = root->AddComponent<UiBase>();
  // The search starts at the panel itself, so it also returns the panel's own UiAnim, which the
  // test below leaves out: this loop wires the widgets' ends only.
  for (UiAnim* anim : panel->GetComponentsInChildren<UiAnim>(true))
    if (anim != panelAnim)
      anim->_OnAnimationDone.Add(VantrelGames::UI::Animations::CGUiAnimEvent::Handler(screen, &UiBase::OnAnimEnd));
  return screen;
}

// One iteration is a whole cycle, from shown to hidden and back to shown, so each begins in the
// state the last one left. The time covers every frame stepped while the animations play, not just
// the calls to Hide and Show.
void BM_ShowAndHideScreen(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-screens");
  b.Start();
  UiBase::ResetShared();
  UiBase* screen = AnimatedScreen(int(state.range(0)));
  bool shown = false, hidden = false;
  screen->OnShown = [&](UiBase*) { shown = true; };
  screen->OnHidden = [&](UiBase*) { hidden = true; };
  b.engine->Step(kFrame);  // the first frame shows it
  // Runs on across all iterations without a reset, because frames_per_cycle is this total divided
  // by the number of cycles.
  int64_t frames = 0;
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) {
    // Cleared before the call, not after it, so that a callback raised from inside Hide would
    // still be seen by the loop below. The same holds for `shown` and Show.
    hidden = false;
    screen->Hide();
    while (!hidden && frames < 1'000'000) b.engine->Step(kFrame), ++frames;
    shown = false;
    screen->Show();
    while (!shown && frames < 1'000'000) b.engine->Step(kFrame), ++frames;
  }
  state.counters["allocs_per_cycle"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.counters["frames_per_cycle"] = benchmark::Counter(double(frames) / double(state.iterations()));
  UiBase::ResetShared();
}
BENCHMARK(BM_ShowAndHideScreen)->Arg(200)->Unit(benchmark::kMicrosecond);

// The second name given to each field is the one that ListScreen repeats in _BindingData; rename
// both together.
struct Record {
  std::string name;
  int32_t chips = 0;
  double ratio = 0;
  static constexpr auto Fields() {
    return std::make_tuple(VantrelGames::Json::Field("n", "name", &Record::name),
                           VantrelGames::Json::Field("c", "chips", &Record::chips),
                           VantrelGames::Json::Field("r", "ratio", &Record::ratio));
  }
};

// Builds the list and also installs a global object copier, which outlives the screen. Each
// benchmark that calls this sets the copier back to nullptr at its end.
UiMenu* ListScreen() {
  VantrelGames::ListRows::SetObjectCopier([](const engine::GameObject& source, engine::GameObject* parent) {
    // Takes nothing from the source but its name: the row is built anew by Widget, so the cost of
    // a row here is that of building one, not of a general object copy.
    return Widget(source.GetName(), parent)->gameObject();
  });
  engine::GameObject* root = Node("List", nullptr, {1280, 720})->gameObject();
  root->AddComponent<engine::Canvas>();
  // With rows of 40, a view 400 high has room for ten of them; the rest of a 1,000 row list lies
  // outside it.
  engine::RectTransform* view = Node("Scroll", root, {600, 400});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  engine::GameObject* grid = Node("Grid", view->gameObject(), {600, 0})->gameObject();
  grid->AddComponent<engine::VerticalLayoutGroup>();
  scroll->SetContent(engine::RectTransform::Of(grid));
  UiItem* rowTemplate = Widget("Row", root);
  auto* menu = root->AddComponent<UiMenu>();
  menu->_Template = rowTemplate->gameObject();
  menu->_Grid = grid;
  // These names match the fields of Record, one binding for each. The three widgets hang from the
  // root beside the row template, not inside it.
  menu->_BindingData = {{"name", VantrelGames::BindingType::String, Widget("Name", root)},
                        {"chips", VantrelGames::BindingType::Int, Widget("Chips", root)},
                        {"ratio", VantrelGames::BindingType::Float, Widget("Ratio", root)}};
  return menu;
}

// Measures adding the rows plus the one frame that follows. Clearing them is kept out of both the
// time and the allocation count.
void BM_ListBuild(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-list");
  b.Start();
  UiBase::ResetShared();
  UiMenu* menu = ListScreen();
  b.engine->Step(kFrame);
  const int rows = int(state.range(0));
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    for (int i = 0; i < rows; ++i) menu->AddWidget("Player");
    b.engine->Step(kFrame);  // layout and the scroll update
    // Added up before the list is cleared, since PauseTiming stops the clock but not the
    // allocation counter.
    allocations += benchsupport::AllocationCount() - before;
    state.PauseTiming();
    // Empties the list so that the next iteration starts from none; otherwise the second would lay
    // out 2,000 rows, the third 3,000. The step after it runs while the clock is still stopped.
    menu->ClearWidgets();
    b.engine->Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["allocs_per_row"] = benchmark::Counter(double(allocations) / double(state.iterations() * rows));
  VantrelGames::ListRows::SetObjectCopier(nullptr);
  UiBase::ResetShared();
}
BENCHMARK(BM_ListBuild)->Arg(1000)->Unit(benchmark::kMillisecond);

// No frame is stepped inside the loop, so the result is the cost of AddWidgets alone, without the
// frame that BM_ListBuild includes.
void BM_ListRebind(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-list");
  b.Start();
  UiBase::ResetShared();
  UiMenu* menu = ListScreen();
  b.engine->Step(kFrame);
  std::vector<Record> records;
  // Record 3, for example, is "Player 3" with 300 chips and a ratio of 1.5. The records are made
  // before the counter is read, so their own strings are not charged to the binding.
  for (int i = 0; i < int(state.range(0)); ++i) records.push_back({"Player " + std::to_string(i), 100 * i, 0.5 * i});
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) menu->AddWidgets(records);
  state.counters["allocs_per_record"] = benchmark::Counter(double(benchsupport::AllocationCount() - before) /
                                                           double(state.iterations() * records.size()));
  VantrelGames::ListRows::SetObjectCopier(nullptr);
  UiBase::ResetShared();
}
BENCHMARK(BM_ListRebind)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
