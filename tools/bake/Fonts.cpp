/*
 * Prepares everything that text needs in two phases around the baking of pictures. The first
 * copies the installed faces, merges and checks the styles, then draws each character of a
 * style-made bitmap font as an SVG with a `.fnt` list beside the folder. The second checks those
 * lists together with the handwritten ones against the finished pictures and writes them out. The
 * phases share their results through the Context: loaded faces, the face of each style, and the
 * glyphs and style of each bitmap font. The glyph check for texts reads the faces and style faces,
 * so it needs the first phase to have run.
 */
#include "bake/Fonts.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/FontFace.h"
#include "bake/JsonCheck.h"
#include "bake/Manifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace dl::bake {

namespace {

using nlohmann::json;

// `baked` is the path below the output and also the key in Context::faces; `fileName` is what is
// searched for on the system; `package` only serves the error message.
struct FaceSource {
    const char* baked;
    const char* fileName;
    const char* package;
};

// These files sit among the style files and also end in .json, so the style reader has to tell
// them apart by this longer suffix.
constexpr std::string_view kDrawnFontSuffix = ".fnt.json";

// Order matters: the aliases and familyOf() refer to entries by index. The second path must stay
// equal to kFallbackFace, because the fallback is looked up in Context::faces by that string.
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

// Searches both roots in turn, with their subfolders, and returns the first file of that exact
// name, or an empty path when there is none.
fs::path findSystemFont(const std::string& fileName) {
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        // The error code overload makes a missing root count as "not a directory" instead of
        // throwing.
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

// Every face is required: the first one not installed stops the bake with the name of the package
// to install.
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
        // Path, size and modification time stand in for the contents, so a large font need not be
        // read just to see whether it changed.
        const std::uint64_t signature =
            hashBytes(system.string() + std::to_string(size) + std::to_string(time));
        if (!context.stamps.upToDate(job, signature)) {
            copyFileAtomic(system, context.out(face.baked));
            context.stamps.record(job, signature, {context.out(face.baked)});
        }
        // Loaded even when the copy was skipped, since later steps need the character coverage on
        // every run. It reads the baked copy, so that must be in place first.
        context.faces[face.baked] = std::make_shared<FontFace>(context.out(face.baked));
    }
}

// Returns the colour as written; alpha is optional and stays absent when not given.
json checkColour(const JsonPlace& place) {
    const json& value = place.value();
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        place.fail("a colour is [r, g, b] or [r, g, b, a]");
    }
    for (size_t i = 0; i < value.size(); ++i) {
        const auto component = place.at(i);
        // The type test comes first, so the comparisons see whole numbers only; 127.5 and "12" are
        // refused here.
        if (!component.value().is_number_integer() || component.value() < 0 || component.value() > 255) {
            component.fail("colour components are whole numbers 0-255");
        }
    }
    return value;
}

// Returns the style with its face alias replaced by the baked path and all else as written.
// Readers further on index into the result without checking again, so a field they rely on has to
// be checked here.
json checkStyle(const JsonPlace& style, const Context& context) {
    style.allowOnly({"face", "size", "fill", "outline", "shadow"});
    // A copy, since the face is rewritten while `style` still refers to the input for error
    // places.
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
    // An array whose first element is itself an array is a gradient, as in [[255, 255, 255], [255,
    // 200, 0]]; a flat array of numbers is a single colour.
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

// Style names share one namespace over all files, and `from` remembers the file of each for the
// duplicate message. Also fills Context::fontStyleFaces.
json bakeStyles(Context& context) {
    json styles = json::object();
    std::map<std::string, fs::path> from;
    for (const auto& file : listFiles(context.src("fonts"), ".json")) {
        if (endsWith(file.string(), kDrawnFontSuffix)) {
            continue;
        }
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
                // Bases are looked up in the same file only. An "extends" that is not a string has
                // become "" by now and is refused here too, unless a style has that name.
                if (!source.contains(base) || base == name) {
                    root.at(name).at("extends").fail("no style \"" + base + "\" in this file to extend");
                }
                // The base is taken as written and loses its own "extends", so inheritance goes
                // one level deep: what the base would itself inherit is not followed.
                json merged = source[base];
                merged.erase("extends");
                style.erase("extends");
                // Objects merge field by field, arrays are replaced whole and null removes a
                // field. A base outline of width 2 patched with {"outline": {"width": 3}} keeps
                // its colour.
                merged.merge_patch(style);
                style = merged;
            }
            // Checked after merging, so a style may leave out required fields that its base
            // supplies. The name is passed along because `style` is now a value of its own outside
            // the file's JSON.
            styles[name] = checkStyle(JsonPlace(file, style, name), context);
            from[name] = file;
            context.fontStyleFaces[name] = styles[name]["face"];
        }
    }
    writeFileAtomic(context.out("fonts/styles.json"), dumpJsonLines(styles));
    return styles;
}

