#pragma once
// Type names and the few type traits that the text, log and record code share: the readable name of
// a type for failure logs, and whether a member type is an optional (a value that can be null).
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace VantrelGames::Json {

// "PelorinGames::Rummy::SM_INIT" for the type; used in failure logs.
std::string DemangledName(const std::type_info& type);
template <class T>
const std::string& TypeName() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail
}  // namespace VantrelGames::Json
