#pragma once
// A binder's table: each bound signal or model class, keyed by its exact type, with its one instance.
// Instances are shared: the table of a later binding manager holds the framework's very instances,
// and injected fields keep the instance they received alive.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace VantrelGames::IOC {

using BindingTable = std::unordered_map<std::type_index, std::shared_ptr<void>>;

}  // namespace VantrelGames::IOC
