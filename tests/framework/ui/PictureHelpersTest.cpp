// Texture, picture and orientation helpers on real encoded pictures made here.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/ExifReader.h"
#include "engine/ui/ImageEncoding.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"
#include "framework/services/RemoteSettings.h"
#include "framework/services/Utilities.h"
#include "framework/ui/AssetUtilities.h"
#include "framework/ui/RawImageExtensions.h"
#include "framework/ui/ReadEXIF.h"
#include "framework/ui/TextureExtensions.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::AssetUtilities;
using VantrelGames::RawImageExtensions;
using VantrelGames::TextureExtensions;
using TexturePtr = std::shared_ptr<Texture2D>;

// A picture whose every pixel differs: (x, y) -> (40x + 1, 40y + 1, 7, 255), y from the bottom.
TexturePtr Pattern(int w, int h) {
  // The colour steps wrap at 256 but stay distinct for up to 32 columns or rows: x = 7 gives 281,
  // stored as 25, which no smaller x produces. A larger picture would repeat colours and could
  // hide a misplaced pixel.
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, {uint8_t(40 * x + 1), uint8_t(40 * y + 1), 7, 255});
  return t;
}

// Left half one colour, right half another.
TexturePtr Halves(int w, int h, Color32 left, Color32 right) {
  auto t = std::make_shared<Texture2D>(w, h);
  // The split uses integer division, so with an odd width the middle column takes the right
  // colour.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, x < w / 2 ? left : right);
  return t;
}

// Building from the iterator range keeps zero bytes, so binary data such as a whole JPEG survives
// the trip through a string.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A JPEG with an EXIF block holding only the orientation tag, inserted after the start marker.
std::vector<uint8_t> JpegWithOrientation(int orientation) {
  std::vector<uint8_t> jpeg = engine::ImageEncoding::EncodeToJPG(*Pattern(6, 4));
  // The segment length is big-endian, as in all JPEG markers, while the TIFF part inside is
  // little-endian. The length 0x22 = 34 counts its own 2 bytes, the 6 of the Exif header and 26 of
  // TIFF data (8 + 2 + 12 + 4), but not the FF E1 marker. Adding an entry means raising it by 12,
  // as well as the entry count.
  const std::vector<uint8_t> app1 = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,
                                     'I',  'I',  0x2A, 0x00, 0x08, 0x00, 0x00, 0x00,  // little-endian TIFF
                                     0x01, 0x00,                                       // one entry
                                     0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00,  // 274, SHORT, 1
                                     uint8_t(orientation), 0x00, 0x00, 0x00,          // value
                                     0x00, 0x00, 0x00, 0x00};                         // no next IFD
  // The first two bytes are the start marker, which has to stay in front of every segment.
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

class PictureHelpersTest : public testsupport::EngineFixture {
protected:
  fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path file = mDir.Path() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and
    // callers can read the file as soon as they have the path.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return file;
  }
  // Replaces the whole settings file and makes the framework load it again. The writing stream is
  // closed before Refresh runs, and creating folders that already exist is no error, so a test may
  // call this repeatedly.
  void SetRemoteSettings(const std::string& json) {
    fs::create_directories(mDir.Path() / "content" / "settings");
    std::ofstream(mDir.Path() / "content" / "settings" / "RemoteSettings.json", std::ios::trunc) << json;
    VantrelGames::RemoteSettings::Refresh();
  }
  // Settings are reached through static calls and outlive a test object, so each test ends by
  // putting back an empty set; otherwise a flip-image value would carry over into the next test.
  void TearDown() override { SetRemoteSettings("{}"); }
  // Builds a picture object whose rect has the given size. A null texture is allowed and gives the
  // empty pictures that the fitting test needs.
  engine::RawImage* Image(float boxW, float boxH, TexturePtr texture) {
    engine::GameObject* go = engine::GameObject::Create("Picture");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::RawImage>();
    image->rectTransform()->SetSizeDelta({boxW, boxH});
    image->SetTexture(std::move(texture));
    return image;
  }
};

