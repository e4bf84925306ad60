#pragma once
// Shapes drawn in plain colour, kept until clear(): lines, polygons (concave ones too, cut into triangles),
// circles, dots and rectangles. Coordinates are in the node's space. Also serves as the stencil of a clipping
// node.
#include "engine/scene/Node.h"
#include "engine/scene/PictureDraw.h"

#include <vector>

namespace dl {

class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create();

    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);
    /// A closed polygon, filled, with an optional border of `borderWidth`. Points in either winding.
    void drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawRect(Rect rect, Color4 fill);
    void drawCircle(Vec2 centre, float radius, Color4 fill, int segments = 48);
    void drawRing(Vec2 centre, float radius, float width, Color4 color, int segments = 48);
    void drawDot(Vec2 centre, float radius, Color4 color) { drawCircle(centre, radius, color, 24); }
    void clear() { mesh_.clear(); }
    bool empty() const { return mesh_.indices.empty(); }

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    void addTriangles(const std::vector<Vec2>& points, const std::vector<std::uint16_t>& triangles,
                      Color4 color);
    Mesh mesh_;
};

} // namespace dl
