#pragma once
// A texture whose colour comes from one picture file (a JPEG, say) and whose alpha from a second, the mask,
// stretched to the colour picture's size. Throws what loading the files throws.
#include <memory>
#include <string>

namespace dl {

class Renderer;
class Texture;
struct Image;

/// Colour from `colour`, alpha from the alpha of `mask` (nearest pixel when the sizes
/// differ).
Image applyAlphaMask(const Image& colour, const Image& mask);
std::shared_ptr<Texture> maskedTexture(Renderer& renderer, const std::string& colourFile,
                                       const std::string& maskFile);

} // namespace dl
