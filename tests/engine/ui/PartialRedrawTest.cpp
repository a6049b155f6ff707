// The renderer keeps its picture and draws again only where something changed: after every frame
// of random changes to a screen of many nodes, the kept picture equals, pixel for pixel, a whole
// picture drawn afresh; a frame with no change draws nothing; a small change draws a small part.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DamageRegion.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiRenderer.h"
#include "UiFixture.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Vector2;

// Drives one long-lived renderer through scene changes and checks its picture against that of a
// second renderer built new for each comparison. A frame goes in a fixed order: change nodes,
// Step, Render into mRenderer, then read LastDrawn or call ExpectSameAsWhole, which draws the same
// scene again. Counts of drawn and listed frames show how much work was done, so a renderer that
// simply redrew everything would fail too. The last test needs no scene and checks the tile
// arithmetic of DamageRegion alone. The checkered sprite has half its squares see-through, so what
// lies beneath it matters.
std::shared_ptr<engine::Sprite> Checker(int size) {
  auto texture = std::make_shared<engine::Texture2D>(size, size);
  std::vector<engine::Color32> pixels;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels.push_back(((x / 4 + y / 4) % 2) ? engine::Color32{240, 200, 40, 255} : engine::Color32{30, 90, 200, 160});
  texture->SetPixels32(pixels);
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

class PartialRedraw : public uitest::UiFixture {
protected:
  // Set before a test body builds its canvas. The 400 and 300 written out in the tests, and the
  // row width used in the failure message, depend on this size.
  PartialRedraw() { engine::Screen::SetResolution(400, 300); }

  // The kept picture against a whole picture drawn by a renderer of its own.
  void ExpectSameAsWhole(const std::string& when) {
    // Having drawn nothing before, this renderer has no kept picture to lean on. The scene must
    // not change between the caller's Render and this call, and that Render must have used
    // kBackground, or the two pictures differ for reasons that have nothing to do with what was
    // kept.
    engine::UiRenderer whole;
    whole.Render(kBackground);
    mRenderer.ReadPixels(mKept);
    whole.ReadPixels(mFresh);
    // The loop below indexes both buffers by the size of mKept, so unequal sizes must stop here. A
    // failed ASSERT returns from this function only; the test that called it runs on.
    ASSERT_EQ(mKept.size(), mFresh.size());
    // Starting at the size, past the last index, lets the first difference found win the min.
    size_t differ = 0, first = mKept.size();
    for (size_t i = 0; i < mKept.size(); ++i)
      if (mKept[i] != mFresh[i]) {
        ++differ;
        first = std::min(first, i);
      }
    // The buffers hold four bytes a pixel, so byte 1610 is pixel 402, which on rows of 400 is
    // column 2 of row 1.
    ASSERT_EQ(differ, 0u) << when << ": first at pixel " << first / 4 % 400 << ", " << first / 4 / 400 << " (rows down)";
  }
  // Joins the rectangles of the latest Render into one box. The box may cover far more than was
  // drawn: two tiles in opposite corners give the whole screen. An upper limit checked against it
  // is therefore stricter than one on the drawn area itself.
  PixelRect DrawnBounds() const {
    PixelRect all;
    for (const PixelRect& r : mRenderer.LastDrawn()) all = all.Union(r);
    return all;
  }

  static constexpr Color kBackground{0.1f, 0.1f, 0.12f, 1};
  engine::UiRenderer mRenderer;
  std::vector<uint8_t> mKept, mFresh;
};

TEST_F(PartialRedraw, RandomChangesLeaveThePictureAsAWholeRedrawWouldDrawIt) {
  // A fixed seed makes a failing frame come back on the next run. The standard fixes the numbers
  // of mt19937 but not how the distributions use them, so another standard library may build
  // another scene.
  std::mt19937 random(20261231);
  auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  // Both ends of the distribution are included, hence n - 1: pick(3) gives 0, 1 or 2. n must not
  // be 0, as the unsigned subtraction would wrap to the largest size_t.
  auto pick = [&random](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random)); };
  // Alpha stays at 0.3 or more, so a new colour cannot make a node vanish; below 1 it lets lower
  // nodes show through, which makes the drawing order matter.
  auto colour = [&] { return Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.3f, 1)}; };

  engine::Canvas* canvas = RootCanvas("Canvas");
  engine::RectTransform* root = RectOf(canvas);
  const auto sprite = Checker(24);
  // Two masked panels (one inside the other, one turned), a faded group, and loose nodes.
  engine::RectTransform* panel = Placed("Panel", root, {40, 40}, {200, 160});
  panel->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* inner = Placed("Inner", panel, {30, 30}, {120, 90});
  inner->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
  inner->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.5f, 0.3f, 1});
  // Turned, so that its edges cross the pixel rows at a slant instead of running along them.
  inner->SetLocalEulerAngles({0, 0, 12});
  engine::RectTransform* faded = Placed("Faded", root, {220, 120}, {160, 160});
  auto* group = faded->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.7f);
  // Nodes are dealt out to these by i % 4, 12 to each. The four keep their own places in the tree
  // for the whole test; only the nodes hung under them change parent.
  std::vector<engine::RectTransform*> parents{root, panel, inner, faded};

  std::vector<engine::RectTransform*> nodes;
  std::vector<engine::Image*> images;
  std::vector<engine::Text*> labels;
  const char* words[] = {"Deal", "ರಮ್ಮಿ", "टेबल", "Pool 101", "జోకర్", "Drop"};
  for (int i = 0; i < 48; ++i) {
    engine::RectTransform* parent = parents[size_t(i) % parents.size()];
    // Positions reach past the sides of the 200 x 160 panel, so a node can hang over a mask's edge
    // or lie wholly outside it.
    engine::RectTransform* node = Placed("Node" + std::to_string(i), parent, {uniform(-20, 300), uniform(-20, 220)},
                                         {uniform(10, 90), uniform(10, 60)});
    nodes.push_back(node);
    // Every third node is a label, which gives 16 labels and 32 images.
    if (i % 3 == 2) {
      auto* label = node->gameObject()->AddComponent<engine::Text>();
      // Here i % 3 is 2, so i % 6 is 2 or 5 and the labels begin with two of the six words; the
      // others come in with the retext step.
      label->SetText(words[size_t(i) % 6]);
      label->SetFontSize(uniform(10, 22));
      label->SetColor(colour());
      labels.push_back(label);
    } else {
      auto* image = node->gameObject()->AddComponent<engine::Image>();
      image->SetColor(colour());
      if (i % 3 == 1) {
        image->SetSprite(sprite);
        // i runs 1, 4, 7, 10 and so on here, so odd and even alternate: 8 sliced images and 8
        // filled ones. The 16 images with i % 3 equal to 0 are given no sprite.
        image->SetType(i % 2 ? engine::Image::Type::Sliced : engine::Image::Type::Filled);
        image->SetFillAmount(uniform(0, 1));
      }
      images.push_back(image);
    }
  }
  Step();
  mRenderer.Render(kBackground);
  ExpectSameAsWhole("first frame");

  int partialFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // One to three changes share a frame, so damage from several nodes, or from several changes of
    // one node, has to add up.
    const int changes = 1 + int(pick(3));
    std::string what;
    for (int c = 0; c < changes; ++c) {
      // pick(9) gives 0 to 8; 8 has no case of its own and lands in default.
      switch (pick(9)) {
        case 0: {
          engine::RectTransform* n = nodes[pick(nodes.size())];
          // Both the place left and the place reached need drawing: marking only the new one would
          // leave the old image behind in the kept picture.
          n->SetAnchoredPosition(n->anchoredPosition() + Vector2{uniform(-30, 30), uniform(-30, 30)});
          what += " move";
          break;
        }
        case 1:
          images[pick(images.size())]->SetColor(colour());
          what += " recolour";
          break;
        case 2:
          // The frame number makes the text new even when a later frame picks the same word for
          // the same label.
          labels[pick(labels.size())]->SetText(words[pick(6)] + std::to_string(frame));
          what += " retext";
          break;
        case 3: {
          engine::GameObject* go = nodes[pick(nodes.size())]->gameObject();
          // Flips the node's own flag, so a node hidden in one frame can return in a later one.
          // Changes made to it while hidden must show when it does.
          go->SetActive(!go->activeSelf());
          what += " hide/show";
          break;
        }
        case 4: {
          engine::GameObject* go = nodes[pick(nodes.size())]->gameObject();
          // The parent's child count includes the node itself, so it is at least 1 and the index
          // stays within 0 to count - 1.
          go->SetSiblingIndex(int(pick(go->GetParent()->ChildCount())));
          what += " reorder";
          break;
        }
        case 5: {
          auto* mask = panel->gameObject()->GetComponent<engine::RectMask2D>();
          // Either the cutting is switched off or on, or its rectangle changes size. Both ways,
          // nodes that were not touched themselves can gain or lose visible parts.
          if (pick(2)) {
            mask->SetEnabled(!mask->enabled());
          } else {
            panel->SetSizeDelta({uniform(120, 260), uniform(100, 200)});
          }
          what += " mask";
          break;
        }
        case 6:
          // One value changes the look of the nodes under the group, though none of them is
          // touched.
          group->SetAlpha(uniform(0, 1));
          what += " fade";
          break;
        case 7: {
          engine::RectTransform* n = nodes[pick(nodes.size())];
          // The new parent comes from the four containers, never from nodes, so no node can become
          // its own ancestor. The move can bring the node under another mask or group.
          n->gameObject()->SetParent(parents[pick(parents.size())]->gameObject());
          what += " reparent";
          break;
        }
        default:
          // Picks from all 32 images, of which 8 were built as Filled.
          images[pick(images.size())]->SetFillAmount(uniform(0, 1));
          what += " fill";
          break;
      }
    }
    Step();
    mRenderer.Render(kBackground);
    // The box around the drawn parts is compared, so a frame with small changes in far corners
    // counts as whole. The count guards against a renderer that passes the picture comparisons by
    // drawing everything each time.
    if (DrawnBounds().Area() < 400L * 300L) ++partialFrames;
    // The words gathered in what name the frame's changes in the order they were made, such as
    // "frame 17: move fade".
    ExpectSameAsWhole("frame " + std::to_string(frame) + ":" + what);
  }
  // Most frames drew only a part of the picture.
  EXPECT_GT(partialFrames, 60);
}

