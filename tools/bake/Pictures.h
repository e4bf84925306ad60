// Pictures: runs the drawing scripts, draws every SVG, trims clear borders, packs the small ones into atlas
// pages with a 2 px bleed and writes pictures.json. Fills Context::pictures for the later stages.
#pragma once

#include "bake/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>

#include <string>

namespace dl::bake {

/// The picture name an SVG source stands for: its path below the art root, `.svg` dropped, `.png` added
/// unless it already ends in `.png` or `.jpg`.
std::string pictureNameFor(const std::string& relativeSvgPath);

void bakePictures(Context& context);

/// Baked pictures read back whole and untrimmed, as the game shows them (for sheets and tracing). Each page
/// is decoded once.
class BakedPictures {
public:
    explicit BakedPictures(const Context& context);

    const Image& get(const std::string& name);

private:
    const Context& context_;
    std::filesystem::path indexFile_;
    std::shared_ptr<nlohmann::json> index_;
    std::map<size_t, Image> pages_;
    std::map<std::string, Image> pictures_;
};

} // namespace dl::bake
