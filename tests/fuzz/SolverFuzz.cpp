// Differential fuzzing of FindBestWay against answers worked out independently here.
// Small tables (N up to 8) must give exactly what listing and measuring all N! ways gives.
// Larger ones (N from 11 to 40) must give a permutation whose sum of distances lies within
// the tolerance T = (N + 2) * 2^-52 * least of the least sum, with no way before it in
// lexicographic order within T; both are checked with a plain O(N^3) assignment method in
// long double written for this check alone. Any difference aborts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "solver/FindBestWay.h"
#include "solver/arithmetic/Distance.h"
#include "solver/reference/ReferenceSearch.h"

namespace {

using Matrix = std::vector<std::vector<long double>>;
constexpr long double kForbidden = 1e30L;

// The input's bytes as a stream of small numbers; past its end, zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t Next32() {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value = value << 8 | Next();
    return static_cast<int32_t>(value);
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

// Coordinates from a tiny range (ties everywhere), a small one, the whole 32-bit range, or a
// few places far apart (near-ties between clusters).
int32_t Coordinate(Bytes& bytes, int kind) {
  switch (kind) {
    case 0:
      return bytes.Next() % 4;
    case 1:
      return static_cast<int32_t>(bytes.Next() % 41) - 20;
    case 2:
      return bytes.Next32();
    default: {
      const uint8_t b = bytes.Next();
      return (b % 4) * 12000 - 18000 + (b / 4 % 8);
    }
  }
}

void Fail(const char* what) {
  std::fprintf(stderr, "solver fuzz: %s\n", what);
  std::abort();
}

// The least sum of a square matrix's assignment (Hungarian method, potentials, O(n^3)), and
// the largest row potential's magnitude plus the largest column potential's.
struct Least {
  long double sum;
  long double potentials;
};
Least LeastAssignment(const Matrix& a) {
  const size_t n = a.size();
  std::vector<long double> u(n + 1), v(n + 1);
  std::vector<size_t> match(n + 1), way(n + 1);
  for (size_t i = 1; i <= n; ++i) {
    match[0] = i;
    size_t j0 = 0;
    std::vector<long double> least(n + 1, INFINITY);
    std::vector<char> used(n + 1, 0);
    do {
      used[j0] = 1;
      const size_t i0 = match[j0];
      long double delta = INFINITY;
      size_t j1 = 0;
      for (size_t j = 1; j <= n; ++j) {
        if (used[j]) continue;
        const long double current = a[i0 - 1][j - 1] - u[i0] - v[j];
        if (current < least[j]) {
          least[j] = current;
          way[j] = j0;
        }
        if (least[j] < delta) {
          delta = least[j];
          j1 = j;
        }
      }
      for (size_t j = 0; j <= n; ++j) {
        if (used[j]) {
          u[match[j]] += delta;
          v[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      j0 = j1;
    } while (match[j0] != 0);
    do {
      const size_t j1 = way[j0];
      match[j0] = match[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  Least least{0.0L, 0.0L};
  long double row = 0.0L, column = 0.0L;
  for (size_t j = 1; j <= n; ++j) {
    least.sum += a[match[j] - 1][j - 1];
    row = std::max(row, std::fabs(u[j]));
    column = std::max(column, std::fabs(v[j]));
  }
  least.potentials = row + column;
  return least;
}

// The least sum of a way that keeps way[0..row-1] and gives row a column before way[row].
long double LeastEarlierSum(const TLenMatr& lenMatr, const TWayArr& way, size_t row) {
  const size_t n = lenMatr.size();
  std::vector<char> taken(n, 0);
  long double prefix = 0.0L;
  for (size_t i = 0; i < row; ++i) {
    taken[static_cast<size_t>(way[i])] = 1;
    prefix += lenMatr[i][static_cast<size_t>(way[i])];
  }
  std::vector<size_t> columns;
  for (size_t j = 0; j < n; ++j) {
    if (!taken[j]) columns.push_back(j);
  }
  Matrix rest(n - row, std::vector<long double>(columns.size()));
  for (size_t i = row; i < n; ++i) {
    for (size_t c = 0; c < columns.size(); ++c) {
      const bool allowed = i != row || columns[c] < static_cast<size_t>(way[row]);
      rest[i - row][c] = allowed ? lenMatr[i][columns[c]] : kForbidden;
    }
  }
  return prefix + LeastAssignment(rest).sum;
}

void CheckSmall(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  if (FindBestWay(red, blue) != FindBestWayByEnumeration(red, blue))
    Fail("FindBestWay differs from the enumeration");
}

void CheckLarge(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  const size_t n = red.size();
  const TWayArr way = FindBestWay(red, blue).value();
  const TLenMatr lenMatr = BuildLenMatr(red, blue);
  std::vector<char> seen(n, 0);
  long double sum = 0.0L;
  for (size_t i = 0; i < n; ++i) {
    if (way.size() != n || way[i] < 0 || static_cast<size_t>(way[i]) >= n || seen[way[i]])
      Fail("not a permutation");
    seen[way[i]] = 1;
    sum += lenMatr[i][static_cast<size_t>(way[i])];
  }
  Matrix all(n, std::vector<long double>(n));
  for (size_t i = 0; i < n; ++i) std::copy(lenMatr[i].begin(), lenMatr[i].end(), all[i].begin());
  const auto [least, potentials] = LeastAssignment(all);
  const long double tolerance = static_cast<long double>(n + 2) * std::ldexp(least, -52);
  // What either side's rounding may move a figure: the checker's sums in long double, and
  // the allowance for rounding that the solver keeps below the tolerance (from potentials of
  // the size of this checker's, with room to spare).
  const long double slack = tolerance / 50 + 32.0L * static_cast<long double>((n + 2) * (n + 2)) *
                                                 std::ldexp(2.0L * potentials + tolerance, -64);
  if (sum - least > tolerance + slack) Fail("the way lies beyond the tolerance");
  for (size_t row = 0; row < n; ++row) {
    if (way[row] == 0) continue;
    const long double earlier = LeastEarlierSum(lenMatr, way, row);
    if (earlier < kForbidden / 2 && earlier - least <= tolerance - slack)
      Fail("a way before it lies within the tolerance");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  const uint8_t head = bytes.Next();
  const int kind = head % 4;
  const bool large = (head & 4) != 0;
  const size_t n = large ? 11 + bytes.Next() % 30 : 1 + bytes.Next() % 8;
  std::vector<TPoint> red(n), blue(n);
  for (auto* points : {&red, &blue}) {
    for (TPoint& point : *points) {
      point.X = Coordinate(bytes, kind);
      point.Y = Coordinate(bytes, kind);
    }
  }
  if (large) {
    CheckLarge(red, blue);
  } else {
    CheckSmall(red, blue);
  }
  return 0;
}
