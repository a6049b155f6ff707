// Sprite atlases in bundles: a description and its picture become one atlas with its sprites in
// order; faulty entries and atlases are logged and left out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/BundleArchive.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/ui/ImageEncoding.h"
#include "support/LogCapture.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 40 x 20 picture: the left half red, the right half blue.
std::vector<uint8_t> Picture() {
  engine::Texture2D texture(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) texture.SetPixel(x, y, x < 20 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255});
  return engine::ImageEncoding::EncodeToPNG(texture);
}

std::shared_ptr<engine::ContentBundle> Unpacked(const std::map<std::string, std::vector<uint8_t>>& entries) {
  std::vector<uint8_t> zip;
  std::string error;
  EXPECT_TRUE(engine::PackBundle(entries, zip, error)) << error;
  auto bundle = engine::UnpackBundle("cards", zip, error);
  EXPECT_TRUE(bundle) << error;
  return bundle;
}

TEST(SpriteAtlasTest, ADescriptionAndItsPictureMakeOneAtlasWithItsSpritesInOrder) {
  testsupport::LogCapture logs;
  const std::string description = R"({"texture": "Faces.png", "sprites": [
      {"name": "SA", "x": 20, "y": 0, "w": 20, "h": 20},
      {"name": "HA", "x": 0, "y": 0, "w": 20, "h": 20},
      {"name": "", "x": 0, "y": 0, "w": 5, "h": 5},
      {"name": "Wide", "x": 30, "y": 0, "w": 20, "h": 20},
      {"name": "NoSize", "x": 0, "y": 0}]})";
  auto bundle = Unpacked({{"atlases/Faces.json", Bytes(description)}, {"atlases/Faces.png", Picture()}, {"a.txt", Bytes("x")}});
  auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("Faces");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->GetSprites()[0]->name, "SA");
  EXPECT_EQ(atlas->GetSprites()[1]->name, "HA");
  EXPECT_EQ(atlas->GetSprite("HA")->rect(), (engine::Rect{0, 0, 20, 20}));
  EXPECT_EQ(atlas->GetSprite("HA")->texture(), atlas->GetSprite("SA")->texture()) << "one picture for all";
  EXPECT_EQ(atlas->GetSprite("SA")->texture()->GetPixel(25, 5), (engine::Color32{0, 0, 255, 255}));
  EXPECT_FALSE(atlas->GetSprite("Wide")) << "a rectangle that leaves the picture";
  EXPECT_FALSE(atlas->GetSprite("Nothing"));
  EXPECT_EQ(logs.Count("sprite entry"), 3u);
  EXPECT_FALSE(bundle->LoadAsset("Faces.png")) << "the picture is part of the atlas, no asset of its own";
  EXPECT_FALSE(bundle->LoadAsset("Faces.json"));
  EXPECT_TRUE(bundle->LoadAsset("a.txt"));
}

TEST(SpriteAtlasTest, AnAtlasWithoutItsPictureOrWithABrokenOneIsLeftOut) {
  struct Case {
    const char* what;
    std::map<std::string, std::vector<uint8_t>> entries;
    const char* logged;
  };
  const Case cases[] = {
      {"no picture", {{"atlases/A.json", Bytes(R"({"texture": "A.png", "sprites": []})")}}, "atlas A has no picture"},
      {"no texture named", {{"atlases/A.json", Bytes(R"({"sprites": []})")}, {"atlases/A.png", Picture()}}, "atlas A has no picture"},
      {"not a picture",
       {{"atlases/A.json", Bytes(R"({"texture": "A.png", "sprites": []})")}, {"atlases/A.png", Bytes("not a png")}},
       "atlas A: the picture cannot be decoded"},
      {"not an atlas", {{"atlases/A.json", Bytes("[1, 2]")}, {"atlases/A.png", Picture()}}, "atlas A has no picture"},
      {"no sprite list", {{"atlases/A.json", Bytes(R"({"texture": "A.png"})")}, {"atlases/A.png", Picture()}},
       "atlas A: the description lists no sprites"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture logs;
    auto bundle = Unpacked(c.entries);
    ASSERT_TRUE(bundle) << c.what;
    EXPECT_FALSE(bundle->LoadAsset("A")) << c.what;
    EXPECT_TRUE(logs.Contains(c.logged, engine::LogKind::Error)) << c.what;
  }
}

}  // namespace
