#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/arithmetic/Distance.h"
#include "solver/geometric/IndexedHeap.h"

class WorkerPool;

// The assignment problem on a sparse set of allowed pairs (edges): shortest augmenting paths
// with potentials, Dijkstra over an indexed 4-ary heap, in double precision. The potentials stay
// feasible on every edge (u[i] + v[j] <= cost, up to rounding) and tight on the matched ones,
// so a perfect matching found is a least one over the edges; edges can be added between
// searches (Refit), which is how a pricing loop brings in the pairs that the potentials show
// could undercut it. The same method as the matrix path's AugmentingPaths, not the same code:
// that one scans every column of a row without branches, which a row of a dozen edges among
// a million columns cannot afford, and this one's heap would slow the matrix's dense rows.
class SparseAssignment {
 public:
  // Holds up to `maxEdges` edges; an edge past them is not added, and the search is Full.
  SparseAssignment(size_t n, size_t maxEdges);

  void AddEdge(size_t row, size_t column, double cost);
  // Room for `more` edges of `row` at once: a row grown an edge at a time can hold up to twice
  // the room its edges need.
  void MakeRoom(size_t row, size_t more);
  bool HasEdge(size_t row, size_t column) const;

  // Where each edge's cost is PointDistance(red[row], blue[column]): past `mostHeldCosts`
  // edges the costs are no longer held (8 of an edge's 12 bytes) but worked out from the points
  // when read, which gives the same costs, so the same matching and potentials. The points
  // must outlive the search.
  void WorkOutCostsPast(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                        size_t mostHeldCosts);

  // Starts from the given potentials, feasible on every edge, with every tight pair whose
  // column is free taken.
  void StartWith(std::vector<double> rowPotential, std::vector<double> columnPotential);

  // Matches free rows by shortest augmenting paths. Returns the rows from which no free column
  // can be reached over the edges (they stay free). With `workers`, the searches of several
  // rows run side by side on the state before them, and each is taken in turn where none
  // before it in the turn changed what it read, or else done again (and where most of a turn
  // was, the rows after it are searched one by one for a while): the same matching and
  // potentials as one row after another.
  std::vector<size_t> MatchFreeRows(WorkerPool* workers = nullptr);

  // After edges were added to `row`: its potential comes down so that all its edges are
  // feasible, and it is freed if its pair is then no longer tight.
  void Refit(size_t row);

  std::vector<size_t> FreeColumns() const;

  static constexpr size_t kFree = static_cast<size_t>(-1);
  size_t ColumnOf(size_t row) const {
    return columnOf_[row] == kUnmatched ? kFree : columnOf_[row];
  }
  const std::vector<double>& RowPotentials() const { return u_; }
  const std::vector<double>& ColumnPotentials() const { return v_; }
  size_t EdgeCount() const { return edgeCount_; }
  bool HoldsCosts() const { return columns_.empty(); }
  // Whether an edge was left out for want of room: the search is then no longer sound.
  bool Full() const { return full_; }

 private:
  // 12 bytes, not 16: the distance is kept as bytes, which need no 8-byte alignment.
  struct Edge {
    uint32_t column;
    unsigned char costBytes[sizeof(double)];

    Edge(uint32_t to, double cost) : column(to) { std::memcpy(costBytes, &cost, sizeof cost); }
    double Cost() const {
      double cost;
      std::memcpy(&cost, costBytes, sizeof cost);
      return cost;
    }
  };
  // A row's edges and how their costs are read: held in the edges, or from the points.
  struct HeldCosts {
    const std::vector<Edge>& edges;
    static uint32_t Column(const Edge& e) { return e.column; }
    static double Cost(const Edge& e) { return e.Cost(); }
  };
  struct WorkedOutCosts {
    const std::vector<uint32_t>& edges;
    TPoint red;
    const TPoint* blue;
    static uint32_t Column(uint32_t column) { return column; }
    double Cost(uint32_t column) const { return PointDistance(red, blue[column]); }
  };

  // The scratch of one search, reset through the list of columns it touched: 12 bytes a column.
  struct Scratch {
    explicit Scratch(size_t n) : pathCost(n, kInfinity), heap(n, pathCost.data()) {}
    std::vector<double> pathCost;
    std::vector<uint32_t> touched;
    IndexedHeap heap;  // of columns, keyed by pathCost, each tagged with the row it came from
  };
  struct Settled {
    uint32_t column;
    uint32_t from;  // the row it was reached from
    double cost;    // its path cost
  };
  // What a search found, and what it read: the columns whose potentials and rows it relied on.
  struct Search {
    size_t start = kFree;
    bool found = false;
    double reached = 0.0;
    std::vector<Settled> settled;
    std::vector<uint32_t> path;  // the rows from the free column back
    std::vector<uint32_t> touched;
  };

  static constexpr double kInfinity = std::numeric_limits<double>::infinity();
  static constexpr uint32_t kUnmatched = UINT32_MAX;

  void MatchTightPairs();
  // Finds the shortest augmenting path from the free row `start` without changing the matching
  // or the potentials.
  void Find(size_t start, Scratch& scratch, Search& search, bool keepTouched) const;
  template <class Costs>
  void FindOver(size_t start, Scratch& scratch, Search& search, bool keepTouched) const;
  void FollowPathBack(Search& search) const;
  // Takes the search's path and the potentials' changes.
  void Take(const Search& search);
  bool Augment(size_t start);
  void MatchSideBySide(const std::vector<size_t>& free, WorkerPool& workers,
                       std::vector<size_t>& stuck);
  size_t MatchOneByOne(const size_t* free, size_t count, std::vector<size_t>& stuck);
  template <class Costs>
  Costs EdgesOf(size_t row) const {
    if constexpr (std::is_same_v<Costs, HeldCosts>) {
      return HeldCosts{edges_[row]};
    } else {
      return WorkedOutCosts{columns_[row], (*red_)[row], blue_->data()};
    }
  }
  // Calls visit(costs) with the row's edges and how to read their costs.
  template <class Visit>
  decltype(auto) WithEdges(size_t row, Visit&& visit) const {
    if (HoldsCosts()) return visit(EdgesOf<HeldCosts>(row));
    return visit(EdgesOf<WorkedOutCosts>(row));
  }
  void DropHeldCosts();

  size_t n_;
  size_t maxEdges_;
  size_t edgeCount_ = 0;
  bool full_ = false;
  std::vector<std::vector<Edge>> edges_;        // while the costs are held
  std::vector<std::vector<uint32_t>> columns_;  // once they are worked out from the points
  const std::vector<TPoint>* red_ = nullptr;
  const std::vector<TPoint>* blue_ = nullptr;
  size_t mostHeldCosts_ = static_cast<size_t>(-1);
  std::vector<double> u_, v_;
  std::vector<uint32_t> columnOf_, rowOf_;
  std::unique_ptr<Scratch> scratch_;
  Search search_;  // the last one, its lists kept for the next
  // Searches side by side: one scratch each, made when first needed.
  std::vector<std::unique_ptr<Scratch>> sideScratch_;
};
