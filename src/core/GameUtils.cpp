/*
 * Maps points to tiles, measures and rotates them, tests them against circles and sectors, and
 * fits a parabola. pointByDistance and anglePos work in polar form: radian gives the angle, and
 * cosine and sine lead back to coordinates.
 */
#include "core/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dl::gameutils {

int xPosToTile(double x) {
    // Rounds down, not towards zero: x = -1 lands in tile -1, while a bare cast would put it in
    // tile 0.
    return static_cast<int>(std::floor(x / kTileWidth));
}
int yPosToTile(double y) {
    return static_cast<int>(std::floor(y / kTileHeight));
}

double positionDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

bool isPointInCircle(Point p, Point centre, double radius) {
    return positionDistance(p.x, p.y, centre.x, centre.y) < radius;
}

Point pointByDistance(Point from, Point to, double d) {
    // When both points coincide atan2 gives 0, so the result lies `d` along the x axis.
    double a = radian(from, to);
    return {from.x + d * std::cos(a), from.y + d * std::sin(a)};
}

double radian(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}
double radianToAngle(double r) {
    return r * 180 / std::numbers::pi;
}
double angleToRadian(double a) {
    return a * std::numbers::pi / 180;
}

Point anglePos(Point centre, Point p, double degrees) {
    double d = positionDistance(centre.x, centre.y, p.x, p.y);
    // Subtracting turns clockwise with y pointing up: (10, 0) about the origin by 90 degrees
    // becomes (0, -10).
    double a = radian(centre, p) - angleToRadian(degrees);
    return {centre.x + d * std::cos(a), centre.y + d * std::sin(a)};
}

bool isPointInFan(Point p, Point centre, double radius, double direction, double sector) {
    double d = positionDistance(p.x, p.y, centre.x, centre.y);
    if (d >= radius)
        return false;
    // Answers before the division by d below, which would fail for a point on the centre itself.
    if (d <= 5)
        return true;
    double ux = (p.x - centre.x) / d, uy = (p.y - centre.y) / d;
    return std::cos(sector / 2) < ux * std::cos(direction) - uy * std::sin(direction);
}

Point fanCentre(Point from, double r, double a) {
    return {from.x + r * std::cos(a), from.y + r * std::sin(a)};
}

std::array<double, 3> hitFlyCoefficients(Point p1, Point p2, double h) {
    Point p3{(p1.x + p2.x) / 2, std::min(p1.y, p2.y) + h};
    // Through three points: divided differences.
    double d12 = (p2.y - p1.y) / (p2.x - p1.x);
    double d23 = (p3.y - p2.y) / (p3.x - p2.x);
    // For (0, 0), (10, 0) and h = 5 the third point is (5, 5): d12 = 0, d23 = -1, so a = -0.2, b =
    // 2, c = 0, and x = 5 gives 5 again.
    double a = (d23 - d12) / (p3.x - p1.x);
    double b = d12 - a * (p1.x + p2.x);
    double c = p1.y - a * p1.x * p1.x - b * p1.x;
    return {a, b, c};
}

} // namespace dl::gameutils
