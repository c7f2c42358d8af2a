#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "solver/Ways.h"
#include "solver/arithmetic/DoubleWord.h"
#include "solver/ties/BudgetSearch.h"
#include "solver/ties/RotateAlongPath.h"
#include "solver/ties/TiePotentials.h"

inline constexpr size_t kRowsBetweenReports = 1024;

// Where the tie-break starts: a way that is a least one as far as the budget can tell (its
// reduced costs add up to at most an eighth of the budget), potentials feasible for every
// pair, and the budget (LexFirstBudget) that the way's reduced costs may use up in all.
struct TieStart {
  TWayArr way;
  std::vector<DoubleWord> rowPotential, columnPotential;
  DoubleWord budget = 0.0;
};

// The pairs that a way within the budget may use, as the tie-break reads them. A type `Pairs`
// gives
//   size_t Size() const;
//   double Cost(size_t row, size_t column) const;
//   void ForEachColumnBefore(size_t row, size_t end, F visit) const;
//     visit(column, cost) for the row's columns below `end`, ascending, until visit returns
//     true;
//   void ForEachRowAfter(size_t column, size_t row, F visit) const;
//     visit(k, cost) for every row k > row that has the pair (k, column);
// each with the pair's cost, Cost(row, column), which a type may work out for many at once.
// and, where every pair is one (the matrix), `static constexpr bool kEveryPair = true;`.
// The distance matrix gives every pair; the geometric path the pairs within the budget.
// `settled`, if given, hears how many rows are settled after every kRowsBetweenReports.
template <class Pairs>
TWayArr LexFirstWithinBudget(const Pairs& pairs, TieStart start,
                             const std::function<void(size_t)>& settled = {});

namespace tie_detail {

// Settles the rows in order, each on the smallest column that leaves some completion within
// the budget. The current matching is always a least completion of the rows settled so far,
// tight under potentials that are feasible for the rows and columns still open; so the least
// completion that also gives row i column c costs (reduced cost of (i, c)) + (shortest
// alternating path from c's row to row i's column) more than the current one, and one backward
// Dijkstra search from row i's column gives that for every c at once. The search touches only
// the rows that a path within the budget reaches, and so does the potentials' update after it.
template <class Pairs>
class BudgetedLexFirst {
 public:
  BudgetedLexFirst(const Pairs& pairs, TieStart start)
      : pairs_(pairs),
        n_(pairs.Size()),
        potentials_(std::move(start.rowPotential), std::move(start.columnPotential), start.budget,
                    0.0),
        column_(n_),
        owner_(n_),
        search_(n_, EveryPair() ? BudgetSearch::Order::kScan : BudgetSearch::Order::kHeap) {
    for (size_t i = 0; i < n_; ++i) {
      column_[i] = static_cast<size_t>(start.way[i]);
      owner_[column_[i]] = i;
    }
    for (size_t i = 0; i < n_; ++i) potentials_.Spend(Reduced(i, column_[i]));
  }

  TWayArr Run(const std::function<void(size_t)>& settled) {
    for (size_t row = 0; row < n_; ++row) {
      SettleRow(row);
      if (settled && (row + 1) % kRowsBetweenReports == 0) settled(row + 1);
    }
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(column_[i]);
    return way;
  }

 private:
  static constexpr bool EveryPair() {
    if constexpr (requires { Pairs::kEveryPair; }) {
      return Pairs::kEveryPair;
    } else {
      return false;
    }
  }
  DoubleWord Reduced(size_t row, size_t column) const {
    return potentials_.Reduced(pairs_.Cost(row, column), row, column);
  }

  void SettleRow(size_t row) {
    // The fast path: the shortest path is never negative, so a column whose pair alone is
    // over the budget cannot be had; almost always no earlier column passes this test.
    const DoubleWord left = potentials_.Left();
    if (!FindCandidates(row, left)) return;
    const std::optional<BudgetSearch::Move> move = SearchFirstCandidate(row, left);
    if (!move) return;
    potentials_.Spend(std::max(DoubleWord(0.0), move->addedCost));
    ShiftPotentials(row, *move);
    RotateAlongPath(column_, owner_, search_.Vias(), row, move->target);
  }

