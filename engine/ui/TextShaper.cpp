/*
 * Turns markup and a style into a Pango layout, for two uses: Measure fills a throwaway layout and
 * keeps just its size in a cache, while Layout fills one that lives on in a Shaped for painting.
 * Both go through Configure and Fill, which is what makes measured and drawn sizes agree. Layout
 * must run before Paint and DrawEditing, as it stores the position they draw at; without a layout
 * they do nothing. Pango's lengths are integers in units of 1/PANGO_SCALE pixel, hence the
 * conversions throughout.
 */
#include "engine/ui/TextShaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/TextMeasureCache.h"

namespace engine::TextShaper {
namespace {

// Pango scales points by resolution / 72, so at 72 a size of 14 is 14 pixels; at 96 it would come
// out near 18.7.
constexpr double kPointsAsPixels = 72.0;

// Applied to the measuring context and to each drawing layout's context alike. With hinted metrics
// or rounded positions in one of them, a label could wrap at a different word than its measured
// height assumed. Pango copies the options, so they are destroyed here.
void Configure(PangoContext* context) {
  pango_cairo_context_set_resolution(context, kPointsAsPixels);
  pango_context_set_round_glyph_positions(context, FALSE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

// The context that measuring uses, made once.
PangoContext* MeasureContext() {
  // Held for the life of the process; no reference to it is dropped.
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    Configure(c);
    return c;
  }();
  return context;
}

// Sets font, width and text on a new or reused layout. Markup that does not parse is shown
// literally, tags and all, after a warning, so a bad tag does not blank the label.
void Fill(PangoLayout* layout, const std::string& markup, const TextStyle& style, float wrapWidth) {
  PangoFontDescription* font = pango_font_description_new();
  // Pango reads a comma-separated family list in order, so the two named fonts step in when the
  // style's family is missing or lacks a glyph.
  pango_font_description_set_family(font, (style.family + ",Noto Sans,DejaVu Sans").c_str());
  pango_font_description_set_size(font, int(style.size * PANGO_SCALE));
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout, style.lineSpacing);
  // A width of -1 turns wrapping off; 200 pixels become 200 * 1024 = 204800 units.
  pango_layout_set_width(layout, wrapWidth > 0 ? int(wrapWidth * PANGO_SCALE) : -1);
  // Breaks between words, and inside a word only when it does not fit on a line by itself.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  GError* error = nullptr;
  PangoAttrList* attributes = nullptr;
  char* plain = nullptr;
  // On success the caller owns both the attribute list and the plain text. The layout takes its
  // own reference and copy, so both are released below. Byte offsets into the layout count this
  // plain text, without tags.
  if (pango_parse_markup(markup.c_str(), int(markup.size()), 0, &attributes, &plain, nullptr, &error)) {
    pango_layout_set_text(layout, plain, -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    g_free(plain);
  } else {
    Log::Warning(std::string("Label markup not understood, drawn as plain text: ") + (error ? error->message : ""));
    if (error) g_error_free(error);
    pango_layout_set_text(layout, markup.c_str(), int(markup.size()));
  }
}

// Dividing as float keeps fractions of a pixel: 1536 units give 1.5.
Vector2 LogicalSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {float(logical.width) / PANGO_SCALE, float(logical.height) / PANGO_SCALE};
}

// Texts measured lately: screens show the same few texts on many labels, and counters and timers
// go back to texts they showed before.
constexpr size_t kMeasuredTexts = 1024;
TextMeasureCache& Measured() {
  static TextMeasureCache cache(kMeasuredTexts);
  return cache;
}
unsigned long gMeasurements = 0;

}  // namespace

Vector2 Measure(const std::string& markup, const TextStyle& style, float wrapWidth) {
  // Every width that does not wrap measures alike.
  if (wrapWidth <= 0) wrapWidth = -1;
  // Returned by value, because a later Add may drop the entry that the pointer aims into.
  if (const Vector2* known = Measured().Find(markup, style, wrapWidth)) return *known;
  PangoLayout* layout = pango_layout_new(MeasureContext());
  Fill(layout, markup, style, wrapWidth);
  const Vector2 size = LogicalSize(layout);
  g_object_unref(layout);
  ++gMeasurements;
  Measured().Add(markup, style, wrapWidth, size);
  return size;
}

unsigned long MeasureCount() { return gMeasurements; }

// Owns one reference to its layout. The header only declares this type, which keeps Pango out of
// it; ShapedPtr therefore needs a deleter defined here, where the type is complete.
class Shaped {
public:
  PangoLayout* layout = nullptr;
  // The width last given to Fill; a different one forces a refill even when the text is unchanged.
  float wrapWidth = -1;
  double x = 0, y = 0;  // where the last Draw put the layout
  ~Shaped() {
    if (layout) g_object_unref(layout);
  }
};

void ShapedDeleter::operator()(Shaped* shaped) const { delete shaped; }

// The caret is drawn this wide (pixels) at its byte's position.
constexpr double kCaretWidth = 2;

// Works in three steps: make or update the layout, refill it when text or width changed, then
// place it in the box. Alignment and box position are applied on each call, so moving a label does
// not refill it.
Rect Layout(_cairo* cr, ShapedPtr& shaped, bool unchanged, const std::string& markup, const TextStyle& style, Rect box,
            TextAnchor alignment, bool wrap) {
  const float wrapWidth = wrap ? box.width : -1;
  if (!shaped) shaped.reset(new Shaped);
  if (!shaped->layout) {
    shaped->layout = pango_cairo_create_layout(cr);
    Configure(pango_layout_get_context(shaped->layout));
    // The context was changed behind the layout's back, so the layout must be told to drop what it
    // computed from it.
    pango_layout_context_changed(shaped->layout);
    // A new layout is empty, so it must be filled whatever the caller says.
    unchanged = false;
  } else {
    // The same layout on a new transform.
    pango_cairo_update_layout(cr, shaped->layout);
  }
  PangoLayout* layout = shaped->layout;
  if (!unchanged || wrapWidth != shaped->wrapWidth) {
    Fill(layout, markup, style, wrapWidth);
    shaped->wrapWidth = wrapWidth;
  }
  const int a = static_cast<int>(alignment);
  // Anchors count row by row, three to a row: value 5 gives column 2 and row 1, so right-aligned
  // and vertically centred.
  const int column = a % 3, row = a / 3;
  pango_layout_set_alignment(layout, column == 0 ? PANGO_ALIGN_LEFT : column == 1 ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const float width = float(logical.width) / PANGO_SCALE, height = float(logical.height) / PANGO_SCALE;
  // Without wrapping the layout has no width of its own: place its lines by hand.
  shaped->x = wrap ? box.x : box.x + (box.width - width) * float(column) * 0.5f;
  // Half the spare height per row: a 20-pixel text in a 50-pixel box moves down 0, 15 or 30. A
  // text taller than the box gives a negative shift; centred, 70 in 50 starts 10 above the box and
  // runs 10 below it.
  shaped->y = box.y + (box.height - height) * float(row) * 0.5f;
  // Ink, lines (where a selection is filled) and a caret after the last character.
  const double left = std::min(ink.x, logical.x) / double(PANGO_SCALE) - kCaretWidth;
  const double top = std::min(ink.y, logical.y) / double(PANGO_SCALE);
  const double right = std::max(ink.x + ink.width, logical.x + logical.width) / double(PANGO_SCALE) + kCaretWidth;
  const double bottom = std::max(ink.y + ink.height, logical.y + logical.height) / double(PANGO_SCALE);
  return {float(shaped->x + left), float(shaped->y + top), float(right - left), float(bottom - top)};
}

void Paint(_cairo* cr, const ShapedPtr& shaped, Color color) {
  if (!shaped || !shaped->layout) return;
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_move_to(cr, shaped->x, shaped->y);
  pango_cairo_show_layout(cr, shaped->layout);
}

// Offsets are bytes of the layout's text and may come in either order. The selection becomes one
// rectangle per line it touches.
void DrawEditing(_cairo* cr, const ShapedPtr& shaped, int selectionStart, int selectionEnd, Color selection, bool caret,
                 int caretByte, Color color) {
  if (!shaped || !shaped->layout) return;
  PangoLayout* layout = shaped->layout;
  const int lo = std::min(selectionStart, selectionEnd), hi = std::max(selectionStart, selectionEnd);
  if (lo < hi) {
    cairo_set_source_rgba(cr, selection.r, selection.g, selection.b, selection.a);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
      // The part of the selection on this line: bytes 3 to 12 on a line covering 10 to 15 give 10
      // to 12.
      const int start = std::max(lo, line->start_index), end = std::min(hi, line->start_index + line->length);
      // In a do-while loop, continue still evaluates the condition, so the iterator moves on to
      // the next line.
      if (start >= end) continue;
      PangoRectangle extents;
      pango_layout_iter_get_line_extents(it, nullptr, &extents);
      int x0 = 0, x1 = 0;
      pango_layout_line_index_to_x(line, start, FALSE, &x0);
      pango_layout_line_index_to_x(line, end, FALSE, &x1);
      // x0 and x1 count from the line's own left edge, so extents.x adds the shift from alignment.
      // In right-to-left text the end lies left of the start, hence the min and abs.
      const double left = shaped->x + double(extents.x + std::min(x0, x1)) / PANGO_SCALE;
      cairo_rectangle(cr, left, shaped->y + double(extents.y) / PANGO_SCALE, double(std::abs(x1 - x0)) / PANGO_SCALE,
                      double(extents.height) / PANGO_SCALE);
      cairo_fill(cr);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
  }
  if (!caret) return;
  PangoRectangle strong;
  // The strong cursor is where text of the layout's base direction would be inserted. Its
  // rectangle has no width, so kCaretWidth supplies one.
  pango_layout_get_cursor_pos(layout, caretByte, &strong, nullptr);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_rectangle(cr, shaped->x + double(strong.x) / PANGO_SCALE, shaped->y + double(strong.y) / PANGO_SCALE, kCaretWidth,
                  double(strong.height) / PANGO_SCALE);
  cairo_fill(cr);
}

}  // namespace engine::TextShaper
