/*
 * Groups points by exact coordinates, either with member lists through a hash map or as bare
 * counts over sorted keys.
 */
#include "solver/places/PointGroups.h"

#include <algorithm>
#include <unordered_map>

PointGroups GroupByPlace(const std::vector<TPoint>& points) {
  PointGroups groups;
  std::unordered_map<uint64_t, uint32_t> groupAt;
  groupAt.reserve(points.size());
  groups.groupOf.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // The next group number is stored only if the key is new, so it matches the index in places
    // and members.
    const auto [at, added] =
        groupAt.try_emplace(PlaceKey(points[i]), static_cast<uint32_t>(groups.places.size()));
    if (added) {
      groups.places.push_back(points[i]);
      groups.members.emplace_back();
    }
    groups.members[at->second].push_back(static_cast<uint32_t>(i));
    groups.groupOf.push_back(at->second);
  }
  return groups;
}

PlaceCount CountPlaces(const std::vector<TPoint>& points) {
  std::vector<uint64_t> keys(points.size());
  std::transform(points.begin(), points.end(), keys.begin(), PlaceKey);
  std::sort(keys.begin(), keys.end());
  PlaceCount count;
  for (size_t k = 0, run = 0; k < keys.size(); ++k) {
    // `run` is the number of earlier points with this key: four equal keys add 0 + 1 + 2 + 3 = 6
    // pairs.
    run = k > 0 && keys[k] == keys[k - 1] ? run + 1 : 0;
    count.places += run == 0 ? 1 : 0;
    count.sharingPairs += run;
  }
  return count;
}
