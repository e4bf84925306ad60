/*
 * Turns the JSON text of a layout into a tree of nodes. parse checks the outer shape, has the
 * textures preloaded and hands the root widget to Builder. There build works out a widget's path
 * and checks its keys, then make creates the node, applies its fields and calls build again for
 * each child. Values are read through Fields, which turns a value of the wrong kind into a
 * LayoutError carrying that path. textures and preload only walk the JSON for picture names and
 * create no nodes.
 */
#include "engine/widget/LayoutLoader.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace dl {

namespace {

using nlohmann::json;

// Keys that build accepts on every type. Acceptance here is not the last word: "touch" on a plain
// Node passes this check and is refused in make. "z" is read by the parent's loop over its
// children, so on the root it has no effect.
const std::set<std::string, std::less<>> kCommonFields = {
    "type",     "name",    "tag",     "x",     "y", "width", "height",  "anchor",  "scale",
    "rotation", "visible", "opacity", "color", "z", "touch", "swallow", "children"};

// Also the list of known types: build refuses a type that has no entry, which is why the last
// branch of make can assume a ScrollView or ListView. A new type needs both an entry here and its
// own branch there, or it would be built as a scroll view.
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> kTypeFields = {
    {"Node", {}},
    {"Panel", {"background", "fill", "scale9", "clip"}},
    {"Image", {"picture", "scale9"}},
    {"Button", {"normal", "pressed", "disabled", "scale9", "text", "font", "zoom", "enabled"}},
    {"CheckBox", {"box", "boxSelected", "check", "selected"}},
    {"Label", {"text", "font", "align", "wrap"}},
    {"BitmapLabel", {"text", "font", "align", "wrap"}},
    {"ProgressBar", {"picture", "percent", "direction", "scale9"}},
    {"Slider", {"bar", "progress", "knob", "percent", "scale9"}},
    {"ScrollView",
     {"direction", "innerWidth", "innerHeight", "bounce", "background", "fill", "scale9", "clip"}},
    {"ListView", {"direction", "gap", "bounce", "background", "fill", "scale9", "clip"}},
};

/// Reads the fields of one widget, failing with the file and widget path.
class Fields {
public:
    // Only a reference to the JSON is kept, so the parsed document must outlive this object; the
    // path is owned.
    Fields(const json& body, std::string where) : body_(body), where_(std::move(where)) {}

    // With a field the message reads "a.json: Shop/Label[1]: tag: expected a whole number"; with
    // an empty field that part and its colon are dropped. Being noreturn, it can close a branch of
    // a function that must return a value.
    [[noreturn]] void fail(std::string_view field, const std::string& why) const {
        throw LayoutError(where_ + (field.empty() ? "" : ": " + std::string(field)) + ": " + why);
    }
    bool has(std::string_view key) const { return body_.contains(key); }
    // The key must be present. at() throws the JSON library's own exception otherwise, and that is
    // no std::runtime_error, so the catches in build would let it through without a path. Callers
    // therefore ask has() first.
    const json& raw(std::string_view key) const { return body_.at(key); }

