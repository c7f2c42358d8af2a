#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/PointTable.h"
#include "tests/support/RandomTables.h"
#include "tests/support/TieTables.h"

// Seeded layouts for the geometric matching, beside RandomPairs' uniform squares.

// Red in two clusters of 60 % and 40 %, blue in the same two of 40 % and 60 %: a fifth of
// the pairs must cross between clusters far apart, and no crossing pair is among any point's
// nearest.
inline PointTable ImbalancedClusters(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (size_t i = 0; i < n; ++i) {
    const bool redLeft = i < n * 6 / 10, blueLeft = i < n * 4 / 10;
    table.red.push_back(
        {(redLeft ? 0 : 100000) + random.Between(-500, 500), random.Between(-500, 500)});
    table.blue.push_back(
        {(blueLeft ? 0 : 100000) + random.Between(-500, 500), random.Between(-500, 500)});
  }
  return table;
}

// Points on concentric circles, red and blue on alternate ones.
inline PointTable Circles(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (size_t i = 0; i < n; ++i) {
    for (auto* points : {&table.red, &table.blue}) {
      const double radius = 1000.0 * static_cast<double>(1 + random.Between(0, 9)) +
                            (points == &table.red ? 0.0 : 500.0);
      const double angle =
          static_cast<double>(random.Between(0, 1 << 20)) * 6.283185307179586 / (1 << 20);
      points->push_back({static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                         static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    }
  }
  return table;
}

// Red points around eight centres and blue points around eight others, all drawn at random in
// [-10^6, 10^6]^2, each point at a roughly normal offset (a sum of four uniform ones) with a
// spread of 40,000 from its centre: clusters apart, so that much of the matching crosses
// between them.
inline PointTable SeparatedClusters(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (auto* points : {&table.red, &table.blue}) {
    std::vector<TPoint> centres;
    for (int c = 0; c < 8; ++c) {
      centres.push_back({random.Between(-1000000, 1000000), random.Between(-1000000, 1000000)});
    }
    for (size_t i = 0; i < n; ++i) {
      const TPoint centre = centres[i % centres.size()];
      int32_t offset[2] = {0, 0};
      for (int32_t& o : offset) {
        for (int k = 0; k < 4; ++k) o += random.Between(-40000, 40000);
      }
      points->push_back({centre.X + offset[0] / 2, centre.Y + offset[1] / 2});
    }
  }
  return table;
}

struct Layout {
  std::string name;
  PointTable table;
  bool balanced;  // no large-scale surplus of one colour
};

// Red points around (0, 0) and blue points around (10^8, 0), each at a roughly normal offset
// with a spread of 1,000: a pair's length is nearly the clusters' distance plus the difference
// of its points' x, the same sum for every way, and a tiny share of their y, so that nearly
// every pair lies within the tie budget.
inline PointTable FarApartClusters(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (auto* points : {&table.red, &table.blue}) {
    const int32_t centre = points == &table.red ? 0 : 100000000;
    for (size_t i = 0; i < n; ++i) {
      int32_t offset[2] = {0, 0};
      for (int32_t& o : offset) {
        for (int k = 0; k < 4; ++k) o += random.Between(-1000, 1000);
      }
      points->push_back({centre + offset[0], offset[1]});
    }
  }
  return table;
}

// Uniform, wide, clustered and circular tables at N = 11, 150, 1000, some at 3000, and the tie
// kinds.
inline std::vector<Layout> GeometricTestLayouts() {
  std::vector<Layout> layouts;
  for (size_t n : {11, 150, 1000}) {
    const std::string size = std::to_string(n);
    layouts.push_back({"Uniform" + size, RandomPairs(70 + n, n), true});
    layouts.push_back({"Wide" + size, RandomPairs(80 + n, n, -1000000, 1000000), true});
    layouts.push_back({"ImbalancedClusters" + size, ImbalancedClusters(90 + n, n), false});
    layouts.push_back({"Circles" + size, Circles(100 + n, n), true});
    layouts.push_back({"SeparatedClusters" + size, SeparatedClusters(120 + n, n), false});
  }
  layouts.push_back({"Wide3000", RandomPairs(83000, 3000, -1000000, 1000000), true});
  layouts.push_back({"Circles3000", Circles(103000, 3000), true});
  for (size_t n : {12, 400}) {
    for (TieKind kind : {TieKind::RepeatedPoints, TieKind::PythagoreanGrid, TieKind::AllPointsEqual,
                         TieKind::RedAtOneCentre}) {
      layouts.push_back({TieKindName(kind) + std::to_string(n), TiePairs(kind, 110 + n, n), false});
    }
  }
  return layouts;
}
