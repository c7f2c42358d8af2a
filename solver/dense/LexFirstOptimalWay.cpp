#include "solver/dense/LexFirstOptimalWay.h"

#include <algorithm>
#include <vector>

#include "solver/dense/AugmentingPaths.h"
#include "solver/ties/LexFirstWithinBudget.h"
#include "solver/ties/TieBudget.h"

namespace {

// Every pair is one the tie-break may use, its distance from `Costs` (CostRows.h).
template <class Costs>
class EveryPair {
 public:
  static constexpr bool kEveryPair = true;
  explicit EveryPair(const Costs& costs) : costs_(costs) {}

  size_t Size() const { return costs_.Size(); }
  double Cost(size_t row, size_t column) const { return costs_.At(row, column); }

  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, double, Visit visit) const {
    const double* costs = costs_.Row(row);
    for (size_t column = 0; column < end; ++column) {
      if (visit(column, costs[column])) return;
    }
  }

  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, double, Visit visit) const {
    const double* costs = costs_.Column(column, row + 1);
    for (size_t k = row + 1; k < costs_.Size(); ++k) visit(k, costs[k]);
  }

 private:
  const Costs& costs_;
};

// The least sum of distances, from an optimal solution (its way's sum less its gap).
template <class Costs>
DoubleWord LeastTotal(const Costs& costs, const AssignmentSolution& solution) {
  DoubleWord least = 0.0;
  for (size_t i = 0; i < costs.Size(); ++i) {
    least += costs.At(i, static_cast<size_t>(solution.way[i]));
  }
  return least - solution.gap;
}

template <class Costs>
DoubleWord Reduced(const Costs& costs, const TieStart& start, size_t row) {
  const auto column = static_cast<size_t>(start.way[row]);
  return costs.At(row, column) - start.rowPotential[row] - start.columnPotential[column];
}

// The double-precision search can leave pairs whose reduced cost, its rounding, is large
// against the budget (where far pairs make the potentials large): their sum is the solution's
// gap. Such rows are matched again in double-word precision, so that the matching's reduced
// costs add up to at most an eighth of the budget and it is a least matching as far as the
// budget can tell.
template <class Costs>
void Repair(const Costs& costs, TieStart& start, DoubleWord gap) {
  const size_t n = costs.Size();
  // Almost always the search's rounding is far smaller.
  if (gap <= Ldexp(start.budget, -3)) return;
  const double threshold = start.budget.ToDouble() / (8.0 * static_cast<double>(n));
  std::vector<size_t> freed;
  for (size_t i = 0; i < n; ++i) {
    if (Reduced(costs, start, i) > threshold) freed.push_back(i);
  }
  AugmentingPaths<DoubleWord, Costs> search(costs, start.way, std::move(start.rowPotential),
                                            std::move(start.columnPotential));
  search.Rematch(freed);
  start.way = search.Way();
  start.rowPotential = search.RowPotentials();
  start.columnPotential = search.ColumnPotentials();
}

template <class Costs>
TWayArr LexFirstOverEveryPair(const Costs& costs, const AssignmentSolution& solution,
                              const std::function<void(size_t)>& settled = {}) {
  TieStart start{
      solution.way, solution.rowPotential, solution.columnPotential,
      LexFirstBudget(costs.Size(), LeastTotal(costs, solution),
                     PotentialMagnitude(solution.rowPotential, solution.columnPotential))};
  Repair(costs, start, solution.gap);
  return LexFirstWithinBudget(EveryPair<Costs>(costs), std::move(start), settled);
}

}  // namespace

TWayArr LexFirstWayOverMatrix(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  return LexFirstOverEveryPair(MatrixCosts(lenMatr), solution);
}

TWayArr LexFirstWayOverEveryPair(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                                 const AssignmentSolution& solution,
                                 const std::function<void(size_t)>& settled) {
  return LexFirstOverEveryPair(PointCosts(red, blue), solution, settled);
}
