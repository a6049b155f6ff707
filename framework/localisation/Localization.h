#pragma once
// Every text the player reads is looked up by key in the string table of the current language.
// Localization holds the languages the app ships (a settings object named "Localization", found
// among the built-in resources), loads the current language's table at start-up, remembers the
// player's language in the settings store ("SelectedLanguage", the Language value of the last
// table that loaded), answers lookups (Get, Format) and, when a table has loaded, asks every label
// under a UI canvas to refresh (the by-name notice "OnLocalize"). The host can push a whole table
// at run time (Set).
//
// A string table is one JSON object of texts: {"confirm_bttn": "Confirm"}; texts may hold the
// placeholders {0}, {1} ... that Format fills.
//
// The ready callback of Init is one-shot: the first finished load after Init (loaded or failed)
// calls and clears it, and every way Init can end calls it once, so a start-up that waits on it
// never hangs and a later load never calls an old one.
//
// A static class; its state lives for the process (ResetState gives tests a fresh start).
// Main thread only.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/content/ContentTypes.h"
#include "framework/localisation/Language.h"

namespace VantrelGames::Locale {

class Localization {
public:
  using ReadyCallback = engine::Delegate<void(bool)>;
  using Table = std::map<std::string, std::string>;

  static constexpr const char* kSettingsAssetName = "Localization";
  static constexpr const char* kSelectedLanguageKey = "SelectedLanguage";
  static constexpr const char* kRefreshNotice = "OnLocalize";

  // ---- The settings object, as the built-in resource "Localization" holds it ----
  Language _DefaultLanguage = Language::English;
  std::string _SheetName;                // authoring only
  std::string _WorkSheetName = "Sheet1";  // authoring only
  std::vector<LocaleData> _Locales;

  static constexpr auto Fields() {
    using S = Localization;
    return Json::Fields(Json::Field<Json::StringEnum>("_DefaultLanguage", "_DefaultLanguage", &S::_DefaultLanguage),
                        Json::Field("_SheetName", "_SheetName", &S::_SheetName),
                        Json::Field("_WorkSheetName", "_WorkSheetName", &S::_WorkSheetName),
                        Json::Field("_Locales", "_Locales", &S::_Locales));
  }

  // Start-up: reads the settings object and loads the table of the stored language (the default
  // one when none is stored). True when a load was started. The callback gets whether a table
  // loaded; it is called once in every case (at once when the settings are already loaded, or
  // missing, or the language has no table).
  static bool Init(ReadyCallback onReady);
  // Forgets the settings object.
  static void DeInit();

  // The current language; English when no settings object is loaded.
  static Language LanguageCode();
  // Makes the language current and loads its table. None, End and the current language do nothing.
  // Lookups answer from the old table until the new one has loaded.
  static void LanguageCode(Language language);
  // The shipped languages offered for selection, in their order.
  static std::vector<LocaleData> Locales();
  static const Table& Dictionary();

  // The key's text; the key itself (logged) when there is no settings object, no table or no such
  // key. The result refers to the table's text, or to the argument on a miss: copy it when it has
  // to outlive either. Allocates nothing on a hit.
  static const std::string& Get(const std::string& key);
  // As Get, with the fallback in place of the key.
  static const std::string& Get(const std::string& key, const std::string& fallback);
  // The key's text with {0} ... {n} filled from the arguments by PlaceholderText::Format (a
  // placeholder that is malformed or has no argument stays as written); the key when there is no text.
  static std::string Format(const std::string& key, const std::vector<std::string>& args);
  // Replaces the current table with the parsed text (a JSON object of texts); nothing else. A text
  // that does not parse is logged and the table stays.
  static void Set(const std::string& text);
  static std::string Convert(const std::string& text) { return text; }

  // Tests: forget everything, as at process start.
  static void ResetState();

  // The content manager's answer to a table request (the request's user data is the language).
  static void OnTableLoaded(AssetLoading::ResourceEvent event, std::string path, AssetLoading::ContentObjectPtr object,
                            std::any userData);

private:
  static void LoadTable(Language language);
  static bool ParseTable(const std::string* text);
  static void Report(bool loaded);
  static void SendRefreshNotice();
  static const std::string& Lookup(const std::string& key, const std::string& miss);
};

}  // namespace VantrelGames::Locale
