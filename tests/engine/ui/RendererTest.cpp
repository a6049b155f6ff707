// Drawn pictures checked where the layout puts each widget (no reference pictures).
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "UiFixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Gives each test a 320 x 240 screen with one root canvas of order 0. Positions are screen pixels
// counted from the bottom left with y going up, the same way PixelAt is asked, so a box's numbers
// can be compared directly with the pixels read.
class Drawing : public uitest::UiFixture {
protected:
  // The base constructor has already reset the screen, so the size set here holds for the test,
  // and the base destructor resets it again afterwards.
  Drawing() {
    engine::Screen::SetResolution(320, 240);
    mCanvas = RootCanvas("Canvas");
  }
  // The box covers the pixels from its lower-left corner up to, but not including, corner plus
  // size. The corner is counted from the parent's own lower-left corner, so a box at {20, 20}
  // inside one at {200, 150} starts at {220, 170}.
  engine::Image* Box(engine::RectTransform* parent, Vector2 at, Vector2 size, Color color) {
    auto* image = Placed("Box", parent, at, size)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
  }
  // The tolerance of 0.02 is about five steps of an 8-bit channel, which leaves room for the
  // rounding of a blended colour such as half red.
  static void ExpectColor(Color actual, Color expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
  }
  // The bounding box of pixels that are not the black background, and how many there are.
  Rect Ink(const Rect& within, int& count) const {
    // The limits start inside out, so the first inked pixel sets all four of them.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    count = 0;
    for (int y = int(within.yMin()); y < int(within.yMax()); ++y)
      for (int x = int(within.xMin()); x < int(within.xMax()); ++x) {
        const Color c = mRenderer.PixelAt(x, y);
        // Faint edge pixels are left out: a white glyph pixel needs about a tenth of its full
        // strength to count, while pure red, green or blue sums to 1 and counts too.
        if (c.r + c.g + c.b < 0.3f) continue;
        ++count;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    // The upper limits are the last inked pixels, so one is added to get the far edge: ink from x
    // 20 to 29 gives a width of 10. Without ink the limits are still inside out, and an empty
    // rectangle is returned instead.
    return count ? Rect::MinMax({float(x0), float(y0)}, {float(x1 + 1), float(y1 + 1)}) : Rect{};
  }
  engine::Canvas* mCanvas;
  engine::UiRenderer mRenderer;
};

const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(Drawing, ImagesFillTheirRectanglesInLayerOrderWithTintAlphaAndMasks) {
  Box(RectOf(mCanvas), {20, 20}, {60, 40}, kRed);
  engine::Canvas* over = RootCanvas("Over", 1);
  // Red covers x 20 to 80 and blue x 60 to 120 at the same height, so they overlap from 60 to 80,
  // where the samples at x 70 and 79 are taken.
  Box(RectOf(over), {60, 20}, {60, 40}, kBlue);
  engine::Image* faded = Box(RectOf(mCanvas), {200, 20}, {40, 40}, kRed);
  // Half-transparent red over opaque black gives 0.5 red, while the pixel's own alpha stays 1.
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  engine::Image* frame = Box(RectOf(mCanvas), {200, 150}, {40, 40}, {0, 1, 0, 1});
  frame->gameObject()->AddComponent<engine::RectMask2D>();
  // The child spans x 220 to 320 and y 170 to 270, but the mask is the frame's own rectangle,
  // ending at x 240 and y 190. Blue is left only in the frame's upper-right quarter, so (230, 180)
  // is blue and (250, 200) is background.
  Box(frame->rectTransform(), {20, 20}, {100, 100}, kBlue);
  mRenderer.Render(kBlack);

  ASSERT_EQ(mRenderer.width(), 320);
  ExpectColor(mRenderer.PixelAt(30, 30), kRed);
  ExpectColor(mRenderer.PixelAt(70, 30), kBlue);  // the higher layer is drawn over the red
  ExpectColor(mRenderer.PixelAt(100, 50), kBlue);
  ExpectColor(mRenderer.PixelAt(10, 10), kBlack);
  ExpectColor(mRenderer.PixelAt(79, 59), kBlue);
  ExpectColor(mRenderer.PixelAt(30, 61), kBlack);  // just above the red box
  ExpectColor(mRenderer.PixelAt(220, 40), {0.5f, 0, 0, 1});
  ExpectColor(mRenderer.PixelAt(205, 155), {0, 1, 0, 1});
  ExpectColor(mRenderer.PixelAt(230, 180), kBlue);
  ExpectColor(mRenderer.PixelAt(250, 200), kBlack);  // outside the mask

  std::vector<uint8_t> rgba;
  mRenderer.ReadPixels(rgba);
  // Rows top down: screen y 30 is row 240 - 1 - 30.
  const size_t at = (size_t(240 - 1 - 30) * 320 + 30) * 4;
  // Four bytes a pixel put row 209, column 30 at (209 * 320 + 30) * 4 = 267640, the red channel of
  // screen pixel (30, 30).
  EXPECT_EQ(rgba[at], 255);
  EXPECT_EQ(rgba[at + 1], 0);
}

TEST_F(Drawing, SpritesAreTintedSlicedAndFilled) {
  auto texture = std::make_shared<engine::Texture2D>(8, 8);
  // A white texture leaves the tint unchanged, so the expected colours are simply those given to
  // the images.
  texture->Fill(255, 255, 255, 255);
  auto sprite = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});
  engine::Image* tinted = Box(RectOf(mCanvas), {10, 10}, {50, 50}, kBlue);
  tinted->SetSprite(sprite);
  tinted->SetType(engine::Image::Type::Sliced);
  engine::Image* pie = Box(RectOf(mCanvas), {100, 100}, {80, 80}, kRed);
  pie->SetSprite(sprite);
  pie->SetType(engine::Image::Type::Filled);
  pie->SetFillMethod(engine::Image::FillMethod::Radial360);
  pie->SetFillOrigin(2);  // from the top, clockwise: a quarter is the top-right quadrant
  pie->SetFillAmount(0.25f);
  mRenderer.Render(kBlack);
  // The second frame draws the same sprites again, so the texture count below also shows that
  // nothing is added to the cache from frame to frame.
  mRenderer.Render(kBlack);

  ExpectColor(mRenderer.PixelAt(35, 35), kBlue);
  ExpectColor(mRenderer.PixelAt(11, 11), kBlue);
  // The pie's centre is (140, 140). The three samples lie in its top-right, top-left and
  // bottom-right quadrants, and only the first is filled.
  ExpectColor(mRenderer.PixelAt(160, 160), kRed);
  ExpectColor(mRenderer.PixelAt(120, 160), kBlack);
  ExpectColor(mRenderer.PixelAt(160, 120), kBlack);
  EXPECT_EQ(mRenderer.CachedTextureCount(), 1u);  // one texture, converted once for both
}

