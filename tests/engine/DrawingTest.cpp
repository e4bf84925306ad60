/*
 * Checks the geometry, colours and draw order that scene nodes hand to the renderer, without a
 * real graphics device. A node is visited with an identity transform, so the recorded vertices are
 * in the node's own parent space and can be compared with hand-worked numbers. The helpers reduce
 * a recorded call to its bounds or its triangle area, which keeps the checks free of the order in
 * which vertices were sent. The texture is a 64 x 32 fake, from which the expected texture
 * coordinates follow.
 */
#include "RecordingRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace dl {
namespace {

using test::DrawCall;

struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0, minU = 0, minV = 0, maxU = 0, maxV = 0;
};

// Finds the smallest box around the call's vertices, in position and in texture coordinates. A
// call without vertices returns the inverted starting limits, which match no sensible expectation.
Bounds boundsOf(const DrawCall& call) {
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& v : call.vertices) {
        b = {std::min(b.minX, v.x), std::min(b.minY, v.y), std::max(b.maxX, v.x), std::max(b.maxY, v.y),
             std::min(b.minU, v.u), std::min(b.minV, v.v), std::max(b.maxU, v.u), std::max(b.maxV, v.v)};
    }
    return b;
}

// Adds up half the cross product of two edges for each group of three vertices. The absolute value
// makes winding irrelevant, and triangles that overlap or spill out of the shape raise the sum
// instead of cancelling out.
float areaOf(const DrawCall& call) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < call.vertices.size(); i += 3) {
        const auto &a = call.vertices[i], &b = call.vertices[i + 1], &c = call.vertices[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct DrawingTest : ::testing::Test {
    test::RecordingRenderer renderer;
    std::shared_ptr<Texture> texture = std::make_shared<test::FakeTexture>(64, 32);

    // Expects the node to draw in exactly one call. The returned reference points into
    // renderer.calls, so it holds only until the next drawOnce or clear. With no call recorded,
    // at() throws instead of reading past the end.
    const DrawCall& drawOnce(Node& node) {
        renderer.calls.clear();
        node.visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
        EXPECT_EQ(renderer.calls.size(), 1u);
        return renderer.calls.at(0);
    }
};

TEST_F(DrawingTest, ASpriteRectMayStartBelowZeroAndPassTheEdgeOutsideIsClear) {
    // The rect covers x -16 to 48 and y -8 to 24 of the image, counted from its top left. Of that,
    // 48 of 64 columns and 24 of 32 rows exist, hence 0.75 for both maxU and maxV.
    auto sprite = Sprite::create(texture, {-16, -8, 64, 32});
    sprite->setAnchor({0, 0});
    EXPECT_EQ(sprite->contentSize(), (Size{64, 32}));
    const Bounds b = boundsOf(drawOnce(*sprite));
    // The image's top left sits 16 right and 8 down of the sprite's top left; only the image is drawn.
    EXPECT_FLOAT_EQ(b.minX, 16);
    EXPECT_FLOAT_EQ(b.maxX, 64);
    EXPECT_FLOAT_EQ(b.minY, 0);
    EXPECT_FLOAT_EQ(b.maxY, 24);
    EXPECT_FLOAT_EQ(b.minU, 0);
    EXPECT_FLOAT_EQ(b.maxU, 0.75f);
    EXPECT_FLOAT_EQ(b.minV, 0);
    EXPECT_FLOAT_EQ(b.maxV, 0.75f);
}

TEST_F(DrawingTest, ASpriteGivenItsOwnSizeStretchesAndFlips) {
    auto sprite = Sprite::create(texture, {0, 0, 32, 32});
    sprite->setContentSize({100, 50});
    sprite->setFlippedX(true);
    sprite->setPosition(0, 0); // anchored at its middle
    const DrawCall& call = drawOnce(*sprite);
    const Bounds b = boundsOf(call);
    EXPECT_EQ(sprite->boundingBox(), (Rect{-50, -25, 100, 50}));
    EXPECT_FLOAT_EQ(b.minX, -50);
    EXPECT_FLOAT_EQ(b.maxX, 50);
    // The rect takes the left 32 of 64 columns, so u stops at 0.5 however far the sprite is
    // stretched.
    EXPECT_FLOAT_EQ(b.maxU, 0.5f);
    // Flipped: the texture's left column lands on the right.
    for (const auto& v : call.vertices) {
        EXPECT_EQ(v.u == 0, v.x == 50);
    }
}

TEST_F(DrawingTest, VertexColourIsPremultipliedOpacityAndTint) {
    auto sprite = Sprite::create(texture);
    sprite->setOpacity(128);
    sprite->setColor({255, 0, 100});
    const Color4 c = drawOnce(*sprite).vertices[0].color;
    // Each channel is scaled by 128/255: red 255 gives 128, blue 100 gives 50, and alpha is the
    // opacity itself.
    EXPECT_EQ(c, (Color4{128, 0, 50, 128}));
}

TEST_F(DrawingTest, ProgressBarsAndRadialSweep) {
    struct Case {
        ProgressSprite::Kind kind;
        double percent;
        Bounds expected; // x, y only
    };
    // On the 64 x 32 picture, 25 percent across is 16 units and 50 percent upwards is 16. A
    // quarter sweep fills the top right quadrant, from the centre (32, 16) to the corner (64, 32).
    const Case cases[] = {
        {ProgressSprite::Kind::FromLeft, 25, {0, 0, 16, 32}},
        {ProgressSprite::Kind::FromRight, 25, {48, 0, 64, 32}},
        {ProgressSprite::Kind::FromBottom, 50, {0, 0, 64, 16}},
        {ProgressSprite::Kind::FromTop, 50, {0, 16, 64, 32}},
        {ProgressSprite::Kind::Radial, 25, {32, 16, 64, 32}}, // twelve to three o'clock
        {ProgressSprite::Kind::Radial, 150, {0, 0, 64, 32}},  // clamped to 100
    };
    for (const auto& c : cases) {
        auto bar = ProgressSprite::create(texture, {0, 0, 64, 32}, c.kind);
        bar->setAnchor({0, 0});
        bar->setPercent(c.percent);
        const Bounds b = boundsOf(drawOnce(*bar));
        EXPECT_NEAR(b.minX, c.expected.minX, 1e-3);
        EXPECT_NEAR(b.minY, c.expected.minY, 1e-3);
        EXPECT_NEAR(b.maxX, c.expected.maxX, 1e-3);
        EXPECT_NEAR(b.maxY, c.expected.maxY, 1e-3);
    }
    // At zero percent no draw call may be made at all, so drawOnce, which expects one, can't be
    // used here.
    auto empty = ProgressSprite::create(texture, {0, 0, 64, 32}, ProgressSprite::Kind::Radial);
    empty->setPercent(0);
    renderer.calls.clear();
    empty->visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(DrawingTest, ConcavePolygonsAreCutIntoTrianglesThatCoverThem) {
    // An L and a notched star-like shape in both windings: the triangles' area equals the polygon's.
    const std::vector<Vec2> ell{{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
    // The arrow is a triangle of 800 less a notch of 200. A plain fan from its first point would
    // give 200 + 800 = 1000, so the area check catches a cut that ignores the notch. The L is 30 x
    // 10 plus 10 x 20.
    const std::vector<Vec2> arrow{{0, 0}, {20, 10}, {40, 0}, {20, 40}};
    for (const auto& [shape, area] : {std::pair{ell, 500.0f}, std::pair{arrow, 600.0f}}) {
        for (bool reversed : {false, true}) {
            auto points = shape;
            if (reversed) {
                std::reverse(points.begin(), points.end());
            }
            auto node = DrawNode::create();
            node->drawPolygon(points, {255, 255, 255, 255});
            EXPECT_NEAR(areaOf(drawOnce(*node)), area, 1e-3);
        }
    }
}

TEST_F(DrawingTest, ClippingDrawsTheStencilAsMaskThenTheChildren) {
    auto stencil = DrawNode::create();
    stencil->drawCircle({0, 0}, 10, {255, 255, 255, 255});
    auto clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(Sprite::create(texture));
    renderer.calls.clear();
    clip->visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
    EXPECT_EQ(renderer.events, (std::vector<std::string>{"clip inverted", "mask drawn", "unclip"}));
    // A fatal check, because the next lines index both calls.
    ASSERT_EQ(renderer.calls.size(), 2u);
    EXPECT_EQ(renderer.calls[0].texture, nullptr); // the mask
    EXPECT_EQ(renderer.calls[1].texture, texture.get());
}

} // namespace
} // namespace dl
