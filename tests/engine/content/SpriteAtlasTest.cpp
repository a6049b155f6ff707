// Sprite atlases in bundles: a description and its picture become one atlas with its sprites in
// order; faulty entries and atlases are logged and left out. A template of the bundle names the
// atlases' sprites in its sprite-list fields.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/BundleArchive.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ImageEncoding.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Copies only the characters, without a terminating zero, so an entry holds just the bytes of its
// text.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 40 x 20 picture: the left half red, the right half blue.
std::vector<uint8_t> Picture() {
  engine::Texture2D texture(40, 20);
  // Column 20 is the first blue one. A sprite at x 20 with width 20 therefore shows only blue, and
  // one at x 0 with the same width only red.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) texture.SetPixel(x, y, x < 20 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255});
  return engine::ImageEncoding::EncodeToPNG(texture);
}

// Packs the entries and unpacks the result again, so the tests go through the real archive code
// instead of a bundle built by hand. Failures are recorded without ending the test, so the result
// can be null and a caller that wants to go on has to check it.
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
  // Two of the five entries are usable. One has an empty name, "Wide" starts at 30 and would end
  // at 50 in a picture 40 wide, and "NoSize" has no width or height. SA comes before HA although
  // it lies further right, so the order checked below can only be that of the list.
  const std::string description = R"({"texture": "Faces.png", "sprites": [
      {"name": "SA", "x": 20, "y": 0, "w": 20, "h": 20},
      {"name": "HA", "x": 0, "y": 0, "w": 20, "h": 20},
      {"name": "", "x": 0, "y": 0, "w": 5, "h": 5},
      {"name": "Wide", "x": 30, "y": 0, "w": 20, "h": 20},
      {"name": "NoSize", "x": 0, "y": 0}]})";
  // The text file lies beside the atlas and takes no part in it. It shows at the end that a plain
  // entry can still be loaded by its own name.
  auto bundle = Unpacked({{"atlases/Faces.json", Bytes(description)}, {"atlases/Faces.png", Picture()}, {"a.txt", Bytes("x")}});
  // The asset name is that of the description without its folder and extension.
  auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("Faces");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->GetSprites()[0]->name, "SA");
  EXPECT_EQ(atlas->GetSprites()[1]->name, "HA");
  EXPECT_EQ(atlas->GetSprite("HA")->rect(), (engine::Rect{0, 0, 20, 20}));
  EXPECT_EQ(atlas->GetSprite("HA")->texture(), atlas->GetSprite("SA")->texture()) << "one picture for all";
  // Coordinates on the texture count from the edge of the whole picture, not of the sprite: column
  // 25 lies in the blue half, which starts at 20.
  EXPECT_EQ(atlas->GetSprite("SA")->texture()->GetPixel(25, 5), (engine::Color32{0, 0, 255, 255}));
  EXPECT_FALSE(atlas->GetSprite("Wide")) << "a rectangle that leaves the picture";
  EXPECT_FALSE(atlas->GetSprite("Nothing"));
  // One line for each rejected entry: the nameless one, "Wide" and "NoSize".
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
  // The same atlas name is used throughout, so the loop can ask for "A" each time. A description
  // that is valid JSON but no object is reported like one that names no texture, even when A.png
  // is in the bundle.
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
    // A capture for each case keeps a message of an earlier case from satisfying a later one; two
    // of the messages occur more than once or begin alike.
    testsupport::LogCapture logs;
    auto bundle = Unpacked(c.entries);
    // A faulty atlas costs only itself: the bundle must still unpack. The check also has to end
    // the test, because the next line uses the bundle.
    ASSERT_TRUE(bundle) << c.what;
    EXPECT_FALSE(bundle->LoadAsset("A")) << c.what;
    EXPECT_TRUE(logs.Contains(c.logged, engine::LogKind::Error)) << c.what;
  }
}

// A component that shows a list of sprites, as a reel does.
class Strip : public engine::Component {
public:
  // A null element marks a place whose sprite could not be found.
  std::vector<std::shared_ptr<engine::Sprite>> symbols;
};

class TemplateSpritesTest : public testsupport::EngineFixture {
protected:
  TemplateSpritesTest() {
    // The name given here is the one the template's JSON uses as the component's type.
    engine::ComponentRegistry::Instance().Register<Strip>("Strip", {engine::Field("symbols", &Strip::symbols)});
  }
  // The registry outlives each test and refuses a second registration of a name, so the entry has
  // to go before the next test's constructor adds it again.
  ~TemplateSpritesTest() override { engine::ComponentRegistry::Instance().Unregister("Strip"); }

