#pragma once
// The common vocabulary over arrays, lists and dictionaries: ArrayExtensionMethods,
// ListExtensionMethods, DictionaryExtensionMethods and ArrayHelper. Arrays and lists are
// std::vector (array operations also take std::array); dictionaries are any map type (std::map,
// std::unordered_map, nlohmann::ordered_map). A collection that can be missing is a std::optional
// of one, and every operation that the collection may be missing for also takes the optional.
//
// Random picks use the engine's global generator; Shuffle uses a fresh generator on every call.
#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/RandomSequence.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {
namespace detail {

template <class C>
struct Unwrapped {
  using type = C;
};
template <class C>
struct Unwrapped<std::optional<C>> {
  using type = C;
};

// The collection itself, or null for a missing optional one.
template <class C>
auto* Present(C& c) {
  if constexpr (Json::detail::IsOptional<std::remove_const_t<C>>::value) return c ? &*c : nullptr;
  else return &c;
}

struct ArrayWords {
  static constexpr const char* kShuffleMissing = "Trying to shuffle an empty array";
};
struct ListWords {
  static constexpr const char* kShuffleMissing = "Trying to shuffle an empty list";
};

// The operations that arrays and lists share.
template <class Words>
class SequenceExtensions {
public:
  // Throw std::out_of_range for an empty collection.
  template <class C>
  static const auto& First(const C& c) {
    if (c.empty()) throw std::out_of_range("Index was out of range.");
    return c.front();
  }
  template <class C>
  static const auto& Last(const C& c) {
    if (c.empty()) throw std::out_of_range("Index was out of range.");
    return c.back();
  }

  // The `count` elements from `index` on; empty for a count of 0 or less. Throws
  // std::out_of_range when they do not all lie in the collection.
  template <class C>
  static std::vector<typename C::value_type> GetItems(const C& c, int index, int count) {
    std::vector<typename C::value_type> out;
    if (count <= 0) return out;
    if (index < 0 || size_t(index) + size_t(count) > c.size()) throw std::out_of_range("Index was out of range.");
    out.assign(c.begin() + index, c.begin() + index + count);
    return out;
  }

  // An element at a uniform random position. Throws std::invalid_argument when there is none.
  template <class C>
  static const auto& Random(const C& c) {
    const auto* p = Present(c);
    if (!p || p->empty()) throw std::invalid_argument("");
    return (*p)[size_t(engine::Random::Range(0, int32_t(p->size())))];
  }

  // At most `count` distinct elements (never more than the collection holds), in the order drawn.
  // An empty collection gives an empty list.
  template <class C>
  static std::vector<typename Unwrapped<C>::type::value_type> GetRandomItems(const C& c, int count) {
    std::vector<typename Unwrapped<C>::type::value_type> out;
    const auto* p = Present(c);
    if (!p || p->empty()) return out;
    const auto indices = RandomSequence::GetList(0, int32_t(p->size()), count);
    if (!indices) return out;
    for (int32_t i : *indices) out.push_back((*p)[size_t(i)]);
    return out;
  }

  template <class C>
  static bool IsNullOrEmpty(const C& c) {
    const auto* p = Present(c);
    return !p || p->empty();
  }

  template <class C>
  static int ItemCount(const C& c) {
    const auto* p = Present(c);
    return p ? int(p->size()) : 0;
  }

  // Equal elements in the same order; two missing collections are equal, one missing is not.
  template <class A, class B>
  static bool CompareTo(const A& a, const B& b) {
    const auto* pa = Present(a);
    const auto* pb = Present(b);
    if (!pa || !pb) return !pa && !pb;
    return std::equal(pa->begin(), pa->end(), pb->begin(), pb->end());
  }

  // Fisher-Yates from the end, with a fresh generator. A missing collection is logged.
  template <class C>
  static void Shuffle(C& c) {
    auto* p = Present(c);
    if (!p) {
      VDebug::LogWarning(Words::kShuffleMissing, Mask::None, Priority::Mid);
      return;
    }
    std::mt19937 generator{std::random_device{}()};
    for (size_t n = p->size(); n > 1;) {
      const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
      --n;
      std::swap((*p)[k], (*p)[n]);
    }
  }

  // Each element's text followed by the separator (also after the last); missing when the
  // collection is missing or empty.
  template <class C>
  static std::optional<std::string> Printable(const C& c, char separator) {
    const auto* p = Present(c);
    if (!p || p->empty()) return std::nullopt;
    std::string out;
    for (const auto& item : *p) {
      out += TextForm::Of(item);
      out += separator;
    }
    return out;
  }
};

}  // namespace detail

class ArrayExtensionMethods : public detail::SequenceExtensions<detail::ArrayWords> {
public:
  // Searches from the last element down; false for a missing array or a null element.
  template <class C, class T>
  static bool Contains(const C& array, const T& element) {
    const auto* p = detail::Present(array);
    if (!p) return false;
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
      if (element == nullptr) return false;
    }
    for (auto it = p->rbegin(); it != p->rend(); ++it)
      if (*it == element) return true;
    return false;
  }
};

class ListExtensionMethods : public detail::SequenceExtensions<detail::ListWords> {
public:
  // A new list: list1's elements, then list2's.
  template <class T>
  static std::vector<T> Merge(const std::vector<T>& list1, const std::vector<T>& list2) {
    std::vector<T> out(list1);
    out.insert(out.end(), list2.begin(), list2.end());
    return out;
  }

