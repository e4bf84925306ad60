/*
 * Loads text styles from JSON and hands out the fonts built from them, both TextFont objects and
 * bitmap fonts. Styles are parsed and checked when added; faces are opened only when a font first
 * needs them. Glyph caches are shared by face and pixel size, and bitmap fonts by file name. The
 * fonts made here share one missing-glyph handler through a pointer, so replacing the handler also
 * reaches fonts already handed out.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace dl {

namespace {

using nlohmann::json;

// A type of its own lets addStyles() catch just the errors of a style's fields and put the
// source's name in front.
struct StyleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Color4 parseColor(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        throw StyleError(where + ": a colour is [r, g, b] or [r, g, b, a]");
    }
    // Starts at full white and opaque, so a colour with three components keeps an alpha of 255.
    std::uint8_t c[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 255) {
            throw StyleError(where + ": colour components are numbers from 0 to 255");
        }
        // The range was checked above, so the rounded value fits a byte: 127.6 becomes 128.
        c[i] = static_cast<std::uint8_t>(std::lround(value[i].get<double>()));
    }
    return Color4{c[0], c[1], c[2], c[3]};
}

float parseNumber(const json& value, const std::string& where) {
    if (!value.is_number()) {
        throw StyleError(where + ": expected a number");
    }
    return value.get<float>();
}

// `where` is the path used in messages and grows with each field, as in "title.shadow.offset".
// Optional fields that are absent keep the defaults of TextStyle.
TextStyle parseStyle(const std::string& name, const json& body, const std::string& where) {
    if (!body.is_object()) {
        throw StyleError(where + ": a style is an object");
    }
    TextStyle style;
    style.name = name;
    if (!body.contains("face") || !body["face"].is_string()) {
        throw StyleError(where + ".face: expected the path of a face");
    }
    style.face = body["face"].get<std::string>();
    if (body.contains("size")) {
        style.size = parseNumber(body["size"], where + ".size");
        if (style.size <= 0 || style.size > 400) {
            throw StyleError(where + ".size: expected a size from 1 to 400");
        }
    }
    if (body.contains("fill")) {
        const json& fill = body["fill"];
        // Two colours make a top-to-bottom pair. The forms can't be confused, since a single
        // colour has three or four entries and they are numbers, not arrays.
        if (fill.is_array() && fill.size() == 2 && fill[0].is_array()) {
            style.fillTop = parseColor(fill[0], where + ".fill[0]");
            style.fillBottom = parseColor(fill[1], where + ".fill[1]");
        } else {
            style.fillTop = style.fillBottom = parseColor(fill, where + ".fill");
        }
    }
    if (body.contains("outline")) {
        const json& o = body["outline"];
        TextOutline outline;
        if (!o.is_object()) {
            throw StyleError(where + ".outline: expected {\"color\": ..., \"width\": ...}");
        }
        if (o.contains("color")) {
            outline.color = parseColor(o["color"], where + ".outline.color");
        }
        if (o.contains("width")) {
            outline.width = parseNumber(o["width"], where + ".outline.width");
        }
        // A width of zero or less means no outline, even when a colour is given.
        if (outline.width > 0) {
            style.outline = outline;
        }
    }
    if (body.contains("shadow")) {
        const json& s = body["shadow"];
        TextShadow shadow;
        if (!s.is_object()) {
            throw StyleError(where + ".shadow: expected {\"color\": ..., \"offset\": ...}");
        }
        if (s.contains("color")) {
            shadow.color = parseColor(s["color"], where + ".shadow.color");
        }
        if (s.contains("offset")) {
            const json& off = s["offset"];
            if (!off.is_array() || off.size() != 2) {
                throw StyleError(where + ".shadow.offset: expected [x, y]");
            }
            shadow.offset = {parseNumber(off[0], where + ".shadow.offset"),
                             parseNumber(off[1], where + ".shadow.offset")};
        }
        // Unlike the outline, an empty shadow object is enough to turn the shadow on with its
        // default colour and offset.
        style.shadow = shadow;
    }
    return style;
}

} // namespace

FontLibrary::FontLibrary(std::filesystem::path assets, float resolution)
    : assets_(std::move(assets)), resolution_(resolution),
      onMissing_(std::make_shared<TextFont::MissingGlyph>()),
      reported_(std::make_shared<std::set<char32_t>>()) {
    // Passing null installs the logging handler, so *onMissing_ is callable before any font is
    // made.
    setMissingGlyphHandler(nullptr);
    std::filesystem::path file = assets_ / kStylesFile;
    std::ifstream in(file);
    // The styles file is optional: if it can't be opened, the library starts with no styles. A
    // file that opens but is malformed makes the constructor throw.
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        addStyles(text.str(), std::string(kStylesFile));
    }
}

FontLibrary::FontLibrary(Engine& engine) : FontLibrary(engine.assets().root()) {
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::addStyles(std::string_view text, const std::string& source) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw std::runtime_error(source + ": not a JSON object of font styles");
    }
    // Everything is parsed into a separate map first, so one bad style throws before styles_ is
    // touched. A later source replaces styles of the same name and leaves the others.
    std::map<std::string, TextStyle, std::less<>> parsed;
    for (auto& [name, body] : root.items()) {
        try {
            parsed[name] = parseStyle(name, body, name);
        } catch (const StyleError& e) {
            throw std::runtime_error(source + ": style " + e.what());
        }
    }
    for (auto& [name, style] : parsed) {
        styles_[name] = std::move(style);
    }
}

bool FontLibrary::hasStyle(std::string_view name) const {
    return styles_.find(name) != styles_.end();
}

std::shared_ptr<TextFont> FontLibrary::font(std::string_view name) {
    auto found = styles_.find(name);
    if (found == styles_.end()) {
        throw std::runtime_error(fmt::format("font style '{}' is not defined in {}", name, kStylesFile));
    }
    return font(found->second);
}

// Makes a new TextFont at each call, but the glyph caches behind it are shared.
std::shared_ptr<TextFont> FontLibrary::font(const TextStyle& style) {
    // The size is turned into device pixels, so size 24 at resolution 2 uses a 48 pixel face. Tiny
    // sizes are raised to 1.
    int pixels = std::max(1, static_cast<int>(std::lround(style.size * resolution_)));
    auto primary = cache(style.face, pixels);
    // When the style already uses the body face, the fallback is the same cache as the primary.
    auto fallback = style.face == kBodyFace ? primary : cache(std::string(kBodyFace), pixels);
    return std::make_shared<TextFont>(style, primary, fallback, resolution_, onMissing_);
}

std::shared_ptr<const FontLibrary::LoadedBitmapFont> FontLibrary::bitmapFont(const std::string& file,
                                                                             AssetCache& assets) {
    // A font already loaded is returned as it is; the file is not read again and `assets` is not
    // used.
    if (auto found = bitmapFonts_.find(file); found != bitmapFonts_.end()) {
        return found->second;
    }
    std::ifstream in(assets_ / file);
    if (!in) {
        throw std::runtime_error("bitmap font " + file + ": cannot read the file");
    }
    std::stringstream text;
    text << in.rdbuf();
    auto loaded = std::make_shared<LoadedBitmapFont>();
    loaded->font = BitmapFont::parse(text.str(), file);
    // One sprite is made for each glyph as a pattern: BitmapLabel clones it for each letter and
    // takes the advance from its width. Loading them now means a missing picture is reported here,
    // with the character, rather than when a label needs it.
    for (const auto& [code, picture] : loaded->font.glyphs) {
        try {
            loaded->glyphs[code] = Sprite::create(assets, picture);
        } catch (const AssetError& e) {
            throw std::runtime_error("bitmap font " + file + ": glyph " +
                                     encodeUtf8(std::u32string(1, code)) + ": " + e.what());
        }
    }
    // The style must have been added before the font is loaded.
    if (loaded->font.style) {
        if (!hasStyle(*loaded->font.style)) {
            throw std::runtime_error("bitmap font " + file + ": style '" + *loaded->font.style +
                                     "' is not defined");
        }
        loaded->fallback = font(*loaded->font.style);
    }
    loaded->onMissing = onMissing_;
    // Stored only once everything has succeeded, so after a failure the next call reads the file
    // again.
    bitmapFonts_[file] = loaded;
    return loaded;
}

// Assigns through the shared pointer rather than replacing it, which is how existing fonts see the
// change. reported_ is not cleared, so characters already reported don't reach a new handler. It
// is also shared by all styles: a character missing from two styles is reported with the first one
// only.
void FontLibrary::setMissingGlyphHandler(TextFont::MissingGlyph handler) {
    if (!handler) {
        handler = [](char32_t c, const std::string& style) {
            logWarning("missing glyph U+{:04X} ({}) in font style '{}'", static_cast<unsigned>(c),
                       encodeUtf8(std::u32string(1, c)), style);
        };
    }
    // Each character is reported once, however many labels and frames show it.
    *onMissing_ = [reported = reported_, handler = std::move(handler)](char32_t c, const std::string& style) {
        if (reported->insert(c).second) {
            handler(c, style);
        }
    };
}

std::shared_ptr<GlyphCache> FontLibrary::cache(const std::string& face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    // The lookup adds an empty entry for a new key. If opening the face throws, that entry stays
    // empty and counts as absent, so the next call tries again.
    if (auto& live = caches_[key]) {
        return live;
    }
    auto made = std::make_shared<GlyphCache>(std::make_unique<FontFace>(assets_ / face, pixelSize));
    caches_[key] = made;
    return made;
}

} // namespace dl
