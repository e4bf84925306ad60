/*
 * Collects shapes as coloured triangles in a single mesh that is drawn in one call. Each shape
 * method works out points and indices and passes them to addTriangles(), which appends them;
 * polygon borders are themselves built from lines and circles. Shapes therefore pile up in call
 * order until the mesh is cleared.
 */
#include "engine/scene/DrawNode.h"

#include "platform/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace dl {
namespace {

// Scales the colour by its alpha, rounding down: (200, 100, 0) at alpha 128 becomes (100, 50, 0),
// with alpha kept at 128.
Color4 premultiplied(Color4 c) {
    auto scale = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * c.a / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

} // namespace

std::shared_ptr<DrawNode> DrawNode::create() {
    return std::make_shared<DrawNode>();
}

void DrawNode::addTriangles(const std::vector<Vec2>& points, const std::vector<std::uint16_t>& triangles,
                            Color4 color) {
    const Color4 c = premultiplied(color);
    // Callers number their points from 0, so indices are shifted past the vertices already
    // present: with 4 stored, triangle 0, 1, 2 becomes 4, 5, 6. Indices are 16-bit, so one node
    // can address at most 65,536 vertices.
    const auto base = static_cast<std::uint16_t>(mesh_.vertices.size());
    for (const Vec2 p : points) {
        Vertex v;
        v.x = p.x;
        v.y = p.y;
        v.color = c;
        mesh_.vertices.push_back(v);
    }
    for (std::uint16_t index : triangles) {
        mesh_.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // Coincident ends give no direction, and the division by length below needs a positive value.
    if (length <= 0) {
        return;
    }
    // Perpendicular to the line, half the width long. From (0, 0) to (10, 0) at width 4 it is (0,
    // 2), so the quad spans y from -2 to 2.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    addTriangles({from - side, to - side, to + side, from + side}, {0, 1, 2, 0, 2, 3}, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
    if (fill.a > 0) {
        addTriangles(points, triangulate(points), fill);
    }
    if (borderWidth > 0 && border.a > 0) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last point back to the first, closing the outline.
            drawLine(points[i], points[(i + 1) % points.size()], borderWidth, border);
            // Round joins: without them the border shows notches at every corner.
            drawCircle(points[i], borderWidth / 2, border, 12);
        }
    }
}

void DrawNode::drawRect(Rect rect, Color4 fill) {
    drawPolygon({{rect.minX(), rect.minY()},
                 {rect.maxX(), rect.minY()},
                 {rect.maxX(), rect.maxY()},
                 {rect.minX(), rect.maxY()}},
                fill);
}

void DrawNode::drawCircle(Vec2 centre, float radius, Color4 fill, int segments) {
    std::vector<Vec2> points{centre};
    std::vector<std::uint16_t> triangles;
    // A fan around point 0. The loop includes i == segments, repeating the first rim point to
    // close the circle: 48 segments make 50 points and 48 triangles.
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        points.push_back(centre +
                         Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * radius);
        if (i > 0) {
            triangles.insert(triangles.end(),
                             {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
        }
    }
    addTriangles(points, triangles, fill);
}

void DrawNode::drawRing(Vec2 centre, float radius, float width, Color4 color, int segments) {
    std::vector<Vec2> points;
    std::vector<std::uint16_t> triangles;
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        const Vec2 dir{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        points.push_back(centre + dir * (radius - width / 2));
        points.push_back(centre + dir * (radius + width / 2));
        if (i > 0) {
            const auto k = static_cast<std::uint16_t>(2 * i);
            // Points come in inner and outer pairs, and k is the newest inner one. At i = 1, k is
            // 2, giving triangles 0, 1, 3 and 0, 3, 2 between the two pairs.
            for (int corner : {k - 2, k - 1, k + 1, k - 2, k + 1, k + 0}) {
                triangles.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }
    addTriangles(points, triangles, color);
}

std::shared_ptr<Node> DrawNode::clone() const {
    auto copy = DrawNode::create();
    copyInto(*copy);
    // Copies the triangles, so later drawing on either node does not show on the other.
    copy->mesh_ = mesh_;
    cloneChildrenInto(*copy);
    return copy;
}

void DrawNode::draw(DrawContext& ctx) {
    drawMesh(ctx, nullptr, mesh_, displayedColor(ctx), BlendMode::Normal, shader().get());
}

} // namespace dl
