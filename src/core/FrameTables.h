#pragma once
// The effect frame tables: for each effect name, its frames (a texture page and a rectangle cut from
// "models/NAME_PAGE.png", with an offset) and the frame numbers each action shows, one a step. Read once
// from the baked data on first use and shared by every effect of the game.
#include "platform/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Engine;

struct EffectFrame {
    int page = 1;
    Rect rect;         ///< in the page's picture, from its top left, in pixels
    Vec2 offset{0, 0}; ///< the frame is drawn centred this far right and up of the effect's position
};

struct FrameTable {
    std::vector<EffectFrame> frames; ///< frame k is frames[k - 1]
    std::map<std::string, std::vector<int>, std::less<>> actions;
};

class FrameTables {
public:
    static constexpr const char* kFile = "data/effects.json";

    explicit FrameTables(Engine& engine);
    /// Null for a name without a table.
    const FrameTable* find(std::string_view name);
    /// Loads the texture pages of effect `name` ahead of its first flash, so that it does not stall a battle.
    void preload(std::string_view name);
    /// The picture of a texture page: "models/NAME_PAGE.png".
    static std::string pagePicture(std::string_view name, int page);

private:
    void load();

    Engine& engine_;
    bool loaded_ = false;
    std::map<std::string, FrameTable, std::less<>> tables_;
};

} // namespace dl
