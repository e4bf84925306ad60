#pragma once
// Gathers textured quads of one texture and blend into as few draw calls as the 16-bit indices allow. Corners
// are given in node space, bottom left first and counter-clockwise, and carried to design space by `world`.
#include "platform/Renderer.h"

#include <vector>

namespace dl {

class QuadBatch {
public:
    QuadBatch(Renderer& renderer, const Texture* texture, BlendMode blend = BlendMode::Normal)
        : renderer_(renderer), texture_(texture), blend_(blend) {}
    ~QuadBatch() { flush(); }
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// `uv` is u0, v0 (top left of the texture area) and u1, v1 (its bottom right).
    void add(const Affine& world, const Vec2 (&corners)[4], glm::vec4 uv, Color4 color);
    void flush();

private:
    Renderer& renderer_;
    const Texture* texture_;
    BlendMode blend_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace dl
