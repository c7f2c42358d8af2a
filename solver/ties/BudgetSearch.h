#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "solver/arithmetic/DoubleWord.h"

// The tie rule's search for one row, shared by the point paths (its nodes are the rows) and the
// method by place (red and blue places): a backward Dijkstra search within a limit from the
// row's side of the matching, and the row's candidates, in the order the rule prefers them,
// each with the node whose distance it costs and its pair's reduced cost. The search stops as
// soon as the first candidate that can be had is known, which is once every earlier one is
// ruled out: its node done and too far, or the search past what it could afford.
//
// Where nearly every node is reached from each one done (the matrix's pairs), the next node is
// found by a scan of the open ones instead of a heap, which would take an entry for every offer;
// both take the nodes in the same order.
class BudgetSearch {
 public:
  struct Candidate {
    size_t target;  // what the row would take: a column, or a blue place
    size_t node;
    DoubleWord reduced;
  };
  struct Move {
    size_t target;
    DoubleWord addedCost;  // what the move adds to the way's reduced costs
    DoubleWord doneBound;  // every node done lies within it, every other one beyond it
  };

  enum class Order { kHeap, kScan };
  // What a search over `nodes` nodes in heap order holds, whatever it reaches.
  static constexpr size_t BytesFor(size_t nodes) {
    return nodes * (sizeof(DoubleWord) + sizeof(double) + sizeof(size_t) + sizeof(uint32_t) +
                    2 * sizeof(char));
  }
  explicit BudgetSearch(size_t nodes, Order order = Order::kHeap)
      : scan_(order == Order::kScan),
        distance_(nodes),
        distanceCopy_(nodes),
        via_(nodes),
        viaOrder_(nodes),
        tie_(scan_ ? nodes : 0),
        done_(nodes, 0),
        seen_(nodes, 0) {}

  // A new search within `limit`; the candidates are added next.
  void Start(DoubleWord limit) {
    for (size_t node : reached_) done_[node] = seen_[node] = 0;
    reached_.clear();
    open_.clear();
    heap_.clear();
    rounds_.clear();
    candidates_.clear();
    limit_ = limit;
    through_ = 0;
  }
  // After a search whose lists grew past `kept` entries: lets their memory go (several
  // searches side by side would otherwise each come to hold as much as the longest they had).
  void LetGoOfLongLists(size_t kept) {
    if (heap_.capacity() + reached_.capacity() + open_.capacity() <= kept) return;
    Start(limit_);
    std::vector<size_t>().swap(reached_);
    std::vector<size_t>().swap(open_);
    std::vector<Entry>().swap(heap_);
    std::vector<Round>().swap(rounds_);
  }
  void AddCandidate(size_t target, size_t node, DoubleWord reduced) {
    candidates_.push_back({target, node, reduced});
  }
  bool HasCandidates() const { return !candidates_.empty(); }

  // A path to `node` through `via` costing `cost`, taken if it is within the limit and the
  // shortest so far; `tie` orders nodes of one distance (the smaller first), and is the
  // node's own: no two nodes are given the same. Of two paths of one cost the one offered
  // through the node done first is kept (the paths offered before the search runs count as
  // through the first), as where each node's paths all come when it is done.
  void Offer(size_t node, DoubleWord cost, size_t via, uint64_t tie) {
    if (cost > limit_) return;
    if (seen_[node] && !(cost < distance_[node])) {
      if (cost == distance_[node] && through_ < viaOrder_[node] && !done_[node]) {
        via_[node] = via;
        viaOrder_[node] = through_;
      }
      return;
    }
    if (!seen_[node]) {
      reached_.push_back(node);
      if (scan_) open_.push_back(node);
    }
    seen_[node] = 1;
    distance_[node] = cost;
    distanceCopy_[node] = cost.ToDouble();
    via_[node] = via;
    viaOrder_[node] = through_;
    if (scan_) {
      tie_[node] = tie;
      return;
    }
    heap_.push_back({cost, tie, node});
    std::push_heap(heap_.begin(), heap_.end(), Later);
    if (heap_.size() >= 2 * reached_.size() + kHeapSlack) DropStaleEntries();
  }

