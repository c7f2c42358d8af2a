#include "LexFirstOptimalWay.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Pairs whose reduced cost is within the tolerance: exactly the pairs that some way of least
// total (within the tolerance) uses, by complementary slackness.
class TightPairs {
 public:
  TightPairs(const TLenMatr& lenMatr, const AssignmentSolution& solution, long double tolerance)
      : n_(lenMatr.size()), tight_(n_ * n_) {
    for (size_t i = 0; i < n_; ++i) {
      for (size_t j = 0; j < n_; ++j) {
        const long double reduced =
            lenMatr[i][j] - solution.rowPotential[i] - solution.columnPotential[j];
        tight_[i * n_ + j] = reduced <= tolerance;
      }
    }
  }
  bool operator()(size_t row, size_t column) const { return tight_[row * n_ + column] != 0; }

 private:
  size_t n_;
  std::vector<char> tight_;
};

// Walks the rows in order and gives each the smallest column that some optimal way completing
// the rows before it can give it, rotating the current optimal matching along an alternating
// cycle of tight pairs.
class LexFirstMatching {
 public:
  LexFirstMatching(const TightPairs& tight, const TWayArr& start)
      : tight_(tight), n_(start.size()), column_(n_), owner_(n_), reaches_(n_), next_(n_) {
    for (size_t i = 0; i < n_; ++i) {
      column_[i] = static_cast<size_t>(start[i]);
      owner_[column_[i]] = i;
    }
  }

  TWayArr Run() {
    for (size_t row = 0; row < n_; ++row) ImproveRow(row);
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(column_[i]);
    return way;
  }

 private:
  // Rows before `row` are settled; their columns are not touched again.
  void ImproveRow(size_t row) {
    if (!HasSmallerTightColumn(row)) return;
    FindRowsReaching(row);
    for (size_t c = 0; c < column_[row]; ++c) {
      const size_t owner = owner_[c];
      if (owner > row && tight_(row, c) && reaches_[owner]) {
        Rotate(row, c);
        return;
      }
    }
  }

  bool HasSmallerTightColumn(size_t row) const {
    for (size_t c = 0; c < column_[row]; ++c) {
      if (owner_[c] > row && tight_(row, c)) return true;
    }
    return false;
  }

  // reaches_[a]: row a can give up its column along a chain of tight pairs that ends with
  // some row taking `row`'s column; next_[a] is the row whose column a takes.
  void FindRowsReaching(size_t row) {
    std::fill(reaches_.begin(), reaches_.end(), 0);
    std::vector<size_t> queue{row};
    reaches_[row] = 1;
    for (size_t head = 0; head < queue.size(); ++head) {
      const size_t b = queue[head];
      for (size_t a = row + 1; a < n_; ++a) {
        if (!reaches_[a] && tight_(a, column_[b])) {
          reaches_[a] = 1;
          next_[a] = b;
          queue.push_back(a);
        }
      }
    }
  }

  void Rotate(size_t row, size_t newColumn) {
    const size_t oldColumn = column_[row];
    for (size_t a = owner_[newColumn]; a != row; a = next_[a]) {
      const size_t b = next_[a];
      column_[a] = b == row ? oldColumn : column_[b];
      owner_[column_[a]] = a;
    }
    column_[row] = newColumn;
    owner_[newColumn] = row;
  }

  const TightPairs& tight_;
  size_t n_;
  std::vector<size_t> column_, owner_;
  std::vector<char> reaches_;
  std::vector<size_t> next_;
};

}  // namespace

long double TieTolerance(size_t n, long double least) {
  // A total is N distances, each rounded to double (relative error 2^-53), summed in N
  // additions, each rounded to extended and then to double (relative error below 2^-52 of the
  // running sum, which never exceeds the total). Two ways whose exact totals are equal can so
  // come out up to about 2 * (N + 1) * 2^-53 * total apart; (N + 2) * 2^-52 * total covers it.
  // Real differences below this are beyond what the computed totals can tell apart anyway.
  return static_cast<long double>(n + 2) * std::ldexp(least, -52);
}

TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  long double least = 0.0L;
  for (size_t i = 0; i < lenMatr.size(); ++i) {
    least += lenMatr[i][static_cast<size_t>(solution.way[i])];
  }
  // Every way within the tie tolerance of the least total has reduced costs summing to at most
  // tolerance + gap, none of them negative, so each of its pairs passes this threshold.
  const long double tolerance =
      TieTolerance(lenMatr.size(), least) + solution.gap + ReducedCostErrorBound(lenMatr, solution);
  const TightPairs tight(lenMatr, solution, tolerance);
  return LexFirstMatching(tight, solution.way).Run();
}

TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr) {
  return LexFirstOptimalWay(lenMatr, SolveAssignment(lenMatr));
}
