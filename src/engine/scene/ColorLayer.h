#pragma once
// A rectangle of plain colour over the content size (the whole design area by default), anchored at its
// bottom left.
#include "engine/scene/Node.h"

namespace dl {

class ColorLayer : public Node {
public:
    static std::shared_ptr<ColorLayer> create(Color4 color, Size size = {1136, 640});
    ColorLayer();

    Color4 fill() const { return fill_; }
    /// The colour's alpha multiplies the node's opacity.
    void setFill(Color4 fill) { fill_ = fill; }

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    Color4 fill_{0, 0, 0, 255};
};

} // namespace dl