  struct NeverStop {
    bool operator()() const { return false; }
  };
  // Takes the nodes in order of distance; `relax(node, distance)` offers the paths through a
  // node once it is done. Where `stop()` comes true before a move is known, the search ends
  // without one.
  template <class Relax, class Stop = NeverStop>
  std::optional<Move> Run(Relax relax, Stop stop = {}) {
    return RunInRounds(
        [&](size_t node, DoubleWord distance, unsigned) {
          relax(node, distance);
          return kNothingLeft;
        },
        stop);
  }

  // The same, with the paths through a node done offered in rounds, from round 0:
  // `relax(node, distance, round)` returns a bound below the cost of every path through the
  // node that it has not offered yet (in double precision, with room for its rounding), or
  // kNothingLeft. The node's next round comes before any node whose distance's copy is beyond
  // that bound is taken, so the nodes come in the same order, at the same distances, through
  // the same nodes, as where every path comes at once (in heap order only).
  static constexpr double kNothingLeft = std::numeric_limits<double>::infinity();
  template <class Relax, class Stop = NeverStop>
  std::optional<Move> RunInRounds(Relax relax, Stop stop = {}) {
    next_ = 0;
    uint32_t done = 0;
    const auto offerRound = [&](size_t node, uint32_t order, unsigned round) {
      through_ = order;
      const double rest = relax(node, distance_[node], round);
      if (rest == kNothingLeft) return;
      rounds_.push_back({rest, order, round + 1, node});
      std::push_heap(rounds_.begin(), rounds_.end(), LaterRound);
    };
    for (;;) {
      const std::optional<size_t> nearest = rounds_.empty() ? TakeNearest() : PeekNearest();
      if (!rounds_.empty() && (!nearest || rounds_.front().rest <= distanceCopy_[*nearest])) {
        std::pop_heap(rounds_.begin(), rounds_.end(), LaterRound);
        const Round due = rounds_.back();
        rounds_.pop_back();
        offerRound(due.node, due.order, due.round);
        continue;
      }
      if (!nearest) break;
      const size_t node = *nearest;
      if (heapPeeked_) TakePeeked();
      if (stop()) return std::nullopt;
      done_[node] = 1;
      if (std::optional<Move> move = FirstHad(distance_[node])) return move;
      if (next_ == candidates_.size()) return std::nullopt;
      offerRound(node, ++done, 0);
    }
    // Every node within the limit is done; the others lie beyond it.
    std::optional<Move> move = FirstHad(DoubleWord::Infinity());
    if (move) move->doneBound = limit_;
    return move;
  }

  bool Done(size_t node) const { return done_[node] != 0; }
  // Whether a path of about `cost` (a quick test's value, off by at most `slack`) may be
  // shorter than the node's: false only where Offer would pass it over.
  bool MayShorten(size_t node, double cost, double slack) const {
    return !seen_[node] || cost <= distanceCopy_[node] + 2.0 * slack;
  }
  size_t Via(size_t node) const { return via_[node]; }
  const std::vector<size_t>& Vias() const { return via_; }
  // After a move: `shift(node, by)` for each node done, whose potential moves by how far it
  // lies within the move's bound (by = distance - bound, at most zero).
  template <class Shift>
  void ForEachDoneShift(const Move& move, Shift shift) const {
    for (size_t node : reached_) {
      if (done_[node]) shift(node, distance_[node] - move.doneBound);
    }
  }

 private:
  struct Entry {
    DoubleWord distance;
    uint64_t tie;
    size_t node;
  };
  static bool Later(const Entry& a, const Entry& b) {
    return b.distance < a.distance || (b.distance == a.distance && b.tie < a.tie);
  }
  // A done node's next round of paths, and the bound below their costs.
  struct Round {
    double rest;
    uint32_t order;  // of the node among those done
    unsigned round;
    size_t node;
  };
  static bool LaterRound(const Round& a, const Round& b) {
    return b.rest < a.rest || (b.rest == a.rest && b.order < a.order);
  }

