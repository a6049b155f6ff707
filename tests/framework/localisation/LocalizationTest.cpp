// Localisation against the shipped content (the settings resource and the four tables), against a
// built-in store packed by the test, and with the labels of a real canvas.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "engine/content/BundleArchive.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/content/ContentFixture.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/UILocalize.h"

namespace {

using VantrelGames::Language;
using VantrelGames::Locale::Localization;
using VantrelGames::Locale::UILocalize;

// Parses the file as a flat object of texts. A missing or malformed file makes parse throw, and a
// value that is no text makes get throw, so the test fails there instead of comparing against an
// empty table.
std::map<std::string, std::string> ReadTableFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in).get<std::map<std::string, std::string>>();
}

// Localization keeps its state in statics, so the fixture resets it on both sides of a test.
// Without that, a table, a language or a pending callback of one test would reach the next.
class LocalizationTest : public contenttest::ContentFixture {
protected:
  LocalizationTest() { Localization::ResetState(); }
  ~LocalizationTest() override { Localization::ResetState(); }

  // Starts localisation and runs frames until it reports; the reports are kept in `reports`.
  bool InitAndWait() {
    // The count is taken before Init because the callback may run inside that call. The wait then
    // ends at once, and the method also works when reports already holds entries.
    const size_t before = reports.size();
    const bool started = Localization::Init(ReadyCallback());
    EXPECT_TRUE(RunUntil([&] { return reports.size() > before; }));
    // This is what Init returned, not what the callback was told. The two can differ: Init can
    // return true and the callback still receive false.
    return started;
  }
  Localization::ReadyCallback ReadyCallback() {
    // Each call appends, so a callback that fires twice shows as two entries and not as one
    // overwritten value.
    return Localization::ReadyCallback::Bind(receiver, [this](bool loaded) { reports.push_back(loaded); });
  }
  // Replaces the built-in store with one holding these entries.
  void UseBuiltins(const std::map<std::string, std::string>& entries) {
    std::map<std::string, std::vector<uint8_t>> files;
    // The bytes are copied as they are. An empty text gives an entry with no content, which is a
    // different case from a name that is absent from the store.
    for (const auto& [name, text] : entries) files[name] = std::vector<uint8_t>(text.begin(), text.end());
    std::vector<uint8_t> zip;
    std::string error;
    // A failing ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(engine::PackBundle(files, zip, error)) << error;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store is unloaded below. Truncating keeps no tail of a longer store that was there
    // before.
    std::ofstream(ContentDir() / "Resources", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(zip.data()), std::streamsize(zip.size()));
    // Drops a store that is already in memory; otherwise lookups could still be answered from the
    // old one.
    engine::BuiltinResources::Unload();
  }
  std::map<std::string, std::string> Shipped(const std::string& language) {
    // Reads the content directory directly, without Localization, so the expected texts do not
    // depend on the code under test.
    return ReadTableFile(std::filesystem::path(RUMMY_CONTENT_DIR) / "files" / ("localization_" + language + ".json"));
  }

  // Tests compare the whole vector, which checks the reported values and the number of calls
  // together.
  std::vector<bool> reports;
};

TEST_F(LocalizationTest, FirstStartLoadsTheDefaultLanguageFromShippedContentAndStoresIt) {
  StartReady();
  // With a stored language present, Init would take that one and the default would go untested.
  ASSERT_FALSE(engine::Prefs::HasKey(Localization::kSelectedLanguageKey));
  EXPECT_TRUE(InitAndWait());
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(Localization::LanguageCode(), Language::English);
  EXPECT_EQ(Localization::Get("confirm_bttn"), "Confirm");
  // Comparing the whole dictionary also catches entries that were dropped or added on the way from
  // the file.
  EXPECT_EQ(Localization::Dictionary(), Shipped("English"));
  EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::English));
  // The load has finished by now, so this also shows that no later event followed the start event.
  EXPECT_EQ(contenttest::Events().back(), "unity_localization_init_started");
  const auto locales = Localization::Locales();
  // An ASSERT, because the next line indexes the fourth entry.
  ASSERT_EQ(locales.size(), 4u);
  EXPECT_EQ(locales[3]._Language, Language::Telugu);
}

