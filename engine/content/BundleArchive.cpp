/*
 * Packs named byte entries into a zip archive with libzip, and unpacks such an archive into a
 * ContentBundle of typed assets. Unpacking first reads the entries and sets those under the atlas
 * folder apart, then builds the atlases before the rest, because templates look up sprites in the
 * bundle while they are parsed. An entry's path decides what kind of asset it becomes. An
 * unreadable archive or entry fails the whole call with `error` set, while a manifest, template or
 * atlas that does not parse is only logged.
 */
#include "engine/content/BundleArchive.h"

#include <algorithm>
#include <fstream>

#include <openssl/evp.h>
#include <zip.h>

#include "engine/content/ContentNames.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTemplateFolder = "templates/";
constexpr const char* kTemplateEnding = ".json";
constexpr const char* kAtlasFolder = "atlases/";
// 1 January 2020: entries carry a fixed time so that packing is repeatable.
constexpr time_t kFixedTime = 1577836800;
// An entry larger than this is refused: an archive could claim any size.
constexpr zip_uint64_t kMaxEntryBytes = 256u * 1024u * 1024u;

bool EndsWith(const std::string& text, std::string_view ending) {
  // The size check comes first, because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsTextName(std::string_view original) {
  // Compared in lower case, so "README.TXT" counts as text too.
  const std::string name = AsciiText::ToLower(original);
  for (const char* ending : {".txt", ".json", ".csv", ".tsv", ".xml"})
    if (EndsWith(name, ending)) return true;
  return false;
}

