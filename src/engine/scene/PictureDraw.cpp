/*
 * Turns parts of a trimmed picture into triangles and hands them to the renderer. Source
 * coordinates are those of the untrimmed picture with y down, while destinations lie in node space
 * with y up. addPicturePart and addPicturePolygon cut their shape to the painted area and append
 * it to a Mesh through SourceToDest. drawMesh then moves the vertices to design space and
 * multiplies in the colour.
 */
#include "engine/scene/PictureDraw.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace dl {
namespace {

// The part of the untrimmed picture that has pixels: inside the trimmed rectangle and inside the texture.
Rect paintedArea(const Texture& texture, const Picture& picture) {
    // Cuts off what lies outside the texture. A rect.x of -2 with offset.x 10 starts the area at
    // 12; a rect at 60, 10 wide, in a texture 64 wide keeps min(10, 4) = 4.
    const float left = picture.offset.x + std::max(0.0f, -picture.rect.x);
    const float top = picture.offset.y + std::max(0.0f, -picture.rect.y);
    const float right = picture.offset.x + std::min(picture.rect.width, texture.width() - picture.rect.x);
    const float bottom = picture.offset.y + std::min(picture.rect.height, texture.height() - picture.rect.y);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

struct SourceToDest {
    Rect source, dest;
    const Texture& texture;
    const Picture& picture;

    Vertex operator()(Vec2 s) const {
        Vertex v;
        // A source without width maps to the destination's left edge instead of dividing by zero.
        v.x = dest.x + (source.width != 0 ? (s.x - source.x) * dest.width / source.width : 0);
        // Flips the axis: the source's top edge lands on the destination's upper edge.
        v.y =
            dest.y + dest.height - (source.height != 0 ? (s.y - source.y) * dest.height / source.height : 0);
        // Goes from untrimmed picture to texture pixel: with offset.x 10 and rect.x 100, s.x = 15
        // reads pixel 105.
        v.u = (picture.rect.x + s.x - picture.offset.x) / static_cast<float>(texture.width());
        v.v = (picture.rect.y + s.y - picture.offset.y) / static_cast<float>(texture.height());
        return v;
    }
};

// Sutherland-Hodgman against one axis-aligned edge.
std::vector<Vec2> clipEdge(const std::vector<Vec2>& in, int axis, float limit, bool keepAbove) {
    std::vector<Vec2> out;
    auto inside = [&](Vec2 p) { return keepAbove ? p[axis] >= limit : p[axis] <= limit; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vec2 a = in[i];
        const Vec2 b = in[(i + 1) % in.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            // One end is inside and the other outside, so they differ on this axis and the divisor
            // is not zero. From 4 to 16 with limit 10, t is 0.5.
            const float t = (limit - a[axis]) / (b[axis] - a[axis]);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

} // namespace

void Mesh::addQuad(Vertex bottomLeft, Vertex bottomRight, Vertex topRight, Vertex topLeft) {
    addFan({bottomLeft, bottomRight, topRight, topLeft});
}

// Expects the corners of a convex shape in order; fewer than three add nothing. Four corners give
// the triangles 0, 1, 2 and 0, 2, 3.
void Mesh::addFan(const std::vector<Vertex>& corners) {
    if (corners.size() < 3) {
        return;
    }
    // Offsets the new indices past the vertices already in the mesh. Indices have 16 bits, so one
    // mesh can address at most 65536 vertices.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        indices.push_back(base);
        indices.push_back(static_cast<std::uint16_t>(base + i));
        indices.push_back(static_cast<std::uint16_t>(base + i + 1));
    }
}

// Reflects all vertices gathered so far within the box, so it belongs after the parts are added.
// Texture coordinates stay with their vertices, which is what flips the image.
void Mesh::mirror(Size box, bool x, bool y) {
    for (auto& v : vertices) {
        if (x) {
            v.x = box.width - v.x;
        }
        if (y) {
            v.y = box.height - v.y;
        }
    }
}

void addPicturePart(Mesh& mesh, const Texture& texture, const Picture& picture, Rect source, Rect dest) {
    const Rect painted = paintedArea(texture, picture);
    const float left = std::max(source.minX(), painted.minX());
    const float right = std::min(source.maxX(), painted.maxX());
    const float top = std::max(source.minY(), painted.minY());
    const float bottom = std::min(source.maxY(), painted.maxY());
    if (right <= left || bottom <= top) {
        return;
    }
    // Maps with the whole source, not the cut one, so trimmed borders stay as empty space. With
    // source 0 to 100 on dest 0 to 200 and paint starting at 10, the quad starts at 20.
    const SourceToDest map{source, dest, texture, picture};
    mesh.addQuad(map({left, bottom}), map({right, bottom}), map({right, top}), map({left, top}));
}

void addPicturePolygon(Mesh& mesh, const Texture& texture, const Picture& picture,
                       const std::vector<Vec2>& polygon, Rect dest) {
    const Rect painted = paintedArea(texture, picture);
    std::vector<Vec2> clipped = polygon;
    // Each pass cuts the result of the one before; a polygon wholly outside ends up empty and
    // addFan ignores it.
    clipped = clipEdge(clipped, 0, painted.minX(), true);
    clipped = clipEdge(clipped, 0, painted.maxX(), false);
    clipped = clipEdge(clipped, 1, painted.minY(), true);
    clipped = clipEdge(clipped, 1, painted.maxY(), false);
    const SourceToDest map{{0, 0, picture.size.width, picture.size.height}, dest, texture, picture};
    std::vector<Vertex> corners;
    for (const Vec2 p : clipped) {
        corners.push_back(map(p));
    }
    mesh.addFan(corners);
}

Color4 displayedColor(const DrawContext& ctx, Color4 tint) {
    const float alpha = ctx.opacity * (tint.a / 255.0f);
    auto channel = [&](std::uint8_t a, std::uint8_t b) {
        // Colour channels are multiplied by alpha as well: 200 under a white tint at alpha 0.5
        // becomes 100, with an alpha byte of 128.
        return static_cast<std::uint8_t>(a * b / 255.0f * alpha + 0.5f);
    };
    return {channel(tint.r, ctx.tint.r), channel(tint.g, ctx.tint.g), channel(tint.b, ctx.tint.b),
            static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
}

void drawMesh(const DrawContext& ctx, const Texture* texture, const Mesh& mesh, Color4 color, BlendMode blend,
              const ShaderState* shader) {
    if (mesh.indices.empty()) {
        return;
    }
    // Works on a copy, so the caller's mesh stays in node space and can be drawn again.
    // ctx.opacity and ctx.tint are not applied here; the colours must already contain them, as
    // displayedColor provides.
    std::vector<Vertex> world = mesh.vertices;
    for (auto& v : world) {
        const glm::vec3 p = ctx.world * glm::vec3(v.x, v.y, 1);
        v.x = p.x;
        v.y = p.y;
        v.color = {static_cast<std::uint8_t>(v.color.r * color.r / 255),
                   static_cast<std::uint8_t>(v.color.g * color.g / 255),
                   static_cast<std::uint8_t>(v.color.b * color.b / 255),
                   static_cast<std::uint8_t>(v.color.a * color.a / 255)};
    }
    ctx.renderer.drawTriangles(texture, world, mesh.indices, blend, shader);
}

} // namespace dl
