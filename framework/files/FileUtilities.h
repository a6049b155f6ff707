#pragma once
// Files of the app: reading, writing and deleting them, their digests, time-stamped names, the
// UTF-8 byte-order mark test, Base64 texts, text scrambling, and records as XML text and back.
//
// Every file or folder name given here is a name inside the persistent data folder
// (engine::Application::PersistentDataPath()); "/" in a name reaches subfolders. The operations on
// full paths (the text WriteToFile, the folder of the three-argument WriteToFile, GetFileSize,
// HasBOM, IsDirectory, CreateDirectoryRecursively, CleanDirectory, DeleteDirectory, GetMD5OfFile)
// also take an absolute path inside the folder. Names are checked before use, with symbolic links
// followed: an empty name, one with a ".." part or a NUL character, an absolute path elsewhere (or
// for the name operations any absolute path), and a name that a link leads out of the folder are
// refused, with the engine log error line "Refused file name outside the data folder: " and the
// name. A refused name acts as a path that is not there: the operations that report a missing path
// by their result give that result (CleanDirectory 0, FileExists false, ...), those that raise the
// file system's error for it raise it (not found for reads, permission denied for writes). The one
// read of any full path is ReadBytesAtPath, for files whose path the program made itself (the
// device log).
//
// Texts are written as UTF-8 without a byte-order mark; texts read back are decoded by their
// byte-order mark (UTF-8 or UTF-16), UTF-8 without one.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/VDebug.h"
#include "framework/data/XmlRecord.h"

namespace VantrelGames {

class FileUtilities {
public:
  // Writes all bytes, replacing the file and making its folder when missing. Never throws: a
  // failure is logged as an exception and nothing is written.
  static void WriteToFile(std::string_view fileName, std::span<const uint8_t> data);
  // The same into the folder `fullPath` (a folder name inside the data folder); logs
  // "fileName:<fileName>, fullPath:<fullPath>" first.
  static void WriteToFile(std::string_view fileName, std::span<const uint8_t> data, std::string_view fullPath);
  // Writes the text; failures throw std::filesystem::filesystem_error.
  static void WriteToFile(std::string_view filePath, std::string_view data);

  // The whole file as text. A missing file throws std::filesystem::filesystem_error.
  static std::string ReadFromFile(std::string_view fileName);
  static bool FileExists(std::string_view fileName);
  // A missing file is no error.
  static void Delete(std::string_view fileName);
  // All the bytes of the file; a missing file logs "File does not exist: " + the name and gives
  // none. Failures while reading an existing file throw.
  static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view fileName);
  // As ReadBytes, for a full path the program made itself (never a name from outside).
  static std::optional<std::vector<uint8_t>> ReadBytesAtPath(const std::filesystem::path& ownFile);

  // Missing files and folders throw std::filesystem::filesystem_error.
  static uint64_t GetFileSize(std::string_view filePath);
  // True when the file starts with EF BB BF.
  static bool HasBOM(std::string_view inFile);
  static bool IsDirectory(std::string_view inPath);
  // An existing folder is no error.
  static void CreateDirectoryRecursively(std::string_view path);
  // Deletes the files in the folder and all its subfolders (which stay) whose name matches the
  // wildcard pattern ("*" any characters, "?" one; "*.*" every file); returns how many. 0 when the
  // folder does not exist. Links are not walked: one to a folder stays, any other is removed itself.
  static int CleanDirectory(std::string_view path, std::string_view searchPattern = "*.*");
  // Deletes the folder with everything in it; nothing when it does not exist.
  static void DeleteDirectory(std::string_view dirName);

  // The extension without its dot ("gz" for archive.tar.gz); empty when there is none.
  static std::string GetExtension(std::string_view fileName);
  // The name without folder and extension, "-", day, "-", month, "-", year, "(", hour, "-", minute,
  // ")", then the extension, from the local clock without leading zeros:
  // DeviceLog.txt at 14:07 on 5 March 2024 gives DeviceLog-5-3-2024(14-7).txt.
  static std::string GetTimeStamp(std::string_view fileName);

  // 32 lower-case hex digits.
  static std::string GetMD5OfText(std::string_view inText);
  static std::string GetMD5OfBytes(std::span<const uint8_t> bytes);
  // GetMD5OfText of the file read as text; "NA" when there is no such file.
  static std::string GetMD5OfFile(std::string_view fileName);
  // 64 upper-case hex digits of the SHA-256 of the text's single-byte form.
  static std::string GenerateSHA256(std::string_view data);

