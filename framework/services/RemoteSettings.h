#pragma once
// Settings the product can change without a new build (time-outs, thresholds, patterns, the
// support address). They are read from the JSON settings file "settings/RemoteSettings.json" shipped in
// the content folder (engine::Application::ContentPath()): one object of setting name to value.
// A missing or malformed file is logged and leaves every setting at the default its reader gives.
//
// The file is read on first use; Refresh reads it again and then tells every update listener.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace VantrelGames {

class RemoteSettings {
public:
  // Relative to the content folder.
  static constexpr const char* kFileName = "settings/RemoteSettings.json";
  using Listener = engine::Delegate<void()>;

  // Reads the file again and tells the update listeners. False when it could not be read.
  static bool Refresh();

  static bool HasKey(const std::string& key);
  // A value of another kind is logged and gives the default.
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});

  // The update notice; a listener whose target object is gone is skipped.
  static void AddUpdatedListener(const Listener& listener);
  static void RemoveUpdatedListener(const Listener& listener);
};

}  // namespace VantrelGames
