/*
 * Checks glyph coverage, the placement of glyph masks against the baseline, and the error for a
 * font that cannot be opened.
 */
#include "platform/FontFace.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// These tests need this font installed at exactly this path.
constexpr const char* kBody = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

TEST(FontFaceTest, MasksSitOnTheBaselineAndOutlinesGrowThem) {
    FontFace face(kBody, 40);
    EXPECT_TRUE(face.hasGlyph(U'暮'));
    EXPECT_FALSE(face.hasGlyph(0x1F600));
    EXPECT_GT(face.lineSkip(), face.ascent());

    GlyphMask x = face.glyph(U'x');
    EXPECT_GT(x.width, 0);
    // Offsets count downwards from the baseline, so top + height is the lower edge: near 0 for
    // 'x', positive for 'p'.
    EXPECT_NEAR(x.top + x.height, 0, 1); // 'x' stands on the baseline
    GlyphMask p = face.glyph(U'p');
    EXPECT_GT(p.top + p.height, 4); // 'p' hangs below it
    GlyphMask space = face.glyph(U' ');
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0);

    // A stroke of 3 adds 3 on every side: left and top drop by 3 and the width grows by 6, give or
    // take rounding.
    GlyphMask stroke = face.glyph(U'x', 3);
    EXPECT_NEAR(stroke.left, x.left - 3, 1);
    EXPECT_NEAR(stroke.top, x.top - 3, 1);
    EXPECT_NEAR(stroke.width, x.width + 6, 2);
}

TEST(FontFaceTest, AFileThatIsNoFontIsAnErrorNamingIt) {
    try {
        FontFace face("/nonexistent/face.ttf", 20);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/face.ttf"), std::string::npos);
    }
}

} // namespace
} // namespace dl
