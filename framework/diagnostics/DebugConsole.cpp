/*
 * Turns the words typed after "dbg" or "cache" into calls on engine and framework services. On
 * start each component registers a Forward under its word; the console calls that, and it passes
 * the words to OnExecute while the component still lives. In DebugConsole::OnExecute the first
 * word picks the branch, and the longer commands go to methods that check their own argument
 * count. Answers go back through Write. The logging state and the stored settings live in VDebug
 * and engine::Prefs, not in these classes.
 */
#include "framework/diagnostics/DebugConsole.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ForcedCrash.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/AsciiText.h"
#include "framework/core/BuildFlavour.h"
#include "framework/core/DateTime.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/MemDump.h"
#include "framework/diagnostics/UiDebugInfo.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/ui/UiAnimBase.h"

namespace VantrelGames::Debugging {
namespace {

// The console's plug-in: forwards to a component that may go before the registry does.
template <class T>
class Forward : public IConsole {
public:
  explicit Forward(T* target) : mTarget(target) {}
  void OnHelp() override {
    if (T* t = mTarget.Get()) t->OnHelp();
  }
  bool OnExecute(const std::vector<std::string>& args, const std::string& baseCommand) override {
    T* t = mTarget.Get();
    // A target that has gone counts as handled, the same answer that a live one gives.
    return t == nullptr || t->OnExecute(args, baseCommand);
  }

private:
  engine::Handle<T> mTarget;
};

void Write(const std::string& line) { UiConsole::WriteLine(line); }

// Accepts a word only when the whole of it is a number that fits an int: "60" gives 60 and "-1"
// gives -1, while "60fps", an empty word and an overflowing number give nullopt.
std::optional<int> ParseInt(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string PriorityName(Priority p) {
  switch (p) {
    case Priority::Always: return "Always";
    case Priority::Low: return "Low";
    case Priority::Mid: return "Mid";
    case Priority::High: return "High";
    case Priority::None: return "None";
  }
  // Reached only by a value outside the named ones, which is then shown as its number.
  return std::to_string(int32_t(p));
}

}  // namespace

void DebugConsole::OnStart() { UiConsole::Register("dbg", std::make_shared<Forward<DebugConsole>>(this)); }

void DebugConsole::OnHelp() { Write("Help from DebugConsole"); }

bool DebugConsole::OnExecute(const std::vector<std::string>& args, const std::string& /*baseCommand*/) {
  if (args.empty()) return true;
  const std::string& command = args[0];
  // The count includes the command itself: "dbg tfr 60" arrives as two words, so count >= 2 means
  // that at least one argument follows.
  const size_t count = args.size();
  if (AsciiText::EqualsIgnoreCase(command, "DeviceInfo")) {
    DeviceInfo();
  } else if (command == "tfr") {
    // A missing or unreadable rate changes nothing; the line written afterwards then reports the
    // rate in force.
    if (count >= 2)
      if (const auto rate = ParseInt(args[1])) engine::Application::SetTargetFrameRate(*rate);
    Write("Target Frame Rate set to : " + std::to_string(engine::Application::TargetFrameRate()));
#if RUMMY_DEVELOPMENT_BUILD
  } else if (AsciiText::EqualsIgnoreCase(command, "dump")) {
    const std::string path = (engine::Application::PersistentDataPath() / "Dump.txt").string();
    VDebug::Log("Dumping to : " + path, Mask::None, Priority::High);
    std::ofstream out(path, std::ios::trunc);
    AssetLoading::ResourceManager::Dump(out, count >= 2 && AsciiText::EqualsIgnoreCase(args[1], "v"));
  } else if (command == "memdump") {
    // An id is taken only when it is the sole argument; with more words an empty id is passed on.
    const std::string id = count == 2 ? args[1] : std::string();
    if (MemDump::WriteToFile(id).empty()) Write("Memory dump refused: the id may hold only letters, digits, _ and -");
  } else if (command == "dpp") {
    DeleteSettings(args);
  } else if (command == "save") {
    // The priority is stored as a number and the mask as text, so code that reads these keys back
    // has to use the same two forms.
    engine::Prefs::SetInt("LogPriority", int32_t(VDebug::LogPriority()));
    engine::Prefs::SetString("DebugMask", VantrelGames::ToString(VDebug::pMask()));
    engine::Prefs::Save();
    Write("Saved all debug info.");
  } else if (command == "clear") {
    // Only the stored copies go; the mask and priority in force in VDebug are not touched here.
    engine::Prefs::DeleteKey("LogPriority");
    engine::Prefs::DeleteKey("DebugMask");
    engine::Prefs::Save();
    Write("Cleared all debug info.");
#endif
  } else if (command == "mail") {
    if (UiConsole* console = UiConsole::Instance()) console->ShowUI(false);
    if (mSigSendMailLog)
      mSigSendMailLog->Dispatch(false, {_TestMailRecipient, "Default Test Mail",
                                        "This mail is being triggerred from Debug Console."});
  } else if (command == "excpt" || command == "exception") {
    const std::string text =
        "test exception please ignore " + DateTimeFormat::Format(DateTime::Now(), "MM/dd/yyyy HH:mm:ss");
    Write(text);
    // Leaves OnExecute without a return value, so the exception reaches whoever ran the command.
    // The time in the text tells tests from different seconds apart.
    throw std::runtime_error(text);
  } else if (command == "crash") {
    Crash(args);
  } else if (command == "fr") {
    // Any word other than "on" hides the overlay.
    if (count == 2)
      if (UiDebugInfo* overlay = UiDebugInfo::Instance()) overlay->Show(args[1] == "on");
  } else if (command == "mask") {
    UpdateMask(args);
  } else if (command == "logpriority") {
    LogPriority(args);
  } else if (command == "log") {
    LogSwitches(args);
  } else if (command == "capture") {
    if (count >= 2 && args[1] == "on") Write("Started Screen Capture");
    else if (count >= 2 && args[1] == "off") Write("Ended Screen Capture");
  } else if (command == "load") {
    Load(args);
  } else if (command == "unload") {
    if (count == 1) {
      AssetLoading::ResourceManager::UnloadUnusedAssets();
      Write("UnloadUnusedAssets called");
    } else {
      Write("Error!! Invalid number of args. useage dbg unload");
    }
  } else if (command == "uianim") {
    // Without exactly one argument nothing changes and nothing is printed; a word other than "on"
    // or "1" switches the flag off.
    if (count == 2) {
      UI::Animations::UiAnimBase::pDebugAll = args[1] == "on" || args[1] == "1";
      Write(std::string("UiAnim Debug enabled? : ") + (UI::Animations::UiAnimBase::pDebugAll ? "True" : "False"));
    }
  }
  return true;
}

void DebugConsole::DeviceInfo() {
  const std::string text = "Model : " + engine::DeviceInfo::deviceModel() +
                           "\n Graphics Memory : " + std::to_string(engine::DeviceInfo::graphicsMemorySize()) +
                           "\n System Memory : " + std::to_string(engine::DeviceInfo::systemMemorySize()) +
                           "\n graphicsDeviceName : Software renderer" + "\n graphicsDeviceType : Cairo" +
                           "\n graphicsDeviceVendor : none";
  Write(text);
  VDebug::Log(text, Mask::None, Priority::High);
}

void DebugConsole::UpdateMask(const std::vector<std::string>& args) {
  // The prefix changes only when a bit is added or removed, so bad input still prints the mask,
  // marked as current.
  std::string prefix = "Current mask : ";
  if (args.size() == 3) {
    if (const auto bit = ParseInt(args[2])) {
      // The argument is a bit position, not a mask value, and is wrapped into 0..31 because a
      // shift by a negative count or by 32 and more is undefined. 5 gives 1 << 5 = 32, 33 wraps to
      // 1 and gives 2, and -1 wraps to 31, the top bit, which is why the shift is done unsigned.
      const auto value = VantrelGames::Mask(int32_t(uint32_t(1) << (((*bit % 32) + 32) % 32)));
      if (args[1] == "add") {
        VDebug::AddMask(value);
        prefix = "Updated mask : ";
      } else if (args[1] == "remove" || args[1] == "rm") {
        VDebug::RemoveMask(value);
        prefix = "Updated mask : ";
      }
    }
  }
  Write(prefix + VantrelGames::ToString(VDebug::pMask()));
}

void DebugConsole::LogPriority(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    Write("Invalid aruments. usage : dbg logpriority all/high/mid/low");
    return;
  }
  const std::string& level = args[1];
  // An unknown level matches no branch and sets nothing; the line written afterwards then shows
  // the priority still in force.
  if (level == "all" || level == "a") VDebug::SetLogPriority(Priority::Always);
  else if (level == "high" || level == "h") VDebug::SetLogPriority(Priority::High);
  else if (level == "mid" || level == "m") VDebug::SetLogPriority(Priority::Mid);
  else if (level == "low" || level == "l") VDebug::SetLogPriority(Priority::Low);
  Write("Logging Priority : " + PriorityName(VDebug::LogPriority()));
}

void DebugConsole::LogSwitches(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    Write("Invalid aruments. usage : dbg log lwes");
    return;
  }
  LogConsole* log = LogConsole::pInstance();
  if (log == nullptr) return;
  const std::string& letters = args[1];
  // The word replaces all four switches at once, each set by whether its letter occurs: "we" turns
  // warnings and errors on, and plain lines and stack traces off. Order does not matter, and other
  // letters are ignored.
  log->_ShowLog = letters.find('l') != std::string::npos;
  log->_ShowWarning = letters.find('w') != std::string::npos;
  log->_ShowError = letters.find('e') != std::string::npos;
  log->_ShowStackTrace = letters.find('s') != std::string::npos;
}

