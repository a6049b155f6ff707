#pragma once
// The part of a picture a frame must draw again, kept as tiles of a fixed grid (128 x 64 pixels,
// origin top-left, rows down; the last column and row may be narrower). A picture drawn tile by tile
// has the same pixels however many of its tiles are drawn together: each tile's drawing sees the
// same edges, and the smoothing of shapes that cross them depends on those edges. The marked tiles
// are also given as a few rectangles (runs of tiles merged; their bounding box once there would be
// too many), for copying the changed part elsewhere. Main thread only.
#include <cstddef>
#include <vector>

namespace engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last pixel

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long Area() const { return Empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
  bool Intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect Intersection(const PixelRect& o) const;
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect Union(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

class DamageRegion {
public:
  static constexpr int kTileWidth = 128;
  static constexpr int kTileHeight = 64;
  // Past this many rectangles, rects() gives their bounding box.
  static constexpr size_t kMaxRects = 16;

  // Starts a frame's region for a picture of this size, empty.
  void Reset(int width, int height);
  // Marks the tiles `rect` reaches (cut to the picture).
  void Add(const PixelRect& rect);
  void AddWhole() { Add({0, 0, mWidth, mHeight}); }
  bool Empty() const { return mMarked == 0; }
  bool Whole() const { return mMarked == mTiles.size() && !mTiles.empty(); }
  size_t TileCount() const { return mTiles.size(); }
  bool Marked(size_t tile) const { return mTiles[tile]; }
  // A tile's pixels (tiles row by row from the top-left).
  PixelRect Tile(size_t tile) const;
  // The marked tiles as rectangles; worked out once per frame, on the first call after a change.
  const std::vector<PixelRect>& rects() const;
  long Area() const;

private:
  int mWidth = 0, mHeight = 0, mColumns = 0, mRows = 0;
  std::vector<bool> mTiles;
  size_t mMarked = 0;
  mutable std::vector<PixelRect> mRects;
  mutable bool mRectsValid = true;
};

}  // namespace engine