// The family name the renderer knows each face by.
const char* familyOf(const std::string& face) {
    // Every path but the first face's gets the second name, so a third face would need a case of
    // its own. The SVG text picks its font by this name, not by the file.
    return face == kFaces[0].baked ? "Smiley Sans" : "WenQuanYi Micro Hei";
}

std::string svgColour(const json& colour) {
    return fmt::format("rgb({},{},{})", colour[0].get<int>(), colour[1].get<int>(), colour[2].get<int>());
}

double svgOpacity(const json& colour) {
    // A colour without alpha is opaque; an alpha of 128 gives about 0.502.
    return colour.size() > 3 ? colour[3].get<double>() / 255.0 : 1.0;
}

std::string xmlText(char32_t c) {
    // Only these two characters are special in XML text content. The result is not escaped for use
    // inside an attribute.
    if (c == '<') {
        return "&lt;";
    }
    if (c == '&') {
        return "&amp;";
    }
    return encodeUtf8(c);
}

// Metrics of one face, in font units, read with stb_truetype.
class FaceMetrics {
public:
    // stb_truetype keeps pointing into the bytes it is given, so they are held in `bytes_` for as
    // long as `info_` is used. Index 0 picks the first face of a collection, as FontFace does.
    explicit FaceMetrics(const fs::path& file) : bytes_(readFile(file)) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
        if (!stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0))) {
            throw BakeError(file, "", "font cannot be read");
        }
    }
    float scaleFor(double size) const {
        // Scales by the em square, which is what font-size means in SVG, so measured widths fit
        // the drawn text.
        return stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size));
    }
    int advance(char32_t c) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &bearing);
        return advance;
    }
    std::pair<int, int> ascentDescent() const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        // The descent is normally negative, so the full height is ascent minus descent.
        return {ascent, descent};
    }

private:
    std::string bytes_;
    stbtt_fontinfo info_{};
};

