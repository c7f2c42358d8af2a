// The window's solve, timed without Google Benchmark, so that every build can run it (the web
// build under node or in a browser): FindBestWay over the same seeded tables as BM_FindBestWay,
// taken in turn, for rounds of at least half a second; the best round's time a solve.
// Usage: solve_rounds [N] [ROUNDS]   (100 and 5 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "solver/FindBestWay.h"
#include "tests/support/RandomTables.h"

int main(int argc, char** argv) {
  const size_t n = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  std::vector<PointTable> tables;
  for (uint64_t k = 0; k < 8; ++k) tables.push_back(RandomPairs(1000 * n + k, n));
  using Clock = std::chrono::steady_clock;
  double best = 1e300;
  size_t checksum = 0;
  for (int round = 0; round < rounds; ++round) {
    size_t solves = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration spent{};
    while (spent < std::chrono::milliseconds(500)) {
      const PointTable& table = tables[solves++ % tables.size()];
      const auto way = FindBestWay(table.red, table.blue);
      checksum += way ? way->size() : 0;
      spent = Clock::now() - start;
    }
    best = std::min(best, std::chrono::duration<double, std::micro>(spent).count() / solves);
  }
  std::printf("N = %zu: %.1f us a solve (best of %d rounds; %zu pairs)\n", n, best, rounds,
              checksum);
  return 0;
}
