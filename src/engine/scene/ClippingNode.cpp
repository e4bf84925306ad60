/*
 * Two nodes that redirect drawing through the renderer. The clipping node brackets the normal
 * visit of its children between pushing and popping a clip made from its stencil; the render
 * texture draws a separate subtree into an off-screen target on request and later shows the result
 * as a textured quad.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/PictureDraw.h"
#include "platform/Renderer.h"

namespace dl {

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil) {
    auto node = std::make_shared<ClippingNode>();
    node->stencil_ = std::move(stencil);
    return node;
}

std::shared_ptr<Node> ClippingNode::clone() const {
    auto copy = std::make_shared<ClippingNode>();
    copyInto(*copy);
    // The stencil is cloned too, so moving or changing the copy's stencil leaves this node's
    // alone.
    copy->stencil_ = stencil_ ? stencil_->clone() : nullptr;
    copy->inverted_ = inverted_;
    copy->alphaThreshold_ = alphaThreshold_;
    cloneChildrenInto(*copy);
    return copy;
}

void ClippingNode::visit(const DrawContext& parent) {
    if (!visible()) {
        return;
    }
    if (!stencil_) {
        // Nothing to clip by: an inverted clip shows everything, a plain one nothing.
        if (inverted_) {
            Node::visit(parent);
        }
        return;
    }
    // The stencil gets this node's transform but full opacity and the default tint, so a fading
    // parent does not alter the alpha compared with the threshold.
    const DrawContext own{parent.renderer, parent.world * nodeToParent(), 1.0f, Color3{}};
    parent.renderer.pushClip([&] { stencil_->visit(own); }, inverted_, alphaThreshold_);
    Node::visit(parent);
    // Must match the push above, or later siblings would be clipped as well.
    parent.renderer.popClip();
}

std::shared_ptr<RenderTexture> RenderTexture::create(Renderer* renderer, int width, int height) {
    auto node = std::make_shared<RenderTexture>();
    node->renderer_ = renderer;
    node->setAnchor({0.5f, 0.5f});
    node->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    if (renderer != nullptr) {
        node->target_ = renderer->createTarget(width, height);
    }
    return node;
}

void RenderTexture::render(Node& content, Color4 clear) {
    if (!renderer_ || !target_) {
        return;
    }
    const Size s = contentSize();
    renderer_->beginTarget(*target_, clear, {0, 0, s.width, s.height});
    // Content starts from an identity transform, so it lands by its own position, regardless of
    // where this node stands in the scene.
    content.visit(DrawContext{*renderer_, Affine(1.0f), 1.0f, Color3{}});
    renderer_->endTarget();
}

std::shared_ptr<Texture> RenderTexture::texture() const {
    return target_ ? target_->texture() : nullptr;
}

void RenderTexture::draw(DrawContext& ctx) {
    const auto tex = texture();
    if (!tex) {
        return;
    }
    const Size s = contentSize();
    Mesh mesh;
    // A target's rows come out bottom first, as the scene was drawn y up.
    mesh.addQuad(corner(0, 0, 0, 1), corner(s.width, 0, 1, 1), corner(s.width, s.height, 1, 0),
                 corner(0, s.height, 0, 0));
    drawMesh(ctx, tex.get(), mesh, displayedColor(ctx), BlendMode::Normal, shader().get());
}

} // namespace dl
