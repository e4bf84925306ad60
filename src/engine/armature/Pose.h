#pragma once
// Evaluates a bone's pose at a point of a movement: the setup pose with the movement's keys applied, each
// channel eased from the key before to the next key that holds it. Display, z and tint step; the rest
// interpolate.
#include "engine/armature/ArmatureData.h"

namespace dl {

struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0; ///< degrees, clockwise
    float scaleX = 1, scaleY = 1;
    float opacity = 255;
    Color3 tint;
    int display = 0;
    int z = 0;
};

/// The bone's own pose relative to its parent; `movement` may be null (setup pose).
BonePose poseAt(const BoneData& bone, int boneIndex, const MovementData* movement, double frame);

/// Node-space transform of a translation, a clockwise rotation in degrees and a scale, applied in that order.
Affine makeTransform(Vec2 position, float rotation, float scaleX, float scaleY);

} // namespace dl
