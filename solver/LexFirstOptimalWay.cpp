#include "solver/LexFirstOptimalWay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "solver/RotateAlongPath.h"

namespace {

constexpr Extended kUnreached = Extended::Infinity();
constexpr size_t kNone = static_cast<size_t>(-1);

// The largest row potential's magnitude plus the largest column potential's.
Extended PotentialMagnitude(const AssignmentSolution& solution) {
  Extended row = 0.0, column = 0.0;
  for (size_t i = 0; i < solution.rowPotential.size(); ++i) {
    row = std::max(row, Abs(solution.rowPotential[i]));
    column = std::max(column, Abs(solution.columnPotential[i]));
  }
  return row + column;
}

// Settles the rows in order, each on the smallest column that leaves some completion within
// the budget, the budget being what the whole way's reduced costs may add up to. The current
// matching is always a least completion of the rows settled so far, tight under potentials
// that are feasible for the rows and columns still open; so the least completion that also
// gives row i column c costs (reduced cost of (i, c)) + (shortest alternating path from c's
// row to row i's column) more than the current one, and one backward Dijkstra search from row
// i's column gives that for every c at once.
class BudgetedLexFirst {
 public:
  BudgetedLexFirst(const TLenMatr& lenMatr, const AssignmentSolution& solution, Extended room)
      : cost_(lenMatr),
        n_(lenMatr.size()),
        u_(solution.rowPotential),
        v_(solution.columnPotential),
        column_(n_),
        owner_(n_),
        distance_(n_),
        via_(n_),
        done_(n_),
        seen_(n_),
        room_(room) {
    for (size_t i = 0; i < n_; ++i) {
      column_[i] = static_cast<size_t>(solution.way[i]);
      owner_[column_[i]] = i;
    }
    Repair();
    for (size_t i = 0; i < n_; ++i) used_ += Reduced(i, column_[i]);
    for (size_t i = 0; i < n_; ++i) {
      uDouble_.push_back(u_[i].ToDouble());
      vDouble_.push_back(v_[i].ToDouble());
    }
    Extended largestU = 0.0, largestV = 0.0;
    for (size_t i = 0; i < n_; ++i) {
      largestU = std::max(largestU, Abs(u_[i]));
      largestV = std::max(largestV, Abs(v_[i]));
    }
    // How far a reduced cost of a pair that matters, one within the budget, can come out in
    // double precision (three roundings of at most 2^-53 of the magnitudes): such a pair's
    // distance is at most its two potentials plus the budget, and the potentials move by at
    // most the budget in all. A path's cost is tested as an extended-precision sum so far plus
    // one such reduced cost, so the same slack serves there, with room to spare.
    const Extended magnitude = largestU + largestV + 2.0 * room_;
    doubleSlack_ = Ldexp(magnitude, -49).ToDouble();
  }

  TWayArr Run() {
    for (size_t row = 0; row < n_; ++row) SettleRow(row);
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(column_[i]);
    return way;
  }

 private:
  Extended Reduced(size_t row, size_t column) const {
    return cost_[row][column] - u_[row] - v_[column];
  }

  // The double-precision search can leave pairs whose reduced cost, its rounding, is large
  // against the budget (where far pairs make the potentials large). Such rows are matched
  // again in extended precision, so that the matching's reduced costs add up to at most an
  // eighth of the budget and it is a least matching as far as the budget can tell.
  void Repair() {
    Extended loose = 0.0;
    for (size_t i = 0; i < n_; ++i) loose += Reduced(i, column_[i]);
    if (loose <= Ldexp(room_, -3)) return;  // almost always: the search's rounding is far smaller
    loose = room_.ToDouble() / (8.0 * static_cast<double>(n_));
    std::vector<size_t> freed;
    for (size_t i = 0; i < n_; ++i) {
      if (Reduced(i, column_[i]) <= loose) continue;
      owner_[column_[i]] = kNone;
      column_[i] = kNone;
      freed.push_back(i);
    }
    for (size_t row : freed) Augment(row);
  }

