// The scene graph drawn through the real renderer (offscreen, Mesa), read back as pixels.
#include "engine/Engine.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/scene/Sprite.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& os, Pixel p) {
    return os << p.r << "," << p.g << "," << p.b;
}

constexpr Pixel kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kClear{0, 0, 0};

class PixelTest : public ::testing::Test {
protected:
    // The design size, so that a design unit is a pixel.
    Window window{{.title = "test", .width = 1136, .height = 640, .hidden = true}};
    GlRenderer& gl = window.renderer();
    Engine engine{"", &gl};
    std::shared_ptr<Node> scene = Node::create();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    void SetUp() override {
        engine.setClearColor({0, 0, 0, 255});
        engine.runScene(scene);
    }
    void render() {
        engine.draw();
        pixels = gl.readPixels(width, height);
    }
    /// Counted from the bottom left, rounded to the nearest of full and empty channels.
    Pixel at(int x, int y) const {
        const std::size_t i = (std::size_t(height - 1 - y) * width + x) * 4;
        auto snap = [](int v) { return v > 200 ? 255 : v < 55 ? 0 : v; };
        return {snap(pixels[i]), snap(pixels[i + 1]), snap(pixels[i + 2])};
    }
    /// A 2 x 2 texture: red, green on top; blue, white below.
    std::shared_ptr<Texture> quadrants() {
        const std::vector<std::uint8_t> rgba{255, 0, 0,   255, 0,   255, 0,   255,
                                             0,   0, 255, 255, 255, 255, 255, 255};
        return gl.createTexture(2, 2, rgba);
    }
};

TEST_F(PixelTest, SpritesAreCountedFromTheTopLeftAndOutsideTheImageIsClear) {
    // The rectangle starts one texel left of and above the image and runs one texel past it: 3 x 3 texels.
    auto sprite = Sprite::create(quadrants(), {-1, -1, 3, 3});
    sprite->setAnchor({0, 0});
    sprite->setScale(100);
    scene->addChild(sprite);
    render();
    EXPECT_EQ(at(50, 250), kClear);  // the texel column left of the image
    EXPECT_EQ(at(150, 150), kRed);   // image top left
    EXPECT_EQ(at(250, 150), kGreen); // image top right
    EXPECT_EQ(at(150, 50), kBlue);
    EXPECT_EQ(at(250, 50), kWhite);
    EXPECT_EQ(at(150, 250), kClear); // the row above
}

TEST_F(PixelTest, ChildrenDrawByZAndNegativeZGoesBehindTheParent) {
    auto parent = ColorLayer::create({0, 0, 255, 255}, {200, 200});
    auto behind = ColorLayer::create({255, 0, 0, 255}, {300, 100});
    auto front = ColorLayer::create({0, 255, 0, 255}, {100, 300});
    parent->addChild(front, 1);
    parent->addChild(behind, -1);
    scene->addChild(parent);
    render();
    EXPECT_EQ(at(150, 50), kBlue);  // the parent covers the red child
    EXPECT_EQ(at(250, 50), kRed);   // where only the red child is
    EXPECT_EQ(at(50, 150), kGreen); // the green child covers the parent
    EXPECT_EQ(at(50, 250), kGreen);
}

TEST_F(PixelTest, AGradientRunsFromStartToEndAlongItsDirection) {
    auto down = GradientLayer::create({255, 0, 0}, {0, 0, 255}, {0, -1}, {100, 400});
    auto slanted = GradientLayer::create({0, 255, 0}, {0, 0, 0}, {1, 1}, {200, 200});
    slanted->setPosition(300, 0);
    scene->addChild(down);
    scene->addChild(slanted);
    render();
    EXPECT_EQ(at(50, 398), kRed); // the start at the top
    EXPECT_EQ(at(50, 1), kBlue);  // the end at the bottom
    const std::size_t middle = (std::size_t(height - 1 - 200) * width + 50) * 4;
    EXPECT_NEAR(pixels[middle], 128, 8);
    EXPECT_NEAR(pixels[middle + 2], 128, 8);
    // Compressed: the corners along the direction reach the full colours.
    EXPECT_EQ(at(301, 1), kGreen);
    EXPECT_EQ(at(498, 198), kClear);
    EXPECT_EQ(slanted->colorAt({0, 200}), slanted->colorAt({200, 0})) << "across the direction: one colour";
}

