// Font styles, the two faces and bitmap fonts. Styles come from content/fonts/*.json and are written, merged
// and checked, to fonts/styles.json; each face is copied beside them. Bitmap fonts (*.fnt) are checked
// against the pictures and copied to the path they have below content/fonts.
#pragma once

#include "bake/Context.h"

#include <filesystem>
#include <string>

namespace dl::bake {

/// The face every style falls back to for a missing glyph.
inline constexpr const char* kFallbackFace = "fonts/wqy-microhei.ttc";

void bakeFonts(Context& context);

/// Throws a BakeError when `text` has a character that neither the style's face nor the fallback face draws.
void checkGlyphs(const Context& context, const std::filesystem::path& file, const std::string& place,
                 const std::string& text, const std::string& style);

} // namespace dl::bake
