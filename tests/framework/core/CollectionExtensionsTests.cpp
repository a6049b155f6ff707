/*
 * Pins down the helpers for lists, arrays and maps, above all at their edges: empty collections,
 * indexes out of range, duplicate keys and values that are not found. Many helpers accept a
 * std::optional as well as a plain container, and an empty optional stands for a missing
 * collection, which some of them treat differently from an empty one. Random helpers are checked
 * by drawing often enough that every value turns up, and warnings are read from a captured log.
 */
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/core/CollectionExtensions.h"
#include "framework/core/VDebug.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::ArrayExtensionMethods;
using VantrelGames::ArrayHelper;
using VantrelGames::DictionaryExtensionMethods;
using VantrelGames::ListExtensionMethods;
using VantrelGames::Priority;
using VantrelGames::VDebug;

using IntList = std::vector<int>;
using MaybeList = std::optional<IntList>;

// Lets warnings at priority Mid through the logging gate for the test's length.
class VerboseGate {
public:
  // The old priority is saved before it is changed, and the destructor puts it back even when a
  // failed assertion leaves the test early. The priority is global, so a forgotten reset would
  // change what later tests log.
  VerboseGate() : mWas(VDebug::LogPriority()) { VDebug::SetLogPriority(Priority::Low); }
  ~VerboseGate() { VDebug::SetLogPriority(mWas); }

private:
  Priority mWas;
};

TEST(ListExtensionMethods, ElementAccess) {
  const IntList list{1, 2, 3, 4};
  EXPECT_EQ(ListExtensionMethods::First(list), 1);
  EXPECT_EQ(ListExtensionMethods::Last(list), 4);
  // The arguments are a start index and a count, so 1 and 2 give the elements at 1 and 2.
  EXPECT_EQ(ListExtensionMethods::GetItems(list, 1, 2), (IntList{2, 3}));
  EXPECT_EQ(ListExtensionMethods::GetItems(list, 3, 0), IntList{});
  // A count of zero or less is answered with an empty list before the start index is looked at, so
  // even index 9 of 4 elements does not throw.
  EXPECT_EQ(ListExtensionMethods::GetItems(list, 9, -1), IntList{});
  // Element 3 exists, but 3 + 2 goes past the 4 elements. The range is refused as a whole, not cut
  // short.
  EXPECT_THROW(ListExtensionMethods::GetItems(list, 3, 2), std::out_of_range);
  EXPECT_THROW(ListExtensionMethods::GetItems(list, -1, 1), std::out_of_range);
  EXPECT_THROW(ListExtensionMethods::First(IntList{}), std::out_of_range);
  EXPECT_THROW(ListExtensionMethods::Last(IntList{}), std::out_of_range);
  EXPECT_EQ(ArrayExtensionMethods::Last(std::array<int, 2>{5, 6}), 6);
}

TEST(ListExtensionMethods, RandomPicks) {
  // A fixed seed makes the draws repeatable. With 200 draws from three values, a value that never
  // appears points to a wrong range and not to bad luck.
  engine::Random::InitState(11);
  const IntList list{10, 20, 30};
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(ListExtensionMethods::Random(list));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
  // An empty list throws invalid_argument here, while First and Last throw out_of_range; a caller
  // that catches one type does not catch the other.
  EXPECT_THROW(ListExtensionMethods::Random(IntList{}), std::invalid_argument);
  EXPECT_THROW(ListExtensionMethods::Random(MaybeList{}), std::invalid_argument);

  for (int i = 0; i < 50; ++i) {
    // Asks for 5 of 3 items: the result may not exceed the list, and no element may be picked
    // twice.
    const IntList items = ListExtensionMethods::GetRandomItems(list, 5);
    EXPECT_LE(items.size(), 3u);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size());  // distinct
    for (int v : items) EXPECT_TRUE(v == 10 || v == 20 || v == 30);
  }
  EXPECT_EQ(ListExtensionMethods::GetRandomItems(list, 2).size(), 2u);
  EXPECT_TRUE(ListExtensionMethods::GetRandomItems(IntList{}, 2).empty());
  EXPECT_TRUE(ListExtensionMethods::GetRandomItems(MaybeList{}, 2).empty());
}

