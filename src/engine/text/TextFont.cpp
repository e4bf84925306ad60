/*
 * Answers a label's questions about metrics and masks from two glyph caches, trying the primary
 * first. Caches work in mask pixels; dividing by the resolution gives design units.
 */
#include "engine/text/TextFont.h"

#include "engine/text/GlyphCache.h"

#include <cmath>

namespace dl {

TextFont::TextFont(TextStyle style, std::shared_ptr<GlyphCache> primary, std::shared_ptr<GlyphCache> fallback,
                   float resolution, std::shared_ptr<const MissingGlyph> onMissing)
    : style_(std::move(style)), primary_(std::move(primary)), fallback_(std::move(fallback)),
      resolution_(resolution), onMissing_(std::move(onMissing)) {
}

TextFont::~TextFont() = default;

// Face and size are kept whatever `style` says, because the shared caches were opened for them.
std::shared_ptr<TextFont> TextFont::restyled(const TextStyle& style) const {
    TextStyle kept = style;
    kept.face = style_.face;
    kept.size = style_.size;
    return std::make_shared<TextFont>(kept, primary_, fallback_, resolution_, onMissing_);
}

float TextFont::lineHeight() const {
    return static_cast<float>(primary_->face->lineSkip()) / resolution_;
}
float TextFont::ascent() const {
    return static_cast<float>(primary_->face->ascent()) / resolution_;
}

// At least 1 for a style with an outline: a width of 0.2 at resolution 2 would round to 0, which
// is the cache key of the plain glyph.
float TextFont::outlinePixels() const {
    return style_.outline ? std::max(1.0f, std::round(style_.outline->width * resolution_)) : 0.0f;
}

GlyphCache* TextFont::cacheFor(char32_t c) const {
    if (primary_->has(c)) {
        return primary_.get();
    }
    if (fallback_ && fallback_->has(c)) {
        return fallback_.get();
    }
    return nullptr;
}

float TextFont::advance(char32_t previous, char32_t c) const {
    GlyphCache* cache = cacheFor(c);
    if (!cache) {
        if (onMissing_ && *onMissing_) {
            (*onMissing_)(c, style_.name);
        }
        return style_.size / 2;
    }
    float kern = 0;
    // Kerning applies only when both characters come from the primary face; `previous` is 0 at a
    // line start.
    if (previous != 0 && cache == primary_.get() && primary_->has(previous)) {
        kern = static_cast<float>(cache->face->kerning(previous, c));
    }
    return (static_cast<float>(cache->mask(c, 0).advance) + kern) / resolution_;
}

const GlyphMask* TextFont::glyph(char32_t c, bool outline) const {
    GlyphCache* cache = cacheFor(c);
    if (!cache) {
        return nullptr;
    }
    // Points into the shared cache; adding more glyphs to the unordered_map does not move it.
    return &cache->mask(c, outline ? static_cast<int>(outlinePixels()) : 0);
}

} // namespace dl
