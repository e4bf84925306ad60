// Pictures: runs the drawing scripts, draws every SVG, trims clear borders, packs the small ones into atlas
// pages with a 2 px bleed and writes pictures.json. Fills Context::pictures for the later stages.
#pragma once

#include "bake/Context.h"

#include <string>

namespace dl::bake {

/// The picture name an SVG source stands for: its path below the art root, `.svg` dropped, `.png` added
/// unless it already ends in `.png` or `.jpg`.
std::string pictureNameFor(const std::string& relativeSvgPath);

void bakePictures(Context& context);

/// The drawn picture, whole and untrimmed, as the game would show it (for contact sheets).
Image loadBakedPicture(const Context& context, const std::string& name);

} // namespace dl::bake
