#pragma once
// The content bundle format: a zip archive (libzip) whose entries are the bundle's assets.
//   "templates/<Name>.json"        a template named <Name> (the sprites it names come from the
//                                  atlases of the same bundle)
//   "AssetBundleManifest"          the content manifest (in the manifest bundle only)
//   "atlases/<Name>.json" + its picture   a sprite atlas named <Name> (SpriteAtlas.h)
//   a name ending ".txt", ".json", ".csv", ".tsv", ".xml"   a text asset named by the file name
//   anything else                  raw bytes, named by the file name
// Entry names are checked like every name from outside (ContentNames.h); a refused entry is
// logged and left out. The packer writes entries in name order with a fixed time stamp, so the
// same sources give the same bytes and the same hash.
//
// Any thread: nothing here touches the scene; templates are only read (Template::Parse).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/ContentObject.h"

namespace engine {

// The whole file in one sized read; none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

// SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::span<const uint8_t> bytes);

// Packs the entries (name -> bytes) into zip bytes. False (with `error`) when libzip fails.
bool PackBundle(const std::map<std::string, std::vector<uint8_t>>& entries, std::vector<uint8_t>& out,
                std::string& error);

// Unpacks zip bytes into a bundle of that name. None (with `error`) when the bytes are no archive.
std::shared_ptr<ContentBundle> UnpackBundle(const std::string& name, std::span<const uint8_t> bytes,
                                            std::string& error);

}  // namespace engine
