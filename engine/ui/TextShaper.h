#pragma once
// Lays out and shapes label text with Pango (HarfBuzz underneath), so that Devanagari, Kannada and
// Telugu come out right; the fonts are the system's (Noto, DejaVu), picked per script by fallback.
// One drawing resolution makes a point one pixel, and glyph positions are not rounded, so that a
// text measures the same at every scale it is drawn at. Main thread only.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

struct _cairo;

namespace engine {

struct TextStyle {
  std::string family = "Noto Sans";
  float size = 14;  // pixels
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1.0f;  // multiple of the font's line height
};

namespace TextShaper {
// Size of `markup` (from RichText::ToMarkup) in pixels; wrapped at `wrapWidth` when that is > 0.
// Sizes are kept (TextMeasureCache.h): a text measured lately in the same style and width is not
// measured again.
Vector2 Measure(const std::string& markup, const TextStyle& style, float wrapWidth);
// How many texts were measured (not found among those kept).
unsigned long MeasureCount();
// A shaped text, kept between frames so that an unchanged label is not shaped again.
class Shaped;
struct ShapedDeleter {
  void operator()(Shaped* shaped) const;
};
using ShapedPtr = std::unique_ptr<Shaped, ShapedDeleter>;

// Lays out `markup` in `box` (in the current user space of `cr`, y down), aligned by `alignment`,
// wrapped at the box's width when `wrap`. `shaped` holds the shaping of the last call: it is reused
// while `unchanged` and the wrap width is the same. Returns the rectangle the text may cover when
// painted (its ink and its lines, with room for a caret), in the same space.
Rect Layout(_cairo* cr, ShapedPtr& shaped, bool unchanged, const std::string& markup, const TextStyle& style, Rect box,
            TextAnchor alignment, bool wrap);
// Paints what the last Layout of `shaped` laid out, in `color` (spans may set their own colours), in
// the current user space of `cr` (the one it was laid out in).
void Paint(_cairo* cr, const ShapedPtr& shaped, Color color);
// After a Paint: fills the selection between two byte offsets of the drawn text with `selection`
// (nothing when they are equal) and, when `caret` is set, draws a caret at `caretByte` in `color`.
void DrawEditing(_cairo* cr, const ShapedPtr& shaped, int selectionStart, int selectionEnd, Color selection, bool caret,
                 int caretByte, Color color);
}  // namespace TextShaper

}  // namespace engine
