#include "engine/ui/UiRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"

namespace engine {
namespace {
constexpr double kPi = 3.14159265358979323846;

struct CachedTexture {
  std::weak_ptr<Texture2D> texture;
  uint64_t revision = 0;
  cairo_surface_t* surface = nullptr;
};

// RGBA rows (top down, straight alpha) into Cairo's premultiplied native-endian ARGB.
cairo_surface_t* ToSurface(const Texture2D& texture) {
  const int w = std::max(texture.width(), 1), h = std::max(texture.height(), 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::vector<uint8_t>& px = texture.pixels();
  for (int y = 0; y < texture.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < texture.width(); ++x) {
      const size_t i = (size_t(y) * size_t(texture.width()) + size_t(x)) * 4;
      const uint32_t a = px[i + 3];
      const uint32_t r = px[i] * a / 255, g = px[i + 1] * a / 255, b = px[i + 2] * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Local space of a node (y up) onto the picture (y down).
void SetNodeMatrix(cairo_t* cr, const Affine2& screenFromLocal, int height) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, screenFromLocal.a, -screenFromLocal.b, screenFromLocal.c, -screenFromLocal.d,
                    screenFromLocal.tx, double(height) - screenFromLocal.ty);
  cairo_set_matrix(cr, &m);
}

// The map from a layer's world space to screen pixels.
Affine2 ScreenFromWorld(const Canvas& layer) {
  const Camera* camera = layer.EventCamera();
  if (!camera) return {};
  const float ppu = camera->PixelsPerUnit();
  const Vector3 c = camera->Center();
  return {ppu, 0, 0, ppu, float(Screen::width()) / 2 - c.x * ppu, float(Screen::height()) / 2 - c.y * ppu};
}

// The texture property an image's material scrolls.
constexpr const char* kMainTexture = "_MainTex";

bool IsWhite(Color c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// Paints `surface`'s region (top-down pixels) into `box` (current user space, y down), tinted.
void PaintRegion(cairo_t* cr, cairo_surface_t* surface, double sx, double sy, double sw, double sh, double bx, double by,
                 double bw, double bh, Color tint, bool wrap = false) {
  if (sw <= 0 || sh <= 0 || bw <= 0 || bh <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, bx, by, bw, bh);
  cairo_clip(cr);
  cairo_translate(cr, bx, by);
  cairo_scale(cr, bw / sw, bh / sh);
  cairo_translate(cr, -sx, -sy);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(pattern, wrap ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  if (IsWhite(tint)) {
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, tint.a);
  } else {
    cairo_push_group(cr);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
    cairo_mask(cr, pattern);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, tint.a);
  }
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

// What share of the pixel column (or row) starting at `p` lies between `lo` and `hi`.
inline float Share(int p, double lo, double hi) { return float(std::min(double(p) + 1, hi) - std::max(double(p), lo)); }

// A premultiplied colour laid over a share of a pixel, in fixed point (8 bits of fraction): each
// channel becomes `add` + channel * `keep`, two channels at a time. The colours are rounded down, so
// that a channel never passes 255, and the alpha added is what `keep` leaves out, so that an opaque
// pixel stays opaque.
struct Over {
  uint32_t addRedBlue = 0, addAlphaGreen = 0, keep = 256;

  // `src` is alpha, red, green, blue (premultiplied, 0 to 255).
  Over(const float (&src)[4], float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    keep = std::min(256u, uint32_t((1 - src[0] / 255 * share) * 256 + 0.5f));
    auto fixed = [share](float v) { return uint32_t(v * share * 256); };
    addRedBlue = fixed(src[1]) << 16 | fixed(src[3]);
    addAlphaGreen = (255 * (256 - keep)) << 16 | fixed(src[2]);
  }
  uint32_t operator()(uint32_t dst) const {
    const uint32_t redBlue = (dst & 0x00FF00FFu) * keep + addRedBlue + 0x00800080u;
    const uint32_t alphaGreen = ((dst >> 8) & 0x00FF00FFu) * keep + addAlphaGreen + 0x00800080u;
    return ((redBlue >> 8) & 0x00FF00FFu) | (alphaGreen & 0xFF00FF00u);
  }
};

// Paints `color` over the picture's pixels (Cairo's premultiplied native-endian ARGB) inside the
// rectangle from (x0, y0) to (x1, y1) (picture pixels, y down, edges anywhere), cut to `area`: a
// pixel on an edge takes the share of it the rectangle covers. Each pixel's result depends only on
// the rectangle and the pixel, never on `area`.
void FillRectangle(unsigned char* data, int stride, const PixelRect& area, double x0, double y0, double x1, double y1,
                   Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  if (!(x1 > x0) || !(y1 > y0) || alpha <= 0) return;
  const int left = int(std::max(double(area.x0), std::floor(x0))), right = int(std::min(double(area.x1), std::ceil(x1)));
  const int top = int(std::max(double(area.y0), std::floor(y0))), bottom = int(std::min(double(area.y1), std::ceil(y1)));
  if (left >= right || top >= bottom) return;
  // Premultiplied, 0 to 255.
  const float src[4] = {alpha * 255, std::clamp(color.r, 0.0f, 1.0f) * alpha * 255,
                        std::clamp(color.g, 0.0f, 1.0f) * alpha * 255, std::clamp(color.b, 0.0f, 1.0f) * alpha * 255};
  const uint32_t solid = 0xFF000000u | uint32_t(src[1] + 0.5f) << 16 | uint32_t(src[2] + 0.5f) << 8 | uint32_t(src[3] + 0.5f);
  // The columns the rectangle covers whole.
  const int fullLeft = std::clamp(int(std::ceil(x0)), left, right), fullRight = std::clamp(int(std::floor(x1)), fullLeft, right);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    const float rowShare = std::min(1.0f, Share(y, y0, y1));
    for (int x = left; x < fullLeft; ++x) row[x] = Over(src, rowShare * Share(x, x0, x1))(row[x]);
    if (rowShare >= 1 && alpha >= 1) {
      // Eight pixels a store where it can.
      uint32_t* p = row + fullLeft;
      uint32_t* const end = row + fullRight;
      uint32_t eight[8];
      std::fill(eight, eight + 8, solid);
      for (; end - p >= 8; p += 8) std::memcpy(p, eight, sizeof eight);
      std::fill(p, end, solid);
    } else {
      const Over over(src, rowShare);
      for (int x = fullLeft; x < fullRight; ++x) row[x] = over(row[x]);
    }
    for (int x = fullRight; x < right; ++x) row[x] = Over(src, rowShare * Share(x, x0, x1))(row[x]);
  }
}

// Whether an image (or, when `raw`, a raw image) is an unturned rectangle of one colour, and where
// it lies on a picture `height` pixels high (pixels, y down).
bool PlainRectangle(const Component* graphic, bool raw, const Affine2& m, Rect r, int height, double& x0, double& y0,
                    double& x1, double& y1) {
  if (m.b != 0 || m.c != 0) return false;
  if (!raw) {
    const auto* image = static_cast<const Image*>(graphic);
    if (image->sprite() && image->sprite()->texture()) return false;
    if (image->type() == Image::Type::Filled) {
      // Filled along x or y: the part shown is a rectangle too.
      const float amount = image->fillAmount();
      if (image->fillMethod() == Image::FillMethod::Horizontal) {
        const float w = r.width * amount;
        r = {image->fillOrigin() == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
      } else if (image->fillMethod() == Image::FillMethod::Vertical) {
        const float h = r.height * amount;
        r = {r.x, image->fillOrigin() == 1 ? r.yMax() - h : r.y, r.width, h};
      } else {
        return false;
      }
    }
  } else if (static_cast<const RawImage*>(graphic)->texture()) {
    return false;
  }
  const double ax = double(m.a) * r.x + m.tx, bx = double(m.a) * r.xMax() + m.tx;
  const double ay = double(height) - (double(m.d) * r.y + m.ty), by = double(height) - (double(m.d) * r.yMax() + m.ty);
  x0 = std::min(ax, bx);
  x1 = std::max(ax, bx);
  y0 = std::min(ay, by);
  y1 = std::max(ay, by);
  return std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
}

// The clip of a filled image, in its local space (y up).
void ClipFill(cairo_t* cr, const Image& image, const Rect& r) {
  const float amount = image.fillAmount();
  const int origin = image.fillOrigin();
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal: {
      const float w = r.width * amount;
      cairo_rectangle(cr, origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
      break;
    }
    case Image::FillMethod::Vertical: {
      const float h = r.height * amount;
      cairo_rectangle(cr, r.x, origin == 1 ? r.yMax() - h : r.y, r.width, h);
      break;
    }
    default: {
      double range = 360, start = 0, cx = r.center().x, cy = r.center().y;
      if (image.fillMethod() == Image::FillMethod::Radial360) {
        const double starts[4] = {-90, 0, 90, 180};
        start = starts[std::clamp(origin, 0, 3)];
      } else if (image.fillMethod() == Image::FillMethod::Radial180) {
        range = 180;
        const double starts[4] = {180, 90, 0, -90};
        start = starts[std::clamp(origin, 0, 3)];
        const Vector2 centres[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        cx = centres[std::clamp(origin, 0, 3)].x;
        cy = centres[std::clamp(origin, 0, 3)].y;
      } else {
        range = 90;
        const double starts[4] = {90, 0, -90, 180};
        start = starts[std::clamp(origin, 0, 3)];
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        cx = corners[std::clamp(origin, 0, 3)].x;
        cy = corners[std::clamp(origin, 0, 3)].y;
      }
      const double radius = 2.0 * (double(r.width) + double(r.height));
      const double sweep = range * amount;
      // Clockwise (on screen, y up) is toward smaller angles.
      double from = start, to = start - sweep;
      if (!image.fillClockwise()) {
        from = range == 360 ? start : start - range;
        to = from + sweep;
      }
      cairo_move_to(cr, cx, cy);
      if (to < from)
        cairo_arc_negative(cr, cx, cy, radius, from * kPi / 180, to * kPi / 180);
      else
        cairo_arc(cr, cx, cy, radius, from * kPi / 180, to * kPi / 180);
      cairo_close_path(cr);
      // Keep within the rectangle.
      cairo_clip(cr);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
      break;
    }
  }
  cairo_clip(cr);
}
}  // namespace

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A label's text painted once onto a picture of its own, in picture pixels, and copied onto the
// picture from then on: painted again when its shaping, its colour or its place on the picture
// changes. Its pixels do not depend on what else is drawn or where a frame's drawing is clipped.
struct LabelPicture {
  SurfacePtr surface;
  PixelRect at;  // where its pixels go on the picture
  // Each row's inked pixels lie from .first to before .second (columns of its own picture).
  std::vector<std::pair<int, int>> inked;
  uint64_t layout = 0;
  double matrix[6] = {};
  float rgb[3] = {};
};

namespace {

// `p`'s four channels times `f` / 255 (rounded as Pixman does), two channels at a time.
inline uint32_t Scaled(uint32_t p, uint32_t f) {
  uint32_t redBlue = (p & 0x00FF00FFu) * f + 0x00800080u;
  redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t alphaGreen = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return redBlue | alphaGreen;
}

// Lays `picture`, faded by `alpha`, over the picture's pixels inside `area`.
void CopyOver(unsigned char* data, int stride, const PixelRect& area, const LabelPicture& picture, float alpha) {
  const PixelRect part = picture.at.Intersection(area);
  if (part.Empty()) return;
  const uint32_t fade = uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
  if (fade == 0) return;
  const unsigned char* from = cairo_image_surface_get_data(picture.surface.get());
  const int fromStride = cairo_image_surface_get_stride(picture.surface.get());
  for (int y = part.y0; y < part.y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    const auto* source = reinterpret_cast<const uint32_t*>(from + size_t(y - picture.at.y0) * size_t(fromStride));
    const std::pair<int, int>& inked = picture.inked[size_t(y - picture.at.y0)];
    const int x1 = std::min(part.x1, picture.at.x0 + inked.second);
    for (int x = std::max(part.x0, picture.at.x0 + inked.first); x < x1; ++x) {
      uint32_t s = source[x - picture.at.x0];
      if (s == 0) continue;  // most of a label's picture is clear
      if (fade < 255) s = Scaled(s, fade);
      const uint32_t keep = 255 - (s >> 24);
      row[x] = keep == 0 ? s : s + Scaled(row[x], keep);
    }
  }
}

}  // namespace

struct CachedText {
  Handle<Text> label;
  uint64_t revision = 0;
  TextShaper::ShapedPtr shaped;
  // Goes up with every layout of the text.
  uint64_t layouts = 0;
  LabelPicture picture;
  // What the last layout was made for, and the rectangle it may cover (local space, y down).
  bool laidOut = false;
  Rect box;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;
  float scale[4] = {};
  Rect covers;
};

namespace {

// What shapes the pixels of one drawn thing, folded into a number that changes when any of it does.
class LookHash {
public:
  LookHash& Add(uint64_t v) {
    mValue = (mValue ^ v) * 0x100000001B3ull;
    mValue ^= mValue >> 29;
    return *this;
  }
  LookHash& Add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Add(uint64_t(bits));
  }
  LookHash& Add(const void* p) { return Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
  LookHash& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  LookHash& Add(Vector2 v) { return Add(v.x).Add(v.y); }
  LookHash& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
  LookHash& Add(const Affine2& m) { return Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty); }
  uint64_t value() const { return mValue; }

private:
  uint64_t mValue = 0xCBF29CE484222325ull;
};

// The picture's pixels a rectangle of local space (y up) may touch, with a pixel to spare for the
// smoothed edges.
PixelRect Covered(const Affine2& screenFromLocal, const Rect& r, int height) {
  const Vector2 corners[4] = {screenFromLocal.Apply({r.x, r.y}), screenFromLocal.Apply({r.xMax(), r.y}),
                              screenFromLocal.Apply({r.x, r.yMax()}), screenFromLocal.Apply({r.xMax(), r.yMax()})};
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, double(p.x));
    x1 = std::max(x1, double(p.x));
    y0 = std::min(y0, double(p.y));
    y1 = std::max(y1, double(p.y));
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
  static constexpr double kLimit = 1 << 24;
  auto clampPixel = [](double v) { return int(std::clamp(v, -kLimit, kLimit)); };
  return {clampPixel(std::floor(x0) - 1), clampPixel(std::floor(double(height) - y1) - 1), clampPixel(std::ceil(x1) + 1),
          clampPixel(std::ceil(double(height) - y0) + 1)};
}

}  // namespace

// One frame's drawing, in drawing order: each graphic with where it goes and what it looks like,
// and the mask clips they sit in.
struct UiRenderer::DisplayList {
  enum class Kind : uint8_t { Image, RawImage, Text };
  struct Item {
    const Component* graphic;  // valid only while the frame that listed it is drawn
    Kind kind;
    int clip;  // index into clips, -1 for none
    Affine2 screenFromLocal;
    Rect rect;
    Color color;
    uint64_t look;
    PixelRect box;  // what it may touch, inside its clips
    CachedText* text;
    bool editing;  // a label being typed in: drawn with its selection and caret
  };
  struct Clip {
    Affine2 screenFromLocal;
    Rect rect;
    int parent;
    uint64_t look;
    PixelRect box;
  };
  std::vector<Item> items;
  std::vector<Clip> clips;
  // The last list's items by graphic, for matching a list that changed.
  std::vector<std::pair<const Component*, uint32_t>> byGraphic;
  std::vector<bool> matched;

