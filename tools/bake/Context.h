// What one bake run shares between its stages: where sources and outputs are, the stamps, and the indexes
// of what earlier stages made (pictures, font styles) that later stages check references against.
#pragma once

#include "bake/Image.h"
#include "bake/Stamps.h"
#include "bake/WorkerPool.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace dl::bake {

struct BakeOptions {
    std::filesystem::path source; ///< the content folder
    std::filesystem::path output; ///< the baked assets folder
    int jobs = 4;
    bool verbose = false;
    bool strict = false; ///< references to content not made yet fail instead of warning
};

/// A baked picture as later stages see it.
struct PictureInfo {
    std::filesystem::path source; ///< the SVG (or script output) it came from
    int width = 0;                ///< untrimmed size
    int height = 0;
    std::string hash; ///< of the trimmed pixels: changes whenever the picture does
    /// For a part cut from a parts sheet: the sheet's name and where the part lies on it (pixels, y down).
    std::string sheet;
    Rect onSheet;
};

class FontFace;

struct Context {
    explicit Context(BakeOptions opts)
        : options(std::move(opts)), cache(options.output / ".bake"), stamps(cache / "stamps"),
          slots(options.jobs) {}

    BakeOptions options;
    std::filesystem::path cache; ///< the baker's own working files, inside the output folder
    Stamps stamps;
    mutable JobSlots slots; ///< shared by every stage's jobs

    std::map<std::string, PictureInfo> pictures; ///< by picture name
    std::map<std::string, std::shared_ptr<const FontFace>>
        faces;                                         ///< by baked path, e.g. "fonts/wqy-microhei.ttc"
    std::map<std::string, std::string> fontStyleFaces; ///< style name to its face (baked path)
    std::map<std::string, std::set<char32_t>> bitmapFontGlyphs; ///< bitmap font file to its characters
    std::map<std::string, std::string> bitmapFontStyles; ///< bitmap font file to the style drawing the rest
    std::set<std::string> sounds;                        ///< baked sound names

    /// Where the glyph pictures of drawn bitmap fonts are written as SVG, for the pictures stage to pick up.
    std::filesystem::path drawnGlyphs() const { return cache / "glyphs"; }
    std::filesystem::path src(const std::string& relative) const { return options.source / relative; }
    std::filesystem::path out(const std::string& relative) const { return options.output / relative; }
    void log(const std::string& line) const;
};

} // namespace dl::bake
