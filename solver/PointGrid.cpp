/*
 * Sorts points into the cells of a uniform grid so that distance queries can look at nearby cells
 * first. The constructor lays the point indices out cell by cell, and Nearest walks that layout
 * outward in square rings. SetWeights adds a pyramid of largest weights over the cells;
 * WithinWeightedReach and LeastWeighted go down it from the single top block, dropping blocks
 * whose bound rules them out. Both give an empty result until SetWeights has run, and it must run
 * again whenever the weights change.
 */
#include "solver/PointGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "solver/Distance.h"

namespace {

// Two squares can add up to more than 64 bits: differences of 2^32 - 1 on both axes give almost
// 2^65.
__extension__ using UInt128 = unsigned __int128;

// Exact integers, so that comparing two distances never depends on the rounding of a square root.
UInt128 SquaredDistance(TPoint a, TPoint b) {
  const int64_t dx = static_cast<int64_t>(a.X) - b.X, dy = static_cast<int64_t>(a.Y) - b.Y;
  const UInt128 ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
  const UInt128 ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
  return ax * ax + ay * ay;
}

}  // namespace

// A counting sort by cell: count, turn the counts into starts, then place the indices.
PointGrid::PointGrid(const std::vector<TPoint>& points) : points_(points) {
  if (points.empty()) {
    cellStart_.assign(2, 0);
    return;
  }
  int64_t right = points[0].X, top = points[0].Y;
  left_ = right;
  bottom_ = top;
  for (TPoint p : points) {
    left_ = std::min<int64_t>(left_, p.X);
    right = std::max<int64_t>(right, p.X);
    bottom_ = std::min<int64_t>(bottom_, p.Y);
    top = std::max<int64_t>(top, p.Y);
  }
  // About two points a cell over the bounding box, at most as many cells as points.
  const double area =
      static_cast<double>(right - left_ + 1) * static_cast<double>(top - bottom_ + 1);
  // For 8 points over x and y from 0 to 7 the area is 64 and the side sqrt(2 * 64 / 8) = 4, which
  // gives 2 x 2 cells.
  const double side = std::sqrt(2.0 * area / static_cast<double>(points.size()));
  cellSize_ = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(side)));
  columns_ = (right - left_) / cellSize_ + 1;
  rows_ = (top - bottom_) / cellSize_ + 1;
  const size_t cells = static_cast<size_t>(columns_ * rows_);
  cellStart_.assign(cells + 1, 0);
  std::vector<uint32_t> cellOf(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const int64_t cell = CellRow(points[i].Y) * columns_ + CellColumn(points[i].X);
    cellOf[i] = static_cast<uint32_t>(cell);
    ++cellStart_[static_cast<size_t>(cell) + 1];
  }
  // Counts were stored one entry late, so the running sum leaves each cell's start in its own
  // entry: counts 2, 0, 3 become 0, 2, 2, 5, and an empty cell has equal start and end.
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  order_.resize(points.size());
  // A copy of the starts serves as write positions, since cellStart_ itself must stay intact for
  // the queries.
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < points.size(); ++i) order_[fill[cellOf[i]]++] = static_cast<uint32_t>(i);
}

int64_t PointGrid::CellColumn(int64_t x) const {
  return std::clamp<int64_t>((x - left_) / cellSize_, 0, columns_ - 1);
}

int64_t PointGrid::CellRow(int64_t y) const {
  return std::clamp<int64_t>((y - bottom_) / cellSize_, 0, rows_ - 1);
}

// Appends the points of the cells exactly `ring` steps from (cx, cy), the larger of the two axis
// steps counting; cells off the grid are skipped.
void PointGrid::AppendRing(int64_t cx, int64_t cy, int64_t ring, std::vector<size_t>& out) const {
  const auto appendCell = [&](int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return;
    const size_t cell = static_cast<size_t>(y * columns_ + x);
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) out.push_back(order_[k]);
  };
  // Ring 0 is a single cell, which the loop below would append twice.
  if (ring == 0) return appendCell(cx, cy);
  for (int64_t x = cx - ring; x <= cx + ring; ++x) {
    appendCell(x, cy - ring);
    appendCell(x, cy + ring);
  }
  // The corners went in with the rows above, so the columns leave them out.
  for (int64_t y = cy - ring + 1; y <= cy + ring - 1; ++y) {
    appendCell(cx - ring, y);
    appendCell(cx + ring, y);
  }
}