TEST_F(PictureHelpersTest, DecodingTakesThePicturesSizeAndNameAndReportsBadArguments) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // Expected size of the decoded texture, not an input to the call.
    int w, h;
    TextureFormat format;
  };
  // The PNG comes back with alpha and the JPEG without, so the format follows the data. Bytes that
  // can't be decoded still yield a usable 2 x 2 RGBA32 texture instead of null or an exception.
  const Case cases[] = {
      {"png", engine::ImageEncoding::EncodeToPNG(*Pattern(4, 2)), 4, 2, TextureFormat::RGBA32},
      {"jpeg", engine::ImageEncoding::EncodeToJPG(*Pattern(6, 3)), 6, 3, TextureFormat::RGB24},
      {"no picture", {'n', 'o', 'p', 'e'}, 2, 2, TextureFormat::RGBA32},
  };
  for (const Case& c : cases) {
    TexturePtr t = TextureExtensions::CreateTexture2D(c.bytes, false);
    EXPECT_EQ(t->width(), c.w) << c.what;
    EXPECT_EQ(t->height(), c.h) << c.what;
    EXPECT_EQ(t->format(), c.format) << c.what;
    EXPECT_EQ(t->name, "Dynamically-loaded-bytes") << c.what;
    EXPECT_TRUE(t->isReadable()) << c.what;
  }
  // One log line per call, including the call whose bytes were no picture.
  EXPECT_EQ(mLogs.Count("Dynamically-loaded-bytes"), 3u);
  // The second argument gives up the readable pixels, which is why the loop above passes false.
  EXPECT_FALSE(TextureExtensions::CreateTexture2D(cases[0].bytes, true)->isReadable());

  const fs::path file = Write("photo.png", engine::ImageEncoding::EncodeToPNG(*Pattern(8, 4)));
  TexturePtr whole = TextureExtensions::CreateTextureFromFilePath(file.string(), false);
  EXPECT_EQ(TextureExtensions::Size(*whole), (engine::Vector2{8, 4}));
  // The argument types choose the overload: ints are a target size in pixels and ignore the
  // aspect, floats are fractions of the source size. Here 8 x 4 becomes exactly 3 x 5.
  TexturePtr sized = TextureExtensions::CreateTextureFromFilePath(file.string(), 3, 5, false, false);
  EXPECT_EQ(TextureExtensions::Size(*sized), (engine::Vector2{3, 5}));
  // 8 * 0.5 = 4 and 4 * 0.25 = 1. The f suffixes matter: double arguments would convert equally
  // well to int or float and make the call ambiguous.
  TexturePtr half = TextureExtensions::CreateTextureFromFilePath(file.string(), 0.5f, 0.25f, false, false);
  EXPECT_EQ(TextureExtensions::Size(*half), (engine::Vector2{4, 1}));
  EXPECT_TRUE(mLogs.Contains("Source: W: 8, H: 4, Target: W:4, H:1"));

  // A missing file is reported by an exception, unlike undecodable bytes, which give the 2 x 2
  // texture.
  EXPECT_THROW(TextureExtensions::CreateTextureFromFilePath((mDir.Path() / "none.png").string(), false),
               fs::filesystem_error);
  struct Bad {
    float w, h;
    const char* message;
  };
  // Each row has just one fraction out of range, so the message shows which argument was rejected.
  // Both ends of the range are covered, with 1.01 just above the limit.
  for (const Bad& b : {Bad{1.5f, 0.5f, "widthPercentage must be between 0 & 1"},
                       Bad{-0.1f, 0.5f, "widthPercentage must be between 0 & 1"},
                       Bad{0.5f, 1.01f, "heightPercentage must be between 0 & 1"}}) {
    try {
      TextureExtensions::CreateTextureFromFilePath(file.string(), b.w, b.h, false, false);
      // Reached only if the call returned normally; without it a missing range check would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << b.w << " x " << b.h;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }

  // The sprite spans the whole 8 x 4 texture in pixels, while its pivot is a fraction of that
  // rect, here the centre.
  auto sprite = TextureExtensions::ToSprite(whole);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 8.0f);
  EXPECT_EQ(sprite->rect().height, 4.0f);
  EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(PictureHelpersTest, RotationMovesEveryPixelAQuarterTurn) {
  // Unequal sides make a rotation that forgets to swap width and height fail.
  const int W = 4, H = 2;
  TexturePtr source = Pattern(W, H);
  TexturePtr cw = TextureExtensions::Rotate(source, true, false);
  TexturePtr ccw = TextureExtensions::Rotate(source, false, false);
  for (const TexturePtr& t : {cw, ccw}) {
    EXPECT_EQ(t->width(), H);
    EXPECT_EQ(t->height(), W);
    EXPECT_EQ(t->format(), TextureFormat::RGBA32);
    // The levels are 2 x 4, 1 x 2 and 1 x 1.
    EXPECT_EQ(t->mipmapCount(), 3) << "a full chain for 2 x 4";
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Rows count from the bottom. Clockwise, the source's y becomes the new x and its x counts
      // down from the top: (0, 1) of the 4 x 2 source lands on (1, 3) of the 2 x 4 result.
      EXPECT_EQ(cw->GetPixel(y, W - 1 - x), source->GetPixel(x, y)) << x << "," << y;
      // Counter-clockwise is the mirror case: the same pixel (0, 1) lands on (2 - 1 - 1, 0) = (0,
      // 0).
      EXPECT_EQ(ccw->GetPixel(H - 1 - y, x), source->GetPixel(x, y)) << x << "," << y;
    }
  // As seen: the top-left pixel goes to the top-right corner clockwise, to the bottom-left one
  // counter-clockwise.
  const Color32 topLeft = source->GetPixel(0, H - 1);
  EXPECT_EQ(cw->GetPixel(cw->width() - 1, cw->height() - 1), topLeft);
  EXPECT_EQ(ccw->GetPixel(0, 0), topLeft);
  EXPECT_EQ(TextureExtensions::Rotate(cw, false, false)->GetPixels32(), source->GetPixels32()) << "there and back";
  // Each rotation appends to the name of the texture it is given. Source has been rotated twice by
  // now; turning cw back touched only cw's name.
  EXPECT_EQ(source->name, "source for rotationsource for rotation");
  EXPECT_FALSE(source->destroyed());
  // The last argument destroys the source. The shared pointer still holds the object afterwards,
  // so its destroyed flag can be read.
  TextureExtensions::Rotate(source, true, true);
  EXPECT_TRUE(source->destroyed());
}

TEST_F(PictureHelpersTest, CorrectRotationByExifOrientation) {
  struct Case {
    int orientation;
    // True when a new texture is expected; false means the given one comes back as it was.
    bool turned;
  };
  // Only 3, 6 and 8 lead to a turn. Orientation 1 is accepted silently, while the mirrored ones
  // (2, 4, 5, 7) and the out-of-range 9 are logged as unknown and left alone.
  for (const Case c : {Case{1, false}, Case{3, true}, Case{6, true}, Case{8, true}, Case{2, false}, Case{4, false},
                       Case{5, false}, Case{7, false}, Case{9, false}}) {
    mLogs.Clear();
    TexturePtr source = Pattern(3, 2);
    // Copied before the call, so a change made in place to an unturned texture would show up.
    const auto before = source->GetPixels32();
    TexturePtr result = TextureExtensions::CorrectRotation(source, c.orientation);
    // Compares pointers: an unturned picture must be the very same texture, not an equal copy.
    EXPECT_EQ(result == source, !c.turned) << c.orientation;
    EXPECT_EQ(source->destroyed(), c.turned) << c.orientation << ": the given texture goes when turned";
    const bool known = c.orientation == 1 || c.turned;
    EXPECT_EQ(mLogs.Contains("error in CorrectRotation, unknown orientation: " + std::to_string(c.orientation)), !known);
    // The source may have been destroyed by the call, so the expected pixels come from an
    // identical new pattern.
    const TexturePtr fresh = Pattern(3, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        const Color32 p = fresh->GetPixel(x, y);
        switch (c.orientation) {
          // A half turn mirrors both axes: (0, 0) of the 3 x 2 picture goes to (2, 1).
          case 3: EXPECT_EQ(result->GetPixel(2 - x, 1 - y), p) << "upside down and mirrored"; break;
          // A clockwise quarter turn, by the same mapping as in the rotation test with a width of
          // 3: (0, 1) goes to (1, 2), the top-right corner of the 2 x 3 result.
          case 6: EXPECT_EQ(result->GetPixel(y, 2 - x), p); break;
          // The counter-clockwise counterpart: (0, 1) goes to (0, 0).
          case 8: EXPECT_EQ(result->GetPixel(1 - y, x), p); break;
          default: EXPECT_EQ(result->GetPixels32(), before); break;
        }
      }
    // A half turn keeps the sides, whereas the quarter turns swap them.
    if (c.orientation == 3) {
      EXPECT_EQ(TextureExtensions::Size(*result), (engine::Vector2{3, 2}));
    }
  }
}

TEST_F(PictureHelpersTest, ResizeTurnsThePictureByHalfATurnUnlessFlipImageIsZero) {
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  struct Case {
    const char* settings;
    // Colour expected on the result's left side. The source has red there, so blue means the
    // picture was turned.
    Color32 left;
    const char* log;
  };
  // An absent flip-image acts like 1 and turns the picture. Both 0 and 2 take the other path, so
  // the turn depends on the value being 1 and not merely on its being non-zero.
  for (const Case& c : {Case{"{}", blue, "ResizeTexture 1"}, Case{R"({"flip-image": 1})", blue, "ResizeTexture 1"},
                        Case{R"({"flip-image": 0})", red, "ResizeTexture 2"},
                        Case{R"({"flip-image": 2})", red, "ResizeTexture 2"}}) {
    // The setting has to be in place before the resize, and the log is cleared afterwards so that
    // a line from the previous case can't satisfy the check.
    SetRemoteSettings(c.settings);
    mLogs.Clear();
    TexturePtr source = Halves(8, 8, red, blue);
    TexturePtr result = TextureExtensions::ResizeTexture(source, 4, 2, true);
    EXPECT_EQ(result->width(), 4);
    EXPECT_EQ(result->height(), 2);
    EXPECT_EQ(result->name, "Dynamically-loaded-resized");
    // The levels are 4 x 2, 2 x 1 and 1 x 1.
    EXPECT_EQ(result->mipmapCount(), 3);
    EXPECT_TRUE(mLogs.Contains(c.log)) << c.settings;
    EXPECT_EQ(result->GetPixel(0, 0), c.left) << c.settings;
    EXPECT_EQ(result->GetPixel(0, 1), c.left) << c.settings;
    EXPECT_EQ(result->GetPixel(3, 0), c.left == red ? blue : red) << c.settings;
    EXPECT_TRUE(source->destroyed());
  }
  // The vertical half turn too, and the format is the source's.
  SetRemoteSettings("{}");
  auto rows = std::make_shared<Texture2D>(2, 4, TextureFormat::RGB24, false);
  // Only the bottom row is red. Halving the height makes each result row cover two source rows,
  // and the top two are both blue, so a turned result has a pure blue bottom row however the
  // pixels are filtered.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) rows->SetPixel(x, y, y < 1 ? red : blue);
  TexturePtr flipped = TextureExtensions::ResizeTexture(rows, 2, 2, false);
  EXPECT_EQ(flipped->format(), TextureFormat::RGB24);
  EXPECT_EQ(flipped->GetPixel(0, 0), blue) << "the bottom row came from the top";
  EXPECT_FALSE(rows->destroyed());
}

TEST_F(PictureHelpersTest, TextureByteCountsFollowFormatMipLevelsAndKind) {
  struct Case {
    const char* what;
    std::shared_ptr<engine::Texture> texture;
    int32_t bytes;
  };
  // Worked sizes: the full 256 chain holds 87381 pixels of 4 bytes; RGB565 takes 100 * 50 * 2;
  // DXT1 takes half a byte per pixel, 64 * 64 / 2; the cube counts six faces, 64 * 64 * 3 * 6. The
  // array counts levels of 4 x 4, 2 x 2 and 1 x 1 for each of its 3 slices, giving 252, even
  // though it is made without a chain. A format missing from the table counts as 0 bytes.
  const Case cases[] = {
      {"256 RGBA32 with 9 levels", std::make_shared<Texture2D>(256, 256, TextureFormat::RGBA32, true), 349524},
      {"one level", std::make_shared<Texture2D>(100, 50, TextureFormat::RGB565, false), 10000},
      {"DXT1 4 bits", std::make_shared<Texture2D>(64, 64, TextureFormat::DXT1, false), 2048},
      {"unlisted format", std::make_shared<Texture2D>(64, 64, TextureFormat::RHalf, true), 0},
      {"cube 64 RGB24", std::make_shared<engine::Cubemap>(64, TextureFormat::RGB24, false), 73728},
      {"array of 3, ten levels", std::make_shared<engine::Texture2DArray>(4, 4, 3, TextureFormat::RGBA32, false),
       (64 + 16 + 4) * 3},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetUtilities::CalculateTextureSizeBytes(*c.texture), c.bytes) << c.what;

  struct Format {
    TextureFormat format;
    int32_t bits;
    float bpp;
  };
  // The two lookups are separate tables, and one can't be derived from the other: BGRA32 gives 32
  // and 1, ETC_RGB4 gives 4 and 4. A format in neither table, such as RGBAHalf, falls back to 0
  // bits and a factor of 1.
  for (const Format& f : {Format{TextureFormat::Alpha8, 8, 1}, Format{TextureFormat::RGB565, 16, 1},
                          Format{TextureFormat::RGB24, 24, 3}, Format{TextureFormat::ARGB32, 32, 4},
                          Format{TextureFormat::BGRA32, 32, 1}, Format{TextureFormat::DXT5, 8, 1},
                          Format{TextureFormat::PVRTC_RGBA2, 2, 0.25f}, Format{TextureFormat::PVRTC_RGB4, 4, 0.5f},
                          Format{TextureFormat::ETC_RGB4, 4, 4}, Format{TextureFormat::ETC2_RGBA8, 8, 8},
                          Format{TextureFormat::RGBAHalf, 0, 1}}) {
    EXPECT_EQ(AssetUtilities::GetBitsPerPixel(f.format), f.bits) << int(f.format);
    EXPECT_EQ(AssetUtilities::GetBpp(f.format), f.bpp) << int(f.format);
  }

  // A null texture is a valid argument here: the text form answers NA and the integer form -1.
  EXPECT_EQ(AssetUtilities::GetTextureMemory(nullptr), "NA");
  const Texture2D photo(100, 100, TextureFormat::DXT1, false);
  // DXT1 at 4 bits per pixel: 100 * 100 / 2 = 5000 bytes.
  EXPECT_EQ(AssetUtilities::GetTextureMemory(&photo), VantrelGames::Utilities::FormatBytes(5000));
  EXPECT_EQ(AssetUtilities::GetTextureMemoryInt(nullptr), -1);
  // Unlike the text form, this counts at least 4 bytes per pixel, 40000 here, even for a
  // compressed format; hence only a lower bound.
  EXPECT_GE(AssetUtilities::GetTextureMemoryInt(&photo), 100 * 100 * 4) << "the pixels held";
}

TEST_F(PictureHelpersTest, EncodingGoesByTheLowerCasedExtension) {
  const TexturePtr picture = Pattern(5, 3);
  struct Case {
    const char* name;
    std::string magic;
  };
  for (const Case& c : {Case{"a.png", "\x89PNG"}, Case{"a.PNG", "\x89PNG"}, Case{"a.jpg", "\xFF\xD8\xFF"},
                        Case{"b.JPEG", "\xFF\xD8\xFF"}, Case{"c.exr", std::string("\x76\x2F\x31\x01", 4)}}) {
    auto bytes = TextureExtensions::GetBytes(*picture, c.name);
    ASSERT_TRUE(bytes) << c.name;
    EXPECT_EQ(Text(*bytes).substr(0, c.magic.size()), c.magic) << c.name;
    // The EXR is checked by its first bytes alone; the PNG and JPEG results are also decoded
    // again. For them only the size is compared, as JPEG does not keep exact colours.
    if (c.magic[0] != '\x76') {
      Texture2D back;
      ASSERT_TRUE(back.LoadImage(*bytes)) << c.name;
      EXPECT_EQ(back.width(), 5);
      EXPECT_EQ(back.height(), 3);
    }
  }
  auto png = TextureExtensions::GetBytes(*picture, "lossless.png");
  Texture2D back;
  ASSERT_TRUE(back.LoadImage(*png));
  // PNG is lossless, so the pixels can be compared exactly, which also catches rows written in the
  // wrong vertical order.
  EXPECT_EQ(back.GetPixels32(), picture->GetPixels32()) << "rows keep their order";
  auto tga = TextureExtensions::GetBytes(*picture, "d.Tga");
  // A TGA header is 18 bytes long, so this guards the indexing below as well as showing that pixel
  // data follows. Width and height are stored low byte first.
  ASSERT_TRUE(tga && tga->size() > 18);
  EXPECT_EQ((*tga)[12] | ((*tga)[13] << 8), 5) << "width in the TGA header";
  EXPECT_EQ((*tga)[14] | ((*tga)[15] << 8), 3);

  EXPECT_FALSE(TextureExtensions::GetBytes(*picture, "e.bmp"));
  EXPECT_TRUE(mLogs.Contains("Could not identify file extension for : e.bmp", engine::LogKind::Error));

  // Neither folder exists yet, so Save has to create both.
  const fs::path saved = mDir.Path() / "new" / "folder" / "pic.png";
  EXPECT_TRUE(TextureExtensions::Save(*picture, saved.string()));
  std::ifstream in(saved, std::ios::binary);
  // The empty braces stand for the end-of-stream iterator, so this reads the file to its end.
  const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, *png);
  // The folder exists, so only the extension can be the cause, and a refused save must not leave
  // an empty file behind.
  EXPECT_FALSE(TextureExtensions::Save(*picture, (mDir.Path() / "pic.bmp").string()));
  EXPECT_FALSE(fs::exists(mDir.Path() / "pic.bmp"));
}

