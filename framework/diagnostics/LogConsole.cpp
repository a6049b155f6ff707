/*
 * Copies engine log lines into a file on the device and keeps one earlier file beside it. OnCreate
 * claims the single instance, publishes its sink and opens the file; from then on a threaded
 * listener passes each line through the sink to HandleLog, which filters, counts and writes it.
 * The terminate handler takes another path: it reaches the same sink through a global pointer,
 * since it may run on any thread. The sink's mutex guards the file on both paths, and a null file
 * in the sink means that nothing is written.
 */
#include "framework/diagnostics/LogConsole.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/files/FileUtilities.h"
#include "engine/core/Engine.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"

namespace fs = std::filesystem;

namespace VantrelGames {

// The open file and the component it writes for. Shared with the engine log's listener, which may
// still be running on another thread when the component goes; `owner` and `file` are only touched
// with `mutex` held. Recursive, so that a failure reported while this thread writes cannot lock it
// out of its own file.
struct LogConsoleSink {
  std::recursive_mutex mutex;
  LogConsole* owner = nullptr;
  std::FILE* file = nullptr;
};

namespace {

constexpr size_t kEntryRuleLength = 124;
constexpr size_t kHeaderRuleLength = 51;

// Shared by logged lines and the terminate report, and not tied to an instance, so the count
// survives a console's destruction.
std::atomic<int32_t> gNumExceptions{0};

// The instance, for the main thread.
engine::Handle<LogConsole> gInstance;
// The instance's sink, for the unhandled-failure report, which may come on any thread.
std::mutex gInstanceSinkMutex;
// Held as a shared pointer so that a report which has copied it keeps the sink alive even if the
// console is destroyed meanwhile.
std::shared_ptr<LogConsoleSink> gInstanceSink;

std::terminate_handler gPreviousTerminate = nullptr;
bool gTerminateInstalled = false;

const std::string& EntryRule() {
  static const std::string rule(kEntryRuleLength, '-');
  return rule;
}

void Put(std::FILE* file, std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file);
}

void PutLine(std::FILE* file, std::string_view text) {
  Put(file, text);
  std::fputc('\n', file);
}

// A case-sensitive text match, not a type test. "NullReferenceException: x" counts, while
// "UnknownHostException" does not because it contains "HostException". One excluded name anywhere
// in the text is enough to leave the whole line uncounted.
bool IsCountedException(const std::string& text) {
  return text.find("Exception") != std::string::npos && text.find("SocketException") == std::string::npos &&
         text.find("FileNotFoundException") == std::string::npos &&
         text.find("HostException") == std::string::npos;
}

std::string Header() {
  std::string h;
  auto line = [&h](std::string_view label, const std::string& value) {
    h.append(label);
    h.append(value);
    h.push_back('\n');
  };
  line("Engine Version : ", engine::Application::Version());
  line("Platform : ", engine::Application::Platform());
  line("OS Version : ", engine::DeviceInfo::operatingSystem());
  line("Product Version : ", ProductSettings::GetProductVersion());
  line("Device Name : ", engine::DeviceInfo::deviceName());
  line("Device Model : ", engine::DeviceInfo::deviceModel());
  line("System Memory : ", std::to_string(engine::DeviceInfo::systemMemorySize()) + " MB");
  line("Graphics Memory : ", std::to_string(engine::DeviceInfo::graphicsMemorySize()) + " MB");
  line("Build Version : ", ProductSettings::GetVersionInfo());
  line("Server Type : ", TextForm::Of(PlatformUtilities::GetEnvironment()));
  h.append(PlatformUtilities::IsLocalBuild() ? "Build Type : Local\n" : "Build Type : CDN\n");
  h.append(kHeaderRuleLength, '-');
  h.append("\n\n");
  return h;
}

// The demangler allocates its result with malloc, so it must be released with free, which also
// accepts the null of a failed call. On failure the raw type name is used.
std::string TypeNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Without an active exception, as when terminate is called directly, nothing is recorded. The
// earlier handler still gets its turn, and abort covers the case where there is none or it
// returns.
[[noreturn]] void OnTerminate() {
  if (std::exception_ptr failure = std::current_exception()) LogConsole::OnUnhandledException(failure);
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void InstallTerminateHandler() {
  if (gTerminateInstalled) return;
  gPreviousTerminate = std::set_terminate(OnTerminate);
  gTerminateInstalled = true;
}

void RemoveTerminateHandler() {
  if (!gTerminateInstalled) return;
  // The earlier handler is restored only while ours is still the current one; a handler that other
  // code set later stays in place.
  if (std::get_terminate() == OnTerminate) std::set_terminate(gPreviousTerminate);
  gPreviousTerminate = nullptr;
  gTerminateInstalled = false;
}

}  // namespace

LogConsole::LogConsole() : mWriter(std::make_shared<LogConsoleSink>()) {
  mWriter->owner = this;
}

// OnDestroy may already have done these steps. Repeating them does nothing, because the listener
// id is then 0 and the file pointer null.
LogConsole::~LogConsole() {
  StopListening();
  CloseWriter();
  std::lock_guard lock(mWriter->mutex);
  mWriter->owner = nullptr;
}

std::string LogConsole::FilePath() {
  LogConsole* instance = gInstance.Get();
  return instance ? instance->mFullPath : std::string();
}

int32_t LogConsole::pNumExceptions() { return gNumExceptions.load(); }

LogConsole* LogConsole::pInstance() { return gInstance.Get(); }

// "logs/Device" and ".." are refused, while "Device.A" passes and gives "Device.A.txt". An
// embedded null character is refused because fopen would end the path there.
bool LogConsole::ValidFileName() const {
  if (_FileName.empty() || _FileName == "." || _FileName == "..") return false;
  return _FileName.find('/') == std::string::npos && _FileName.find('\\') == std::string::npos &&
         _FileName.find('\0') == std::string::npos;
}

// The old file is closed before anything is moved. Each failure returns with the sink's file still
// null, so lines are then dropped rather than written to a stale file. The return value is the
// name in those cases too and does not tell success from failure.
std::string LogConsole::CreateLogFile() {
  _UniqueFile = false;
  CloseWriter();
  if (!ValidFileName()) {
    // The name comes from the scene; it must name a file inside the data folder.
    engine::Log::Error("LogConsole: \"" + _FileName + "\" is not a plain file name; no device log is written");
    return _FileName;
  }
  const fs::path folder = engine::Application::PersistentDataPath();
  // With "DeviceLog", the first run creates DeviceLog.txt, the second moves it to
  // DeviceLog_Prev.txt, and the third deletes that one and moves the second run's file there, so
  // two runs at most are kept.
  const fs::path fullPath = folder / (_FileName + ".txt");
  const fs::path previousPath = folder / (_FileName + "_Prev" + ".txt");
  mFullPath = fullPath.string();

  std::error_code ec;
  fs::create_directories(folder, ec);
  // Remove returns false without an error when the file has vanished since the exists check; only
  // a real error stops the rotation.
  if (fs::exists(previousPath, ec) && !fs::remove(previousPath, ec) && ec) {
    engine::Log::Exception("LogConsole: could not delete " + previousPath.string() + ": " + ec.message());
    return _FileName;
  }
  if (fs::exists(fullPath, ec)) {
    fs::rename(fullPath, previousPath, ec);
    if (ec) {
      engine::Log::Exception("LogConsole: could not move " + mFullPath + " to " + previousPath.string() + ": " +
                             ec.message());
      return _FileName;
    }
  }

  // Logged while the sink has no file, so this line does not appear in the file it announces.
  engine::Log::Info("Logging to file : " + mFullPath);

  std::FILE* file = std::fopen(mFullPath.c_str(), "wb");
  if (file == nullptr) {
    engine::Log::Exception("LogConsole: could not create " + mFullPath + ": " + std::strerror(errno));
    return _FileName;
  }
  // The header is written through the local pointer before the file is handed to the sink, so no
  // line from another thread can come ahead of it.
  Put(file, Header());
  std::fflush(file);
  {
    std::lock_guard lock(mWriter->mutex);
    mWriter->file = file;
  }
  StartListening();
  return _FileName;
}

// The file is deleted before CreateLogFile runs, so the cleared lines are not moved to the
// previous file. CreateLogFile also deletes an existing previous file, so the older log goes as
// well.
bool LogConsole::ClearLog() {
  std::error_code ec;
  if (mFullPath.empty() || !fs::exists(mFullPath, ec)) return false;
  StopListening();
  CloseWriter();
  fs::remove(mFullPath, ec);
  CreateLogFile();
  return true;
}

std::optional<std::vector<uint8_t>> LogConsole::GetLogs() {
  LogConsole* instance = gInstance.Get();
  std::error_code ec;
  if (instance == nullptr || instance->mFullPath.empty() || !fs::exists(instance->mFullPath, ec)) return std::nullopt;
  // Listening stops and the file is closed before the read, so the bytes cannot change under it.
  // Lines logged from here until CreateLogFile listens again are not written to either file.
  instance->StopListening();
  instance->CloseWriter();
  std::optional<std::vector<uint8_t>> bytes = FileUtilities::ReadBytesAtPath(instance->mFullPath);
  fs::remove(instance->mFullPath, ec);
  instance->CreateLogFile();
  return bytes;
}

void LogConsole::StartListening() {
  if (mListenerId != 0) return;
  // The listener captures its own reference to the sink, not `this`. A call already under way when
  // the console goes can still lock the mutex, and then finds the owner null.
  std::shared_ptr<LogConsoleSink> sink = mWriter;
  mListenerId = engine::Log::AddThreadedListener(
      [sink](const std::string& text, const std::string& stack, engine::LogKind kind) {
        std::lock_guard lock(sink->mutex);
        if (sink->owner != nullptr) sink->owner->HandleLog(*sink, text, stack, kind);
      });
}

void LogConsole::StopListening() {
  if (mListenerId == 0) return;
  engine::Log::RemoveListener(mListenerId);
  mListenerId = 0;
}

void LogConsole::CloseWriter() {
  std::lock_guard lock(mWriter->mutex);
  if (mWriter->file == nullptr) return;
  std::fclose(mWriter->file);
  mWriter->file = nullptr;
}

void LogConsole::HandleLog(LogConsoleSink& sink, const std::string& text, const std::string& stack,
                           engine::LogKind kind) {
  // The filter comes before the count, so a line hidden by its switch does not raise the exception
  // count. A line that passes is counted even when no file is open.
  if (!_EnableLog.load(std::memory_order_relaxed)) return;
  if (VDebug::LogPriority() != Priority::Always) {
    bool show = false;
    switch (kind) {
      case engine::LogKind::Warning: show = _ShowWarning.load(std::memory_order_relaxed); break;
      case engine::LogKind::Log: show = _ShowLog.load(std::memory_order_relaxed); break;
      case engine::LogKind::Error:
      case engine::LogKind::Assert:
      case engine::LogKind::Exception: show = _ShowError.load(std::memory_order_relaxed); break;
    }
    if (!show) return;
  }
  if (IsCountedException(text)) gNumExceptions.fetch_add(1);
  std::FILE* file = sink.file;
  if (file == nullptr) return;
  PutLine(file, text);
  if (_ShowStackTrace.load(std::memory_order_relaxed)) {
    std::fputc('\n', file);
    Put(file, stack);
    // Ends the stack text with exactly one line break: "a\nb" gets one added, "a\nb\n" does not.
    // An empty stack leaves two blank lines before the rule.
    if (stack.empty() || stack.back() != '\n') std::fputc('\n', file);
  }
  PutLine(file, EntryRule());
  std::fflush(file);
}

// An exception pointer reveals its type only by being rethrown, so the failure is thrown again
// here and caught at once.
void LogConsole::OnUnhandledException(std::exception_ptr failure) {
  if (!failure) return;
  std::string source;
  std::string message;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    // The reference keeps the dynamic type, so this compares the exact class: a std::runtime_error
    // ends here, neither counted nor written.
    if (typeid(e) != typeid(std::exception)) return;
    source = TypeNameOf(typeid(e));
    message = e.what();
  } catch (...) {
    return;
  }
  gNumExceptions.fetch_add(1);
  std::shared_ptr<LogConsoleSink> sink;
  {
    // The global lock covers only the copy of the pointer and is released before the sink is
    // locked, so the two locks are not held together.
    std::lock_guard lock(gInstanceSinkMutex);
    sink = gInstanceSink;
  }
  if (!sink) return;
  std::lock_guard lock(sink->mutex);
  std::FILE* file = sink->file;
  if (file == nullptr) return;
  PutLine(file, "UnhandledException");
  PutLine(file, source);
  PutLine(file, message);
  PutLine(file, "");  // no stack text is available for it
  if (std::fflush(file) != 0 || std::ferror(file)) {
    // errno is saved first because later library calls may change it. Clearing the stream's error
    // flag then lets one attempt be made to write the reason.
    const int error = errno;
    std::clearerr(file);
    PutLine(file, std::strerror(error));
    std::fflush(file);
  }
}

