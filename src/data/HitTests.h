#pragma once
// The point tests that decide every shot: a crossing-count polygon test with half-open edges, an inclusive
// circle test, the frame an armature's frame event selects, and the step from a map point into shape space.
#include "data/Types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dl {

using Polygon = std::vector<Point>;

/// A head circle. Only the radius' magnitude counts; the tables store some negative.
struct HeadCircle {
    Point centre;
    double radius = 0;
};

/// Even-odd crossing rule: of an edge's two ends the lower is excluded and the upper included, and a point on
/// an edge is inside only when the inside lies to its left (or below a horizontal edge). Fewer than three
/// points contain nothing.
bool polygonContains(const Polygon& polygon, Point p);

/// The boundary belongs to the circle.
bool circleContains(const HeadCircle& circle, Point p);

/// The frame a frame-event name selects: the name read as a number and rounded down; none when it is no
/// number.
std::optional<int> frameOfEvent(std::string_view eventName);

/// The entry of a per-frame table for frame k (from 1); null below 1 or past the end.
template <typename Entry> const Entry* frameEntry(const std::vector<Entry>& table, std::optional<int> frame) {
    if (!frame || *frame < 1 || static_cast<std::size_t>(*frame) > table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(*frame - 1)];
}

/// A map point in the shape space of an entity at `position` drawn at `scale`; none while the scale is 0.
std::optional<Point> toShapeSpace(Point mapPoint, Point position, double scale);

} // namespace dl
