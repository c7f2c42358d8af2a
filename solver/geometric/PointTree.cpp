#include "solver/geometric/PointTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/arithmetic/Distance.h"

namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr uint32_t kLeafPoints = 8;

uint64_t Gap(int64_t a, int64_t b) {
  return static_cast<uint64_t>(a > b ? a - b : b - a);
}

UInt128 SquaredDistance(TPoint a, TPoint b) {
  const UInt128 dx = Gap(a.X, b.X), dy = Gap(a.Y, b.Y);
  return dx * dx + dy * dy;
}

// How far a coordinate lies outside [low, high].
uint64_t Outside(int64_t c, int64_t low, int64_t high) {
  return c < low ? static_cast<uint64_t>(low - c)
                 : (c > high ? static_cast<uint64_t>(c - high) : 0);
}

// `best` is a max-heap of the k least entries offered so far.
template <typename Entry>
void KeepIfAmongBest(std::vector<Entry>& best, size_t k, const Entry& entry) {
  if (best.size() == k && !(entry < best.front())) return;
  if (best.size() == k) {
    std::pop_heap(best.begin(), best.end());
    best.pop_back();
  }
  best.push_back(entry);
  std::push_heap(best.begin(), best.end());
}

}  // namespace

PointTree::PointTree(const std::vector<TPoint>& points) : place_(points), index_(points.size()) {
  for (size_t k = 0; k < index_.size(); ++k) index_[k] = static_cast<uint32_t>(k);
  if (points.empty()) return;
  nodes_.reserve(points.size() / kLeafPoints * 4 + 2);
  Build(0, static_cast<uint32_t>(points.size()));
  for (size_t k = 0; k < index_.size(); ++k) place_[k] = points[index_[k]];
}

