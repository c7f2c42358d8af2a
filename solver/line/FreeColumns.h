#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The blue points not yet taken, by place along the line: the smallest free column among a
// range of places, in logarithmic time.
class FreeColumns {
 public:
  // placeOfColumn[j]: the place of blue point j, below `places`.
  FreeColumns(const std::vector<uint32_t>& placeOfColumn, size_t places);

  // The smallest free column at places first..last; -1 if all of them are taken.
  int32_t SmallestAt(size_t first, size_t last) const;

  // Takes `column`, which must be the smallest free one at its place.
  void Take(int32_t column);

 private:
  void Refresh(size_t place);

  std::vector<uint32_t> placeOfColumn_;
  std::vector<int32_t> columnsByPlace_;  // each place's columns in order, places in order
  std::vector<size_t> nextOfPlace_;      // the place's first free entry in columnsByPlace_
  std::vector<size_t> endOfPlace_;
  size_t leaves_ = 1;
  std::vector<int32_t> smallest_;  // a tree of each range's smallest free column, or kTaken
};
