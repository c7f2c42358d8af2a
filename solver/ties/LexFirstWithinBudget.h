#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "solver/Ways.h"
#include "solver/arithmetic/DoubleWord.h"
#include "solver/parallel/WorkerPool.h"
#include "solver/ties/BudgetSearch.h"
#include "solver/ties/RotateAlongPath.h"
#include "solver/ties/TiePotentials.h"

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
//   void ForEachColumnBefore(size_t row, size_t end, double bound, F visit) const;
//     visit(column, cost) for the row's columns below `end`, ascending, until visit returns
//     true;
//   void ForEachRowAfter(size_t column, size_t row, double bound, F visit) const;
//     visit(k, cost) for the rows k > row that have the pair (k, column), in any order;
// each with the pair's cost, Cost(row, column), which a type may work out for many at once,
// and, where every pair is one (the matrix), `static constexpr bool kEveryPair = true;`; where
// pairs past a start reduced cost are dearer to read than those below it (a graph held in part),
// `double CheapReach() const;` gives that cost; where a read asked for again costs little (pairs
// held in lists), `static constexpr unsigned kRounds` gives more rounds than the 10 that pairs
// found again through the trees take (SearchFirstCandidate).
// Both may pass over a pair whose reduced cost under the potentials the tie-break starts from,
// worked out in double precision from double copies of them, lies above `bound`: the bound has
// room for that rounding.
// The distance matrix gives every pair; the geometric path the pairs within the budget.
// `settled`, if given, hears how many rows are settled after each row or turn of rows (the
// first rows' searches can each take seconds, while a turn can settle thousands). With
// `workers`, the rows are tried side by side, which needs a `Pairs` that many threads can read
// at once, or one that gives each thread a reader of its own (`Pairs SideReader() const;`);
// the answer is the same.
template <class Pairs>
TWayArr LexFirstWithinBudget(const Pairs& pairs, TieStart start,
                             const std::function<void(size_t)>& settled = {},
                             WorkerPool* workers = nullptr);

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
        owner_(n_) {
    for (size_t i = 0; i < n_; ++i) {
      column_[i] = static_cast<size_t>(start.way[i]);
      owner_[column_[i]] = i;
    }
    for (size_t i = 0; i < n_; ++i) potentials_.Spend(Reduced(i, column_[i]));
  }

  TWayArr Run(const std::function<void(size_t)>& settled, WorkerPool* workers) {
    const size_t scratches =
        workers ? std::min(kSideScratchBytes / BudgetSearch::BytesFor(std::max<size_t>(n_, 1)),
                           workers->Threads())
                : 0;
    SettleRows(settled, workers, scratches > 1 ? scratches : 0);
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

  // The rows are tried side by side on at most 128 MB of searches (38 bytes a row: 11 at
  // 300,000 rows, 3 at 1,000,000, none side by side past about 1,766,000).
  static constexpr size_t kSideScratchBytes = size_t{128} << 20;
  // Entries of a side search's lists kept from one row to the next.
  static constexpr size_t kEntriesKept = size_t{1} << 16;
  // Rounds of the paths through a row (SearchFirstCandidate), and the most where the first
  // would read past the pairs' cheap reach.
  static constexpr unsigned Rounds() {
    if constexpr (requires { Pairs::kRounds; }) {
      return Pairs::kRounds;
    } else {
      return 10;
    }
  }
  static constexpr unsigned kRounds = Rounds();
  static constexpr unsigned kMostRounds = kRounds + 16;

  // The move the row makes on the current state, if any, found with `search`, which then holds
  // what TakeMove needs; nothing else changes.
  template <class Stop = BudgetSearch::NeverStop>
  std::optional<BudgetSearch::Move> TryRow(size_t row, BudgetSearch& search, const Pairs& pairs,
                                           Stop stop = {}) const {
    // The fast path: the shortest path is never negative, so a column whose pair alone is
    // over the budget cannot be had; almost always no earlier column passes this test.
    const DoubleWord left = potentials_.Left();
    if (!FindCandidates(row, left, search, pairs)) return std::nullopt;
    return SearchFirstCandidate(row, left, search, pairs, stop);
  }

  // After TryRow(row, search) found `move`.
  void TakeMove(size_t row, const BudgetSearch::Move& move, const BudgetSearch& search) {
    potentials_.Spend(std::max(DoubleWord(0.0), move.addedCost));
    ShiftPotentials(row, move, search);
    RotateAlongPath(column_, owner_, search.Vias(), row, move.target);
  }

  // Nearly every row makes no move, and then changes nothing: the rows are tried side by side
  // on the same state, each thread taking the next row until one makes a move. Every row before
  // the first that does found what it would have found in turn, and that one's move, found on
  // that same state, is taken; the next turn starts after it. The searches of the rows after
  // it stop there, so that the move waits for none of them: the first rows, whose searches are
  // the longest and which most often make moves, go side by side too. Without scratches, every
  // row goes one at a time.
  void SettleRows(const std::function<void(size_t)>& settled, WorkerPool* workers,
                  size_t scratches) {
    constexpr BudgetSearch::Order order =
        EveryPair() ? BudgetSearch::Order::kScan : BudgetSearch::Order::kHeap;
    SideSearches side(pairs_, n_, scratches, order);
    // The search of the rows one at a time, where they do not go side by side.
    std::optional<BudgetSearch> alone;
    if (scratches == 0) alone.emplace(n_, order);
    for (size_t row = 0; row < n_;) {
      size_t stop = row;
      std::optional<BudgetSearch::Move> move;
      const BudgetSearch* moveSearch = nullptr;
      if (scratches == 0) {
        move = TryRow(row, *alone, pairs_);
        moveSearch = &*alone;
      } else {
        const size_t scratch = TryRowsSideBySide(row, *workers, side);
        if (scratch < scratches) {
          stop = side.foundRow[scratch];
          move = side.found[scratch];
          moveSearch = &side.searches[scratch];
        } else {
          stop = n_;
        }
      }
      if (move) TakeMove(stop, *move, *moveSearch);
      const size_t end = std::min(stop + 1, n_);
      if (settled) settled(end);
      row = end;
    }
  }

  // The threads' searches and readers of the pairs, and the row each found a move for, if it
  // did, with the move.
  struct SideSearches {
    SideSearches(const Pairs& pairs, size_t nodes, size_t scratches, BudgetSearch::Order order)
        : found(scratches), foundRow(scratches) {
      for (size_t k = 0; k < scratches; ++k) {
        searches.emplace_back(nodes, order);
        if constexpr (requires { pairs.SideReader(); }) {
          readers.push_back(std::make_unique<Pairs>(pairs.SideReader()));
        }
      }
    }
    const Pairs& Reader(const Pairs& pairs, size_t scratch) const {
      if constexpr (requires { pairs.SideReader(); }) {
        return *readers[scratch];
      } else {
        return pairs;
      }
    }
    std::vector<BudgetSearch> searches;
    std::vector<std::unique_ptr<Pairs>> readers;
    std::vector<std::optional<BudgetSearch::Move>> found;
    std::vector<size_t> foundRow;
  };

  // Tries the rows from `row` on side by side until one makes a move; returns the scratch that
  // holds the first row's move and search, or the number of scratches where no row makes one.
  size_t TryRowsSideBySide(size_t row, WorkerPool& workers, SideSearches& side) const {
    const size_t scratches = side.searches.size();
    std::atomic<size_t> next = row, firstMove = n_;
    std::fill(side.foundRow.begin(), side.foundRow.end(), n_);
    workers.ForEachChunk(scratches, 1, [&](size_t scratch, size_t) {
      BudgetSearch& search = side.searches[scratch];
      const Pairs& pairs = side.Reader(pairs_, scratch);
      for (size_t k = next++; k < firstMove.load(); k = next++) {
        // A row after one that made a move is not needed: its search stops.
        side.found[scratch] = TryRow(k, search, pairs, [&] { return firstMove.load() < k; });
        if (side.found[scratch]) {
          // The scratch keeps the search, which the move needs.
          side.foundRow[scratch] = k;
          for (size_t least = firstMove.load(); k < least;) {
            if (firstMove.compare_exchange_weak(least, k)) break;
          }
          return;
        }
        search.LetGoOfLongLists(kEntriesKept);
      }
    });
    const size_t stop = firstMove.load();
    const auto first = std::find(side.foundRow.begin(), side.foundRow.end(), stop);
    return stop < n_ ? static_cast<size_t>(first - side.foundRow.begin()) : scratches;
  }

  // The tie-break lowers rows' potentials only and raises columns' only, so a pair's reduced
  // cost now is at least its start one less its column's rise: a pair whose start reduced cost
  // lies above `loose` (a quick test's limit) plus that rise cannot pass the test. The bound
  // has room for four roundings of copies: the start reduced cost's, the rise's two and the
  // test's own.
  double StartBound(double loose, double rise) const {
    return loose + rise + 4.0 * potentials_.CopySlack();
  }

  // Starts the row's search with the earlier columns of later rows whose pair alone fits in
  // what is `left`, ascending. First in double precision without branches, over every earlier
  // column: a column that passes in double-word precision passes this looser test too.
  bool FindCandidates(size_t row, DoubleWord left, BudgetSearch& search, const Pairs& pairs) const {
    const size_t end = column_[row];
    const double loose = potentials_.Loose(left);
    const double bound = StartBound(loose, potentials_.LargestColumnRise());
    bool any = false;
    pairs.ForEachColumnBefore(row, end, bound, [&](size_t column, double cost) {
      any |= potentials_.LooseReduced(cost, row, column) <= loose;
      return false;
    });
    if (!any) return false;
    search.Start(left);
    pairs.ForEachColumnBefore(row, end, bound, [&](size_t column, double cost) {
      if (owner_[column] <= row || potentials_.LooseReduced(cost, row, column) > loose) {
        return false;
      }
      const DoubleWord reduced = potentials_.Reduced(cost, row, column);
      if (reduced <= left) search.AddCandidate(column, owner_[column], reduced);
      return false;
    });
    return search.HasCandidates();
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
  //
  // The paths through a row come in rounds (BudgetSearch::RunInRounds): round r offers the pairs
  // of reduced cost up to 2^(r - rounds) of what the search can afford (and those a little
  // beyond, within the quick test's rounding), the last round all of them. A search mostly
  // ends far within its limit, and then most pairs within it are never read or offered: where
  // nearly every pair ties, a column read for one round holds many rows past its reach. Where
  // the pairs read past a reach cost more than the pairs they give (`Pairs::CheapReach()`: a
  // held graph's cut), there are more rounds, so that the first reads within half of it.
  template <class Stop>
  std::optional<BudgetSearch::Move> SearchFirstCandidate(size_t row, DoubleWord limit,
                                                         BudgetSearch& search, const Pairs& pairs,
                                                         Stop stop) const {
    const double looseLimit = potentials_.Loose(limit), slack = potentials_.CopySlack();
    const unsigned rounds = RoundsWithin(looseLimit, pairs);
    const auto offerThrough = [&](size_t via, DoubleWord least, unsigned round) {
      const double looseBase = least.ToDouble() - potentials_.ColumnCopy(via);
      const double afford = looseLimit - least.ToDouble();
      const bool last = EveryPair() || round >= rounds;
      const double reach =
          last ? afford : std::ldexp(afford, static_cast<int>(round) - static_cast<int>(rounds));
      // Pairs past the round's reach wait for a later round, as those not read do.
      const double roundEnd =
          last ? looseLimit : std::min(looseLimit, least.ToDouble() + reach + 2.0 * slack);
      const auto offer = [&](size_t k, double cost) {
        if (search.Done(k)) return;
        const double loose = cost - potentials_.RowCopy(k) + looseBase;
        if (loose > roundEnd || !search.MayShorten(k, loose, slack)) return;
        search.Offer(k, least + std::max(DoubleWord(0.0), potentials_.Reduced(cost, k, via)), via,
                     column_[k]);
      };
      pairs.ForEachRowAfter(via, row, StartBound(reach, potentials_.ColumnRise(via)), offer);
      // A pair passed over costs more than `reach` above its row's potential, less the copies'
      // rounding, which two slacks cover; two more cover the sum's and the distance's copy.
      return last ? BudgetSearch::kNothingLeft : least.ToDouble() + reach - 4.0 * slack;
    };
    offerThrough(column_[row], 0.0, rounds);
    return search.RunInRounds(
        [&](size_t k, DoubleWord least, unsigned round) {
          return offerThrough(column_[k], least, round);
        },
        stop);
  }

  // The rounds of a search within `limit`: kRounds, or more where the first round would read
  // past half the pairs' cheap reach.
  static unsigned RoundsWithin(double limit, const Pairs& pairs) {
    unsigned rounds = kRounds;
    if constexpr (requires { pairs.CheapReach(); }) {
      const double cheap = pairs.CheapReach();
      while (rounds < kMostRounds && !(std::ldexp(limit, -static_cast<int>(rounds)) <= cheap / 2))
        ++rounds;
    }
    return rounds;
  }

  // With each reached row's distance capped at the move's bound (every done row lies within
  // it, every other row beyond it), raising u by the distance and lowering each open column's
  // v by its row's keeps every reduced cost of the open rows and columns non-negative and makes
  // the path that RotateAlongPath takes tight. Only the differences between open rows count,
  // so the rows and their columns move by (distance - bound), which is zero for all but the
  // done ones, and `row`'s column, which passes to an open row, by the bound.
  void ShiftPotentials(size_t row, const BudgetSearch::Move& move, const BudgetSearch& search) {
    search.ForEachDoneShift(move, [&](size_t k, DoubleWord by) {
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
};

}  // namespace tie_detail

template <class Pairs>
TWayArr LexFirstWithinBudget(const Pairs& pairs, TieStart start,
                             const std::function<void(size_t)>& settled, WorkerPool* workers) {
  return tie_detail::BudgetedLexFirst<Pairs>(pairs, std::move(start)).Run(settled, workers);
}
