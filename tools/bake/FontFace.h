// Which characters a TrueType or OpenType face (or the first face of a collection) has glyphs for, read from
// its character map. Used to refuse texts that would show as empty boxes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dl::bake {

class FontFace {
public:
    explicit FontFace(const std::filesystem::path& file);

    bool has(char32_t character) const { return character < covered_.size() && covered_[character]; }

private:
    std::vector<bool> covered_;
};

/// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

} // namespace dl::bake
