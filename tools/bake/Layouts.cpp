/*
 * Bakes the layout sources into self-contained widget trees under CUI. For each layout, expand
 * resolves includes and kit styles into plain fields, check compares the merged tree with the
 * field tables below, and dumpWidget writes it out. One LayoutBaker serves the whole run, so the
 * kit is read once and includes are cached between layouts. The checks look up pictures, font
 * styles and bitmap fonts in the Context, so those tables must be filled before bakeLayouts runs.
 * A failed check throws and ends the run before the manifest is committed.
 */
#include "bake/Layouts.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/FontFace.h"
#include "bake/Fonts.h"
#include "bake/JsonCheck.h"
#include "bake/Manifest.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace dl::bake {

namespace {

using nlohmann::json;

// The kind of value a field takes. The tables below map field names to a kind, and checkField
// holds the test for it, so a new kind needs a case there.
enum class Field {
    Number,
    Integer,
    Bool,
    Pair,
    Quad,
    Colour,
    Picture,
    Style,
    BitmapFont,
    Text,
    Align,
    Direction,
    Fill
};

// Fields accepted on any widget type. "include" and "style" are absent because expand uses them
// up, and "children" because check handles it before it looks here.
const std::map<std::string, Field, std::less<>> kCommonFields = {
    {"type", Field::Text},       {"name", Field::Text},    {"tag", Field::Integer},
    {"x", Field::Number},        {"y", Field::Number},     {"width", Field::Number},
    {"height", Field::Number},   {"anchor", Field::Pair},  {"scale", Field::Pair},
    {"rotation", Field::Number}, {"visible", Field::Bool}, {"opacity", Field::Integer},
    {"color", Field::Colour},    {"z", Field::Integer},    {"touch", Field::Bool},
    {"swallow", Field::Bool},
};

// The extra fields of each type; its keys are also the list of valid types, which is why Node has
// an empty entry. The same name can differ by type: "font" is a text style on a Label but a bitmap
// font on a BitmapLabel.
const std::map<std::string, std::map<std::string, Field, std::less<>>, std::less<>> kTypeFields = {
    {"Node", {}},
    {"Panel",
     {{"background", Field::Picture}, {"fill", Field::Fill}, {"scale9", Field::Quad}, {"clip", Field::Bool}}},
    {"Image", {{"picture", Field::Picture}, {"scale9", Field::Quad}}},
    {"Button",
     {{"normal", Field::Picture},
      {"pressed", Field::Picture},
      {"disabled", Field::Picture},
      {"scale9", Field::Quad},
      {"text", Field::Text},
      {"font", Field::Style},
      {"zoom", Field::Number},
      {"enabled", Field::Bool}}},
    {"CheckBox",
     {{"box", Field::Picture},
      {"boxSelected", Field::Picture},
      {"check", Field::Picture},
      {"selected", Field::Bool}}},
    {"Label",
     {{"text", Field::Text}, {"font", Field::Style}, {"align", Field::Align}, {"wrap", Field::Number}}},
    {"BitmapLabel",
     {{"text", Field::Text}, {"font", Field::BitmapFont}, {"align", Field::Align}, {"wrap", Field::Number}}},
    {"ProgressBar",
     {{"picture", Field::Picture},
      {"percent", Field::Number},
      {"direction", Field::Direction},
      {"scale9", Field::Quad}}},
    {"Slider",
     {{"bar", Field::Picture},
      {"progress", Field::Picture},
      {"knob", Field::Picture},
      {"percent", Field::Number},
      {"scale9", Field::Quad}}},
    {"ScrollView",
     {{"direction", Field::Direction},
      {"innerWidth", Field::Number},
      {"innerHeight", Field::Number},
      {"bounce", Field::Bool},
      {"background", Field::Picture},
      {"fill", Field::Fill},
      {"scale9", Field::Quad},
      {"clip", Field::Bool}}},
    {"ListView",
     {{"direction", Field::Direction},
      {"gap", Field::Number},
      {"bounce", Field::Bool},
      {"background", Field::Picture},
      {"fill", Field::Fill},
      {"scale9", Field::Quad},
      {"clip", Field::Bool}}},
};

bool isNumbers(const json& value, size_t count) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    return std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
}

