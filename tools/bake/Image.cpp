#include "bake/Image.h"

#include <algorithm>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace dl::bake {

Rect Image::opaqueBounds() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::crop(const Rect& rect) const {
    Image out(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        const int sy = rect.y + y;
        if (sy < 0 || sy >= height) {
            continue;
        }
        for (int x = 0; x < rect.width; ++x) {
            const int sx = rect.x + x;
            if (sx >= 0 && sx < width) {
                std::memcpy(out.at(x, y), at(sx, sy), 4);
            }
        }
    }
    return out;
}

void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height) {
            continue;
        }
        for (int col = 0; col < source.width; ++col) {
            const int tx = x + col;
            if (tx >= 0 && tx < width) {
                std::memcpy(at(tx, ty), source.at(col, row), 4);
            }
        }
    }
}

void Image::blend(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height) {
            continue;
        }
        for (int col = 0; col < source.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width) {
                continue;
            }
            const std::uint8_t* s = source.at(col, row);
            std::uint8_t* d = at(tx, ty);
            const int sa = s[3];
            const int da = d[3] * (255 - sa) / 255;
            const int outA = sa + da;
            for (int c = 0; c < 3; ++c) {
                d[c] = outA == 0 ? 0 : static_cast<std::uint8_t>((s[c] * sa + d[c] * da) / outA);
            }
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

std::string encodePng(const Image& image) {
    std::string bytes;
    stbi_write_png_to_func(appendBytes, &bytes, image.width, image.height, 4, image.pixels.data(),
                           image.width * 4);
    return bytes;
}

std::string encodeJpeg(const Image& image, const std::uint8_t background[3], int quality) {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
        const std::uint8_t* p = image.pixels.data() + i * 4;
        for (int c = 0; c < 3; ++c) {
            rgb[i * 3 + c] = static_cast<std::uint8_t>((p[c] * p[3] + background[c] * (255 - p[3])) / 255);
        }
    }
    std::string bytes;
    stbi_write_jpg_to_func(appendBytes, &bytes, image.width, image.height, 3, rgb.data(), quality);
    return bytes;
}

Image decodeImage(const std::string& bytes) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        return {};
    }
    Image image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

} // namespace dl::bake
