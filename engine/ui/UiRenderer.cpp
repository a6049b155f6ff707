#include "engine/ui/UiRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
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

bool IsWhite(Color c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// Paints `surface`'s region (top-down pixels) into `box` (current user space, y down), tinted.
void PaintRegion(cairo_t* cr, cairo_surface_t* surface, double sx, double sy, double sw, double sh, double bx, double by,
                 double bw, double bh, Color tint) {
  if (sw <= 0 || sh <= 0 || bw <= 0 || bh <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, bx, by, bw, bh);
  cairo_clip(cr);
  cairo_translate(cr, bx, by);
  cairo_scale(cr, bw / sw, bh / sh);
  cairo_translate(cr, -sx, -sy);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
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

// The clip of a filled image, in its local space (y up).
void ClipFill(cairo_t* cr, const Image& image, const Rect& r) {
  const float amount = image.fillAmount();
  const int origin = image.fillOrigin;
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
      if (!image.fillClockwise) {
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

struct CachedText {
  Handle<Text> label;
  uint64_t revision = 0;
  TextShaper::ShapedPtr shaped;
};

struct UiRenderer::Cache {
  std::unordered_map<const Texture2D*, CachedTexture> textures;
  std::unordered_map<const Text*, CachedText> texts;

  // The shaping slot of a label, and whether what it holds is still the label's text.
  TextShaper::ShapedPtr& Shaped(const Text& text, bool& unchanged) {
    CachedText& entry = texts[&text];
    unchanged = entry.label.Get() == &text && entry.revision == text.revision();
    if (!unchanged) {
      entry.label = const_cast<Text*>(&text);
      entry.revision = text.revision();
    }
    return entry.shaped;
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

UiRenderer::UiRenderer() : mCache(std::make_unique<Cache>()) {}

UiRenderer::~UiRenderer() {
  if (mCr) cairo_destroy(mCr);
  if (mSurface) cairo_surface_destroy(mSurface);
}

void UiRenderer::EnsureSurface() {
  if (mSurface && mWidth == Screen::width() && mHeight == Screen::height()) return;
  if (mCr) cairo_destroy(mCr);
  if (mSurface) cairo_surface_destroy(mSurface);
  mWidth = Screen::width();
  mHeight = Screen::height();
  mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
  mCr = cairo_create(mSurface);
}

size_t UiRenderer::CachedTextureCount() const { return mCache->textures.size(); }

void UiRenderer::Render(Color background) {
  Canvas::ForceUpdateCanvases();
  EnsureSurface();
  cairo_identity_matrix(mCr);
  cairo_reset_clip(mCr);
  cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(mCr, background.r, background.g, background.b, background.a);
  cairo_paint(mCr);
  cairo_set_operator(mCr, CAIRO_OPERATOR_OVER);
  for (const Canvas* layer : Canvas::SortedLayers()) DrawLayer(*layer);
  cairo_surface_flush(mSurface);
  mCache->Sweep();
}

void UiRenderer::DrawLayer(const Canvas& canvas) {
  if (const GameObject* root = canvas.gameObject()) DrawNode(*root, canvas);
}

void UiRenderer::DrawNode(const GameObject& node, const Canvas& layer) {
  if (!node.activeInHierarchy()) return;
  if (const Canvas* own = node.GetComponent<Canvas>(); own && own != &layer && (own->overrideSorting() || !own->enabled()))
    return;  // drawn as a layer of its own, or not at all
  const RectTransform* rect = RectTransform::Of(&node);
  const Affine2 screenFromLocal = rect ? ScreenFromWorld(layer) * rect->LocalToWorld() : Affine2{};
  const Rect r = rect ? rect->rect() : Rect{};
  const auto* mask = node.GetComponent<RectMask2D>();
  const bool masking = mask && mask->enabled() && rect;
  const auto* maskGraphic = dynamic_cast<const Mask*>(mask);
  const bool hideOwnGraphic = masking && maskGraphic && !maskGraphic->showMaskGraphic;

  cairo_t* cr = mCr;
  for (const auto& c : node.Components()) {
    if (!rect || hideOwnGraphic || !c->IsAlive() || !c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c)) {
      const Color color = image->DrawColor();
      if (color.a <= 0) continue;
      cairo_save(cr);
      SetNodeMatrix(cr, screenFromLocal, mHeight);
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
        } else if (image->keepRatio && sw > 0 && sh > 0) {
          const double scale = std::min(bw / sw, bh / sh);
          const double w = sw * scale, h = sh * scale;
          PaintRegion(cr, surface, sx, sy, sw, sh, bx + (bw - w) / 2, by + (bh - h) / 2, w, h, color);
        } else {
          PaintRegion(cr, surface, sx, sy, sw, sh, bx, by, bw, bh, color);
        }
      }
      cairo_restore(cr);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(c)) {
      const Color color = raw->DrawColor();
      if (color.a <= 0) continue;
      cairo_save(cr);
      SetNodeMatrix(cr, screenFromLocal, mHeight);
      cairo_scale(cr, 1, -1);
      if (!raw->texture) {
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        cairo_rectangle(cr, r.x, -r.yMax(), r.width, r.height);
        cairo_fill(cr);
      } else {
        const double tw = raw->texture->width(), th = raw->texture->height();
        const Rect uv = raw->uvRect;
        PaintRegion(cr, mCache->Get(raw->texture), uv.x * tw, (1 - uv.yMax()) * th, uv.width * tw, uv.height * th, r.x,
                    -r.yMax(), r.width, r.height, color);
      }
      cairo_restore(cr);
    } else if (const auto* text = dynamic_cast<const Text*>(c)) {
      const Color color = text->DrawColor();
      if (color.a <= 0 || text->text().empty()) continue;
      cairo_save(cr);
      SetNodeMatrix(cr, screenFromLocal, mHeight);
      cairo_scale(cr, 1, -1);
      bool unchanged = false;
      TextShaper::ShapedPtr& shaped = mCache->Shaped(*text, unchanged);
      TextShaper::Draw(cr, shaped, unchanged, text->Markup(), text->Style(), {r.x, -r.yMax(), r.width, r.height},
                       text->alignment(), text->horizontalOverflow() == HorizontalWrapMode::Wrap, color);
      for (const InputField* field : InputField::All()) {
        if (field->textComponent() != text || !field->isFocused()) continue;
        TextShaper::DrawEditing(cr, shaped, field->ShownByteOffset(field->selectionAnchorPosition()),
                                field->ShownByteOffset(field->selectionFocusPosition()), field->selectionColor,
                                field->caretVisible(), field->ShownByteOffset(field->caretPosition()), field->caretColor);
        // The selection is drawn over the text: show the text again on top of it.
        if (field->selectionAnchorPosition() != field->selectionFocusPosition())
          TextShaper::Draw(cr, shaped, true, text->Markup(), text->Style(), {r.x, -r.yMax(), r.width, r.height},
                           text->alignment(), text->horizontalOverflow() == HorizontalWrapMode::Wrap, color);
      }
      cairo_restore(cr);
    }
  }

  if (masking) {
    cairo_save(cr);
    SetNodeMatrix(cr, screenFromLocal, mHeight);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.GetChild(i), layer);
  if (masking) cairo_restore(cr);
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
  out.assign(size_t(mWidth) * size_t(mHeight) * 4, 0);
  if (!mSurface) return;
  const unsigned char* data = cairo_image_surface_get_data(mSurface);
  const int stride = cairo_image_surface_get_stride(mSurface);
  for (int y = 0; y < mHeight; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < mWidth; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* o = &out[(size_t(y) * size_t(mWidth) + size_t(x)) * 4];
      if (a == 0) continue;
      o[0] = uint8_t(std::min<uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a));
      o[1] = uint8_t(std::min<uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a));
      o[2] = uint8_t(std::min<uint32_t>(255, (p & 0xFF) * 255 / a));
      o[3] = uint8_t(a);
    }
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
