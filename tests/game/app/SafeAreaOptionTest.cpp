// The --safe-area option: its text, the screen it sets, and the program taking it.
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "app/SafeAreaOption.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;

// A table of texts, each with the result the parser must give: four whole numbers (x, y, width,
// height) and an optional exact orientation name. A negative x, a zero width, a fraction, a space,
// a sixth field or a lower-case name refuses the whole text.
TEST(SafeAreaOption, ReadsAreaAndOrientationAndRefusesOtherForms) {
  const struct {
    const char* text;
    bool ok;
    Rect area;
    // Stays empty when the text names no orientation, so the parser reports that rather than
    // filling in a default.
    std::optional<ScreenOrientation> orientation;
  } cases[] = {
      {"80,0,1200,720", true, {80, 0, 1200, 720}, std::nullopt},
      {"0,0,1280,690,LandscapeRight", true, {0, 0, 1280, 690}, ScreenOrientation::LandscapeRight},
      {"0,60,720,1220,PortraitUpsideDown", true, {0, 60, 720, 1220}, ScreenOrientation::PortraitUpsideDown},
      {"80,0,1200", false, {}, std::nullopt},
      {"80,0,1200,720,LandscapeLeft,x", false, {}, std::nullopt},
      {"80,0,1200,720,landscape", false, {}, std::nullopt},
      {"-1,0,1200,720", false, {}, std::nullopt},
      {"0,0,0,720", false, {}, std::nullopt},
      {"0,0,12.5,720", false, {}, std::nullopt},
      {"0, 0,1200,720", false, {}, std::nullopt},
      {"", false, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto option = app::ParseSafeArea(c.text);
    ASSERT_EQ(option.has_value(), c.ok) << c.text;
    // A refused text has no value to read; the assertion above has already checked that refusal
    // was expected.
    if (!option) continue;
    EXPECT_EQ(option->area, c.area) << c.text;
    EXPECT_EQ(option->orientation, c.orientation) << c.text;
  }
}

TEST(SafeAreaOption, SetsTheScreenOnlyWhenTheAreaFitsIt) {
  Screen::Reset();
  std::string why;
  // 100 + 1200 = 1300 passes the 1280-pixel width, so the area is refused although its text
  // parses.
  EXPECT_FALSE(app::ApplySafeArea(*app::ParseSafeArea("100,0,1200,720,Portrait"), why));
  EXPECT_NE(why.find("reaches past the screen of 1280x720"), std::string::npos) << why;
  // A refusal changes nothing: the Portrait in the same option is not applied either.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

  ASSERT_TRUE(app::ApplySafeArea(*app::ParseSafeArea("0,0,1200,720,LandscapeRight"), why));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  // The strip left beside the area becomes the cutout: 1280 - 1200 = 80 pixels wide, starting at x
  // 1200.
  EXPECT_EQ(Screen::cutouts(), (std::vector<Rect>{{1200, 0, 80, 720}}));
  // The screen's state is static, so it is put back for tests that run later in this process.
  Screen::Reset();
}

TEST(SafeAreaOption, TheProgramTakesItAndRefusesABadOne) {
  testsupport::TempDir dir;
  const std::string data = (dir.Path() / "data").string();
  const auto good = testsupport::RunProcess(RUMMY_CLIENT_PATH, {"--data", data, "--safe-area", "80,0,1200,720"}, "");
  EXPECT_EQ(good.exitCode, 0) << good.err;
  // 80 + 1200 = 1280 just fits, and with no orientation given the screen's LandscapeLeft stands.
  EXPECT_NE(good.err.find("rummy-client: safe area 80,0 1200x720, orientation LandscapeLeft"), std::string::npos)
      << good.err;

  // The first has only three numbers; the second has four, but its width of 2000 passes the
  // screen's.
  for (const char* bad : {"80,0,1200", "0,0,2000,720"}) {
    const auto refused = testsupport::RunProcess(RUMMY_CLIENT_PATH, {"--data", data, "--safe-area", bad}, "");
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_EQ(refused.err.find("rummy-client: safe area"), std::string::npos) << bad;
  }
}

}  // namespace