TEST_F(PixelTest, RotationIsClockwiseAndOpacityCascadesOnlyWhereAsked) {
    auto bar = ColorLayer::create({255, 0, 0, 255}, {200, 20});
    bar->setPosition(300, 300);
    bar->setRotation(90); // turns about its bottom left: the bar now points down
    scene->addChild(bar);
    auto faded = ColorLayer::create({0, 255, 0, 255}, {100, 100});
    faded->setOpacity(0);
    auto child = ColorLayer::create({0, 0, 255, 255}, {50, 50});
    faded->addChild(child);
    faded->setPosition(600, 100);
    scene->addChild(faded);
    render();
    EXPECT_EQ(at(310, 200), kRed);
    EXPECT_EQ(at(400, 310), kClear);
    EXPECT_EQ(at(625, 125), kBlue); // the parent's opacity does not reach the child
    EXPECT_EQ(at(675, 175), kClear);
    faded->setCascadesOpacity(true);
    render();
    EXPECT_EQ(at(625, 125), kClear);
}

TEST_F(PixelTest, ClippingWithAConcaveStencilAndInverted) {
    auto stencil = DrawNode::create();
    stencil->drawPolygon({{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}},
                         {255, 255, 255, 255});
    auto clip = ClippingNode::create(stencil);
    clip->addChild(ColorLayer::create({255, 0, 0, 255}, {400, 400}));
    scene->addChild(clip);
    auto inverted = ClippingNode::create(stencil);
    inverted->setInverted(true);
    inverted->setPosition(500, 0);
    inverted->addChild(ColorLayer::create({0, 255, 0, 255}, {400, 400}));
    scene->addChild(inverted);
    render();
    EXPECT_EQ(at(50, 250), kRed);
    EXPECT_EQ(at(250, 50), kRed);
    EXPECT_EQ(at(250, 250), kClear); // inside the notch of the L
    EXPECT_EQ(at(350, 50), kClear);
    EXPECT_EQ(at(550, 250), kClear);
    EXPECT_EQ(at(750, 250), kGreen);
}

TEST_F(PixelTest, ProgressBarsAndRenderTextures) {
    auto bar = ProgressSprite::create(quadrants(), {0, 0, 2, 2}, ProgressSprite::Kind::FromRight);
    bar->setAnchor({0, 0});
    bar->setScale(100);
    bar->setPercent(50);
    scene->addChild(bar);

    auto content = ColorLayer::create({0, 0, 255, 255}, {64, 32});
    auto target = RenderTexture::create(&gl, 64, 32);
    target->setPosition(600, 100);
    scene->addChild(target);
    gl.beginFrame({0, 0, 0, 255});
    target->render(*content);
    gl.endFrame();
    render();
    EXPECT_EQ(at(50, 150), kClear);  // the left half is empty
    EXPECT_EQ(at(150, 150), kGreen); // the right half shows
    EXPECT_EQ(at(150, 50), kWhite);
    EXPECT_EQ(at(600, 100), kBlue);
    EXPECT_EQ(at(640, 100), kClear);
}

TEST_F(PixelTest, ANodesShaderTakesItsUniforms) {
    auto program = gl.compileShader("solid", R"(
        varying vec4 v_color;
        uniform vec3 fill;
        uniform float time;
        void main() { gl_FragColor = vec4(fill * fract(time), 1.0) * v_color.a; }
    )");
    auto layer = ColorLayer::create({255, 255, 255, 255}, {100, 100});
    layer->setShader(std::make_shared<ShaderState>(ShaderState{program, {{"fill", {0, 1, 0}}}, {}}));
    scene->addChild(layer);
    for (int i = 0; i < 48 + 24; ++i) {
        engine.step();
    }
    render(); // 1.5 s of steps
    EXPECT_NEAR(at(50, 50).g, 128, 2);
    EXPECT_EQ(at(50, 50).r, 0);
}

} // namespace
} // namespace dl