TEST_F(LocalizationTest, TheStoredLanguageIsLoadedAtStartUp) {
  StartReady();
  // Has to be written before Init, which picks its starting language from this key.
  engine::Prefs::SetInt(Localization::kSelectedLanguageKey, int32_t(Language::Hindi));
  EXPECT_TRUE(InitAndWait());
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(Localization::LanguageCode(), Language::Hindi);
  EXPECT_EQ(Localization::Get("confirm_bttn"), Shipped("Hindi").at("confirm_bttn"));
}

// Every shipped language answers every key the English table has, with a text of its own.
TEST_F(LocalizationTest, EveryShippedTableHasTheEnglishKeys) {
  const auto english = Shipped("English");
  // Guards the loops below: with an empty English table they would pass without checking anything.
  EXPECT_GT(english.size(), 100u);
  for (const std::string language : {"Hindi", "Kannada", "Telugu"}) {
    const auto table = Shipped(language);
    for (const auto& [key, text] : english) {
      // An ASSERT, because at() in the lines below would throw for an absent key.
      ASSERT_TRUE(table.count(key)) << language << " lacks " << key;
      EXPECT_FALSE(table.at(key).empty()) << language << " " << key;
      // Placeholders survive translation.
      for (const std::string mark : {"{0}", "{1}"})
        EXPECT_EQ(text.find(mark) == std::string::npos, table.at(key).find(mark) == std::string::npos)
            << language << " " << key << " " << mark;
    }
    // All English keys were found above, so equal sizes mean that the table has no keys beyond
    // them.
    EXPECT_EQ(table.size(), english.size()) << language;
  }
}

TEST_F(LocalizationTest, SwitchingLanguageRefreshesTheLabelsUnderCanvases) {
  StartReady();
  ASSERT_TRUE(InitAndWait());
  VantrelGames::Locale::RegisterLocalisationComponents();

  engine::GameObject* canvas = E().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Builds a label with a Text and a UILocalize. Both the designed text and the key have to be in
  // place before the next frame, on which the label looks itself up. With an empty key the
  // designed text serves as the key.
  auto makeLabel = [&](const std::string& name, engine::GameObject* parent, const std::string& key,
                       const std::string& designed) {
    engine::GameObject* node = E().CreateObject(name, parent);
    node->AddComponent<engine::Text>()->SetText(designed);
    node->AddComponent<UILocalize>()->key = key;
    return node->GetComponent<engine::Text>();
  };
  engine::Text* byKey = makeLabel("ByKey", canvas, "confirm_bttn", "");
  engine::Text* byText = makeLabel("ByText", canvas, "", "txt_scoreboard_Deal");
  engine::Text* missing = makeLabel("Missing", canvas, "no_such_key", "");
  engine::Text* hidden = makeLabel("Hidden", canvas, "txt_playnow", "");
  Step();  // first frame: every label looks its text up
  EXPECT_EQ(byKey->text(), "Confirm");
  EXPECT_EQ(byText->text(), Shipped("English").at("txt_scoreboard_Deal"));
  EXPECT_EQ(missing->text(), "no_such_key");
  EXPECT_EQ(hidden->text(), Shipped("English").at("txt_playnow"));
  // Hidden before the switch, so that the label is inactive while the others are refreshed and has
  // to catch up later.
  hidden->gameObject()->SetActive(false);

  const auto kannada = Shipped("Kannada");
  // The table comes from a file, so this call returns before it has loaded. The language code
  // changes at once, while texts and the stored language follow with the table.
  Localization::LanguageCode(Language::Kannada);
  EXPECT_EQ(Localization::LanguageCode(), Language::Kannada);
  // The old table answers until the new one has loaded; the stored language waits for it too.
  EXPECT_EQ(Localization::Get("confirm_bttn"), "Confirm");
  EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::English));
  // Waits on a label because a switch gives the ready callback no report to wait for.
  ASSERT_TRUE(RunUntil([&] { return byKey->text() == kannada.at("confirm_bttn"); }));
  // The label has shown the English text since the first frame, so it must have kept
  // txt_scoreboard_Deal as its key; looking up the text on display would not find the entry. No
  // further frame runs, so one refresh reaches both labels.
  EXPECT_EQ(byText->text(), kannada.at("txt_scoreboard_Deal"));
  EXPECT_EQ(missing->text(), "no_such_key");
  EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::Kannada));
  // Activation alone brings the text up to date: no frame runs between this line and the check.
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), kannada.at("txt_playnow"));
  // No ready callback was pending: the switch reported nothing.
  EXPECT_EQ(reports, std::vector<bool>{true});

  // The current language and None load nothing.
  byKey->SetText("untouched");
  // The marker text is the probe: a refresh would replace it with the Kannada text.
  Localization::LanguageCode(Language::Kannada);
  Localization::LanguageCode(Language::None);
  // Gives a load that was wrongly started time to finish and overwrite the marker.
  RunFor(0.5);
  EXPECT_EQ(byKey->text(), "untouched");
}

