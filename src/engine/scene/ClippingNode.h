#pragma once
// Shows its children only where its stencil node draws (pixels with alpha above the threshold), or only where
// it does not when inverted. The stencil is positioned in this node's space and is not itself shown.
#include "engine/scene/Node.h"

namespace dl {

class RenderTarget;
class Texture;

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil);

    const std::shared_ptr<Node>& stencil() const { return stencil_; }
    void setStencil(std::shared_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    bool inverted() const { return inverted_; }
    void setInverted(bool on) { inverted_ = on; }
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    std::shared_ptr<Node> clone() const override;
    void visit(const DrawContext& parent) override;

private:
    std::shared_ptr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 0;
};

/// Draws a subtree into a texture of its own, then shows that texture like a sprite (anchored at its middle).
/// render() needs a renderer; without one it does nothing and the node stays empty.
class RenderTexture : public Node {
public:
    static std::shared_ptr<RenderTexture> create(Renderer* renderer, int width, int height);

    /// Draws `content` into the texture, cleared to `clear` first: the rectangle from (0, 0) to the node's
    /// content size, in the content's parent space, fills the texture.
    void render(Node& content, Color4 clear = {0, 0, 0, 0});
    std::shared_ptr<Texture> texture() const;

    void draw(DrawContext& ctx) override;

private:
    Renderer* renderer_ = nullptr;
    std::shared_ptr<RenderTarget> target_;
};

} // namespace dl
