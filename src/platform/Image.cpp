#include "platform/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace dl {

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

void savePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < std::size_t(image.width) * image.height * 4)
        throw std::runtime_error("cannot write picture " + path + ": no pixels");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw std::runtime_error("cannot write picture " + path);
}

} // namespace dl
