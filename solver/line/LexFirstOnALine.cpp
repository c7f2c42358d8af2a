#include "solver/line/LexFirstOnALine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "solver/line/FreeColumns.h"
#include "solver/line/GapImbalance.h"

namespace {

__extension__ using Int128 = __int128;

// The line through all the points, as an origin and its smallest whole step; a table whose
// points are all in one place lies on any line.
struct Line {
  TPoint origin;
  int64_t dx = 1, dy = 0;

  int64_t PositionOf(TPoint p) const {
    return dx != 0 ? (int64_t{p.X} - origin.X) / dx : (int64_t{p.Y} - origin.Y) / dy;
  }
  bool Holds(TPoint p) const {
    return Int128{int64_t{p.X} - origin.X} * dy == Int128{int64_t{p.Y} - origin.Y} * dx;
  }
};

std::optional<Line> LineThrough(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  Line line{red.front()};
  const auto other = [&line](TPoint p) { return p != line.origin; };
  auto found = std::find_if(red.begin(), red.end(), other);
  if (found == red.end()) {
    found = std::find_if(blue.begin(), blue.end(), other);
    if (found == blue.end()) return line;
  }
  const int64_t dx = int64_t{found->X} - line.origin.X, dy = int64_t{found->Y} - line.origin.Y;
  const int64_t step = std::gcd(dx, dy);
  line.dx = dx / step;
  line.dy = dy / step;
  const auto holds = [&line](TPoint p) { return line.Holds(p); };
  if (!std::all_of(red.begin(), red.end(), holds) ||
      !std::all_of(blue.begin(), blue.end(), holds)) {
    return std::nullopt;
  }
  return line;
}

// The points' places along the line in order, each point's place among them (the red points
// first, then the blue ones), and the imbalance of red over blue points in each gap.
struct LinePlaces {
  std::vector<int64_t> positions;
  std::vector<uint32_t> placeOfPoint;
  std::vector<int64_t> imbalance;
};

LinePlaces PlacesAlong(const Line& line, const std::vector<TPoint>& red,
                       const std::vector<TPoint>& blue) {
  LinePlaces places;
  std::vector<int64_t> along;
  along.reserve(red.size() + blue.size());
  for (const TPoint p : red) along.push_back(line.PositionOf(p));
  for (const TPoint p : blue) along.push_back(line.PositionOf(p));
  places.positions = along;
  std::sort(places.positions.begin(), places.positions.end());
  places.positions.erase(std::unique(places.positions.begin(), places.positions.end()),
                         places.positions.end());
  std::vector<int64_t> change(places.positions.size(), 0);
  places.placeOfPoint.reserve(along.size());
  for (size_t k = 0; k < along.size(); ++k) {
    const auto place = static_cast<uint32_t>(
        std::lower_bound(places.positions.begin(), places.positions.end(), along[k]) -
        places.positions.begin());
    places.placeOfPoint.push_back(place);
    change[place] += k < red.size() ? 1 : -1;
  }
  places.imbalance.resize(places.positions.size() - 1);
  int64_t running = 0;
  for (size_t gap = 0; gap < places.imbalance.size(); ++gap) {
    running += change[gap];
    places.imbalance[gap] = running;
  }
  return places;
}

// Whether only the least ways lie within the tie tolerance: every other way is at least one
// step of the line longer, and the tolerance, (N + 2) * 2^-52 of the least total (the step
// times the imbalance integrated along the line), is kept within half a step: a computed total
// lies within half the tolerance of its exact one, so such a way stays more than the tolerance
// above the least however the totals are rounded.
bool OnlyTheLeastWaysTie(size_t n, const LinePlaces& places) {
  Int128 steps = 0;
  for (size_t gap = 0; gap < places.imbalance.size(); ++gap) {
    steps += Int128{std::abs(places.imbalance[gap])} *
             (places.positions[gap + 1] - places.positions[gap]);
  }
  return Int128{static_cast<int64_t>(n) + 2} * steps <= Int128{1} << 51;
}

}  // namespace

std::optional<TWayArr> LexFirstWayOnALine(const std::vector<TPoint>& red,
                                          const std::vector<TPoint>& blue) {
  const std::optional<Line> line = LineThrough(red, blue);
  if (!line) return std::nullopt;
  const size_t n = red.size();
  const LinePlaces places = PlacesAlong(*line, red, blue);
  if (!OnlyTheLeastWaysTie(n, places)) return std::nullopt;

  GapImbalance gaps(places.imbalance);
  FreeColumns columns(std::vector<uint32_t>(places.placeOfPoint.begin() + static_cast<ptrdiff_t>(n),
                                            places.placeOfPoint.end()),
                      places.positions.size());
  TWayArr way(n);
  for (size_t row = 0; row < n; ++row) {
    // A least way sends the row only as far as the imbalance points its way: to the right
    // while more red than blue points lie behind, to the left while fewer.
    const size_t place = places.placeOfPoint[row];
    const size_t rightmost = gaps.FirstNotAbove(place);
    const size_t leftmost = place == 0 ? 0 : gaps.AfterLastNotBelow(place - 1);
    const int32_t column = columns.SmallestAt(leftmost, rightmost);
    if (column < 0) return std::nullopt;
    columns.Take(column);
    way[row] = column;
    const size_t target = places.placeOfPoint[n + static_cast<size_t>(column)];
    if (target > place) gaps.Add(place, target - 1, -1);
    if (target < place) gaps.Add(target, place - 1, 1);
  }
  return way;
}
