/*
 * Holds a text and its style, and measures it lazily for layout. Setters that affect shape or size
 * go through Changed, which drops the cached markup and measurements and marks the layout dirty.
 * The next size query rebuilds what it needs: markup first, then the unwrapped size, then a
 * wrapped height only if the box is narrower than that.
 */
#include "engine/ui/Text.h"

#include "engine/core/SceneChanges.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

Event<Text*>& Text::TextChanged() {
  static Event<Text*> event;
  return event;
}

void Text::Changed() {
  ++mRevision;
  mMarkupValid = false;
  // Negative means not measured.
  mPreferredWidth = -1;
  mHeightAtWidth = -1;
  SceneChanges::NoteLook();
  LayoutRebuilder::MarkElementDirty(gameObject());
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == mAlignment) return;
  // Alignment doesn't affect the measured size, so the caches and the layout are left alone.
  mAlignment = alignment;
  SceneChanges::NoteLook();
}

void Text::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  Changed();
  // Raised after Changed, so a listener that asks for a size gets one for the new text.
  TextChanged().Raise(this);
}

std::string Text::GetParsedText() const { return mRichText ? RichText::StripTags(mText) : mText; }
// Counts code points in the raw text, so rich text tags are included, unlike in GetParsedText.
size_t Text::length() const { return RichText::CodePointCount(mText); }

void Text::SetFont(std::string family) {
  if (family.empty() || family == mStyle.family) return;
  mStyle.family = std::move(family);
  Changed();
}

void Text::SetFontSize(float size) {
  if (size <= 0 || size == mStyle.size) return;
  mStyle.size = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == mFontStyle) return;
  mFontStyle = style;
  mStyle.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  mStyle.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  Changed();
}

void Text::SetRichText(bool on) {
  if (on == mRichText) return;
  mRichText = on;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == mWrap) return;
  mWrap = mode;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == mStyle.lineSpacing) return;
  mStyle.lineSpacing = spacing;
  Changed();
}

void Text::OnEnable() { LayoutRebuilder::MarkDirty(); }

const std::string& Text::Markup() const {
  if (!mMarkupValid) {
    mMarkup = RichText::ToMarkup(mText, mRichText, mStyle.size);
    mMarkupValid = true;
  }
  return mMarkup;
}

float Text::preferredWidth() const {
  if (mPreferredWidth < 0) {
    const Vector2 unwrapped = TextShaper::Measure(Markup(), mStyle, -1);
    mPreferredWidth = unwrapped.x;
    // Kept with the width because one unwrapped measurement yields both; preferredHeight relies on
    // this call to fill it.
    mUnwrappedHeight = unwrapped.y;
  }
  return mPreferredWidth;
}

float Text::preferredHeight() const {
  const RectTransform* rect = rectTransform();
  // Zero stands for no wrapping and leads to the unwrapped height below.
  const float width = mWrap == HorizontalWrapMode::Wrap && rect ? rect->rect().width : 0;
  if (width != mHeightAtWidth) {
    // Text as wide as its box or narrower breaks no line there: its height is the unwrapped one,
    // measured with its width, and it is not looked up again at every width a layout gives it.
    const float unwrappedWidth = preferredWidth();
    // With an unwrapped width of 120, a box of 150 reuses the unwrapped height, while a box of 80
    // is shaped again at 80.
    mPreferredHeight = width <= 0 || width >= unwrappedWidth ? mUnwrappedHeight
                                                             : TextShaper::Measure(Markup(), mStyle, width).y;
    mHeightAtWidth = width;
  }
  return mPreferredHeight;
}

bool Text::HeightsHoldAtWidth(float width) const {
  if (mHeightAtWidth < 0) return false;  // not measured since the last change
  if (mWrap != HorizontalWrapMode::Wrap || width == mHeightAtWidth) return true;
  // As preferredHeight tells them: at no width or one at least the unwrapped width, no line breaks.
  const auto unwrapped = [this](float w) { return w <= 0 || w >= mPreferredWidth; };
  // Two different widths share a height when neither breaks a line: for text 120 wide, a height
  // measured at 150 holds at 200 but not at 80.
  return mPreferredWidth >= 0 && unwrapped(width) && unwrapped(mHeightAtWidth);
}

}  // namespace engine
