/*
 * Draws a picture over a widget's box by resizing a sprite or nine-slice that stands outside the
 * node tree. Either `set` leaves at most one of the two in place, and `draw` uses whichever is
 * there. The free functions build the contexts such drawing needs: shifted and zoomed, tinted, or
 * clipped to a node's box.
 */
#include "engine/widget/WidgetPicture.h"
#include "engine/scene/PictureDraw.h"

namespace dl {

// Old state goes first, so when loading throws, the picture is empty and its natural size zero,
// while `name()` already gives the requested name.
void WidgetPicture::set(AssetCache& assets, std::string_view name, std::optional<Insets> insets) {
    sprite_.reset();
    nine_.reset();
    name_ = std::string(name);
    natural_ = {};
    if (name.empty()) {
        return;
    }
    // Insets of all zeros count as no insets and give a plain stretched sprite; one positive side
    // is enough for a nine-slice.
    bool slice = insets && (insets->left > 0 || insets->top > 0 || insets->right > 0 || insets->bottom > 0);
    if (slice) {
        nine_ = NineSliceSprite::create(assets, name, *insets);
        natural_ = nine_->contentSize();
    } else {
        sprite_ = Sprite::create(assets, name);
        natural_ = sprite_->contentSize();
    }
}

void WidgetPicture::set(std::shared_ptr<Texture> texture, Rect rect) {
    nine_.reset();
    name_.clear();
    sprite_ = Sprite::create(std::move(texture), rect);
    natural_ = sprite_->contentSize();
}

// Although const, this resizes the held sprite. A 100x40 picture drawn over a 200x40 box leaves
// the sprite 200 wide, which is why the natural size is stored apart.
void WidgetPicture::draw(DrawContext& ctx, Rect box) const {
    Node* node = sprite_ ? static_cast<Node*>(sprite_.get()) : nine_.get();
    if (!node || box.width <= 0 || box.height <= 0) {
        return;
    }
    if (node->contentSize() != Size{box.width, box.height}) {
        node->setContentSize({box.width, box.height});
    }
    DrawContext placed = placedContext(ctx, box);
    node->draw(placed);
}

WidgetPicture WidgetPicture::copy() const {
    WidgetPicture out;
    out.name_ = name_;
    // Taken from the stored value, since the sprite's own size may be that of the last box drawn.
    out.natural_ = natural_;
    if (sprite_) {
        out.sprite_ = std::static_pointer_cast<Sprite>(sprite_->clone());
    }
    if (nine_) {
        out.nine_ = std::static_pointer_cast<NineSliceSprite>(nine_->clone());
    }
    return out;
}

DrawContext placedContext(const DrawContext& ctx, Rect box, float zoom) {
    Affine local(1.0f);
    local[0] = {zoom, 0, 0};
    local[1] = {0, zoom, 0};
    // Shifts the origin so the middle stays put. With x 10, width 100 and zoom 1.2 the shift is 10
    // + 50 * -0.2 = 0, and the local middle 50 lands on 60, as it does unzoomed.
    local[2] = {box.x + box.width / 2 * (1 - zoom), box.y + box.height / 2 * (1 - zoom), 1};
    return DrawContext{ctx.renderer, ctx.world * local, ctx.opacity, ctx.tint, ctx.visible};
}

DrawContext tintedContext(const DrawContext& ctx, Color3 tint) {
    // 255 leaves a channel unchanged; 128 with 128 gives 64, rounded down. The product is an int,
    // so it can't overflow a byte.
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    return DrawContext{ctx.renderer, ctx.world, ctx.opacity,
                       Color3{mul(ctx.tint.r, tint.r), mul(ctx.tint.g, tint.g), mul(ctx.tint.b, tint.b)},
                       ctx.visible};
}

} // namespace dl

namespace dl {

void fillRect(const DrawContext& ctx, Rect box, Color4 color) {
    Mesh mesh;
    mesh.addQuad(corner(box.minX(), box.minY()), corner(box.maxX(), box.minY()),
                 corner(box.maxX(), box.maxY()), corner(box.minX(), box.maxY()));
    drawMesh(ctx, nullptr, mesh, displayedColor(ctx, color));
}

void drawBackdrop(DrawContext& ctx, Size box, const std::optional<Color4>& fill,
                  const WidgetPicture& picture) {
    const Rect rect{0, 0, box.width, box.height};
    if (fill) {
        fillRect(ctx, rect, *fill);
    }
    picture.draw(ctx, rect);
}

void visitClipped(Node& node, const DrawContext& parent, bool clip,
                  const std::function<void(const DrawContext&)>& visit) {
    if (!clip || !node.visible()) {
        visit(parent);
        return;
    }
    // Serves only to draw the clip shape, at full opacity whatever the parent's. `visit` gets the
    // parent's transform instead, because the node's visit applies its own.
    const DrawContext own{parent.renderer, parent.world * node.nodeToParent(), 1.0f, Color3{},
                          parent.visible};
    const Size size = node.contentSize();
    parent.renderer.pushClip([&] {
        fillRect(own, {0, 0, size.width, size.height}, Color4{255, 255, 255, 255});
    });
    DrawContext inside = parent;
    const Rect box = worldBounds(own.world, {0, 0, size.width, size.height});
    // Intersects the node's box with what the parent shows. A box from 1000 to 1300 in a view
    // ending at 1136 keeps width 136; one starting at 1200 would give -64, so the width stops at
    // 0.
    const float left = std::max(box.minX(), parent.visible.minX()),
                bottom = std::max(box.minY(), parent.visible.minY());
    inside.visible = {left, bottom, std::max(0.0f, std::min(box.maxX(), parent.visible.maxX()) - left),
                      std::max(0.0f, std::min(box.maxY(), parent.visible.maxY()) - bottom)};
    visit(inside);
    parent.renderer.popClip();
}

} // namespace dl
