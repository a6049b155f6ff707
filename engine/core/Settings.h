#pragma once
// The engine's key-value settings store: integers, floats and texts in a SQLite database in the
// persistent data folder. Every write is committed at once, so a crash loses nothing saved.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class SettingsStore {
public:
  // Opens (or creates) the database file. Throws std::runtime_error when it cannot be opened.
  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes are already durable; this flushes the write-ahead log into the main file.
  void Save();

  const std::filesystem::path& File() const { return mFile; }

private:
  enum class Kind : int { Int = 0, Float = 1, Text = 2 };
  void Put(const std::string& key, Kind kind, const std::string& text, double number);
  struct Row {
    Kind kind;
    std::string text;
    double number;
  };
  std::optional<Row> Get(const std::string& key) const;
  void Exec(const char* sql);

  std::filesystem::path mFile;
  sqlite3* mDb = nullptr;
  mutable std::mutex mMutex;
};

// Static front over the store the engine opened; with no store open, reads give their fallbacks
// and writes are dropped with a warning.
class Prefs {
public:
  static void Attach(SettingsStore* store);
  static SettingsStore* Store();

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
