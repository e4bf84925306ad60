/*
 * Draws a picture tilted about its horizontal middle line, with perspective worked out on the CPU.
 * draw() builds flat strips in node space and passes each vertex through project(), so callers of
 * project() get the same mapping as the drawn image.
 */
#include "engine/scene/TiltedSprite.h"

#include "engine/scene/PictureDraw.h"

#include <cmath>
#include <numbers>

namespace dl {

namespace {
constexpr int kStrips = 24;
}

std::shared_ptr<TiltedSprite> TiltedSprite::create(AssetCache& assets, std::string_view picture) {
    auto sprite = std::make_shared<TiltedSprite>();
    sprite->setPicture(assets, picture);
    return sprite;
}

std::shared_ptr<TiltedSprite> TiltedSprite::create(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<TiltedSprite>();
    const float w = float(texture->width()), h = float(texture->height());
    sprite->setTexture(std::move(texture), {0, 0, w, h});
    return sprite;
}

// Points on the middle line have z 0 and stay put. For a 200x200 sprite tilted -30 degrees with
// the eye at 800, the corner (200, 200) has z -50 and k 800/850, landing near (194.1, 181.5).
Vec2 TiltedSprite::project(Vec2 p) const {
    const Size size = contentSize();
    const float a = tilt_ * std::numbers::pi_v<float> / 180;
    const float cx = size.width / 2, cy = size.height / 2;
    const float y = p.y - cy;
    const float z = y * std::sin(a); // toward the viewer when positive
    const float k = eye_ / (eye_ - z);
    return {cx + (p.x - cx) * k, cy + y * std::cos(a) * k};
}

void TiltedSprite::draw(DrawContext& ctx) {
    if (!texture())
        return;
    const Size size = contentSize();
    const Size src = frame().size;
    Mesh flat;
    for (int i = 0; i < kStrips; ++i) {
        const float t0 = float(i) / kStrips, t1 = float(i + 1) / kStrips;
        // Strips go from the bottom up, while source y runs down, hence 1 - t1: strip 0 takes the
        // lowest 1/24 of the picture.
        addPicturePart(flat, *texture(), frame(),
                       {0, src.height * (1 - t1), src.width, src.height * (t1 - t0)},
                       {0, size.height * t0, size.width, size.height * (t1 - t0)});
    }
    for (Vertex& v : flat.vertices) {
        const Vec2 p = project({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
    }
    drawMesh(ctx, texture().get(), flat, displayedColor(ctx), BlendMode::Normal, shader().get());
}

} // namespace dl
