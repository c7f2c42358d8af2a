/*
 * Checks the queries of PointTree against brute force over several clouds of points. Each cloud
 * pairs the points a tree is built on with the places it is asked from, and the parameterised
 * suite runs each test once per cloud. Plain answers are held against a full sort by distance.
 * Weighted ones are held against distance minus weight, worked out point by point, after
 * SetWeights has given the same tree one set of weights after another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/geometric/PointTree.h"
#include "tests/support/RandomTables.h"

namespace {

struct Cloud {
  const char* name;
  std::vector<TPoint> points;
  std::vector<TPoint> places;  // inside, outside and on the box
};

std::vector<Cloud> Clouds() {
  std::vector<Cloud> clouds;
  const PointTable spread = RandomPairs(3, 500, -1000, 1000);
  clouds.push_back({"Spread", spread.red, spread.blue});
  const PointTable huddled = RandomPairs(4, 300, -3, 3);  // many points on one place
  clouds.push_back({"Huddled", huddled.red, huddled.blue});
  const PointTable wide = RandomPairs(5, 200, INT32_MIN, INT32_MAX);
  clouds.push_back({"Wide", wide.red, wide.blue});
  // From a point at X = -1000 to the corner at INT32_MAX the difference is 2147484647, past
  // int32_t, so distances need wider arithmetic than the coordinates.
  std::vector<TPoint> far = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {0, 5000000}};
  clouds.push_back({"FarPlaces", spread.red, far});
  clouds.push_back({"OnePoint", {{7, 7}}, {{7, 7}, {-100, 3}}});
  // Two crowds far apart, places in them and between.
  std::vector<TPoint> crowds = RandomPairs(6, 200, -50, 50).red;
  // The place {899990, -4020} lies inside this second crowd, at offset (-10, -20) from its middle,
  // and {450000, 0} about half way between the two.
  for (TPoint p : RandomPairs(7, 200, -50, 50).red) crowds.push_back({p.X + 900000, p.Y - 4000});
  clouds.push_back({"Crowds", crowds, {{0, 0}, {450000, 0}, {899990, -4020}, {-70, 60}}});
  return clouds;
}

// The brute-force answers the tree must give.
std::vector<size_t> NearestByHand(const std::vector<TPoint>& points, TPoint place, size_t k) {
  std::vector<size_t> all(points.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  std::stable_sort(all.begin(), all.end(), [&](size_t a, size_t b) {
    return PointDistance(points[a], place) < PointDistance(points[b], place);
  });
  // A tree with fewer than k points must return them all: for OnePoint and k = 40 one index is
  // expected.
  all.resize(std::min(k, all.size()));
  return all;
}

class PointTreeOn : public testing::TestWithParam<Cloud> {};

TEST_P(PointTreeOn, FindsTheNearestPointsInOrder) {
  const Cloud& cloud = GetParam();
  const PointTree tree(cloud.points);
  for (TPoint place : cloud.places) {
    for (size_t k : {1, 5, 40}) {
      const std::vector<size_t> found = tree.Nearest(place, k);
      const std::vector<size_t> expected = NearestByHand(cloud.points, place, k);
      ASSERT_EQ(found.size(), expected.size());
      for (size_t r = 0; r < found.size(); ++r) {
        // Equally near points may come in either order; their distances may not.
        EXPECT_EQ(PointDistance(cloud.points[found[r]], place),
                  PointDistance(cloud.points[expected[r]], place))
            << "rank " << r << " of " << k;
      }
    }
  }
}

// Weights of the kinds the tree is asked about: none, scattered, and tilted like a matching's
// potentials (the distance from a far place, as if everything flowed from there, with a
// little noise), also steeper than any distance.
std::vector<std::vector<double>> WeightKinds(const std::vector<TPoint>& points) {
  TableRandom random(9);
  // Kind 0 is left at zero, so there the weighted figure is the plain distance.
  std::vector<std::vector<double>> kinds(4, std::vector<double>(points.size(), 0.0));
  const TPoint far = {-10000000, 3000000};
  for (size_t i = 0; i < points.size(); ++i) {
    kinds[1][i] = static_cast<double>(random.Between(-3000, 3000)) / 7.0;
    // Taking off the distance from the origin keeps the weights small near it: a point at {1000,
    // 0} gets about 958 before the noise, not some ten million.
    kinds[2][i] = PointDistance(points[i], far) - PointDistance({0, 0}, far) +
                  static_cast<double>(random.Between(-3, 3));
    // The weight outgrows the distance, so a farther point can win: from {0, 0} the point {1, 0}
    // has figure 1 - 3 = -2, but {10, 0} has 10 - 30 = -20.
    kinds[3][i] = 3.0 * points[i].X;
  }
  return kinds;
}

TEST_P(PointTreeOn, FindsEveryPointWithinAWeightedReach) {
  const Cloud& cloud = GetParam();
  PointTree tree(cloud.points);
  for (const std::vector<double>& weight : WeightKinds(cloud.points)) {
    // The tree is reused for each kind, so nothing of the former weights may survive this call.
    tree.SetWeights(weight);
    for (TPoint place : cloud.places) {
      for (double radius : {0.0, 1.0, 150.0, 2500.0}) {
        const std::vector<size_t> reached = tree.WithinWeightedReach(place, radius);
        const std::set<size_t> reach(reached.begin(), reached.end());
        for (size_t i = 0; i < cloud.points.size(); ++i) {
          const double figure = PointDistance(cloud.points[i], place) - weight[i];
          if (figure < radius) {
            EXPECT_TRUE(reach.count(i)) << "point " << i << ", radius " << radius;
          } else if (reach.count(i)) {
            // A point at or past the radius may be reported only within rounding, scaled by the
            // sizes that went into the figure. Distance 1000, weight 400 and radius 150 give (600
            // + 800 + 150) * 2^-40, about 1.4e-9. With all of them zero the margin is zero, and
            // the point must stay out.
            const double rounding = (figure + 2 * std::fabs(weight[i]) + radius) * 0x1p-40;
            EXPECT_LT(figure, radius + rounding) << "point " << i << " out of reach";
          }
        }
      }
    }
  }
}

TEST_P(PointTreeOn, FindsTheLeastWeightedDistances) {
  const Cloud& cloud = GetParam();
  PointTree tree(cloud.points);
  for (const std::vector<double>& weight : WeightKinds(cloud.points)) {
    tree.SetWeights(weight);
    for (TPoint place : cloud.places) {
      std::vector<double> figures;
      for (size_t i = 0; i < cloud.points.size(); ++i) {
        figures.push_back(PointDistance(cloud.points[i], place) - weight[i]);
      }
      std::sort(figures.begin(), figures.end());
      for (size_t k : {1, 4, 30}) {
        const auto found = tree.LeastWeighted(place, k);
        ASSERT_EQ(found.size(), std::min(k, figures.size()));
        for (size_t r = 0; r < found.size(); ++r) {
          // Exact equality: the tree must form its figures just as the test does, in double.
          // Points with equal figures may swap, so the index is checked through its own figure.
          EXPECT_EQ(found[r].first, figures[r]) << "rank " << r << " of " << k;
          EXPECT_EQ(found[r].first,
                    PointDistance(cloud.points[found[r].second], place) - weight[found[r].second]);
        }
      }
    }
  }
}

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Clouds, PointTreeOn, testing::ValuesIn(Clouds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
