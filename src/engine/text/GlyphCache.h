#pragma once
// One face at one pixel size and the glyph masks made from it so far, shared by every font that uses the
// face.
#include "platform/FontFace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace dl {

struct GlyphCache {
    explicit GlyphCache(std::unique_ptr<FontFace> f) : face(std::move(f)) {}

    bool has(char32_t c) {
        auto found = present.find(c);
        if (found == present.end()) {
            found = present.emplace(c, face->hasGlyph(c)).first;
        }
        return found->second;
    }
    const GlyphMask& mask(char32_t c, int outline) {
        std::uint64_t key = (static_cast<std::uint64_t>(outline) << 32) | c;
        auto found = masks.find(key);
        if (found == masks.end()) {
            found = masks.emplace(key, face->glyph(c, outline)).first;
        }
        return found->second;
    }

    std::unique_ptr<FontFace> face;
    std::unordered_map<std::uint64_t, GlyphMask> masks;
    std::unordered_map<char32_t, bool> present;
};

} // namespace dl