// A widget a line, children indented below their parent: readable and small.
void dumpWidget(const json& widget, const std::string& indent, std::string& text) {
    json fields = widget;
    fields.erase("children");
    // nlohmann::json keeps members sorted by name, so the order of fields in the source does not
    // change the output.
    std::string line = fields.dump();
    if (!widget.contains("children")) {
        text += indent + line;
        return;
    }
    // Reopens the object to add the list by hand: {"type":"Node"} loses its brace and goes on with
    // ,"children": [. With no other fields only { is left, and a comma there would break the JSON.
    line.pop_back();
    text += indent + line + (fields.empty() ? "" : ",") + "\"children\": [\n";
    const auto& children = widget["children"];
    for (size_t i = 0; i < children.size(); ++i) {
        dumpWidget(children[i], indent + "  ", text);
        text += i + 1 < children.size() ? ",\n" : "\n";
    }
    text += indent + "]}";
}

class LayoutBaker {
public:
    // The kit is optional. Without it kit_ stays an empty object, and the first use of a style
    // fails in applyStyle.
    explicit LayoutBaker(Context& context) : context_(context), root_(context.src("layouts")) {
        const fs::path kitFile = root_ / "kit.json";
        if (fs::exists(kitFile)) {
            kit_ = readJson(kitFile);
            JsonPlace(kitFile, kit_).allowOnly({"styles"});
        }
    }

    /// Returns the baked file's path below the output folder.
    std::string bake(const fs::path& file) {
        const json source = readJson(file);
        const JsonPlace top(file, source);
        top.allowOnly({"root"});
        // Must come before check, which would refuse "include" and "style" as unknown fields. It
        // also lets an include or style supply just part of a widget, even one without a type.
        json root = expand(top.required("root"), 0);
        // Errors from here name the layout file and the path in the merged tree. If an include
        // brings two children, the widget's own first child is reported as children[2]. Nothing
        // has been written yet, so a failing layout leaves its earlier output alone.
        check(JsonPlace(file, root, "root"));
        const std::string name = relativeName(file, root_);
        std::string text = "{\"root\":\n";
        dumpWidget(root, "  ", text);
        writeFileAtomic(context_.out("CUI/" + name), text + "\n}\n");
        return "CUI/" + name;
    }

private:
    // Applies a named kit style (and the styles it names first) under the fields in `into`.
    void applyStyle(const JsonPlace& at, const std::string& name, json& into, int depth) {
        const fs::path kitFile = root_ / "kit.json";
        if (!kit_.contains("styles") || !kit_["styles"].contains(name)) {
            at.fail("no style \"" + name + "\" in the kit");
        }
        // A loop has no end of its own, so the depth limit stops it. Depths 0 to 16 pass, so an
        // honest chain of more than 17 styles would fail here too.
        if (depth > 16) {
            at.fail("styles refer to each other in a loop");
        }
        const JsonPlace style(kitFile, kit_["styles"][name], "styles." + name);
        if (!style.value().is_object()) {
            style.fail("a style is an object of widget fields");
        }
        json fields = style.value();
        if (fields.contains("style")) {
            // The named styles are gathered in a fresh object, so that this style's fields are
            // merged over them and not over what into already holds. A base of width 100 and
            // height 40 under a style with width 200 gives 200 and 40. merge_patch drops a base
            // field that the style sets to null.
            json base = json::object();
            for (const auto& baseName : styleNames(style.at("style"))) {
                applyStyle(style.at("style"), baseName, base, depth + 1);
            }
            fields.erase("style");
            base.merge_patch(fields);
            fields = base;
        }
        // Replaces fields already in into, so a later style wins over an earlier one and over the
        // include.
        for (auto& [key, value] : fields.items()) {
            into[key] = value;
        }
    }

    static std::vector<std::string> styleNames(const JsonPlace& at) {
        if (at.value().is_string()) {
            return {at.string()};
        }
        std::vector<std::string> names;
        // The is_array test keeps any other value out of the loop, so it reaches the failure
        // below. An empty list is accepted and names no style.
        for (size_t i = 0; at.value().is_array() && i < at.value().size(); ++i) {
            names.push_back(at.at(i).string());
        }
        if (!at.value().is_array() && names.empty()) {
            at.fail("style is a name or a list of names");
        }
        return names;
    }

