/*
 * Keeps one process-wide state and moves it through a fixed path: settings are read, a language is
 * chosen, its table is found and parsed, labels are told, and the ready callback gets the result.
 * A built-in table runs that path inside the call, while a content table resumes in OnTableLoaded.
 * The language changes as soon as a load is asked for, but the dictionary changes after a
 * successful parse, so the two can differ for a while. Lookups need the settings object as well as
 * the table.
 */
#include "framework/localisation/Localization.h"

#include <exception>
#include <stdexcept>
#include <utility>


#include "engine/content/ContentObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/text/PlaceholderText.h"

namespace VantrelGames::Locale {
namespace {

using AssetLoading::ResourceManager;

// A null instance means not initialised, and lookups then miss even if the dictionary still holds
// texts.
struct State {
  std::shared_ptr<Localization> instance;
  // Already the requested language while its table is loading; the dictionary may still be the
  // previous one.
  Language language = Language::None;
  Localization::ReadyCallback onReady;
  Localization::Table dictionary;
};
State gState;

// Both ends are excluded: 1 to 4 pass, while None (0) and End (5) do not.
bool IsLanguage(Language language) { return language > Language::None && language < Language::End; }

// A value outside the enumeration is given as its number, so 7 becomes "7" in a log.
std::string LanguageName(Language language) {
  for (const auto& [value, name] : JsonEnumNames(Language{}))
    if (value == language) return std::string(name);
  return std::to_string(static_cast<int32_t>(language));
}

std::shared_ptr<Localization> ReadSettings() {
  auto asset = ResourceManager::LoadFromResources<engine::TextAsset>(Localization::kSettingsAssetName);
  if (!asset) return nullptr;
  auto settings = std::make_shared<Localization>();
  if (!ExtensionMethods::TryFromJson(asset->text, *settings)) return nullptr;  // the reader has logged why
  return settings;
}

// A string table: one JSON object of texts. The reader takes blank text and "null" as an empty
// value, which is no table.
Localization::Table ReadTable(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // The npos test comes first because blank text has no character to index. An array or a number
  // is refused here as well, before the reader sees it.
  if (first == std::string::npos || text[first] != '{') throw std::runtime_error("the text is not a JSON object");
  return Json::Read<Localization::Table>(text);
}

// Every component with the operation, on the object and all its descendants, inactive included.
void CollectReceivers(engine::GameObject* node, const std::string& operation,
                      std::vector<engine::Handle<engine::Component>>& out) {
  // A node's own receivers are listed before those of its children, which fixes the order of the
  // notices.
  for (engine::Component* component : node->GetComponents<engine::Component>())
    if (component->HasOperation(operation)) out.emplace_back(component);
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (engine::GameObject* child = node->GetChild(i)) CollectReceivers(child, operation, out);
}

// The receivers under every canvas: a tree is walked from its topmost canvas, once.
void CollectUnderCanvases(engine::GameObject* node, const std::string& operation,
                          std::vector<engine::Handle<engine::Component>>& out) {
  if (node->GetComponent<engine::Canvas>()) {
    CollectReceivers(node, operation, out);
    // Going further down would meet nested canvases that CollectReceivers has already covered, and
    // list their components twice.
    return;
  }
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (engine::GameObject* child = node->GetChild(i)) CollectUnderCanvases(child, operation, out);
}

}  // namespace

bool Localization::Init(ReadyCallback onReady) {
  ResourceManager::LogFrameworkEvent("unity_localization_init_started");
  VDebug::Log("Initializing localization", Mask::Resources);
  // Stored before anything else can finish, since several paths below call Report before Init
  // returns.
  gState.onReady = std::move(onReady);
  if (gState.instance) {
    Report(true);
    return false;
  }
  gState.instance = ReadSettings();
  if (!gState.instance) {
    VDebug::LogException("Could not find Localization asset under Resources folder");
    Report(false);
    return false;
  }
  auto stored = static_cast<Language>(engine::Prefs::GetInt(kSelectedLanguageKey, 0));
  // For example, a stored 9 is logged and becomes None, which then selects the default language; a
  // stored 3 passes and selects Kannada.
  if (stored != Language::None && !IsLanguage(stored)) {
    VDebug::LogWarning("Stored language " + std::to_string(static_cast<int32_t>(stored)) +
                       " is not a language; using the default one");
    stored = Language::None;
  }
  // The default is not written to the store here; ParseTable saves the language once its table has
  // been read.
  gState.language = stored == Language::None ? gState.instance->_DefaultLanguage : stored;
  LoadTable(gState.language);
  return true;
}

// The dictionary and language stay in the state, but lookups miss without the instance, and the
// next Init reads the settings again.
void Localization::DeInit() { gState.instance.reset(); }

Language Localization::LanguageCode() { return gState.instance ? gState.language : Language::English; }

void Localization::LanguageCode(Language language) {
  // Without settings LanguageCode() answers English, so asking for English then returns silently,
  // while asking for Hindi goes on to the error below.
  if (!IsLanguage(language) || language == LanguageCode()) return;
  if (!gState.instance) {
    VDebug::LogError("Localization is not initialised: cannot switch to " + LanguageName(language));
    return;
  }
  // Set before the load: OnTableLoaded compares its answer with this value, and ParseTable stores
  // it.
  gState.language = language;
  LoadTable(language);
}

std::vector<LocaleData> Localization::Locales() {
  std::vector<LocaleData> out;
  if (!gState.instance) return out;
  for (const LocaleData& locale : gState.instance->_Locales)
    if (locale._Enabled) out.push_back(locale);
  return out;
}

const Localization::Table& Localization::Dictionary() { return gState.dictionary; }

// Returns a reference to either the table's text or `miss` itself, without copying. Format relies
// on this identity to recognise a miss.
const std::string& Localization::Lookup(const std::string& key, const std::string& miss) {
  if (gState.instance) {
    const auto found = gState.dictionary.find(key);
    if (found != gState.dictionary.end()) return found->second;
  }
  // Asked first so that the message is not built when it would not be logged.
  if (VDebug::CanLog(Mask::None, Priority::High))
    VDebug::LogWarning("Localization key not found: " + key, Mask::None, Priority::High);
  return miss;
}

const std::string& Localization::Get(const std::string& key) { return Lookup(key, key); }

const std::string& Localization::Get(const std::string& key, const std::string& fallback) {
  return Lookup(key, fallback);
}

std::string Localization::Format(const std::string& key, const std::vector<std::string>& args) {
  const std::string& text = Lookup(key, key);
  // Compares addresses, not contents: a table text that happens to equal its key, such as "{0}"
  // under "{0}", is still a hit and gets its arguments filled.
  if (&text == &key) return key;
  // The tables come from the app and from the host: their placeholders are not trusted.
  return PlaceholderText::Format(text, args);
}

// Unlike ParseTable, this neither saves the language, nor notifies labels, nor calls the ready
// callback.
void Localization::Set(const std::string& text) {
  if (!gState.instance) {
    VDebug::LogException("Failed to parse Localization text. Exception : Localization is not initialised (" +
                         std::to_string(text.size()) + " bytes)");
    return;
  }
  try {
    // ReadTable finishes before the assignment starts, so a throw while parsing leaves the old
    // table whole.
    gState.dictionary = ReadTable(text);
  } catch (const std::exception& e) {
    // By its length: the text comes from the host and may be large.
    VDebug::LogException("Failed to parse Localization text. Exception : " + std::string(e.what()) + " (" +
                         std::to_string(text.size()) + " bytes)");
  }
}

// A pending ready callback is dropped without being called.
void Localization::ResetState() { gState = State{}; }

void Localization::LoadTable(Language language) {
  const LocaleData* entry = nullptr;
  // The first entry for the language wins, enabled or not; `_Enabled` affects what Locales()
  // offers, not what can be loaded.
  for (const LocaleData& locale : gState.instance->_Locales)
    if (locale._Language == language) {
      entry = &locale;
      break;
    }
  if (!entry) {
    VDebug::LogError("No localisation table for the language " + LanguageName(language));
    Report(false);
    return;
  }
  if (entry->_LoadFromResourcesFolder) {
    auto asset = ResourceManager::LoadFromResources<engine::TextAsset>(entry->_AssetName);
    if (!asset) {
      VDebug::LogError("Could not find built-in Localization table: " + entry->_AssetName);
      Report(false);
      return;
    }
    // Parsed at once while `asset` keeps the text alive, so the ready callback runs before
    // LoadTable returns.
    ParseTable(&asset->text);
    return;
  }
  // The language travels as user data so that the answer can be matched against the language
  // current when it arrives.
  ResourceManager::Load(entry->_AssetName,
                        AssetLoading::ResourceCallback::Free(&Localization::OnTableLoaded, "Localization::OnTableLoaded"),
                        AssetLoading::ResourceType::Text, std::any(language), true, false, false);
}

void Localization::OnTableLoaded(AssetLoading::ResourceEvent event, std::string path,
                                 AssetLoading::ContentObjectPtr object, std::any userData) {
  using AssetLoading::ResourceEvent;
  if (event == ResourceEvent::PROGRESS) return;
  // A table asked for before another language was chosen is not the current language's table.
  const Language* asked = std::any_cast<Language>(&userData);
  // If Hindi is requested and then Telugu, the Hindi answer ends here. It does not call Report, so
  // a waiting ready callback is left to the current language's load. An answer without a language
  // in its user data is taken as current.
  if (asked && *asked != gState.language) {
    VDebug::Log("Dropping the Localization file " + path + ": the language has changed since", Mask::Resources);
    if (event == ResourceEvent::COMPLETE) ResourceManager::Unload(path, false, true, true);
    return;
  }
  if (event == ResourceEvent::ERROR) {
    VDebug::LogError("Failed to load Localization file: " + path, Mask::None, Priority::High);
    Report(false);
    return;
  }
  VDebug::Log("Loaded Localization file " + path, Mask::Resources, Priority::Low);
  // The request is released on this path whether or not the text parses; `object` is still held by
  // this call for the parse below.
  ResourceManager::Unload(path, false, true, true);
  // An object of another type gives null, which ParseTable reports as a failed load.
  const auto* text = dynamic_cast<const engine::TextAsset*>(object.get());
  ParseTable(text ? &text->text : nullptr);
}

// On success the order is table, stored language, label notice, callback, so labels and callback
// both see the new texts. Null, empty or unreadable text leaves the table and the stored language
// as they were and reports false.
bool Localization::ParseTable(const std::string* text) {
  bool loaded = false;
  if (text && !text->empty()) {
    try {
      gState.dictionary = ReadTable(*text);
      engine::Prefs::SetInt(kSelectedLanguageKey, static_cast<int32_t>(gState.language));
      loaded = true;
    } catch (const std::exception& e) {
      VDebug::LogError("May be failed to parse Localization file, retrying : , " + std::string(e.what()), Mask::None,
                       Priority::High);
    }
    // Sent outside the try block, so an exception from a label is not logged as a parse failure.
    if (loaded) SendRefreshNotice();
  }
  Report(loaded);
  return loaded;
}

// With no callback waiting, as on a language switch after start-up, the result goes nowhere.
void Localization::Report(bool loaded) {
  // Cleared before the call: the callback may start localisation again.
  ReadyCallback callback = std::exchange(gState.onReady, ReadyCallback{});
  if (callback) callback(loaded);
}

// Receivers are collected before the first call because a refresh may change the object tree. They
// are held as handles, and one that no longer resolves is skipped.
void Localization::SendRefreshNotice() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) return;
  std::vector<engine::Handle<engine::Component>> receivers;
  for (size_t i = 0; i < engine->RootCount(); ++i)
    if (engine::GameObject* root = engine->GetRoot(i)) CollectUnderCanvases(root, kRefreshNotice, receivers);
  for (const auto& receiver : receivers)
    if (engine::Component* component = receiver.Get()) component->CallOperation(kRefreshNotice);
}

}  // namespace VantrelGames::Locale
