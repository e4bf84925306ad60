// Hit shapes traced from a monster's posed art: for each numbered frame event "1", "2", ... of its armature,
// the outline of everything drawn (a body polygon of 30 points) and a circle with the area of its head (the
// head bone and the bones under it). Points are whole armature units, origin at the armature's origin, y up.
#pragma once

#include "bake/Pictures.h"

#include "engine/armature/ArmatureData.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace dl::bake {

constexpr int kBodyPoints = 30;

struct HeadShape {
    glm::vec2 centre{0, 0};
    double radius = 0;
};

struct TracedShapes {
    std::vector<std::vector<glm::vec2>> body; ///< entry k - 1 is the shape while event "k" holds
    std::vector<HeadShape> head;
};

/// Throws a BakeError (naming `file`) when the events are not numbered 1..N without gaps or the head bone is
/// unknown. A pose whose head bone shows nothing gets a circle of radius 0.
TracedShapes traceHitShapes(const ArmatureData& armature, BakedPictures& pictures,
                            const std::string& headBone, const std::filesystem::path& file);

} // namespace dl::bake