void LogConsole::OnCreate() {
  // The whole game object is destroyed, not just this component. Returning here leaves mIsInstance
  // false, which OnDestroy relies on.
  if (!_EnableLog || gInstance.Get() != nullptr) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  gameObject()->DontDestroyOnLoad();
  InstallTerminateHandler();
  gInstance = engine::Handle<LogConsole>(this);
  mIsInstance = true;
  {
    std::lock_guard lock(gInstanceSinkMutex);
    gInstanceSink = mWriter;
  }
  CreateLogFile();
}

void LogConsole::OnDestroy() {
  CloseWriter();
  StopListening();
  {
    std::lock_guard lock(mWriter->mutex);
    mWriter->owner = nullptr;
  }
  // Only the instance withdraws the global sink and the terminate handler; without this test, the
  // removal of a duplicate console would cut off the live one.
  if (mIsInstance) {
    {
      std::lock_guard lock(gInstanceSinkMutex);
      if (gInstanceSink == mWriter) gInstanceSink.reset();
    }
    RemoveTerminateHandler();
    mIsInstance = false;
  }
}

// Only flushes: the file stays open and the listener registered, so lines logged later in the
// shutdown are still written.
void LogConsole::OnQuit() {
  std::lock_guard lock(mWriter->mutex);
  if (mWriter->file != nullptr) std::fflush(mWriter->file);
}

}  // namespace VantrelGames
