/*
 * Checks text from layout to drawing: where lines break, which face supplies a glyph, what the
 * coverage bitmap holds and when it has to be made anew. Layout is read from the label, coverage
 * from its bitmap, and draw calls from a recording renderer. Counting the textures created shows
 * whether a change cost a new rasterising or just another draw. Bitmap labels are checked by their
 * letters, which are nodes that callers may move, scale or fade.
 */
#include "engine/text/Label.h"
#include "RecordingRenderer.h"
#include "WidgetFixture.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/widget/Panel.h"
#include "platform/FontFace.h"

#include <chrono>
#include <gtest/gtest.h>

namespace dl {
namespace {

struct LabelTest : ::testing::Test {
    // Declared before fonts, which is built from this folder; members are set up in this order and
    // destroyed in reverse.
    test::WidgetAssets files;
    FontLibrary fonts{files.dir()};
};

/// Coverage of the label's fill at a point of its text box (design units from its top left).
int coverageAt(Label& label, float x, float yFromTop) {
    const LabelBitmap& bm = label.bitmap();
    const float res = label.font()->resolution();
    // The resolution is pixels per design unit. At two pixels a unit, x = 10 lies 20 pixels right
    // of the padding.
    int px = bm.padding + static_cast<int>(x * res), py = bm.padding + static_cast<int>(yFromTop * res);
    int best = 0;
    // Takes the strongest value in a 9 x 9 pixel window, so a stroke just beside the point still
    // counts. The window isn't cut at the bitmap's edge, so the point must lie at least four
    // pixels inside it.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            best = std::max<int>(best, bm.fill[static_cast<std::size_t>((py + dy) * bm.width + px + dx)]);
        }
    }
    return best;
}

/// Counts the coverage textures a label makes, that is, how often it is rasterised.
struct CountingRenderer : test::RecordingRenderer {
    int textures = 0;
    std::shared_ptr<Texture> createCoverageTexture(int width, int height,
                                                   std::span<const std::uint8_t> coverage) override {
        ++textures;
        return RecordingRenderer::createCoverageTexture(width, height, coverage);
    }
};

TEST_F(LabelTest, WrapsChineseBetweenAnyTwoCharactersAndCountsLines) {
    auto font = fonts.font("body");
    const float em = font->advance(0, U'暮');
    auto label = Label::create(font, "暮色防线暮色防线");
    EXPECT_EQ(label->lineCount(), 1);
    // Three characters fit into 3.5 widths, so eight break into 3 + 3 + 2. The content width is
    // then the wrap width, not that of the longest line.
    label->setWrapWidth(em * 3.5f);
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_FLOAT_EQ(label->contentSize().width, em * 3.5f);
    EXPECT_FLOAT_EQ(label->contentSize().height, 3 * font->lineHeight());
    label->setString("Zombies walk toward the light");
    label->setWrapWidth(font->advance(0, U'Z') * 9);
    EXPECT_GE(label->lineCount(), 3);
    for (const LaidChar& c : label->layout().chars) {
        // The small margin absorbs float rounding in the summed advances.
        EXPECT_LE(c.x + c.advance, label->wrapWidth() + 0.01f);
    }
    // Line breaks and leading spaces are kept.
    label->setWrapWidth(0);
    // A wrap width of 0 turns wrapping off, so the three lines come from the two line breaks, the
    // middle one empty. Spaces have entries in the layout too, so index 2 is the first visible
    // character, pushed right by the two before it.
    label->setString("  一\n\n二");
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_GT(label->layout().chars[2].x, 0);
}

TEST_F(LabelTest, FallsBackToTheBodyFaceAndReportsWhatNeitherHas) {
    std::vector<char32_t> missing;
    fonts.setMissingGlyphHandler([&](char32_t c, const std::string&) { missing.push_back(c); });
    auto label = Label::create(fonts.font("title"), "A★");
    const LaidChar& star = label->layout().chars[1];
    // Samples the middle of the star, at 60 percent of the ascent down from the top. An empty
    // bitmap would show that the fallback was measured but not drawn.
    EXPECT_GT(coverageAt(*label, star.x + star.advance / 2, label->font()->ascent() * 0.6f), 128);
    EXPECT_TRUE(missing.empty());
    label->setString("A\U0001F600");
    EXPECT_EQ(missing, std::vector<char32_t>{0x1F600});
}

TEST_F(LabelTest, OutlineSurroundsTheFillAndColourChangesDrawWithoutRasterising) {
    CountingRenderer renderer;
    auto label = Label::create(fonts.font("title"), "Go");
    const LabelBitmap& bm = label->bitmap();
    long fill = 0, halo = 0;
    for (std::size_t i = 0; i < bm.fill.size(); ++i) {
        fill += bm.fill[i] > 128;
        halo += bm.halo[i] > 128;
        // The halo must cover the fill at every pixel, or gaps would show between a letter and its
        // outline.
        ASSERT_GE(bm.halo[i], bm.fill[i]);
    }
    EXPECT_GT(halo, fill * 3 / 2);

    DrawContext ctx{renderer, Affine(1.0f), 1.0f, Color3{}};
    label->draw(ctx);
    label->setFill({255, 0, 0, 255}, {0, 0, 255, 255});
    label->setOutlineColor({0, 255, 0, 255});
    label->setColor({128, 128, 128});
    label->draw(ctx);
    // Still one texture after two draws: fill, outline and tint are applied when drawing, and the
    // texture holds coverage alone.
    EXPECT_EQ(renderer.textures, 1);
    ASSERT_EQ(renderer.calls.size(), 2u);
    EXPECT_EQ(renderer.calls[0].texture, renderer.calls[1].texture);
    label->setString("Run");
    label->draw(ctx);
    EXPECT_EQ(renderer.textures, 2);

    // The texture holds the halo beside a tall text's fill, below a wide one's, and not at all for plain
    // text.
    auto textureOf = [&](Label& l) {
        // Cleared first, so that call 0 is the one made by this label.
        renderer.calls.clear();
        l.draw(ctx);
        return renderer.calls.at(0).texture;
    };
    const Texture* wide = textureOf(*label);
    // "Run" is wider than high, so its halo goes below and doubles the height; the four short
    // lines further down double the width instead.
    EXPECT_EQ(wide->height(), label->bitmap().height * 2);
    auto tall = Label::create(fonts.font("title"), "一\n二\n三\n四");
    EXPECT_EQ(textureOf(*tall)->width(), tall->bitmap().width * 2);
    auto plain = Label::create(fonts.font("plain"), "一二");
    const Texture* flat = textureOf(*plain);
    EXPECT_EQ(flat->height(), plain->bitmap().height);
    EXPECT_EQ(flat->width(), plain->bitmap().width);
}

