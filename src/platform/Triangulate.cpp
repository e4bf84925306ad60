/*
 * Cuts one ear at a time from a linked ring of point indices. A corner is an ear when it turns
 * left and its triangle holds no other ring point. Fixing the winding first lets one sign test
 * serve both directions. For n points, at least 3, the ears and the final fan together make n - 2
 * triangles.
 */
#include "platform/Triangulate.h"

#include <list>

namespace dl {
namespace {

float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Points on an edge count as inside, so a corner whose triangle another ring point touches is not
// cut.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

std::vector<std::uint16_t> triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint16_t> out;
    std::size_t n = polygon.size();
    if (n < 3)
        return out;
    // Twice the signed area; only its sign is used, to tell the winding.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i)
        area += polygon[i].x * polygon[(i + 1) % n].y - polygon[(i + 1) % n].x * polygon[i].y;
    // Walk counter-clockwise so that an ear is a left turn.
    std::list<std::uint16_t> ring;
    for (std::size_t i = 0; i < n; ++i)
        ring.push_back(static_cast<std::uint16_t>(area >= 0 ? i : n - 1 - i));

    auto next = [&](auto it) { return ++it == ring.end() ? ring.begin() : it; };
    auto prev = [&](auto it) { return it == ring.begin() ? std::prev(ring.end()) : std::prev(it); };
    std::size_t misses = 0;
    // misses counts the corners refused in a row. Once it exceeds the ring's size, a full turn has
    // found no ear, and the loop stops instead of circling forever.
    for (auto it = ring.begin(); ring.size() > 3 && misses <= ring.size();) {
        auto p = prev(it), q = next(it);
        Vec2 a = polygon[*p], b = polygon[*it], c = polygon[*q];
        bool ear = cross(a, b, c) > 0;
        for (auto other = next(q); ear && other != p; other = next(other))
            ear = !inside(polygon[*other], a, b, c);
        if (ear) {
            out.insert(out.end(), {*p, *it, *q});
            it = ring.erase(it);
            if (it == ring.end())
                it = ring.begin();
            misses = 0;
        } else {
            it = q;
            ++misses;
        }
    }
    // What is left is a triangle, or a degenerate remainder (collinear points) drawn as a fan.
    if (ring.size() >= 3) {
        auto first = ring.begin();
        for (auto a = std::next(first), b = std::next(a); b != ring.end(); ++a, ++b)
            out.insert(out.end(), {*first, *a, *b});
    }
    return out;
}

} // namespace dl
