#pragma once
// A font style made ready to draw: its face and the body face it falls back to glyph by glyph, shared glyph
// masks (each glyph is rasterised once per face, size and outline width), metrics in design units, and the
// report of a glyph that neither face has. Handed out by FontLibrary and shared by the labels that use it.
#include "engine/text/TextStyle.h"

#include <functional>
#include <memory>

namespace dl {

class FontFace;
struct GlyphMask;
struct GlyphCache;

class TextFont {
public:
    using MissingGlyph = std::function<void(char32_t, const std::string& styleName)>;

    /// `primary` and `fallback` may be the same cache. `resolution` is pixels per design unit of the masks.
    TextFont(TextStyle style, std::shared_ptr<GlyphCache> primary, std::shared_ptr<GlyphCache> fallback,
             float resolution, std::shared_ptr<const MissingGlyph> onMissing);
    ~TextFont();

    const TextStyle& style() const { return style_; }
    /// A copy drawn with other colours, outline or shadow, sharing this one's glyph masks (a change of colour
    /// never rasterises a glyph again). The face and size must stay the same.
    std::shared_ptr<TextFont> restyled(const TextStyle& style) const;

    float resolution() const { return resolution_; }
    float lineHeight() const;    ///< design units between baselines
    float ascent() const;        ///< design units from a line's top to its baseline
    float outlinePixels() const; ///< outline width in mask pixels (0 with no outline)

    /// Width of `c` after `previous` in design units. A glyph neither face has is reported and takes half an
    /// em.
    float advance(char32_t previous, char32_t c) const;
    /// The glyph's coverage at `resolution`: plain, or its outline stroke. Null for a glyph neither face has.
    const GlyphMask* glyph(char32_t c, bool outline) const;

private:
    GlyphCache* cacheFor(char32_t c) const;

    TextStyle style_;
    std::shared_ptr<GlyphCache> primary_;
    std::shared_ptr<GlyphCache> fallback_;
    float resolution_;
    std::shared_ptr<const MissingGlyph> onMissing_;
};

} // namespace dl