TEST_F(PartialRedraw, AFrameWithNoChangeDrawsNothingAndASmallChangeDrawsAroundIt) {
  engine::RectTransform* root = RectOf(RootCanvas("Canvas"));
  auto* box = Placed("Box", root, {100, 100}, {40, 30})->gameObject()->AddComponent<engine::Image>();
  box->SetColor({1, 0, 0, 1});
  auto* label = Placed("Label", root, {200, 50}, {120, 40})->gameObject()->AddComponent<engine::Text>();
  label->SetText("Turn 30");
  Step();
  mRenderer.Render(kBackground);
  EXPECT_EQ(mRenderer.DrawnFrames(), 1u);
  // An ASSERT, since the next line reads element 0 of the list.
  ASSERT_EQ(mRenderer.LastDrawn().size(), 1u);
  EXPECT_EQ(mRenderer.LastDrawn()[0], (PixelRect{0, 0, 400, 300}));

  for (int i = 0; i < 30; ++i) {
    Step();
    mRenderer.Render(kBackground);
  }
  EXPECT_EQ(mRenderer.DrawnFrames(), 1u);
  // LastDrawn speaks of the latest Render even when that drew nothing, so the first frame's
  // rectangle must be gone from it.
  EXPECT_TRUE(mRenderer.LastDrawn().empty());

  // The box turns blue: the frame draws about its rectangle (rows counted down from the top).
  box->SetColor({0, 0, 1, 1});
  Step();
  mRenderer.Render(kBackground);
  EXPECT_EQ(mRenderer.DrawnFrames(), 2u);
  // With tiles of 128 x 64 the box, columns 100 to 140 and rows 170 to 200, crosses the tile edges
  // at x = 128 and y = 192. Its four tiles span 0 to 256 by 128 to 256, which is 32768 of the
  // screen's 120000 pixels.
  const PixelRect drawn = DrawnBounds();
  EXPECT_LE(drawn.x0, 100);
  EXPECT_GE(drawn.x1, 140);
  // World y grows upward while rows grow downward, so the box's top edge at 130 becomes its first
  // row, 170.
  EXPECT_LE(drawn.y0, 300 - 130);
  EXPECT_GE(drawn.y1, 300 - 100);
  // At most the four tiles the box reaches.
  EXPECT_LE(drawn.Area(), 4L * engine::DamageRegion::kTileWidth * engine::DamageRegion::kTileHeight);
  // Compared here, before the background changes below, because the comparison draws with
  // kBackground.
  ExpectSameAsWhole("recoloured");

  // A new background, a change of screen size and Invalidate draw the whole picture.
  mRenderer.Render({0, 0, 0, 1});
  EXPECT_EQ(DrawnBounds(), (PixelRect{0, 0, 400, 300}));
  // Colour and scene stay as they were in the last frame, so Invalidate alone has to bring about
  // the drawing.
  mRenderer.Invalidate();
  mRenderer.Render({0, 0, 0, 1});
  EXPECT_EQ(DrawnBounds(), (PixelRect{0, 0, 400, 300}));
  engine::Screen::SetResolution(320, 200);
  Step();
  mRenderer.Render({0, 0, 0, 1});
  EXPECT_EQ(DrawnBounds(), (PixelRect{0, 0, 320, 200}));
}

