/*
 * Stores each setting as one row of a SQLite table, with its kind beside its value. The typed
 * setters go through Put() and the typed getters through Get(), which both hold mMutex while they
 * use the connection and log a statement that cannot be prepared instead of throwing. Prefs
 * forwards its calls to the store held in gStore, which has to be attached first.
 */
#include "engine/core/Settings.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Owns one prepared statement for the length of a scope. When preparing fails, SQLite leaves stmt
// null, so the throw from the constructor leaves nothing to finalize.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("settings: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt); }
  // Parameter numbers start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so
  // the string need not live until the step.
  void Text(int i, const std::string& s) { sqlite3_bind_text(stmt, i, s.data(), int(s.size()), SQLITE_TRANSIENT); }
};

// Not owned: whoever attaches a store keeps it alive while Prefs calls may use it.
std::atomic<SettingsStore*> gStore{nullptr};

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : mFile(file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (sqlite3_open(file.string().c_str(), &mDb) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails. The message belongs to that
    // connection, so it is copied before the close.
    std::string msg = mDb ? sqlite3_errmsg(mDb) : "out of memory";
    sqlite3_close(mDb);
    mDb = nullptr;
    throw std::runtime_error("settings: cannot open " + file.string() + ": " + msg);
  }
  // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(mDb, 2000);
  Exec("PRAGMA journal_mode=WAL");
  // In WAL mode FULL syncs the log at every commit; with NORMAL a power cut could lose the latest
  // writes.
  Exec("PRAGMA synchronous=FULL");
  Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
       "text TEXT, number REAL)");
}

SettingsStore::~SettingsStore() {
  // The exchange clears gStore only if it still points here, so a store attached later stays
  // attached. It needs a local copy because a failed exchange overwrites its first argument.
  SettingsStore* self = this;
  gStore.compare_exchange_strong(self, nullptr);
  if (mDb) {
    sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(mDb);
  }
}

// Takes no lock itself: DeleteAll() calls it with mMutex held, and that mutex is not recursive.
void SettingsStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(mDb, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("settings: " + msg);
  }
}

void SettingsStore::Put(const std::string& key, Kind kind, const std::string& text, double number) {
  // Declared before the statement, so the statement is finalized while the lock is still held.
  std::lock_guard lock(mMutex);
  try {
    // The key is the primary key, so a second write replaces the whole row, kind included: after
    // SetInt("a", 3) and SetString("a", "x"), GetInt("a", 7) gives 7.
    Statement st(mDb, "INSERT OR REPLACE INTO prefs (key, kind, text, number) VALUES (?, ?, ?, ?)");
    st.Text(1, key);
    sqlite3_bind_int(st.stmt, 2, int(kind));
    st.Text(3, text);
    sqlite3_bind_double(st.stmt, 4, number);
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
      Log::Error(std::string("settings: write failed for a key: ") + sqlite3_errmsg(mDb));
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

std::optional<SettingsStore::Row> SettingsStore::Get(const std::string& key) const {
  std::lock_guard lock(mMutex);
  try {
    Statement st(mDb, "SELECT kind, text, number FROM prefs WHERE key = ?");
    st.Text(1, key);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    Row row;
    row.kind = Kind(sqlite3_column_int(st.stmt, 0));
    const unsigned char* t = sqlite3_column_text(st.stmt, 1);
    // The byte count is asked for after the text, as it then refers to the UTF-8 form; using it
    // keeps any NUL inside the text. A NULL column reads as an empty text.
    row.text = t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st.stmt, 1))) : "";
    row.number = sqlite3_column_double(st.stmt, 2);
    return row;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return std::nullopt;
  }
}

// The number column holds a double, which represents every int32 exactly, so GetInt() gets the
// same value back.
void SettingsStore::SetInt(const std::string& key, int32_t value) { Put(key, Kind::Int, {}, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Put(key, Kind::Float, {}, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Put(key, Kind::Text, value, 0); }

// A value stored under another kind reads as the fallback, as the engine's store does.
int32_t SettingsStore::GetInt(const std::string& key, int32_t fallback) const {
  auto row = Get(key);
  return row && row->kind == Kind::Int ? int32_t(row->number) : fallback;
}
float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto row = Get(key);
  return row && row->kind == Kind::Float ? float(row->number) : fallback;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto row = Get(key);
  return row && row->kind == Kind::Text ? row->text : fallback;
}
bool SettingsStore::HasKey(const std::string& key) const { return Get(key).has_value(); }

void SettingsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mMutex);
  Statement st(mDb, "DELETE FROM prefs WHERE key = ?");
  st.Text(1, key);
  sqlite3_step(st.stmt);
}

void SettingsStore::DeleteAll() {
  std::lock_guard lock(mMutex);
  Exec("DELETE FROM prefs");
}

void SettingsStore::Save() {
  std::lock_guard lock(mMutex);
  // A passive checkpoint does not wait for other readers or writers, so part of the log may stay
  // behind for a later one.
  sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void Prefs::Attach(SettingsStore* store) { gStore.store(store); }
SettingsStore* Prefs::Store() { return gStore.load(); }

// Loads the pointer once, so the null test and the call see the same store even if another is
// attached in between.
#define RUMMY_PREFS_WRITE(call)                                         \
  if (SettingsStore* s = gStore.load()) {                               \
    s->call;                                                            \
  } else {                                                              \
    Log::Warning("settings: no store is open; a write was dropped");    \
  }

void Prefs::SetInt(const std::string& key, int32_t value) { RUMMY_PREFS_WRITE(SetInt(key, value)) }
void Prefs::SetFloat(const std::string& key, float value) { RUMMY_PREFS_WRITE(SetFloat(key, value)) }
void Prefs::SetString(const std::string& key, const std::string& value) { RUMMY_PREFS_WRITE(SetString(key, value)) }
void Prefs::DeleteKey(const std::string& key) { RUMMY_PREFS_WRITE(DeleteKey(key)) }
void Prefs::DeleteAll() { RUMMY_PREFS_WRITE(DeleteAll()) }
#undef RUMMY_PREFS_WRITE

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
  SettingsStore* s = gStore.load();
  return s ? s->GetInt(key, fallback) : fallback;
}
float Prefs::GetFloat(const std::string& key, float fallback) {
  SettingsStore* s = gStore.load();
  return s ? s->GetFloat(key, fallback) : fallback;
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  SettingsStore* s = gStore.load();
  return s ? s->GetString(key, fallback) : fallback;
}
bool Prefs::HasKey(const std::string& key) {
  SettingsStore* s = gStore.load();
  return s && s->HasKey(key);
}
void Prefs::Save() {
  if (SettingsStore* s = gStore.load()) s->Save();
}

}  // namespace engine