TEST(ListExtensionMethods, MissingAndEmptyCollections) {
  EXPECT_TRUE(ListExtensionMethods::IsNullOrEmpty(MaybeList{}));
  EXPECT_TRUE(ListExtensionMethods::IsNullOrEmpty(IntList{}));
  EXPECT_FALSE(ListExtensionMethods::IsNullOrEmpty(MaybeList{IntList{1}}));
  EXPECT_EQ(ListExtensionMethods::ItemCount(MaybeList{}), 0);
  EXPECT_EQ(ListExtensionMethods::ItemCount(IntList{1, 2}), 2);
}

TEST(ListExtensionMethods, CompareTo) {
  struct Case {
    MaybeList a, b;
    bool expected;
  };
  // A missing collection equals only another missing one, not an empty one. Elements are compared
  // in order, so {1, 2} and {2, 1} differ.
  const Case cases[] = {
      {std::nullopt, std::nullopt, true}, {std::nullopt, IntList{}, false}, {IntList{}, std::nullopt, false},
      {IntList{1, 2}, IntList{1, 2}, true}, {IntList{1, 2}, IntList{2, 1}, false}, {IntList{1, 2}, IntList{1}, false},
      {IntList{}, IntList{}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(ListExtensionMethods::CompareTo(c.a, c.b), c.expected);
}

TEST(ListExtensionMethods, ShuffleWarnsOnlyForAMissingCollection) {
  VerboseGate gate;
  testsupport::LogCapture logs;
  MaybeList missing;
  // The list and array versions differ in the wording of their warning, so each is checked for its
  // own text.
  ListExtensionMethods::Shuffle(missing);
  EXPECT_TRUE(logs.Contains("Trying to shuffle an empty list", engine::LogKind::Warning));
  ArrayExtensionMethods::Shuffle(missing);
  EXPECT_TRUE(logs.Contains("Trying to shuffle an empty array", engine::LogKind::Warning));

  logs.Clear();
  IntList empty, one{7};
  // Empty and one-element lists have nothing to reorder and pass without a warning, although the
  // gate is open.
  ListExtensionMethods::Shuffle(empty);
  ListExtensionMethods::Shuffle(one);
  EXPECT_EQ(logs.Entries().size(), 0u);
  EXPECT_EQ(one, IntList{7});

  IntList list{1, 2, 3, 4, 5, 6, 7, 8};
  std::set<IntList> orders;
  for (int i = 0; i < 30; ++i) {
    IntList copy = list;
    ListExtensionMethods::Shuffle(copy);
    // Comparing as multisets ignores the order and shows that a shuffle neither loses nor doubles
    // an element.
    EXPECT_EQ(std::multiset<int>(copy.begin(), copy.end()), std::multiset<int>(list.begin(), list.end()));
    orders.insert(copy);
  }
  // A generator restarted from the same seed would shuffle each copy alike and leave one order in
  // the set. Eight elements have 40320 orders, so 30 equal results by chance are out of the
  // question.
  EXPECT_GT(orders.size(), 1u);  // a fresh generator every call
}

TEST(ListExtensionMethods, Printable) {
  // Nothing to print gives no value at all, which is not the same as an empty string.
  EXPECT_EQ(ListExtensionMethods::Printable(std::vector<std::string>{}, ','), std::nullopt);
  EXPECT_EQ(ListExtensionMethods::Printable(std::optional<std::vector<std::string>>{}, ','), std::nullopt);
  // The separator follows every element, the last one too, so a caller who wants a plain join has
  // to cut it off.
  EXPECT_EQ(ListExtensionMethods::Printable(std::vector<std::string>{"a", "b"}, ','), "a,b,");
  EXPECT_EQ(ArrayExtensionMethods::Printable(std::vector<double>{1.5, 2}, ' '), "1.5 2 ");
}

TEST(ListExtensionMethods, ListOperations) {
  const IntList a{1, 2}, b{3};
  EXPECT_EQ(ListExtensionMethods::Merge(a, b), (IntList{1, 2, 3}));
  EXPECT_EQ(a, (IntList{1, 2}));

  IntList list{1};
  ListExtensionMethods::AddItemOnce(list, 1);
  ListExtensionMethods::AddItemOnce(list, 2);
  EXPECT_EQ(list, (IntList{1, 2}));
  EXPECT_TRUE(ListExtensionMethods::ContainsItem(list, 2));
  EXPECT_FALSE(ListExtensionMethods::ContainsItem(MaybeList{}, 2));

  MaybeList missing;
  // Clearing a missing list leaves it missing; no empty list is created in its place.
  ListExtensionMethods::ClearAll(missing);
  EXPECT_FALSE(missing.has_value());
  ListExtensionMethods::ClearAll(list);
  EXPECT_TRUE(list.empty());

  struct IndexCase {
    size_t count;
    int index, next, previous;
  };
  // Indexes wrap at both ends: with 3 elements, next of 2 is 0 and previous of 0 is 2. An index
  // beyond the end is only stepped back, so previous of 10 in 5 elements is 9, still out of range.
  // For an empty list next is 0 and previous is -1, neither of which may be used to index it.
  const IndexCase cases[] = {{3, 2, 0, 1}, {3, 0, 1, 2}, {5, 10, 0, 9}, {0, 0, 0, -1}};
  for (const auto& c : cases) {
    const IntList l(c.count, 0);
    EXPECT_EQ(ListExtensionMethods::NextIndex(l, c.index), c.next);
    EXPECT_EQ(ListExtensionMethods::PreviousIndex(l, c.index), c.previous);
  }
}

TEST(ArrayExtensionMethods, Contains) {
  const IntList array{4, 5, 6};
  EXPECT_TRUE(ArrayExtensionMethods::Contains(array, 6));
  EXPECT_FALSE(ArrayExtensionMethods::Contains(array, 7));
  EXPECT_FALSE(ArrayExtensionMethods::Contains(MaybeList{}, 4));
  int x = 1;
  const std::vector<int*> pointers{nullptr, &x};
  // A null pointer is reported as not contained even though the array holds one.
  EXPECT_FALSE(ArrayExtensionMethods::Contains(pointers, static_cast<int*>(nullptr)));
  EXPECT_TRUE(ArrayExtensionMethods::Contains(pointers, &x));
}

TEST(DictionaryExtensionMethods, AddOrUpdateAndTests) {
  std::map<std::string, int> sorted;
  std::unordered_map<int64_t, std::string> hashed;
  DictionaryExtensionMethods::AddOrUpdate(sorted, "a", 1);
  // A second call with the same key replaces the value, in sorted and hashed maps alike.
  DictionaryExtensionMethods::AddOrUpdate(sorted, "a", 2);
  DictionaryExtensionMethods::AddOrUpdate(hashed, int64_t(7), std::string("x"));
  DictionaryExtensionMethods::AddOrUpdate(hashed, int64_t(7), std::string("y"));
  EXPECT_EQ(sorted, (std::map<std::string, int>{{"a", 2}}));
  EXPECT_EQ(hashed.at(7), "y");

  EXPECT_TRUE(DictionaryExtensionMethods::IsNullOrEmpty(std::optional<std::map<std::string, int>>{}));
  EXPECT_TRUE(DictionaryExtensionMethods::IsNullOrEmpty(std::map<std::string, int>{}));
  EXPECT_FALSE(DictionaryExtensionMethods::IsNullOrEmpty(sorted));

  const std::map<std::string, int> d{{"UserId", 1}, {"Game", 2}};
  using Keys = std::vector<std::string>;
  EXPECT_TRUE(DictionaryExtensionMethods::ContainsKeys(d, Keys{"Game", "UserId"}));
  EXPECT_TRUE(DictionaryExtensionMethods::ContainsKeys(d, std::array<std::string, 1>{"Game"}));
  EXPECT_FALSE(DictionaryExtensionMethods::ContainsKeys(d, Keys{"Game", "Version"}));
  // An empty or missing key list gives false, unlike the usual reading in which "all of none" is
  // true.
  EXPECT_FALSE(DictionaryExtensionMethods::ContainsKeys(d, Keys{}));
  EXPECT_FALSE(DictionaryExtensionMethods::ContainsKeys(d, std::optional<Keys>{}));
  EXPECT_FALSE(DictionaryExtensionMethods::ContainsKeys(std::map<std::string, int>{}, Keys{"Game"}));
}

TEST(DictionaryExtensionMethods, AppendStopsAtADuplicateKeepingWhatWasAdded) {
  nlohmann::ordered_map<std::string, int> dict{{"a", 2}};
  // The ordered map keeps insertion order, so "b" is added, the duplicate "a" throws and "c" is
  // never reached. There is no rollback: the target ends with its own "a" of 2 and the new "b". A
  // sorted source would meet "a" first and add nothing.
  const nlohmann::ordered_map<std::string, int> other{{"b", 1}, {"a", 1}, {"c", 3}};
  EXPECT_THROW(DictionaryExtensionMethods::Append(dict, other), std::invalid_argument);
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.at("a"), 2);
  EXPECT_EQ(dict.at("b"), 1);

  std::map<std::string, int> plain{{"x", 1}};
  DictionaryExtensionMethods::Append(plain, std::optional<std::map<std::string, int>>{});
  EXPECT_EQ(plain.size(), 1u);
}

TEST(DictionaryExtensionMethods, ComparingAndSearching) {
  const std::map<std::string, int> now{{"a", 1}, {"b", 2}, {"c", 3}};
  const std::map<std::string, int> before{{"a", 1}, {"b", 5}};
  // "a" is unchanged and left out, "b" has a new value and "c" is new; the values come from the
  // first map. With no earlier map, everything counts as added.
  EXPECT_EQ(DictionaryExtensionMethods::AddedOrModifiedElements(now, before),
            (std::map<std::string, int>{{"b", 2}, {"c", 3}}));
  EXPECT_EQ(DictionaryExtensionMethods::AddedOrModifiedElements(now, std::optional<std::map<std::string, int>>{}), now);

  EXPECT_EQ(DictionaryExtensionMethods::KeyByValue(now, 2), "b");
  // A value that is not found gives the key type's default, "" or 0. A caller cannot tell this
  // from a real key of that value.
  EXPECT_EQ(DictionaryExtensionMethods::KeyByValue(now, 9), "");
  EXPECT_EQ(DictionaryExtensionMethods::KeyByValue(std::map<int, std::string>{{4, "x"}}, std::string("y")), 0);

  const auto sorted = DictionaryExtensionMethods::SortKeysByValue(std::map<std::string, int>{{"x", 3}, {"y", 1}, {"z", 2}});
  EXPECT_EQ(sorted, (std::vector<std::pair<std::string, int>>{{"y", 1}, {"z", 2}, {"x", 3}}));

  engine::Random::InitState(3);
  std::set<std::string> keys;
  std::set<int> values;
  for (int i = 0; i < 100; ++i) {
    keys.insert(DictionaryExtensionMethods::RandomKey(now));
    values.insert(DictionaryExtensionMethods::RandomValue(now));
  }
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_EQ(values, (std::set<int>{1, 2, 3}));
  // Empty maps throw out_of_range, where the list helper Random throws invalid_argument.
  EXPECT_THROW(DictionaryExtensionMethods::RandomKey(std::map<int, int>{}), std::out_of_range);
  EXPECT_THROW(DictionaryExtensionMethods::RandomValue(std::map<int, int>{}), std::out_of_range);
}

TEST(DictionaryExtensionMethods, Printable) {
  nlohmann::ordered_map<int, std::string> dict;
  dict.emplace(2, "y");
  dict.emplace(1, "x");
  // Lines follow the map's own order, here that of insertion, and each ends in a newline. A
  // missing value leaves nothing after the colon.
  EXPECT_EQ(DictionaryExtensionMethods::Printable(dict), "2:y\n1:x\n");
  EXPECT_EQ(DictionaryExtensionMethods::Printable(std::map<int, std::optional<std::string>>{{1, std::nullopt}}), "1:\n");
  EXPECT_EQ(DictionaryExtensionMethods::Printable(std::map<int, int>{}), std::nullopt);
}

TEST(ArrayHelper, GrowsAndShrinksTheCallersArray) {
  std::optional<std::vector<std::string>> missing;
  // Adding to a missing array creates it first, so the caller's optional holds a value afterwards.
  EXPECT_EQ(ArrayHelper::AddArrayElement(missing, std::string("a")), "a");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(*missing, std::vector<std::string>{"a"});
  // Without a value the call appends a default element and returns a reference to it, which the
  // assignment then fills. Like any reference into a vector, it is valid only until the vector
  // grows again.
  ArrayHelper::AddArrayElement(*missing) = "made";
  EXPECT_EQ(*missing, (std::vector<std::string>{"a", "made"}));

  testsupport::LogCapture logs;
  IntList array{1, 2, 3};
  // The two indexes just outside the valid range 0 to 2. Both are refused with a warning and leave
  // the array alone.
  for (int bad : {-1, 3}) {
    EXPECT_FALSE(ArrayHelper::DeleteArrayElement(array, bad));
    EXPECT_TRUE(logs.Contains("invalid index in DeleteArrayElement: " + std::to_string(bad), engine::LogKind::Warning));
  }
  EXPECT_EQ(array, (IntList{1, 2, 3}));
  EXPECT_TRUE(ArrayHelper::DeleteArrayElement(array, 1));
  EXPECT_EQ(array, (IntList{1, 3}));
}

}  // namespace
