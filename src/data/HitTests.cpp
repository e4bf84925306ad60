/*
 * Answers whether a shot lands on a shape. toShapeSpace brings a map point into the shape's own
 * coordinates, and frameOfEvent turns an event name into the number that frameEntry looks up. The
 * two contains tests then judge the point against that frame's polygon or circle. No state is kept
 * between calls.
 */
#include "data/HitTests.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dl {

bool polygonContains(const Polygon& polygon, Point p) {
    bool inside = false;
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // A horizontal edge fails both half-open ranges, so the division never meets b.y == a.y.
        // In the square (0, 0) to (10, 10), the point (10, 5) crosses the left edge alone and is
        // inside, while (0, 5) crosses none and is outside.
        if (((a.y < p.y && p.y <= b.y) || (b.y < p.y && p.y <= a.y)) && (a.x <= p.x || b.x <= p.x) &&
            a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x) < p.x)
            inside = !inside;
    }
    return inside;
}

bool circleContains(const HeadCircle& circle, Point p) {
    double dx = p.x - circle.centre.x, dy = p.y - circle.centre.y;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

std::optional<int> frameOfEvent(std::string_view eventName) {
    std::string text(eventName);
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        // stod skips leading blanks but stops at trailing ones, so they are stepped over here:
        // "12.7 " gives 12, "12a" gives none.
        while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used])))
            ++used;
        if (used != text.size() || !std::isfinite(value))
            return std::nullopt;
        return static_cast<int>(std::floor(value));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Point> toShapeSpace(Point mapPoint, Point position, double scale) {
    if (scale == 0)
        return std::nullopt;
    return Point{(mapPoint.x - position.x) / scale, (mapPoint.y - position.y) / scale};
}

} // namespace dl