    // Like the other readers with a fallback, this uses it only when the key is absent. A key that
    // is present with the wrong kind of value, null included, is an error.
    float number(std::string_view key, float fallback) const {
        if (!has(key)) {
            return fallback;
        }
        const json& v = raw(key);
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            fail(key, "expected a number");
        }
        return v.get<float>();
    }
    int integer(std::string_view key, int fallback) const {
        if (!has(key)) {
            return fallback;
        }
        const json& v = raw(key);
        // The parser stores 3 as an integer and 3.0 as a float, so 3.0 is refused here although
        // number() would take it.
        if (!v.is_number_integer()) {
            fail(key, "expected a whole number");
        }
        return v.get<int>();
    }
    bool boolean(std::string_view key, bool fallback) const {
        if (!has(key)) {
            return fallback;
        }
        if (!raw(key).is_boolean()) {
            fail(key, "expected true or false");
        }
        return raw(key).get<bool>();
    }
    std::string text(std::string_view key, std::string fallback = {}) const {
        if (!has(key)) {
            return fallback;
        }
        if (!raw(key).is_string()) {
            fail(key, "expected a text");
        }
        return raw(key).get<std::string>();
    }
    // Returns exactly count values, so callers index the result without checking its size. The key
    // must be present, and shape is the wording shown in the error.
    std::vector<float> numbers(std::string_view key, std::size_t count, const char* shape) const {
        const json& v = raw(key);
        if (!v.is_array() || v.size() != count) {
            fail(key, std::string("expected ") + shape);
        }
        std::vector<float> out;
        for (const json& n : v) {
            if (!n.is_number()) {
                fail(key, std::string("expected ") + shape);
            }
            out.push_back(n.get<float>());
        }
        return out;
    }
    std::optional<Vec2> pair(std::string_view key) const {
        if (!has(key)) {
            return std::nullopt;
        }
        auto v = numbers(key, 2, "[a, b]");
        return Vec2{v[0], v[1]};
    }
    std::optional<WidgetPicture::Insets> insets() const {
        if (!has("scale9")) {
            return std::nullopt;
        }
        // The array order is left, top, right, bottom, and it is passed on to Insets in that
        // order.
        auto v = numbers("scale9", 4, "[left, top, right, bottom]");
        return WidgetPicture::Insets{v[0], v[1], v[2], v[3]};
    }
    std::optional<Color4> colour(std::string_view key) const {
        if (!has(key)) {
            return std::nullopt;
        }
        const json& v = raw(key);
        if (!v.is_array() || v.size() < 3 || v.size() > 4) {
            fail(key, "expected a colour [r, g, b] or [r, g, b, a]");
        }
        // Alpha starts at 255, so three components give an opaque colour: [255, 127.5, 0] becomes
        // 255, 128, 0, 255.
        std::uint8_t c[4] = {255, 255, 255, 255};
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The range is checked before rounding, which guarantees that the result fits in a
            // byte.
            if (!v[i].is_number() || v[i].get<double>() < 0 || v[i].get<double>() > 255) {
                fail(key, "colour components are numbers from 0 to 255");
            }
            c[i] = static_cast<std::uint8_t>(std::lround(v[i].get<double>()));
        }
        return Color4{c[0], c[1], c[2], c[3]};
    }
    template <typename E>
    E choice(std::string_view key, E fallback, const std::map<std::string, E>& options) const {
        if (!has(key)) {
            return fallback;
        }
        // A value that is not a string is treated like an unknown name, so both get the list of
        // valid names. The map is sorted, so for "align" that list reads "center, left, right".
        auto found = raw(key).is_string() ? options.find(raw(key).get<std::string>()) : options.end();
        if (found == options.end()) {
            std::string names;
            for (const auto& [name, value] : options) {
                names += (names.empty() ? "" : ", ") + name;
            }
            fail(key, "expected one of " + names);
        }
        return found->second;
    }

private:
    const json& body_;
    std::string where_;
};

/// The textures a layout's pictures lie on, in the order the layout names them.
std::vector<std::string> pictureTextures(AssetCache& assets, const json& root) {
    // Matched by key alone, whatever the widget's type. A new picture field has to be added here
    // too, or its texture is left out of the preload.
    static const std::set<std::string, std::less<>> kPictureFields = {
        "picture", "background",  "normal", "pressed",  "disabled", "box",
        "check",   "boxSelected", "bar",    "progress", "knob"};
    std::vector<std::string> textures;
    // An explicit stack of pointers into root takes the place of recursion, so root must not
    // change during the walk.
    std::vector<const json*> open{&root};
    while (!open.empty()) {
        const json& widget = *open.back();
        open.pop_back();
        // Malformed entries are passed over quietly here; build is the one that reports them.
        if (!widget.is_object()) {
            continue;
        }
        for (const auto& [key, value] : widget.items()) {
            if (value.is_string() && kPictureFields.contains(key)) {
                // Pictures with no texture name are skipped. Two pictures on the same texture put
                // it in the result twice.
                if (auto texture = assets.textureOf(value.get<std::string>()); !texture.empty()) {
                    textures.push_back(std::move(texture));
                }
            }
        }
        if (widget.contains("children") && widget["children"].is_array()) {
            for (const auto& child : widget["children"]) {
                open.push_back(&child);
            }
        }
    }
    return textures;
}

// Serves one parse. Nodes under construction are held by local shared pointers down the recursion,
// so an error at any depth unwinds them and the caller gets no partial tree. The call depth
// follows the nesting of the layout.
class Builder {
public:
    Builder(AssetCache& assets, FontLibrary& fonts, std::string file)
        : assets_(assets), fonts_(fonts), file_(file) {}

