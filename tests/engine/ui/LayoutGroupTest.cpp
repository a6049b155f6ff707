// Layout groups and size fitters against positions worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class LayoutGroups : public uitest::UiFixture {
protected:
  // A 400 x 100 box whose bottom-left corner is at the canvas's bottom-left corner (world (0, 0)).
  RectTransform* Box(Vector2 size = {400, 100}) {
    RectTransform* box = Node("Box", RectOf(RootCanvas("Canvas")), size);
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({0, 0});
    box->SetPivot({0, 0});
    return box;
  }
  static RectTransform* Item(RectTransform* parent, float width, float height) {
    RectTransform* item = Node("Item", parent, {7, 7});
    auto* element = item->gameObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(height);
    return item;
  }
  static void ExpectRect(const RectTransform& r, Rect expected) {
    const Rect actual = WorldRect(r);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
  }
};

TEST_F(LayoutGroups, RowCentresItsPreferredSizesOrSharesTheSurplus) {
  RectTransform* box = Box();
  auto* row = box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetPadding({10, 10, 5, 5});
  row->SetSpacing(10);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  RectTransform* a = Item(box, 50, 40);
  RectTransform* b = Item(box, 100, 40);
  RectTransform* c = Item(box, 50, 200);
  engine::Canvas::ForceUpdateCanvases();
  // Preferred 20 + 200 + 20 = 240 of 400: 160 left, half of it before the row. Across, each item
  // gets its preferred height up to the 90 inside the padding, centred.
  ExpectRect(*a, {90, 30, 50, 40});
  ExpectRect(*b, {150, 30, 100, 40});
  ExpectRect(*c, {260, 5, 50, 90});
  EXPECT_FLOAT_EQ(row->preferredWidth(), 240);
  EXPECT_FLOAT_EQ(row->preferredHeight(), 210);

  row->SetChildForceExpandWidth(true);
  engine::Canvas::ForceUpdateCanvases();
  // Everyone flexible 1: the 160 is shared, a third each.
  const float third = 160.0f / 3;
  ExpectRect(*a, {10, 30, 50 + third, 40});
  ExpectRect(*b, {10 + 50 + third + 10, 30, 100 + third, 40});

  // Too short for the preferred sizes: children shrink toward their minimum (0 here).
  box->SetSizeDelta({140, 100});
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(WorldRect(*a).width, 50 * 100.0f / 200, 1e-3f);
}

TEST_F(LayoutGroups, ColumnKeepsSizesItDoesNotControlAndAlignsThem) {
  RectTransform* box = Box({200, 300});
  auto* column = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandHeight(false);
  column->SetChildAlignment(engine::TextAnchor::UpperRight);
  column->SetSpacing(5);
  RectTransform* a = Node("A", box, {80, 40});
  RectTransform* b = Node("B", box, {120, 60});
  RectTransform* hidden = Node("Hidden", box, {10, 10});
  hidden->gameObject()->SetActive(false);
  engine::Canvas::ForceUpdateCanvases();
  ExpectRect(*a, {120, 260, 80, 40});
  ExpectRect(*b, {80, 195, 120, 60});

  // Showing a child lays the column out again.
  hidden->gameObject()->SetActive(true);
  engine::Canvas::ForceUpdateCanvases();
  ExpectRect(*hidden, {190, 180, 10, 10});
}

TEST_F(LayoutGroups, GridFillsRowsFromTheStartCorner) {
  RectTransform* box = Box({350, 200});
  auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 10});
  RectTransform* cells[5];
  for (auto& cell : cells) cell = Node("Cell", box);
  engine::Canvas::ForceUpdateCanvases();
  // Three columns fit in 350 ((350 + 10) / 110); rows go down from the top (y 200).
  ExpectRect(*cells[0], {0, 150, 100, 50});
  ExpectRect(*cells[2], {220, 150, 100, 50});
  ExpectRect(*cells[4], {110, 90, 100, 50});

  grid->SetStartCorner(engine::GridLayoutGroup::Corner::LowerRight);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetChildAlignment(engine::TextAnchor::LowerRight);
  engine::Canvas::ForceUpdateCanvases();
  // 2 x 3 grid (210 x 170) in the bottom-right corner, filled from its bottom-right cell.
  ExpectRect(*cells[0], {250, 0, 100, 50});
  ExpectRect(*cells[1], {140, 0, 100, 50});
  ExpectRect(*cells[4], {250, 120, 100, 50});
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 170);
}

