#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "solver/geometric/IndexedHeap.h"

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
  // The heap holds a pointer into the search's own scratch.
  SparseAssignment(const SparseAssignment&) = delete;
  SparseAssignment& operator=(const SparseAssignment&) = delete;

  void AddEdge(size_t row, size_t column, double cost);
  bool HasEdge(size_t row, size_t column) const;

  // Starts from the given potentials, feasible on every edge, with every tight pair whose
  // column is free taken.
  void StartWith(std::vector<double> rowPotential, std::vector<double> columnPotential);

  // Matches free rows by shortest augmenting paths. Returns the rows from which no free column
  // can be reached over the edges (they stay free).
  std::vector<size_t> MatchFreeRows();

  // After edges were added to `row`: its potential comes down so that all its edges are
  // feasible, and it is freed if its pair is then no longer tight.
  void Refit(size_t row);

  std::vector<size_t> FreeColumns() const;

  static constexpr size_t kFree = static_cast<size_t>(-1);
  size_t ColumnOf(size_t row) const { return columnOf_[row]; }
  const std::vector<double>& RowPotentials() const { return u_; }
  const std::vector<double>& ColumnPotentials() const { return v_; }
  size_t EdgeCount() const { return edgeCount_; }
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

  void MatchTightPairs();
  bool Augment(size_t start);
  double Reduced(size_t row, const Edge& edge) const {
    return edge.Cost() - u_[row] - v_[edge.column];
  }

  size_t n_;
  size_t maxEdges_;
  size_t edgeCount_ = 0;
  bool full_ = false;
  std::vector<std::vector<Edge>> edges_;
  std::vector<double> u_, v_;
  std::vector<size_t> columnOf_, rowOf_;
  // Scratch of one search, reset through the list of columns it touched.
  std::vector<double> pathCost_;
  std::vector<size_t> from_;
  std::vector<size_t> touched_;
  IndexedHeap heap_;  // of columns, keyed by pathCost_
};
