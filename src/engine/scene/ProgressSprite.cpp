/*
 * Shows a sprite's picture cut down to a percentage, either as a bar or as a clockwise sweep.
 * Nothing is cached: draw() rebuilds the mesh from the kind, the percentage and the Sprite state,
 * so a changed setting shows at the next draw. The cut is made in picture space and matched to the
 * node's box, then the mesh is mirrored for flips and sent to the renderer.
 */
#include "engine/scene/ProgressSprite.h"

#include "engine/scene/PictureDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dl {

std::shared_ptr<ProgressSprite> ProgressSprite::create(AssetCache& assets, std::string_view picture,
                                                       Kind kind) {
    auto sprite = std::make_shared<ProgressSprite>();
    sprite->setPicture(assets, picture);
    sprite->kind_ = kind;
    return sprite;
}

std::shared_ptr<ProgressSprite> ProgressSprite::create(std::shared_ptr<Texture> texture, Rect rectFromTopLeft,
                                                       Kind kind) {
    auto sprite = std::make_shared<ProgressSprite>();
    sprite->setTexture(std::move(texture), rectFromTopLeft);
    sprite->kind_ = kind;
    return sprite;
}

void ProgressSprite::setPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
}

// Without this override a copy would be a plain Sprite showing the full picture. copySpriteInto()
// carries the shared sprite state but not the children, which are cloned last.
std::shared_ptr<Node> ProgressSprite::clone() const {
    auto copy = std::make_shared<ProgressSprite>();
    copySpriteInto(*copy);
    copy->kind_ = kind_;
    copy->percent_ = percent_;
    cloneChildrenInto(*copy);
    return copy;
}

void ProgressSprite::draw(DrawContext& ctx) {
    if (!texture() || percent_ <= 0) {
        return;
    }
    const Picture& pic = frame();
    const float w = pic.size.width, h = pic.size.height;
    const Size size = contentSize();
    const auto p = static_cast<float>(percent_ / 100);
    const Rect dest{0, 0, size.width, size.height};
    Mesh mesh;
    // The shown part as a rectangle of the untrimmed picture (y down) and of the node (y up).
    auto part = [&](Rect source, Rect onto) { addPicturePart(mesh, *texture(), pic, source, onto); };
    switch (kind_) {
    case Kind::FromLeft:
        part({0, 0, w * p, h}, {0, 0, size.width * p, size.height});
        break;
    case Kind::FromRight:
        part({w * (1 - p), 0, w * p, h}, {size.width * (1 - p), 0, size.width * p, size.height});
        break;
    // Source y runs down and node y runs up, so the two offsets differ. At 30 percent of a picture
    // 100 high, the source starts at 70 and the destination at 0.
    case Kind::FromBottom:
        part({0, h * (1 - p), w, h * p}, {0, 0, size.width, size.height * p});
        break;
    case Kind::FromTop:
        part({0, 0, w, h * p}, {0, size.height * (1 - p), size.width, size.height * p});
        break;
    case Kind::Radial: {
        // Clockwise from the top centre: the sweep cut into thin wedges, each clipped to the picture.
        const Vec2 centre{w / 2, h / 2};
        // The full diagonal is twice the distance from centre to corner, so the straight outer
        // edge of a wedge stays outside the picture. For 30 by 40 the corner is 25 away and the
        // reach is 50.
        const float reach = std::hypot(w, h);
        // A full turn takes 64 wedges and a quarter takes 16, so none is wider than 5.625 degrees.
        // The minimum of 1 keeps the divisor above zero.
        const int wedges = std::max(1, static_cast<int>(std::ceil(p * 64)));
        for (int i = 0; i < wedges; ++i) {
            const double a0 = 2 * std::numbers::pi * p * i / wedges;
            const double a1 = 2 * std::numbers::pi * p * (i + 1) / wedges;
            // y down: twelve o'clock is -y; clockwise on screen is +x first.
            auto at = [&](double a) {
                return centre +
                       Vec2{static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a))} * reach;
            };
            addPicturePolygon(mesh, *texture(), pic, {centre, at(a0), at(a1)}, dest);
        }
        break;
    }
    }
    // Mirroring comes after the cut, so it also turns the direction round: FromLeft with a
    // horizontal flip fills from the right, and a single flip makes the sweep run anticlockwise.
    mesh.mirror(size, flippedX(), flippedY());
    drawMesh(ctx, texture().get(), mesh, displayedColor(ctx), blend(), shader().get());
}

} // namespace dl