std::string FileNameOf(const std::string& entry) {
  const size_t slash = entry.rfind('/');
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// A template of the bundle finds the sprites it names among the bundle's atlases.
std::shared_ptr<ContentObject> MakeAsset(const ContentBundle& bundle, const std::string& entry,
                                         std::vector<uint8_t> bytes) {
  // The manifest is picked out by its full entry name before the general rules below, which would
  // make it a template, a text or raw bytes.
  if (entry == ContentManifest::kAssetName) {
    auto manifest = std::make_shared<ContentManifest>();
    std::string error;
    if (!manifest->Parse(std::string(bytes.begin(), bytes.end()), error)) {
      Log::Error("Bundle " + bundle.Name() + ": manifest not read: " + error);
      return nullptr;
    }
    return manifest;
  }
  // Searching backwards from position 0 tests the start of the name only. Folders below the first
  // stay in the name: "templates/menu/Main.json" is the template "menu/Main". The ending is
  // matched by case, so a ".JSON" entry falls through to the text rule.
  if (entry.rfind(kTemplateFolder, 0) == 0 && EndsWith(entry, kTemplateEnding)) {
    const std::string name = entry.substr(std::char_traits<char>::length(kTemplateFolder),
                                          entry.size() - std::char_traits<char>::length(kTemplateFolder) -
                                              std::char_traits<char>::length(kTemplateEnding));
    std::string error;
    // Searches the bundle as filled so far, so an atlas has to be added before a template that
    // uses it is parsed. An unknown atlas gives null.
    const auto sprites = [&bundle](const std::string& atlas, const std::string& sprite) -> std::shared_ptr<Sprite> {
      const auto found = bundle.LoadAsset<SpriteAtlas>(atlas);
      return found ? found->GetSprite(sprite) : nullptr;
    };
    auto result = Template::Parse(name, std::string(bytes.begin(), bytes.end()), error,
                                  ComponentRegistry::Instance(), sprites);
    if (!result) Log::Error("Bundle " + bundle.Name() + ": template " + name + " not read: " + error);
    return result;
  }
  // Only the last part of the path is kept: "data/levels/one.csv" becomes the text asset
  // "one.csv".
  const std::string name = FileNameOf(entry);
  if (IsTextName(name)) return std::make_shared<TextAsset>(name, std::string(bytes.begin(), bytes.end()));
  return std::make_shared<BinaryAsset>(name, std::move(bytes));
}

// The atlases among the entries under "atlases/": each description with the picture it names
// beside it. A description whose picture is missing or unreadable is logged and left out.
void AddAtlases(ContentBundle& bundle, const std::map<std::string, std::vector<uint8_t>>& entries) {
  for (const auto& [entry, bytes] : entries) {
    // The pictures share this map with the descriptions; they are passed over here and reached
    // through the description that names them.
    if (!EndsWith(entry, ".json")) continue;
    // Takes the 8 characters of the folder off the front and the 5 of ".json" off the end, so
    // "atlases/ui.json" gives "ui". This relies on the caller passing only entries that begin with
    // the folder.
    const std::string name = entry.substr(std::char_traits<char>::length(kAtlasFolder),
                                          entry.size() - std::char_traits<char>::length(kAtlasFolder) - 5);
    const std::string description(bytes.begin(), bytes.end());
    const auto texture = SpriteAtlas::TextureName(description);
    // The picture's name is relative to the atlas folder: "ui.png" is looked up as
    // "atlases/ui.png". A description that yields no picture name ends up in the same error as a
    // picture that is not there.
    const auto picture = texture ? entries.find(kAtlasFolder + *texture) : entries.end();
    if (picture == entries.end()) {
      Log::Error("Bundle " + bundle.Name() + ": atlas " + name + " has no picture, left out");
      continue;
    }
    std::string error;
    if (auto atlas = SpriteAtlas::Read(name, description, picture->second, error))
      bundle.Add(std::move(atlas));
    else
      Log::Error("Bundle " + bundle.Name() + ": " + error);
  }
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
  // Opened at its end, so that tellg gives the size; the seek below goes back to the start before
  // reading.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  // An empty file is a success with an empty vector. No value means that the file could not be
  // opened or not be read in full.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

// The 32 bytes of the digest become 64 lower-case characters, the high half of each byte first:
// 0xA7 is written "a7".
std::string Sha256Hex(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

// Entries go in by the map's name order, which together with the fixed time makes equal input give
// an equal order and equal stamps. The archive is built in memory and copied to `out` at the end;
// `out` holds a usable archive only when the result is true.
bool PackBundle(const std::map<std::string, std::vector<uint8_t>>& entries, std::vector<uint8_t>& out,
                std::string& error) {
  if (entries.empty()) {
    // The library writes nothing for an archive without entries: an empty archive is its end record.
    out = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return true;
  }
  zip_error_t zerror;
  zip_error_init(&zerror);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerror);
  if (!buffer) {
    error = zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return false;
  }
  // Closing the archive gives up its reference to the buffer. This extra one keeps the finished
  // bytes alive so that they can be read back below.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerror);
  if (!archive) {
    error = zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    zip_source_free(buffer);
    return false;
  }
  bool ok = true;
  for (const auto& [name, bytes] : entries) {
    // The last argument leaves the memory with the caller. libzip reads it only when the archive
    // is closed, so the vectors in `entries` must stay as they are until then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds, so after a failure it still has
      // to be freed here.
      if (data) zip_source_free(data);
      error = zip_strerror(archive);
      ok = false;
      break;
    }
    zip_file_set_mtime(archive, zip_uint64_t(index), kFixedTime, 0);
  }
  // The archive is written by this call. A failed close leaves it open, so it has to be discarded
  // as well, and the error text is taken before that.
  if (ok && zip_close(archive) != 0) {
    error = zip_strerror(archive);
    zip_discard(archive);
    ok = false;
  } else if (!ok) {
    zip_discard(archive);
  }
  if (ok) {
    zip_stat_t stat;
    ok = zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0;
    if (ok) {
      out.resize(size_t(stat.size));
      // A short read counts as a failure, so a partly filled `out` is not reported as a good
      // archive.
      ok = zip_source_read(buffer, out.data(), stat.size) == zip_int64_t(stat.size);
      zip_source_close(buffer);
    }
    if (!ok) error = "the packed archive could not be read back";
  }
  zip_source_free(buffer);
  zip_error_fini(&zerror);
  return ok;
}

std::shared_ptr<ContentBundle> UnpackBundle(const std::string& name, std::span<const uint8_t> bytes,
                                            std::string& error) {
  if (bytes.empty()) {
    error = "not a content bundle: no bytes";
    return nullptr;
  }
  zip_error_t zerror;
  zip_error_init(&zerror);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerror);
  // The consistency check makes libzip compare the archive's records on opening, so a damaged one
  // is refused before its entries are read. From here on the archive owns the source; if opening
  // fails, the source is still ours and is freed below.
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror) : nullptr;
  if (!archive) {
    error = std::string("not a content bundle: ") + zip_error_strerror(&zerror);
    if (source) zip_source_free(source);
    zip_error_fini(&zerror);
    return nullptr;
  }
  zip_error_fini(&zerror);
  auto bundle = std::make_shared<ContentBundle>(name);
  bundle->SourceSize = bytes.size();
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  bool failed = false;
  std::map<std::string, std::vector<uint8_t>> atlasEntries;
  // A list keeps these entries in archive order, while the atlases need a map to find a picture by
  // its name.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> otherEntries;
  for (zip_int64_t i = 0; i < count && !failed; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !stat.name) continue;
    const std::string entry = stat.name;
    if (!entry.empty() && entry.back() == '/') continue;  // a folder
    if (!IsSafeContentName(entry, "bundle entry")) continue;
    // Checked before a buffer of the stated size is allocated below. An entry of exactly 256 MiB
    // still passes.
    if (stat.size > kMaxEntryBytes) {
      Log::Error("Bundle " + name + ": entry " + entry + " is too large, left out");
      continue;
    }
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    std::vector<uint8_t> data(size_t(stat.size));
    // Anything less than the full stated size counts as unreadable, and one such entry gives up
    // the whole bundle.
    const bool read = file && zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size);
    if (file) zip_fclose(file);
    if (!read) {
      error = "bundle entry " + entry + " could not be read";
      failed = true;
      break;
    }
    if (entry.rfind(kAtlasFolder, 0) == 0)
      atlasEntries[entry] = std::move(data);
    else
      otherEntries.emplace_back(entry, std::move(data));
  }
  // Nothing was changed, so the archive is dropped without writing. The entries were copied out by
  // now and no longer need it or `bytes`.
  zip_discard(archive);
  if (failed) return nullptr;
  // The atlases first, so that the templates find the sprites they name.
  AddAtlases(*bundle, atlasEntries);
  // The data is moved into MakeAsset, so that raw assets take over the buffer without a copy.
  for (auto& [entry, data] : otherEntries) bundle->Add(MakeAsset(*bundle, entry, std::move(data)));
  return bundle;
}

}  // namespace engine
