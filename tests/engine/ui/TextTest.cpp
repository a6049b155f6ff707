// Label markup, code-point lengths and measured sizes.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

namespace {

using engine::RichText::CodePointCount;
using engine::RichText::StripTags;
using engine::RichText::ToMarkup;

TEST(RichTextMarkup, TagsBecomeSpansAndEverythingElseStaysText) {
  struct Case {
    const char* text;
    const char* markup;
    const char* plain;
  };
  const Case cases[] = {
      {"<b>Win</b> big", "<b>Win</b> big", "Win big"},
      {"<color=red>Trying</color>", "<span foreground=\"red\">Trying</span>", "Trying"},
      {"<color=#FF000080>half</color>", "<span foreground=\"#FF0000\" fgalpha=\"32896\">half</span>", "half"},
      {"A<size=36>♦</size>", "A<span size=\"36864\">♦</span>", "A♦"},
      {"<size=50%>s</size>", "<span size=\"7168\">s</span>", "s"},
      {"<i><u>x</u></i>", "<i><u>x</u></i>", "x"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d", "a < b & c > d"},
      {"<foo>bar</foo>", "&lt;foo&gt;bar&lt;/foo&gt;", "<foo>bar</foo>"},
      {"<b>x</i></b>", "<b>x&lt;/i&gt;</b>", "x</i>"},
      {"<b>open", "<b>open</b>", "open"},
      {"<color=>x</color>", "&lt;color=&gt;x&lt;/color&gt;", "<color=>x</color>"},
      {"<size=big>x</size>", "&lt;size=big&gt;x&lt;/size&gt;", "<size=big>x</size>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToMarkup(c.text, true, 14), c.markup);
    EXPECT_EQ(StripTags(c.text), c.plain);
  }
  EXPECT_EQ(ToMarkup("<b>x</b>", false, 14), "&lt;b&gt;x&lt;/b&gt;");
}

TEST(RichTextMarkup, LengthsCountCodePoints) {
  EXPECT_EQ(CodePointCount("Rummy"), 5u);
  EXPECT_EQ(CodePointCount("ಕನ್ನಡ"), 5u);     // 15 bytes
  EXPECT_EQ(CodePointCount("हिन्दी"), 6u);    // 18 bytes
  EXPECT_EQ(CodePointCount("తెలుగు"), 6u);
  EXPECT_EQ(CodePointCount("\xE0\xB2"), 2u);  // a cut-off sequence: one U+FFFD per byte
}

class Labels : public uitest::UiFixture {
protected:
  engine::Text* Label(const std::string& text, float size = 20) {
    engine::RectTransform* rect = Node("Label", RectOf(RootCanvas("Canvas")), {200, 50});
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetText(text);
    return label;
  }
};

TEST_F(Labels, PreferredSizesFollowTextSizeAndWrapping) {
  engine::Text* label = Label("Play now");
  const float width = label->preferredWidth();
  EXPECT_GT(width, 40);
  EXPECT_LT(width, 160);
  label->SetText("Play now, play now");
  EXPECT_GT(label->preferredWidth(), 2 * width);
  label->SetText("Play now");
  label->SetFontSize(40);
  EXPECT_NEAR(label->preferredWidth(), 2 * width, width * 0.1f);
  // Tags take no room.
  label->SetText("<b></b>Play<color=red> now</color>");
  label->SetFontSize(20);
  EXPECT_NEAR(label->preferredWidth(), width, 1);

  // Kannada shapes to glyphs of its own font: it has width and one line's height.
  label->SetText("ಕನ್ನಡ");
  EXPECT_GT(label->preferredWidth(), 20);
  const float oneLine = label->preferredHeight();
  EXPECT_GT(oneLine, 15);

  // Narrower than the text, a wrapping label grows in height.
  label->SetText("one two three four five six seven eight");
  const float unwrapped = label->preferredWidth();
  label->rectTransform()->SetSizeDelta({unwrapped / 3, 50});
  EXPECT_GT(label->preferredHeight(), 2.5f * oneLine * 0.8f);
}

TEST_F(Labels, FitterSizesALabelToItsTextAndTextChangesAreAnnounced) {
  engine::Text* label = Label("Deal");
  int announced = 0;
  engine::Text::TextChanged().Add(engine::Delegate<void(engine::Text*)>::Bind(label, [&](engine::Text* t) {
    if (t == label) ++announced;
  }));
  auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, label->preferredWidth());
  label->SetText("Deal again");
  label->SetText("Deal again");
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, label->preferredWidth());
  EXPECT_EQ(announced, 1);
}

// A label's height at a width is the text measured wrapped at that width, whether or not it is
// looked up there: as wide as its box or wider, the text is measured no more.
TEST_F(Labels, HeightAtEachWidthIsTheTextWrappedThere) {
  const char* texts[] = {"Row 0 ಕನ್ನಡ", "one two three four five six seven eight", "first\nsecond line",
                         "<b>Bold</b> and <size=30>large</size> words", "trailing spaces   ", "हिन्दी तెలుగు"};
  const float widthsOfText[] = {2.0f, 1.0f, 0.999f, 0.5f, 0.2f};
  for (const char* text : texts) {
    engine::Text* label = Label(text);
    const float unwrapped = label->preferredWidth();
    for (const float part : widthsOfText) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(part) + " of its width");
      label->rectTransform()->SetSizeDelta({unwrapped * part, 50});
      const unsigned long measured = engine::TextShaper::MeasureCount();
      const float height = label->preferredHeight();
      if (part >= 1) {
        EXPECT_EQ(engine::TextShaper::MeasureCount(), measured);
      }
      EXPECT_EQ(height, engine::TextShaper::Measure(label->Markup(), label->Style(), unwrapped * part).y);
    }
    // Running over its box, a label is as high as its unwrapped text.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->preferredHeight(), engine::TextShaper::Measure(label->Markup(), label->Style(), -1).y);
  }
}

TEST_F(Labels, ATextMeasuredBeforeIsNotMeasuredAgain) {
  engine::Text* label = Label("Waiting for players");
  const float waiting = label->preferredWidth();
  label->preferredHeight();
  label->SetText("Your turn");
  const float turn = label->preferredWidth();
  label->preferredHeight();
  const unsigned long measured = engine::TextShaper::MeasureCount();
  // Set back to a text it had, and shown by a second label in the same style: the sizes are known.
  label->SetText("Waiting for players");
  EXPECT_EQ(label->preferredWidth(), waiting);
  label->preferredHeight();
  engine::Text* other = Label("Your turn");
  EXPECT_EQ(other->preferredWidth(), turn);
  other->preferredHeight();
  EXPECT_EQ(engine::TextShaper::MeasureCount(), measured);
  // Another size is measured.
  other->SetFontSize(30);
  EXPECT_GT(other->preferredWidth(), turn);
  EXPECT_GT(engine::TextShaper::MeasureCount(), measured);
}

}  // namespace
