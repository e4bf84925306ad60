#pragma once
// Angle constants, small numeric helpers and 2D hit tests: point in rectangle, circle, ring and polygon, a
// separating-axis polygon overlap test, and two line drawings (a jagged lightning bolt and a polygon
// outline). Angles are in degrees unless a name says radians. Stateless apart from the random draws.
#include "platform/Geometry.h"

#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace dl {
class DrawNode;
}

namespace dl::geometry {

constexpr double radiansToDegrees = 180 / std::numbers::pi;
constexpr double degreesToRadians = std::numbers::pi / 180;
// The functions below use these rounded literals, not the exact values above.
constexpr double radDeg = 57.295776;
constexpr double degRad = 0.017453292;

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
inline constexpr Point ZERO{0, 0};
/// Closed: the last vertex joins the first.
using Polygon = std::vector<Point>;
/// Receives each line of a drawing.
using LineSink = std::function<void(Point from, Point to)>;

/// Direction of (x, y) in [0, 360).
double ccl_angle(double x, double y);
double normalizedAngle(double a);
/// +1 or -1; +1 with odds 50 in 101.
int getRanSign();
/// Halves go up, also below zero.
double round(double v);
/// `v` with `digits` decimals.
double point(double v, int digits);
Point rotateRad(double x, double y, double radians);
Point rotate(double x, double y, double degrees);
/// Distance.
double dst(double x1, double y1, double x2, double y2);
/// Point in rectangle; all four edges belong to the rectangle.
bool rcp(double x, double y, double w, double h, double px, double py);
/// Point in polygon by the even-odd rule; on an axis-aligned square the left and bottom edges are outside,
/// the right and top inside.
bool iip(const Polygon& polygon, double px, double py);
/// The sum of two points.
Point pAdd(Point p, Point q);
/// Point in circle; the rim is outside.
bool iic(double cx, double cy, double r, double px, double py);
/// Point in ring; both rims are outside.
bool iir(double cx, double cy, double r1, double r2, double px, double py);
/// Overlap or touch, exact for convex polygons.
bool isPolygonCollision(const Polygon& a, const Polygon& b);
/// {largest, smallest} dot product of a vertex with the axis; {0, 0} for an empty polygon.
std::pair<double, double> vec2Dot_max_min(const Polygon& polygon, double ax, double ay);

/// Midpoint displacement: below a displacement of 5 one straight line, else two halves around a midpoint
/// moved by exactly d / 2 each way in x and y.
void drawLighting(const LineSink& line, double x1, double y1, double x2, double y2, double d);
void drawPolygon(const LineSink& line, const Polygon& polygon);
/// The same drawings onto a draw node, in pale blue.
void drawLighting(DrawNode& node, double x1, double y1, double x2, double y2, double d);
void drawPolygon(DrawNode& node, const Polygon& polygon);

} // namespace dl::geometry
