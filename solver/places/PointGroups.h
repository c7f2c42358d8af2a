#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/TPoint.h"

// Points that share a place, as one group each: groups are numbered in the order of their
// first point, and each lists its points in ascending order.
struct PointGroups {
  std::vector<TPoint> places;
  std::vector<std::vector<uint32_t>> members;
  std::vector<uint32_t> groupOf;  // for each point
};

PointGroups GroupByPlace(const std::vector<TPoint>& points);

// A place as one number, for hashing and sorting places.
inline uint64_t PlaceKey(TPoint place) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(place.X)) << 32) |
         static_cast<uint32_t>(place.Y);
}

// How many places the points take (GroupByPlace's count, without the groups), and how many
// pairs of the points share a place.
struct PlaceCount {
  size_t places = 0;
  size_t sharingPairs = 0;
};
PlaceCount CountPlaces(const std::vector<TPoint>& points);
