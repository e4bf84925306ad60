#include "platform/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace dl {
namespace {

// A large picture with no transparent pixel at all (a backdrop) is kept at 16 bits a pixel, its colours
// dithered so that gradients do not band: half the memory, and no edge to lose softness on.
constexpr std::size_t kSixteenBitPixels = 512 * 512;

/// Rewrites an opaque image's pixels in place as 5-6-5 words (the first half of its buffer), dithered with a
/// 4 x 4 ordered pattern; false, leaving it alone, when any pixel is not fully opaque.
bool packOpaqueTo565(Image& image) {
    const std::size_t count = std::size_t(image.width) * image.height;
    for (std::size_t i = 0; i < count; ++i)
        if (image.rgba[i * 4 + 3] != 255)
            return false;
    // levels[bits == 6][t][v]: the level of value v nudged by threshold t of the 4 x 4 ordered pattern, so
    // that it rounds up with the chance of its fraction and gradients average out to their true colour.
    static const auto levels = [] {
        std::array<std::array<std::array<std::uint8_t, 256>, 16>, 2> table{};
        for (int six = 0; six < 2; ++six) {
            const int top = six ? 63 : 31;
            for (int t = 0; t < 16; ++t)
                for (int v = 0; v < 256; ++v)
                    table[six][t][v] =
                        static_cast<std::uint8_t>(std::min((v * top * 16 + t * 255) / (255 * 16), top));
        }
        return table;
    }();
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = std::size_t(y) * image.width + x;
            const std::uint8_t* p = &image.rgba[i * 4];
            const int t = kBayer[y & 3][x & 3];
            const auto word = static_cast<std::uint16_t>(levels[0][t][p[0]] << 11 | levels[1][t][p[1]] << 5 |
                                                         levels[0][t][p[2]]);
            std::memcpy(&image.rgba[i * 2], &word, sizeof word); // behind the reading at byte 4i
        }
    image.premultiplied = true; // opaque: premultiplying changes nothing
    image.rgb565 = true;
    return true;
}

} // namespace

Image loadImage(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data)
        throw std::runtime_error("cannot read picture " + path + ": " + stbi_failure_reason());
    std::unique_ptr<stbi_uc, void (*)(void*)> owned(data, stbi_image_free);
    Image image{w, h, {}};
    image.rgba.assign(data, data + std::size_t(w) * h * 4);
    return image;
}

void premultiplyAlpha(Image& image) {
    if (image.premultiplied)
        return;
    std::uint8_t* rgba = image.rgba.data();
    for (std::size_t i = 0, n = image.rgba.size() / 4; i < n; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255)
            continue; // opaque, as most of a backdrop is: nothing changes
        for (int c = 0; c < 3; ++c)
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * a + 127) / 255);
    }
    image.premultiplied = true;
}

void prepareForTexture(Image& image) {
    if (image.rgb565 ||
        (std::size_t(image.width) * image.height >= kSixteenBitPixels && packOpaqueTo565(image)))
        return;
    premultiplyAlpha(image);
}

void savePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < std::size_t(image.width) * image.height * 4)
        throw std::runtime_error("cannot write picture " + path + ": no pixels");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw std::runtime_error("cannot write picture " + path);
}

} // namespace dl