  // One shortest augmenting path from the free row `start` (Dijkstra over the columns, with
  // the potentials updated so that the matching stays tight and every reduced cost
  // non-negative).
  void Augment(size_t start) {
    std::vector<Extended> pathCost(n_, kUnreached);
    std::vector<size_t> from(n_, kNone);  // the row whose pair reaches each column
    std::vector<char> settled(n_, 0);
    std::vector<size_t> reached{start};
    std::vector<Extended> reachedAt{0.0};
    size_t row = start;
    Extended rowCost = 0.0;
    for (;;) {
      size_t nearest = kNone;
      for (size_t j = 0; j < n_; ++j) {
        if (settled[j]) continue;
        const Extended through = rowCost + Reduced(row, j);
        if (through < pathCost[j]) {
          pathCost[j] = through;
          from[j] = row;
        }
        if (nearest == kNone || pathCost[j] < pathCost[nearest]) nearest = j;
      }
      settled[nearest] = 1;
      if (owner_[nearest] == kNone) {
        Shift(pathCost, settled, reached, reachedAt, pathCost[nearest]);
        for (size_t j = nearest; j != kNone;) {
          const size_t r = from[j], previous = column_[r];
          column_[r] = j;
          owner_[j] = r;
          j = r == start ? kNone : previous;
        }
        return;
      }
      row = owner_[nearest];
      rowCost = pathCost[nearest];
      reached.push_back(row);
      reachedAt.push_back(rowCost);
    }
  }

  void Shift(const std::vector<Extended>& pathCost, const std::vector<char>& settled,
             const std::vector<size_t>& reached, const std::vector<Extended>& reachedAt,
             Extended total) {
    for (size_t j = 0; j < n_; ++j) {
      if (settled[j]) v_[j] -= total - pathCost[j];
    }
    for (size_t k = 0; k < reached.size(); ++k) u_[reached[k]] += total - reachedAt[k];
  }

  void SettleRow(size_t row) {
    // The fast path: the shortest path is never negative, so a column whose pair alone is
    // over the budget cannot be had; almost always no earlier column passes this test.
    const Extended left = room_ - used_;
    if (!HasEarlierColumnWithin(row, left)) return;
    FindDistancesTo(row, left);
    for (size_t c = 0; c < column_[row]; ++c) {
      const size_t from = owner_[c];
      if (from <= row || !done_[from]) continue;
      const Extended figure = Reduced(row, c) + distance_[from];
      if (figure <= left) {
        used_ += std::max(Extended(0.0), figure);
        ShiftPotentials(row, left);
        RotateAlongPath(column_, owner_, via_, row, c);
        return;
      }
    }
  }

  // First in double precision, which is faster and lets the loop run without branches: a
  // double reduced cost is off by less than 2^-51 of the row's magnitudes, so a column that
  // passes in extended precision passes this looser test too.
  bool HasEarlierColumnWithin(size_t row, Extended left) const {
    const size_t end = column_[row];
    const double* costs = cost_[row].data();
    const double u = uDouble_[row];
    const double loose = left.ToDouble() + doubleSlack_;
    bool any = false;
    for (size_t c = 0; c < end; ++c) any |= costs[c] - vDouble_[c] - u <= loose;
    if (!any) return false;
    for (size_t c = 0; c < end; ++c) {
      if (owner_[c] > row && costs[c] - vDouble_[c] - u <= loose && Reduced(row, c) <= left) {
        return true;
      }
    }
    return false;
  }

  // distance_[k], for each open row k after `row`: the least reduced cost of an alternating
  // path from k to `row`'s column (k takes a column, its row takes the next, ...), exact for
  // rows `done_`, which are those within `limit`; via_[k] is the column that k moves to.
  void FindDistancesTo(size_t row, Extended limit) {
    // Rows are looked at in double precision first: one whose path cost comes out beyond the
    // limit by more than the double rounding can be skipped, and only the few within it are
    // followed in extended precision.
    const double looseLimit = limit.ToDouble() + doubleSlack_;
    const size_t target = column_[row];
    const Extended vTarget = v_[target];
    const double vTargetDouble = vDouble_[target];
    open_.clear();
    for (size_t k = row + 1; k < n_; ++k) {
      done_[k] = 0;
      seen_[k] = 0;
      const double cost = cost_[k][target];
      if (cost - uDouble_[k] - vTargetDouble > looseLimit) continue;
      distance_[k] = cost - u_[k] - vTarget;
      via_[k] = target;
      seen_[k] = 1;
      open_.push_back(k);
    }
    for (;;) {
      size_t nearest = n_, at = 0;
      Extended least = kUnreached;
      for (size_t o = 0; o < open_.size(); ++o) {
        if (distance_[open_[o]] < least) least = distance_[nearest = open_[at = o]];
      }
      if (nearest == n_ || least > limit) return;
      done_[nearest] = 1;
      open_[at] = open_.back();
      open_.pop_back();
      const size_t freed = column_[nearest];
      const Extended base = least - v_[freed];
      const double baseDouble = least.ToDouble() - vDouble_[freed];
      for (size_t k = row + 1; k < n_; ++k) {
        const double cost = cost_[k][freed];
        if (done_[k] || cost - uDouble_[k] + baseDouble > looseLimit) continue;
        const Extended through = cost - u_[k] + base;
        if (!seen_[k] || through < distance_[k]) {
          if (!seen_[k]) open_.push_back(k);
          seen_[k] = 1;
          distance_[k] = through;
          via_[k] = freed;
        }
      }
    }
  }

