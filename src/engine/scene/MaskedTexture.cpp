/*
 * Loads two pictures, replaces the alpha of the first with that of the second, and uploads the
 * result as a texture.
 */
#include "engine/scene/MaskedTexture.h"

#include "platform/Image.h"
#include "platform/Renderer.h"

namespace dl {

Image applyAlphaMask(const Image& colour, const Image& mask) {
    Image out = colour;
    for (int y = 0; y < out.height; ++y) {
        // Rounds down: a mask 2 high over a picture 4 high is read at rows 0, 0, 1, 1.
        const int my = mask.height > 0 ? y * mask.height / out.height : 0;
        for (int x = 0; x < out.width; ++x) {
            const int mx = mask.width > 0 ? x * mask.width / out.width : 0;
            const std::uint8_t* m =
                mask.width > 0 ? &mask.rgba[std::size_t((my * mask.width + mx) * 4)] : nullptr;
            // The picture's own alpha is overwritten, not multiplied; a mask of zero width makes
            // it opaque.
            const std::uint8_t a = m ? m[3] : 255;
            out.rgba[std::size_t((y * out.width + x) * 4 + 3)] = a;
        }
    }
    return out;
}

std::shared_ptr<Texture> maskedTexture(Renderer& renderer, const std::string& colourFile,
                                       const std::string& maskFile) {
    const Image image = applyAlphaMask(loadImage(colourFile), loadImage(maskFile));
    return renderer.createTexture(image.width, image.height, image.rgba);
}

} // namespace dl
