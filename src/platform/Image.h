#pragma once
// Decoded pictures: PNG or JPEG files read into straight-alpha RGBA rows (top row first), premultiplied on
// request, and PNG files written from straight-alpha rows (screenshots). A file that cannot be read or
// written throws std::runtime_error naming it.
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
};

/// Multiplies each colour by its alpha, once.
void premultiplyAlpha(Image& image);

Image loadImage(const std::string& path);
void savePng(const std::string& path, const Image& image);

} // namespace dl