    // index is the widget's place among its siblings and is used only in messages; parentPath is
    // empty for the root.
    std::shared_ptr<Node> build(const json& body, const std::string& parentPath, std::size_t index) {
        if (!body.is_object()) {
            throw LayoutError(file_ + ": " + parentPath + "[" + std::to_string(index) +
                              "]: expected a widget object");
        }
        // A missing type and one that is not a string both become empty, and are reported as
        // "missing" once the path is known.
        const std::string type = body.contains("type") && body["type"].is_string()
                                     ? body["type"].get<std::string>()
                                     : std::string();
        // An unnamed Label that is the second child of "Shop" gets the path "Shop/Label[1]", while
        // one named "title" gets "Shop/title". An empty name counts as none.
        std::string self =
            body.contains("name") && body["name"].is_string() && !body["name"].get<std::string>().empty()
                ? body["name"].get<std::string>()
                : (type.empty() ? "widget" : type) + "[" + std::to_string(index) + "]";
        const std::string path = parentPath.empty() ? self : parentPath + "/" + self;
        Fields f(body, file_ + ": " + path);
        auto fields = kTypeFields.find(type);
        if (fields == kTypeFields.end()) {
            f.fail("type", type.empty() ? "missing" : "unknown widget type '" + type + "'");
        }
        // Checked before anything is created, so a misspelt key is an error and not a setting
        // silently ignored.
        for (const auto& [key, value] : body.items()) {
            if (!kCommonFields.contains(key) && !fields->second.contains(key)) {
                f.fail(key, "not a field of a " + type);
            }
        }
        try {
            return make(type, f, path);
        } catch (const AssetError& e) {
            // Asset errors know nothing of the layout, so the widget's path is put in front of
            // them here.
            f.fail("", e.what());
        } catch (const LayoutError&) {
            // LayoutError is itself a std::runtime_error, so it has to be caught ahead of the next
            // clause. Without this rethrow, each enclosing widget would add its own path to an
            // error from a deeply nested child.
            throw;
        } catch (const std::runtime_error& e) {
            f.fail("", e.what());
        }
    }

private:
    // Works in a fixed order: create by type, apply the common fields, then add the children. Each
    // child comes back from build complete with its own subtree before it is attached.
    std::shared_ptr<Node> make(const std::string& type, const Fields& f, const std::string& path) {
        std::shared_ptr<Node> node;
        std::shared_ptr<ScrollView> scroll;
        std::shared_ptr<ListView> list;
        const bool panelLike = type == "Panel" || type == "ScrollView" || type == "ListView";
        // Either key alone counts as giving a size, and the other becomes 0: a lone width of 200
        // yields 200 by 0. With neither, the widget keeps the size it was created with.
        const std::optional<Size> size =
            f.has("width") || f.has("height")
                ? std::optional<Size>(Size{f.number("width", 0), f.number("height", 0)})
                : std::nullopt;
        if (type == "Node") {
            node = Node::create();
        } else if (type == "Panel") {
            auto panel = Panel::create();
            if (f.has("background")) {
                panel->setBackground(assets_, f.text("background"), f.insets());
            }
            panel->setFill(f.colour("fill"));
            panel->setClipping(f.boolean("clip", false));
            node = panel;
        } else if (type == "Image") {
            node = ImageView::create(assets_, f.text("picture"), f.insets());
        } else if (type == "Button") {
            auto button =
                Button::create(assets_, f.text("normal"), f.text("pressed"), f.text("disabled"), f.insets());
            // Of the three pictures only the normal one is required here; "pressed" and "disabled"
            // may be left out.
            if (button->normalPicture().empty()) {
                f.fail("normal", "a button needs its normal picture");
            }
            // A font without a text still calls setTitle, with an empty title in that style. With
            // neither key, setTitle is not called at all.
            if (f.has("text") || f.has("font")) {
                button->setTitle(font(f, LayoutLoader::kDefaultButtonFont), f.text("text"));
            }
            button->setPressZoom(f.number("zoom", Button::kDefaultZoom));
            button->setEnabled(f.boolean("enabled", true));
            node = button;
        } else if (type == "CheckBox") {
            auto box = CheckBox::create(assets_, f.text("box"), f.text("check"), f.text("boxSelected"));
            box->setSelected(f.boolean("selected", false));
            node = box;
        } else if (type == "Label") {
            auto label = Label::create(font(f, LayoutLoader::kDefaultLabelFont), f.text("text"));
            label->setAlignment(align(f));
            label->setWrapWidth(f.number("wrap", 0));
            node = label;
        } else if (type == "BitmapLabel") {
            // There is no default style to fall back on: the value goes to bitmapFont as a file,
            // whereas Label looks its font up among the library's styles.
            if (!f.has("font")) {
                f.fail("font", "a bitmap label needs its font file");
            }
            auto label = BitmapLabel::create(fonts_.bitmapFont(f.text("font"), assets_));
            label->setAlignment(align(f));
            label->setWrapWidth(f.number("wrap", 0));
            label->setString(f.text("text"));
            node = label;
        } else if (type == "ProgressBar") {
            using D = ProgressBar::Direction;
            auto bar = ProgressBar::create(
                assets_, f.text("picture"),
                f.choice("direction", D::FromLeft,
                         std::map<std::string, D>{{"left", D::FromLeft}, {"right", D::FromRight}}));
            bar->setPercent(f.number("percent", 100));
            node = bar;
        } else if (type == "Slider") {
            auto slider =
                Slider::create(assets_, f.text("bar"), f.text("progress"), f.text("knob"), f.insets());
            slider->setPercent(f.number("percent", 0));
            node = slider;
        } else {
            // For a ListView both pointers refer to the same object, while a plain ScrollView
            // leaves list null. Code further down must therefore test list before scroll.
            scroll =
                type == "ListView" ? (list = std::make_shared<ListView>()) : std::make_shared<ScrollView>();
            using D = ScrollView::Direction;
            scroll->setDirection(f.choice("direction", D::Vertical,
                                          std::map<std::string, D>{{"vertical", D::Vertical},
                                                                   {"horizontal", D::Horizontal},
                                                                   {"both", D::Both}}));
            scroll->setBounces(f.boolean("bounce", true));
            if (f.has("background")) {
                scroll->setBackground(assets_, f.text("background"), f.insets());
            }
            scroll->setFill(f.colour("fill"));
            // Scrolling types clip unless told otherwise, the opposite of the default for Panel
            // above.
            scroll->setClipping(f.boolean("clip", true));
            if (list) {
                list->setGap(f.number("gap", 0));
            }
            node = scroll;
        }

        node->setName(f.text("name"));
        node->setTag(f.integer("tag", -1));
        // Containers default to their lower left corner and everything else to its centre, so x
        // and y mean a different point depending on the type.
        node->setAnchor(f.pair("anchor").value_or(panelLike ? Vec2{0, 0} : Vec2{0.5f, 0.5f}));
        const bool textSized = type == "Label" || type == "BitmapLabel";
        // Labels accept "width" and "height" but do not use them; their line width comes from
        // "wrap". For images and check boxes this call also fixes the size against later picture
        // changes.
        if (size && !textSized) {
            node->setContentSize(*size);
        }
        // A ListView is left out because it works out its inner size from its items in
        // refreshView. For a plain ScrollView the view size is already set above, and the jump
        // comes last so that it acts on the final inner size.
        if (scroll && !list) {
            scroll->setInnerSize({f.number("innerWidth", 0), f.number("innerHeight", 0)});
            scroll->jumpToTop();
        }
        node->setPosition(f.number("x", 0), f.number("y", 0));
        if (auto scale = f.pair("scale")) {
            node->setScale(scale->x, scale->y);
        }
        node->setRotation(f.number("rotation", 0));
        node->setVisible(f.boolean("visible", true));
        const int opacity = f.integer("opacity", 255);
        // Tested as an int before the cast, which would otherwise wrap 256 round to 0, fully
        // transparent.
        if (opacity < 0 || opacity > 255) {
            f.fail("opacity", "expected 0 to 255");
        }
        node->setOpacity(static_cast<std::uint8_t>(opacity));
        // A fourth component is checked for range but dropped; transparency comes from "opacity".
        if (auto tint = f.colour("color")) {
            node->setColor({tint->r, tint->g, tint->b});
        }
        // Null for nodes that are not widgets, which matters only if the layout asks for touches.
        auto* widget = dynamic_cast<Widget*>(node.get());
        if (f.has("touch") || f.has("swallow")) {
            if (!widget) {
                f.fail(f.has("touch") ? "touch" : "swallow", "only widgets take touches, not a " + type);
            }
            // Read before setTouchEnabled is called, so that the default is the widget's setting
            // as it was created.
            const bool swallow = f.boolean("swallow", widget->swallowsTouches());
            // Asking to swallow touches implies taking them: "swallow": true alone turns touch on.
            // An explicit "touch" wins, so "touch": false with "swallow": true stays off, and
            // "swallow": false alone leaves touch as it was.
            widget->setTouchEnabled(
                f.boolean("touch", widget->touchEnabled() || f.boolean("swallow", false)));
            widget->setSwallowTouches(swallow);
        }

        if (f.has("children")) {
            const json& children = f.raw("children");
            if (!children.is_array()) {
                f.fail("children", "expected a list of widgets");
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                auto child = build(children[i], path, i);
                int z = 0;
                // The child is known to be an object here, since build has thrown for anything
                // else.
                if (children[i].contains("z")) {
                    z = Fields(children[i], file_).integer("z", 0);
                }
                if (list) {
                    // The list positions its items itself, so a child's own "x" and "y" are
                    // overwritten. pushBackItem takes no z, hence the separate call after it.
                    list->pushBackItem(child);
                    child->setLocalZ(z);
                } else if (scroll) {
                    // Children go into the inner area, which is what scrolls, and not onto the
                    // scroll view itself.
                    scroll->inner()->addChild(child, z);
                } else {
                    node->addChild(child, z);
                }
            }
        }
        return node;
    }

