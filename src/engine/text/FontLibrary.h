#pragma once
// The named font styles of the baked styles file and the faces they use. Faces are opened once per size and
// their glyph masks shared by every style and label that uses them. A glyph missing from a style's face falls
// back to the body face; one missing from both is reported to the missing-glyph hook (once per character).
#include "engine/text/TextFont.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace dl {

class FontLibrary {
public:
    /// Masks are rasterised at this many pixels per design unit, so text stays sharp on large windows.
    static constexpr float kResolution = 2.0f;
    static constexpr std::string_view kBodyFace = "fonts/wqy-microhei.ttc";
    static constexpr std::string_view kStylesFile = "fonts/styles.json";

    /// Reads `assets`/fonts/styles.json when it exists; throws std::runtime_error naming the file, style and
    /// field when it is malformed. Faces open on first use.
    explicit FontLibrary(std::filesystem::path assets, float resolution = kResolution);
    ~FontLibrary();

    /// Adds or replaces styles from a JSON text in the styles file's format; `source` names it in errors.
    void addStyles(std::string_view json, const std::string& source);
    bool hasStyle(std::string_view name) const;
    /// The style by name; throws std::runtime_error naming it when it is not defined.
    std::shared_ptr<TextFont> font(std::string_view name);
    /// A font for a style made in code (a face path below the assets folder).
    std::shared_ptr<TextFont> font(const TextStyle& style);

    /// Called once for each character that neither a style's face nor the body face has.
    void setMissingGlyphHandler(TextFont::MissingGlyph handler);

private:
    std::shared_ptr<GlyphCache> cache(const std::string& face, int pixelSize);

    std::filesystem::path assets_;
    float resolution_;
    std::map<std::string, TextStyle, std::less<>> styles_;
    std::map<std::pair<std::string, int>, std::shared_ptr<GlyphCache>> caches_;
    std::shared_ptr<TextFont::MissingGlyph> onMissing_;
    std::shared_ptr<std::set<char32_t>> reported_;
};

} // namespace dl