  void Clear() {
    items.clear();
    clips.clear();
  }
};

struct UiRenderer::Cache {
  std::unordered_map<const Texture2D*, CachedTexture> textures;
  std::unordered_map<const Text*, CachedText> texts;

  // The entry of a label, to be laid out again when it held another label or an older text.
  CachedText& Label(const engine::Text& text) {
    auto it = texts.find(&text);
    if (it == texts.end()) it = texts.emplace(&text, CachedText{}).first;
    CachedText& entry = it->second;
    if (entry.label.Get() != &text || entry.revision != text.revision()) {
      entry.label = const_cast<engine::Text*>(&text);
      entry.revision = text.revision();
      entry.laidOut = false;
    }
    return entry;
  }

  cairo_surface_t* Get(const std::shared_ptr<Texture2D>& texture) {
    CachedTexture& entry = textures[texture.get()];
    const bool same = !entry.texture.owner_before(texture) && !texture.owner_before(entry.texture) && entry.surface;
    if (same && entry.revision == texture->revision()) return entry.surface;
    if (entry.surface) cairo_surface_destroy(entry.surface);
    entry.texture = texture;
    entry.revision = texture->revision();
    entry.surface = ToSurface(*texture);
    return entry.surface;
  }
  // Drops the pictures of textures and the shapings of labels that no longer exist.
  void Sweep() {
    std::erase_if(texts, [](const auto& item) { return !item.second.label; });
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.texture.expired()) {
        if (it->second.surface) cairo_surface_destroy(it->second.surface);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }
  ~Cache() {
    for (auto& [key, entry] : textures)
      if (entry.surface) cairo_surface_destroy(entry.surface);
  }
};

UiRenderer::UiRenderer()
    : mCache(std::make_unique<Cache>()), mList(std::make_unique<DisplayList>()), mLastList(std::make_unique<DisplayList>()) {}

UiRenderer::~UiRenderer() {
  // Shapings hold Pango layouts made on this renderer's context: drop them first.
  mCache.reset();
  DropSurface();
}

void UiRenderer::DropSurface() {
  for (cairo_t* tile : mTiles) cairo_destroy(tile);  // each holds its view of the picture
  mTiles.clear();
  if (mCr) cairo_destroy(mCr);
  if (mSurface) cairo_surface_destroy(mSurface);
  mCr = nullptr;
  mSurface = nullptr;
}

bool UiRenderer::EnsureSurface() {
  if (mSurface && mWidth == Screen::width() && mHeight == Screen::height()) return false;
  DropSurface();
  mWidth = Screen::width();
  mHeight = Screen::height();
  mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
  mCr = cairo_create(mSurface);
  // A drawing context for each tile, on the tile's pixels inside the picture.
  mDamage.Reset(mWidth, mHeight);
  unsigned char* data = cairo_image_surface_get_data(mSurface);
  const int stride = cairo_image_surface_get_stride(mSurface);
  for (size_t tile = 0; tile < mDamage.TileCount(); ++tile) {
    const PixelRect r = mDamage.Tile(tile);
    cairo_surface_t* view = cairo_image_surface_create_for_data(data + size_t(r.y0) * size_t(stride) + size_t(r.x0) * 4,
                                                                CAIRO_FORMAT_ARGB32, r.x1 - r.x0, r.y1 - r.y0, stride);
    cairo_surface_set_device_offset(view, -r.x0, -r.y0);
    mTiles.push_back(cairo_create(view));
    cairo_surface_destroy(view);  // the context holds it
  }
  return true;
}

size_t UiRenderer::CachedTextureCount() const { return mCache->textures.size(); }

UiRenderer::ListedFrom UiRenderer::Now() {
  ListedFrom now{SceneChanges::Tree(), SceneChanges::Placement(), SceneChanges::Transform(), SceneChanges::Look(), 0};
  // A caret blinks on the clock, and a field's selection and colours are its own: the fields being
  // typed in (few, and mostly none) are read each frame.
  LookHash editing;
  for (const InputField* field : InputField::All()) {
    if (!field->isFocused()) continue;
    editing.Add(field->textComponent()).Add(uint64_t(field->selectionAnchorPosition()));
    editing.Add(uint64_t(field->selectionFocusPosition())).Add(uint64_t(field->caretVisible()));
    editing.Add(uint64_t(field->caretPosition())).Add(field->selectionColor).Add(field->caretColor);
  }
  now.editing = editing.value();
  return now;
}

void UiRenderer::Render(Color background) {
  Canvas::ForceUpdateCanvases();
  if (EnsureSurface() || !(background == mBackground)) mWhole = true;
  mBackground = background;
  const ListedFrom now = Now();
  if (!mWhole && now == mListedFrom) {
    mDamage.Reset(mWidth, mHeight);  // nothing drawn: LastDrawn() is empty
    return;
  }
  mListedFrom = now;
  ++mListedFrames;
  std::swap(mList, mLastList);
  mList->Clear();
  for (const Canvas* layer : Canvas::SortedLayers())
    if (const GameObject* root = layer->gameObject()) ListNode(*root, *layer, ScreenFromWorld(*layer), nullptr, CanvasGroup::AlphaAt(root->GetParent()), -1);
  mDamage.Reset(mWidth, mHeight);
  if (mWhole)
    mDamage.AddWhole();
  else
    MarkChanges();
  mWhole = false;
  if (mDamage.Empty()) return;
  DrawDamage();
  ++mDrawnFrames;
  mCache->Sweep();
}

void UiRenderer::ListNode(const GameObject& node, const Canvas& layer, const Affine2& screenFromWorld,
                          const RectTransform::Placement* parent, float groupAlpha, int clip) {
  if (!node.activeInHierarchy()) return;
  // One pass over the node's components finds what the listing needs of them (the first of each).
  const Canvas* own = nullptr;
  const RectTransform* rect = nullptr;
  const RectMask2D* mask = nullptr;
  bool grouped = false;
  for (const auto& component : node.Components()) {
    if (!own) own = ComponentCast<const Canvas>(component);
    if (!rect) rect = ComponentCast<const RectTransform>(component);
    if (!mask) mask = ComponentCast<const RectMask2D>(component);
    if (const auto* group = ComponentCast<const CanvasGroup>(component); group && group->enabled()) grouped = true;
  }
  if (own && own != &layer && (own->overrideSorting() || !own->enabled())) return;  // drawn as a layer of its own, or not at all
  // The node's world map and rectangle from its parent's, without walking up again.
  const RectTransform::Placement place = rect ? rect->PlacementUnder(parent) : RectTransform::Placement{};
  const Affine2 screenFromLocal = rect ? screenFromWorld * place.world : Affine2{};
  const Rect& r = place.rect;
  // The canvas-group alpha here: a node without a group has its nearest group's.
  if (grouped) groupAlpha = CanvasGroup::AlphaAt(&node);
  const bool masking = mask && mask->enabled() && rect;
  const auto* maskGraphic = ComponentCast<const Mask>(mask);
  const bool hideOwnGraphic = masking && maskGraphic && !maskGraphic->showMaskGraphic();
  const PixelRect inside = clip >= 0 ? mList->clips[size_t(clip)].box : PixelRect{0, 0, mWidth, mHeight};
  const uint64_t clipLook = clip >= 0 ? mList->clips[size_t(clip)].look : 0;

  for (const auto& component : node.Components()) {
    if (!rect || hideOwnGraphic || !component->IsAlive() || !component->enabled()) continue;
    const auto* c = ComponentCast<const Graphic>(component);
    if (!c) continue;
    DisplayList::Item item{c, DisplayList::Kind::Image, clip, screenFromLocal, r, {}, 0, {}, nullptr, false};
    LookHash look;
    look.Add(screenFromLocal).Add(r).Add(clipLook);
    if (const auto* image = ComponentCast<const Image>(c)) {
      item.color = image->DrawColor(groupAlpha);
      if (item.color.a <= 0) continue;
      const Sprite* sprite = image->sprite().get();
      look.Add(uint64_t(1)).Add(item.color).Add(uint64_t(image->type())).Add(sprite);
      if (image->type() == Image::Type::Filled)
        look.Add(uint64_t(image->fillMethod())).Add(image->fillAmount()).Add(uint64_t(image->fillOrigin())).Add(uint64_t(image->fillClockwise()));
      look.Add(uint64_t(image->keepRatio()));
      if (sprite && sprite->texture()) {
        const SpriteBorder border = sprite->border();
        look.Add(sprite->texture().get()).Add(sprite->texture()->revision()).Add(sprite->rect());
        look.Add(border.left).Add(border.right).Add(border.top).Add(border.bottom);
        look.Add(uint64_t(sprite->texture()->height()));
        if (const Material* material = image->material().get()) look.Add(material->GetTextureOffset(kMainTexture));
      }
      item.box = Covered(screenFromLocal, r, mHeight);
    } else if (const auto* raw = ComponentCast<const RawImage>(c)) {
      item.kind = DisplayList::Kind::RawImage;
      item.color = raw->DrawColor(groupAlpha);
      if (item.color.a <= 0) continue;
      look.Add(uint64_t(2)).Add(item.color).Add(raw->texture().get()).Add(raw->uvRect());
      if (raw->texture()) look.Add(raw->texture()->revision()).Add(uint64_t(raw->texture()->width())).Add(uint64_t(raw->texture()->height()));
      item.box = Covered(screenFromLocal, r, mHeight);
    } else if (const auto* text = ComponentCast<const Text>(c)) {
      item.kind = DisplayList::Kind::Text;
      item.color = text->DrawColor(groupAlpha);
      if (item.color.a <= 0 || text->text().empty()) continue;
      CachedText& entry = mCache->Label(*text);
      item.text = &entry;
      const Rect box{r.x, -r.yMax(), r.width, r.height};
      const bool wrap = text->horizontalOverflow() == HorizontalWrapMode::Wrap;
      const float scale[4] = {screenFromLocal.a, screenFromLocal.b, screenFromLocal.c, screenFromLocal.d};
      if (!entry.laidOut || !(entry.box == box) || entry.alignment != text->alignment() || entry.wrap != wrap ||
          std::memcmp(entry.scale, scale, sizeof scale) != 0) {
        // Laid out in the space it is drawn in (Pango takes the scale from the drawing context).
        SetNodeMatrix(mCr, screenFromLocal, mHeight);
        cairo_scale(mCr, 1, -1);
        entry.covers = TextShaper::Layout(mCr, entry.shaped, entry.laidOut, text->Markup(), text->Style(), box,
                                          text->alignment(), wrap);
        entry.laidOut = true;
        ++entry.layouts;
        entry.box = box;
        entry.alignment = text->alignment();
        entry.wrap = wrap;
        std::memcpy(entry.scale, scale, sizeof scale);
        cairo_identity_matrix(mCr);
      }
      look.Add(uint64_t(3)).Add(item.color).Add(text->revision()).Add(uint64_t(text->alignment())).Add(uint64_t(wrap));
      for (const InputField* field : InputField::All()) {
        if (field->textComponent() != text || !field->isFocused()) continue;
        item.editing = true;
        look.Add(uint64_t(field->selectionAnchorPosition())).Add(uint64_t(field->selectionFocusPosition()));
        look.Add(uint64_t(field->caretVisible())).Add(uint64_t(field->caretPosition()));
        look.Add(field->selectionColor).Add(field->caretColor);
      }
      // The text's rectangle is y down in local space: back to y up for the picture.
      const Rect& k = entry.covers;
      item.box = Covered(screenFromLocal, {k.x, -k.yMax(), k.width, k.height}, mHeight);
    } else {
      continue;
    }
    item.look = look.value();
    item.box = item.box.Intersection(inside);
    mList->items.push_back(item);
  }

  if (masking) {
    LookHash look;
    look.Add(screenFromLocal).Add(r).Add(clipLook);
    const PixelRect box = Covered(screenFromLocal, r, mHeight).Intersection(inside);
    mList->clips.push_back({screenFromLocal, r, clip, look.value(), box});
    clip = int(mList->clips.size()) - 1;
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    ListNode(*node.GetChild(i), layer, screenFromWorld, rect ? &place : nullptr, groupAlpha, clip);
}

void UiRenderer::MarkChanges() {
  const std::vector<DisplayList::Item>& now = mList->items;
  const std::vector<DisplayList::Item>& before = mLastList->items;
  auto same = [](const DisplayList::Item& a, const DisplayList::Item& b) {
    return a.graphic == b.graphic && a.look == b.look && a.box == b.box;
  };
  // At rest both lists are the same, item for item.
  if (now.size() == before.size() && std::equal(now.begin(), now.end(), before.begin(), same)) return;

  // Otherwise match items by graphic: a new one marks where it goes, a gone one where it was, a
  // changed one both. A graphic now drawn over one it was under marks where it is: of two that
  // changed order, the later one in the new list is found out of order.
  auto& index = mLastList->byGraphic;
  index.clear();
  for (uint32_t i = 0; i < before.size(); ++i) index.emplace_back(before[i].graphic, i);
  std::sort(index.begin(), index.end());
  auto& matched = mLastList->matched;
  matched.assign(before.size(), false);
  long latest = -1;
  for (const DisplayList::Item& item : now) {
    const auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(item.graphic, uint32_t(0)));
    if (it == index.end() || it->first != item.graphic) {
      mDamage.Add(item.box);
      continue;
    }
    const DisplayList::Item& old = before[it->second];
    matched[it->second] = true;
    if (old.look != item.look || !(old.box == item.box)) {
      mDamage.Add(old.box);
      mDamage.Add(item.box);
    } else if (long(it->second) < latest) {
      mDamage.Add(item.box);
    }
    latest = std::max(latest, long(it->second));
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!matched[i]) mDamage.Add(before[i].box);
}

void UiRenderer::DrawDamage() {
  // Each marked tile is drawn through a picture that is a view of that tile of the kept one, so that
  // its pixels are the same whichever other tiles are drawn with it.
  // Some of it is written straight into the picture's pixels, between Cairo's drawing (which on a
  // picture in memory is done when its call returns).
  cairo_surface_flush(mSurface);
  for (size_t tile = 0; tile < mDamage.TileCount(); ++tile)
    if (mDamage.Marked(tile)) DrawArea(mTiles[tile], mDamage.Tile(tile));
  cairo_surface_mark_dirty(mSurface);
  cairo_surface_flush(mSurface);
}

void UiRenderer::DrawArea(cairo_t* cr, const PixelRect& area) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, mBackground.r, mBackground.g, mBackground.b, mBackground.a);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  for (const DisplayList::Item& item : mList->items) {
    if (!item.box.Intersects(area)) continue;
    // A plain coloured rectangle, unturned and unmasked, is written straight into the picture.
    if (double x0, y0, x1, y1; item.clip < 0 && item.kind != DisplayList::Kind::Text &&
                               PlainRectangle(item.graphic, item.kind == DisplayList::Kind::RawImage, item.screenFromLocal,
                                              item.rect, mHeight, x0, y0, x1, y1)) {
      FillRectangle(cairo_image_surface_get_data(mSurface), cairo_image_surface_get_stride(mSurface), area, x0, y0, x1, y1,
                    item.color);
      continue;
    }
    // So is an unmasked label's picture.
    if (item.kind == DisplayList::Kind::Text && item.clip < 0 && !item.editing) {
      if (const LabelPicture* picture = PictureOf(*item.text, item.screenFromLocal, item.color))
        CopyOver(cairo_image_surface_get_data(mSurface), cairo_image_surface_get_stride(mSurface), area, *picture,
                 item.color.a);
      continue;
    }
    cairo_save(cr);
    // The masks it sits in, outermost first.
    int chain[64];
    int depth = 0;
    for (int c = item.clip; c >= 0 && depth < 64; c = mList->clips[size_t(c)].parent) chain[depth++] = c;
    while (depth > 0) {
      const DisplayList::Clip& clip = mList->clips[size_t(chain[--depth])];
      SetNodeMatrix(cr, clip.screenFromLocal, mHeight);
      cairo_rectangle(cr, clip.rect.x, clip.rect.y, clip.rect.width, clip.rect.height);
      cairo_identity_matrix(cr);
      cairo_clip(cr);
    }
    const Rect& r = item.rect;
    const Color color = item.color;
    SetNodeMatrix(cr, item.screenFromLocal, mHeight);
    if (item.kind == DisplayList::Kind::Image) {
      const auto* image = static_cast<const Image*>(item.graphic);
      if (image->type() == Image::Type::Filled) ClipFill(cr, *image, r);
      cairo_scale(cr, 1, -1);
      const double bx = r.x, by = -double(r.yMax()), bw = r.width, bh = r.height;
      const Sprite* sprite = image->sprite().get();
      if (!sprite || !sprite->texture()) {
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        cairo_rectangle(cr, bx, by, bw, bh);
        cairo_fill(cr);
      } else {
        cairo_surface_t* surface = mCache->Get(sprite->texture());
        const Rect s = sprite->rect();
        const double sx = s.x, sy = double(sprite->texture()->height()) - double(s.yMax()), sw = s.width, sh = s.height;
        const SpriteBorder border = sprite->border();
        if (image->type() == Image::Type::Sliced && !border.IsZero()) {
          // Borders keep their size (shrunk together when the box is smaller than both).
          const double fx = std::min(1.0, bw / std::max(1e-6, double(border.left + border.right)));
          const double fy = std::min(1.0, bh / std::max(1e-6, double(border.top + border.bottom)));
          const double srcX[4] = {sx, sx + border.left, sx + sw - border.right, sx + sw};
          const double srcY[4] = {sy, sy + border.top, sy + sh - border.bottom, sy + sh};
          const double dstX[4] = {bx, bx + border.left * fx, bx + bw - border.right * fx, bx + bw};
          const double dstY[4] = {by, by + border.top * fy, by + bh - border.bottom * fy, by + bh};
          for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
              PaintRegion(cr, surface, srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j], dstX[i], dstY[j],
                          dstX[i + 1] - dstX[i], dstY[j + 1] - dstY[j], color);
        } else if (image->keepRatio() && sw > 0 && sh > 0) {
          const double scale = std::min(bw / sw, bh / sh);
          const double w = sw * scale, h = sh * scale;
          PaintRegion(cr, surface, sx, sy, sw, sh, bx + (bw - w) / 2, by + (bh - h) / 2, w, h, color);
        } else if (const Vector2 uv = image->material() ? image->material()->GetTextureOffset(kMainTexture) : Vector2{};
                   uv.x != 0 || uv.y != 0) {
          // A scrolled texture: the picture shifted by whole-texture units, wrapped round.
          const double tw = sprite->texture()->width(), th = sprite->texture()->height();
          PaintRegion(cr, surface, sx + double(uv.x) * tw, sy - double(uv.y) * th, sw, sh, bx, by, bw, bh, color, true);
        } else {
          PaintRegion(cr, surface, sx, sy, sw, sh, bx, by, bw, bh, color);
        }
      }
    } else if (item.kind == DisplayList::Kind::RawImage) {
      const auto* raw = static_cast<const RawImage*>(item.graphic);
      cairo_scale(cr, 1, -1);
      if (!raw->texture()) {
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        cairo_rectangle(cr, r.x, -r.yMax(), r.width, r.height);
        cairo_fill(cr);
      } else {
        const double tw = raw->texture()->width(), th = raw->texture()->height();
        const Rect uv = raw->uvRect();
        PaintRegion(cr, mCache->Get(raw->texture()), uv.x * tw, (1 - uv.yMax()) * th, uv.width * tw, uv.height * th, r.x,
                    -r.yMax(), r.width, r.height, color);
      }
    } else {
      const auto* text = static_cast<const Text*>(item.graphic);
      if (!item.editing) {
        // Copied from the label's own picture.
        if (const LabelPicture* picture = PictureOf(*item.text, item.screenFromLocal, color)) {
          cairo_identity_matrix(cr);
          cairo_set_source_surface(cr, picture->surface.get(), picture->at.x0, picture->at.y0);
          cairo_paint_with_alpha(cr, color.a);
        }
        cairo_restore(cr);
        continue;
      }
      cairo_scale(cr, 1, -1);
      const TextShaper::ShapedPtr& shaped = item.text->shaped;
      TextShaper::Paint(cr, shaped, color);
      for (const InputField* field : InputField::All()) {
        if (field->textComponent() != text || !field->isFocused()) continue;
        TextShaper::DrawEditing(cr, shaped, field->ShownByteOffset(field->selectionAnchorPosition()),
                                field->ShownByteOffset(field->selectionFocusPosition()), field->selectionColor,
                                field->caretVisible(), field->ShownByteOffset(field->caretPosition()), field->caretColor);
        // The selection is drawn over the text: show the text again on top of it.
        if (field->selectionAnchorPosition() != field->selectionFocusPosition()) TextShaper::Paint(cr, shaped, color);
      }
    }
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

const LabelPicture* UiRenderer::PictureOf(CachedText& entry, const Affine2& m, Color color) {
  // The label's space (y down) onto the picture, as its text is painted in.
  const double matrix[6] = {m.a, -double(m.b), -double(m.c), m.d, m.tx, double(mHeight) - double(m.ty)};
  const float rgb[3] = {color.r, color.g, color.b};
  const Rect& k = entry.covers;
  const PixelRect at = Covered(m, {k.x, -k.yMax(), k.width, k.height}, mHeight).Intersection({0, 0, mWidth, mHeight});
  if (at.Empty()) return nullptr;
  LabelPicture& picture = entry.picture;
  if (picture.surface && picture.layout == entry.layouts && picture.at == at &&
      std::memcmp(picture.matrix, matrix, sizeof matrix) == 0 && std::memcmp(picture.rgb, rgb, sizeof rgb) == 0)
    return &picture;
  picture.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, at.x1 - at.x0, at.y1 - at.y0));
  cairo_t* cr = cairo_create(picture.surface.get());
  cairo_matrix_t local;
  cairo_matrix_init(&local, matrix[0], matrix[1], matrix[2], matrix[3], matrix[4] - at.x0, matrix[5] - at.y0);
  cairo_set_matrix(cr, &local);
  // Opaque: the label's alpha is applied when the picture is copied.
  TextShaper::Paint(cr, entry.shaped, {rgb[0], rgb[1], rgb[2], 1});
  cairo_destroy(cr);
  cairo_surface_flush(picture.surface.get());
  const unsigned char* data = cairo_image_surface_get_data(picture.surface.get());
  const int stride = cairo_image_surface_get_stride(picture.surface.get()), w = at.x1 - at.x0;
  picture.inked.assign(size_t(at.y1 - at.y0), {0, 0});
  for (size_t y = 0; y < picture.inked.size(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * size_t(stride));
    int first = 0, last = w;
    while (first < w && row[first] == 0) ++first;
    while (last > first && row[last - 1] == 0) --last;
    picture.inked[y] = {first, last};
  }
  picture.at = at;
  picture.layout = entry.layouts;
  std::memcpy(picture.matrix, matrix, sizeof matrix);
  std::memcpy(picture.rgb, rgb, sizeof rgb);
  return &picture;
}

