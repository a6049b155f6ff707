#pragma once
// The download cache of content bundles: one file per bundle version, keyed by the bundle's name
// and its version hash (the SHA-256 of its bytes, hex). A bundle is stored only when its bytes
// match the hash (and the expected size); anything else is refused and never written. Names and
// hashes are checked before they become paths (ContentNames.h): a bundle name that could leave
// the cache folder, or a hash that is not 1 to 64 hex digits, is refused with a log line.
//
// Any thread: every operation takes the cache's lock.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class DownloadCache {
public:
  explicit DownloadCache(std::filesystem::path folder);

  bool IsVersionCached(const std::string& bundle, const std::string& hash) const;
  // The hashes stored for the bundle, in name order.
  std::vector<std::string> GetCachedVersions(const std::string& bundle) const;
  // The stored bytes; none when absent or when they no longer match their hash (the file is
  // then removed).
  std::optional<std::vector<uint8_t>> Read(const std::string& bundle, const std::string& hash) const;
  // Stores the bytes when their SHA-256 is `hash` and, when `size` is given, their length is
  // `size`. False (logged) otherwise.
  bool Store(const std::string& bundle, const std::string& hash, std::span<const uint8_t> bytes,
             std::optional<uint64_t> size = std::nullopt);
  void Clear();

  const std::filesystem::path& Folder() const { return mFolder; }

private:
  std::optional<std::filesystem::path> PathOf(const std::string& bundle, const std::string& hash) const;
  std::filesystem::path mFolder;
  mutable std::mutex mMutex;
};

// True when `hash` is 1 to 64 hex digits (the form a version hash takes).
bool IsVersionHash(const std::string& hash);
// Lower-case form of a hex hash, so that "AB12" and "ab12" name one version.
std::string NormalHash(std::string hash);

}  // namespace engine
