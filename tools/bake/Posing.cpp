/*
 * Works out where each visible picture of an armature lies at a given frame, and the box around
 * the result. Bones are walked once in list order, each building on its parent's matrix, and the
 * pictures they show are then sorted into drawing order.
 */
#include "bake/Posing.h"

#include "engine/armature/Pose.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dl::bake {

std::vector<PosedPart> poseParts(const ArmatureData& armature, const MovementData* movement, double frame,
                                 const std::function<glm::vec2(const std::string&)>& sizeOf) {
    std::vector<glm::mat3> world(armature.bones.size());
    std::vector<std::pair<int, PosedPart>> parts; // z, part
    for (size_t i = 0; i < armature.bones.size(); ++i) {
        const BoneData& bone = armature.bones[i];
        const BonePose pose = poseAt(bone, static_cast<int>(i), movement, frame);
        // Parents must stand before their children in the list, since a child reads a matrix that
        // has to be finished already. A negative parent marks a root.
        const glm::mat3 parent = bone.parent < 0 ? glm::mat3(1.0f) : world[static_cast<size_t>(bone.parent)];
        world[i] = parent * makeTransform(pose.position, pose.rotation, pose.scaleX, pose.scaleY);
        // A bone showing nothing is skipped only after its matrix is stored, so its children still
        // follow it.
        if (pose.display < 0 || pose.display >= static_cast<int>(bone.displays.size())) {
            continue;
        }
        const DisplayData& display = bone.displays[static_cast<size_t>(pose.display)];
        const glm::vec2 size = sizeOf(display.picture);
        // Pictures are centred on their display point, rows running down.
        const glm::mat3 pixels(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0),
                               glm::vec3(-size.x / 2, size.y / 2, 1));
        // The product applies from right to left: pixels, display, bone. In the first step a 40 by
        // 20 picture has its pixel corner (0, 0) moved to (-20, 10) and (40, 20) to (20, -10).
        parts.emplace_back(pose.z, PosedPart{display.picture, size,
                                             world[i] *
                                                 makeTransform(display.offset, display.rotation,
                                                               display.scaleX, display.scaleY) *
                                                 pixels,
                                             pose.opacity / 255.0f, i});
    }
    // Lower z is drawn first; at equal z the bone later in the list ends up on top.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.bone < b.second.bone;
    });
    std::vector<PosedPart> out;
    for (auto& [z, part] : parts) {
        out.push_back(std::move(part));
    }
    return out;
}

std::pair<glm::vec2, glm::vec2> partBounds(const std::vector<PosedPart>& parts) {
    if (parts.empty()) {
        return {glm::vec2(0), glm::vec2(0)};
    }
    // Starts inside out, so the first corner replaces both ends. All four corners are needed,
    // because after a rotation each of them can be the outermost.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const auto& part : parts) {
        for (const glm::vec2 corner :
             {glm::vec2(0, 0), glm::vec2(part.size.x, 0), glm::vec2(0, part.size.y), part.size}) {
            const glm::vec2 p(part.transform * glm::vec3(corner, 1));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    return {low, high};
}

} // namespace dl::bake