// A label's text is painted once and copied from then on, and plain rectangles are written into
// the picture directly: each change below must show as a whole redraw of the same scene draws it.
TEST_F(PartialRedraw, KeptLabelPicturesAndPlainRectanglesFollowEveryChangeOfLook) {
  engine::RectTransform* root = RectOf(RootCanvas("Canvas"));
  engine::RectTransform* holder = Placed("Holder", root, {60, 60}, {240, 160});
  auto* group = holder->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* place = Placed("Label", holder, {20, 40}, {180, 40});
  auto* label = place->gameObject()->AddComponent<engine::Text>();
  label->SetText("ರಮ್ಮಿ <color=#ff0000>Pool</color> 101");
  label->SetFontSize(18);
  // A box with edges inside pixels, half see-through, under the label.
  engine::RectTransform* boxPlace = Placed("Box", holder, {10.4f, 30.7f}, {120.3f, 50.6f});
  auto* box = boxPlace->gameObject()->AddComponent<engine::Image>();
  box->SetColor({0.2f, 0.6f, 0.9f, 0.5f});
  // Siblings are drawn in order, so index 0 puts the box beneath the label although it was created
  // later.
  boxPlace->gameObject()->SetSiblingIndex(0);
  Step();
  mRenderer.Render(kBackground);
  ExpectSameAsWhole("first frame");

  struct Change {
    const char* name;
    // The lambdas hold references to the test's locals, so they may run only while the test body
    // does.
    std::function<void()> apply;
  };
  // Each change works on the look the earlier ones left, so the order matters. "shown" has an
  // effect only after "hidden", and the move from {20, 40} to {27, 45} is a whole 7 by 5 pixels
  // because the holder is not scaled yet.
  const std::vector<Change> changes = {
      {"recoloured", [&] { label->SetColor({0.9f, 0.8f, 0.1f, 1}); }},
      {"see-through", [&] { label->SetColor({0.9f, 0.8f, 0.1f, 0.4f}); }},
      {"faded with its group", [&] { group->SetAlpha(0.5f); }},
      {"moved by whole pixels", [&] { place->SetAnchoredPosition({27, 45}); }},
      {"moved by parts of a pixel", [&] { place->SetAnchoredPosition({27.35f, 45.8f}); }},
      {"retexted", [&] { label->SetText("Drop"); }},
      {"bigger", [&] { label->SetFontSize(26); }},
      {"turned", [&] { place->SetLocalEulerAngles({0, 0, 10}); }},
      {"scaled", [&] { holder->SetLocalScale({1.5f, 1.25f, 1}); }},
      {"hidden", [&] { place->gameObject()->SetActive(false); }},
      {"shown", [&] { place->gameObject()->SetActive(true); }},
      {"box moved and filled", [&] {
         boxPlace->SetAnchoredPosition({3.2f, 11.9f});
         box->SetType(engine::Image::Type::Filled);
         box->SetFillMethod(engine::Image::FillMethod::Horizontal);
         // 0.37 of a width of 120.3 is about 44.5, or 66.8 pixels under the holder's scale of 1.5,
         // so the filled part is not a whole number of pixels wide.
         box->SetFillAmount(0.37f);
       }},
      {"box filled from the top", [&] {
         box->SetFillMethod(engine::Image::FillMethod::Vertical);
         box->SetFillOrigin(1);
         // 0.61 of a height of 50.6 is about 30.9, or 38.6 pixels at the holder's vertical scale
         // of 1.25.
         box->SetFillAmount(0.61f);
       }},
      {"box opaque", [&] { box->SetColor({0.8f, 0.1f, 0.3f, 1}); }},
  };
  for (const Change& change : changes) {
    change.apply();
    Step();
    mRenderer.Render(kBackground);
    // Without this, a change with no effect on the scene would pass the comparison and prove
    // nothing.
    EXPECT_FALSE(mRenderer.LastDrawn().empty()) << change.name;
    ExpectSameAsWhole(change.name);
  }
}