TEST_F(Drawing, LatinAndKannadaLabelsInkInsideTheirRectangles) {
  struct Case {
    const char* text;
    Vector2 at;
  };
  // The boxes cover y 150 to 210 and y 40 to 100. They do not overlap, so no pixel is counted
  // twice when their ink is added up.
  const Case cases[] = {{"Rummy 13", {20, 150}}, {"ಕನ್ನಡ ಆಟ", {20, 40}}};
  for (const Case& c : cases) {
    auto* label = Placed(c.text, RectOf(mCanvas), c.at, {200, 60})->gameObject()->AddComponent<engine::Text>();
    label->SetText(c.text);
    label->SetFontSize(28);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  mRenderer.Render(kBlack);
  int total = 0;
  // Only the count over the whole screen matters here, so the returned rectangle is dropped.
  Ink({0, 0, 320, 240}, total);
  int inside = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Rect box{c.at.x, c.at.y, 200, 60};
    int count = 0;
    const Rect ink = Ink(box, count);
    inside += count;
    EXPECT_GT(count, 150);  // real glyphs, not a missing-glyph box or nothing
    // Centred: the ink's middle is near the box's middle.
    EXPECT_NEAR(ink.center().x, box.center().x, 15);
    EXPECT_NEAR(ink.center().y, box.center().y, 12);
    EXPECT_GT(ink.width, 60);
  }
  EXPECT_EQ(inside, total);  // no ink outside the two rectangles
}