  // Base64 of the UTF-8 text, and back (Decode throws std::invalid_argument for malformed Base64).
  static std::string Encode(std::string_view plainText);
  static std::string Decode(std::string_view base64EncodedData);
  // Scrambling with this class's key (obfuscation only); its own inverse.
  static std::string EncryptOrDecrypt(std::string_view text);
  static std::string EncryptAndEncode(std::string_view text);
  static std::string DecryptAndDecode(std::string_view text);

  // Records as XML text (the form is described in XmlRecord.h). Serialize declares "utf-16", the
  // encoding in-memory texts have on the platforms the format comes from; SerializeToXMLWithUTF8
  // declares "utf-8". The texts themselves are UTF-8 either way, and both read back alike.
  // A value XML cannot hold (a NUL character) throws Xml::XmlException.
  template <Json::Record T>
  static std::string Serialize(const T& inData) {
    return Xml::Write(inData, "utf-16");
  }
  template <Json::Record T>
  static std::string SerializeToXMLWithUTF8(const T& inData) {
    return Xml::Write(inData, "utf-8");
  }
  // Writes the record's XML as the whole file under the data folder; the file's folder must exist.
  // The file holds UTF-8, so its declaration says "utf-8". Failures throw.
  template <Json::Record T>
  static void WriteToXMLFile(const T& inData, std::string_view fileName) {
    WriteXmlText(fileName, SerializeToXMLWithUTF8(inData));
  }

  // Logs "Deserialize to String : " + the text (Low), then reads a T from it. Any failure is logged
  // as "Deserialize error = " + the error + " \n " + the text (High) and gives none.
  template <Json::Record T>
  static std::optional<T> Deserialize(std::string_view inData) {
    if (VDebug::CanLog(Mask::None, Priority::Low))
      VDebug::Log("Deserialize to String : " + Xml::LogForm<T>(inData), Mask::None, Priority::Low);
    try {
      return Xml::Read<T>(inData);
    } catch (const std::exception& e) {
      LogDeserializeError(e, Xml::LogForm<T>(inData));
      return std::nullopt;
    }
  }

  // Reads a T from the text; no text logs "Deserialize error inData is null!" and gives none. A
  // failure is logged as by Deserialize; then, for a non-empty key, the entry is dropped from the
  // content manager's cache record and from the settings store, and the error is thrown on exactly
  // when the store held the key. For an empty key it is thrown on when `rethrow` is set. Otherwise
  // the result is none.
  template <Json::Record T>
  static std::optional<T> DeserializeFromXml(std::optional<std::string_view> inData, std::string_view key,
                                             bool rethrow = false) {
    if (!inData) {
      VDebug::LogError("Deserialize error inData is null!", Mask::None, Priority::High);
      return std::nullopt;
    }
    try {
      return Xml::Read<T>(*inData);
    } catch (const std::exception& e) {
      LogDeserializeError(e, Xml::LogForm<T>(*inData));
      if (ForgetStoredEntry(key, rethrow)) throw;
      return std::nullopt;
    }
  }

  // Set by the content manager: removes a name from its cache record (so that the content is
  // fetched again). Until it is set, a failed DeserializeFromXml has no cache record to clean.
  static inline std::function<void(const std::string& key)> RemoveFromCacheHook;
  // Set by the content manager: records a name in its cache record with the version hash its
  // version list gives. Until it is set, AddToCache stores the data and records nothing.
  static inline std::function<void(const std::string& fileName)> AddToCacheHook;

  // Downloaded data that counts as cached content from now on: the bytes are written to the file
  // of that name, the text is kept in the settings store under that name; then the name is
  // recorded in the content manager's cache record.
  static void AddToCache(std::string_view fileName, std::span<const uint8_t> data);
  static void AddToCache(std::string_view fileName, std::string_view text);

  // The checked path of a name inside the data folder, links followed; none (logged) for a refused name.
  static std::optional<std::filesystem::path> PathInDataFolder(std::string_view name);

private:
  static void WriteXmlText(std::string_view fileName, std::string_view xml);
  static void LogDeserializeError(const std::exception& error, std::string_view logForm);
  // After a failed read of the entry `key`: drops it from the cache record and the settings store.
  // True when the error is to be thrown on.
  static bool ForgetStoredEntry(std::string_view key, bool rethrow);
};

}  // namespace VantrelGames
