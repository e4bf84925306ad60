/*
 * Turns UTF-8 bytes into code points and back. Decoding, counting and prefix cutting all step
 * through text with the same next(), so they agree on where each character ends, malformed bytes
 * included.
 */
#include "engine/text/Utf8.h"

namespace dl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the character starting at `pos`, advancing `pos` past it.
char32_t next(std::string_view text, std::size_t& pos) {
    // Plain char may be signed, in which case a lead byte such as 0xE4 would be negative and pass
    // the test for ASCII.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // Catches a stray continuation byte, an impossible lead byte and a sequence cut off by the end
    // of the text. One byte is skipped, so decoding resumes at the very next byte.
    if (extra < 0 || pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char cont = byte(pos + i);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    pos += extra + 1;
    return c;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        out.push_back(next(text, pos));
    }
    return out;
}

// Picks the shortest form by range; U+4E2D, for example, takes three bytes, E4 B8 AD.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        next(text, pos);
    }
    return count;
}

std::string utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        next(text, pos);
    }
    return std::string(text.substr(0, pos));
}

} // namespace dl