    // Include first, then styles in order, then the widget's own fields; children of an include come first.
    json expand(const JsonPlace& widget, int depth) {
        if (!widget.value().is_object()) {
            widget.fail("a widget is an object");
        }
        // depth grows by one for each include and also for each level of children, so the limit
        // holds for the two together. It ends an include that reaches itself through one of its
        // children as well.
        if (depth > 32) {
            widget.fail("includes nest too deep (an include includes itself?)");
        }
        json out = json::object();
        json children = json::array();
        if (widget.has("include")) {
            const std::string name = widget.at("include").string();
            const fs::path file = root_ / (name + ".json");
            // The underscore is tested on the last part of the name, so "parts/_row" finds
            // parts/_row.json. bakeLayouts skips files named this way, so an include is not baked
            // as a layout of its own.
            if (!fs::path(name).filename().string().starts_with("_") || !fs::exists(file)) {
                widget.at("include").fail("no include \"" + name + "\" (a file _NAME.json under layouts)");
            }
            const json& included = loadInclude(file);
            // The place carries the include's own file, so mistakes in its structure are reported
            // against that file and not the layout that uses it.
            out = expand(JsonPlace(file, included, "root"), depth + 1);
            // Set aside so that the widget's own children can be added after them; the joined list
            // is put back at the end.
            if (out.contains("children")) {
                children = out["children"];
                out.erase("children");
            }
        }
        if (widget.has("style")) {
            for (const auto& name : styleNames(widget.at("style"))) {
                applyStyle(widget.at("style"), name, out, 0);
            }
        }
        // Runs last so that the widget has the final word: width 100 from the include, 200 from a
        // style and 300 here ends as 300. A value is replaced whole, lists included.
        for (const auto& [key, value] : widget.value().items()) {
            if (key != "include" && key != "style" && key != "children") {
                out[key] = value;
            }
        }
        if (widget.has("children")) {
            const auto list = widget.at("children");
            if (!list.value().is_array()) {
                list.fail("children is a list of widgets");
            }
            for (size_t i = 0; i < list.value().size(); ++i) {
                children.push_back(expand(list.at(i), depth + 1));
            }
        }
        // An empty list is left out, so dumpWidget writes such a widget on a single line.
        if (!children.empty()) {
            out["children"] = std::move(children);
        }
        return out;
    }

    const json& loadInclude(const fs::path& file) {
        auto it = includes_.find(file);
        if (it == includes_.end()) {
            json source = readJson(file);
            JsonPlace(file, source).allowOnly({"root"});
            // Must precede the move below: operator[] on a missing "root" would quietly add a null
            // one. As it throws before emplace, a bad file never enters the cache.
            JsonPlace(file, source).required("root");
            it = includes_.emplace(file, std::move(source["root"])).first;
        }
        return it->second;
    }

    // Expects a tree that expand has finished. It tests this widget's fields against the tables
    // and calls itself for each child.
    void check(const JsonPlace& widget) {
        const std::string type = widget.required("type").string();
        const auto typeFields = kTypeFields.find(type);
        if (typeFields == kTypeFields.end()) {
            widget.at("type").fail("unknown widget type \"" + type + "\"");
        }
        // Covers text drawn in a default font. When "font" is given, checkField tests the text
        // against that font instead.
        if (widget.has("text") && !widget.has("font")) {
            // The game draws a label with no font in "body", a button's title in "button".
            if (type == "BitmapLabel") {
                widget.at("text").fail("a bitmap label needs its font");
            }
            checkGlyphs(context_, widget.file(), widget.at("text").path(), widget.at("text").string(),
                        type == "Button" ? "button" : "body");
        }
        for (const auto& [key, value] : widget.value().items()) {
            const JsonPlace field = widget.at(key);
            if (key == "children") {
                for (size_t i = 0; i < value.size(); ++i) {
                    check(field.at(i));
                }
                continue;
            }
            // Common fields are looked up first, so an entry of the same name in a type's own
            // table would have no effect.
            auto kind = kCommonFields.find(key);
            if (kind == kCommonFields.end()) {
                kind = typeFields->second.find(key);
                if (kind == typeFields->second.end()) {
                    field.fail("unknown field for a " + type);
                }
            }
            checkField(widget, field, kind->second);
        }
    }