TEST_F(LocalizationTest, MissingSettingsAssetEndsTheWaitWithAnError) {
  // The settings are part of this store, so removing the file and unloading any copy in memory
  // leaves Init without them.
  std::filesystem::remove(ContentDir() / "Resources");
  engine::BuiltinResources::Unload();
  StartReady();
  // Returns false here because no settings were found and so no load could begin.
  EXPECT_FALSE(Localization::Init(ReadyCallback()));
  EXPECT_EQ(reports, std::vector<bool>{false});  // at once, inside Init
  EXPECT_TRUE(mLogs.Contains("Could not find Localization asset under Resources folder"));
  // With no table at all, a lookup answers with the key itself.
  EXPECT_EQ(Localization::Get("confirm_bttn"), "confirm_bttn");
  EXPECT_EQ(Localization::LanguageCode(), Language::English);
}

TEST_F(LocalizationTest, MissingTableFileEndsTheWaitWithAnErrorAndKeepsTheStoredLanguage) {
  StartReady();
  engine::Prefs::SetInt(Localization::kSelectedLanguageKey, int32_t(Language::Telugu));
  // The settings stay available, so Init gets as far as the table file before it fails.
  std::filesystem::remove(DataDir() / "localization_Telugu.json");
  InitAndWait();
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(mLogs.Contains("Failed to load Localization file: localization_Telugu.json"));
  // A failed load neither clears the stored choice nor replaces it with the default language.
  EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::Telugu));
  EXPECT_EQ(Localization::Get("confirm_bttn"), "confirm_bttn");
}

// Built-in tables are read inside the call; one that is missing, a language without an entry and
// a table that is no JSON object of texts each end the wait with false and keep the last table.
TEST_F(LocalizationTest, BuiltInTablesAndTheirFailures) {
  // Hindi is the one table that loads. Kannada names a table that is not packed, English has an
  // array where an object is needed, and Telugu has an empty text.
  UseBuiltins({
      {"Localization.json",
       R"({"_DefaultLanguage": "Hindi", "_Locales": [
             {"_Language": "Hindi", "_AssetName": "TableHi", "_LoadFromResourcesFolder": true},
             {"_Language": "Kannada", "_AssetName": "TableKn", "_LoadFromResourcesFolder": true},
             {"_Language": "English", "_AssetName": "TableEn", "_LoadFromResourcesFolder": true, "_Enabled": false},
             {"_Language": "Telugu", "_AssetName": "TableTe", "_LoadFromResourcesFolder": true}]})"},
      {"TableHi.json", R"({"confirm_bttn": "hi"})"},
      {"TableEn.json", R"(["not", "an", "object"])"},
      {"TableTe.json", ""},
  });
  EXPECT_TRUE(Localization::Init(ReadyCallback()));
  EXPECT_EQ(reports, std::vector<bool>{true});  // before Init returned
  EXPECT_EQ(Localization::Get("confirm_bttn"), "hi");
  // Four entries are configured, but the one with _Enabled false is left out of the list.
  EXPECT_EQ(Localization::Locales().size(), 3u);

  // A null logged text means that no message is checked for that case, not that nothing may be
  // logged.
  struct Case {
    Language language;
    const char* logged;
  };
  // English is disabled and absent from Locales(), yet its case expects a parse error and not a
  // missing entry: a stored language is still looked up among disabled entries.
  for (const Case& c : {Case{Language::Kannada, "Could not find built-in Localization table: TableKn"},
                        Case{Language::English, "May be failed to parse Localization file"},
                        Case{Language::Telugu, nullptr}}) {
    SCOPED_TRACE(int(c.language));
    // Without the reset the next Init would count as a second one and answer true at once from the
    // Hindi table.
    Localization::ResetState();
    reports.clear();
    mLogs.Clear();
    engine::Prefs::SetInt(Localization::kSelectedLanguageKey, int32_t(c.language));
    Localization::Init(ReadyCallback());
    EXPECT_EQ(reports, std::vector<bool>{false});
    if (c.logged) {
      EXPECT_TRUE(mLogs.Contains(c.logged));
    }
    EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(c.language));
    // After a table that loaded, a failing one leaves it in place.
    Localization::LanguageCode(Language::Hindi);
    // Hindi has just loaded inside its call and been stored. The failing switch must then leave
    // both the table and the stored language at Hindi.
    Localization::LanguageCode(c.language);
    EXPECT_EQ(Localization::Get("confirm_bttn"), "hi");
    EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::Hindi));
    // Still the single false from Init: neither of the two switches reports.
    EXPECT_EQ(reports, std::vector<bool>{false});
  }
}

