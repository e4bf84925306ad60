// An RGBA picture in memory (straight alpha, rows top to bottom), with PNG and JPEG coding and trimming.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dl::bake {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width * height * 4 bytes, RGBA

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }

    /// The smallest rectangle holding every pixel that is not fully clear; 1 x 1 at the origin when none is.
    Rect opaqueBounds() const;
    Image crop(const Rect& rect) const;
    /// Copies `source` with its top left at (x, y), replacing what is there.
    void blit(const Image& source, int x, int y);
    /// Draws `source` over this picture with its top left at (x, y), blending by alpha.
    void blend(const Image& source, int x, int y);
};

std::string encodePng(const Image& image);
/// A PNG whose data is stored, not compressed: several times larger, but it decodes at copying speed.
std::string encodePngStored(const Image& image);
/// Flattens over `background` (RGB) first: a JPEG has no alpha.
std::string encodeJpeg(const Image& image, const std::uint8_t background[3], int quality = 90);
/// Reads a PNG or JPEG; an empty image when the bytes are no picture.
Image decodeImage(const std::string& bytes);

} // namespace dl::bake
