/*
 * Draws the content rectangle as one untextured quad, rebuilt from the current size and fill on
 * each draw, so changes to either show without a further call.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/PictureDraw.h"

namespace dl {

std::shared_ptr<ColorLayer> ColorLayer::create(Color4 color, Size size) {
    auto layer = std::make_shared<ColorLayer>();
    layer->fill_ = color;
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer() = default;

// fill_ belongs to this class, so it is copied here, beside what copyInto() and
// cloneChildrenInto() handle.
std::shared_ptr<Node> ColorLayer::clone() const {
    auto copy = std::make_shared<ColorLayer>();
    copyInto(*copy);
    copy->fill_ = fill_;
    cloneChildrenInto(*copy);
    return copy;
}

void ColorLayer::draw(DrawContext& ctx) {
    const Size s = contentSize();
    Mesh mesh;
    mesh.addQuad(corner(0, 0), corner(s.width, 0), corner(s.width, s.height), corner(0, s.height));
    drawMesh(ctx, nullptr, mesh, displayedColor(ctx, fill_), BlendMode::Normal, shader().get());
}

} // namespace dl
