#pragma once
// Builds widget trees from baked layout files: one tree a file, root first, in the fields of the layouts
// format. A truncated file, an unknown type or field, a field of the wrong kind, or a picture or font that
// does not exist is a LayoutError naming the file and the widget's path of names (unnamed widgets by type and
// place).
#include "engine/scene/Node.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class AssetCache;
class Engine;
class FontLibrary;

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LayoutLoader {
public:
    /// The style used by labels and button titles that name none.
    static constexpr std::string_view kDefaultLabelFont = "body";
    static constexpr std::string_view kDefaultButtonFont = "button";

    LayoutLoader(AssetCache& assets, FontLibrary& fonts);
    /// With the engine's assets and font library.
    explicit LayoutLoader(Engine& engine);

    /// The tree of a layout file (a path below the assets folder, e.g. "CUI/NewUI/Weapon.json").
    std::shared_ptr<Node> load(std::string_view file);
    /// Starts decoding the pictures of a layout file on worker threads, ahead of load(). Quiet: a missing or
    /// broken file is reported when it is loaded.
    void preload(std::string_view file);
    /// The texture files a layout file's pictures lie on, in its order; nothing for a missing or broken file.
    std::vector<std::string> textures(std::string_view file);
    /// The tree of a layout's JSON text; `file` names it in errors.
    std::shared_ptr<Node> parse(std::string_view json, const std::string& file);

private:
    AssetCache& assets_;
    FontLibrary& fonts_;
};

} // namespace dl
