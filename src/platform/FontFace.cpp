#include "platform/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace dl {

namespace {

// Unhinted outlines. Light hinting looked no different at the sizes the game draws, but the auto-hinter
// studies every face afresh at each size it is opened at, which costs milliseconds a size (most for the
// Chinese faces) and held up the first frame.
constexpr int kHinting = TTF_HINTING_NONE;

/// Coverage of a rendered ARGB surface, cropped to its ink. `x0`/`y0` is where the surface's top-left lies
/// relative to the pen on the baseline.
GlyphMask cropSurface(SDL_Surface* surface, int x0, int y0, int advance) {
    GlyphMask mask;
    mask.advance = advance;
    if (!surface) {
        return mask;
    }
    SDL_LockSurface(surface);
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    auto alphaAt = [&](int x, int y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           y * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX >= 0) {
        mask.width = maxX - minX + 1;
        mask.height = maxY - minY + 1;
        mask.left = x0 + minX;
        mask.top = y0 + minY;
        mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                mask.alpha[static_cast<std::size_t>(y) * mask.width + x] = alphaAt(minX + x, minY + y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

} // namespace

FontFace::FontFace(const std::filesystem::path& file, int pixelSize) : file_(file), pixelSize_(pixelSize) {
    if (TTF_Init() != 0) {
        throw std::runtime_error("font system: " + std::string(TTF_GetError()));
    }
    plain_ = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!plain_) {
        std::string why = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("font " + file.string() + ": " + why);
    }
    TTF_SetFontHinting(plain_, kHinting);
}

FontFace::~FontFace() {
    for (auto& [width, font] : strokedFonts_) {
        TTF_CloseFont(font);
    }
    TTF_CloseFont(plain_);
    TTF_Quit();
}

TTF_Font* FontFace::stroked(int outline) {
    auto found = strokedFonts_.find(outline);
    if (found != strokedFonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize_);
    if (!font) {
        throw std::runtime_error("font " + file_.string() + ": " + TTF_GetError());
    }
    TTF_SetFontHinting(font, kHinting);
    TTF_SetFontOutline(font, outline);
    strokedFonts_.emplace(outline, font);
    return font;
}

bool FontFace::hasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(plain_, c) != 0;
}

GlyphMask FontFace::glyph(char32_t c, int outline) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(plain_, c, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return {};
    }
    TTF_Font* font = outline > 0 ? stroked(outline) : plain_;
    // A rendered glyph's surface starts at the line's ascent and, for glyphs reaching left of the pen, at
    // their left edge; a stroke grows it by its width on every side.
    int x0 = std::min(0, minX) - outline;
    int y0 = -TTF_FontAscent(plain_) - outline;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return cropSurface(surface, x0, y0, advance);
}

int FontFace::kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(plain_, left, right);
}

int FontFace::ascent() const {
    return TTF_FontAscent(plain_);
}
int FontFace::descent() const {
    return -TTF_FontDescent(plain_);
}
int FontFace::lineSkip() const {
    return TTF_FontLineSkip(plain_);
}

} // namespace dl
