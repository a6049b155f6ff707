#pragma once
// An ordered list of (display name, value) pairs for the editor's drop-down fields: pairs come out
// in the order they were added; a list of another value type converts pair by pair.
#include <string>
#include <utility>
#include <vector>

namespace VantrelGames::EditorTools {

template <class T>
class DropdownList {
public:
  using Entry = std::pair<std::string, T>;

  DropdownList() = default;
  template <class U>
  explicit DropdownList(const DropdownList<U>& other) {
    for (const auto& [name, value] : other) _values.emplace_back(name, static_cast<T>(value));
  }

  void Add(std::string displayName, T value) { _values.emplace_back(std::move(displayName), std::move(value)); }

  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }
  size_t size() const { return _values.size(); }

private:
  std::vector<Entry> _values;
};

}  // namespace VantrelGames::EditorTools