// Each content/fonts/PATH.fnt.json: {"style": NAME, "characters": "0123456789", "size": 28 (optional)}. Every
// character becomes a picture PATH/XXXX.png (its code point) drawn in the style, all of one height on one
// baseline, and PATH.fnt lists them; characters it lacks are drawn in the style.
void drawBitmapFonts(Context& context, const json& styles) {
    const fs::path root = context.src("fonts");
    std::map<std::string, std::unique_ptr<FaceMetrics>> metrics;
    // Loads each face once, on first use, and shares it between the fonts. The pointers keep the
    // metrics at a fixed address while the map grows, so references handed out stay valid.
    auto metricsOf = [&](const std::string& face) -> const FaceMetrics& {
        auto& slot = metrics[face];
        if (!slot) {
            slot = std::make_unique<FaceMetrics>(context.out(face));
        }
        return *slot;
    };
    // The .fnt files written in this run; any other found at the end is left over from a removed
    // source.
    std::set<fs::path> made;
    for (const auto& file : listFiles(root, kDrawnFontSuffix)) {
        const json source = readJson(file);
        const JsonPlace top(file, source);
        top.allowOnly({"style", "characters", "size"});
        const std::string styleName = top.required("style").string();
        if (!styles.contains(styleName)) {
            top.at("style").fail("no font style \"" + styleName + "\"");
        }
        const json& style = styles[styleName];
        // A font's own size replaces the style's, but outline and shadow keep the style's measures
        // and do not scale with it.
        const double size = top.has("size") ? top.at("size").number() : style["size"].get<double>();
        const std::u32string characters = decodeUtf8(top.required("characters").string());
        std::string name = relativeName(file, root);
        // Cuts ".json" and then ".fnt": "ui/digits.fnt.json" gives the name "ui/digits.fnt" and
        // the picture folder "ui/digits".
        name.resize(name.size() - 5); // PATH.fnt
        const std::string folder = name.substr(0, name.size() - 4);

        const std::string face = style["face"];
        const FaceMetrics& own = metricsOf(face);
        const FaceMetrics& fallback = metricsOf(kFallbackFace);
        const FontFace& ownGlyphs = *context.faces.at(face);
        const float scale = own.scaleFor(size);
        const auto [ascent, descent] = own.ascentDescent();
        const double outline = style.contains("outline") ? style["outline"]["width"].get<double>() : 0.0;
        double shadowX = 0, shadowY = 0;
        if (style.contains("shadow")) {
            shadowX = style["shadow"]["offset"][0].get<double>();
            shadowY = -style["shadow"]["offset"][1].get<double>(); // y up in the style, down in SVG
        }
        // Room on each side for whatever spills over the glyph, plus one pixel. Outline 2 with
        // shadow offset [1, -3] gives ceil(2 + 3) + 1 = 6.
        const int pad =
            static_cast<int>(std::ceil(outline + std::max(std::abs(shadowX), std::abs(shadowY)))) + 1;
        // Height and baseline come from the style's own face for all characters, fallback ones
        // included, so the pictures line up. Ascent 900, descent -250 and scale 0.028 with a pad
        // of 6 give 33 + 12 = 45 and a baseline at 31.2.
        const int height = static_cast<int>(std::ceil((ascent - descent) * scale)) + 2 * pad;
        const double baseline = pad + ascent * scale;

        json glyphs = json::object();
        for (char32_t c : characters) {
            // Blanks get no picture, and a character listed twice is drawn once.
            if (c == ' ' || c == '\n' || glyphs.contains(encodeUtf8(c))) {
                continue;
            }
            if (!ownGlyphs.has(c) && !context.faces.at(kFallbackFace)->has(c)) {
                top.at("characters").fail("glyph '" + encodeUtf8(c) + "' is in neither font face");
            }
            const bool inOwn = ownGlyphs.has(c);
            const FaceMetrics& m = inOwn ? own : fallback;
            // Units per em can differ between faces, so the fallback needs its own scale for the
            // same pixel size.
            const double glyphScale = inOwn ? scale : m.scaleFor(size);
            const int width = static_cast<int>(std::ceil(m.advance(c) * glyphScale)) + 2 * pad;
            const std::string family = familyOf(inOwn ? face : kFallbackFace);
            const std::string text = fmt::format(R"(x="{}" y="{:.2f}" font-family="{}" font-size="{:.2f}")",
                                                 pad, baseline, family, size);
            std::string fill;
            std::string defs;
            const json& colour = style["fill"];
            // The gradient runs over the line height in picture coordinates, not over the glyph's
            // box, so tall and short characters share one ramp.
            if (colour[0].is_array()) {
                defs = fmt::format(
                    R"(<linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="0" y1="{}" )"
                    R"(x2="0" y2="{}"><stop offset="0" stop-color="{}" stop-opacity="{:.3f}"/>)"
                    R"(<stop offset="1" stop-color="{}" stop-opacity="{:.3f}"/></linearGradient>)",
                    pad, height - pad, svgColour(colour[0]), svgOpacity(colour[0]), svgColour(colour[1]),
                    svgOpacity(colour[1]));
                fill = R"~(fill="url(#fill)")~";
            } else {
                fill =
                    fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", svgColour(colour), svgOpacity(colour));
            }
            std::string body;
            const std::string glyph = xmlText(c);
            // SVG paints in document order: shadow, then outline, then the fill on top. The shadow
            // is stroked as wide as the outline so that it matches the outlined shape.
            if (style.contains("shadow")) {
                const json& shadow = style["shadow"]["color"];
                body +=
                    fmt::format(R"~(<text {} transform="translate({} {})" fill="{}" fill-opacity="{:.3f}" )~"
                                R"(stroke="{}" stroke-opacity="{:.3f}" stroke-width="{}" )"
                                R"(stroke-linejoin="round">{}</text>)",
                                text, shadowX, shadowY, svgColour(shadow), svgOpacity(shadow),
                                svgColour(shadow), svgOpacity(shadow), 2 * outline, glyph);
            }
            // A stroke is centred on the contour, so twice the width leaves `outline` pixels
            // outside; the fill painted afterwards covers the inner half.
            if (outline > 0) {
                const json& ink = style["outline"]["color"];
                body +=
                    fmt::format(R"(<text {} fill="{}" stroke="{}" stroke-opacity="{:.3f}" stroke-width="{}" )"
                                R"(stroke-linejoin="round">{}</text>)",
                                text, svgColour(ink), svgColour(ink), svgOpacity(ink), 2 * outline, glyph);
            }
            body += fmt::format(R"(<text {} {}>{}</text>)", text, fill, glyph);
            // At least four hex digits: "0" becomes 0030.svg here and 0030.png in the list.
            const std::string code = fmt::format("{:04X}", static_cast<unsigned>(c));
            writeFileAtomic(context.drawnGlyphs() / folder / (code + ".svg"),
                            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                        R"(<defs>{}</defs>{}</svg>)",
                                        width, height, defs, body));
            glyphs[encodeUtf8(c)] = folder + "/" + code + ".png";
        }
        // Turns each file name back into its character, 0030 into "0", and looks that up among the
        // glyphs just drawn.
        for (const auto& drawn : listFiles(context.drawnGlyphs() / folder, ".svg")) {
            const std::string code = drawn.stem().string();
            if (!glyphs.contains(
                    encodeUtf8(static_cast<char32_t>(std::strtoul(code.c_str(), nullptr, 16))))) {
                fs::remove(drawn); // a character no longer asked for
            }
        }
        // Pictures carry room for the outline on both sides: the spacing takes it back.
        made.insert(context.drawnGlyphs() / name);
        // The real line height goes in without the padding. With a pad of 6, a 45 pixel picture
        // gives lineHeight 33 and spacing -12, so neighbouring pictures overlap by their margins.
        writeFileAtomic(context.drawnGlyphs() / name, dumpJsonLines({{"lineHeight", height - 2 * pad},
                                                                     {"glyphs", glyphs},
                                                                     {"spacing", -2 * pad},
                                                                     {"style", styleName}}));
    }
    // A font whose source is gone takes its glyphs with it.
    for (const auto& font : listFiles(context.drawnGlyphs(), ".fnt")) {
        // Paths are compared as spelled, and both sides are built from drawnGlyphs(). The folder
        // of pictures has the font's name without its extension.
        if (!made.contains(font)) {
            fs::remove_all(font.parent_path() / font.stem());
            fs::remove(font);
        }
    }
}

} // namespace