void DebugConsole::Crash(const std::vector<std::string>& args) {
  using engine::ForcedCrashCategory;
  // Abort is the default and also the result of a word that matches no category. The match is
  // exact, so "fatalerror" gives Abort too.
  ForcedCrashCategory category = ForcedCrashCategory::Abort;
  std::string name = "Abort";
  if (args.size() >= 2) {
    for (const auto& [word, value] : {std::pair{"AccessViolation", ForcedCrashCategory::AccessViolation},
                                      std::pair{"FatalError", ForcedCrashCategory::FatalError},
                                      std::pair{"Abort", ForcedCrashCategory::Abort},
                                      std::pair{"PureVirtualFunction", ForcedCrashCategory::PureVirtualFunction}})
      if (args[1] == word) {
        category = value;
        name = word;
      }
  }
  Write("Crashing the app");
  // Logged before the crash, since nothing after ForceCrash can be counted on to run. In the
  // editor the command ends with this line and no crash follows.
  VDebug::Log("Causing crash of type: " + name, Mask::None, Priority::High);
  if (!engine::Application::IsEditor()) engine::ForceCrash(category);
}

void DebugConsole::Load(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    Write("Error!! Invalid number of args. Enter scene name to load.");
    return;
  }
  engine::Engine* e = engine::Engine::TryCurrent();
  // The name is checked before LoadScene is called, so a mistyped one, or a call without a running
  // engine, ends in a message.
  if (e == nullptr || !e->HasScene(args[1])) {
    Write("Error!! No scene is named " + args[1]);
    return;
  }
  AssetLoading::ResourceManager::LoadScene(args[1]);
}

