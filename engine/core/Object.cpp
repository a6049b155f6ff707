/*
 * Gives each object its id and shared life token, and builds the type names shown in logs.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {
std::atomic<uint64_t> gNextId{1};
}

Object::Object(std::string name)
    : mName(std::move(name)), mInstanceId(gNextId.fetch_add(1)), mLife(std::make_shared<LifeToken>()) {}

// Handles and walks may outlast the object; they share the token, so they can still read that it
// has gone.
Object::~Object() { mLife->alive = mLife->exists = false; }

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Strip namespaces but keep template arguments readable.
  size_t angle = name.find('<');
  // Searching back from the first "<" leaves arguments whole: "engine::Box<engine::Foo>" becomes
  // "Box<engine::Foo>".
  size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string Object::ToString() const { return mName + " (" + TypeName() + ")"; }

std::string ToText(const Object* object) {
  if (!object || !object->IsAlive()) return "null";
  return object->ToString();
}

}  // namespace engine