// Runs once the pictures exist, since each glyph entry is resolved as a picture, including those
// drawn by prepareFonts().
void bakeBitmapFonts(Context& context) {
    Manifest manifest(context, "bitmap-fonts");
    // Each name is taken relative to its own root, so handwritten and drawn fonts land in the same
    // tree of the output.
    std::vector<std::pair<fs::path, fs::path>> files; // file, the root its name is relative to
    for (const auto& file : listFiles(context.src("fonts"), ".fnt")) {
        files.emplace_back(file, context.src("fonts"));
    }
    for (const auto& file : listFiles(context.drawnGlyphs(), ".fnt")) {
        files.emplace_back(file, context.drawnGlyphs());
    }
    for (const auto& [file, root] : files) {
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
            // Counted in code points after decoding, so "é" stored as e plus a combining accent is
            // refused.
            if (decoded.size() != 1) {
                glyphs.at(character).fail("a glyph's key is one character");
            }
            glyphs.at(character).picture(context);
            characters.insert(decoded[0]);
        }
        const std::string name = relativeName(file, root);
        // A style is optional for a handwritten font; drawn ones carry the style they were made
        // from.
        if (top.has("style")) {
            const std::string style = top.at("style").string();
            if (!context.fontStyleFaces.contains(style)) {
                top.at("style").fail("no font style \"" + style + "\"");
            }
            context.bitmapFontStyles[name] = style;
        }
        writeFileAtomic(context.out(name), dumpJsonLines(font));
        manifest.add(name);
        // Moved last, when every glyph has passed its checks; the set belongs to the Context from
        // here on.
        context.bitmapFontGlyphs[name] = std::move(characters);
    }
    manifest.commit();
}

// The order is fixed: styles are checked against the faces loaded by the copy, and drawing needs
// both the checked styles and the faces.
void prepareFonts(Context& context) {
    copyFaces(context);
    const json styles = bakeStyles(context);
    drawBitmapFonts(context, styles);
}

// Stops at the first character that cannot be drawn and names it at `place` in `file`. An unknown
// style is an error too, even for an empty text.
void checkGlyphs(const Context& context, const fs::path& file, const std::string& place,
                 const std::string& text, const std::string& style) {
    const auto styleFace = context.fontStyleFaces.find(style);
    if (styleFace == context.fontStyleFaces.end()) {
        throw BakeError(file, place, "unknown font style \"" + style + "\"");
    }
    const FontFace& face = *context.faces.at(styleFace->second);
    const FontFace& fallback = *context.faces.at(kFallbackFace);
    for (char32_t c : decodeUtf8(text)) {
        // Line breaks and tabs need no glyph. A space is not exempt and must be covered by one of
        // the faces.
        if (c == '\n' || c == '\t' || c == '\r' || face.has(c) || fallback.has(c)) {
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        throw BakeError(file, place, "glyph '" + encodeUtf8(c) + "' (" + code + ") is in neither font face");
    }
}

} // namespace dl::bake
