/*
 * Exercises the settings store on real files in a temporary directory, from typed reads through
 * reopening to a process killed straight after its writes. Each store test opens its own file, so
 * no key carries over from one to the next. The last test uses the static Prefs calls instead,
 * which depend on a live engine for their store.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::SettingsStore;

TEST(SettingsStoreTest, TypedValuesWithFallbacks) {
  testsupport::TempDir dir;
  SettingsStore store(dir.Path() / "s.db");
  store.SetInt("i", 42);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "héllo");
  store.SetString("empty", "");
  EXPECT_EQ(store.GetInt("i"), 42);
  EXPECT_FLOAT_EQ(store.GetFloat("f"), 1.5f);
  EXPECT_EQ(store.GetString("s"), "héllo");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "x"), "");
  // Missing keys and keys of another kind read as the fallback.
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetInt("s", 9), 9);
  EXPECT_EQ(store.GetString("i", "fb"), "fb");
  store.SetInt("s", 3);  // a key changes kind when written again
  EXPECT_EQ(store.GetInt("s"), 3);
  store.DeleteKey("i");
  EXPECT_FALSE(store.HasKey("i"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("f"));
}

TEST(SettingsStoreTest, KeysAreDataNotSql) {
  testsupport::TempDir dir;
  SettingsStore store(dir.Path() / "s.db");
  // The quote and parenthesis would close a string literal if the key were pasted into a
  // statement; reading "other" back shows the table still stands.
  const std::string nasty = "x'); DROP TABLE prefs; --";
  store.SetString(nasty, "v");
  store.SetString("other", "kept");
  EXPECT_EQ(store.GetString(nasty), "v");
  EXPECT_EQ(store.GetString("other"), "kept");
}

TEST(SettingsStoreTest, SurvivesReopen) {
  testsupport::TempDir dir;
  {
    // The inner block closes this store before the file is opened again, so 129 has to come from
    // disk.
    SettingsStore store(dir.Path() / "s.db");
    store.SetInt("DebugMask", 129);
  }
  SettingsStore again(dir.Path() / "s.db");
  EXPECT_EQ(again.GetInt("DebugMask"), 129);
}

TEST(SettingsStoreTest, SavedValueSurvivesKilledProcess) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "s.db";
  // Fork comes before either process opens the store, so no open database handle is shared between
  // them.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(file);
    store.SetString("token", "written-before-crash");
    store.SetInt("count", 5);
    raise(SIGKILL);  // no destructor, no checkpoint
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that ended through _exit would fail here, since its store would not have been cut off
  // by the kill.
  ASSERT_TRUE(WIFSIGNALED(status));
  SettingsStore store(file);
  EXPECT_EQ(store.GetString("token"), "written-before-crash");
  EXPECT_EQ(store.GetInt("count"), 5);
}

class PrefsTest : public testsupport::EngineFixture {};

TEST_F(PrefsTest, FrontReachesEngineStoreAndPersistsAcrossRestart) {
  engine::Prefs::SetString("SelectedLanguage", "Hindi");
  Restart();
  EXPECT_EQ(engine::Prefs::GetString("SelectedLanguage"), "Hindi");
  mEngine.reset();
  // Without a store, reads give fallbacks and writes are dropped with a warning.
  EXPECT_EQ(engine::Prefs::GetInt("x", 4), 4);
  engine::Prefs::SetInt("x", 1);
  EXPECT_TRUE(mLogs.Contains("no store is open"));
}

}  // namespace
