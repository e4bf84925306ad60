// Bitmap fonts that name a text style: characters without a picture are checked against the style's faces,
// and bitmap labels may wrap and align.
#include "bake/Bake.h"
#include "bake/BakeError.h"
#include "bake/Files.h"

#include <gtest/gtest.h>

namespace dl::bake {
namespace {

// Holds two fonts that differ in one point: both have a picture for "1" alone, but num.fnt names a
// text style and bare.fnt doesn't.
class BitmapFontBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("dl-bake-fnt-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(root_);
        put("art/CUI/font/num/1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="24">
            <rect width="16" height="24" fill="#fc4"/></svg>)");
        put("fonts/styles.json", R"({"body": {"face": "body", "size": 22, "fill": [240, 232, 220]}})");
        put("fonts/CUI/font/num.fnt",
            R"({"lineHeight": 24, "glyphs": {"1": "CUI/font/num/1.png"}, "style": "body"})");
        put("fonts/CUI/font/bare.fnt", R"({"lineHeight": 24, "glyphs": {"1": "CUI/font/num/1.png"}})");
    }
    void TearDown() override { fs::remove_all(root_); }
    void put(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / "content" / path).parent_path());
        writeFileAtomic(root_ / "content" / path, text);
    }
    // Rewrites the only layout, so each call replaces the text under test. The arguments are
    // pasted into the JSON unescaped and must not contain quotes or backslashes.
    void layout(const std::string& font, const std::string& text) {
        put("layouts/t.json", R"({"root": {"type": "BitmapLabel", "name": "B", "font": ")" + font +
                                  R"(", "text": ")" + text + R"(", "wrap": 120, "align": "center"}})");
    }
    void bake() { bakeAll({root_ / "content", root_ / "out", 2, false}); }
    // Returns the error's message, or "baked" when nothing failed, so a test can check either
    // outcome with one string.
    std::string failure() {
        try {
            bake();
        } catch (const BakeError& e) {
            return e.what();
        }
        return "baked";
    }
    fs::path root_;
};

TEST_F(BitmapFontBakeTest, CharactersWithoutPicturesNeedTheStyle) {
    layout("CUI/font/num.fnt", "第1关 11");
    bake();
    EXPECT_TRUE(fs::exists(root_ / "out/CUI/t.json"));
    // The style has to stay in the baked font, since characters without a picture depend on it.
    EXPECT_NE(readFile(root_ / "out/CUI/font/num.fnt").find("\"style\""), std::string::npos);

    // Nearly the same text as above now fails on its first character, because this font names no
    // style.
    layout("CUI/font/bare.fnt", "第1关");
    EXPECT_NE(failure().find("has no glyph '第'"), std::string::npos);
    layout("CUI/font/bare.fnt", "1 1"); // a space needs no picture
    EXPECT_EQ(failure(), "baked");
    layout("CUI/font/num.fnt", "1\u2603");
    EXPECT_NE(failure().find("U+2603"), std::string::npos);
    // The layout still holds the snowman from the step before, yet the unknown style is what gets
    // reported.
    put("fonts/CUI/font/num.fnt",
        R"({"lineHeight": 24, "glyphs": {"1": "CUI/font/num/1.png"}, "style": "huge"})");
    EXPECT_NE(failure().find("no font style \"huge\""), std::string::npos);
}

} // namespace
} // namespace dl::bake
