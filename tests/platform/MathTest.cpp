#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/base/Math.h"

namespace pebblor {
namespace {

// Cosine of 45 degrees.
constexpr float kDiag = 0.70710678f;
// A 3-4-5 direction: unlike 45 degrees it tells x from y, and across from along.
constexpr Vec2 kSlant{0.6f, 0.8f};
constexpr float kNear = 1e-5f;

// Each expected number is worked out by hand, not by the code under test. Across is along turned a quarter clockwise,
// so across of (0.6, 0.8) is (0.8, -0.6) and across of (d, d) is (d, -d).

TEST(TurnedRect, ReachesItsEdgeAlongAnyDirection) {
  const TurnedRect upright{.center = {5, -3}, .along = {0, 1}, .half = {1, 2}};
  const TurnedRect slanted{.center = {5, -3}, .along = kSlant, .half = {1, 2}};
  const TurnedRect diagonal{.center = {5, -3}, .along = {kDiag, kDiag}, .half = {1, 2}};
  const struct {
    const TurnedRect& rect;
    Vec2 direction;
    float reach;
  } cases[] = {
      {upright, {1, 0}, 1},
      {upright, {0, -1}, 2},
      // Its width shows 0.8 of itself along x and its length 0.6: 1 * 0.8 + 2 * 0.6.
      {slanted, {1, 0}, 2.0f},
      // 1 * 0.6 + 2 * 0.8.
      {slanted, {0, -1}, 2.2f},
      // Its corner farthest towards -x is 2 back along and 1 back across from the middle: (-2d - d, -2d + d).
      {diagonal, {-1, 0}, 3 * kDiag},
      {diagonal, {kDiag, -kDiag}, 1},
      {diagonal, {-kDiag, -kDiag}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.rect.Reach(c.direction), c.reach, kNear) << c.direction.x << ", " << c.direction.y;
  }
}

TEST(TurnedRect, DepthIsHowFarTheyReachIntoEachOtherWhereTheyDoSoLeast) {
  const struct {
    const char* name;
    TurnedRect a, b;
    float depth;
  } cases[] = {
      // Both slanted the same way; b's middle is 1.5 across and 0.5 along from a's, (1.5 * 0.8 + 0.5 * 0.6,
      // -1.5 * 0.6 + 0.5 * 0.8). Across they reach 1 + 1 into 1.5, along 2 + 2 into 0.5.
      {"side by side",
       {.center = {0, 0}, .along = kSlant, .half = {1, 2}},
       {.center = {1.5f, -0.5f}, .along = kSlant, .half = {1, 2}},
       0.5f},
      {"apart by a hair",
       {.center = {0, 0}, .along = {0, 1}, .half = {1, 2}},
       {.center = {2.01f, 0}, .along = {0, 1}, .half = {1, 2}},
       -0.01f},
      // Two bars 1 wide and 4 long. Each reaches 0.5 * d + 2 * d across the other, and along x they are 1 apart:
      // 0.5 + 2.5 * d - 1 is the least; across b it is 0.5 + 2.5 * d - 1 * d.
      {"crossed at 45 degrees",
       {.center = {0, 0}, .along = {0, 1}, .half = {0.5f, 2}},
       {.center = {1, 0}, .along = {kDiag, kDiag}, .half = {0.5f, 2}},
       2.5f * kDiag - 0.5f},
      // Two diamonds of side 2, their corners 2 * sqrt 2 - 0.1 apart along x: the corners overlap by 0.1 along x,
      // which is 0.1 * d across their sides.
      {"corner to corner",
       {.center = {0, 0}, .along = {kDiag, kDiag}, .half = {1, 1}},
       {.center = {4 * kDiag - 0.1f, 0}, .along = {kDiag, kDiag}, .half = {1, 1}},
       0.1f * kDiag},
      // A square of side 2 and a diamond of side 2 whose middle is at (1.8, 1.8). Along x and y they overlap, but
      // along (d, d) the square reaches sqrt 2, the diamond 1, into 1.8 * sqrt 2.
      {"corner to side, apart only along the turned one's length",
       {.center = {0, 0}, .along = {0, 1}, .half = {1, 1}},
       {.center = {1.8f, 1.8f}, .along = {kDiag, kDiag}, .half = {1, 1}},
       1 - 0.8f * 2 * kDiag},
      // b lies along x, so it covers x -0.5..1.5 and y 1..2 of a's -2..2 and -3..3; it would come clear by
      // moving 3 - 1 up.
      {"one inside the other",
       {.center = {0, 0}, .along = {0, 1}, .half = {2, 3}},
       {.center = {0.5f, 1.5f}, .along = {1, 0}, .half = {0.5f, 1}},
       2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.a.Depth(c.b), c.depth, kNear) << c.name;
    EXPECT_NEAR(c.b.Depth(c.a), c.depth, kNear) << c.name << ", the other way round";
  }
}

TEST(TurnedRect, DistanceFromAPointIsToItsNearestEdgeOrCorner) {
  // Across (0.8, -0.6), along (0.6, 0.8). Each point is given as middle + a across + l along.
  const TurnedRect rect{.center = {2, 1}, .along = kSlant, .half = {1, 2}};
  const struct {
    const char* name;
    Vec2 point;
    float distance;
  } cases[] = {
      // a 0.5, l -1.
      {"within", {1.8f, -0.1f}, 0},
      // a 1, l 0.
      {"on its side", {2.8f, 0.4f}, 0},
      // a 1.5, l 0.5: 0.5 beyond its side.
      {"beside", {3.5f, 0.5f}, 0.5f},
      // a -0.3, l -2.25: 0.25 beyond its end.
      {"past its end", {0.41f, -0.62f}, 0.25f},
      // a -1.3, l 2.4: 0.3 beyond its side and 0.4 beyond its end, so 0.5 from the corner.
      {"off a corner", {2.4f, 3.7f}, 0.5f},
  };
  for (const auto& c : cases) EXPECT_NEAR(rect.DistanceFrom(c.point), c.distance, kNear) << c.name;
}

// A number from outside becomes an integer in range: the doubles next to the limits of 64 bits are the tricky ones, as
// the highest long rounds up to 2^63 as a double.
TEST(Saturated, KeepsEveryNumberWithinTheIntegersRange) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  constexpr double kTwoTo63 = 9223372036854775808.0;
  EXPECT_EQ(Saturated<int>(1e10), Int::max());
  EXPECT_EQ(Saturated<int>(-1e308), Int::min());
  EXPECT_EQ(Saturated<int>(2147483647.9), Int::max());
  EXPECT_EQ(Saturated<int>(-2.9), -2);
  EXPECT_EQ(Saturated<int>(Long::max()), Int::max());
  EXPECT_EQ(Saturated<int>(std::int64_t{-5}), -5);
  EXPECT_EQ(Saturated<int>(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Saturated<int>(-std::numeric_limits<double>::infinity()), Int::min());
  EXPECT_EQ(Saturated<std::int64_t>(kTwoTo63), Long::max());
  EXPECT_EQ(Saturated<std::int64_t>(-kTwoTo63), Long::min());
  EXPECT_EQ(Saturated<std::int64_t>(9223372036854774784.0), 9223372036854774784);
  EXPECT_EQ(Saturated<std::int64_t>(std::numeric_limits<std::uint64_t>::max()), Long::max());
  EXPECT_EQ(Saturated<std::uint64_t>(-1.0), 0u);
}

}  // namespace
}  // namespace pebblor
