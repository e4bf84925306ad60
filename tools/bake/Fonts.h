// Font styles, the two faces and bitmap fonts. Styles come from content/fonts/*.json and are written, merged
// and checked, to fonts/styles.json; each face is copied beside them. Bitmap fonts (*.fnt, or *.fnt.json to
// draw one from a style) are checked against the pictures and written to their path below content/fonts.
#pragma once

#include "bake/Context.h"

#include <filesystem>
#include <string>

namespace dl::bake {

/// The face every style falls back to for a missing glyph.
inline constexpr const char* kFallbackFace = "fonts/wqy-microhei.ttc";

/// Before the pictures: copies the faces, writes the styles and draws the glyphs of the bitmap fonts that are
/// made from a style (content/fonts/PATH.fnt.json) as SVG into Context::drawnGlyphs().
void prepareFonts(Context& context);
/// After the pictures: checks and writes every bitmap font, written by hand or made from a style.
void bakeBitmapFonts(Context& context);

/// Throws a BakeError when `text` has a character that neither the style's face nor the fallback face draws.
void checkGlyphs(const Context& context, const std::filesystem::path& file, const std::string& place,
                 const std::string& text, const std::string& style);

} // namespace dl::bake
