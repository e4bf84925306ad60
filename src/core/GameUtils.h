#pragma once
// Plane geometry for the battle: the tile grid (50 by 30 points), distances, angles, circles, sectors and the
// parabola of a thrown object. Stateless; angles are in radians unless a name says degrees.
#include <array>

namespace dl::gameutils {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

constexpr double kTileWidth = 50;
constexpr double kTileHeight = 30;

int xPosToTile(double x);
int yPosToTile(double y);
double positionDistance(double x1, double y1, double x2, double y2);
/// Strictly inside.
bool isPointInCircle(Point p, Point centre, double radius);
/// The point `d` from `from` towards `to`.
Point pointByDistance(Point from, Point to, double d);
/// The angle of the vector from `from` to `to`, from the x axis towards the y axis.
double radian(Point from, Point to);
double radianToAngle(double r);
double angleToRadian(double a);
/// `p` turned about `centre` by `degrees` clockwise.
Point anglePos(Point centre, Point p, double degrees);
/// Strictly inside the circle, and within 5 of the centre or inside the sector of `sector` about `direction`.
bool isPointInFan(Point p, Point centre, double radius, double direction, double sector);
/// The point `r` from `from` in direction `a`.
Point fanCentre(Point from, double r, double a);
/// {a, b, c} of y = a x² + b x + c through both points and the point halfway between them in x, `h` above the
/// lower of the two.
std::array<double, 3> hitFlyCoefficients(Point p1, Point p2, double h);
inline double hitFlyY(const std::array<double, 3>& abc, double x) {
    return abc[0] * x * x + abc[1] * x + abc[2];
}

} // namespace dl::gameutils