// A frame where nothing changed does not walk the nodes; a change of anything drawn, through each
// of its setters, is seen by the next frame and drawn as a whole redraw would draw it.
TEST_F(PartialRedraw, EveryChangeOfLookIsSeenAndARestingFrameListsNothing) {
  engine::RectTransform* root = RectOf(RootCanvas("Canvas"));
  engine::RectTransform* outer = Placed("Outer", root, {20, 20}, {360, 260});
  auto* outerGroup = outer->gameObject()->AddComponent<engine::CanvasGroup>();
  // Below 1, so that the step where the inner group ignores its parents changes the picture; with
  // an outer alpha of 1 it would look the same.
  outerGroup->SetAlpha(0.6f);
  engine::RectTransform* innerPlace = Placed("Inner", outer, {0, 0}, {360, 260});
  auto* innerGroup = innerPlace->gameObject()->AddComponent<engine::CanvasGroup>();
  const auto sprite = Checker(24);
  auto* image = Placed("Image", innerPlace, {10, 10}, {90, 50})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  auto* pie = Placed("Pie", innerPlace, {110, 10}, {60, 60})->gameObject()->AddComponent<engine::Image>();
  pie->SetColor({0.9f, 0.3f, 0.2f, 1});
  pie->SetType(engine::Image::Type::Filled);
  pie->SetFillAmount(0.3f);
  auto picture = std::make_shared<engine::Texture2D>(16, 8);
  picture->Fill(200, 40, 90, 255);
  auto* raw = Placed("Raw", innerPlace, {180, 10}, {80, 40})->gameObject()->AddComponent<engine::RawImage>();
  raw->SetTexture(picture);
  engine::RectTransform* maskPlace = Placed("Mask", innerPlace, {10, 100}, {100, 60});
  auto* mask = maskPlace->gameObject()->AddComponent<engine::Mask>();
  auto* maskImage = maskPlace->gameObject()->AddComponent<engine::Image>();
  maskImage->SetColor({0.3f, 0.8f, 0.4f, 1});
  // As large as the mask but shifted by half its width and height, so only a 50 x 30 corner lies
  // inside and the rest has to be cut off.
  Placed("Masked", maskPlace, {50, 30}, {100, 60})->gameObject()->AddComponent<engine::Image>()->SetColor({0.1f, 0.2f, 0.9f, 1});
  auto* label = Placed("Label", innerPlace, {130, 110}, {200, 50})->gameObject()->AddComponent<engine::Text>();
  label->SetText("Pool 101");
  label->SetFontSize(20);
  Step();
  mRenderer.Render(kBackground);
  ExpectSameAsWhole("first frame");

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The entries build on each other. The sprite has to be gone before putting it back is a change,
  // the material must be set before its offset is, and the raw texture is removed only after the
  // steps that need one.
  const std::vector<Change> changes = {
      {"colour", [&] { pie->SetColor({0.2f, 0.9f, 0.3f, 1}); }},
      {"alpha", [&] { pie->SetAlpha(0.5f); }},
      {"tint", [&] { image->SetTint({0.5f, 0.5f, 1, 1}); }},
      {"sprite gone", [&] { image->SetSprite(nullptr); }},
      {"sprite back", [&] { image->SetSprite(sprite); }},
      {"sliced", [&] { image->SetType(engine::Image::Type::Sliced); }},
      {"simple, keeping its ratio", [&] {
         // The sprite is square and the image 90 x 50, so keeping the ratio and stretching give
         // different pictures.
         image->SetType(engine::Image::Type::Simple);
         image->SetKeepRatio(true);
       }},
      {"material", [&] { image->SetMaterial(std::make_shared<engine::Material>("Scroll")); }},
      {"material offset", [&] {
         image->SetKeepRatio(false);
         // Writes to the material and not to the image, so the renderer must notice a change in an
         // object the image refers to.
         image->material()->SetTextureOffset("_MainTex", {0.25f, 0});
       }},
      {"sprite's pixels", [&] {
         // The image keeps its sprite and the sprite its texture; only the pixels inside are new,
         // so comparing pointers would miss this change.
         sprite->texture()->Fill(250, 250, 250, 255);
         sprite->texture()->Apply();
       }},
      {"fill amount", [&] { pie->SetFillAmount(0.8f); }},
      {"fill method", [&] { pie->SetFillMethod(engine::Image::FillMethod::Radial180); }},
      {"fill origin", [&] { pie->SetFillOrigin(2); }},
      {"fill the other way", [&] { pie->SetFillClockwise(false); }},
      {"raw texture", [&] {
         auto other = std::make_shared<engine::Texture2D>(8, 8);
         // A single flat colour, so showing another part of it in the next step alters no pixel.
         // The loop still expects that step to draw: a changed setting marks the area, whether or
         // not the pixels come out different.
         other->Fill(20, 200, 220, 255);
         raw->SetTexture(other);
       }},
      {"raw part shown", [&] { raw->SetUvRect({0.25f, 0, 0.5f, 1}); }},
      {"raw texture gone", [&] { raw->SetTexture(nullptr); }},
      {"mask graphic hidden", [&] { mask->SetShowMaskGraphic(false); }},
      {"mask graphic shown", [&] { mask->SetShowMaskGraphic(true); }},
      {"inner group", [&] { innerGroup->SetAlpha(0.5f); }},
      {"inner group alone", [&] { innerGroup->SetIgnoreParentGroups(true); }},
      {"inner group under the outer", [&] { innerGroup->SetIgnoreParentGroups(false); }},
      {"outer group", [&] { outerGroup->SetAlpha(0.9f); }},
      {"text", [&] { label->SetText("Drop"); }},
      {"alignment", [&] { label->SetAlignment(engine::TextAnchor::MiddleRight); }},
      {"font size", [&] { label->SetFontSize(28); }},
  };
  for (const Change& change : changes) {
    // Read anew for each change, so that the checks below count this change alone.
    const uint64_t listed = mRenderer.ListedFrames();
    change.apply();
    Step();
    mRenderer.Render(kBackground);
    // Exactly one listing, even where a change calls several setters, as the material offset does.
    EXPECT_EQ(mRenderer.ListedFrames(), listed + 1) << change.name;
    EXPECT_FALSE(mRenderer.LastDrawn().empty()) << change.name;
    ExpectSameAsWhole(change.name);
    // The next frames, with nothing changed, neither list nor draw.
    for (int i = 0; i < 3; ++i) {
      Step();
      mRenderer.Render(kBackground);
    }
    // Measured from before the change, so a listing by one of the three resting frames would show
    // here.
    EXPECT_EQ(mRenderer.ListedFrames(), listed + 1) << change.name;
    EXPECT_TRUE(mRenderer.LastDrawn().empty()) << change.name;
  }
  // Setting what is already there changes nothing.
  const uint64_t listed = mRenderer.ListedFrames();
  pie->SetColor(pie->color());
  // This sprite and the shown mask graphic below are the state in which the list of changes ended.
  // If that list changes, these values must still match its end, or the calls become real changes.
  image->SetSprite(sprite);
  raw->SetUvRect(raw->uvRect());
  mask->SetShowMaskGraphic(true);
  innerGroup->SetAlpha(innerGroup->alpha());
  label->SetAlignment(label->alignment());
  Step();
  mRenderer.Render(kBackground);
  EXPECT_EQ(mRenderer.ListedFrames(), listed);
}