    std::shared_ptr<TextFont> font(const Fields& f, std::string_view fallback) {
        std::string name = f.text("font", std::string(fallback));
        // Asked first so that an unknown style is reported against the "font" field of this
        // widget.
        if (!fonts_.hasStyle(name)) {
            f.fail("font", "no font style '" + name + "'");
        }
        return fonts_.font(name);
    }

    TextAlign align(const Fields& f) {
        return f.choice("align", TextAlign::Left,
                        std::map<std::string, TextAlign>{{"left", TextAlign::Left},
                                                         {"center", TextAlign::Center},
                                                         {"right", TextAlign::Right}});
    }

    AssetCache& assets_;
    FontLibrary& fonts_;
    std::string file_;
};

} // namespace

// Both are kept by reference and must outlive the loader.
LayoutLoader::LayoutLoader(AssetCache& assets, FontLibrary& fonts) : assets_(assets), fonts_(fonts) {
}

LayoutLoader::LayoutLoader(Engine& engine) : LayoutLoader(engine.assets(), engine.service<FontLibrary>()) {
}

std::shared_ptr<Node> LayoutLoader::load(std::string_view file) {
    std::string text;
    try {
        text = assets_.readText(file);
    } catch (const AssetError& e) {
        // Rethrown as a LayoutError so that an unreadable file reaches callers of load in the same
        // form as a malformed one.
        throw LayoutError(std::string(file) + ": " + e.what());
    }
    return parse(text, std::string(file));
}

