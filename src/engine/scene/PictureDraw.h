#pragma once
// Turns pictures into triangles for the renderer. Source coordinates are in the untrimmed picture, from its
// top left, y down; destination coordinates are in the node's space, y up. Only what lies inside both the
// trimmed rectangle and the texture is drawn: anything outside is clear. Texture v runs from 0 at the top
// row.
#include "engine/scene/AssetCache.h"
#include "platform/Renderer.h"

#include <cstdint>
#include <vector>

namespace dl {

struct DrawContext;

/// A white corner at a point of the node's space.
inline Vertex corner(float x, float y, float u = 0, float v = 0) {
    Vertex out;
    out.x = x;
    out.y = y;
    out.u = u;
    out.v = v;
    return out;
}

/// Triangles in a node's space, before its transform and colour.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    void addQuad(Vertex bottomLeft, Vertex bottomRight, Vertex topRight, Vertex topLeft);
    /// A convex polygon as a fan.
    void addFan(const std::vector<Vertex>& corners);
    /// Mirrors every vertex across the middle of a box of this size.
    void mirror(Size box, bool x, bool y);
};

/// Adds the part of `picture` inside `source` (untrimmed space), stretched onto `dest` (node space).
void addPicturePart(Mesh& mesh, const Texture& texture, const Picture& picture, Rect source, Rect dest);
/// Adds the part of `picture` inside a convex polygon given in untrimmed space; the whole picture maps onto
/// `dest`.
void addPicturePolygon(Mesh& mesh, const Texture& texture, const Picture& picture,
                       const std::vector<Vec2>& polygon, Rect dest);

/// The premultiplied vertex colour of `tint` at the context's opacity and tint.
Color4 displayedColor(const DrawContext& ctx, Color4 tint = {});
/// Sends a mesh to the renderer in world space, every vertex coloured `color` (or its own colour times it).
void drawMesh(const DrawContext& ctx, const Texture* texture, const Mesh& mesh, Color4 color,
              BlendMode blend = BlendMode::Normal, const ShaderState* shader = nullptr);

} // namespace dl