  // Starts the row's search with the earlier columns of later rows whose pair alone fits in
  // what is `left`, ascending. First in double precision without branches, over every earlier
  // column: a column that passes in double-word precision passes this looser test too.
  bool FindCandidates(size_t row, DoubleWord left) {
    const size_t end = column_[row];
    const double loose = potentials_.Loose(left);
    bool any = false;
    pairs_.ForEachColumnBefore(row, end, [&](size_t column, double cost) {
      any |= potentials_.LooseReduced(cost, row, column) <= loose;
      return false;
    });
    if (!any) return false;
    search_.Start(left);
    pairs_.ForEachColumnBefore(row, end, [&](size_t column, double cost) {
      if (owner_[column] <= row || potentials_.LooseReduced(cost, row, column) > loose) {
        return false;
      }
      const DoubleWord reduced = potentials_.Reduced(cost, row, column);
      if (reduced <= left) search_.AddCandidate(column, owner_[column], reduced);
      return false;
    });
    return search_.HasCandidates();
  }

  // The search from `row`'s column over the later rows: a row's distance is the least reduced
  // cost of an alternating path from it to that column (it takes a column, that column's row
  // takes the next, ...); its via is the column it moves to. A column's candidate costs its
  // row's distance. Of rows at one distance, the one of the smaller column is taken first, so
  // that where everything ties the first candidate's row comes first. A pair is looked at in
  // double precision first, in the loop over rows: one that comes out beyond the limit, or
  // beyond the row's distance so far, by more than its rounding is passed over. A reduced cost
  // below zero is rounding; taken as zero, it cannot make a row look nearer than one taken before
  // it, which would let the rounding grow from step to step.
  std::optional<BudgetSearch::Move> SearchFirstCandidate(size_t row, DoubleWord limit) {
    const double looseLimit = potentials_.Loose(limit), slack = potentials_.CopySlack();
    const auto offerThrough = [&](size_t via, DoubleWord least) {
      const double looseBase = least.ToDouble() - potentials_.ColumnCopy(via);
      pairs_.ForEachRowAfter(via, row, [&](size_t k, double cost) {
        if (search_.Done(k)) return;
        const double loose = cost - potentials_.RowCopy(k) + looseBase;
        if (loose > looseLimit || !search_.MayShorten(k, loose, slack)) return;
        search_.Offer(k, least + std::max(DoubleWord(0.0), potentials_.Reduced(cost, k, via)), via,
                      column_[k]);
      });
    };
    offerThrough(column_[row], 0.0);
    return search_.Run([&](size_t k, DoubleWord least) { offerThrough(column_[k], least); });
  }

  // With each reached row's distance capped at the move's bound (every done row lies within
  // it, every other row beyond it), raising u by the distance and lowering each open column's
  // v by its row's keeps every reduced cost of the open rows and columns non-negative and makes
  // the path that RotateAlongPath takes tight. Only the differences between open rows count,
  // so the rows and their columns move by (distance - bound), which is zero for all but the
  // done ones, and `row`'s column, which passes to an open row, by the bound.
  void ShiftPotentials(size_t row, const BudgetSearch::Move& move) {
    search_.ForEachDoneShift(move, [&](size_t k, DoubleWord by) {
      potentials_.AddToRow(k, by);
      potentials_.AddToColumn(column_[k], -by);
    });
    potentials_.AddToColumn(column_[row], move.doneBound);
    potentials_.Moved(move.doneBound);
  }

  const Pairs& pairs_;
  size_t n_;
  TiePotentials potentials_;
  std::vector<size_t> column_, owner_;
  BudgetSearch search_;  // over the rows
};

}  // namespace tie_detail

template <class Pairs>
TWayArr LexFirstWithinBudget(const Pairs& pairs, TieStart start,
                             const std::function<void(size_t)>& settled) {
  return tie_detail::BudgetedLexFirst<Pairs>(pairs, std::move(start)).Run(settled);
}
