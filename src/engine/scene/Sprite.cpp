/*
 * Draws a picture on a node, either stretched whole or cut in nine with fixed corners. Both
 * classes hold a shared texture and the Picture saying where the image lies in it, and build a
 * fresh mesh at each draw. In Sprite, setPicture() and setTexture() both end in setFrame(), which
 * also decides whether the content size follows the picture. NineSliceSprite is a Node of its own,
 * with a different rule for its size.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/PictureDraw.h"

#include <algorithm>

namespace dl {

std::shared_ptr<Sprite> Sprite::create(AssetCache& assets, std::string_view picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(assets, picture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rectFromTopLeft) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(std::move(texture), rectFromTopLeft);
    return sprite;
}

// The texture must not be null, since its size is read here, and it is read before the pointer is
// moved on.
std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(std::move(texture), whole);
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

// Both lookups finish before setFrame() runs, so when one throws, the sprite keeps its old
// picture.
void Sprite::setPicture(AssetCache& assets, std::string_view picture) {
    const Picture& frame = assets.picture(picture);
    setFrame(assets.texture(frame.texture), frame);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, Rect rectFromTopLeft) {
    Picture frame;
    frame.rect = rectFromTopLeft;
    frame.size = {rectFromTopLeft.width, rectFromTopLeft.height};
    setFrame(std::move(texture), frame);
}

void Sprite::setFrame(std::shared_ptr<Texture> texture, Picture frame) {
    texture_ = std::move(texture);
    frame_ = std::move(frame);
    // The base method is called by name because the override would set ownSize_ and freeze the
    // size at the first picture. A sprite going from a 100x50 frame to a 60x60 one follows it,
    // unless setContentSize() was called before.
    if (!ownSize_) {
        Node::setContentSize(frame_.size);
    }
}

void Sprite::setContentSize(Size s) {
    ownSize_ = true;
    Node::setContentSize(s);
}

// Fields are written directly, not through setFrame(), so the target's size is not worked out
// again. ownSize_ is copied after copyInto(), so it ends equal to the source's. Subclasses call
// this from their clone() and add their own fields.
void Sprite::copySpriteInto(Sprite& target) const {
    copyInto(target);
    target.texture_ = texture_;
    target.frame_ = frame_;
    target.ownSize_ = ownSize_;
    target.flipX_ = flipX_;
    target.flipY_ = flipY_;
    target.blend_ = blend_;
}

std::shared_ptr<Node> Sprite::clone() const {
    auto copy = std::make_shared<Sprite>();
    copySpriteInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

void Sprite::draw(DrawContext& ctx) {
    if (!texture_) {
        return;
    }
    const Size size = contentSize();
    Mesh mesh;
    addPicturePart(mesh, *texture_, frame_, {0, 0, frame_.size.width, frame_.size.height},
                   {0, 0, size.width, size.height});
    // Mirrors across the whole content box, not just the visible part, so a trimmed margin changes
    // sides: in a box 100 wide, pixels at 10..40 land at 60..90.
    mesh.mirror(size, flipX_, flipY_);
    drawMesh(ctx, texture_.get(), mesh, displayedColor(ctx), blend_, shader().get());
}

NineSliceSprite::NineSliceSprite() {
    setAnchor({0.5f, 0.5f});
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(AssetCache& assets, std::string_view picture,
                                                         Insets insets) {
    auto sprite = std::make_shared<NineSliceSprite>();
    sprite->insets_ = insets;
    sprite->setPicture(assets, picture);
    return sprite;
}

void NineSliceSprite::setPicture(AssetCache& assets, std::string_view picture) {
    // Must be read before texture_ is replaced below. Only the first picture can set the size, and
    // only while it is still zero; later pictures are fitted into the size the node has.
    const bool hadPicture = texture_ != nullptr;
    frame_ = assets.picture(picture);
    texture_ = assets.texture(frame_.texture);
    if (!hadPicture && contentSize() == Size{}) {
        setContentSize(frame_.size);
    }
}

std::shared_ptr<Node> NineSliceSprite::clone() const {
    auto copy = std::make_shared<NineSliceSprite>();
    copyInto(*copy);
    copy->texture_ = texture_;
    copy->frame_ = frame_;
    copy->insets_ = insets_;
    cloneChildrenInto(*copy);
    return copy;
}

void NineSliceSprite::draw(DrawContext& ctx) {
    if (!texture_) {
        return;
    }
    const Size src = frame_.size;
    // Insets of 30 and 30 in a node 40 wide give a factor of 40/60, so each corner is 20 wide and
    // the middle column vanishes.
    const Size dst = contentSize();
    // Corners keep their size unless the node is smaller than both together; then they shrink in proportion.
    auto fit = [](float a, float b, float room) {
        const float total = a + b;
        return total > room && total > 0 ? room / total : 1.0f;
    };
    const float kx = fit(insets_.left, insets_.right, dst.width);
    const float ky = fit(insets_.top, insets_.bottom, dst.height);
    const float sx[4] = {0, insets_.left, src.width - insets_.right, src.width};
    const float dx[4] = {0, insets_.left * kx, dst.width - insets_.right * kx, dst.width};
    const float sy[4] = {0, insets_.top, src.height - insets_.bottom, src.height}; // from the top
    // Runs from the top like sy, but in y-up values, so it decreases. With a height of 200, top 20
    // and bottom 10 it is 200, 180, 10, 0, and dy[row + 1] is the lower edge of a row.
    const float dy[4] = {dst.height, dst.height - insets_.top * ky, insets_.bottom * ky, 0};
    Mesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect dest{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]};
            // A zero inset gives an empty column or row, and insets wider than the picture give a
            // negative middle; neither adds triangles.
            if (source.width > 0 && source.height > 0 && dest.width > 0 && dest.height > 0) {
                addPicturePart(mesh, *texture_, frame_, source, dest);
            }
        }
    }
    drawMesh(ctx, texture_.get(), mesh, displayedColor(ctx), BlendMode::Normal, shader().get());
}

} // namespace dl