TEST_F(LabelTest, AnOutlinedLineRasterisesWithinItsBudget) {
    auto font = fonts.font("title");
    // Times one bitmap() call. It has to be the label's first, since a later one could return the
    // finished bitmap and measure nothing.
    auto time = [](Label& label) {
        auto start = std::chrono::steady_clock::now();
        label.bitmap();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The first line rasterises its glyphs; a later line with the same characters only composes them.
    auto first = Label::create(font, "暮色防线 第12关 Boss 来袭！");
    double cold = time(*first);
    // The same characters as before with 12 turned into 21, and the same font object, so no glyph
    // is new.
    auto label = Label::create(font, "暮色防线 第21关 Boss 来袭！");
    double warm = time(*label);
    std::printf("outlined line of %zu characters: %.2f ms with new glyphs, %.2f ms from the cache\n",
                label->layout().chars.size(), cold, warm);
    // The cached line alone is held to a limit; the cold time is just printed.
    EXPECT_LT(warm, 5.0);
}

TEST_F(LabelTest, BitmapLettersKeepWhatWasDoneToThemWhenTheTextChanges) {
    Engine engine{files.dir(), nullptr};
    auto font = fonts.bitmapFont("CUI/font/num.fnt", engine.assets());
    auto label = BitmapLabel::create(font, "120");
    EXPECT_EQ(label->letterCount(), 3u);
    // Three letters 16 wide with two gaps of 2 between them make 52.
    EXPECT_EQ(label->contentSize(), (Size{16 * 3 + 2 * 2, 30}));
    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(label->letter(0)));
    label->letter(0)->setScale(1.4f);
    const Vec2 second = label->letter(1)->position();
    label->letter(1)->setPosition(second + Vec2{5, 0});
    label->letter(2)->setOpacity(0);

    // Changes go with the letter's position in the text, not with its character. The fourth letter
    // is new and starts out visible.
    label->setString("9999");
    EXPECT_FLOAT_EQ(label->letter(0)->scaleX(), 1.4f);
    EXPECT_EQ(label->letter(1)->position(), (second + Vec2{5, 0}));
    EXPECT_EQ(label->letter(2)->opacity(), 0);
    EXPECT_TRUE(label->letter(3)->visible());

    // Characters with no picture are drawn in the font's text style; the label wraps like any text.
    label->setString("12关");
    EXPECT_TRUE(std::dynamic_pointer_cast<Label>(label->letter(2)));
    // Letters past the end of the text read as null, although their nodes may still be among the
    // children.
    EXPECT_EQ(label->letter(3), nullptr);
    EXPECT_EQ(std::count_if(label->children().begin(), label->children().end(),
                            [](auto& n) { return n->visible(); }),
              3); // the fourth letter rests hidden until the text grows again
    label->setWrapWidth(40);
    // The two digits take 16 + 2 + 16 = 34 of the 40 units, leaving too little for the third
    // character.
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_EQ(label->letter(9), nullptr);
}

TEST_F(LabelTest, TextOutsideItsClippingPanelIsNotRasterisedUntilItComesIntoView) {
    CountingRenderer renderer;
    auto panel = Panel::create({200, 100});
    panel->setClipping(true);
    panel->setPosition({400, 300});
    auto inside = Label::create(fonts.font("body"), "Go");
    inside->setPosition({20, 20});
    auto beyond = Label::create(fonts.font("body"), "Run");
    beyond->setPosition({500, 20}); // right of the panel, though still on the screen
    auto edge = Label::create(fonts.font("body"), "Hi");
    edge->setPosition({195, -10}); // its corner reaches into the panel
    for (auto& label : {inside, beyond, edge})
        panel->addChild(label);
    DrawContext root{renderer, Affine(1.0f), 1.0f, Color3{}};

    panel->visit(root);
    // Two textures, for inside and edge: a label that overlaps the panel just at a corner must
    // still be made.
    EXPECT_EQ(renderer.textures, 2);
    beyond->setPosition({60, 40});
    panel->visit(root);
    // One more, for the label moved into view; the other two keep the textures they have.
    EXPECT_EQ(renderer.textures, 3);
    // Without clipping every text draws, wherever it lies.
    auto far = Label::create(fonts.font("body"), "Far");
    // It lies left of the panel and would be skipped if clipping were still on, so the fourth
    // texture shows that the skipping depends on clipping.
    far->setPosition({-600, 20});
    panel->addChild(far);
    panel->setClipping(false);
    panel->visit(root);
    EXPECT_EQ(renderer.textures, 4);
}

} // namespace
} // namespace dl
