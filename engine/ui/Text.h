#pragma once
// A rich-text label: UTF-8 text in a font, size and style, with the markup of RichText.h when
// `richText` is on, aligned in its rectangle and wrapped at its width (or running over it).
// Its preferred width is the unwrapped text's width; its preferred height the height wrapped at the
// current width. Sizes are measured once per change of text or style. Every change of text raises
// the labels' shared `TextChanged` event. Main thread only.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextShaper.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
public:
  const std::string& text() const { return mText; }
  void SetText(std::string text);
  // The text as a reader sees it (tags removed when rich text is on).
  std::string GetParsedText() const;
  // Length of the text in code points, tags included.
  size_t length() const;

  const std::string& font() const { return mStyle.family; }
  void SetFont(std::string family);
  float fontSize() const { return mStyle.size; }
  void SetFontSize(float size);
  FontStyle fontStyle() const { return mFontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return mAlignment; }
  void SetAlignment(TextAnchor alignment);
  bool richText() const { return mRichText; }
  void SetRichText(bool on);
  HorizontalWrapMode horizontalOverflow() const { return mWrap; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  float lineSpacing() const { return mStyle.lineSpacing; }
  void SetLineSpacing(float spacing);

  float preferredWidth() const override;
  float preferredHeight() const override;
  // True when the label does not wrap, or when at `width` it breaks the same lines as at the width
  // its height was last measured at (both at least its unwrapped width), once measured since its
  // last change.
  bool HeightsHoldAtWidth(float width) const override;

  // The drawing markup and style (used by the renderer).
  const std::string& Markup() const;
  const TextStyle& Style() const { return mStyle; }
  // Goes up with every change of what the label shows.
  uint64_t revision() const { return mRevision; }

  static Event<Text*>& TextChanged();

  void OnEnable() override;

private:
  void Changed();

  std::string mText;
  TextStyle mStyle;
  FontStyle mFontStyle = FontStyle::Normal;
  TextAnchor mAlignment = TextAnchor::UpperLeft;
  bool mRichText = true;
  HorizontalWrapMode mWrap = HorizontalWrapMode::Wrap;
  uint64_t mRevision = 0;
  // Measured on demand, forgotten on every change.
  mutable std::string mMarkup;
  mutable bool mMarkupValid = false;
  mutable float mPreferredWidth = -1;
  mutable float mUnwrappedHeight = 0;  // with mPreferredWidth
  mutable float mHeightAtWidth = -1;
  mutable float mPreferredHeight = 0;
};

}  // namespace engine
