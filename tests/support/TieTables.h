#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "solver/Ways.h"
#include "tests/support/RandomTables.h"

// 0, 1, ..., n - 1: the way of every table whose ways all tie.
inline TWayArr IdentityWay(size_t n) {
  TWayArr way(n);
  for (size_t i = 0; i < n; ++i) way[i] = static_cast<int32_t>(i);
  return way;
}

// A seeded random permutation of 0..n-1.
inline TWayArr ShuffledWay(uint64_t seed, size_t n) {
  TWayArr way = IdentityWay(n);
  TableRandom random(seed);
  for (size_t i = n; i > 1; --i) std::swap(way[i - 1], way[random.Next() % i]);
  return way;
}

// Tables built to have many ways of equal, or nearly equal, total.
enum class TieKind {
  RepeatedPoints,   // few distinct places, many points on each
  MirrorSymmetric,  // blue points are the red ones mirrored in the y axis
  PythagoreanGrid,  // distances that are whole numbers (3-4-5 steps)
  AllPointsEqual,   // every distance is zero
  RedAtOneCentre,   // every way adds the same distances, in other orders
};

inline std::string TieKindName(TieKind kind) {
  switch (kind) {
    case TieKind::RepeatedPoints:
      return "RepeatedPoints";
    case TieKind::MirrorSymmetric:
      return "MirrorSymmetric";
    case TieKind::PythagoreanGrid:
      return "PythagoreanGrid";
    case TieKind::AllPointsEqual:
      return "AllPointsEqual";
    case TieKind::RedAtOneCentre:
      return "RedAtOneCentre";
  }
  return "Unknown";
}

inline PointTable TiePairs(TieKind kind, uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable pairs;
  for (size_t i = 0; i < n; ++i) {
    TPoint red, blue;
    switch (kind) {
      case TieKind::RepeatedPoints:
        red = {random.Between(0, 1) * 10, random.Between(0, 1) * 10};
        blue = {random.Between(0, 1) * 10, random.Between(0, 1) * 10};
        break;
      case TieKind::MirrorSymmetric:
        red = {random.Between(1, 3) * 10, random.Between(-2, 2) * 10};
        blue = {-red.X, red.Y};
        break;
      case TieKind::PythagoreanGrid:
        red = {random.Between(0, 2) * 3, random.Between(0, 2) * 4};
        blue = {random.Between(0, 2) * 3, random.Between(0, 2) * 4};
        break;
      case TieKind::AllPointsEqual:
        red = blue = {7, -3};
        break;
      case TieKind::RedAtOneCentre:
        red = {0, 0};
        blue = {random.Between(-50, 50), random.Between(-50, 50)};
        break;
    }
    pairs.red.push_back(red);
    pairs.blue.push_back(blue);
  }
  return pairs;
}

// The tables of large N that are full of exact ties, by name: "equal" (every point in one
// place), "redspot" and "bluespot" (one colour in one place, the other spread over -200..200),
// "corners" (the four corners of a square), "line" (one line, x in -200..200), "lattice" (a
// 7 x 7 lattice of step 10), "repeated" (20 places, each taken many times) and "tinyrange"
// (integers in -2..2).
inline std::vector<std::string> TieShapeNames() {
  return {"equal", "redspot", "bluespot", "corners", "line", "lattice", "repeated", "tinyrange"};
}

