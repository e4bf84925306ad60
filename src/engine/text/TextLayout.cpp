/*
 * Breaks text into lines in one forward pass, keeping one entry in `chars` for each input
 * character at the same index. Characters are placed as they come; when one overflows, the code
 * looks back for a break allowed by canBreakBetween(), closes the line there and places the rest
 * again on the next. Callers supply the measuring function, so no font is needed here.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace dl {

namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool isClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、！？；：）」』》〉】〕…—”’,.!?;:)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

} // namespace

bool isWideChar(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// A run of spaces can be broken only after its last one. Between "a" and "中" a break is allowed,
// between "中" and "。" or inside a Latin word it is not.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isClosingPunctuation(after) || isOpeningPunctuation(before) || isSpace(after)) {
        return false;
    }
    return isSpace(before) || isWideChar(before) || isWideChar(after);
}

float TextLayout::width() const {
    float widest = 0;
    for (float w : lineWidths) {
        widest = std::max(widest, w);
    }
    return widest;
}

TextLayout layoutText(std::u32string_view text, float wrapWidth,
                      const std::function<float(char32_t, char32_t)>& advance, float spacing) {
    TextLayout layout;
    layout.chars.resize(text.size());
    int line = 0;
    std::size_t lineStart = 0; // first character of the current line
    float pen = 0;
    char32_t previous = 0;

    // Trailing spaces and the spacing after the last character are left out, so they do not shift
    // centred or right-aligned lines.
    auto lineEnd = [&](std::size_t end) { // width up to the last shown, non-space character before `end`
        for (std::size_t i = end; i > lineStart; --i) {
            const LaidChar& c = layout.chars[i - 1];
            if (c.shown && !isSpace(c.code)) {
                return c.x + c.advance;
            }
        }
        return 0.0f;
    };
    auto place = [&](std::size_t i) {
        LaidChar& c = layout.chars[i];
        c.line = line;
        c.x = pen;
        c.advance = advance(previous, c.code);
        pen += c.advance + spacing;
        previous = c.code;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        LaidChar& c = layout.chars[i];
        c.code = text[i];
        // "\r\n" ends one line, a lone '\r' or '\n' also one. A break at the very end leaves an
        // empty last line of width 0.
        if (c.code == U'\n' || c.code == U'\r') {
            c.shown = false;
            c.line = line;
            c.x = pen;
            if (c.code == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                continue; // the line ends at the '\n'
            }
            layout.lineWidths.push_back(lineEnd(i));
            ++line;
            lineStart = i + 1;
            pen = 0;
            previous = 0;
            continue;
        }
        // The 0.01 below absorbs float rounding, and `i > lineStart` lets a line hold at least one
        // character, however narrow the wrap width. Spaces never cause a wrap.
        place(i);
        bool overflows =
            wrapWidth > 0 && !isSpace(c.code) && c.x + c.advance > wrapWidth + 0.01f && i > lineStart;
        if (!overflows) {
            continue;
        }
        // Wrap at the last break opportunity of this line, or before this character when a word fills the
        // line.
        std::size_t breakAt = i;
        for (std::size_t j = i; j > lineStart; --j) {
            if (canBreakBetween(text[j - 1], text[j])) {
                breakAt = j;
                break;
            }
        }
        // For "ab cd" with advances of 10, no spacing and a wrap width of 40, "d" overflows:
        // `breakAt` is 3, `firstSpace` 2, the line's width 20, and "cd" moves down.
        std::size_t firstSpace = breakAt; // spaces before the break hang off the end of the line
        while (firstSpace > lineStart && isSpace(text[firstSpace - 1])) {
            --firstSpace;
        }
        if (firstSpace == lineStart && breakAt != i) {
            // Only spaces before the break: keep them, break before this character instead.
            breakAt = i;
            firstSpace = i;
        }
        for (std::size_t j = firstSpace; j < breakAt; ++j) {
            layout.chars[j].shown = false;
            layout.chars[j].advance = 0;
        }
        layout.lineWidths.push_back(lineEnd(firstSpace));
        ++line;
        lineStart = breakAt;
        pen = 0;
        previous = 0;
        // These characters were measured on the old line; x, line and kerning must be worked out
        // again from the reset pen.
        for (std::size_t j = breakAt; j <= i; ++j) {
            place(j);
        }
    }
    // Closes the last line, which no break has ended; empty text thus gets one line of width 0.
    layout.lineWidths.push_back(lineEnd(text.size()));
    return layout;
}

} // namespace dl