TEST_F(LayoutGroups, FitterSizesANestedColumnOfRowsToItsContent) {
  RectTransform* box = Box({300, 10});
  box->SetPivot({0, 1});
  box->SetAnchoredPosition({0, 500});
  auto* column = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({0, 0, 10, 10});
  column->SetSpacing(4);
  column->SetChildForceExpandHeight(false);
  auto* fitter = box->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* rows[2];
  for (int i = 0; i < 2; ++i) {
    rows[i] = Node("Row", box);
    auto* row = rows[i]->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(2);
    Item(rows[i], 30, 20 + 10 * float(i));
    Item(rows[i], 30, 25);
  }
  engine::Canvas::ForceUpdateCanvases();
  // Rows are as tall as their tallest item (25 and 30): 10 + 25 + 4 + 30 + 10 = 79, top at 500.
  EXPECT_FLOAT_EQ(box->rect().height, 79);
  ExpectRect(*rows[0], {0, 500 - 10 - 25, 300, 25});
  ExpectRect(*rows[1], {0, 500 - 39 - 30, 300, 30});

  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(box->rect().width, 62);
}

TEST_F(LayoutGroups, NothingIsLaidOutAgainUntilSomethingChanges) {
  RectTransform* box = Box();
  box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  RectTransform* a = Item(box, 50, 50);
  engine::Canvas::ForceUpdateCanvases();
  const unsigned long runs = engine::LayoutRebuilder::RebuildCount();
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), runs);
  // Moving a node (what a tween does every frame) changes no size: no layout either.
  box->SetAnchoredPosition({30, 40});
  box->SetPivot({0.5f, 0.5f});
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), runs);
  box->SetSizeDelta({300, 100});
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), runs + 1);

  // A child moved in from elsewhere changes the group's children.
  RectTransform* other = Node("Other", static_cast<engine::GameObject*>(nullptr));
  engine::Canvas::ForceUpdateCanvases();
  const unsigned long before = engine::LayoutRebuilder::RebuildCount();
  other->gameObject()->SetParent(box->gameObject());
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), before + 1);
  // Both flexible: the 250 left over after the first one's 50 is shared.
  EXPECT_NEAR(WorldRect(*a).width, 50 + 125, 1e-3f);
}

TEST_F(LayoutGroups, AChangeToAGroupsChildrenAfterQuietFramesIsLaidOut) {
  // A row of fixed-width items starting at the left: each change below moves the last item.
  struct Case {
    const char* what;
    std::function<void(RectTransform* row, std::vector<RectTransform*>& items)> change;
    float lastX;  // where the last item then starts
  };
  const std::vector<Case> cases = {
      {"a child re-ordered", [](RectTransform*, std::vector<RectTransform*>& items) {
         items[2]->gameObject()->SetSiblingIndex(0);
         items.insert(items.begin(), items[2]);
         items.pop_back();
       }, 50 + 30},
      {"a child deactivated", [](RectTransform*, std::vector<RectTransform*>& items) {
         items[0]->gameObject()->SetActive(false);
       }, 40},
      {"a child added", [](RectTransform* row, std::vector<RectTransform*>& items) {
         items.push_back(Item(row, 25, 10));
       }, 30 + 40 + 50},
      {"a child destroyed", [](RectTransform*, std::vector<RectTransform*>& items) {
         engine::Engine::Current().DestroyImmediate(items[1]->gameObject());
         items.erase(items.begin() + 1);
       }, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* row = Box();
    auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    std::vector<RectTransform*> items{Item(row, 30, 10), Item(row, 40, 10), Item(row, 50, 10)};
    for (int i = 0; i < 3; ++i) engine::Canvas::ForceUpdateCanvases();
    const unsigned long runs = engine::LayoutRebuilder::RebuildCount();
    c.change(row, items);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), runs + 1);
    EXPECT_NEAR(WorldRect(*items.back()).x, c.lastX, 1e-3f);
    engine::Engine::Current().DestroyImmediate(row->gameObject()->GetParent());
  }
}

TEST_F(LayoutGroups, AGroupStretchedOverTheScreenFollowsTheScreenSize) {
  engine::Canvas* canvas = RootCanvas("Canvas");
  RectTransform* bar = Node("Bar", RectOf(canvas));
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0, 0});
  bar->SetSizeDelta({0, 100});
  bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  RectTransform* a = Item(bar, 10, 10);
  RectTransform* b = Item(bar, 10, 10);
  engine::Canvas::ForceUpdateCanvases();
  ExpectRect(*b, {640, 0, 640, 100});
  engine::Screen::SetResolution(800, 600);
  engine::Canvas::ForceUpdateCanvases();
  ExpectRect(*a, {0, 0, 400, 100});
  ExpectRect(*b, {400, 0, 400, 100});
  canvas->SetScaleFactor(2);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(b->rect().width, 200);
  ExpectRect(*b, {400, 0, 400, 200});
}

}  // namespace