inline bool IsTieShape(const std::string& name) {
  const std::vector<std::string> names = TieShapeNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

inline PointTable TieShape(const std::string& name, uint64_t seed, size_t n) {
  TableRandom random(seed);
  const auto anywhere = [&] {
    return TPoint{random.Between(-200, 200), random.Between(-200, 200)};
  };
  std::vector<TPoint> places;
  for (int k = 0; k < 20; ++k) places.push_back(anywhere());
  const auto point = [&]() -> TPoint {
    if (name == "corners")
      return {random.Between(0, 1) * 200 - 100, random.Between(0, 1) * 200 - 100};
    if (name == "line") return {random.Between(-200, 200), 0};
    if (name == "lattice") return {random.Between(-3, 3) * 10, random.Between(-3, 3) * 10};
    if (name == "repeated") return places[random.Next() % places.size()];
    if (name == "tinyrange") return {random.Between(-2, 2), random.Between(-2, 2)};
    return anywhere();
  };
  PointTable table;
  for (size_t i = 0; i < n; ++i) {
    if (name == "equal") {
      table.red.push_back({7, -3});
      table.blue.push_back({7, -3});
    } else if (name == "redspot") {
      table.red.push_back({0, 0});
      table.blue.push_back(anywhere());
    } else if (name == "bluespot") {
      table.red.push_back(anywhere());
      table.blue.push_back({0, 0});
    } else {
      table.red.push_back(point());
      table.blue.push_back(point());
    }
  }
  return table;
}

// n points of each colour at origin + t (dx, dy), t a seeded whole step in -span..span: with a
// small span, hundreds of points share each place; with a large one, nearly none do.
inline PointTable PairsOnALine(uint64_t seed, size_t n, TPoint origin, int32_t dx, int32_t dy,
                               int32_t span) {
  TableRandom random(seed);
  PointTable pairs;
  for (auto* points : {&pairs.red, &pairs.blue}) {
    for (size_t i = 0; i < n; ++i) {
      const int32_t t = random.Between(-span, span);
      points->push_back({origin.X + t * dx, origin.Y + t * dy});
    }
  }
  return pairs;
}

// The long lines of the large benchmarks, by name: "wideline" (y = 0), "diagonal" (y = x) and
// "slopeline" (y = 2x), x in -10^6..10^6.
inline std::vector<std::string> LineShapeNames() {
  return {"wideline", "diagonal", "slopeline"};
}

inline bool IsLineShape(const std::string& name) {
  const std::vector<std::string> names = LineShapeNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

inline PointTable LineShape(const std::string& name, uint64_t seed, size_t n) {
  const int32_t dy = name == "wideline" ? 0 : name == "diagonal" ? 1 : 2;
  return PairsOnALine(seed, n, {0, 0}, 1, dy, 1000000);
}

// A crowd of points at (0, 0) in noise: redCrowd and blueCrowd per cent of the points of each
// colour there, in a seeded order, the rest spread over -spread..spread.
inline PointTable CrowdInNoise(uint64_t seed, size_t n, size_t redCrowd = 45, size_t blueCrowd = 45,
                               int32_t spread = 1000000) {
  TableRandom random(seed);
  PointTable table;
  for (auto* points : {&table.red, &table.blue}) {
    const size_t percent = points == &table.red ? redCrowd : blueCrowd;
    const TWayArr order = ShuffledWay(random.Next(), n);
    points->resize(n);
    for (size_t i = 0; i < n; ++i) {
      const bool crowd = 100 * i < percent * n;
      (*points)[static_cast<size_t>(order[i])] =
          crowd ? TPoint{0, 0}
                : TPoint{random.Between(-spread, spread), random.Between(-spread, spread)};
    }
  }
  return table;
}

// Two-by-two blocks far apart: in each, the plain pairing (the block's first row to its first
// column, the lexicographically earlier one) is longer than the swapped one by 0.35 of the
// tolerance. Each block alone is a tie; together their excess adds up, and a way may spend the
// tolerance only once: two blocks stay plain, the third and later ones are swapped.
inline PointTable ToleranceOnceBlocks() {
  return {{{-12233, 15001},
           {-13167, 15005},
           {-6233, 15001},
           {-7167, 15005},
           {-233, 15001},
           {-1167, 15005},
           {5767, 15001},
           {4833, 15005},
           {11767, 15001},
           {10833, 15005},
           {-16383, -16383}},
          {{-12000, 15000},
           {-11999, 15000},
           {-6000, 15000},
           {-5999, 15000},
           {0, 15000},
           {1, 15000},
           {6000, 15000},
           {6001, 15000},
           {12000, 15000},
           {12001, 15000},
           {16383, -16383}}};
}
inline const TWayArr kToleranceOnceBlocksWay{0, 1, 2, 3, 5, 4, 7, 6, 9, 8, 10};
