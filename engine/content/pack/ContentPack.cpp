// content-pack CONTENT_DIR OUT_DIR PLATFORM [EXTRA_DIR...]
//
// Packs the content sources into the shipped folder:
//   CONTENT_DIR/bundles/<bundle>/...   -> OUT_DIR/Data/<bundle>            (one zip per folder;
//                                         bundle.json {"dependencies": [...]} feeds the manifest)
//   the manifest                       -> OUT_DIR/Data/Data_<PLATFORM>     (a bundle holding it)
//   every bundle's hash and size       -> OUT_DIR/Data/version_list.json  ({bundle: {hash, size}})
//   CONTENT_DIR/files/*                -> OUT_DIR/Data/*                   (loose files, as they are)
//   CONTENT_DIR/builtin/*              -> OUT_DIR/Resources                (the built-in store, with
//                                         "BundledAssets-<PLATFORM>": {bundle: hash} of what ships)
//   CONTENT_DIR/settings/*             -> OUT_DIR/settings/*
//   EXTRA_DIR/<bundle>/...             -> added to the bundle of that name, or a bundle of its own
//                                         (content the build made, such as the drawn card atlas;
//                                         bundles only development builds ship)
// Exits 1 with a message on the first failure.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/BundleArchive.h"
#include "engine/content/ContentNames.h"
#include "engine/content/ContentObject.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const fs::path& file) {
  auto bytes = engine::ReadFileBytes(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

void WriteAll(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Every file under `folder` by its "/"-separated name inside it, in name order.
std::map<std::string, std::vector<uint8_t>> Entries(const fs::path& folder, const std::string& skip = {}) {
  std::map<std::string, std::vector<uint8_t>> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    const std::string name = fs::relative(item.path(), folder).generic_string();
    if (name == skip) continue;
    if (!engine::IsSafeContentName(name, "content source")) throw std::runtime_error("bad source name " + name);
    out[name] = ReadAll(item.path());
  }
  return out;
}

std::vector<uint8_t> Pack(const std::map<std::string, std::vector<uint8_t>>& entries, const std::string& what) {
  std::vector<uint8_t> out;
  std::string error;
  if (!engine::PackBundle(entries, out, error)) throw std::runtime_error("packing " + what + ": " + error);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: content-pack CONTENT_DIR OUT_DIR PLATFORM [EXTRA_DIR...]\n";
    return 2;
  }
  const fs::path content = argv[1];
  const fs::path out = argv[2];
  const std::string platform = argv[3];
  try {
    const fs::path data = out / "Data";
    fs::remove_all(data);
    fs::create_directories(data);

    nlohmann::ordered_json versions = nlohmann::ordered_json::object();
    nlohmann::ordered_json shipped = nlohmann::ordered_json::object();
    nlohmann::ordered_json manifest = {{"bundles", nlohmann::ordered_json::array()},
                                       {"dependencies", nlohmann::ordered_json::object()}};
    std::map<std::string, std::vector<fs::path>> bundles;
    std::vector<fs::path> roots{content / "bundles"};
    for (int i = 4; i < argc; ++i) roots.emplace_back(argv[i]);
    for (const fs::path& root : roots)
      if (fs::is_directory(root))
        for (const auto& item : fs::directory_iterator(root))
          if (item.is_directory()) bundles[item.path().filename().string()].push_back(item.path());
    for (const auto& [name, folders] : bundles) {
      if (!engine::IsSafeContentName(name, "bundle")) throw std::runtime_error("bad bundle name " + name);
      std::map<std::string, std::vector<uint8_t>> entries;
      for (const fs::path& part : folders) entries.merge(Entries(part, "bundle.json"));
      const fs::path& folder = folders.front();
      const std::vector<uint8_t> zip = Pack(entries, name);
      WriteAll(data / name, zip);
      const std::string hash = engine::Sha256Hex(zip);
      versions[name] = {{"hash", hash}, {"size", zip.size()}};
      shipped[name] = hash;
      manifest["bundles"].push_back(name);
      if (fs::exists(folder / "bundle.json")) {
        const auto info = nlohmann::json::parse(ReadAll(folder / "bundle.json"));
        manifest["dependencies"][name] = info.value("dependencies", nlohmann::json::array());
      }
    }
    const std::string manifestName = "Data_" + platform;
    WriteAll(data / manifestName, Pack({{engine::ContentManifest::kAssetName, Bytes(manifest.dump(2))}}, manifestName));
    WriteAll(data / "version_list.json", Bytes(versions.dump(2)));
    for (const auto& [name, bytes] : Entries(content / "files")) WriteAll(data / name, bytes);

    auto builtin = Entries(content / "builtin");
    builtin["BundledAssets-" + platform + ".json"] = Bytes(shipped.dump(2));
    WriteAll(out / "Resources", Pack(builtin, "Resources"));
    for (const auto& [name, bytes] : Entries(content / "settings")) WriteAll(out / "settings" / name, bytes);
  } catch (const std::exception& e) {
    std::cerr << "content-pack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