namespace {

// Changes to what one node asks of its row lay out only that row when the row asks its column for
// the same sizes as before: whichever way a change is laid out, every rectangle ends where laying
// out the whole screen puts it.
TEST_F(LayoutGroups, OneChangedElementEndsWhereAWholeLayoutPutsIt) {
  RectTransform* box = Box({600, 400});
  auto* column = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(3);
  column->SetChildForceExpandHeight(false);
  std::vector<RectTransform*> nodes{box};
  std::vector<engine::LayoutElement*> items;
  std::vector<engine::Text*> labels;
  for (int r = 0; r < 3; ++r) {
    RectTransform* row = Node("Row", box);
    auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandWidth(r != 1);
    nodes.push_back(row);
    for (int i = 0; i < 3; ++i) {
      RectTransform* item = Item(row, 40 + 10 * float(i), 20 + 5 * float(r));
      items.push_back(item->gameObject()->GetComponent<engine::LayoutElement>());
      nodes.push_back(item);
    }
    RectTransform* cell = Node("Label", row);
    auto* label = cell->gameObject()->AddComponent<engine::Text>();
    label->SetText("Row " + std::to_string(r));
    labels.push_back(label);
    nodes.push_back(cell);
  }
  engine::Canvas::ForceUpdateCanvases();

  auto rects = [&] {
    std::vector<Rect> out;
    for (const RectTransform* n : nodes) out.push_back(WorldRect(*n));
    return out;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a label's text, as long", [&] { labels[0]->SetText("Row 9"); }},
      {"a label's text, longer", [&] { labels[1]->SetText("A much longer label than before"); }},
      {"a label's text, taller", [&] { labels[2]->SetText("Two\nlines"); }},
      {"two items trade widths (the row asks the same)",
       [&] {
         items[3]->SetPreferredWidth(50);
         items[4]->SetPreferredWidth(40);
       }},
      {"an item wider", [&] { items[5]->SetPreferredWidth(90); }},
      {"an item taller than its row", [&] { items[0]->SetPreferredHeight(60); }},
      {"an item flexible", [&] { items[7]->SetFlexibleWidth(2); }},
      {"items in two rows", [&] {
         items[1]->SetPreferredWidth(45);
         items[8]->SetPreferredWidth(35);
       }},
      // Rows as wide as they ask: across the column the longer row is widened alone.
      {"a label's text, longer, in rows the column does not stretch",
       [&] {
         column->SetChildForceExpandWidth(false);
         engine::Canvas::ForceUpdateCanvases();
         labels[0]->SetText("Row 0, now longer than the others");
       }},
      {"a label's text, shorter, in rows the column does not stretch", [&] { labels[0]->SetText("R"); }},
      // Centred, the column places its rows from the sum of their heights: the sizes it keeps of
      // each row must follow every change laid out in part, frame after frame.
      {"taller labels in two rows, a frame apart, in a column centred on its rows",
       [&] {
         column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
         engine::Canvas::ForceUpdateCanvases();
         labels[0]->SetText("Two\nlines");
         engine::Canvas::ForceUpdateCanvases();
         labels[1]->SetText("Three\nlines\nhere");
       }},
      {"a label shorter, then an item in another row taller, a frame apart",
       [&] {
         labels[0]->SetText("One line");
         engine::Canvas::ForceUpdateCanvases();
         items[6]->SetPreferredHeight(48);
       }},
      {"an object made elsewhere, then a label taller",
       [&] {
         Node("Elsewhere", static_cast<engine::GameObject*>(nullptr));
         engine::Canvas::ForceUpdateCanvases();
         labels[2]->SetText("Now\nthree\nlines");
       }},
      {"a row deactivated, then a label in another row taller",
       [&] {
         nodes[1]->gameObject()->SetActive(false);
         engine::Canvas::ForceUpdateCanvases();
         labels[1]->SetText("Back to\ntwo");
       }},
      {"the row activated again in the frame a label in another row changes",
       [&] {
         nodes[1]->gameObject()->SetActive(true);
         labels[2]->SetText("One");
       }},
      // A wrapped label keeps no height when a sibling's change narrows it: it wraps into more lines.
      {"an item wider narrows a wrapped label in its row, which grows taller",
       [&] {
         labels[2]->SetText("a long label that wraps onto more lines when its row narrows");
         engine::Canvas::ForceUpdateCanvases();
         items[6]->SetPreferredWidth(420);
       }},
      {"the item narrower again widens the label, which grows shorter", [&] { items[6]->SetPreferredWidth(60); }},
      {"a row re-ordered, then an item wider and taller",
       [&] {
         nodes[1]->gameObject()->SetSiblingIndex(2);
         engine::Canvas::ForceUpdateCanvases();
         items[8]->SetPreferredWidth(120);
         items[8]->SetPreferredHeight(70);
       }},
      // Heights as asked, under a taller item: the row keeps its height while a sibling it narrowed
      // grows taller or shorter inside it.
      {"a wrapped label narrowed by a wider item in a row of heights as asked",
       [&] {
         nodes[11]->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
         labels[2]->SetText("a label that wraps when narrowed");
         engine::Canvas::ForceUpdateCanvases();
         items[6]->SetPreferredWidth(300);
       }},
      {"the item narrower again widens that label", [&] { items[6]->SetPreferredWidth(40); }},
      // Deeper down: a row in the row holds a wrapped label beside a taller item; narrowed, the inner
      // row keeps its height and its label grows taller inside it.
      {"a row holding a wrapped label, narrowed by a wider item",
       [&] {
         RectTransform* inner = Node("Inner", nodes[11]);
         inner->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
         RectTransform* cell = Node("InnerLabel", inner);
         cell->gameObject()->AddComponent<engine::Text>()->SetText("an inner label that wraps when narrowed");
         RectTransform* beside = Item(inner, 30, 90);
         nodes.insert(nodes.end(), {inner, cell, beside});
         engine::Canvas::ForceUpdateCanvases();
         items[6]->SetPreferredWidth(260);
       }},
      // A label that sizes its own height in a row that leaves heights alone: a sibling's change
      // after the fitter came still runs it.
      {"a label given a fitter for its height, then narrowed by a wider item",
       [&] {
         nodes[1]->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildControlHeight(false);
         RectOf(labels[0])->SetPivot({0.5f, 1});  // the fitter keeps the top edge the row placed
         labels[0]->SetText("a label that wraps and fits its height when narrowed");
         engine::Canvas::ForceUpdateCanvases();
         labels[0]->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
             engine::ContentSizeFitter::FitMode::PreferredSize);
         engine::Canvas::ForceUpdateCanvases();
         items[1]->SetPreferredWidth(380);
       }},
      {"the item narrower again widens that label", [&] { items[1]->SetPreferredWidth(50); }},
      {"the item and the label beside narrower widen the inner row",
       [&] {
         items[6]->SetPreferredWidth(10);
         labels[2]->SetText("x");
       }},
      // A label as wide as its text keeps its height at any width at least as wide, and no other:
      // narrowed below its text's width by a sibling, it wraps and grows taller.
      {"a one-line label narrowed below its text's width by a wider item, which wraps",
       [&] {
         labels[1]->SetText("wraps onto lines when narrowed");
         engine::Canvas::ForceUpdateCanvases();
         items[3]->SetPreferredWidth(5000);
       }},
      {"the item narrower again gives that label its one line back", [&] { items[3]->SetPreferredWidth(50); }},
      // Every element of a node must keep its heights: fixed sizes beside a label that wraps do not.
      {"a label behind fixed sizes on its node, narrowed by a wider item",
       [&] {
         labels[1]->SetText("x");
         RectTransform* cell = Node("SizedLabel", nodes[6]);
         cell->gameObject()->AddComponent<engine::LayoutElement>()->SetMinWidth(10);
         cell->gameObject()->AddComponent<engine::Text>()->SetText("wraps onto lines when narrowed");
         nodes.push_back(cell);
         engine::Canvas::ForceUpdateCanvases();
         items[3]->SetPreferredWidth(5000);
       }},
      {"the item narrower again widens that label", [&] { items[3]->SetPreferredWidth(50); }},
      // A column as wide as its widest row: that row narrowed, the column follows the next widest.
      {"the widest row narrowed in a column sized to its rows",
       [&] {
         box->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
             engine::ContentSizeFitter::FitMode::PreferredSize);
         labels[2]->SetText("the label of the widest row, so long that no other row comes near it in width");
         engine::Canvas::ForceUpdateCanvases();
         labels[2]->SetText("x");
       }},
      {"a row other than the widest narrowed in that column", [&] { labels[1]->SetText("y"); }},
      {"a row other than the widest widened past it", [&] {
         labels[1]->SetText("now this row's label is the longest of all the rows in the column, by far");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    engine::Canvas::ForceUpdateCanvases();
    const std::vector<Rect> changed = rects();
    engine::LayoutRebuilder::MarkDirty();
    engine::Canvas::ForceUpdateCanvases();
    const std::vector<Rect> whole = rects();
    for (size_t i = 0; i < nodes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(changed[i].x, whole[i].x);
      EXPECT_EQ(changed[i].y, whole[i].y);
      EXPECT_EQ(changed[i].width, whole[i].width);
      EXPECT_EQ(changed[i].height, whole[i].height);
    }
  }
}

}  // namespace
