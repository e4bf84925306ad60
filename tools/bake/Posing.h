// An armature posed at a frame, as the parts to draw: which picture, placed where (a transform from the
// picture's pixels, top left origin and y down, into armature space, y up), how opaque, in drawing order.
// The contact sheets and the hit-shape tracer both draw from it.
#pragma once

#include "engine/armature/ArmatureData.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace dl::bake {

struct PosedPart {
    std::string picture;
    glm::vec2 size{0, 0}; ///< the picture's untrimmed size in pixels
    glm::mat3 transform{1.0f};
    float opacity = 1; ///< 0-1
    size_t bone = 0;
};

/// `movement` null poses the setup pose. `sizeOf` gives a picture's untrimmed size.
std::vector<PosedPart> poseParts(const ArmatureData& armature, const MovementData* movement, double frame,
                                 const std::function<glm::vec2(const std::string&)>& sizeOf);

/// The armature-space box holding every part's corners: {low, high}; both zero when nothing is drawn.
std::pair<glm::vec2, glm::vec2> partBounds(const std::vector<PosedPart>& parts);

} // namespace dl::bake
