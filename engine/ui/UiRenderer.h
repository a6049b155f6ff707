#pragma once
// Draws the canvases into a picture of the screen's size with Cairo: the layers in sort order
// (lowest first), in each layer its nodes in tree order (later siblings over earlier ones). Images
// draw their sprite (stretched, nine-sliced or filled) or their colour, raw images their texture,
// labels their text (Pango); every colour is tinted by its control's state and faded by the canvas
// groups above it. Masks clip what lies below them. A texture is turned into a drawable picture
// once, and again only when its pixels change; a label is laid out again only when its text, style,
// size or scale changes, and its text is painted onto a picture of its own only when that layout,
// its colour or its place changes: frames copy that picture. Unturned, unmasked rectangles of one
// colour are written straight into the picture's pixels.
//
// The picture is kept between frames. Each frame lists what would be drawn (every graphic with its
// place on the picture and all that shapes its pixels); what differs from the last frame's list
// (moved, recoloured, retexted, shown, hidden, reordered, masked otherwise) marks the rectangles it
// covered and covers, and only those are drawn again, from the background up. A frame where nothing
// differs draws nothing. The list is made only when something it is made from may have changed:
// while the scene's change counts (engine/core/SceneChanges.h) and the carets and selections of the
// fields being typed in are what they were at the last listing, a frame returns at once, without
// walking the nodes. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/ui/DamageRegion.h"
#include "engine/ui/RectTransform.h"

struct _cairo;
struct _cairo_surface;

namespace engine {

class Canvas;
class GameObject;
class Texture2D;
struct CachedText;
struct LabelPicture;

class UiRenderer {
public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Brings the layout up to date and draws what changed since the last frame over `background`
  // (the whole picture on the first frame, after a change of size or background, or after
  // Invalidate).
  void Render(Color background = {0, 0, 0, 1});
  // The next Render draws the whole picture.
  void Invalidate() { mWhole = true; }
  // The rectangles the last Render drew (empty when it drew nothing).
  const std::vector<PixelRect>& LastDrawn() const { return mDamage.rects(); }
  // Frames that drew something, since the renderer was made.
  uint64_t DrawnFrames() const { return mDrawnFrames; }
  // Frames that walked the nodes to list what they draw (a frame where nothing changed does not).
  uint64_t ListedFrames() const { return mListedFrames; }

  int width() const { return mWidth; }
  int height() const { return mHeight; }
  // The colour at a screen point (pixels, origin bottom-left); clear outside the picture.
  Color PixelAt(int x, int y) const;
  // The picture as RGBA bytes, rows top down, into `out` (resized to width x height x 4).
  void ReadPixels(std::vector<uint8_t>& out) const;
  // Only `region` of the picture into `out`, which holds the whole picture as ReadPixels writes it
  // (when it is not of that size, it is resized and the whole picture is written).
  void ReadPixels(std::vector<uint8_t>& out, const PixelRect& region) const;
  // Writes the picture as a PNG file; false (and a log line) when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;
  // Textures held in drawable form.
  size_t CachedTextureCount() const;

private:
  struct Cache;
  struct DisplayList;
  // What a listing was made from: while all of it stands, the list would come out the same.
  struct ListedFrom {
    uint64_t tree = 0, placement = 0, transform = 0, look = 0, editing = 0;
    bool operator==(const ListedFrom&) const = default;
  };
  static ListedFrom Now();
  bool EnsureSurface();
  void DropSurface();
  // Lists the graphics under `node`: `parent` is where its parent's rectangle is (null when it has
  // none), `groupAlpha` the canvas-group alpha at the parent.
  void ListNode(const GameObject& node, const Canvas& layer, const Affine2& screenFromWorld,
                const RectTransform::Placement* parent, float groupAlpha, int clip);
  void MarkChanges();
  void DrawDamage();
  // Draws the background and every listed graphic that reaches `area` (picture pixels) into `cr`.
  void DrawArea(_cairo* cr, const PixelRect& area);
  // The picture of a listed label's text, painted again only when its look or place changed (null
  // when it lies off the picture).
  const LabelPicture* PictureOf(CachedText& entry, const Affine2& screenFromLocal, Color color);

  int mWidth = 0, mHeight = 0;
  _cairo_surface* mSurface = nullptr;
  _cairo* mCr = nullptr;
  // A drawing context on each tile of the picture (see DamageRegion.h).
  std::vector<_cairo*> mTiles;
  std::unique_ptr<Cache> mCache;
  // This frame's list and the last frame's.
  std::unique_ptr<DisplayList> mList, mLastList;
  DamageRegion mDamage;
  Color mBackground;
  bool mWhole = true;
  ListedFrom mListedFrom;
  uint64_t mDrawnFrames = 0;
  uint64_t mListedFrames = 0;
};

}  // namespace engine
