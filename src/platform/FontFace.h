#pragma once
// One TrueType face opened at one pixel size: whether it has a glyph, the glyph's coverage mask (plain or
// stroked with an outline of a given width), and the face's vertical metrics. Masks are cropped to their ink;
// their offsets are in pixels from the pen on the baseline, y down. Not thread-safe; one per face and size.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct _TTF_Font;

namespace dl {

/// 8-bit coverage of one glyph, cropped to its ink. `left`/`top` place the mask's top-left corner relative to
/// the pen position on the baseline (y down). An empty mask (a space) has zero size but a real advance.
struct GlyphMask {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<std::uint8_t> alpha; ///< width * height, rows top first
};

class FontFace {
public:
    /// Opens `file` at `pixelSize`; throws std::runtime_error naming the file when it cannot.
    FontFace(const std::filesystem::path& file, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool hasGlyph(char32_t c) const;
    /// The glyph's coverage; with `outline` > 0 the stroke of that width around the glyph's contours.
    GlyphMask glyph(char32_t c, int outline = 0);
    /// Horizontal kerning between two glyphs, in pixels (usually 0 or negative).
    int kerning(char32_t left, char32_t right) const;

    int pixelSize() const { return pixelSize_; }
    int ascent() const;   ///< pixels above the baseline
    int descent() const;  ///< pixels below the baseline (positive)
    int lineSkip() const; ///< distance between baselines
    const std::filesystem::path& file() const { return file_; }

private:
    _TTF_Font* stroked(int outline);

    std::filesystem::path file_;
    int pixelSize_;
    _TTF_Font* plain_ = nullptr;
    std::map<int, _TTF_Font*> strokedFonts_;
};

} // namespace dl
