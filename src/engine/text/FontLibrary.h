#pragma once
// The named font styles of the baked styles file and the faces they use. Faces are opened once per size and
// their glyph masks shared by every style and label that uses them. A glyph missing from a style's face falls
// back to the body face; one missing from both is reported to the missing-glyph hook (once per character).
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextFont.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace dl {

class Engine;

class FontLibrary {
public:
    /// Masks are rasterised at this many pixels per design unit, so text stays sharp on large windows.
    static constexpr float kResolution = 2.0f;
    static constexpr std::string_view kBodyFace = "fonts/wqy-microhei.ttc";
    static constexpr std::string_view kStylesFile = "fonts/styles.json";

    /// Reads `assets`/fonts/styles.json when it exists; throws std::runtime_error naming the file, style and
    /// field when it is malformed. Faces open on first use.
    explicit FontLibrary(std::filesystem::path assets, float resolution = kResolution);
    /// The library of an engine's assets folder (as an engine service: engine.service<FontLibrary>()).
    explicit FontLibrary(Engine& engine);
    ~FontLibrary();

    /// Adds or replaces styles from a JSON text in the styles file's format; `source` names it in errors.
    void addStyles(std::string_view json, const std::string& source);
    bool hasStyle(std::string_view name) const;
    /// The style by name; throws std::runtime_error naming it when it is not defined.
    std::shared_ptr<TextFont> font(std::string_view name);
    /// A font for a style made in code (a face path below the assets folder).
    std::shared_ptr<TextFont> font(const TextStyle& style);

    /// A bitmap font file by its path below the assets folder, read once with its glyph pictures; throws
    /// std::runtime_error naming the file and field or picture. Its text style, when it names one, draws the
    /// characters it has no picture for.
    struct LoadedBitmapFont {
        BitmapFont font;
        std::map<char32_t, std::shared_ptr<Sprite>> glyphs; ///< one sprite a picture, cloned for each letter
        std::shared_ptr<TextFont> fallback;
        std::shared_ptr<const TextFont::MissingGlyph> onMissing; ///< for characters with neither
    };
    std::shared_ptr<const LoadedBitmapFont> bitmapFont(const std::string& file, AssetCache& assets);

    /// Called once for each character that neither a style's face nor the body face has.
    void setMissingGlyphHandler(TextFont::MissingGlyph handler);

private:
    std::shared_ptr<GlyphCache> cache(const std::string& face, int pixelSize);

    std::filesystem::path assets_;
    float resolution_;
    std::map<std::string, TextStyle, std::less<>> styles_;
    std::map<std::pair<std::string, int>, std::shared_ptr<GlyphCache>> caches_;
    std::map<std::string, std::shared_ptr<const LoadedBitmapFont>, std::less<>> bitmapFonts_;
    std::shared_ptr<TextFont::MissingGlyph> onMissing_;
    std::shared_ptr<std::set<char32_t>> reported_;
};

} // namespace dl