std::vector<size_t> PointGrid::Nearest(TPoint place, size_t k) const {
  k = std::min(k, points_.size());
  std::vector<size_t> found;
  if (k == 0) return found;
  // A place outside the box starts from the nearest cell; the stopping test below holds for it
  // too (no point of the box is nearer to the place than to its projection on the box).
  const int64_t cx = CellColumn(place.X), cy = CellRow(place.Y);
  const int64_t rings = std::max(columns_, rows_);
  // The index breaks ties, so the result does not depend on the order in which cells are visited.
  const auto nearer = [&](size_t a, size_t b) {
    const UInt128 da = SquaredDistance(points_[a], place), db = SquaredDistance(points_[b], place);
    return da < db || (da == db && a < b);
  };
  for (int64_t ring = 0; ring <= rings; ++ring) {
    AppendRing(cx, cy, ring, found);
    if (found.size() < k) continue;
    // Points cut here already have k nearer ones, so later rings cannot bring them back; the k-th
    // nearest ends up last, where the stopping test reads it.
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(k - 1), found.end(),
                     nearer);
    found.resize(k);
    // Every point in a later ring lies at least `ring` cells (edge to edge) from the place's
    // cell, so beyond the k-th distance once that exceeds it.
    const UInt128 reach =
        static_cast<UInt128>(ring * cellSize_) * static_cast<UInt128>(ring * cellSize_);
    // Equality may stop too, with no tie missed: with cells of 4 from x = 0 and ring 1, a place at
    // x = 3 is 5 from x = 8, where the next ring starts.
    if (SquaredDistance(points_[found.back()], place) <= reach) break;
  }
  std::sort(found.begin(), found.end(), nearer);
  found.resize(k);
  return found;
}

// `weight` is indexed like the points. Level 0 holds each cell's largest weight, and each level
// above covers 2 x 2 blocks of the one below; minus infinity marks a block without points.
void PointGrid::SetWeights(const std::vector<double>& weight) {
  weight_ = weight;
  largest_.clear();
  levelColumns_.clear();
  int64_t columns = columns_, rows = rows_;
  std::vector<double> level(static_cast<size_t>(columns * rows),
                            -std::numeric_limits<double>::infinity());
  for (size_t cell = 0; cell + 1 < cellStart_.size(); ++cell) {
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
      level[cell] = std::max(level[cell], weight[order_[k]]);
    }
  }
  for (;;) {
    largest_.push_back(level);
    levelColumns_.push_back(columns);
    if (columns == 1 && rows == 1) break;
    // Rounding up keeps an odd last column or row in a block of its own: 5 columns become 3, then
    // 2, then 1.
    const int64_t upperColumns = (columns + 1) / 2, upperRows = (rows + 1) / 2;
    std::vector<double> upper(static_cast<size_t>(upperColumns * upperRows),
                              -std::numeric_limits<double>::infinity());
    for (int64_t y = 0; y < rows; ++y) {
      for (int64_t x = 0; x < columns; ++x) {
        double& top = upper[static_cast<size_t>((y / 2) * upperColumns + x / 2)];
        top = std::max(top, level[static_cast<size_t>(y * columns + x)]);
      }
    }
    level = std::move(upper);
    columns = upperColumns;
    rows = upperRows;
  }
}

// The result is unsorted and can hold points beyond the reach, because whole cells are taken; the
// caller has to test each point itself.
std::vector<size_t> PointGrid::WithinWeightedReach(TPoint place, double base) const {
  std::vector<size_t> found;
  if (!largest_.empty()) Descend(place, base, largest_.size() - 1, 0, 0, found);
  return found;
}

