/*
 * Reads one JSON object of settings into a state shared by the whole process and answers typed
 * lookups from it. Each getter goes through Find, which loads the file on first use, and falls
 * back to the caller's default when the key is absent or its value has the wrong kind. Refresh
 * replaces the values and then calls the listeners, so a listener already reads the new ones.
 * Nothing here takes a lock.
 */
#include "framework/services/RemoteSettings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames {
namespace {

struct State {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
  std::vector<RemoteSettings::Listener> listeners;
};

// Created on the first call, so the state exists for whichever caller comes first.
State& S() {
  static State state;
  return state;
}

bool Load() {
  State& s = S();
  // Set before the read, so a failed load counts as done: later lookups give defaults without
  // opening the file again, until Refresh.
  s.loaded = true;
  // Emptied first, so a failed reload drops the previous values instead of keeping them.
  s.values = nlohmann::json::object();
  const auto path = engine::Application::ContentPath() / RemoteSettings::kFileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warning(std::string("Remote settings file not found: ") + RemoteSettings::kFileName);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    nlohmann::json parsed = Json::Parse(text.str(), "RemoteSettings");
    if (!parsed.is_object()) {
      engine::Log::Error(std::string("Remote settings file is not a JSON object: ") + RemoteSettings::kFileName);
      return false;
    }
    s.values = std::move(parsed);
    return true;
  } catch (const JsonException&) {
    return false;  // already logged by the reader
  }
}

// A JSON null counts as absent. The pointer leads into the shared values and must not be kept
// across a Load, which replaces them.
const nlohmann::json* Find(const std::string& key) {
  if (!S().loaded) Load();
  auto it = S().values.find(key);
  return it == S().values.end() || it->is_null() ? nullptr : &*it;
}

void WrongKind(const std::string& key, const char* expected) {
  engine::Log::Warning("Remote setting \"" + key + "\" is not " + expected + "; its default applies");
}

}  // namespace

bool RemoteSettings::Refresh() {
  const bool ok = Load();
  // A copy: a listener may add or remove listeners.
  const std::vector<Listener> listeners = S().listeners;
  // Runs after a failed load too, because the values have then changed to none.
  for (const Listener& l : listeners)
    if (!l.HasTarget() || l.IsTargetAlive()) l();
  return ok;
}

bool RemoteSettings::HasKey(const std::string& key) { return Find(key) != nullptr; }

int32_t RemoteSettings::GetInt(const std::string& key, int32_t defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) {
    const double d = v->get<double>();
    // 3.0 is accepted as 3, while 2.5 and 2147483648 give the default. The range is tested before
    // the cast, since converting an out-of-range double to an integer is undefined in C++.
    if (d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())
      return int32_t(d);
  }
  WrongKind(key, "a 32-bit integer");
  return defaultValue;
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) return v->get<float>();
  WrongKind(key, "a number");
  return defaultValue;
}

bool RemoteSettings::GetBool(const std::string& key, bool defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  WrongKind(key, "a boolean");
  return defaultValue;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  WrongKind(key, "a text");
  return defaultValue;
}

void RemoteSettings::AddUpdatedListener(const Listener& listener) { S().listeners.push_back(listener); }

void RemoteSettings::RemoveUpdatedListener(const Listener& listener) {
  auto& list = S().listeners;
  // Drops the first equal entry; a listener added twice has to be removed twice.
  auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
}

}  // namespace VantrelGames
