/*
 * Fills the content rectangle with one quad whose four corner colours come from colorAt, then pass
 * through displayedColor for the node's opacity and tint. The colours are worked out afresh at
 * each draw, so the setters need only store their values.
 */
#include "engine/scene/GradientLayer.h"

#include "engine/scene/PictureDraw.h"

#include <algorithm>
#include <cmath>

namespace dl {

std::shared_ptr<GradientLayer> GradientLayer::create(Color3 start, Color3 end, Vec2 vector, Size size) {
    auto layer = std::make_shared<GradientLayer>();
    layer->start_ = start;
    layer->end_ = end;
    layer->vector_ = vector;
    layer->setContentSize(size);
    return layer;
}

Color4 GradientLayer::colorAt(Vec2 local) const {
    const Size s = contentSize();
    const float length = std::hypot(vector_.x, vector_.y);
    // A zero vector gives no direction, so the whole layer takes the even mix at 0.5.
    float t = 0.5f;
    if (length > 0) {
        const float dx = vector_.x / length, dy = vector_.y / length;
        // How far the box reaches along the direction: to its corners when compressed, else its diagonal.
        const float reach =
            compressed_ ? std::abs(s.width * dx) + std::abs(s.height * dy) : std::hypot(s.width, s.height);
        // Projects the offset from the centre onto the direction. With vector {0, -1} and height
        // 640, y = 640 gives -320 / 640 + 0.5 = 0, the start colour, and y = 0 gives 1.
        if (reach > 0)
            t = ((local.x - s.width / 2) * dx + (local.y - s.height / 2) * dy) / reach + 0.5f;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
    return {mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b),
            mix(startOpacity_, endOpacity_)};
}

std::shared_ptr<Node> GradientLayer::clone() const {
    auto copy = std::make_shared<GradientLayer>();
    copyInto(*copy);
    // copyInto covers Node's fields alone, so the fill is carried over separately.
    copy->setFill(fill());
    copy->start_ = start_;
    copy->end_ = end_;
    copy->startOpacity_ = startOpacity_;
    copy->endOpacity_ = endOpacity_;
    copy->vector_ = vector_;
    copy->compressed_ = compressed_;
    cloneChildrenInto(*copy);
    return copy;
}

void GradientLayer::draw(DrawContext& ctx) {
    const Size s = contentSize();
    auto at = [&](float x, float y) {
        Vertex v = corner(x, y);
        v.color = displayedColor(ctx, colorAt({x, y}));
        return v;
    };
    Mesh mesh;
    mesh.addQuad(at(0, 0), at(s.width, 0), at(s.width, s.height), at(0, s.height));
    // White leaves the vertex colours unchanged.
    drawMesh(ctx, nullptr, mesh, {255, 255, 255, 255}, BlendMode::Normal, shader().get());
}

} // namespace dl
