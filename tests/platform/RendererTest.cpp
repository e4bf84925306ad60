// Drawing through the real GL ES 2 renderer, read back as pixels (offscreen driver, Mesa).
#include "platform/Image.h"
#include "platform/Triangulate.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace dl {
namespace {

struct Pixel {
    int r, g, b, a;
};

class RendererTest : public ::testing::Test {
protected:
    // A window of exactly the design size, so that a design unit is a pixel.
    Window window{{.title = "test", .width = 1136, .height = 640, .hidden = true}};
    // Bound to the window's own renderer, so window has to stay declared above it.
    GlRenderer& gl = window.renderer();
    // The snapshot taken by the latest read(). Drawing does not update it, so a test calls read()
    // again after each frame it wants to probe.
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    void read() { pixels = gl.readPixels(width, height); }
    /// The pixel at (x, y) of the window, counted from the bottom left.
    Pixel at(int x, int y) const {
        // The buffer holds the top row first, so y is turned over: with a height of 640, y = 60 is
        // row 579. The point must lie inside the last picture read.
        std::size_t i = (std::size_t(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Draws a rectangle as two triangles. Positions count upwards but texture rows count
    // downwards, so the bottom corners take uv.maxY() and the top ones uv.y; that keeps pictures
    // upright.
    void quad(const Texture* texture, Rect r, Color4 c, Rect uv = {0, 0, 1, 1},
              BlendMode blend = BlendMode::Normal, const ShaderState* shader = nullptr) {
        std::array<Vertex, 4> v{
            Vertex{r.x, r.y, uv.x, uv.maxY(), c}, Vertex{r.maxX(), r.y, uv.maxX(), uv.maxY(), c},
            Vertex{r.maxX(), r.maxY(), uv.maxX(), uv.y, c}, Vertex{r.x, r.maxY(), uv.x, uv.y, c}};
        std::array<std::uint16_t, 6> i{0, 1, 2, 0, 2, 3};
        gl.drawTriangles(texture, v, i, blend, shader);
    }
};

// Copies the pixel once and compares colour within 2 levels, which absorbs rounding in blending.
// Alpha is not compared. As a macro it reports the line of the failing probe.
#define EXPECT_PIXEL(p, R, G, B)                                                                             \
    do {                                                                                                     \
        Pixel q = (p);                                                                                       \
        EXPECT_NEAR(q.r, R, 2);                                                                              \
        EXPECT_NEAR(q.g, G, 2);                                                                              \
        EXPECT_NEAR(q.b, B, 2);                                                                              \
    } while (0)

TEST_F(RendererTest, PlainColourIsDrawnInDesignUnitsYUp) {
    gl.beginFrame({0, 0, 0, 255});
    quad(nullptr, {100, 50, 200, 100}, {255, 0, 0, 255});
    gl.endFrame();
    read();
    ASSERT_EQ(width, 1136);
    ASSERT_EQ(height, 640);
    // The quad spans 100 to 300 across and 50 to 150 up. This probe sits near its bottom edge, so
    // a picture drawn upside down would miss it.
    EXPECT_PIXEL(at(150, 60), 255, 0, 0);
    EXPECT_PIXEL(at(150, 160), 0, 0, 0); // above the quad
    EXPECT_PIXEL(at(90, 60), 0, 0, 0);
    EXPECT_EQ(gl.stats().drawCalls, 1);
    EXPECT_EQ(gl.stats().triangles, 2);
}

TEST_F(RendererTest, DesignAreaStretchesOnEachAxis) {
    window.resize(568, 960); // half as wide, half as tall again
    window.pollEvents();
    gl.beginFrame({0, 0, 0, 255});
    // At half width and one and a half times the height, the quad should land on pixels 50 to 150
    // across and 75 to 225 up. The probes lie two or three pixels either side of those edges.
    quad(nullptr, {100, 50, 200, 100}, {0, 255, 0, 255});
    gl.endFrame();
    read();
    ASSERT_EQ(width, 568);
    ASSERT_EQ(height, 960);
    EXPECT_PIXEL(at(52, 78), 0, 255, 0);   // design (104, 52)
    EXPECT_PIXEL(at(148, 222), 0, 255, 0); // design (296, 148)
    EXPECT_PIXEL(at(48, 78), 0, 0, 0);
    EXPECT_PIXEL(at(100, 228), 0, 0, 0);
}

TEST_F(RendererTest, TexturesArePremultipliedAndCountedFromTheTop) {
    // Top row: half-transparent orange, opaque blue. Bottom row: clear, opaque green.
    std::vector<std::uint8_t> rgba{200, 100, 0, 128, 0, 0, 255, 255, 9, 9, 9, 0, 0, 255, 0, 255};
    auto texture = gl.createTexture(2, 2, rgba);
    gl.beginFrame({128, 128, 128, 255});
    // Each texel fills a 100 by 100 square, and the probes sit at the centres, where filtering
    // between neighbours has no effect.
    quad(texture.get(), {0, 0, 200, 200}, {255, 255, 255, 255});
    gl.endFrame();
    read();
    // Red is 200 * 128/255 + 128 * 127/255, about 100 + 64 = 164; green is 50 + 64 = 114, and blue
    // keeps the 64 of the grey alone.
    EXPECT_PIXEL(at(50, 150), 164, 114, 64); // half of the orange over half of the grey
    EXPECT_PIXEL(at(150, 150), 0, 0, 255);
    EXPECT_PIXEL(at(50, 50), 128, 128, 128); // clear: its colour adds nothing
    EXPECT_PIXEL(at(150, 50), 0, 255, 0);
}

TEST_F(RendererTest, CoverageTexturesDrawTheirTintByCoverageAndClipByIt) {
    // Three columns of coverage (an odd row length): full, half, none.
    std::vector<std::uint8_t> coverage{255, 128, 0};
    // A row of three single bytes does not fit GL's default four-byte row alignment, so the upload
    // has to allow for tight rows.
    auto text = gl.createCoverageTexture(3, 1, coverage);
    gl.beginFrame({0, 0, 0, 255});
    quad(text.get(), {0, 0, 300, 100}, {200, 40, 0, 255});
    // The callback draws the mask, not the picture. With a threshold of 0.75 the middle column, at
    // 128/255 or about 0.5, is cut away along with the empty one.
    gl.pushClip([&] { quad(text.get(), {0, 200, 300, 100}, {255, 255, 255, 255}); }, false, 0.75f);
    quad(nullptr, {0, 200, 300, 100}, {0, 0, 255, 255});
    gl.popClip();
    gl.endFrame();
    read();
    EXPECT_PIXEL(at(50, 50), 200, 40, 0);
    // Half coverage over black halves the tint: 200 becomes 100 and 40 becomes 20.
    EXPECT_PIXEL(at(150, 50), 100, 20, 0);
    EXPECT_PIXEL(at(250, 50), 0, 0, 0);
    EXPECT_PIXEL(at(50, 250), 0, 0, 255); // only full coverage passes the mask's threshold
    EXPECT_PIXEL(at(150, 250), 0, 0, 0);
    // Three columns by two rows need six bytes and three are given, so the size must be checked
    // before the upload.
    EXPECT_THROW(gl.createCoverageTexture(3, 2, coverage), std::invalid_argument);
}

TEST_F(RendererTest, LargeOpaquePicturesKeepTheirColoursWithinADitherStep) {
    // A 512 x 512 gradient, opaque (kept at 16 bits) and with one clear pixel (kept exact).
    constexpr int kSide = 512;
    std::vector<std::uint8_t> rgba(std::size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * kSide + x) * 4];
            // Halving spreads the 512 columns over the full 0 to 255, each level two pixels wide.
            p[0] = static_cast<std::uint8_t>(x / 2);
            p[1] = static_cast<std::uint8_t>(y / 2);
            p[2] = 200;
            p[3] = 255;
        }
    auto clear = rgba;
    // Clears the alpha of the top left pixel, which is enough to make the picture count as not
    // opaque. The probes start at row and column 1 and so skip it.
    clear[3] = 0;
    for (const auto* pixels : {&rgba, &clear}) {
        auto texture = gl.createTexture(kSide, kSide, *pixels);
        gl.beginFrame({0, 0, 0, 255});
        // One texel to one pixel, so differences come from the stored colours and not from
        // scaling.
        quad(texture.get(), {0, 128, kSide, kSide}, {255, 255, 255, 255});
        gl.endFrame();
        read();
        // The opaque picture may be off by a dither step, while the one with a clear pixel must
        // match as closely as any other texture.
        const int slack = pixels == &rgba ? 8 : 2;
        // Sums the signed red error, so that errors in both directions cancel and a steady shift
        // in brightness remains.
        long total = 0;
        // Steps of 7 from 1 to 505 give 73 probes a side, hence the 73 * 73 below. An odd step
        // also runs through all phases of a dither pattern whose side is a power of two.
        for (int y = 1; y < kSide - 1; y += 7)
            for (int x = 1; x < kSide - 1; x += 7) {
                const Pixel p = at(x, 128 + kSide - 1 - y); // the picture's row y, counted from its top
                EXPECT_NEAR(p.r, x / 2, slack);
                EXPECT_NEAR(p.g, y / 2, slack);
                EXPECT_NEAR(p.b, 200, slack);
                total += p.r - x / 2;
            }
        EXPECT_LT(std::abs(total) / (73 * 73), 2) << "on average the dither neither darkens nor brightens";
    }
}

TEST_F(RendererTest, ATextureLetGoAfterQueueingStillDraws) {
    gl.beginFrame({0, 0, 0, 255});
    // The renderer must keep a queued texture alive until its batch is sent. If the first were
    // freed early and its GL name reused, the first quad could show the second shade.
    for (std::uint8_t shade : {100, 200}) {
        std::vector<std::uint8_t> rgba{0, shade, 0, 255};
        auto texture = gl.createTexture(1, 1, rgba); // a label's text, made again each frame
        quad(texture.get(), {shade * 2.0f, 0, 100, 100}, {255, 255, 255, 255});
    } // both let go before the batch is sent
    gl.endFrame();
    read();
    // The shade also sets the place: 100 draws at 200 to 300 across, and 200 at 400 to 500.
    EXPECT_PIXEL(at(250, 50), 0, 100, 0);
    EXPECT_PIXEL(at(450, 50), 0, 200, 0);
}

TEST_F(RendererTest, BlendModes) {
    struct Case {
        BlendMode mode;
        Color4 source;
        Pixel expected; // over mid grey
    };
    // Over grey 128, additive gives 100 + 128 = 228. Multiply keeps 128 where the source is full
    // and 0 where it is empty; screen does the reverse, saturating red and leaving 128 elsewhere.
    // For None, multiplying by alpha once more would give 64 instead of 128.
    const Case cases[] = {
        {BlendMode::Normal, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {BlendMode::Additive, {100, 0, 0, 255}, {228, 128, 128, 255}},
        {BlendMode::Multiply, {255, 0, 0, 255}, {128, 0, 0, 255}},
        {BlendMode::Screen, {255, 0, 0, 255}, {255, 128, 128, 255}},
        {BlendMode::None, {0, 0, 128, 128}, {0, 0, 128, 255}}, // replaces, premultiplied colour as it stands
    };
    for (const Case& c : cases) {
        // Names the mode in a failure, since the five cases share the same assertion.
        SCOPED_TRACE(static_cast<int>(c.mode));
        gl.beginFrame({128, 128, 128, 255});
        quad(nullptr, {0, 0, 100, 100}, c.source, {0, 0, 1, 1}, c.mode);
        gl.endFrame();
        read();
        EXPECT_PIXEL(at(50, 50), c.expected.r, c.expected.g, c.expected.b);
    }
}

TEST_F(RendererTest, QuadsOfOneTextureShareOneDrawCall) {
    std::vector<std::uint8_t> white(16 * 16 * 4, 255);
    auto atlas = gl.createTexture(16, 16, white);
    // The same pixels as the atlas but a separate object: batches are split by which texture is
    // bound, not by what it contains.
    auto other = gl.createTexture(16, 16, white);

    gl.beginFrame({0, 0, 0, 255});
    // Three full-screen layers of 900 sprites each from one atlas.
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 900; ++i)
            quad(atlas.get(), {float(i % 30) * 38, float(i / 30) * 22, 38, 22}, {255, 255, 255, 255},
                 {float(layer) / 4, 0, 0.25f, 0.25f});
    gl.endFrame();
    // The layers use different parts of the atlas, which must not split a batch. The limit is
    // above one so that a full buffer may be sent early; 2700 quads make 10800 vertices.
    EXPECT_LE(gl.stats().drawCalls, 5);
    EXPECT_EQ(gl.stats().triangles, 3 * 900 * 2);

    gl.beginFrame({0, 0, 0, 255});
    // The two textures alternate, so no two neighbouring quads can be joined.
    for (int i = 0; i < 900; ++i)
        quad(i % 2 ? atlas.get() : other.get(), {float(i), 0, 1, 1}, {255, 255, 255, 255});
    gl.endFrame();
    EXPECT_EQ(gl.stats().drawCalls, 900); // every change of texture starts a batch

    gl.beginFrame({0, 0, 0, 255});
    quad(atlas.get(), {0, 0, 1, 1}, {255, 255, 255, 255});
    quad(atlas.get(), {0, 0, 1, 1}, {255, 255, 255, 255}, {0, 0, 1, 1}, BlendMode::Additive);
    quad(nullptr, {0, 0, 1, 1}, {255, 255, 255, 255});
    gl.endFrame();
    EXPECT_EQ(gl.stats().drawCalls, 3); // and so does a change of blend or of texture to none
}

TEST_F(RendererTest, ClipsNestInvertAndFollowConcaveMasks) {
    Color4 white{255, 255, 255, 255};
    // The returned closure copies the rectangle and colour, because the parameter is gone by the
    // time pushClip runs it.
    auto maskRect = [&](Rect r) { return [this, r, white] { quad(nullptr, r, white); }; };

    gl.beginFrame({0, 0, 0, 255});
    gl.pushClip(maskRect({0, 0, 400, 400}));
    gl.pushClip(maskRect({200, 200, 400, 400})); // the two overlap in 200..400
    // Fills the whole area, so whatever turns red is exactly what the clips let through.
    quad(nullptr, {0, 0, 1136, 640}, {255, 0, 0, 255});
    gl.popClip();
    quad(nullptr, {0, 500, 1136, 140}, {0, 0, 255, 255}); // still inside the outer clip: nothing shows
    gl.popClip();
    quad(nullptr, {1000, 0, 136, 100}, {0, 255, 0, 255}); // unclipped again
    gl.endFrame();
    read();
    EXPECT_PIXEL(at(300, 300), 255, 0, 0);
    // Inside the first mask alone, as (500, 500) is inside the second alone; a nested clip has to
    // satisfy both.
    EXPECT_PIXEL(at(100, 100), 0, 0, 0);
    EXPECT_PIXEL(at(500, 500), 0, 0, 0);
    EXPECT_PIXEL(at(100, 550), 0, 0, 0);
    EXPECT_PIXEL(at(1100, 50), 0, 255, 0);

    // Inverted, nested in a normal clip: the outer area minus a hole.
    gl.beginFrame({0, 0, 0, 255});
    gl.pushClip(maskRect({0, 0, 600, 600}));
    // The inversion applies to this mask only. The outer clip still holds, so red must not reach
    // beyond 600.
    gl.pushClip(maskRect({100, 100, 200, 200}), true);
    quad(nullptr, {0, 0, 1136, 640}, {255, 0, 0, 255});
    gl.popClip();
    gl.popClip();
    gl.endFrame();
    read();
    EXPECT_PIXEL(at(50, 50), 255, 0, 0);
    EXPECT_PIXEL(at(200, 200), 0, 0, 0); // the hole
    EXPECT_PIXEL(at(700, 300), 0, 0, 0); // outside the outer clip

    // A concave mask: an L whose notch stays unclipped.
    std::vector<Vec2> ell{{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}};
    auto tri = triangulate(ell);
    // A simple polygon of six corners splits into four triangles, so twelve indices.
    ASSERT_EQ(tri.size(), 12u);
    gl.beginFrame({0, 0, 0, 255});
    gl.pushClip([&] {
        std::vector<Vertex> v;
        for (Vec2 p : ell)
            v.push_back({p.x, p.y, 0, 0, white});
        // The indices refer to positions in ell, so the vertices are pushed in that same order.
        gl.drawTriangles(nullptr, v, tri);
    });
    quad(nullptr, {0, 0, 1136, 640}, {255, 0, 0, 255});
    gl.popClip();
    gl.endFrame();
    read();
    EXPECT_PIXEL(at(250, 50), 255, 0, 0);
    EXPECT_PIXEL(at(50, 250), 255, 0, 0);
    EXPECT_PIXEL(at(200, 200), 0, 0, 0); // the notch
}

TEST_F(RendererTest, ClipByAlphaThresholdDiscardsClearPixels) {
    // Left column opaque, right column 25% alpha.
    std::vector<std::uint8_t> rgba{255, 255, 255, 255, 255, 255, 255, 64};
    auto mask = gl.createTexture(2, 1, rgba);
    struct Case {
        float threshold;
        bool rightShows;
    };
    // The right column's alpha is 64/255, about 0.25: above a threshold of 0 and below 0.5. The
    // left column passes both times.
    for (Case c : {Case{0.0f, true}, Case{0.5f, false}}) {
        gl.beginFrame({0, 0, 0, 255});
        gl.pushClip([&] { quad(mask.get(), {0, 0, 400, 100}, {255, 255, 255, 255}); }, false, c.threshold);
        quad(nullptr, {0, 0, 1136, 640}, {255, 0, 0, 255});
        gl.popClip();
        gl.endFrame();
        read();
        EXPECT_PIXEL(at(50, 50), 255, 0, 0);
        // Probed at 350, past the right texel's centre at 300, so even linear filtering could not
        // mix in the opaque column.
        EXPECT_EQ(at(350, 50).r > 200, c.rightShows) << c.threshold;
        EXPECT_PIXEL(at(500, 50), 0, 0, 0);
    }
}

TEST_F(RendererTest, RenderTargetsKeepTheirTopRowFirst) {
    // Far smaller than the window, yet drawing into it still uses design coordinates, stretched
    // over its 64 by 32 pixels.
    auto target = gl.createTarget(64, 32);
    gl.beginFrame({0, 0, 0, 255});
    gl.beginTarget(*target, {0, 0, 0, 0});
    quad(nullptr, {0, 320, 1136, 320}, {255, 0, 0, 255}); // the upper half of the design area
    // Clips have to work inside a target as well as in the window; this one keeps the left half.
    gl.pushClip([&] { quad(nullptr, {0, 0, 568, 640}, {255, 255, 255, 255}); });
    quad(nullptr, {0, 0, 1136, 320}, {0, 128, 0, 128}); // lower half, left side only
    gl.popClip();
    int w = 0, h = 0;
    // Read while the target is still the current one, so the size and pixels are the target's and
    // not the window's.
    auto inside = gl.readPixels(w, h);
    gl.endTarget();
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    EXPECT_EQ(inside[0], 255); // top left is red
    // The last row starts at byte 31 * 64 * 4 = 7936, and its last pixel lies 252 bytes further
    // on.
    std::size_t bottomLeft = std::size_t(31 * 64) * 4, bottomRight = bottomLeft + 63 * 4;
    // Green was drawn as 128 with alpha 128, a premultiplied colour; dividing by alpha on reading
    // gives the full 255 back.
    EXPECT_NEAR(inside[bottomLeft + 1], 255, 2); // straight alpha comes back
    EXPECT_NEAR(inside[bottomLeft + 3], 128, 2);
    EXPECT_EQ(inside[bottomRight + 3], 0);

    // Drawn like a picture: its top row at the top.
    quad(target->texture().get(), {0, 0, 200, 200}, {255, 255, 255, 255});
    gl.endFrame();
    read();
    EXPECT_PIXEL(at(50, 150), 255, 0, 0);
    // Over black the premultiplied green adds its 128 unchanged. The lower right was clipped in
    // the target, so the window's black shows there.
    EXPECT_PIXEL(at(50, 50), 0, 128, 0);
    EXPECT_PIXEL(at(150, 50), 0, 0, 0);
}

TEST_F(RendererTest, ShadersTakeUniformsPerDrawAndTime) {
    // The source states no float precision, which GLSL ES demands in a fragment shader, so
    // compileShader has to supply one.
    auto program = gl.compileShader("tint", R"(
        varying vec4 v_color;
        uniform vec3 tint;
        uniform float time;
        void main() { gl_FragColor = vec4(tint * fract(time), 1.0) * v_color.a; }
    )");
    EXPECT_TRUE(program->hasUniform("tint"));
    EXPECT_FALSE(program->hasUniform("missing"));
    ShaderState red{program, {{"tint", {1, 0, 0}}}, {}};
    ShaderState blue{program, {{"tint", {0, 0, 1}}}, {}};
    // The shader takes the fraction of the time, so 10.5 halves the tint and full red comes out as
    // 128.
    gl.setTime(10.5);
    gl.beginFrame({0, 0, 0, 255});
    quad(nullptr, {0, 0, 100, 100}, {255, 255, 255, 255}, {0, 0, 1, 1}, BlendMode::Normal, &red);
    quad(nullptr, {100, 0, 100, 100}, {255, 255, 255, 255}, {0, 0, 1, 1}, BlendMode::Normal, &blue);
    gl.endFrame();
    // Same program and blend, but different uniform values: joined into one call, both quads would
    // get the same tint.
    EXPECT_EQ(gl.stats().drawCalls, 2);
    read();
    EXPECT_PIXEL(at(50, 50), 128, 0, 0);
    EXPECT_PIXEL(at(150, 50), 0, 0, 128);

    try {
        gl.compileShader("broken", "void main() { gl_FragColor = nope; }");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message must carry the name passed in, so that a bad shader can be told from the
        // others.
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
}

TEST_F(RendererTest, PicturesLoadPremultipliedAndBadFilesAreNamed) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("dl-renderer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string good = (dir / "good.png").string();
    savePng(good, {2, 1, {200, 100, 0, 128, 0, 255, 0, 255}});
    auto texture = gl.loadTexture(good);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    gl.beginFrame({128, 128, 128, 255});
    quad(texture.get(), {0, 0, 200, 100}, {255, 255, 255, 255});
    gl.endFrame();
    read();
    // The same orange and grey as in the in-memory texture test, so loading from a file must
    // premultiply in the same way.
    EXPECT_PIXEL(at(50, 50), 164, 114, 64);

    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(dir / "text.png") << "not a picture";
    // The last name is not created at all; the three ways to fail must each report the full path.
    for (const char* name : {"truncated.png", "text.png", "missing.png"}) {
        std::string path = (dir / name).string();
        try {
            gl.loadTexture(path);
            ADD_FAILURE() << name << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dl
