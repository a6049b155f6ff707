/*
 * Collects changed rectangles as marked grid tiles and turns them into a short list of rectangles
 * on demand. Reset must come first each frame, as it sets the grid that Add cuts to and indexes.
 * Add only marks tiles and drops the cached list, which rects() rebuilds on its next call.
 */
#include "engine/ui/DamageRegion.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Intersection(const PixelRect& o) const {
  const PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.Empty() ? PixelRect{} : r;
}

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void DamageRegion::Reset(int width, int height) {
  if (width != mWidth || height != mHeight) {
    mWidth = std::max(width, 0);
    mHeight = std::max(height, 0);
    // Rounds up so a partial tile still gets a column: width 300 gives (300 + 127) / 128 = 3, the
    // last one 44 pixels wide.
    mColumns = (mWidth + kTileWidth - 1) / kTileWidth;
    mRows = (mHeight + kTileHeight - 1) / kTileHeight;
    mTiles.assign(size_t(mColumns) * size_t(mRows), false);
  } else if (mMarked > 0) {
    std::fill(mTiles.begin(), mTiles.end(), false);
  }
  mMarked = 0;
  mRects.clear();
  mRectsValid = true;
}

void DamageRegion::Add(const PixelRect& rect) {
  const PixelRect r = rect.Intersection({0, 0, mWidth, mHeight});
  if (r.Empty()) return;
  // The far edges are exclusive, hence the - 1: x from 100 to 256 marks columns 0 and 1, not 2.
  for (int row = r.y0 / kTileHeight; row <= (r.y1 - 1) / kTileHeight; ++row)
    for (int column = r.x0 / kTileWidth; column <= (r.x1 - 1) / kTileWidth; ++column) {
      const size_t tile = size_t(row) * size_t(mColumns) + size_t(column);
      // Counting a tile once keeps mMarked equal to the number of set tiles, which Empty() and
      // Whole() rely on.
      if (mTiles[tile]) continue;
      mTiles[tile] = true;
      ++mMarked;
      mRectsValid = false;
    }
}

PixelRect DamageRegion::Tile(size_t tile) const {
  const int row = int(tile / size_t(mColumns)), column = int(tile % size_t(mColumns));
  return PixelRect{column * kTileWidth, row * kTileHeight, (column + 1) * kTileWidth, (row + 1) * kTileHeight}.Intersection(
      {0, 0, mWidth, mHeight});
}

const std::vector<PixelRect>& DamageRegion::rects() const {
  if (mRectsValid) return mRects;
  mRectsValid = true;
  mRects.clear();
  // Runs of marked tiles along each row; a run with the same columns as one in the row above joins it.
  for (int row = 0; row < mRows; ++row) {
    const size_t rowStart = mRects.size();
    for (int column = 0; column < mColumns;) {
      if (!mTiles[size_t(row) * size_t(mColumns) + size_t(column)]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < mColumns && mTiles[size_t(row) * size_t(mColumns) + size_t(end)]) ++end;
      const PixelRect run = PixelRect{column * kTileWidth, row * kTileHeight, end * kTileWidth, (row + 1) * kTileHeight}
                                .Intersection({0, 0, mWidth, mHeight});
      bool joined = false;
      // Only rectangles from before this row are candidates, and one that does not end exactly
      // where this row starts is passed over, so a gap of a row starts a new rectangle.
      for (size_t i = 0; i < rowStart && !joined; ++i)
        if (mRects[i].x0 == run.x0 && mRects[i].x1 == run.x1 && mRects[i].y1 == run.y0) {
          mRects[i].y1 = run.y1;
          joined = true;
        }
      if (!joined) mRects.push_back(run);
      column = end;
    }
  }
  // The bounding box may take in unmarked tiles, which is why Area() sums tiles instead of these
  // rectangles.
  if (mRects.size() > kMaxRects) {
    PixelRect all;
    for (const PixelRect& r : mRects) all = all.Union(r);
    mRects.assign(1, all);
  }
  return mRects;
}

long DamageRegion::Area() const {
  long area = 0;
  for (size_t i = 0; i < mTiles.size(); ++i)
    if (mTiles[i]) area += Tile(i).Area();
  return area;
}

}  // namespace engine
