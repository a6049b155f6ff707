/*
 * Turns caller-given names into checked paths and does the file work on those paths. A name goes
 * through Confine, which takes it apart, and Follow, which resolves its links; the file helpers
 * then work on the resolved path, not on the name as given. Checked, behind ForReading and
 * ForWriting, turns a refusal into a thrown file system error, while methods that report by their
 * result ask Confine or PathInDataFolder directly. Text, digest and cache methods build on the
 * same readers and writers, and the two cache hooks are shared static state that may be unset.
 */
#include "framework/files/FileUtilities.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "framework/crypto/Base64.h"
#include "framework/crypto/Digest.h"
#include "framework/crypto/TextScramble.h"
#include "framework/services/ProductSettings.h"
#include "framework/text/Unicode.h"
#include "framework/core/VDebug.h"

namespace fs = std::filesystem;

namespace VantrelGames {
namespace {

// Obfuscation constant, not a secret: nothing the program protects depends on it.
// The scrambling key is a setting of the product, not part of the program.
std::string ScrambleKey() { return ProductSettings::Key(&ProductSettings::_FileScrambleKey, "_FileScrambleKey"); }

void Refuse(std::string_view name) {
  engine::Log::Error("Refused file name outside the data folder: \"" + std::string(name) + "\"");
}

// A path ending in a slash has an empty file name, so "/data/" becomes "/data". The root "/" has
// no relative part and is kept as it is.
fs::path WithoutTrailingSlash(const fs::path& path) {
  return path.has_filename() || !path.has_relative_path() ? path : path.parent_path();
}

// Whether `path` lies inside `folder` (both free of "." and ".." parts), the folder itself excluded.
bool Inside(const fs::path& path, const fs::path& folder) {
  // Compares whole path parts, not characters: against "/data", "/data/a/b" gives "a/b" and is
  // inside, "/database" gives "../database" and is not. The folder itself gives ".", and an empty
  // result means that no relative path exists, as between an absolute and a relative path.
  const fs::path rest = path.lexically_relative(folder);
  return !rest.empty() && rest != "." && *rest.begin() != "..";
}

// Where `parts`, taken from `folder`, lead once every symbolic link on the way is followed; none
// when the way leaves the folder at its end or the links loop.
std::optional<fs::path> Follow(const fs::path& folder, std::vector<fs::path> parts) {
  constexpr int kMaxLinks = 40;
  int links = 0;
  fs::path at = folder;
  std::reverse(parts.begin(), parts.end());  // a stack: the next part at the back
  while (!parts.empty()) {
    const fs::path part = std::move(parts.back());
    parts.pop_back();
    if (part.empty() || part == ".") continue;
    // The names Confine passes in hold no "..", so one met here came from a link's target. Links
    // before this point are already resolved in `at`, so its parent is the real parent folder.
    if (part == "..") {
      at = at.parent_path();
      continue;
    }
    fs::path next = at / part;
    std::error_code ec;
    // A part that does not exist is not a link and is simply appended. This lets a file that is
    // yet to be written get its path, so the error code is not looked at here.
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      at = std::move(next);
      continue;
    }
    // Loops are ended by counting, not by remembering visited links: 40 links are followed and the
    // next one gives up.
    if (++links > kMaxLinks) return std::nullopt;
    const fs::path target = fs::read_symlink(next, ec);
    if (ec) return std::nullopt;
    // An absolute target restarts the walk at the root. A relative one goes on from the folder
    // holding the link, which is where `at` still stands because `next` was not stored in it.
    if (target.is_absolute()) at = target.root_path();
    const fs::path relative = target.relative_path();
    const std::vector<fs::path> targetParts(relative.begin(), relative.end());
    // The target's parts go on top of the stack in reverse, so they are walked before what was
    // left of the name. With "c" left and a target of "x/y", the stack becomes c, y, x and the
    // walk takes x, y, then c.
    parts.insert(parts.end(), targetParts.rbegin(), targetParts.rend());
  }
  // Tested once at the end, since a chain of links may pass outside and come back. A link that
  // leads to the data folder itself is refused too, as Inside excludes it.
  if (!Inside(at, folder)) return std::nullopt;
  return at;
}

// Decides whether a name may start with "/"; the other checks are the same for both kinds.
enum class NameKind { InFolder, FullPath };

// The path a caller's name stands for: a name inside the data folder ("/" reaching subfolders), or
// for a full path also an absolute path inside it. Links are followed, and whatever ends outside
// the folder (by "..", an absolute path or a link) is refused with a log line.
std::optional<fs::path> Confine(std::string_view name, NameKind kind) {
  const fs::path& configured = engine::Application::PersistentDataPath();
  if (configured.empty()) {
    engine::Log::Error("The persistent data folder is not set; refused file name: \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  // System calls end a name at its first NUL character, so with one inside, the name checked here
  // and the file opened later could differ.
  if (name.empty() || name.find('\0') != std::string_view::npos ||
      (name.front() == '/' && kind != NameKind::FullPath)) {
    Refuse(name);
    return std::nullopt;
  }
  std::error_code ec;
  // Two forms of the data folder are kept: as configured, with only its text tidied, and with its
  // links resolved. The walk starts from the resolved one, and weakly_canonical also accepts a
  // folder whose last parts do not exist yet.
  const fs::path plainFolder = WithoutTrailingSlash(configured.lexically_normal());
  const fs::path folder = WithoutTrailingSlash(fs::weakly_canonical(configured, ec));
  if (ec) {
    Refuse(name);
    return std::nullopt;
  }
  const fs::path given{std::string(name)};
  std::vector<fs::path> parts;
  // This runs for absolute names as well, before lexically_normal below can fold a ".." away:
  // "/data/a/../b" is refused although it would end inside the folder.
  for (const fs::path& part : given.relative_path()) {
    if (part == "..") {
      Refuse(name);
      return std::nullopt;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
  }
  if (given.is_absolute()) {
    // Inside the folder as configured or as it resolves (it may itself lie behind a link).
    const fs::path plain = given.lexically_normal();
    const fs::path base = Inside(plain, plainFolder) ? plainFolder : folder;
    if (!Inside(plain, base)) {
      Refuse(name);
      return std::nullopt;
    }
    const fs::path rest = plain.lexically_relative(base);
    // Replaces the parts gathered above, which for an absolute name were counted from the root.
    // For "/data/logs/a.txt" in "/data", they change from data, logs, a.txt to logs, a.txt, ready
    // to be walked from the resolved folder.
    parts.assign(rest.begin(), rest.end());
  }
  // A name such as "." leaves no parts and is refused, so no caller can reach the data folder
  // itself through Confine.
  std::optional<fs::path> path = parts.empty() ? std::nullopt : Follow(folder, std::move(parts));
  if (!path) Refuse(name);
  return path;
}

// A refused name acts as a path that is not there: reads raise the not-found error, writes the
// permission error, as the file system would.
fs::path Checked(std::string_view name, NameKind kind, std::errc refusal) {
  auto path = Confine(name, kind);
  if (!path) throw fs::filesystem_error("Refused file name", fs::path(std::string(name)), std::make_error_code(refusal));
  return *path;
}

fs::path ForReading(std::string_view name, NameKind kind) {
  return Checked(name, kind, std::errc::no_such_file_or_directory);
}

fs::path ForWriting(std::string_view name, NameKind kind) { return Checked(name, kind, std::errc::permission_denied); }

[[noreturn]] void ThrowMissing(const fs::path& path) {
  throw fs::filesystem_error("File not found", path, std::make_error_code(std::errc::no_such_file_or_directory));
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fs::filesystem_error("Cannot open file", path, std::make_error_code(std::errc::io_error));
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw fs::filesystem_error("Cannot read file", path, std::make_error_code(std::errc::io_error));
  return bytes;
}

void WriteAll(const fs::path& path, std::span<const uint8_t> data, bool makeFolder = true) {
  if (makeFolder && path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw fs::filesystem_error("Cannot open file for writing", path, std::make_error_code(std::errc::io_error));
  out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  // Closing flushes what is still buffered, so the test after it also catches a write that fails
  // only at that point, such as on a full disk.
  out.close();
  if (!out) throw fs::filesystem_error("Cannot write file", path, std::make_error_code(std::errc::io_error));
}

// Text by its byte-order mark: UTF-8 (also without one), UTF-16 little or big endian.
std::string DecodeText(const std::vector<uint8_t>& bytes) {
  const auto* p = bytes.data();
  const size_t n = bytes.size();
  if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
    const bool little = p[0] == 0xFF;
    std::u16string units;
    // Both orders give the same unit: FF FE 41 00 and FE FF 00 41 each yield 0x0041, "A". The loop
    // starts after the mark, and an odd last byte is dropped because it cannot form a unit.
    for (size_t i = 2; i + 1 < n; i += 2) units.push_back(char16_t(little ? p[i] | (p[i + 1] << 8) : (p[i] << 8) | p[i + 1]));
    return Unicode::FromUtf16(units);
  }
  const size_t skip = n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
  return Unicode::Sanitize(std::string_view(reinterpret_cast<const char*>(p) + skip, n - skip));
}

// A view of the text's own characters, not a copy, so the text must outlive the use of the result.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Compares byte by byte, with upper and lower case distinct, and the pattern must cover the whole
// name.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
  // Iterative matching with one back-tracking point for the last "*".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The "*" first stands for nothing; its place in the pattern and the name is noted so that
      // it can be widened later. A later "*" replaces the noted one, as the earlier part has
      // already been matched.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last "*" takes in one more character and matching resumes after it. With
      // "log.txt" and "*.txt", it grows over "l", "o" and "g" until "." fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// The extension with its dot, as the last "." of the last path part starts it.
std::string_view ExtensionWithDot(std::string_view fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = base.rfind('.');
  // A name ending in a dot has no extension, while ".profile" is all extension. A dot in a folder
  // name does not count, because only the last part is searched.
  if (dot == std::string_view::npos || dot + 1 == base.size()) return {};
  return base.substr(dot);
}

}  // namespace

std::optional<fs::path> FileUtilities::PathInDataFolder(std::string_view name) {
  return Confine(name, NameKind::InFolder);
}

void FileUtilities::WriteToFile(std::string_view fileName, std::span<const uint8_t> data) {
  try {
    WriteAll(ForWriting(fileName, NameKind::InFolder), data);
  } catch (const std::exception& e) {
    VDebug::LogException(e, Priority::High);
  }
}

void FileUtilities::WriteToFile(std::string_view fileName, std::span<const uint8_t> data, std::string_view fullPath) {
  engine::Log::Info("fileName:" + std::string(fileName) + ", fullPath:" + std::string(fullPath));
  try {
    // Folder and file name are joined before the check, so the rules apply to the result as a
    // whole and a ".." in either one is refused. An empty fullPath gives a name starting with "/",
    // which is judged as an absolute path.
    WriteAll(ForWriting(std::string(fullPath) + "/" + std::string(fileName), NameKind::FullPath), data);
  } catch (const std::exception& e) {
    VDebug::LogException(e, Priority::High);
  }
}

void FileUtilities::WriteToFile(std::string_view filePath, std::string_view data) {
  WriteAll(ForWriting(filePath, NameKind::FullPath), AsBytes(data));
}

std::string FileUtilities::ReadFromFile(std::string_view fileName) {
  const fs::path path = ForReading(fileName, NameKind::InFolder);
  // A folder of that name is reported as missing too. The type is tested first because on some
  // systems a folder can be opened as a stream.
  if (!fs::is_regular_file(path)) ThrowMissing(path);
  return DecodeText(ReadAll(path));
}

bool FileUtilities::FileExists(std::string_view fileName) {
  const auto path = PathInDataFolder(fileName);
  std::error_code ec;
  // With the error code passed, a failing status query counts as "not there" and does not throw.
  return path && fs::is_regular_file(*path, ec);
}

void FileUtilities::Delete(std::string_view fileName) {
  const auto path = PathInDataFolder(fileName);
  std::error_code ec;
  // A folder of that name is left alone. Only the type test is quiet; a removal that fails throws.
  if (path && fs::is_regular_file(*path, ec)) fs::remove(*path);
}

std::optional<std::vector<uint8_t>> FileUtilities::ReadBytes(std::string_view fileName) {
  const auto path = PathInDataFolder(fileName);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) {
    engine::Log::Error("File does not exist: " + std::string(fileName));
    return std::nullopt;
  }
  return ReadAll(*path);
}

std::optional<std::vector<uint8_t>> FileUtilities::ReadBytesAtPath(const fs::path& ownFile) {
  std::error_code ec;
  if (!fs::is_regular_file(ownFile, ec)) {
    engine::Log::Error("File does not exist: " + ownFile.string());
    return std::nullopt;
  }
  return ReadAll(ownFile);
}

uint64_t FileUtilities::GetFileSize(std::string_view filePath) {
  return fs::file_size(ForReading(filePath, NameKind::FullPath));
}

bool FileUtilities::HasBOM(std::string_view inFile) {
  const fs::path path = ForReading(inFile, NameKind::FullPath);
  if (!fs::is_regular_file(path)) ThrowMissing(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fs::filesystem_error("Cannot open file", path, std::make_error_code(std::errc::io_error));
  unsigned char head[3] = {};
  in.read(reinterpret_cast<char*>(head), 3);
  // The count must be tested as well, so that a file shorter than three bytes gives false.
  return in.gcount() == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
}

bool FileUtilities::IsDirectory(std::string_view inPath) {
  const fs::path path = ForReading(inPath, NameKind::FullPath);
  // One status query answers both questions, so existence and kind come from the same moment.
  const fs::file_status status = fs::status(path);
  if (!fs::exists(status)) ThrowMissing(path);
  return fs::is_directory(status);
}

void FileUtilities::CreateDirectoryRecursively(std::string_view path) {
  fs::create_directories(ForWriting(path, NameKind::FullPath));
}

int FileUtilities::CleanDirectory(std::string_view path, std::string_view searchPattern) {
  const auto folder = Confine(path, NameKind::FullPath);
  // Confine refuses the data folder itself, so asking to clean it gives 0 and only folders below
  // it can be cleaned.
  if (!folder || !fs::is_directory(*folder)) return 0;
  // "*.*" stands for every file, with or without a dot in its name.
  const bool everything = searchPattern == "*.*" || searchPattern == "*";
  // Matches are collected first and removed after the walk, because it is unspecified whether a
  // directory iterator notices entries removed while it runs.
  std::vector<fs::path> matched;
  // The walk never follows a link: a link to a folder stays as folders do, any other link is
  // removed as an entry of its own, never its target.
  for (const auto& entry : fs::recursive_directory_iterator(*folder)) {
    // is_directory follows links, so a link to a folder is skipped here. A link whose target is
    // gone passes as a symlink and can match, while sockets, pipes and devices are left alone.
    if (entry.is_directory() || (!entry.is_regular_file() && !entry.is_symlink())) continue;
    if (everything || WildcardMatch(entry.path().filename().string(), searchPattern)) matched.push_back(entry.path());
  }
  // A removal that fails throws, so the files after it stay and no count is returned.
  for (const auto& file : matched) fs::remove(file);
  return int(matched.size());
}

void FileUtilities::DeleteDirectory(std::string_view dirName) {
  const auto path = Confine(dirName, NameKind::FullPath);
  std::error_code ec;
  // A missing folder or a plain file is passed over quietly, but a failure during the removal
  // throws. The data folder itself cannot be deleted this way, since Confine refuses it.
  if (path && fs::is_directory(fs::symlink_status(*path, ec))) fs::remove_all(*path);
}

std::string FileUtilities::GetExtension(std::string_view fileName) {
  const std::string_view ext = ExtensionWithDot(fileName);
  return ext.empty() ? std::string() : std::string(ext.substr(1));
}

std::string FileUtilities::GetTimeStamp(std::string_view fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::string_view ext = ExtensionWithDot(base);
  // The extension is a view into the same characters, so it stays valid after the base is
  // shortened and can be appended again at the end.
  base.remove_suffix(ext.size());
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::wallClock());
  std::tm local{};
  // Fills a caller-owned structure, where localtime would use one shared by all threads.
  localtime_r(&now, &local);
  // tm_mon counts from 0 and tm_year from 1900, so March 2024 is stored as 2 and 124 and written
  // as 3 and 2024. The finest part is the minute, so two calls for one name within a minute give
  // the same result.
  return std::string(base) + "-" + std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_mon + 1) + "-" +
         std::to_string(local.tm_year + 1900) + "(" + std::to_string(local.tm_hour) + "-" +
         std::to_string(local.tm_min) + ")" + std::string(ext);
}

std::string FileUtilities::GetMD5OfText(std::string_view inText) {
  return Digest::ToHex(Digest::MD5(AsBytes(inText)), false);
}

std::string FileUtilities::GetMD5OfBytes(std::span<const uint8_t> bytes) {
  return Digest::ToHex(Digest::MD5(bytes), false);
}

std::string FileUtilities::GetMD5OfFile(std::string_view fileName) {
  const auto path = Confine(fileName, NameKind::FullPath);
  std::error_code ec;
  if (!path || !fs::is_regular_file(*path, ec)) return "NA";
  // Hashes the decoded text, so a byte-order mark does not count and a UTF-16 file is hashed in
  // its UTF-8 form. For such files the result differs from GetMD5OfBytes over the raw bytes.
  return GetMD5OfText(DecodeText(ReadAll(*path)));
}

std::string FileUtilities::GenerateSHA256(std::string_view data) {
  return Digest::ToHex(Digest::SHA256(AsBytes(Unicode::ToAscii(data))), true);
}

std::string FileUtilities::Encode(std::string_view plainText) { return Base64::Encode(plainText); }
std::string FileUtilities::Decode(std::string_view base64EncodedData) {
  return TextScramble::DecodeText(base64EncodedData);
}
std::string FileUtilities::EncryptOrDecrypt(std::string_view text) { return TextScramble::Scramble(text, ScrambleKey()); }
// The key is fetched from the settings at each call here and in DecryptAndDecode, so the setting
// must be the same when a text is read back as when it was made.
std::string FileUtilities::EncryptAndEncode(std::string_view text) {
  return TextScramble::ScrambleAndEncode(text, ScrambleKey());
}
std::string FileUtilities::DecryptAndDecode(std::string_view text) {
  return TextScramble::DecodeAndUnscramble(text, ScrambleKey());
}

void FileUtilities::WriteXmlText(std::string_view fileName, std::string_view xml) {
  const fs::path path = ForWriting(fileName, NameKind::InFolder);
  // Tested here because WriteAll is told not to make the folder; a missing one is thus raised as
  // not found and not as a failure to open the file.
  if (!fs::is_directory(path.parent_path())) ThrowMissing(path.parent_path());
  WriteAll(path, AsBytes(xml), false);
}

void FileUtilities::LogDeserializeError(const std::exception& error, std::string_view logForm) {
  // typeid of the reference gives the type actually thrown, such as a class derived from
  // std::exception, so the log line names the precise error.
  VDebug::LogError("Deserialize error = " + Json::DemangledName(typeid(error)) + ": " + error.what() + " \n " +
                       std::string(logForm),
                   Mask::None, Priority::High);
}

bool FileUtilities::ForgetStoredEntry(std::string_view key, bool rethrow) {
  // With no key there is nothing to drop, and the caller's wish alone decides. For a real key
  // `rethrow` is ignored and the settings store decides.
  if (key.empty()) return rethrow;
  const std::string name(key);
  if (RemoveFromCacheHook) RemoveFromCacheHook(name);
  // Asked before the deletion, because afterwards the store would no longer show that it held the
  // key.
  const bool held = engine::Prefs::HasKey(name);
  engine::Prefs::DeleteKey(name);
  return held;
}

void FileUtilities::AddToCache(std::string_view fileName, std::span<const uint8_t> data) {
  VDebug::Log("Adding " + std::string(fileName) + " to cache.", Mask::Resources, Priority::Low);
  WriteToFile(fileName, data);
  // Calling an empty std::function throws, so the hook is tested first.
  if (AddToCacheHook) AddToCacheHook(std::string(fileName));
  VDebug::Log("loaded & cached : " + std::string(fileName), Mask::Resources | Mask::UpdateManager, Priority::Low);
}

void FileUtilities::AddToCache(std::string_view fileName, std::string_view text) {
  VDebug::Log("Adding " + std::string(fileName) + " to cache.", Mask::Resources, Priority::Low);
  VDebug::Log("loaded & cached " + std::string(fileName) + " (kept in the settings store)",
              Mask::Resources | Mask::UpdateManager, Priority::Low);
  // Stored before the hook runs, so that the name is recorded only after its text is in the
  // settings store.
  engine::Prefs::SetString(std::string(fileName), std::string(text));
  if (AddToCacheHook) AddToCacheHook(std::string(fileName));
}

}  // namespace VantrelGames
