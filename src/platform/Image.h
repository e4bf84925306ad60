#pragma once
// Decoded pictures: PNG or JPEG files read into straight-alpha RGBA rows (top row first), premultiplied or
// packed to 16 bits on request, and PNG files written from straight-alpha rows (screenshots). A file that
// cannot be read or written throws std::runtime_error naming it.
#include <cstdint>
#include <string>
#include <vector>

namespace dl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// Colours already multiplied by their alpha.
    bool premultiplied = false;
    /// The pixels are 5-6-5 words, two bytes each, in the first half of `rgba`.
    bool rgb565 = false;
};

/// Multiplies each colour by its alpha, once.
void premultiplyAlpha(Image& image);
/// Readies pixels for a texture, once: a large picture with no transparent pixel becomes 5-6-5 words,
/// dithered (half the memory, nothing lost to the eye); any other is premultiplied.
void prepareForTexture(Image& image);

Image loadImage(const std::string& path);
void savePng(const std::string& path, const Image& image);

} // namespace dl
