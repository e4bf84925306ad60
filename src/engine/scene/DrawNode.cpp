#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace dl {
namespace {

Color4 premultiplied(Color4 c) {
    auto scale = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * c.a / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

std::vector<int> triangulate(const std::vector<Vec2>& points) {
    std::vector<int> result;
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return result;
    }
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // Ear clipping on a counter-clockwise ring.
    std::vector<int> ring(n);
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    int guard = 0;
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool cut = false;
        const int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (cross(a, b, c) <= 0) {
                continue; // reflex or flat corner
            }
            bool blocked = false;
            for (int j : ring) {
                if (j != ia && j != ib && j != ic && insideTriangle(points[j], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) {
                continue;
            }
            result.insert(result.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            cut = true;
            break;
        }
        if (!cut) {
            // Degenerate input (flat corners): drop the flattest corner and go on.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) {
        result.insert(result.end(), {ring[0], ring[1], ring[2]});
    }
    return result;
}

std::shared_ptr<DrawNode> DrawNode::create() {
    return std::make_shared<DrawNode>();
}

void DrawNode::addTriangles(const std::vector<Vec2>& points, const std::vector<int>& triangles,
                            Color4 color) {
    const Color4 c = premultiplied(color);
    const auto base = static_cast<std::uint16_t>(mesh_.vertices.size());
    for (const Vec2 p : points) {
        Vertex v;
        v.x = p.x;
        v.y = p.y;
        v.color = c;
        mesh_.vertices.push_back(v);
    }
    for (int index : triangles) {
        mesh_.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length <= 0) {
        return;
    }
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    addTriangles({from - side, to - side, to + side, from + side}, {0, 1, 2, 0, 2, 3}, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
    if (fill.a > 0) {
        addTriangles(points, triangulate(points), fill);
    }
    if (borderWidth > 0 && border.a > 0) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            drawLine(points[i], points[(i + 1) % points.size()], borderWidth, border);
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
    std::vector<int> triangles;
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        points.push_back(centre +
                         Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * radius);
        if (i > 0) {
            triangles.insert(triangles.end(), {0, i, i + 1});
        }
    }
    addTriangles(points, triangles, fill);
}

void DrawNode::drawRing(Vec2 centre, float radius, float width, Color4 color, int segments) {
    std::vector<Vec2> points;
    std::vector<int> triangles;
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        const Vec2 dir{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        points.push_back(centre + dir * (radius - width / 2));
        points.push_back(centre + dir * (radius + width / 2));
        if (i > 0) {
            const int k = 2 * i;
            triangles.insert(triangles.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
        }
    }
    addTriangles(points, triangles, color);
}

std::shared_ptr<Node> DrawNode::clone() const {
    auto copy = DrawNode::create();
    copyInto(*copy);
    copy->mesh_ = mesh_;
    cloneChildrenInto(*copy);
    return copy;
}

void DrawNode::draw(DrawContext& ctx) {
    drawMesh(ctx, nullptr, mesh_, displayedColor(ctx), BlendMode::Normal, shader().get());
}

} // namespace dl