#if RUMMY_DEVELOPMENT_BUILD
// Without a key this removes every stored setting; with one, that key alone. Both paths call Save
// after deleting, and an unknown key is reported without a save.
void DebugConsole::DeleteSettings(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    Write("All stored settings deleted.");
    return;
  }
  if (!engine::Prefs::HasKey(args[1])) {
    Write("Stored setting not found : " + args[1]);
    return;
  }
  engine::Prefs::DeleteKey(args[1]);
  engine::Prefs::Save();
  Write("Stored setting deleted : " + args[1]);
}
#endif

void CacheConsole::OnStart() { UiConsole::Register("cache", std::make_shared<Forward<CacheConsole>>(this)); }

void CacheConsole::OnHelp() { Write("Help from CacheConsole"); }

bool CacheConsole::OnExecute(const std::vector<std::string>& args, const std::string& /*baseCommand*/) {
#if RUMMY_DEVELOPMENT_BUILD
  if (!args.empty() && (AsciiText::EqualsIgnoreCase(args[0], "clear") || AsciiText::EqualsIgnoreCase(args[0], "cls"))) {
    Write("Successfully cleared cache.");
    ClearCache();
  }
#else
  (void)args;
#endif
  return true;
}

void CacheConsole::ClearCache() {
  namespace fs = std::filesystem;
  // Files are removed first, then the settings and the log are emptied through the objects that
  // own them. Deleting their files here would pull them from under an open store or log.
  const fs::path folder = engine::Application::PersistentDataPath();
  // Kept for their owners to clear: the open store (with its journal files) and the device log.
  std::vector<fs::path> owned;
  if (engine::SettingsStore* store = engine::Prefs::Store()) {
    const fs::path db = store->File();
    // A store file "a.db" protects "a.db", "a.db-wal", "a.db-shm" and "a.db-journal"; the empty
    // suffix stands for the file itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) owned.push_back(db.string() + suffix);
  }
  const std::string log = LogConsole::FilePath();
  if (!log.empty()) owned.push_back(log);
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, so the settings and the log are still cleared below.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const bool isOwned = std::any_of(owned.begin(), owned.end(), [&](const fs::path& p) {
      std::error_code same;
      // equivalent recognises the same file under two spellings of its path but fails when one of
      // them does not exist; the plain path comparison covers that case.
      return fs::equivalent(entry.path(), p, same) || entry.path() == p;
    });
    if (isOwned) continue;
    // An entry that cannot be removed is logged and the loop goes on with the next one.
    std::error_code removed;
    // remove_all deletes a link itself, never what it points to.
    fs::remove_all(entry.path(), removed);
    if (removed) VDebug::LogError("Cache clear: could not remove " + entry.path().filename().string() + ": " + removed.message());
  }
  engine::Prefs::DeleteAll();
  engine::Prefs::Save();
  if (LogConsole* console = LogConsole::pInstance()) console->ClearLog();
}

}  // namespace VantrelGames::Debugging
