#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

std::vector<std::string> linesOf(const std::string& text, float wrap) {
    // Every character 10 wide, so a wrap of 45 holds four.
    std::u32string codes = decodeUtf8(text);
    TextLayout layout = layoutText(codes, wrap, [](char32_t, char32_t) { return 10.0f; });
    std::vector<std::u32string> lines(static_cast<std::size_t>(layout.lineCount()));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (layout.chars[i].shown) {
            lines[static_cast<std::size_t>(layout.chars[i].line)] += codes[i];
        }
    }
    std::vector<std::string> out;
    for (auto& line : lines) {
        out.push_back(encodeUtf8(line));
    }
    return out;
}

TEST(TextLayoutTest, BreaksLines) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 0, {""}},
        {"ab\ncd", 0, {"ab", "cd"}},
        {"ab\r\n\ncd", 0, {"ab", "", "cd"}},
        {"  ab", 0, {"  ab"}},                       // leading spaces stay
        {"ab cd ef", 45, {"ab", "cd", "ef"}},        // Latin breaks at spaces
        {"ab cdefghij", 45, {"ab", "cdef", "ghij"}}, // a word longer than the line breaks where it must
        {"一二三四五六七八九", 45, {"一二三四", "五六七八", "九"}}, // between any two Chinese characters
        {"一二三四。五", 45, {"一二三", "四。五"}},                 // closing punctuation never starts a line
        {"中文abc", 45, {"中文", "abc"}},                           // a break between Chinese and Latin
        {"ab  cd", 40, {"ab", "cd"}},                               // spaces at a wrap hang off the line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.text, c.wrap), c.lines) << c.text;
    }
}

TEST(TextLayoutTest, PlacesEveryCharacterAndMeasuresLines) {
    std::u32string codes = U"ab cd\nxyz";
    TextLayout layout = layoutText(
        codes, 100, [](char32_t, char32_t) { return 10.0f; }, 2);
    ASSERT_EQ(layout.chars.size(), codes.size());
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 10 + 2 + 10 + 2 + 10 + 2 + 10 + 2 + 10); // "ab cd" with spacing
    EXPECT_FLOAT_EQ(layout.chars[6].x, 0);                                         // 'x' starts line 2
    EXPECT_EQ(layout.chars[6].line, 1);
    EXPECT_FLOAT_EQ(layout.width(), layout.lineWidths[0]);
}

TEST(Utf8Test, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(utf8Length("abc"), 3u);
    EXPECT_EQ(utf8Length("暮色防线！"), 5u);
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Prefix("暮色 ab", 3), "暮色 ");
    EXPECT_EQ(utf8Prefix("ab", 9), "ab");
    // A truncated character counts as one and decodes to the replacement, never reading past the end.
    std::string broken = std::string("a") + "\xE6\x9A";
    EXPECT_EQ(utf8Length(broken), 3u);
    EXPECT_EQ(decodeUtf8(broken), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(encodeUtf8(decodeUtf8("暮色 €𝄞")), "暮色 €𝄞");
}

} // namespace
} // namespace dl
