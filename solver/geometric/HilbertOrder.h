#pragma once

#include <cstddef>
#include <vector>

#include "geometry/TPoint.h"

// The indices of the points in the order of a Hilbert curve over the plane: points near in
// that order are near in the plane, and every run of the order covers a compact region, so
// every k-th point of it is an even sample of the set at any scale.
std::vector<size_t> HilbertOrder(const std::vector<TPoint>& points);