// A caret blinks on the clock with nothing else changing: each blink is drawn, and the frames
// between blinks neither list nor draw.
TEST_F(PartialRedraw, ABlinkingCaretIsDrawnAtEachBlinkOnly) {
  engine::RectTransform* box = Placed("Field", RectOf(RootCanvas("Canvas")), {20, 100}, {280, 50});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  auto* label = Placed("Text", box, {0, 0}, {280, 50})->gameObject()->AddComponent<engine::Text>();
  label->SetFontSize(24);
  field->SetTextComponent(label);
  field->SetText("Pool");
  field->caretColor = {0, 1, 0, 1};
  field->ActivateInputField();
  field->MoveTextEnd(false);
  Step();
  mRenderer.Render(kBackground);
  ExpectSameAsWhole("focused");

  // Taken after the first frame, so that its listing is not counted among those of the blinks.
  const uint64_t listed = mRenderer.ListedFrames();
  int blinks = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Read before Step moves the clock, to be compared with the value after it. Going dark and
    // coming back each count as a blink.
    const bool shown = field->caretVisible();
    // 60 steps of 0.05 seconds cover 3 seconds.
    Step(0.05);
    mRenderer.Render(kBackground);
    const bool blinked = field->caretVisible() != shown;
    blinks += blinked ? 1 : 0;
    // An equality, so it fails both for a blink that was not drawn and for drawing without a
    // blink.
    EXPECT_EQ(!mRenderer.LastDrawn().empty(), blinked) << "frame " << frame;
    ExpectSameAsWhole("frame " + std::to_string(frame));
  }
  // Keeps the test from passing idly: a caret that stood still would satisfy the other checks.
  EXPECT_GE(blinks, 4);
  EXPECT_EQ(mRenderer.ListedFrames() - listed, uint64_t(blinks));
}

