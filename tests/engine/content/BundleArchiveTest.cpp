/*
 * Packs named byte entries into a bundle and unpacks them again, checking that assets come back
 * with the right kind, that the same input gives the same bytes, and that broken archives fail
 * with an error text. The last test reads the shipped data folder and holds its bundles against
 * the version list, then opens the manifest, which is itself packed as a bundle.
 */
#include "TestPaths.h"
#include "engine/content/BundleArchive.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "support/LogCapture.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A file that can't be opened gives an empty vector, not an exception, so callers notice it
// through a failed parse, hash or size.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(BundleArchive, PackedEntriesComeBackAsTheirAssetKindsAndPackingIsRepeatable) {
  // The lookups below show how entries are named after unpacking: the template goes by its bare
  // name, without folder or extension, while texts and binaries drop the folder but keep the
  // extension. The upper-case .TXT is still a text.
  const std::map<std::string, std::vector<uint8_t>> entries = {
      {"templates/PfUiRow.json", Bytes(R"({"name": "PfUiRow"})")},
      {"texts/theme.json", Bytes(R"({"a": 1})")},
      {"Rules.TXT", Bytes("rules")},
      {"art/back.png", {0x89, 'P', 'N', 'G', 0}},
      {"../escape.txt", Bytes("never")},
  };
  std::vector<uint8_t> first, second;
  std::string error;
  // Packing accepts the "../escape.txt" entry; it is unpacking that drops it, logs the refusal and
  // still delivers the other entries.
  ASSERT_TRUE(engine::PackBundle(entries, first, error)) << error;
  ASSERT_TRUE(engine::PackBundle(entries, second, error)) << error;
  EXPECT_EQ(engine::Sha256Hex(first), engine::Sha256Hex(second));

  testsupport::LogCapture logs;
  auto bundle = engine::UnpackBundle("lobby", first, error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_TRUE(bundle->LoadAsset<engine::Template>("PfUiRow"));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("theme.json")->text, R"({"a": 1})");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Rules.TXT")->text, "rules");
  EXPECT_EQ(bundle->LoadAsset<engine::BinaryAsset>("back.png")->bytes.size(), 5u);
  EXPECT_FALSE(bundle->LoadAsset("escape.txt"));
  EXPECT_TRUE(logs.Contains("Refused content name (bundle entry)"));
  EXPECT_EQ(bundle->SourceSize, first.size());
}

TEST(BundleArchive, BytesThatAreNoArchiveOrACutArchiveAreRefused) {
  std::vector<uint8_t> zip;
  std::string error;
  ASSERT_TRUE(engine::PackBundle({{"a.txt", Bytes(std::string(4000, 'x'))}}, zip, error));
  // The half archive begins like a good one, so a look at its first bytes alone would not tell it
  // from a whole file.
  const std::vector<std::vector<uint8_t>> bad = {Bytes("not a zip at all"), {},
                                                 std::vector<uint8_t>(zip.begin(), zip.begin() + zip.size() / 2)};
  for (const auto& bytes : bad) {
    // Cleared so that a message left by the previous case can't satisfy the check below.
    error.clear();
    EXPECT_FALSE(engine::UnpackBundle("broken", bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(BundleArchive, TheShippedFolderHoldsEveryBundleWithItsHashAndSizeAndTheManifest) {
  const std::filesystem::path data = std::filesystem::path(RUMMY_SHIPPED_DIR) / "Data";
  const auto versions = nlohmann::json::parse(ReadFile(data / "version_list.json"));
  ASSERT_TRUE(versions.contains("tutorials"));
  // A listed bundle whose file is absent reads as zero bytes and so fails here under its own name.
  for (const auto& [name, entry] : versions.items()) {
    const auto bytes = ReadFile(data / name);
    EXPECT_EQ(entry["hash"].get<std::string>(), engine::Sha256Hex(bytes)) << name;
    EXPECT_EQ(entry["size"].get<uint64_t>(), bytes.size()) << name;
  }
  std::string error;
  auto manifestBundle = engine::UnpackBundle("Data_Android", ReadFile(data / "Data_Android"), error);
  ASSERT_TRUE(manifestBundle) << error;
  auto manifest = manifestBundle->LoadAsset<engine::ContentManifest>(engine::ContentManifest::kAssetName);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllDependencies("game"), std::vector<std::string>{"tutorials"});
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"card.hd", "card.sd"}));
}

}  // namespace