Color UiRenderer::PixelAt(int x, int y) const {
  if (!mSurface || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color::Clear();
  const int row = mHeight - 1 - y;
  const unsigned char* data = cairo_image_surface_get_data(mSurface);
  const uint32_t p = *reinterpret_cast<const uint32_t*>(data + size_t(row) * size_t(cairo_image_surface_get_stride(mSurface)) +
                                                        size_t(x) * 4);
  const float a = float(p >> 24) / 255.0f;
  if (a <= 0) return Color::Clear();
  return {float((p >> 16) & 0xFF) / 255.0f / a, float((p >> 8) & 0xFF) / 255.0f / a, float(p & 0xFF) / 255.0f / a, a};
}

void UiRenderer::ReadPixels(std::vector<uint8_t>& out) const {
  // Every pixel is written below (all clear when nothing was drawn yet).
  if (!mSurface)
    out.assign(size_t(mWidth) * size_t(mHeight) * 4, 0);
  else
    out.resize(size_t(mWidth) * size_t(mHeight) * 4);
  ReadPixels(out, {0, 0, mWidth, mHeight});
}

void UiRenderer::ReadPixels(std::vector<uint8_t>& out, const PixelRect& region) const {
  if (out.size() != size_t(mWidth) * size_t(mHeight) * 4) return ReadPixels(out);
  if (!mSurface) return;
  const PixelRect area = region.Intersection({0, 0, mWidth, mHeight});
  const unsigned char* data = cairo_image_surface_get_data(mSurface);
  const int stride = cairo_image_surface_get_stride(mSurface);
  // One pixel, straight alpha, as the bytes R, G, B, A.
  auto one = [](uint32_t p, uint8_t* o) {
    const uint32_t a = p >> 24;
    if (a == 255) {
      const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
      const uint32_t bytes = std::endian::native == std::endian::little ? r | g << 8 | b << 16 | 0xFF000000u
                                                                        : r << 24 | g << 16 | b << 8 | 0xFFu;
      std::memcpy(o, &bytes, sizeof bytes);
    } else if (a == 0) {
      o[0] = o[1] = o[2] = o[3] = 0;
    } else {
      o[0] = uint8_t(std::min<uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a));
      o[1] = uint8_t(std::min<uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a));
      o[2] = uint8_t(std::min<uint32_t>(255, (p & 0xFF) * 255 / a));
      o[3] = uint8_t(a);
    }
  };
  constexpr int kRun = 8;
  for (int y = area.y0; y < area.y1; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    uint8_t* o = &out[(size_t(y) * size_t(mWidth) + size_t(area.x0)) * 4];
    int x = area.x0;
    if constexpr (std::endian::native == std::endian::little) {
      // Most of a picture is opaque: eight opaque pixels at a time need only their bytes swapped.
      for (; x + kRun <= area.x1; x += kRun, o += 4 * kRun) {
        uint32_t all = 0xFFFFFFFFu;
        for (int i = 0; i < kRun; ++i) all &= row[x + i];
        if ((all >> 24) != 255) {
          for (int i = 0; i < kRun; ++i) one(row[x + i], o + 4 * i);
          continue;
        }
        uint32_t bytes[kRun];
        for (int i = 0; i < kRun; ++i) {
          const uint32_t p = row[x + i];
          bytes[i] = ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16) | 0xFF000000u;
        }
        std::memcpy(o, bytes, sizeof bytes);
      }
    }
    for (; x < area.x1; ++x, o += 4) one(row[x], o);
  }
}

bool UiRenderer::SavePng(const std::filesystem::path& file) const {
  if (!mSurface) {
    Log::Error("Screenshot not written: nothing has been drawn yet");
    return false;
  }
  const cairo_status_t status = cairo_surface_write_to_png(mSurface, file.string().c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    Log::Error("Screenshot not written to " + file.string() + ": " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace engine
