#pragma once
// A bitmap font: a picture for each character, drawn on a common baseline, with a line height and the spacing
// between characters. Characters it has no picture for are drawn in its text style when it names one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dl {

struct BitmapFont {
    std::string name;
    float lineHeight = 0;
    float spacing = 0;
    std::map<char32_t, std::string> glyphs; ///< character -> picture name
    std::optional<std::string> style;       ///< font style for characters with no picture

    /// Parses the font file's JSON; throws std::runtime_error naming `name` and the field at fault.
    static BitmapFont parse(std::string_view json, const std::string& name);
};

} // namespace dl
