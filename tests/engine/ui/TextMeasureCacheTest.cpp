// The kept sizes of measured texts: what is told apart, and what is forgotten first.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/TextMeasureCache.h"

namespace {

using engine::TextMeasureCache;
using engine::TextStyle;
using engine::Vector2;

TEST(TextMeasureCache, AnyDifferenceInTextStyleOrWidthIsAnotherEntry) {
  struct Case {
    const char* name;
    std::string markup;
    TextStyle style;
    float wrap;
  };
  const TextStyle plain;
  // Each variant starts as a copy of the plain style and has one field changed, so a lookup that
  // ignored that field would find the plain entry.
  TextStyle family = plain, size = plain, bold = plain, italic = plain, spacing = plain;
  family.family = "DejaVu Sans";
  size.size = 15;
  bold.bold = true;
  italic.italic = true;
  spacing.lineSpacing = 1.5f;
  const Case cases[] = {
      {"markup", "Deal!", plain, -1},     {"family", "Deal", family, -1}, {"size", "Deal", size, -1},
      {"bold", "Deal", bold, -1},         {"italic", "Deal", italic, -1}, {"line spacing", "Deal", spacing, -1},
      {"wrap width", "Deal", plain, 80},
  };
  // The eight entries fit well within the capacity, so a miss in this test means a different key
  // and never a forgotten entry.
  TextMeasureCache cache(16);
  cache.Add("Deal", plain, -1, {40, 17});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cache.Find(c.markup, c.style, c.wrap), nullptr);
  }
  // The widths run from 41 to 47 in case order, so each lookup has to return its own entry and not
  // a neighbour's.
  float width = 41;
  for (const Case& c : cases) cache.Add(c.markup, c.style, c.wrap, {width++, 17});
  width = 41;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2* found = cache.Find(c.markup, c.style, c.wrap);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x, width++);
  }
  // The plain entry keeps its width of 40 after seven near-identical ones were added.
  const Vector2* first = cache.Find("Deal", plain, -1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, (Vector2{40, 17}));
}

TEST(TextMeasureCache, HoldsItsCapacityAndForgetsTheLeastRecentlyUsedFirst) {
  const TextStyle style;
  TextMeasureCache cache(3);
  cache.Add("a", style, -1, {1, 1});
  cache.Add("b", style, -1, {2, 1});
  cache.Add("c", style, -1, {3, 1});
  // Finding a text counts as using it. From newest to oldest the order becomes a, c, b, so adding
  // "d" to the full cache drops "b", although "a" was added first.
  ASSERT_NE(cache.Find("a", style, -1), nullptr);  // "b" is now the oldest in use
  cache.Add("d", style, -1, {4, 1});
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.Find("b", style, -1), nullptr);
  for (const char* kept : {"a", "c", "d"}) EXPECT_NE(cache.Find(kept, style, -1), nullptr) << kept;
  // Noting a text again replaces its size and keeps one entry.
  cache.Add("d", style, -1, {5, 1});
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.Find("d", style, -1)->x, 5);
}

}  // namespace
