/*
 * Turns a bitmap font's JSON into a BitmapFont, checking each field before reading it. Pictures
 * and the style are kept as names only; FontLibrary::bitmapFont() resolves them.
 */
#include "engine/text/BitmapFont.h"

#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dl {

BitmapFont BitmapFont::parse(std::string_view text, const std::string& name) {
    using nlohmann::json;
    // With exceptions turned off, bad JSON comes back as a discarded value and is reported through
    // fail() like the other errors.
    json root = json::parse(text, nullptr, false);
    // Always throws, so the code after each check can rely on the field having the right type.
    auto fail = [&](const std::string& why) { throw std::runtime_error("bitmap font " + name + ": " + why); };
    if (root.is_discarded() || !root.is_object()) {
        fail("not a JSON object");
    }
    BitmapFont font;
    font.name = name;
    if (!root.contains("lineHeight") || !root["lineHeight"].is_number() ||
        root["lineHeight"].get<float>() <= 0) {
        fail("lineHeight: expected a positive number");
    }
    font.lineHeight = root["lineHeight"].get<float>();
    if (root.contains("spacing")) {
        if (!root["spacing"].is_number()) {
            fail("spacing: expected a number");
        }
        font.spacing = root["spacing"].get<float>();
    }
    if (!root.contains("glyphs") || !root["glyphs"].is_object()) {
        fail("glyphs: expected an object of character -> picture");
    }
    for (auto& [key, picture] : root["glyphs"].items()) {
        std::u32string codes = decodeUtf8(key);
        // The key must decode to exactly one code point: "ab" is refused, and so is a letter
        // followed by a separate combining mark.
        if (codes.size() != 1 || !picture.is_string()) {
            fail("glyphs." + key + ": expected one character naming a picture");
        }
        font.glyphs[codes[0]] = picture.get<std::string>();
    }
    if (root.contains("style")) {
        if (!root["style"].is_string()) {
            fail("style: expected a font style name");
        }
        font.style = root["style"].get<std::string>();
    }
    return font;
}

} // namespace dl
