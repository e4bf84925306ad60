#include "extras/GeometryUtils.h"

#include <gtest/gtest.h>

namespace dl::geometry {
namespace {

TEST(GeometryUtils, AnglesAndRounding) {
    EXPECT_NEAR(cclAngle(-1, 0), 179.999989, 1e-6); // the rounded literal, not exactly 180
    EXPECT_NEAR(cclAngle(0, -1), 270.0000055, 1e-6);
    EXPECT_EQ(cclAngle(0, 0), 0);
    EXPECT_EQ(normalizedAngle(-30), 330);
    EXPECT_EQ(normalizedAngle(720), 0);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_DOUBLE_EQ(fixedPoint(3.14159, 2), 3.14);
    const Point r = rotate(1, 0, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::abs(randomSign()), 1);
}

TEST(GeometryUtils, RimsAndEdges) {
    EXPECT_TRUE(inRect(0, 0, 10, 10, 10, 10));
    EXPECT_FALSE(inRect(0, 0, 10, 10, 10.01, 5));
    EXPECT_FALSE(inCircle(0, 0, 5, 3, 4));
    EXPECT_TRUE(inCircle(0, 0, 5, 3, 3.9));
    EXPECT_FALSE(inRing(0, 0, 5, 10, 3, 4));
    EXPECT_TRUE(inRing(0, 0, 5, 10, 6, 0));
}

TEST(GeometryUtils, PointInSquareCountsRightAndTopEdges) {
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true},  {10, 5, true}, {5, 10, true}, {10, 10, true}, {15, 5, false},
                 {0, 5, false}, {5, 0, false}, {0, 0, false}, {10, 0, false}, {0, 10, false}};
    for (const auto& c : cases)
        EXPECT_EQ(inPolygon(square, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(GeometryUtils, PolygonsThatTouchCollide) {
    const Polygon a{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Polygon touching{{1, 0}, {2, 0}, {2, 1}, {1, 1}};
    const Polygon apart{{1.01, 0}, {2.01, 0}, {2.01, 1}, {1.01, 1}};
    EXPECT_TRUE(polygonsCollide(a, touching));
    EXPECT_FALSE(polygonsCollide(a, apart));
    EXPECT_TRUE(polygonsCollide({}, {}));
    EXPECT_EQ(projectMaxMin({}, 1, 0), std::pair(0.0, 0.0));
}

TEST(GeometryUtils, DrawingsCountTheirLines) {
    const struct {
        double d;
        int lines;
    } cases[] = {{100, 32}, {5, 2}, {4.9, 1}};
    for (const auto& c : cases) {
        int lines = 0;
        drawLightning([&](Point, Point) { ++lines; }, 0, 0, 100, 0, c.d);
        EXPECT_EQ(lines, c.lines) << c.d;
    }
    std::vector<std::pair<Point, Point>> drawn;
    drawOutline([&](Point a, Point b) { drawn.emplace_back(a, b); }, {{3, 4}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].first, drawn[0].second);
    drawn.clear();
    drawOutline([&](Point a, Point b) { drawn.emplace_back(a, b); }, {});
    EXPECT_TRUE(drawn.empty());
}

} // namespace
} // namespace dl::geometry