  template <class T>
  static void AddItemOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }

  template <class C, class T>
  static bool ContainsItem(const C& list, const T& item) {
    const auto* p = detail::Present(list);
    return p && std::find(p->begin(), p->end(), item) != p->end();
  }

  template <class C>
  static void ClearAll(C& list) {
    if (auto* p = detail::Present(list)) p->clear();
  }

  // The next index, wrapping to 0; the index is not checked against the list.
  template <class T>
  static int NextIndex(const std::vector<T>& list, int index) {
    return index + 1 < int(list.size()) ? index + 1 : 0;
  }
  // The previous index, wrapping to the last (-1 for an empty list).
  template <class T>
  static int PreviousIndex(const std::vector<T>& list, int index) {
    return index - 1 >= 0 ? index - 1 : int(list.size()) - 1;
  }
};

class DictionaryExtensionMethods {
public:
  template <class D, class K, class V>
  static void AddOrUpdate(D& dict, K&& key, V&& value) {
    auto it = dict.find(key);
    if (it != dict.end()) it->second = std::forward<V>(value);
    else dict.insert(typename D::value_type(std::forward<K>(key), std::forward<V>(value)));
  }

  template <class D>
  static bool IsNullOrEmpty(const D& dict) {
    const auto* p = detail::Present(dict);
    return !p || p->empty();
  }

  // Every key present; false for a missing or empty dictionary or key list.
  template <class D, class Keys>
  static bool ContainsKeys(const D& dict, const Keys& keys) {
    const auto* d = detail::Present(dict);
    const auto* k = detail::Present(keys);
    if (!d || d->empty() || !k || k->empty()) return false;
    for (const auto& key : *k)
      if (d->find(key) == d->end()) return false;
    return true;
  }

  // Adds every pair of otherDict in its order. A key already present throws std::invalid_argument
  // at that pair; the pairs added before it stay.
  template <class D, class O>
  static void Append(D& dict, const O& otherDict) {
    const auto* o = detail::Present(otherDict);
    if (!o) return;
    for (const auto& [key, value] : *o) {
      if (dict.find(key) != dict.end())
        throw std::invalid_argument("An item with the same key has already been added. Key: " + TextForm::Of(key));
      dict.insert(typename D::value_type(key, value));
    }
  }

  // The entries of dict whose key src lacks or whose value differs from src's.
  template <class D, class S>
  static D AddedOrModifiedElements(const D& dict, const S& src) {
    const auto* s = detail::Present(src);
    if (!s) return dict;
    D out;
    for (const auto& [key, value] : dict) {
      auto it = s->find(key);
      if (it == s->end() || !(it->second == value)) out.insert(typename D::value_type(key, value));
    }
    return out;
  }

  // The key of the first entry holding value; the key type's default when none does.
  template <class D, class V>
  static typename D::key_type KeyByValue(const D& dict, const V& value) {
    for (const auto& [key, v] : dict)
      if (v == value) return key;
    return typename D::key_type{};
  }

  // Throw std::out_of_range for an empty dictionary.
  template <class D>
  static typename D::key_type RandomKey(const D& dict) {
    return RandomEntry(dict).first;
  }
  template <class D>
  static typename D::mapped_type RandomValue(const D& dict) {
    return RandomEntry(dict).second;
  }

  // The pairs sorted by value, ascending; dict is not changed.
  template <class D>
  static std::vector<std::pair<typename D::key_type, typename D::mapped_type>> SortKeysByValue(const D& dict) {
    std::vector<std::pair<typename D::key_type, typename D::mapped_type>> pairs(dict.begin(), dict.end());
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return pairs;
  }

  // "key:value" and a line break per entry; missing for a missing or empty dictionary.
  template <class D>
  static std::optional<std::string> Printable(const D& dict) {
    const auto* p = detail::Present(dict);
    if (!p || p->empty()) return std::nullopt;
    std::string out;
    for (const auto& [key, value] : *p) out += TextForm::Of(key) + ":" + TextForm::Of(value) + "\n";
    return out;
  }

private:
  template <class D>
  static const auto& RandomEntry(const D& dict) {
    if (dict.empty()) throw std::out_of_range("Index was out of range.");
    auto it = dict.begin();
    std::advance(it, engine::Random::Range(0, int32_t(dict.size())));
    return *it;
  }
};

// Growing and shrinking an array held by the caller.
class ArrayHelper {
public:
  // Appends element (a missing array becomes a one-element array) and returns the stored element.
  template <class T>
  static T& AddArrayElement(std::vector<T>& array, T element) {
    array.push_back(std::move(element));
    return array.back();
  }
  template <class T>
  static T& AddArrayElement(std::optional<std::vector<T>>& array, T element) {
    if (!array) array.emplace();
    return AddArrayElement(*array, std::move(element));
  }
  // Appends a default-made element and returns it.
  template <class A>
  static auto& AddArrayElement(A& array) {
    using T = typename detail::Unwrapped<A>::type::value_type;
    return AddArrayElement(array, T{});
  }

  // Removes the element at index; an index outside the array is logged and changes nothing.
  template <class T>
  static bool DeleteArrayElement(std::vector<T>& array, int index) {
    if (index < 0 || size_t(index) >= array.size()) {
      engine::Log::Warning("invalid index in DeleteArrayElement: " + std::to_string(index));
      return false;
    }
    array.erase(array.begin() + index);
    return true;
  }
};

}  // namespace VantrelGames
