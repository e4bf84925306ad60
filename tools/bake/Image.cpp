/*
 * Reads, cuts, combines and encodes straight-alpha RGBA pictures, with the stb libraries compiled
 * into this unit by the IMPLEMENTATION macros. Pixel work goes through Image::at, which does no
 * range check, so crop, blit and blend skip coordinates outside either picture before they touch
 * memory. opaqueBounds yields a rectangle that crop accepts as it is, which together trim a
 * picture. The encoders build their result in a std::string that serves as a byte buffer, and
 * decodeImage turns such bytes back into four-channel pixels.
 */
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
    // The limits start inverted, so the first visible pixel sets all four. If right is still -1
    // after the scan, nothing was visible. Limits are inclusive, hence the + 1 below: columns 3 to
    // 5 give a width of 3.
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
    // The new picture starts fully clear, so any part of rect that lies outside this picture stays
    // clear.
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
                // All four bytes are copied, alpha included, so a clear source pixel erases what
                // was here; blend keeps it instead.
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
            // The share of the old pixel that still shows through. With source alpha 128 over an
            // opaque pixel, da is 255 * 127 / 255 = 127 and outA is 255; a channel of 200 over 100
            // becomes (200 * 128 + 100 * 127) / 255 = 150. When both alphas are 0 the colour is
            // set to 0, which avoids dividing by zero.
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

// The write callback for stb; context must point to a std::string. It appends because the JPEG
// writer delivers its output in many small pieces.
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

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// The length field counts the data alone, while the CRC covers the four type letters and the data,
// so both are joined in chunk first.
void appendChunk(std::string& out, const char type[4], const std::string& data) {
    std::string chunk(type, 4);
    chunk += data;
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += chunk;
    appendBigEndian(
        out, stbiw__crc32(reinterpret_cast<unsigned char*>(chunk.data()), static_cast<int>(chunk.size())));
}

} // namespace

std::string encodePngStored(const Image& image) {
    // Rows without filtering, each led by its filter byte 0.
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(image.at(0, y)), rowBytes);
    }
    // A zlib stream of stored blocks, at most 65535 bytes each, closed by the Adler-32 sum of the data.
    constexpr size_t kStoredBlock = 65535;
    std::string zlib = {0x78, 0x01};
    // Both sums are reduced at each byte, so they stay below 65521 and fit in 16 bits each. A
    // clear 1 x 1 picture has five zero bytes in raw: a stays 1, b reaches 5, and the sum is
    // 0x00050001.
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    // Each block has a flag byte (1 on the last), its length and the complement of the length,
    // both low byte first. 70000 bytes give blocks of 65535 and 4465. The at == 0 case writes one
    // empty final block when raw is empty, as the stream needs a last block.
    for (size_t at = 0; at < raw.size() || at == 0; at += kStoredBlock) {
        const size_t length = std::min(kStoredBlock, raw.size() - at);
        const bool last = at + length >= raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<char>(length & 0xff));
        zlib.push_back(static_cast<char>(length >> 8));
        zlib.push_back(static_cast<char>(~length & 0xff));
        zlib.push_back(static_cast<char>((~length >> 8) & 0xff));
        zlib.append(raw, at, length);
        if (last) {
            break;
        }
    }
    appendBigEndian(zlib, (b << 16) | a);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // The brace list keeps the zero bytes, which a string literal would end at.
    header += std::string{8, 6, 0, 0, 0}; // 8 bits a channel, RGBA, deflate, no filter method, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", "");
    return png;
}

std::string encodeJpeg(const Image& image, const std::uint8_t background[3], int quality) {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
        const std::uint8_t* p = image.pixels.data() + i * 4;
        for (int c = 0; c < 3; ++c) {
            // Channel 200 at alpha 128 over background 255 gives (200 * 128 + 255 * 127) / 255 =
            // 227.
            rgb[i * 3 + c] = static_cast<std::uint8_t>((p[c] * p[3] + background[c] * (255 - p[3])) / 255);
        }
    }
    std::string bytes;
    stbi_write_jpg_to_func(appendBytes, &bytes, image.width, image.height, 3, rgb.data(), quality);
    return bytes;
}

Image decodeImage(const std::string& bytes) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the source holds, so the buffer matches
    // the layout of Image::pixels.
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