void LayoutLoader::preload(std::string_view file) {
    assets_.preloadTextures(textures(file));
}

std::vector<std::string> LayoutLoader::textures(std::string_view file) {
    if (!assets_.exists(file)) {
        return {};
    }
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so
    // it falls through to the empty result.
    json root = json::parse(assets_.readText(file), nullptr, false);
    if (root.is_object() && root.contains("root")) {
        try {
            return pictureTextures(assets_, root["root"]);
        } catch (const AssetError&) {
            // Told when the layout is built.
        }
    }
    return {};
}

std::shared_ptr<Node> LayoutLoader::parse(std::string_view text, const std::string& file) {
    // Exceptions are off here as well, so that a syntax error can be reported below with the
    // file's name.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        throw LayoutError(file + ": not valid JSON (truncated or mistyped)");
    }
    if (!root.is_object() || !root.contains("root")) {
        throw LayoutError(file + ": expected {\"root\": widget}");
    }
    // A layout's pictures decode side by side before its tree is built.
    assets_.preloadTextures(pictureTextures(assets_, root["root"]));
    Builder builder(assets_, fonts_, file);
    // With an empty parent path and index 0, an unnamed root Panel is called "Panel[0]" in
    // messages.
    return builder.build(root["root"], "", 0);
}

} // namespace dl