TEST_F(PictureHelpersTest, RawImagesFitTheirPictureKeepingItsAspect) {
  auto* image = Image(10, 10, std::make_shared<Texture2D>(200, 100));
  image->rectTransform()->SetAnchoredPosition({5, 7});
  // The texture's aspect is 2, so the full width of 100 leaves a height of 50.
  RawImageExtensions::ScaleToDimension(*image, {100, 100});
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (engine::Vector2{100, 50}));
  EXPECT_EQ(image->rectTransform()->anchoredPosition(), (engine::Vector2{5, 7}));
  // The optional last argument also moves the picture to its anchor; by default the position (5,
  // 7) set above is kept.
  RawImageExtensions::ScaleToDimension(*image, {100, 100}, true);
  EXPECT_EQ(image->rectTransform()->anchoredPosition(), (engine::Vector2{0, 0}));
  auto* empty = Image(10, 10, nullptr);
  RawImageExtensions::ScaleToDimension(*empty, {100, 100});
  // Without a texture there is no aspect to fit, so the size stays as it was.
  EXPECT_EQ(empty->rectTransform()->sizeDelta(), (engine::Vector2{10, 10}));

  struct Case {
    float boxW, boxH, padding, angle;
    bool texture;
    engine::Vector2 size;
  };
  // The texture is 400 x 200, aspect 2. Padding is a fraction: 0.1 leaves 0.9 of the box, 270 wide
  // and so 135 high. At 90 and 270 degrees the box sides trade places: 300 x 200 offers a width of
  // 200, giving 200 x 100, while 180 degrees behaves like 0. With no texture the size collapses to
  // zero, unlike in ScaleToDimension.
  for (const Case& c : {Case{300, 300, 0, 0, true, {300, 150}}, Case{300, 300, 0.1f, 0, true, {270, 135}},
                        Case{300, 200, 0, 90, true, {200, 100}}, Case{300, 200, 0, 270, true, {200, 100}},
                        Case{300, 200, 0, 180, true, {300, 150}}, Case{300, 300, 0, 0, false, {0, 0}}}) {
    auto* fitted = Image(c.boxW, c.boxH, c.texture ? std::make_shared<Texture2D>(400, 200) : nullptr);
    // The angle has to be set before SizeToParent, which reads it to choose the box sides.
    fitted->rectTransform()->SetLocalEulerAngles({0, 0, c.angle});
    const engine::Vector2 got = RawImageExtensions::SizeToParent(*fitted, c.padding);
    EXPECT_NEAR(got.x, c.size.x, 1e-3) << c.boxW << "x" << c.boxH << " pad " << c.padding << " at " << c.angle;
    EXPECT_NEAR(got.y, c.size.y, 1e-3) << c.boxW << "x" << c.boxH << " pad " << c.padding << " at " << c.angle;
    EXPECT_EQ(fitted->rectTransform()->sizeDelta(), got);
  }
}