TEST_F(LocalizationTest, LanguageWithoutEntryEndsTheWaitWithAnError) {
  UseBuiltins({{"Localization.json", R"({"_DefaultLanguage": "Telugu", "_Locales": []})"}});
  // The settings are found, so Init returns true, while the callback gets false because _Locales
  // has no entry for the default language.
  EXPECT_TRUE(Localization::Init(ReadyCallback()));
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(mLogs.Contains("No localisation table for the language Telugu"));
}

// A second Init answers at once and leaves nothing behind that a later load could call.
TEST_F(LocalizationTest, SecondInitCallsBackOnceAndLeavesNoStaleCallback) {
  StartReady();
  ASSERT_TRUE(InitAndWait());
  // Returns false because nothing new is started, yet the callback still hears true, as a table is
  // already loaded.
  EXPECT_FALSE(Localization::Init(ReadyCallback()));
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  Localization::LanguageCode(Language::Telugu);
  // The switch adds no report, so the wait watches for a text that is no longer the English one.
  ASSERT_TRUE(RunUntil([] { return Localization::Get("confirm_bttn") != "Confirm"; }));
  // A few more frames, so that a callback left over from either Init would have had time to fire.
  RunFor(0.2);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(LocalizationTest, LookupsAndFormatting) {
  StartReady();
  ASSERT_TRUE(InitAndWait());
  // Replaces the shipped table with three entries, which makes the results below independent of
  // the content.
  Localization::Set(R"({"two": "{0} of {1}", "plain": "Plain", "bad": "{0"})");
  struct Case {
    std::string result;
    std::string expected;
    const char* logged;
  };
  // The lookups run while this list is being built, so by the time the loops start all results and
  // log messages exist.
  const std::vector<Case> cases = {
      {Localization::Get("plain"), "Plain", nullptr},
      {Localization::Get("absent"), "absent", "Localization key not found: absent"},
      {Localization::Get("absent", "Fallback"), "Fallback", nullptr},
      {Localization::Get("plain", "Fallback"), "Plain", nullptr},
      {Localization::Format("two", {"3", "5"}), "3 of 5", nullptr},
      // Placeholders without a value, or broken, stay as written.
      {Localization::Format("two", {"3"}), "3 of {1}", nullptr},
      {Localization::Format("bad", {"3"}), "{0", nullptr},
      {Localization::Format("absent", {"3"}), "absent", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
  for (const Case& c : cases)
    if (c.logged) {
      EXPECT_TRUE(mLogs.Contains(c.logged)) << c.logged;
    }
}

// A pushed table replaces the current one and nothing else; one that does not parse is logged and
// the table stays.
TEST_F(LocalizationTest, PushedTables) {
  StartReady();
  ASSERT_TRUE(InitAndWait());
  Localization::Set(R"({"confirm_bttn": "Pushed"})");
  EXPECT_EQ(Localization::Get("confirm_bttn"), "Pushed");
  // The English table has more than 100 entries, so a size of 1 shows that the push replaced the
  // table instead of merging into it.
  EXPECT_EQ(Localization::Dictionary().size(), 1u);
  EXPECT_EQ(engine::Prefs::GetInt(Localization::kSelectedLanguageKey), int32_t(Language::English));
  // In order: no text, a null, an array, an object with a number as its value, and an object that
  // is cut off.
  for (const std::string bad : {"", "null", "[1, 2]", R"({"confirm_bttn": 3})", "{\"confirm_bttn\": "}) {
    // Cleared each round, so that every bad text has to produce its own message.
    mLogs.Clear();
    Localization::Set(bad);
    EXPECT_TRUE(mLogs.Contains("Failed to parse Localization text. Exception : ")) << bad;
    EXPECT_EQ(Localization::Get("confirm_bttn"), "Pushed") << bad;
  }
}

}  // namespace