  // A node offered a shorter path keeps its older entries, which TakeNearest passes over; where
  // they come to outnumber the nodes reached, the heap is made again of the live ones, at most
  // one a node. The nodes come out in the same order, as no two live entries tie (`tie` differs
  // between nodes).
  void DropStaleEntries() {
    std::erase_if(heap_, [&](const Entry& entry) {
      return done_[entry.node] || distance_[entry.node] < entry.distance;
    });
    std::make_heap(heap_.begin(), heap_.end(), Later);
  }

  // The open node of the least distance, of those at one distance the one of the least tie.
  std::optional<size_t> TakeNearest() {
    if (scan_) {
      if (open_.empty()) return std::nullopt;
      // A distance's copy is its high part, which orders distances first: only nodes of an
      // equal copy need the rest of the comparison.
      size_t best = 0;
      for (size_t k = 1; k < open_.size(); ++k) {
        const size_t node = open_[k], bestNode = open_[best];
        const double copy = distanceCopy_[node], bestCopy = distanceCopy_[bestNode];
        if (copy > bestCopy) continue;
        if (copy < bestCopy || distance_[node] < distance_[bestNode] ||
            (distance_[node] == distance_[bestNode] && tie_[node] < tie_[bestNode]))
          best = k;
      }
      const size_t node = open_[best];
      open_[best] = open_.back();
      open_.pop_back();
      return node;
    }
    heapPeeked_ = false;
    while (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), Later);
      const Entry entry = heap_.back();
      heap_.pop_back();
      if (!done_[entry.node] && !(distance_[entry.node] < entry.distance)) return entry.node;
    }
    return std::nullopt;
  }
  // The same node, left in the heap (its stale entries above it let go); TakePeeked takes it.
  std::optional<size_t> PeekNearest() {
    while (!heap_.empty()) {
      const Entry& entry = heap_.front();
      if (!done_[entry.node] && !(distance_[entry.node] < entry.distance)) {
        heapPeeked_ = true;
        return entry.node;
      }
      std::pop_heap(heap_.begin(), heap_.end(), Later);
      heap_.pop_back();
    }
    heapPeeked_ = false;
    return std::nullopt;
  }
  void TakePeeked() {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    heap_.pop_back();
    heapPeeked_ = false;
  }

  // The first candidate that can be had, once known; `frontier` bounds the nodes not done.
  std::optional<Move> FirstHad(DoubleWord frontier) {
    for (; next_ < candidates_.size(); ++next_) {
      const Candidate& candidate = candidates_[next_];
      if (!done_[candidate.node]) {
        if (candidate.reduced + frontier > limit_) continue;
        return std::nullopt;
      }
      const DoubleWord cost = candidate.reduced + distance_[candidate.node];
      if (cost <= limit_) return Move{candidate.target, cost, frontier};
    }
    return std::nullopt;
  }

  static constexpr size_t kHeapSlack = 4096;

  bool scan_;
  std::vector<DoubleWord> distance_;
  std::vector<double> distanceCopy_;  // distance_ in double precision
  std::vector<size_t> via_;
  std::vector<uint32_t> viaOrder_;  // the order among the nodes done of the via's node
  std::vector<uint64_t> tie_;       // a scan's: what orders nodes of one distance
  std::vector<char> done_, seen_;   // seen_: has a distance
  std::vector<size_t> reached_;     // the nodes this search gave a distance
  std::vector<size_t> open_;        // a scan's: those not yet done
  std::vector<Entry> heap_;         // nodes with a distance, not yet done
  std::vector<Round> rounds_;       // the done nodes' rounds still to come
  bool heapPeeked_ = false;         // the heap's top is the node PeekNearest gave
  uint32_t through_ = 0;            // the order of the node whose paths are being offered
  std::vector<Candidate> candidates_;
  size_t next_ = 0;  // the first candidate not yet ruled out
  DoubleWord limit_ = 0.0;
};
