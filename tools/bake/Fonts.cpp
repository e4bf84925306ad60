#include "bake/Fonts.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/FontFace.h"
#include "bake/JsonCheck.h"
#include "bake/Manifest.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace dl::bake {

namespace {

using nlohmann::json;

struct FaceSource {
    const char* baked;
    const char* fileName;
    const char* package;
};

constexpr FaceSource kFaces[] = {
    {"fonts/SmileySans-Oblique.ttf", "SmileySans-Oblique.ttf", "fonts-smiley-sans"},
    {"fonts/wqy-microhei.ttc", "wqy-microhei.ttc", "fonts-wqy-microhei"},
};

// Short names a style may use for its face.
std::string faceByAlias(const std::string& face) {
    if (face == "display") {
        return kFaces[0].baked;
    }
    if (face == "body") {
        return kFaces[1].baked;
    }
    return face;
}

fs::path findSystemFont(const std::string& fileName) {
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        if (!fs::is_directory(root, error)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.path().filename() == fileName) {
                return entry.path();
            }
        }
    }
    return {};
}

void copyFaces(Context& context) {
    for (const auto& face : kFaces) {
        const fs::path system = findSystemFont(face.fileName);
        if (system.empty()) {
            throw BakeError(face.fileName, "",
                            std::string("font not installed (package ") + face.package + ")");
        }
        const std::string job = std::string("face:") + face.baked;
        const auto size = fs::file_size(system);
        const auto time = fs::last_write_time(system).time_since_epoch().count();
        const std::uint64_t signature =
            hashBytes(system.string() + std::to_string(size) + std::to_string(time));
        if (!context.stamps.upToDate(job, signature)) {
            copyFileAtomic(system, context.out(face.baked));
            context.stamps.record(job, signature, {context.out(face.baked)});
        }
        context.faces[face.baked] = std::make_shared<FontFace>(context.out(face.baked));
    }
}

json checkColour(const JsonPlace& place) {
    const json& value = place.value();
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        place.fail("a colour is [r, g, b] or [r, g, b, a]");
    }
    for (size_t i = 0; i < value.size(); ++i) {
        const auto component = place.at(i);
        if (!component.value().is_number_integer() || component.value() < 0 || component.value() > 255) {
            component.fail("colour components are whole numbers 0-255");
        }
    }
    return value;
}

json checkStyle(const JsonPlace& style, const Context& context) {
    style.allowOnly({"face", "size", "fill", "outline", "shadow"});
    json out = style.value();
    const std::string face = faceByAlias(style.required("face").string());
    if (!context.faces.contains(face)) {
        style.at("face").fail("unknown face \"" + face + "\" (use display, body or a file under fonts/)");
    }
    out["face"] = face;
    if (style.required("size").number() <= 0) {
        style.at("size").fail("size must be positive");
    }
    const auto fill = style.required("fill");
    if (fill.value().is_array() && !fill.value().empty() && fill.value()[0].is_array()) {
        if (fill.value().size() != 2) {
            fill.fail("a gradient fill is two colours, top then bottom");
        }
        checkColour(fill.at(0));
        checkColour(fill.at(1));
    } else {
        checkColour(fill);
    }
    if (style.has("outline")) {
        const auto outline = style.at("outline");
        outline.allowOnly({"color", "width"});
        checkColour(outline.required("color"));
        if (outline.required("width").number() <= 0) {
            outline.at("width").fail("width must be positive");
        }
    }
    if (style.has("shadow")) {
        const auto shadow = style.at("shadow");
        shadow.allowOnly({"color", "offset"});
        checkColour(shadow.required("color"));
        const auto offset = shadow.required("offset");
        if (!offset.value().is_array() || offset.value().size() != 2) {
            offset.fail("offset is [dx, dy]");
        }
    }
    return out;
}

void bakeStyles(Context& context) {
    json styles = json::object();
    std::map<std::string, fs::path> from;
    for (const auto& file : listFiles(context.src("fonts"), ".json")) {
        const json source = readJson(file);
        const JsonPlace root(file, source);
        if (!source.is_object()) {
            root.fail("a style file is an object of styles by name");
        }
        // A style may start from another one ("extends") and change some fields.
        for (const auto& [name, value] : source.items()) {
            if (from.contains(name)) {
                root.at(name).fail("style also defined in " + from[name].string());
            }
            json style = value;
            if (style.is_object() && style.contains("extends")) {
                const std::string base =
                    style["extends"].is_string() ? style["extends"].get<std::string>() : "";
                if (!source.contains(base) || base == name) {
                    root.at(name).at("extends").fail("no style \"" + base + "\" in this file to extend");
                }
                json merged = source[base];
                merged.erase("extends");
                style.erase("extends");
                merged.merge_patch(style);
                style = merged;
            }
            styles[name] = checkStyle(JsonPlace(file, style, name), context);
            from[name] = file;
            context.fontStyleFaces[name] = styles[name]["face"];
        }
    }
    writeFileAtomic(context.out("fonts/styles.json"), dumpJsonLines(styles));
}

void bakeBitmapFonts(Context& context) {
    const fs::path root = context.src("fonts");
    Manifest manifest(context, "bitmap-fonts");
    for (const auto& file : listFiles(root, ".fnt")) {
        const json font = readJson(file);
        const JsonPlace top(file, font);
        top.allowOnly({"lineHeight", "glyphs", "spacing", "style"});
        if (top.required("lineHeight").number() <= 0) {
            top.at("lineHeight").fail("lineHeight must be positive");
        }
        const auto glyphs = top.required("glyphs");
        if (!glyphs.value().is_object() || glyphs.value().empty()) {
            glyphs.fail("glyphs maps each character to its picture");
        }
        std::set<char32_t> characters;
        for (const auto& [character, picture] : glyphs.value().items()) {
            const auto decoded = decodeUtf8(character);
            if (decoded.size() != 1) {
                glyphs.at(character).fail("a glyph's key is one character");
            }
            glyphs.at(character).picture(context);
            characters.insert(decoded[0]);
        }
        const std::string name = relativeName(file, root);
        if (top.has("style")) {
            const std::string style = top.at("style").string();
            if (!context.fontStyleFaces.contains(style)) {
                top.at("style").fail("no font style \"" + style + "\"");
            }
            context.bitmapFontStyles[name] = style;
        }
        writeFileAtomic(context.out(name), dumpJsonLines(font));
        manifest.add(name);
        context.bitmapFontGlyphs[name] = std::move(characters);
    }
    manifest.commit();
}

} // namespace

void bakeFonts(Context& context) {
    copyFaces(context);
    bakeStyles(context);
    bakeBitmapFonts(context);
}

void checkGlyphs(const Context& context, const fs::path& file, const std::string& place,
                 const std::string& text, const std::string& style) {
    const auto styleFace = context.fontStyleFaces.find(style);
    if (styleFace == context.fontStyleFaces.end()) {
        throw BakeError(file, place, "unknown font style \"" + style + "\"");
    }
    const FontFace& face = *context.faces.at(styleFace->second);
    const FontFace& fallback = *context.faces.at(kFallbackFace);
    for (char32_t c : decodeUtf8(text)) {
        if (c == '\n' || c == '\t' || c == '\r' || face.has(c) || fallback.has(c)) {
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        throw BakeError(file, place, "glyph '" + encodeUtf8(c) + "' (" + code + ") is in neither font face");
    }
}

} // namespace dl::bake
