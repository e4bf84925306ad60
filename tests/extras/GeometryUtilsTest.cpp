/*
 * Checks plane geometry helpers at the values where their answer changes: exact rims, edges,
 * halves and empty polygons. The expected results fix which side of each limit counts. The drawing
 * helpers hand each line to a callback, so lines are counted without a renderer.
 */
#include "extras/GeometryUtils.h"

#include <gtest/gtest.h>

namespace dl::geometry {
namespace {

TEST(GeometryUtils, AnglesAndRounding) {
    EXPECT_NEAR(ccl_angle(-1, 0), 179.999989, 1e-6); // the rounded literal, not exactly 180
    EXPECT_NEAR(ccl_angle(0, -1), 270.0000055, 1e-6);
    EXPECT_EQ(ccl_angle(0, 0), 0);
    EXPECT_EQ(normalizedAngle(-30), 330);
    EXPECT_EQ(normalizedAngle(720), 0);
    // Halves go up towards positive infinity: -2.5 gives -2, where std::round would give -3.
    EXPECT_EQ(round(2.5), 3);
    EXPECT_EQ(round(-2.5), -2);
    EXPECT_DOUBLE_EQ(point(3.14159, 2), 3.14);
    const Point r = rotate(1, 0, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::abs(getRanSign()), 1);
}

TEST(GeometryUtils, RimsAndEdges) {
    EXPECT_TRUE(rcp(0, 0, 10, 10, 10, 10));
    EXPECT_FALSE(rcp(0, 0, 10, 10, 10.01, 5));
    // (3, 4) lies exactly 5 from the centre, and the rim counts as outside; the ring below leaves
    // out its inner rim in the same way.
    EXPECT_FALSE(iic(0, 0, 5, 3, 4));
    EXPECT_TRUE(iic(0, 0, 5, 3, 3.9));
    EXPECT_FALSE(iir(0, 0, 5, 10, 3, 4));
    EXPECT_TRUE(iir(0, 0, 5, 10, 6, 0));
}

TEST(GeometryUtils, PointInSquareCountsRightAndTopEdges) {
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Points with x = 0 or y = 0 are outside, those on x = 10 or y = 10 otherwise inside, so of
    // the four corners only (10, 10) counts.
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true},  {10, 5, true}, {5, 10, true}, {10, 10, true}, {15, 5, false},
                 {0, 5, false}, {5, 0, false}, {0, 0, false}, {10, 0, false}, {0, 10, false}};
    for (const auto& c : cases)
        EXPECT_EQ(iip(square, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(GeometryUtils, PolygonsThatTouchCollide) {
    const Polygon a{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Polygon touching{{1, 0}, {2, 0}, {2, 1}, {1, 1}};
    const Polygon apart{{1.01, 0}, {2.01, 0}, {2.01, 1}, {1.01, 1}};
    EXPECT_TRUE(isPolygonCollision(a, touching));
    EXPECT_FALSE(isPolygonCollision(a, apart));
    EXPECT_TRUE(isPolygonCollision({}, {}));
    EXPECT_EQ(vec2Dot_max_min({}, 1, 0), std::pair(0.0, 0.0));
}

TEST(GeometryUtils, DrawingsCountTheirLines) {
    // The counts fit halving d until it is below 5 and doubling the lines each time: 100 takes
    // five halvings to reach 3.125, so 2^5 = 32; 5 takes one and 4.9 none.
    const struct {
        double d;
        int lines;
    } cases[] = {{100, 32}, {5, 2}, {4.9, 1}};
    for (const auto& c : cases) {
        int lines = 0;
        drawLighting([&](Point, Point) { ++lines; }, 0, 0, 100, 0, c.d);
        EXPECT_EQ(lines, c.lines) << c.d;
    }
    std::vector<std::pair<Point, Point>> drawn;
    // A single point is closed onto itself, which gives one line from (3, 4) to (3, 4).
    drawPolygon([&](Point a, Point b) { drawn.emplace_back(a, b); }, {{3, 4}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].first, drawn[0].second);
    drawn.clear();
    drawPolygon([&](Point a, Point b) { drawn.emplace_back(a, b); }, {});
    EXPECT_TRUE(drawn.empty());
}

} // namespace
} // namespace dl::geometry