  // The template "PfStrip" with these symbols, unpacked from a bundle beside the atlas "Faces".
  std::vector<std::shared_ptr<engine::Sprite>> Symbols(const std::string& symbols,
                                                       std::shared_ptr<engine::ContentBundle>& bundle) {
    const std::string description = R"({"texture": "Faces.png", "sprites": [
        {"name": "HA", "x": 0, "y": 0, "w": 20, "h": 20}, {"name": "SA", "x": 20, "y": 0, "w": 20, "h": 20}]})";
    // The symbols are pasted into the JSON as they are, so a test can pass any value for the
    // field, also one that is not a list.
    bundle = Unpacked({{"atlases/Faces.json", Bytes(description)},
                       {"atlases/Faces.png", Picture()},
                       {"templates/PfStrip.json",
                        Bytes(R"({"name": "PfStrip", "components": [{"type": "Strip", "fields": {"symbols": )" +
                              symbols + "}}]}")}});
    auto strip = bundle ? bundle->LoadAsset<engine::Template>("PfStrip") : nullptr;
    if (!strip) {
      ADD_FAILURE() << "the template did not load";
      // An empty result alone does not mean failure, since an empty list gives the same; the
      // recorded failure tells them apart.
      return {};
    }
    engine::GameObject* made = strip->Instantiate();
    auto* component = made->GetComponent<Strip>();
    if (!component) {
      ADD_FAILURE() << "the copy has no strip";
      return {};
    }
    return component->symbols;
  }
};

TEST_F(TemplateSpritesTest, ATemplateNamesTheSpritesOfItsBundlesAtlasesAndMissingOnesKeepTheirPlace) {
  struct Case {
    const char* what;
    const char* symbols;
    std::vector<const char*> names;  // "" for no sprite
    // Null when the case must log nothing that mentions the template.
    const char* logged;
  } cases[] = {
      {"in order, a sprite named twice",
       R"([{"atlas": "Faces", "sprite": "SA"}, {"atlas": "Faces", "sprite": "HA"},
           {"atlas": "Faces", "sprite": "SA"}])",
       {"SA", "HA", "SA"}, nullptr},
      {"no such sprite",
       R"([{"atlas": "Faces", "sprite": "HA"}, {"atlas": "Faces", "sprite": "DA"},
           {"atlas": "Faces", "sprite": "SA"}])",
       {"HA", "", "SA"}, "names no sprite \"DA\" of an atlas \"Faces\""},
      {"no such atlas", R"([{"atlas": "Cards", "sprite": "HA"}, {"atlas": "Faces", "sprite": "SA"}])", {"", "SA"},
       "names no sprite \"HA\" of an atlas \"Cards\""},
      {"not a sprite entry", R"([{"atlas": "Faces"}, "SA", {"atlas": "Faces", "sprite": "HA"}])", {"", "", "HA"},
       "that is not {\"atlas\": .., \"sprite\": ..}"},
      {"empty", "[]", {}, nullptr},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture logs;
    std::shared_ptr<engine::ContentBundle> bundle;
    const auto symbols = Symbols(c.symbols, bundle);
    // An entry without a sprite must leave a gap instead of shortening the list. The loop below
    // indexes the names by the symbols' positions, so unequal sizes have to end the test here.
    ASSERT_EQ(symbols.size(), c.names.size()) << c.what;
    // Taken from the same bundle as the template, because the comparison below is by pointer: the
    // field must hold the atlas's own sprites, not equal ones.
    const auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("Faces");
    ASSERT_TRUE(atlas) << c.what;
    for (size_t i = 0; i < symbols.size(); ++i) {
      if (*c.names[i] == 0) EXPECT_EQ(symbols[i], nullptr) << c.what << " " << i;
      else EXPECT_EQ(symbols[i], atlas->GetSprite(c.names[i])) << c.what << " " << i;
    }
    if (c.logged) EXPECT_TRUE(logs.Contains(c.logged)) << c.what;
    else EXPECT_FALSE(logs.Contains("PfStrip")) << c.what;
  }
}

TEST_F(TemplateSpritesTest, ACopyOfAnObjectSharesItsSpritesAndAFieldThatIsNoListIsRefused) {
  std::shared_ptr<engine::ContentBundle> bundle;
  const auto symbols = Symbols(R"([{"atlas": "Faces", "sprite": "SA"}])", bundle);
  ASSERT_EQ(symbols.size(), 1u);
  auto strip = bundle->LoadAsset<engine::Template>("PfStrip");
  // The copied object is a second instance of the template, while the symbols above came from a
  // first one. Equal pointers further down therefore show that both instances and the copy share
  // one sprite.
  engine::GameObject* copy = engine::CopyObject(*strip->Instantiate());
  ASSERT_TRUE(copy->GetComponent<Strip>());
  EXPECT_EQ(copy->GetComponent<Strip>()->symbols, symbols);

  testsupport::LogCapture logs;
  // A single entry without the list around it is not taken as a list of one. The template still
  // loads and the component is still made; only the field stays empty.
  EXPECT_TRUE(Symbols(R"({"atlas": "Faces", "sprite": "SA"})", bundle).empty());
  EXPECT_TRUE(logs.Contains("field Strip.symbols is not a sprite list"));
}

}  // namespace