TEST_F(PictureHelpersTest, ExifOrientationIsReadAndTheDownloaderLogsWhatItGot) {
  for (int orientation : {1, 3, 6, 8}) {
    // A new reader per picture, so an orientation left from the previous one can't pass the check.
    engine::ExifReader reader;
    EXPECT_TRUE(reader.ReadJpeg(JpegWithOrientation(orientation), "test"));
    EXPECT_EQ(reader.orientation(), orientation);
  }
  engine::ExifReader plain;
  // The encoder writes no EXIF block, so the read fails and the orientation keeps its undefined
  // value.
  EXPECT_FALSE(plain.ReadJpeg(engine::ImageEncoding::EncodeToJPG(*Pattern(2, 2)), "plain"));
  EXPECT_EQ(plain.orientation(), engine::ExifReader::kUndefinedOrientation);

  HttpTestServer server;
  const std::vector<uint8_t> photo = JpegWithOrientation(6);
  server.Route("GET", "/photo.jpg", HttpTestResponse{200, {{"Content-Type", "image/jpeg"}}, Text(photo)});
  auto* reader = engine::GameObject::Create("Exif")->AddComponent<VantrelGames::ReadEXIF>();
  reader->StartTask(reader->LoadTexture(server.Url("/photo.jpg")));
  // The byte count in the line ties it to this picture and shows that the whole body arrived.
  const std::string done = "Finished Getting Image -> SIZE: " + std::to_string(photo.size());
  ASSERT_TRUE(StepUntil([&] { return mLogs.Contains(done); }));

  reader->StartTask(reader->LoadByteArrayIntoTexture(server.Url("/missing.jpg")));
  // The second request has reached the server, but its answer may still be on the way.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2 && mLogs.Count("Finished Getting Image") == 1; }));
  // Further frames give the routine time to handle the error, so a wrongly logged success would
  // appear before the count is checked.
  RunFor(0.5);
  EXPECT_EQ(mLogs.Count("Finished Getting Image"), 1u) << "an HTTP error ends the routine";
}

}  // namespace
