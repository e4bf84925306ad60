#pragma once
// Breaks text into lines: at line breaks, and, given a width, at spaces between Latin words and between any
// two Chinese characters (closing punctuation never starts a line). Leading spaces stay; spaces where a line
// wraps hang past its end. The result places every character of the text, one entry a code point, so that
// callers can address characters by their index in the text.
#include <functional>
#include <string_view>
#include <vector>

namespace dl {

enum class TextAlign { Left, Center, Right };

struct LaidChar {
    char32_t code = 0;
    int line = 0;
    float x = 0;       ///< pen position from the line's left edge
    float advance = 0; ///< 0 for characters that are not shown
    bool shown = true; ///< false for line breaks and for spaces hanging at a wrap
};

struct TextLayout {
    std::vector<LaidChar> chars;
    std::vector<float> lineWidths;
    int lineCount() const { return static_cast<int>(lineWidths.size()); }
    float width() const;
};

/// `advance(previous, c)` is the width of `c` after `previous` (0 at a line's start), kerning included.
/// `wrapWidth` 0 breaks only at line breaks. `spacing` is added after each shown character but the last of a
/// line.
TextLayout layoutText(std::u32string_view text, float wrapWidth,
                      const std::function<float(char32_t previous, char32_t c)>& advance, float spacing = 0);

/// Whether a break is allowed between `before` and `after` inside a run of text.
bool canBreakBetween(char32_t before, char32_t after);
/// Ideographs, kana, hangul and full-width forms: characters that lines may break around.
bool isWideChar(char32_t c);

} // namespace dl