// Appends the node of the points index_[begin .. end), then its subtree.
void PointTree::Build(uint32_t begin, uint32_t end) {
  const size_t id = nodes_.size();
  Node node{begin, end, 0, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (uint32_t k = begin; k < end; ++k) {
    const TPoint p = place_[index_[k]];
    node.left = std::min(node.left, p.X);
    node.right = std::max(node.right, p.X);
    node.bottom = std::min(node.bottom, p.Y);
    node.top = std::max(node.top, p.Y);
  }
  nodes_.push_back(node);
  const bool onePlace = node.left == node.right && node.bottom == node.top;
  if (end - begin <= kLeafPoints || onePlace) return;
  const bool alongX = int64_t{node.right} - node.left >= int64_t{node.top} - node.bottom;
  const uint32_t middle = begin + (end - begin) / 2;
  std::nth_element(index_.begin() + begin, index_.begin() + middle, index_.begin() + end,
                   [&](uint32_t a, uint32_t b) {
                     return alongX ? place_[a].X < place_[b].X : place_[a].Y < place_[b].Y;
                   });
  Build(begin, middle);
  nodes_[id].second = static_cast<uint32_t>(nodes_.size());
  Build(middle, end);
}

double PointTree::BoxDistance(TPoint place, const Node& node) const {
  const double dx = static_cast<double>(Outside(place.X, node.left, node.right));
  const double dy = static_cast<double>(Outside(place.Y, node.bottom, node.top));
  // Exact in double up to a rounding that the margin covers.
  return std::sqrt(dx * dx + dy * dy) * (1.0 - 0x1p-40);
}

std::vector<size_t> PointTree::Nearest(TPoint place, size_t k) const {
  k = std::min(k, place_.size());
  using Entry = std::pair<UInt128, uint32_t>;  // squared distance, point index
  std::vector<Entry> best;                     // a max-heap of the k nearest so far
  const auto boxSquared = [&](const Node& node) {
    const UInt128 dx = Outside(place.X, node.left, node.right);
    const UInt128 dy = Outside(place.Y, node.bottom, node.top);
    return dx * dx + dy * dy;
  };
  const auto visit = [&](const auto& self, uint32_t id) -> void {
    const Node& node = nodes_[id];
    if (best.size() == k && boxSquared(node) > best.front().first) return;
    if (node.second == 0) {
      for (uint32_t p = node.begin; p < node.end; ++p) {
        KeepIfAmongBest(best, k, Entry{SquaredDistance(place, place_[p]), index_[p]});
      }
      return;
    }
    const uint32_t first = id + 1, second = node.second;
    const bool firstNearer = boxSquared(nodes_[first]) <= boxSquared(nodes_[second]);
    self(self, firstNearer ? first : second);
    self(self, firstNearer ? second : first);
  };
  if (k > 0) visit(visit, 0);
  std::sort_heap(best.begin(), best.end());
  std::vector<size_t> found;
  for (const Entry& entry : best) found.push_back(entry.second);
  return found;
}

void PointTree::SetWeights(const std::vector<double>& weight) {
  weight_.resize(place_.size());
  for (size_t k = 0; k < place_.size(); ++k) weight_[k] = weight[index_[k]];
  heaviest_.assign(nodes_.size(), -std::numeric_limits<double>::infinity());
  planes_.resize(nodes_.size());
  for (uint32_t id = 0; id < nodes_.size(); ++id) FitPlane(id);
  // Children come after their parent.
  for (size_t id = nodes_.size(); id-- > 0;) {
    const Node& node = nodes_[id];
    if (node.second != 0) {
      heaviest_[id] = std::max(heaviest_[id + 1], heaviest_[node.second]);
      continue;
    }
    for (uint32_t p = node.begin; p < node.end; ++p) {
      heaviest_[id] = std::max(heaviest_[id], weight_[p]);
    }
  }
}

// Least squares over the node's points, about the box's centre; the slopes are kept within
// [-2, 2] (a potential changes no faster than the distance, so 1 in a sound fit), which also
// keeps the rounding of the bound small.
void PointTree::FitPlane(uint32_t id) {
  const Node& node = nodes_[id];
  Plane plane{(static_cast<double>(node.left) + node.right) / 2,
              (static_cast<double>(node.bottom) + node.top) / 2, 0, 0, 0};
  const double count = node.end - node.begin;
  double mx = 0, my = 0, mv = 0;
  for (uint32_t p = node.begin; p < node.end; ++p) {
    mx += place_[p].X - plane.centreX;
    my += place_[p].Y - plane.centreY;
    mv += weight_[p];
  }
  mx /= count;
  my /= count;
  mv /= count;
  double xx = 0, xy = 0, yy = 0, xv = 0, yv = 0;
  for (uint32_t p = node.begin; p < node.end; ++p) {
    const double x = place_[p].X - plane.centreX - mx, y = place_[p].Y - plane.centreY - my;
    const double v = weight_[p] - mv;
    xx += x * x;
    xy += x * y;
    yy += y * y;
    xv += x * v;
    yv += y * v;
  }
  const double determinant = xx * yy - xy * xy;
  if (determinant > 1e-9 * (xx + yy) * (xx + yy)) {
    plane.slopeX = std::clamp((xv * yy - yv * xy) / determinant, -2.0, 2.0);
    plane.slopeY = std::clamp((yv * xx - xv * xy) / determinant, -2.0, 2.0);
  }
  plane.lift = -std::numeric_limits<double>::infinity();
  for (uint32_t p = node.begin; p < node.end; ++p) {
    const double x = place_[p].X - plane.centreX, y = place_[p].Y - plane.centreY;
    plane.lift = std::max(plane.lift, weight_[p] - plane.slopeX * x - plane.slopeY * y);
  }
  planes_[id] = plane;
}

// With c the box's centre, e the unit vector from the place towards it and w = p - c,
// distance(place, p) >= |c - place| + e.w, and weight[p] <= lift + slope.w, so
// distance - weight >= |c - place| - lift + (e - slope).w, whose least over the box is at a
// corner. Near the place e turns fast and the largest weight bounds better.
double PointTree::WeightedBound(TPoint place, uint32_t id, double enough) const {
  const Node& node = nodes_[id];
  const double plain = BoxDistance(place, node) - heaviest_[id];
  if (plain >= enough) return plain;
  const Plane& plane = planes_[id];
  const double towardsX = plane.centreX - place.X, towardsY = plane.centreY - place.Y;
  const double reach = std::sqrt(towardsX * towardsX + towardsY * towardsY);
  if (reach == 0) return plain;
  const double halfWidth = (static_cast<double>(node.right) - node.left) / 2;
  const double halfHeight = (static_cast<double>(node.top) - node.bottom) / 2;
  const double tilt = std::fabs(towardsX / reach - plane.slopeX) * halfWidth +
                      std::fabs(towardsY / reach - plane.slopeY) * halfHeight;
  // Generous for the roundings of these few operations on figures up to these magnitudes.
  const double margin = (reach + std::fabs(plane.lift) + 4 * (halfWidth + halfHeight)) * 0x1p-40;
  return std::max(plain, reach - plane.lift - tilt - margin);
}

std::vector<size_t> PointTree::WithinWeightedReach(TPoint place, double base) const {
  std::vector<size_t> found;
  if (!nodes_.empty() && !heaviest_.empty()) Descend(place, base, 0, found);
  return found;
}

void PointTree::Descend(TPoint place, double base, uint32_t id, std::vector<size_t>& out) const {
  const Node& node = nodes_[id];
  if (WeightedBound(place, id, base) >= base) return;
  if (node.second == 0) {
    for (uint32_t p = node.begin; p < node.end; ++p) {
      // The margin covers the rough distance's error and the roundings of the test, so no
      // point in reach is passed over.
      const double rough = RoughDistance(place, place_[p]);
      const double margin = (rough + std::fabs(weight_[p]) + std::fabs(base)) * 0x1p-48;
      if (rough - weight_[p] < base + margin) out.push_back(index_[p]);
    }
    return;
  }
  Descend(place, base, id + 1, out);
  Descend(place, base, node.second, out);
}

std::vector<std::pair<double, size_t>> PointTree::LeastWeighted(TPoint place, size_t k) const {
  std::vector<std::pair<double, size_t>> best;  // a max-heap of the k best so far
  if (nodes_.empty() || heaviest_.empty() || k == 0) return best;
  const double infinity = std::numeric_limits<double>::infinity();
  const auto threshold = [&] { return best.size() == k ? best.front().first : infinity; };
  // Depth first, the more promising child first; a box no better than the k-th best is
  // passed over.
  const auto visit = [&](const auto& self, uint32_t id) -> void {
    const Node& node = nodes_[id];
    if (node.second == 0) {
      for (uint32_t p = node.begin; p < node.end; ++p) {
        KeepIfAmongBest(
            best, k,
            std::pair<double, size_t>{PointDistance(place, place_[p]) - weight_[p], index_[p]});
      }
      return;
    }
    uint32_t first = id + 1, second = node.second;
    double firstBound = WeightedBound(place, first, threshold());
    double secondBound = WeightedBound(place, second, threshold());
    if (secondBound < firstBound) {
      std::swap(first, second);
      std::swap(firstBound, secondBound);
    }
    if (firstBound < threshold()) self(self, first);
    if (secondBound < threshold()) self(self, second);
  };
  if (WeightedBound(place, 0, infinity) < infinity) visit(visit, 0);
  std::sort_heap(best.begin(), best.end());
  return best;
}
