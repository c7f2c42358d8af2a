#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/GeometricLayouts.h"
#include "tests/support/TieTables.h"

// Writes a seeded table in redblue-solve's format, for the large benchmarks:
//   make_table uniform|wide|circles|clusters|farclusters|TIE_SHAPE|LINE_SHAPE N SEED
// (the tie shapes: equal, redspot, bluespot, corners, line, lattice, repeated, tinyrange; the
// line shapes: wideline, diagonal, slopeline; crowd and crowdnear: 45 % of the points of each
// colour at one place, the rest over -10^6..10^6 or -200..200; farclusters: red around (0, 0),
// blue around (10^8, 0))
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(
        stderr,
        "usage: make_table uniform|wide|circles|clusters|farclusters|TIE_SHAPE|LINE_SHAPE N "
        "SEED\n");
    return 2;
  }
  const std::string layout = argv[1];
  const size_t n = std::strtoull(argv[2], nullptr, 10);
  const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
  PointTable table;
  if (layout == "uniform") {
    table = RandomPairs(seed, n);
  } else if (layout == "wide") {
    table = RandomPairs(seed, n, -1000000, 1000000);
  } else if (layout == "circles") {
    table = Circles(seed, n);
  } else if (layout == "clusters") {
    table = SeparatedClusters(seed, n);
  } else if (layout == "farclusters") {
    table = FarApartClusters(seed, n);
  } else if (layout == "crowd") {
    table = CrowdInNoise(seed, n);
  } else if (layout == "crowdnear") {
    table = CrowdInNoise(seed, n, 45, 45, 200);
  } else if (IsLineShape(layout)) {
    table = LineShape(layout, seed, n);
  } else if (IsTieShape(layout)) {
    table = TieShape(layout, seed, n);
  } else {
    std::fprintf(stderr, "make_table: unknown layout '%s'\n", layout.c_str());
    return 2;
  }
  for (size_t i = 0; i < n; ++i) {
    std::printf("%d %d %d %d\n", table.red[i].X, table.red[i].Y, table.blue[i].X, table.blue[i].Y);
  }
  return 0;
}
