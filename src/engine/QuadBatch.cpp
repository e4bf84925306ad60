/*
 * Turns quads into vertices and indices that pile up until flush() draws them, which happens when
 * the batch is full, on request, or in the destructor.
 */
#include "engine/QuadBatch.h"

namespace dl {

void QuadBatch::add(const Affine& world, const Vec2 (&corners)[4], glm::vec4 uv, Color4 color) {
    // At 65532 vertices four more would make 65536, so the batch is drawn and restarts at index 0.
    if (vertices_.size() + 4 > 65535)
        flush();
    // The corners start at the bottom left, so the first one takes u0 with v1.
    const float us[4] = {uv.x, uv.z, uv.z, uv.x};
    const float vs[4] = {uv.w, uv.w, uv.y, uv.y};
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p = world * glm::vec3(corners[i], 1.0f);
        vertices_.push_back({p.x, p.y, us[i], vs[i], color});
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(static_cast<std::uint16_t>(base + i));
}

void QuadBatch::flush() {
    if (!indices_.empty())
        renderer_.drawTriangles(texture_, vertices_, indices_, blend_);
    vertices_.clear();
    indices_.clear();
}

} // namespace dl