TEST(DamageRegions, MarkTilesAndGiveThemAsFewRectangles) {
  struct Case {
    const char* name;
    // The far edges are not included: {130, 70, 131, 71} is the single pixel at column 130, row
    // 70.
    std::vector<PixelRect> added;
    // Compared as a list, so the order counts as well, with upper tiles first.
    std::vector<PixelRect> expected;
  };
  // A 300 x 150 picture: tiles of 128 x 64, the last column 44 wide and the last row 22 high.
  const std::vector<Case> cases = {
      {"one pixel, one tile", {{130, 70, 131, 71}}, {{128, 64, 256, 128}}},
      {"across a tile edge", {{120, 10, 140, 20}}, {{0, 0, 256, 64}}},
      {"apart stay apart", {{0, 0, 10, 10}, {260, 130, 270, 140}}, {{0, 0, 128, 64}, {256, 128, 300, 150}}},
      {"a column of runs joins", {{5, 5, 10, 140}}, {{0, 0, 128, 150}}},
      {"runs of different widths stay apart", {{5, 5, 200, 10}, {5, 70, 10, 80}}, {{0, 0, 256, 64}, {0, 64, 128, 128}}},
      {"cut to the picture", {{-50, -50, 1, 1}, {299, 149, 400, 400}}, {{0, 0, 128, 64}, {256, 128, 300, 150}}},
      {"empty is nothing", {{5, 5, 5, 20}}, {}},
      {"whole", {{0, 0, 300, 150}}, {{0, 0, 300, 150}}},
  };
  for (const Case& c : cases) {
    engine::DamageRegion region;
    region.Reset(300, 150);
    for (const PixelRect& r : c.added) region.Add(r);
    EXPECT_EQ(region.rects(), c.expected) << c.name;
    // The expected rectangles do not overlap, so their sum is the marked area; the case cut to the
    // picture gives 128 * 64 + 44 * 22 = 9160.
    long area = 0;
    for (const PixelRect& r : c.expected) area += r.Area();
    EXPECT_EQ(region.Area(), area) << c.name;
    // The case is told by its name, so renaming "whole" would break this check.
    EXPECT_EQ(region.Whole(), std::string(c.name) == "whole") << c.name;
  }
  // Many scattered tiles are given as their bounding box.
  engine::DamageRegion region;
  region.Reset(1280, 720);
  // Marks 20 tiles, ten side by side in each of rows 0 and 2. They come back as two runs and not
  // as one box, so what counts is the number of rectangles left after joining, not the number of
  // tiles.
  for (int i = 0; i < 10; ++i) {
    region.Add({i * 128, 0, i * 128 + 1, 1});
    region.Add({i * 128, 128, i * 128 + 1, 129});
  }
  EXPECT_EQ(region.rects(), (std::vector<PixelRect>{{0, 0, 1280, 64}, {0, 128, 1280, 192}}));
  // Clears the marks as well as setting the size: tiles left from before would widen the box below
  // from 1152 to 1280.
  region.Reset(1280, 720);
  // Five columns by six rows with a gap between neighbours, so none of the 30 tiles can join
  // another. The last are column 8 and row 10, which puts the box's far corner at 9 * 128 = 1152
  // and 11 * 64 = 704.
  for (int i = 0; i < 10; i += 2)
    for (int row = 0; row < 12; row += 2) region.Add({i * 128, row * 64, i * 128 + 1, row * 64 + 1});
  EXPECT_EQ(region.rects(), (std::vector<PixelRect>{{0, 0, 1152, 704}}));
}

}  // namespace
