#pragma once
// A signal's value table: for each distinct parameter type of the signal, the value most recently
// dispatched for that type (or the type's default value before the first dispatch). Commands read
// their dispatched values from it by exact type.
//
// Each signal form keeps its values in a typed table; the rest of the system sees them through this
// type-keyed view. A run of a command sequence keeps its own reference to the table of the dispatch
// that started it; the signal writes into a fresh table when a run still holds the current one, so a
// reference taken once stays the copy of that dispatch's values.
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace VantrelGames::IOC {

class ValueTable {
public:
  virtual ~ValueTable() = default;
  ValueTable(const ValueTable&) = delete;
  ValueTable& operator=(const ValueTable&) = delete;

  // The value held under exactly `type`; null when the table has no entry for it.
  virtual const void* Find(std::type_index type) const = 0;
  // Number of entries (distinct parameter types).
  virtual size_t Count() const = 0;

  template <class T>
  const T* Find() const {
    return static_cast<const T*>(Find(std::type_index(typeid(T))));
  }

protected:
  ValueTable() = default;
};

namespace detail {

// One entry per distinct type, holding a value-initialised value at first: zero for numbers and
// enumerations, false for bool, empty for texts, handles and callbacks, an all-zero record.
template <class... Us>
class TypedValueTable final : public ValueTable {
public:
  const void* Find([[maybe_unused]] std::type_index type) const override {
    const void* found = nullptr;
    (void)((type == std::type_index(typeid(Us)) && (found = &std::get<Us>(mValues), true)) || ...);
    return found;
  }
  size_t Count() const override { return sizeof...(Us); }

  template <class T>
  void Set(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || (std::is_trivially_copyable_v<T> && std::is_copy_assignable_v<T>)) {
      // Assigned in place: a text reuses the room of the previous one.
      std::get<T>(mValues) = value;
    } else {
      // A copy moved in: also for values whose elements cannot be assigned (an ordered text table).
      std::get<T>(mValues) = T(value);
    }
  }

private:
  std::tuple<Us...> mValues{};
};

template <class...>
struct TypeList {};

template <class Seen, class... Rest>
struct DistinctTable;

template <class... Seen>
struct DistinctTable<TypeList<Seen...>> {
  using type = TypedValueTable<Seen...>;
};

template <class... Seen, class T, class... Rest>
struct DistinctTable<TypeList<Seen...>, T, Rest...> {
  using type = typename std::conditional_t<(std::is_same_v<T, Seen> || ...),
                                           DistinctTable<TypeList<Seen...>, Rest...>,
                                           DistinctTable<TypeList<Seen..., T>, Rest...>>::type;
};

// The table of a signal with parameters Ts: one entry per distinct type, in parameter order.
template <class... Ts>
using ValueTableFor = typename DistinctTable<TypeList<>, Ts...>::type;

}  // namespace detail

}  // namespace VantrelGames::IOC