    // The values read here are thrown away; the checked reads are called for the exception they
    // raise on a wrong type.
    void checkField(const JsonPlace& widget, const JsonPlace& field, Field kind) {
        const json& value = field.value();
        switch (kind) {
        case Field::Number:
            field.number();
            break;
        case Field::Integer:
            field.integer();
            break;
        case Field::Bool:
            field.boolean();
            break;
        case Field::Text:
            field.string();
            break;
        case Field::Pair:
            if (!isNumbers(value, 2)) {
                field.fail("expected [a, b]");
            }
            break;
        case Field::Quad:
            if (!isNumbers(value, 4)) {
                field.fail("expected [left, top, right, bottom]");
            }
            break;
        case Field::Colour:
        case Field::Fill:
            if (!(isNumbers(value, 3) || isNumbers(value, 4))) {
                field.fail("expected a colour [r, g, b] or [r, g, b, a]");
            }
            break;
        case Field::Picture:
            field.picture(context_);
            break;
        case Field::Align:
            // A value that is not a string equals none of these names, so it fails here too
            // without a type test of its own.
            if (value != "left" && value != "center" && value != "right") {
                field.fail("align is left, center or right");
            }
            break;
        case Field::Direction:
            if (value != "left" && value != "right" && value != "vertical" && value != "horizontal" &&
                value != "both") {
                field.fail("unknown direction");
            }
            break;
        case Field::Style: {
            const std::string style = field.string();
            if (!context_.fontStyleFaces.contains(style)) {
                field.fail("no font style \"" + style + "\"");
            }
            // The glyph check sits with the font because the two fields must fit each other; a
            // font without text has nothing to test.
            if (widget.has("text")) {
                checkGlyphs(context_, widget.file(), widget.at("text").path(), widget.at("text").string(),
                            style);
            }
            break;
        }
        case Field::BitmapFont: {
            const std::string font = field.string();
            const auto glyphs = context_.bitmapFontGlyphs.find(font);
            if (glyphs == context_.bitmapFontGlyphs.end()) {
                field.fail("no bitmap font \"" + font + "\"");
            }
            if (widget.has("text")) {
                const auto style = context_.bitmapFontStyles.find(font);
                for (char32_t c : decodeUtf8(widget.at("text").string())) {
                    if (glyphs->second.contains(c) || c == U' ' || c == U'\n') {
                        continue; // spaces and line breaks need no picture
                    }
                    // A missing picture is an error only if the font has no text style to fall
                    // back on. Each such character is tested alone, since the others come from the
                    // bitmap font.
                    if (style != context_.bitmapFontStyles.end()) {
                        // Characters with no picture are drawn in the font's text style.
                        checkGlyphs(context_, widget.file(), widget.at("text").path(), encodeUtf8(c),
                                    style->second);
                    } else {
                        widget.at("text").fail("bitmap font " + font + " has no glyph '" + encodeUtf8(c) +
                                               "'");
                    }
                }
            }
            break;
        }
        }
    }

    // Held by reference, so the Context must outlive the baker.
    Context& context_;
    fs::path root_;
    json kit_ = json::object();
    // The "root" value of each include read so far, by path. expand keeps a reference to one entry
    // while nested includes add others; std::map leaves its entries in place on insertion, but a
    // container that moves them would break this.
    std::map<fs::path, json> includes_;
};

} // namespace

void bakeLayouts(Context& context) {
    LayoutBaker baker(context);
    Manifest manifest(context, "layouts");
    const fs::path root = context.src("layouts");
    for (const auto& file : listFiles(root, ".json")) {
        const std::string name = file.filename().string();
        // The kit is skipped only at the top of the layouts folder, so a kit.json in a subfolder
        // is baked as a layout. The underscore rule looks at the bare file name and holds at any
        // depth.
        if (relativeName(file, root) == "kit.json" || name.starts_with("_")) {
            continue;
        }
        manifest.add(baker.bake(file));
    }
    // Reached only when all layouts have passed, since a BakeError from bake leaves the loop and
    // skips it.
    manifest.commit();
}

} // namespace dl::bake