TEST_F(Drawing, AFocusedInputFieldShowsItsCaretAfterTheTextAndItsSelectionBehindIt) {
  engine::RectTransform* box = Placed("Field", RectOf(mCanvas), {20, 100}, {280, 50});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  auto* label = Placed("Text", box, {0, 0}, {280, 50})->gameObject()->AddComponent<engine::Text>();
  label->SetFontSize(30);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  field->SetTextComponent(label);
  field->SetText("abc");
  // The caret has to be on in the one frame rendered, so it must not depend on a blink phase.
  field->caretBlinkRate = 0;
  field->caretColor = {0, 1, 0, 1};
  field->selectionColor = kBlue;
  field->ActivateInputField();
  field->MoveTextEnd(false);
  mRenderer.Render(kBlack);

  // The caret: green pixels right of the text's ink, inside the field.
  int inkCount = 0;
  // The caret is inked too, since green alone passes the threshold, so the right edge found here
  // takes in the caret as well as the letters.
  const Rect ink = Ink({20, 100, 280, 50}, inkCount);
  int caretX = -1;
  // Columns are searched from the left, and the outer condition ends the search once a column is
  // found, so caretX is the caret's left edge. White letters are not mistaken for it, because
  // their red and blue are high as well.
  for (int x = 20; x < 300 && caretX < 0; ++x)
    for (int y = 100; y < 150; ++y)
      if (const Color c = mRenderer.PixelAt(x, y); c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) {
        caretX = x;
        break;
      }
  // With a caret one pixel wide at x 72 the ink ends at 73, and 72 is at least 71. If no green was
  // found, caretX is still -1 and any ink in the field makes this fail.
  EXPECT_GE(caretX, int(ink.xMax()) - 2);
  EXPECT_LT(caretX, int(ink.xMax()) + 10);

  // Selecting "b" puts blue behind it, nowhere near the caret's old place.
  field->SetSelection(1, 2);
  mRenderer.Render(kBlack);
  // The "c" stands between the selected "b" and the old caret column, so no blue may lie right of
  // that column.
  int blue = 0, blueRight = 0;
  for (int x = 20; x < 300; ++x)
    for (int y = 100; y < 150; ++y)
      if (const Color c = mRenderer.PixelAt(x, y); c.b > 0.9f && c.r < 0.1f) {
        ++blue;
        if (x > caretX) ++blueRight;
      }
  EXPECT_GT(blue, 50);
  EXPECT_EQ(blueRight, 0);
  field->DeactivateInputField();
  mRenderer.Render(kBlack);
  // Compared exactly, at half the field's height: once the field is deactivated, neither caret nor
  // selection may leave a trace there.
  EXPECT_EQ(mRenderer.PixelAt(caretX, 125), kBlack);
}

TEST_F(Drawing, CameraAndNestedCanvasesLandWhereTheirLayoutSays) {
  // A camera canvas: the camera sits off the origin and shows 24 pixels a unit (5 units half-height).
  engine::GameObject* cameraNode = engine::GameObject::Create("Camera");
  cameraNode->AddComponent<engine::Transform>()->SetPosition({7, -3, -10});
  auto* camera = cameraNode->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);
  engine::Canvas* viewed = RootCanvas("Viewed", 2);
  viewed->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  viewed->SetWorldCamera(camera);
  // The canvas follows the camera, so the box keeps its screen place, x 200 to 250 and y 20 to 50,
  // although the camera is away from the origin. The samples at x 199 and y 51 lie just outside
  // it.
  Box(RectOf(viewed), {200, 20}, {50, 30}, kBlue);

  // A nested canvas sorting above its parent's later siblings.
  engine::Image* back = Box(RectOf(mCanvas), {20, 150}, {80, 60}, kRed);
  auto* nested = back->gameObject()->AddComponent<engine::Canvas>();
  nested->SetOverrideSorting(true);
  // The boxes overlap from x 60 to 100. In plain sibling order the later green one would cover the
  // red there, and the nested canvas's higher order turns that round.
  nested->SetSortingOrder(1);
  Box(RectOf(mCanvas), {60, 150}, {80, 60}, {0, 1, 0, 1});
  mRenderer.Render(kBlack);

  ExpectColor(mRenderer.PixelAt(225, 35), kBlue);
  ExpectColor(mRenderer.PixelAt(199, 35), kBlack);
  ExpectColor(mRenderer.PixelAt(225, 51), kBlack);
  ExpectColor(mRenderer.PixelAt(80, 180), kRed);  // the later green sibling is under it
  ExpectColor(mRenderer.PixelAt(120, 180), {0, 1, 0, 1});
}

}  // namespace
