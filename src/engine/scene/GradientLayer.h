#pragma once
// A rectangle filled with a colour gradient over the content size: from the start colour to the end colour
// along a direction (down by default), each with its own opacity. Compressed interpolation stretches a
// slanted direction so that the corners reach the full end colours.
#include "engine/scene/ColorLayer.h"

namespace dl {

class GradientLayer : public ColorLayer {
public:
    static std::shared_ptr<GradientLayer> create(Color3 start, Color3 end, Vec2 vector = {0, -1},
                                                 Size size = {1136, 640});

    Color3 startColor() const { return start_; }
    void setStartColor(Color3 c) { start_ = c; }
    Color3 endColor() const { return end_; }
    void setEndColor(Color3 c) { end_ = c; }
    std::uint8_t startOpacity() const { return startOpacity_; }
    void setStartOpacity(std::uint8_t o) { startOpacity_ = o; }
    std::uint8_t endOpacity() const { return endOpacity_; }
    void setEndOpacity(std::uint8_t o) { endOpacity_ = o; }
    Vec2 vector() const { return vector_; }
    void setVector(Vec2 v) { vector_ = v; }
    bool isCompressedInterpolation() const { return compressed_; }
    void setCompressedInterpolation(bool on) { compressed_ = on; }

    /// The colour at a point of the layer, before the node's own opacity and tint.
    Color4 colorAt(Vec2 local) const;

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    Color3 start_{0, 0, 0}, end_{255, 255, 255};
    std::uint8_t startOpacity_ = 255, endOpacity_ = 255;
    Vec2 vector_{0, -1};
    bool compressed_ = true;
};

} // namespace dl