  // With each open row's distance capped at `cap` (every done row lies within it, every other
  // row beyond it), raising u by the distance and lowering each open column's v by its row's
  // keeps every reduced cost of the open rows and columns non-negative and makes the path
  // that RotateAlongPath takes tight.
  void ShiftPotentials(size_t row, Extended cap) {
    for (size_t k = row + 1; k < n_; ++k) {
      const Extended shift = done_[k] ? distance_[k] : cap;
      u_[k] += shift;
      v_[column_[k]] -= shift;
      uDouble_[k] = u_[k].ToDouble();
      vDouble_[column_[k]] = v_[column_[k]].ToDouble();
    }
  }

  const TLenMatr& cost_;
  size_t n_;
  std::vector<Extended> u_, v_;
  std::vector<size_t> column_, owner_;
  std::vector<Extended> distance_;
  std::vector<size_t> via_;
  std::vector<char> done_, seen_;  // seen_: has a path cost in distance_
  std::vector<size_t> open_;       // rows with a path cost, not yet done
  // The potentials in double precision, for tests that rule pairs out before any extended
  // arithmetic, and how far such a test can be off.
  std::vector<double> uDouble_, vDouble_;
  double doubleSlack_ = 0.0;
  Extended used_ = 0.0;  // the current matching's reduced costs under the first potentials
  Extended room_;
};

}  // namespace

Extended TieTolerance(size_t n, Extended least) {
  // A total is N distances, each rounded to double (relative error 2^-53), summed in N
  // additions, each rounded to extended and then to double (relative error below 2^-52 of the
  // running sum, which never exceeds the total). Two ways whose exact totals are equal can so
  // come out up to about 2 * (N + 1) * 2^-53 * total apart; (N + 2) * 2^-52 * total covers it.
  // Real differences below this are beyond what the computed totals can tell apart anyway.
  return static_cast<double>(n + 2) * Ldexp(least, -52);
}

namespace {

// The least sum of distances, from an optimal solution (its way's sum less its gap).
Extended LeastTotal(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  Extended least = 0.0;
  for (size_t i = 0; i < lenMatr.size(); ++i) {
    least += lenMatr[i][static_cast<size_t>(solution.way[i])];
  }
  return least - solution.gap;
}

}  // namespace

Extended LexFirstBudget(size_t n, Extended least, Extended potentialMagnitude) {
  // A way's sum of distances is the dual bound D (the potentials' sum, at most the least sum)
  // plus its reduced costs R; so R bounds how far the way lies above the least sum, and a way
  // that lies within T of it has R <= T + gap.
  //
  // Rounding: only pairs whose reduced cost is within the budget count, and for those the
  // distance is at most the two potentials plus the budget, so each reduced cost is off by at
  // most 2 * 2^-100 of (2 P + T), P the largest potentials' magnitudes (double-word arithmetic,
  // see Extended). A figure adds up to N + 1 of them, the running total N, and each potential
  // takes up to N shifts, each rounded to 2^-100 of P + T; 8 (N + 2)^2 * 2^-100 * (2 P + T)
  // bounds the sum of it all (`rounding`). A budget of T - rounding therefore keeps every way
  // that passes within T of the least sum. Ways of exactly the least sum (ties) have a
  // computed R of at most an eighth of that budget (the matching is repaired to that, see
  // Repair) plus rounding, so they pass. Where T is no larger than the rounding (a least sum
  // of 0), the rounding itself is the budget. The rounding is so small against T that how
  // large the potentials are, which depends on the search that found them, moves the budget by
  // far less than any total can show.
  const Extended tolerance = TieTolerance(n, least);
  const Extended rounding = 8.0 * static_cast<double>((n + 2) * (n + 2)) *
                            Ldexp(2.0 * potentialMagnitude + tolerance, -100);
  return std::max(tolerance - rounding, rounding);
}

TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  const Extended budget =
      LexFirstBudget(lenMatr.size(), LeastTotal(lenMatr, solution), PotentialMagnitude(solution));
  return BudgetedLexFirst(lenMatr, solution, budget).Run();
}
