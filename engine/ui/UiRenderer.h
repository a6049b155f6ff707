#pragma once
// Draws the canvases into a picture of the screen's size with Cairo: the layers in sort order
// (lowest first), in each layer its nodes in tree order (later siblings over earlier ones). Images
// draw their sprite (stretched, nine-sliced or filled) or their colour, raw images their texture,
// labels their text (Pango); every colour is tinted by its control's state and faded by the canvas
// groups above it. Masks clip what lies below them. A texture is turned into a drawable picture
// once, and again only when its pixels change. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

struct _cairo;
struct _cairo_surface;

namespace engine {

class Canvas;
class GameObject;
class Texture2D;

class UiRenderer {
public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Brings the layout up to date and draws a frame over `background`.
  void Render(Color background = {0, 0, 0, 1});

  int width() const { return mWidth; }
  int height() const { return mHeight; }
  // The colour at a screen point (pixels, origin bottom-left); clear outside the picture.
  Color PixelAt(int x, int y) const;
  // The picture as RGBA bytes, rows top down, into `out` (resized to width x height x 4).
  void ReadPixels(std::vector<uint8_t>& out) const;
  // Writes the picture as a PNG file; false (and a log line) when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;
  // Textures held in drawable form.
  size_t CachedTextureCount() const;

private:
  struct Cache;
  void EnsureSurface();
  void DrawLayer(const Canvas& canvas);
  void DrawNode(const GameObject& node, const Canvas& layer);

  int mWidth = 0, mHeight = 0;
  _cairo_surface* mSurface = nullptr;
  _cairo* mCr = nullptr;
  std::unique_ptr<Cache> mCache;
};

}  // namespace engine
