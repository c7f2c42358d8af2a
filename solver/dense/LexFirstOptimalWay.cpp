#include "solver/dense/LexFirstOptimalWay.h"

#include <algorithm>
#include <vector>

#include "solver/dense/AugmentingPaths.h"
#include "solver/ties/LexFirstWithinBudget.h"
#include "solver/ties/TieBudget.h"

namespace {

// Every pair of the matrix is one the tie-break may use.
class MatrixPairs {
 public:
  static constexpr bool kEveryPair = true;
  explicit MatrixPairs(const TLenMatr& lenMatr) : lenMatr_(lenMatr) {}

  size_t Size() const { return lenMatr_.size(); }
  double Cost(size_t row, size_t column) const { return lenMatr_[row][column]; }

  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, Visit visit) const {
    (void)row;
    for (size_t column = 0; column < end; ++column) {
      if (visit(column)) return;
    }
  }

  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, Visit visit) const {
    (void)column;
    for (size_t k = row + 1; k < lenMatr_.size(); ++k) visit(k);
  }

 private:
  const TLenMatr& lenMatr_;
};

// The least sum of distances, from an optimal solution (its way's sum less its gap).
DoubleWord LeastTotal(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  DoubleWord least = 0.0;
  for (size_t i = 0; i < lenMatr.size(); ++i) {
    least += lenMatr[i][static_cast<size_t>(solution.way[i])];
  }
  return least - solution.gap;
}

DoubleWord Reduced(const TLenMatr& lenMatr, const TieStart& start, size_t row) {
  const auto column = static_cast<size_t>(start.way[row]);
  return lenMatr[row][column] - start.rowPotential[row] - start.columnPotential[column];
}

// The double-precision search can leave pairs whose reduced cost, its rounding, is large
// against the budget (where far pairs make the potentials large): their sum is the solution's
// gap. Such rows are matched again in double-word precision, so that the matching's reduced
// costs add up to at most an eighth of the budget and it is a least matching as far as the
// budget can tell.
void Repair(const TLenMatr& lenMatr, TieStart& start, DoubleWord gap) {
  const size_t n = lenMatr.size();
  // Almost always the search's rounding is far smaller.
  if (gap <= Ldexp(start.budget, -3)) return;
  const double threshold = start.budget.ToDouble() / (8.0 * static_cast<double>(n));
  std::vector<size_t> freed;
  for (size_t i = 0; i < n; ++i) {
    if (Reduced(lenMatr, start, i) > threshold) freed.push_back(i);
  }
  AugmentingPaths<DoubleWord> search(lenMatr, start.way, std::move(start.rowPotential),
                                     std::move(start.columnPotential));
  search.Rematch(freed);
  start.way = search.Way();
  start.rowPotential = search.RowPotentials();
  start.columnPotential = search.ColumnPotentials();
}

}  // namespace

TWayArr LexFirstWayOverMatrix(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  TieStart start{
      solution.way, solution.rowPotential, solution.columnPotential,
      LexFirstBudget(lenMatr.size(), LeastTotal(lenMatr, solution),
                     PotentialMagnitude(solution.rowPotential, solution.columnPotential))};
  Repair(lenMatr, start, solution.gap);
  return LexFirstWithinBudget(MatrixPairs(lenMatr), std::move(start));
}
