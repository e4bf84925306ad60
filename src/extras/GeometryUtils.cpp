/*
 * Computes angles, rotations, distances and hit tests on plain doubles, and breaks two drawings
 * into single lines. The circle and ring tests measure through dst, and the polygon overlap test
 * compares projections from vec2Dot_max_min. Drawings go out through a LineSink, and the draw node
 * overloads merely wrap the node in one. The random sign and the lightning share one generator
 * with a fixed seed, so calls to either shift what the other draws next.
 */
#include "extras/GeometryUtils.h"

#include "engine/scene/DrawNode.h"
#include "platform/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace dl::geometry {
namespace {

Random& draws() {
    static Random random(0x5eed);
    return random;
}

} // namespace

double ccl_angle(double x, double y) {
    // atan2 yields -180 to 180 degrees, so the lower half is lifted by a full turn: (0, -1) gives
    // -90, returned as 270.
    double a = std::atan2(y, x) * radDeg;
    return a < 0 ? a + 360 : a;
}

double normalizedAngle(double a) {
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360 : r;
}

int getRanSign() {
    return draws().range(0, 100) > 50 ? 1 : -1;
}

double round(double v) {
    // Unlike std::round, which takes -2.5 to -3, this gives -2.
    return std::floor(v + 0.5);
}

double point(double v, int digits) {
    // Goes through decimal text and back: 3.14159 with 2 digits prints as 3.14 and is parsed
    // again.
    return std::stod(fmt::format("{:.{}f}", v, digits));
}

Point rotateRad(double x, double y, double r) {
    return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
}

Point rotate(double x, double y, double degrees) {
    return rotateRad(x, y, degrees * degRad);
}

double dst(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

bool rcp(double x, double y, double w, double h, double px, double py) {
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool iip(const Polygon& polygon, double px, double py) {
    bool inside = false;
    // An empty polygon wraps j to a huge index, but the loop body never runs and the answer is
    // false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        // Counts edges crossed to the left of the point. Each edge takes in its upper end but not
        // its lower one, so a vertex shared by a rising pair counts once, and a horizontal edge
        // never gets as far as the division by b.y - a.y.
        if (((a.y < py && py <= b.y) || (b.y < py && py <= a.y)) && (a.x <= px || b.x <= px) &&
            a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x) < px)
            inside = !inside;
    }
    return inside;
}

Point pAdd(Point p, Point q) {
    return {p.x + q.x, p.y + q.y};
}

bool iic(double cx, double cy, double r, double px, double py) {
    return dst(cx, cy, px, py) < r;
}

bool iir(double cx, double cy, double r1, double r2, double px, double py) {
    const double d = dst(cx, cy, px, py);
    return r1 < d && d < r2;
}

std::pair<double, double> vec2Dot_max_min(const Polygon& polygon, double ax, double ay) {
    if (polygon.empty())
        return {0, 0};
    double max = polygon[0].x * ax + polygon[0].y * ay, min = max;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const double v = polygon[i].x * ax + polygon[i].y * ay;
        if (v > max)
            max = v;
        else if (v < min)
            min = v;
    }
    return {max, min};
}

bool isPolygonCollision(const Polygon& a, const Polygon& b) {
    for (const Polygon* shape : {&a, &b}) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const Point p = (*shape)[i], q = (*shape)[(i + 1) % shape->size()];
            // The axis (-ey, ex) is perpendicular to the edge. One axis on which the projections
            // leave a gap proves the shapes apart. It needs no unit length, since both projections
            // are scaled alike.
            const double ex = p.x - q.x, ey = p.y - q.y;
            const auto [maxA, minA] = vec2Dot_max_min(a, -ey, ex);
            const auto [maxB, minB] = vec2Dot_max_min(b, -ey, ex);
            if (maxB < minA || maxA < minB)
                return false;
        }
    }
    return true;
}

void drawLighting(const LineSink& line, double x1, double y1, double x2, double y2, double d) {
    // The displacement halves at each level, so d = 40 splits at 40, 20, 10 and 5 and draws at
    // 2.5, giving 16 lines. Both halves end at the same midpoint, which keeps the bolt unbroken.
    if (d < 5) {
        line({x1, y1}, {x2, y2});
        return;
    }
    const double mx = (x1 + x2) / 2 + (static_cast<double>(draws().range(0, 1)) - 0.5) * d;
    const double my = (y1 + y2) / 2 + (static_cast<double>(draws().range(0, 1)) - 0.5) * d;
    drawLighting(line, x1, y1, mx, my, d / 2);
    drawLighting(line, x2, y2, mx, my, d / 2);
}

void drawPolygon(const LineSink& line, const Polygon& polygon) {
    // The remainder joins the last vertex to the first. An empty polygon draws nothing.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        line(polygon[i], polygon[(i + 1) % polygon.size()]);
}

namespace {

LineSink onto(DrawNode& node) {
    // The sink refers to the node without owning it, so it must not outlive the node.
    return [&node](Point from, Point to) {
        const Color4 pale{179, 230, 255, 255};
        node.drawLine({float(from.x), float(from.y)}, {float(to.x), float(to.y)}, 1, pale);
    };
}

} // namespace

void drawLighting(DrawNode& node, double x1, double y1, double x2, double y2, double d) {
    drawLighting(onto(node), x1, y1, x2, y2, d);
}

void drawPolygon(DrawNode& node, const Polygon& polygon) {
    drawPolygon(onto(node), polygon);
}

} // namespace dl::geometry