double PointGrid::BlockDistance(TPoint place, size_t level, int64_t x, int64_t y) const {
  const int64_t side = cellSize_ << level;
  // The block's box and the place's distance from it (zero inside), exact in double up to a
  // rounding that the margin covers.
  const int64_t x0 = left_ + x * side, y0 = bottom_ + y * side;
  const double dx =
      static_cast<double>(std::max<int64_t>({x0 - place.X, place.X - (x0 + side), 0}));
  const double dy =
      static_cast<double>(std::max<int64_t>({y0 - place.Y, place.Y - (y0 + side), 0}));
  // The shrinking keeps this a lower bound despite rounding; a bound too large would drop blocks
  // that still hold wanted points.
  return std::sqrt(dx * dx + dy * dy) * (1.0 - 0x1p-40);
}

void PointGrid::Descend(TPoint place, double base, size_t level, int64_t x, int64_t y,
                        std::vector<size_t>& out) const {
  const int64_t columns = levelColumns_[level];
  const int64_t rows = static_cast<int64_t>(largest_[level].size()) / columns;
  // Halving rounded up, so a block at the edge may have fewer than four children.
  if (x >= columns || y >= rows) return;
  const double heaviest = largest_[level][static_cast<size_t>(y * columns + x)];
  // No point of the block is nearer than this or weighs more than `heaviest`: at distance 5, with
  // base 3 and heaviest 2, none can come below the reach.
  if (BlockDistance(place, level, x, y) >= base + heaviest) return;
  if (level == 0) {
    const size_t cell = static_cast<size_t>(y * columns_ + x);
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) out.push_back(order_[k]);
    return;
  }
  for (int64_t cy = 2 * y; cy <= 2 * y + 1; ++cy) {
    for (int64_t cx = 2 * x; cx <= 2 * x + 1; ++cx) Descend(place, base, level - 1, cx, cy, out);
  }
}

// Best-first search for the k least values of distance minus weight, returned in ascending order
// with their point indices; fewer come back when the grid holds fewer points.
std::vector<std::pair<double, size_t>> PointGrid::LeastWeighted(TPoint place, size_t k) const {
  struct Block {
    double bound;
    size_t level;
    int64_t x, y;
    bool operator<(const Block& other) const { return other.bound < bound; }  // least on top
  };
  std::vector<std::pair<double, size_t>> best;  // a max-heap of the k best so far
  if (largest_.empty() || k == 0) return best;
  std::priority_queue<Block> blocks;
  const auto offer = [&](size_t level, int64_t x, int64_t y) {
    const int64_t columns = levelColumns_[level];
    const int64_t rows = static_cast<int64_t>(largest_[level].size()) / columns;
    if (x >= columns || y >= rows) return;
    const double heaviest = largest_[level][static_cast<size_t>(y * columns + x)];
    if (heaviest == -std::numeric_limits<double>::infinity()) return;  // no points
    blocks.push({BlockDistance(place, level, x, y) - heaviest, level, x, y});
  };
  offer(largest_.size() - 1, 0, 0);
  while (!blocks.empty()) {
    const Block block = blocks.top();
    blocks.pop();
    // Blocks come off the queue by ascending bound, so once k are held and this bound is no less
    // than the worst of them, the remaining blocks cannot improve the result.
    if (best.size() == k && block.bound >= best.front().first) break;
    if (block.level > 0) {
      for (int64_t cy = 2 * block.y; cy <= 2 * block.y + 1; ++cy) {
        for (int64_t cx = 2 * block.x; cx <= 2 * block.x + 1; ++cx) offer(block.level - 1, cx, cy);
      }
      continue;
    }
    const size_t cell = static_cast<size_t>(block.y * columns_ + block.x);
    for (uint32_t c = cellStart_[cell]; c < cellStart_[cell + 1]; ++c) {
      const size_t p = order_[c];
      const std::pair<double, size_t> entry{PointDistance(place, points_[p]) - weight_[p], p};
      // The front is the worst entry held, so a newcomer must beat it, by value and then by index,
      // to take its place.
      if (best.size() == k && !(entry < best.front())) continue;
      if (best.size() == k) {
        std::pop_heap(best.begin(), best.end());
        best.pop_back();
      }
      best.push_back(entry);
      std::push_heap(best.begin(), best.end());
    }
  }
  std::sort_heap(best.begin(), best.end());
  return best;
}
