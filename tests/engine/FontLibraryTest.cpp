/*
 * Checks how the font library finds glyphs, builds outline masks and refuses bad style files. Each
 * test sets up a fresh assets folder and a library on top of it, so glyphs and reports from one
 * test can't reach another. The numbers expected come from the title style in the fixture.
 */
#include "engine/text/FontLibrary.h"
#include "FontFixture.h"
#include "platform/FontFace.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(FontLibraryTest, FallsBackGlyphByGlyphAndReportsWhatBothFacesLack) {
    test::FontAssets assets;
    FontLibrary library(assets.dir());
    std::vector<char32_t> missing;
    // The reported style is the one asked for, title, even though the body face was tried as well.
    library.setMissingGlyphHandler([&](char32_t c, const std::string& style) {
        missing.push_back(c);
        EXPECT_EQ(style, "title");
    });
    auto title = library.font("title");

    // The title face has no black star; the body face draws it.
    const GlyphMask* star = title->glyph(U'★', false);
    ASSERT_NE(star, nullptr);
    EXPECT_GT(star->width, 0);
    EXPECT_GT(title->advance(0, U'★'), 0);
    EXPECT_TRUE(missing.empty());

    // Neither face has an emoji: reported once, however often it is measured, and it still takes room.
    EXPECT_EQ(title->glyph(0x1F600, false), nullptr);
    // The missing glyph takes 20 units, half of the style's size of 40.
    EXPECT_FLOAT_EQ(title->advance(0, 0x1F600), 20);
    title->advance(0, 0x1F600);
    // Fetching the style again must not start a new count, so the report is remembered beyond a
    // single font() call.
    library.font("title")->advance(0, 0x1F600);
    EXPECT_EQ(missing, std::vector<char32_t>{0x1F600});
}

TEST(FontLibraryTest, OutlineMaskIsWiderThanTheGlyph) {
    test::FontAssets assets;
    FontLibrary library(assets.dir());
    auto title = library.font("title");
    // This mask is still read after the stroke mask is fetched, so a later glyph() call must leave
    // earlier masks in place.
    const GlyphMask* plain = title->glyph(U'中', false);
    const GlyphMask* stroke = title->glyph(U'中', true);
    ASSERT_TRUE(plain && stroke);
    int outline = static_cast<int>(title->outlinePixels()); // 3 design units at two pixels a unit
    EXPECT_EQ(outline, 6);
    // The stroke adds 6 pixels on both sides, 12 in width, and moves left and top back by 6. The
    // tolerances leave room for rounding to whole pixels.
    EXPECT_NEAR(stroke->width, plain->width + 2 * outline, 2);
    EXPECT_NEAR(stroke->left, plain->left - outline, 1);
    EXPECT_NEAR(stroke->top, plain->top - outline, 1);
}

TEST(FontLibraryTest, RejectsMalformedStylesNamingStyleAndField) {
    test::FontAssets assets;
    FontLibrary library(assets.dir());
    struct Case {
        const char* json;
        const char* message;
    };
    // The cases cover a wrong top level, a missing face, text for a number, a channel above 255, a
    // colour and an offset with too few numbers, and JSON that breaks off. The last gives the same
    // message as a wrong top level.
    const Case cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"a": {"size": 20}})", "style a.face"},
        {R"({"a": {"face": "f.ttf", "size": "big"}})", "style a.size"},
        {R"({"a": {"face": "f.ttf", "fill": [300, 0, 0]}})", "style a.fill"},
        {R"({"a": {"face": "f.ttf", "outline": {"color": [1, 2]}}})", "style a.outline.color"},
        {R"({"a": {"face": "f.ttf", "shadow": {"offset": [1]}}})", "style a.shadow.offset"},
        {R"({"a": {"face": "f.ttf", "size": 20)", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            library.addStyles(c.json, "fonts/extra.json");
            // Reached only if the bad styles were accepted without an exception.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // The message has to name the file as well as the style and field.
            EXPECT_NE(std::string(e.what()).find("fonts/extra.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(library.font("nonesuch"), std::runtime_error);
    // Styles loaded earlier must survive the failed additions.
    EXPECT_TRUE(library.hasStyle("body"));
}

} // namespace
} // namespace dl
