#pragma once
// The loaded form of an armature file: bones in setup pose, their displays, and movements made of eased keys
// per bone and frame events. Immutable once parsed and shared by every armature made from it, so dropping a
// file from the cache never touches a live armature. parseArmature() throws std::runtime_error naming the
// file.
#include "engine/action/Easing.h"
#include "platform/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

/// One picture a bone can show, placed in the bone's space.
struct DisplayData {
    std::string picture;
    Vec2 offset{0, 0};
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1; ///< index of an earlier bone, -1 for a root
    Vec2 position{0, 0};
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    int z = 0;
    std::vector<DisplayData> displays;
    int display = 0; ///< -1 shows none
};

/// One key of a bone's track. Absent channels take their value from the neighbouring keys that hold them.
struct KeyData {
    int frame = 0;
    Ease ease = Ease::Linear;
    std::optional<float> x, y, rotation, scaleX, scaleY, opacity;
    std::optional<int> display, z;
    std::optional<Color3> tint;
};

struct FrameEventData {
    int frame = 0;
    std::string name;
    std::string bone; ///< the bone the event belongs to; may be empty
};

struct MovementData {
    std::string name;
    int duration = 0; ///< in frames; frame `duration` is the last one
    bool loop = false;
    std::map<int, std::vector<KeyData>> tracks; ///< by bone index, keys in frame order
    std::vector<FrameEventData> events;         ///< in frame order, file order within a frame
};

struct ArmatureData {
    std::string name;
    std::string file;
    float frameRate = 24;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements; ///< in file order (playWithIndex counts in it)

    int boneIndex(std::string_view bone) const;
    const MovementData* movement(std::string_view name) const;
};

/// Parses the text of an armature file. `file` names it in errors.
ArmatureData parseArmature(std::string_view text, const std::string& file);

} // namespace dl
