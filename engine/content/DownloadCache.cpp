/*
 * Keeps bundle bytes on disk as folder/bundle/hash, with the hash in lower case. PathOf turns a
 * name and a hash into that path or refuses them, and the operations on a single version start
 * with it. Store compares the bytes with the hash before writing, and Read compares them again,
 * since the file may have changed on disk. One mutex covers the file work of an instance.
 */
#include "engine/content/DownloadCache.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/content/BundleArchive.h"
#include "engine/content/ContentNames.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {

// Checks the form only: "ab12" passes, although a full SHA-256 has 64 digits and no bytes can
// match a shorter hash.
bool IsVersionHash(const std::string& hash) {
  return !hash.empty() && hash.size() <= 64 &&
         std::all_of(hash.begin(), hash.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NormalHash(std::string hash) { return AsciiText::ToLower(hash); }

DownloadCache::DownloadCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

std::optional<std::filesystem::path> DownloadCache::PathOf(const std::string& bundle, const std::string& hash) const {
  if (!IsVersionHash(hash)) {
    Log::Error("Refused content name (version hash): \"" + hash.substr(0, 80) + "\"");
    return std::nullopt;
  }
  // The bundle name is one folder: a "/" in it would reach into another bundle's folder.
  if (!IsSafeContentName(bundle, "cached bundle")) return std::nullopt;
  if (bundle.find('/') != std::string::npos) {
    Log::Error("Refused content name (cached bundle): \"" + bundle + "\"");
    return std::nullopt;
  }
  return mFolder / bundle / NormalHash(hash);
}

bool DownloadCache::IsVersionCached(const std::string& bundle, const std::string& hash) const {
  // PathOf needs no lock, as it reads only mFolder, which is set once in the constructor.
  const auto path = PathOf(bundle, hash);
  std::lock_guard lock(mMutex);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::vector<std::string> DownloadCache::GetCachedVersions(const std::string& bundle) const {
  std::vector<std::string> out;
  if (!IsSafeContentName(bundle, "cached bundle") || bundle.find('/') != std::string::npos) return out;
  std::lock_guard lock(mMutex);
  std::error_code ec;
  // A missing folder sets `ec` and the list stays empty. A ".part" file is skipped because its
  // name is not all hex digits.
  for (std::filesystem::directory_iterator it(mFolder / bundle, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && IsVersionHash(it->path().filename().string()))
      out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::vector<uint8_t>> DownloadCache::Read(const std::string& bundle, const std::string& hash) const {
  const auto path = PathOf(bundle, hash);
  if (!path) return std::nullopt;
  // Held until after the removal, so that a Store in between cannot put a good file there and have
  // it deleted.
  std::lock_guard lock(mMutex);
  auto read = ReadFileBytes(*path);
  if (!read) return std::nullopt;
  std::vector<uint8_t> bytes = std::move(*read);
  if (Sha256Hex(bytes) != NormalHash(hash)) {
    Log::Error("Cached bundle " + bundle + " no longer matches its hash " + hash + ", removed");
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    return std::nullopt;
  }
  return bytes;
}

bool DownloadCache::Store(const std::string& bundle, const std::string& hash, std::span<const uint8_t> bytes,
                          std::optional<uint64_t> size) {
  const auto path = PathOf(bundle, hash);
  if (!path) return false;
  if (size && *size != bytes.size()) {
    Log::Error("Bundle " + bundle + " has " + std::to_string(bytes.size()) + " bytes where " +
               std::to_string(*size) + " were expected; not stored");
    return false;
  }
  // Hashed before the lock is taken, so a large bundle does not hold up other calls meanwhile.
  if (Sha256Hex(bytes) != NormalHash(hash)) {
    Log::Error("Bundle " + bundle + " does not match its hash " + hash + "; not stored");
    return false;
  }
  std::lock_guard lock(mMutex);
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  // Written beside and renamed, so that a half-written file is never taken for a version.
  const auto partial = std::filesystem::path(path->string() + ".part");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      Log::Error("Bundle " + bundle + " could not be written to the download cache");
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  // Replaces a file already stored under this hash.
  std::filesystem::rename(partial, *path, ec);
  if (ec) {
    Log::Error("Bundle " + bundle + " could not be stored: " + ec.message());
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

void DownloadCache::Clear() {
  std::lock_guard lock(mMutex);
  std::error_code ec;
  // Removes the cache folder itself as well; the next Store makes it again with
  // create_directories.
  std::filesystem::remove_all(mFolder, ec);
}

}  // namespace engine
